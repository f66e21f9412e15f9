#include "ui/parts/ShownNumber.h"

#include "app/Session.h"

#include "calc/report/PartsReport.h"
#include "calc/report/Wording.h"

#include <string>
#include <vector>

namespace {

QString Written(double value, calc::Quantity quantity)
{
    return QString::fromStdString(calc::NumberText(value, quantity, ProgramDecimalSeparator()));
}

} // namespace

QString ShownEntered(double value) { return Written(value, calc::Quantity::Entered); }

QString ShownFrequency(double kHz) { return Written(kHz, calc::Quantity::Frequency); }

QString ShownCapacitance(double pF) { return Written(pF, calc::Quantity::Capacitance); }

QString ShownInductance(double uH) { return Written(uH, calc::Quantity::Inductance); }

QString ShownRatio(double times) { return Written(times, calc::Quantity::Factor); }

QString ShownMark(double kHz) { return Written(kHz, calc::Quantity::Mark); }

QString ShownRange(const QString &lower, const QString &upper) { return lower + QStringLiteral(" … ") + upper; }

QString ShownSentence(const char *pattern, std::initializer_list<QString> texts)
{
    std::vector<std::string> given;
    for (const QString &text : texts)
        given.push_back(text.toStdString());
    return QString::fromStdString(calc::words::Filled(pattern, given));
}

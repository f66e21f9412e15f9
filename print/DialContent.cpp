#include "print/DialContent.h"

#include "calc/dial/DialMarks.h"
#include "print/PageText.h"

namespace print {

namespace {

constexpr int Digits = 3;         // of values worked out rather than bought
constexpr int EnteredDigits = 12; // of values as entered or bought

QString Picofarads(double value, int significant = EnteredDigits)
{
    return Number(value, significant) + QStringLiteral(" пФ");
}
QString Microhenries(double value, int significant = EnteredDigits)
{
    return Number(value, significant) + QStringLiteral(" мкГн");
}
QString Tolerance(double percent) { return QStringLiteral("±") + Number(percent) + QStringLiteral(" %"); }

// The parts the marks are for: the chosen standard pair, else the calculated one.
struct DialParts {
    double C1 = 0;
    double C2 = 0;
    bool standard = false;
    bool real = false; // C1 > 0, C2 ≥ 0: parts one can solder in
};

DialParts PartsOf(const calc::PartsAnalysis &analysis)
{
    if (const auto &pair = calc::ChosenPair(analysis))
        return {pair->C1, pair->C2, true, true};
    const double C1 = analysis.ideal.C1, C2 = analysis.ideal.C2;
    return {C1, C2, false, C1 > 0 && C2 >= 0};
}

double ToleranceOf(const calc::PartsAnalysis &analysis)
{
    if (analysis.trim)
        return analysis.trim->tolerance;
    return analysis.spread ? analysis.spread->tolerance : calc::CustomaryTolerance(analysis.series);
}

// C2 as it is soldered in: a fixed capacitor with a trimmer across it where the plan has them.
QString SchematicC2(const calc::PartsAnalysis &analysis, const DialParts &parts)
{
    const auto &trim = analysis.trim;
    if (trim && trim->trimmer && trim->C2Fixed) {
        const QString trimmer = Range(trim->trimmer->Min, trim->trimmer->Max, Digits) + QStringLiteral(" пФ");
        return *trim->C2Fixed > 0 ? Picofarads(*trim->C2Fixed) + QStringLiteral(" + ") + trimmer : trimmer;
    }
    return Picofarads(parts.C2, parts.standard ? EnteredDigits : Digits);
}

QStringList PartsList(const calc::PartsAnalysis &analysis, const DialParts &parts, const QString &capacitor)
{
    const QString tolerance = QStringLiteral(" ") + Tolerance(ToleranceOf(analysis));
    const auto &trim = analysis.trim;
    QStringList list;
    if (parts.standard)
        list << QStringLiteral("C1: ") + Picofarads(trim ? trim->C1 : parts.C1) + tolerance;
    else
        list << QStringLiteral("C1: ") + Picofarads(parts.C1, Digits)
                    + QStringLiteral(" (расчетное, стандартной пары нет)");

    if (trim && trim->trimmer && trim->C2Fixed) {
        const QString trimmer = QStringLiteral("подстроечный ") + Range(trim->trimmer->Min, trim->trimmer->Max, Digits)
                                + QStringLiteral(" пФ");
        list << QStringLiteral("C2: ")
                    + (*trim->C2Fixed > 0 ? Picofarads(*trim->C2Fixed) + tolerance + QStringLiteral(" и ") + trimmer
                                          : trimmer);
    } else if (parts.standard)
        list << QStringLiteral("C2: ") + (parts.C2 > 0 ? Picofarads(parts.C2) + tolerance : QStringLiteral("не нужен"));
    else
        list << QStringLiteral("C2: ") + Picofarads(parts.C2, Digits) + QStringLiteral(" (расчетное)");

    if (trim && trim->L1Range)
        list << QStringLiteral("L1: ") + Microhenries(trim->L1, Digits) + QStringLiteral(", подстройка ")
                    + Range(trim->L1Range->Min, trim->L1Range->Max, Digits) + QStringLiteral(" мкГн");
    else
        list << QStringLiteral("L1: ")
                    + Microhenries(trim ? trim->L1 : analysis.inputs.L1, trim ? Digits : EnteredDigits);
    list << QStringLiteral("C4: ") + Picofarads(analysis.inputs.C4);
    list << QStringLiteral("C3: ") + capacitor;
    return list;
}

} // namespace

DialContent DialContentOf(const calc::PartsAnalysis &analysis)
{
    const calc::TuningInputs &inputs = analysis.inputs;
    const calc::PlateCurve &curve = analysis.capacitor;
    const DialParts parts = PartsOf(analysis);

    DialContent content;
    content.marks = analysis.marks;
    if (parts.real) {
        content.lowerEdge = calc::RotationAt(inputs, curve, parts.C1, parts.C2, inputs.FreqMin);
        content.upperEdge = calc::RotationAt(inputs, curve, parts.C1, parts.C2, inputs.FreqMax);
    }
    const QString capacitor = QStringLiteral("КПЕ ") + Range(curve.CMin, curve.CMax) + QStringLiteral(" пФ, ")
                              + QString::fromUtf8(calc::CurveName(curve));
    content.title = QStringLiteral("Шкала ГПД ") + Range(inputs.FreqMin, inputs.FreqMax) + QStringLiteral(" кГц");
    content.subtitle = capacitor + QStringLiteral("; ряд ") + QString::fromUtf8(calc::SeriesName(analysis.series))
                       + QStringLiteral(", допуск ") + Tolerance(ToleranceOf(analysis));

    const int digits = parts.standard ? EnteredDigits : Digits;
    content.values.C1 = Picofarads(parts.C1, digits);
    content.values.C2 = SchematicC2(analysis, parts);
    content.values.C3 = Range(curve.CMin, curve.CMax) + QStringLiteral(" пФ");
    content.values.C4 = Picofarads(inputs.C4);
    content.values.L1 = analysis.trim ? Microhenries(analysis.trim->L1, Digits) : Microhenries(inputs.L1);
    content.caption = (parts.standard ? QStringLiteral("Для ") : QStringLiteral("Для расчетных "))
                      + QStringLiteral("C1 ") + content.values.C1 + QStringLiteral(", C2 ")
                      + Picofarads(parts.C2, digits) + QStringLiteral(", L1 ") + Microhenries(inputs.L1)
                      + QStringLiteral(", C4 ") + content.values.C4 + QStringLiteral("; КПЕ ")
                      + QString::fromUtf8(calc::CurveName(curve));
    content.parts = PartsList(analysis, parts, capacitor);
    return content;
}

} // namespace print

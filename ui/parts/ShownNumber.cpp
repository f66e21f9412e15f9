#include "ui/parts/ShownNumber.h"

#include "app/Session.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

constexpr int FrequencyDecimals = 2;
constexpr int CapacitanceDecimals = 2;
constexpr int InductanceDecimals = 3;
constexpr int RatioDecimals = 2;
constexpr double FixedBelow = 1e7;
constexpr int ExponentDigits = 3;

// std::to_chars in the format given, if any; with none, the shortest text that reads back.
template <class... Format>
QString Chars(double value, Format... format)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    QString text = error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString();
    return text.replace(QLatin1Char('.'), QLatin1Char(ProgramDecimalSeparator()));
}

QString Decimal(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("—");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("∞") : QStringLiteral("−∞");
    const double magnitude = std::fabs(value);
    const bool fixed = value == 0 || (magnitude >= std::pow(10.0, 1 - decimals) && magnitude < FixedBelow);
    return fixed ? Chars(value, std::chars_format::fixed, decimals)
                 : Chars(value, std::chars_format::scientific, ExponentDigits);
}

} // namespace

QString ShownEntered(double value) { return Chars(value); }

QString ShownFrequency(double kHz) { return Decimal(kHz, FrequencyDecimals); }

QString ShownCapacitance(double pF) { return Decimal(pF, CapacitanceDecimals); }

QString ShownInductance(double uH) { return Decimal(uH, InductanceDecimals); }

QString ShownRatio(double times) { return Decimal(times, RatioDecimals); }

QString ShownMark(double kHz)
{
    constexpr int Significant = 12;
    return QString::number(kHz, 'g', Significant).replace(QLatin1Char('.'), QLatin1Char(ProgramDecimalSeparator()));
}

QString ShownRange(const QString &lower, const QString &upper) { return lower + QStringLiteral(" … ") + upper; }

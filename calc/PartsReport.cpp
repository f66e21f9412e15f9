#include "calc/PartsReport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace calc {
namespace {

constexpr char DecimalComma = ',';
constexpr int FrequencyDecimals = 2;  // 10 Hz: finer than any dial is read
constexpr int InductanceDecimals = 3;
constexpr int CapacitanceDecimals = 2;
// Larger numbers in exponent form: no number is then longer than 11 columns, which the
// columns below leave room for (a spread is two numbers and " … ").
constexpr double FixedBelow = 1e7;
constexpr int ExponentDigits = 3;
constexpr std::size_t EdgeColumn = 18;
constexpr std::size_t BandColumn = 15;
constexpr std::size_t SpreadColumn = 28;
constexpr std::size_t DialColumn = 12;

std::string WithDecimalComma(std::string text)
{
    for (char &c : text)
        if (c == '.')
            c = DecimalComma;
    return text;
}

// std::to_chars with the format given, if any: with none, the shortest text that reads
// back as the same double.
template <class... Format>
std::string Chars(double value, Format... format)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string Shortest(double value) { return Chars(value); }

// Fixed decimals where they keep two significant digits and the text short; else exponent form.
// Not the C library's printf: the window runs under the user's locale, and this text does not.
std::string Decimal(double value, int decimals)
{
    if (std::isnan(value)) // no resonance there
        return "—";
    const double magnitude = std::fabs(value);
    const bool fixed = value == 0 || (magnitude >= std::pow(10.0, 1 - decimals) && magnitude < FixedBelow);
    return WithDecimalComma(fixed ? Chars(value, std::chars_format::fixed, decimals)
                                  : Chars(value, std::chars_format::scientific, ExponentDigits));
}

// Terminal columns of UTF-8 text: every character here is one column wide.
std::size_t Columns(std::string_view text)
{
    std::size_t columns = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++columns;
    return columns;
}

std::string Left(std::string text, std::size_t width)
{
    const std::size_t columns = Columns(text);
    if (columns < width)
        text.append(width - columns, ' ');
    return text;
}

std::string Right(const std::string &text, std::size_t width)
{
    const std::size_t columns = Columns(text);
    return columns < width ? std::string(width - columns, ' ') + text : text;
}

std::string Range(double low, double high, int decimals)
{
    return Decimal(low, decimals) + " … " + Decimal(high, decimals);
}

void Line(std::string &out, const std::string &text) { out.append(text).append("\n"); }

std::string Entered(double value) { return WithDecimalComma(Shortest(value)); }

void Inputs(std::string &out, const TuningInputs &in)
{
    Line(out, "Диапазон: " + Entered(in.FreqMin) + " … " + Entered(in.FreqMax) + " кГц");
    Line(out, "Переменный конденсатор: " + Entered(in.CMin) + " … " + Entered(in.CMax) + " пФ");
    Line(out, "L1: " + Entered(in.L1) + " мкГн, C4: " + Entered(in.C4) + " пФ");
}

// As the main window shows them: whole picofarads, and the warning.
void Results(std::string &out, const TuningResult &ideal)
{
    const std::string c1 = std::to_string(ideal.C1Shown);
    const std::string c2 = std::to_string(ideal.C2Shown);
    const std::size_t width = std::max(c1.size(), c2.size());
    Line(out, "Емкость конденсатора C1: " + Right(c1, width) + " пФ  (точнее " +
                  Decimal(ideal.C1, CapacitanceDecimals) + ")");
    Line(out, "Емкость конденсатора C2: " + Right(c2, width) + " пФ  (точнее " +
                  Decimal(ideal.C2, CapacitanceDecimals) + ")");
    if (ideal.C4TooLarge)
        Line(out, "Слишком большая величина С4");
}

void Allowed(std::string &out, const std::optional<Interval> &allowed)
{
    const std::string caption = "Допустимая индуктивность L1: ";
    if (!allowed)
        Line(out, caption + "нет (ни при какой L1 не выйдет C1 > 0 и C2 ≥ 0)");
    else if (std::isinf(allowed->Max))
        Line(out, caption + "от " + Decimal(allowed->Min, InductanceDecimals) + " мкГн, без верхнего предела");
    else
        Line(out, caption + "от " + Decimal(allowed->Min, InductanceDecimals) + " до " +
                      Decimal(allowed->Max, InductanceDecimals) + " мкГн");
}

void Standard(std::string &out, const PartsAnalysis &analysis)
{
    if (!analysis.standard || !analysis.spread) {
        Line(out, std::string("Стандартные конденсаторы (") + SeriesName(analysis.series) +
                      "): нет, нужны C1 > 0 и C2 ≥ 0 от 1 пФ до 9,1 мкФ");
        return;
    }
    const StandardPair &pair = *analysis.standard;
    const ToleranceSpread &spread = *analysis.spread;
    Line(out, std::string("Стандартные конденсаторы, ряд ") + SeriesName(pair.series) + ", допуск ±" +
                  Entered(spread.tolerance) + " %:");
    Line(out, "  C1 " + Entered(pair.C1) + " пФ, C2 " + (pair.C2 == 0 ? std::string("не нужен") : Entered(pair.C2) + " пФ"));
    Line(out, Left("", EdgeColumn) + Right("диапазон, кГц", BandColumn) + Right("с допуском, кГц", SpreadColumn));
    Line(out, Left("  нижняя граница", EdgeColumn) + Right(Decimal(pair.band.FreqMin, FrequencyDecimals), BandColumn) +
                  Right(Range(spread.FreqMin.Min, spread.FreqMin.Max, FrequencyDecimals), SpreadColumn));
    Line(out, Left("  верхняя граница", EdgeColumn) + Right(Decimal(pair.band.FreqMax, FrequencyDecimals), BandColumn) +
                  Right(Range(spread.FreqMax.Min, spread.FreqMax.Max, FrequencyDecimals), SpreadColumn));
}

void Dial(std::string &out, const PartsAnalysis &analysis)
{
    const bool standard = analysis.standard.has_value();
    Line(out, "Шкала прямоемкостного конденсатора, кГц:");
    Line(out, Right("поворот", DialColumn) + Right("расчетные", DialColumn) +
                  (standard ? Right("стандартные", DialColumn + 2) : std::string()));
    for (const DialRow &row : analysis.dial) {
        std::string line = Right(std::to_string(row.rotation) + " %", DialColumn) +
                           Right(row.ideal ? Decimal(*row.ideal, FrequencyDecimals) : "—", DialColumn);
        if (row.standard)
            line += Right(Decimal(*row.standard, FrequencyDecimals), DialColumn + 2);
        Line(out, line);
    }
}

// A JSON number: the shortest form that reads back as the same double; null for none.
std::string Json(double value) { return std::isfinite(value) ? Shortest(value) : "null"; }

std::string JsonRange(const Interval &range) { return "[" + Json(range.Min) + ", " + Json(range.Max) + "]"; }

} // namespace

std::string PartsReportText(const PartsAnalysis &analysis)
{
    std::string out;
    Inputs(out, analysis.inputs);
    Line(out, "");
    Results(out, analysis.ideal);
    Line(out, "");
    Allowed(out, analysis.allowedL1);
    Line(out, "");
    Standard(out, analysis);
    Line(out, "");
    Dial(out, analysis);
    return out;
}

std::string PartsReportJson(const PartsAnalysis &analysis)
{
    const TuningResult &ideal = analysis.ideal;
    std::string out = "{\"C1\": " + Json(ideal.C1) + ", \"C2\": " + Json(ideal.C2) +
                      ", \"C1Shown\": " + std::to_string(ideal.C1Shown) + ", \"C2Shown\": " +
                      std::to_string(ideal.C2Shown) + ", \"C4TooLarge\": " + (ideal.C4TooLarge ? "true" : "false");

    out += ", \"allowedL1\": ";
    if (analysis.allowedL1)
        out += "{\"min\": " + Json(analysis.allowedL1->Min) + ", \"max\": " + Json(analysis.allowedL1->Max) + "}";
    else
        out += "null";

    out += ", \"standard\": ";
    if (analysis.standard && analysis.spread) {
        const StandardPair &pair = *analysis.standard;
        out += std::string("{\"series\": \"") + SeriesName(pair.series) + "\", \"C1\": " + Json(pair.C1) +
               ", \"C2\": " + Json(pair.C2) + ", \"FreqMin\": " + Json(pair.band.FreqMin) + ", \"FreqMax\": " +
               Json(pair.band.FreqMax) + ", \"tolerance\": " + Json(analysis.spread->tolerance) +
               ", \"FreqMinRange\": " + JsonRange(analysis.spread->FreqMin) +
               ", \"FreqMaxRange\": " + JsonRange(analysis.spread->FreqMax) + "}";
    } else {
        out += "null";
    }

    out += ", \"dial\": [";
    for (std::size_t i = 0; i < analysis.dial.size(); ++i) {
        const DialRow &row = analysis.dial[i];
        out += (i ? ", " : "") + std::string("{\"rotation\": ") + std::to_string(row.rotation) +
               ", \"ideal\": " + (row.ideal ? Json(*row.ideal) : "null") + ", \"standard\": " + (row.standard ? Json(*row.standard) : "null") +
               "}";
    }
    out += "]}\n";
    return out;
}

} // namespace calc

#include "calc/report/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace calc {
namespace {

// Larger numbers in exponent form: no number is then longer than 11 columns, which the
// columns below leave room for (a spread is two numbers and " … ").
constexpr double FixedBelow = 1e7;
constexpr int ExponentDigits = 3;
constexpr int MarkDigits = 9; // a mark is a whole number of steps: more digits are rounding

int DecimalsOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Inductance:
        return 3;
    case Quantity::Rotation:
    case Quantity::Length:
    case Quantity::Percent:
        return 1;
    case Quantity::Coefficient:
        return 4;
    default:
        return 2; // kHz to 10 Hz, finer than any dial is read; pF to what a meter shows
    }
}

std::string WithSeparator(std::string text, char separator)
{
    for (char &c : text)
        if (c == '.')
            c = separator;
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
std::string Rounded(double value, int decimals)
{
    const double magnitude = std::fabs(value);
    const bool fixed = value == 0 || (magnitude >= std::pow(10.0, 1 - decimals) && magnitude < FixedBelow);
    return fixed ? Chars(value, std::chars_format::fixed, decimals)
                 : Chars(value, std::chars_format::scientific, ExponentDigits);
}

} // namespace

std::string NumberText(double value, Quantity quantity, char separator)
{
    if (std::isnan(value))
        return "—";
    if (std::isinf(value))
        return value > 0 ? "∞" : "−∞";
    if (value == 0)
        return "0"
               + (quantity == Quantity::Entered || quantity == Quantity::Mark
                      ? std::string()
                      : separator + std::string(static_cast<std::size_t>(DecimalsOf(quantity)), '0'));
    switch (quantity) {
    case Quantity::Entered:
        return WithSeparator(Shortest(value), separator);
    case Quantity::Mark:
        return WithSeparator(Chars(value, std::chars_format::general, MarkDigits), separator);
    case Quantity::Rotation: // 0 … 100: one decimal however small
        return WithSeparator(Chars(value, std::chars_format::fixed, DecimalsOf(quantity)), separator);
    default:
        return WithSeparator(Rounded(value, DecimalsOf(quantity)), separator);
    }
}

} // namespace calc

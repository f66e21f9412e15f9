#include "calc/tank/NumericField.h"

#include "calc/Failure.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace calc {
namespace {

// An exponent stops taking digits once it reaches this; the digits left over fail the text.
constexpr int ExponentDigitsStop = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void NotANumber(const std::string &text)
{
    throw Failure("'" + text + "' is not a valid floating point value");
}

// 2 to the number of mantissa bits of long double: every integer below it is exact there.
constexpr long double MantissaLimit = [] {
    long double limit = 1;
    for (int bit = 0; bit < std::numeric_limits<long double>::digits; ++bit)
        limit *= 2;
    return limit;
}();

// Integers of up to this many digits are exact both in the 64-bit accumulator and in long double
// (19 where long double is the 80-bit x87 format).
constexpr std::size_t ExactDigits = [] {
    std::size_t digits = 0;
    long double power = 10;
    while (power <= MantissaLimit && digits < std::numeric_limits<std::uint64_t>::digits10) {
        power *= 10;
        ++digits;
    }
    return digits;
}();

// Powers of ten up to this one are exact in long double: 10^k is 5^k times a power of two
// (27 for the 80-bit format).
constexpr std::int64_t ExactPowerOfTen = [] {
    std::int64_t exponent = 0;
    for (long double power = 5; power < MantissaLimit; power *= 5)
        ++exponent;
    return exponent;
}();

constexpr std::array<long double, ExactPowerOfTen + 1> PowersOfTen = [] {
    std::array<long double, ExactPowerOfTen + 1> powers{};
    long double power = 1;
    for (long double &p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The digits times ten to the exponent, correctly rounded to extended precision; none when
// beyond its range. Underflow is no fault: it reads as zero.
std::optional<long double> Scaled(std::string_view integer, std::string_view fraction, std::int64_t exponent)
{
    const std::size_t leadingZeros = std::min(integer.find_first_not_of('0'), integer.size());
    const std::string_view integerPart = integer.substr(leadingZeros);
    const std::string_view fractionPart =
        integerPart.empty() ? fraction.substr(std::min(fraction.find_first_not_of('0'), fraction.size())) : fraction;
    const std::size_t significant = integerPart.size() + fractionPart.size();
    if (significant == 0)
        return 0.0L;

    // Exact operands: one correctly rounded operation, as the general reading would give.
    if (significant <= ExactDigits && exponent >= -ExactPowerOfTen && exponent <= ExactPowerOfTen) {
        std::uint64_t digits = 0;
        for (const char c : integerPart)
            digits = digits * 10 + static_cast<unsigned>(c - '0');
        for (const char c : fractionPart)
            digits = digits * 10 + static_cast<unsigned>(c - '0');
        const long double mantissa = static_cast<long double>(digits);
        return exponent < 0 ? mantissa / PowersOfTen[-exponent] : mantissa * PowersOfTen[exponent];
    }

    std::string scaled;
    scaled.reserve(significant + 24);
    scaled.append(integerPart).append(fractionPart).append("e").append(std::to_string(exponent));
    long double value = 0;
    const auto [last, error] = std::from_chars(scaled.data(), scaled.data() + scaled.size(), value);
    if (error == std::errc::result_out_of_range) {
        const auto magnitude = static_cast<std::int64_t>(significant) + exponent;
        if (magnitude > 0)
            return std::nullopt;
        return 0.0L;
    }
    if (error != std::errc() || last != scaled.data() + scaled.size())
        return std::nullopt;
    return value;
}

} // namespace

bool IsNumericKey(char32_t character)
{
    return (character >= U'0' && character <= U'9') || character == U',' || character == U'.';
}

double TextToValue(const std::string &text, char separator)
{
    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // Integer and fraction digits run together; the exponent places the point.
    const std::size_t integerBegin = i;
    while (i < end && IsDigit(text[i]))
        ++i;
    const std::string_view integer(text.data() + integerBegin, i - integerBegin);
    std::string_view fraction;
    bool consumed = !integer.empty();
    if (i < end && text[i] == separator) {
        ++i;
        consumed = true;
        const std::size_t fractionBegin = i;
        while (i < end && IsDigit(text[i]))
            ++i;
        fraction = std::string_view(text.data() + fractionBegin, i - fractionBegin);
    }
    if (!consumed)
        NotANumber(text);

    std::int64_t exponent = -static_cast<std::int64_t>(fraction.size());
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        int written = 0;
        while (i < end && IsDigit(text[i]) && written < ExponentDigitsStop)
            written = written * 10 + (text[i++] - '0');
        exponent += exponentNegative ? -written : written;
    }

    while (i < end && text[i] == ' ')
        ++i;
    if (i != end)
        NotANumber(text);

    const std::optional<long double> scaled = Scaled(integer, fraction, exponent);
    if (!scaled)
        NotANumber(text); // beyond even the extended range
    const long double value = negative ? -*scaled : *scaled;

    // Storing as a double: beyond its range is the overflow fault.
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw Failure(message::Overflow);
    return stored;
}

} // namespace calc

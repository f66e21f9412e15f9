#include "NumericField.h"

#include "Failure.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace calc {
namespace {

char separator = '.';

// An exponent stops taking digits once it reaches this; the digits left over fail the text.
constexpr int ExponentDigitsStop = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void NotANumber(const std::string &text)
{
    throw Failure("'" + text + "' is not a valid floating point value");
}

} // namespace

bool IsNumericKey(char32_t character)
{
    return (character >= U'0' && character <= U'9') || character == U',' || character == U'.';
}

bool IsEmptyText(const std::string &text) { return text.empty(); }

void SetDecimalSeparator(char newSeparator) { separator = newSeparator; }

char DecimalSeparator() { return separator; }

double TextToValue(const std::string &text)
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
    std::string digits;
    std::int64_t exponent = 0;
    bool consumed = false;
    while (i < end && IsDigit(text[i])) {
        digits += text[i++];
        consumed = true;
    }
    if (i < end && text[i] == separator) {
        ++i;
        consumed = true;
        while (i < end && IsDigit(text[i])) {
            digits += text[i++];
            --exponent;
        }
    }
    if (!consumed)
        NotANumber(text);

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

    // Read in extended precision, correctly rounded.
    long double value = 0;
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant != std::string::npos) {
        const std::string scaled = digits + 'e' + std::to_string(exponent);
        const auto [last, error] = std::from_chars(scaled.data(), scaled.data() + scaled.size(), value);
        if (error == std::errc::result_out_of_range) {
            const auto magnitude = static_cast<std::int64_t>(digits.size() - firstSignificant) + exponent;
            if (magnitude > 0)
                NotANumber(text); // beyond even the extended range
            value = 0;            // underflow is no fault
        } else if (error != std::errc() || last != scaled.data() + scaled.size()) {
            NotANumber(text);
        }
    }
    if (negative)
        value = -value;

    // Storing as a double: beyond its range is the overflow fault.
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw Failure(message::Overflow);
    return stored;
}

} // namespace calc

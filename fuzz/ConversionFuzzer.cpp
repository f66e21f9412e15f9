// Any bytes as a field text. The first byte picks the separator. The conversion either gives
// a finite double, agreeing with strtod within 1 ulp where both read the text, or fails with
// the conversion message carrying the text, or with the overflow message.
#include "calc/Failure.h"
#include "calc/NumericField.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

[[noreturn]] void Violation(const char *what, const std::string &text)
{
    std::fprintf(stderr, "%s: '%s' (%zu bytes)\n", what, text.c_str(), text.size());
    std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// strtod's reading of a text the conversion accepted, when strtod reads it all: it needs
// a digit before the exponent and one after the "e". Trailing spaces end both readings.
std::optional<double> StrtodReading(std::string text, char separator)
{
    const std::size_t mantissaEnd = text.find_first_of("eE");
    if (text.find_first_of("0123456789") >= mantissaEnd)
        return std::nullopt;
    if (mantissaEnd != std::string::npos) {
        std::size_t digit = mantissaEnd + 1;
        if (digit < text.size() && (text[digit] == '+' || text[digit] == '-'))
            ++digit;
        if (digit >= text.size() || !IsDigit(text[digit]))
            return std::nullopt;
    }
    text.erase(text.find_last_not_of(' ') + 1);
    for (char &c : text)
        if (c == separator)
            c = '.';
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size())
        return std::nullopt;
    return value;
}

std::uint64_t Magnitude(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits & ~(std::uint64_t{1} << 63);
}

// Within 1 ulp, counting the infinity as the step after the largest double.
bool Agree(double ours, double theirs)
{
    if (std::signbit(ours) != std::signbit(theirs))
        return false;
    const std::uint64_t a = Magnitude(ours), b = Magnitude(theirs);
    return (a > b ? a - b : b - a) <= 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = data[0] & 1 ? ',' : '.';
    calc::SetDecimalSeparator(separator);
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);

    try {
        const double value = calc::TextToValue(text);
        if (!std::isfinite(value))
            Violation("not finite", text);
        if (const auto theirs = StrtodReading(text, separator); theirs && !Agree(value, *theirs))
            Violation("differs from strtod", text);
    } catch (const calc::Failure &failure) {
        const std::string conversion = "'" + text + "' is not a valid floating point value";
        if (std::strcmp(failure.what(), calc::message::Overflow) == 0) {
            const auto theirs = StrtodReading(text, separator);
            if (theirs && !Agree(std::fabs(*theirs), HUGE_VAL))
                Violation("overflow where strtod reads a double", text);
        } else if (std::strcmp(failure.what(), conversion.c_str()) != 0) {
            Violation(failure.what(), text);
        }
    }
    return 0;
}

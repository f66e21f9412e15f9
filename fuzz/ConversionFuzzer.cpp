// Any bytes as a field text; the first byte picks the separator. An oracle built from the field
// rules says what the text must give: a value, read by strtod from the text rewritten in C's
// notation, or the failure with its full message. The conversion must give exactly that; its
// value may differ by 1 ulp, since it rounds to extended precision before the double is stored.
#include "calc/Failure.h"
#include "calc/tank/NumericField.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace {

[[noreturn]] void Violation(const std::string &what, const std::string &text)
{
    std::fprintf(stderr, "%s: '%s' (%zu bytes)\n", what.c_str(), text.c_str(), text.size());
    std::abort();
}

struct Outcome {
    bool failed = false;
    std::string message;
    double value = 0;
};

Outcome Failed(std::string message) { return {true, std::move(message)}; }

std::string NotANumber(const std::string &text) { return "'" + text + "' is not a valid floating point value"; }

constexpr int ExponentStop = 500;

// The rules, read left to right: blanks (code 32 only); one optional sign; digits; the separator
// and more digits; at least one digit or the separator; "E" or "e", an optional sign and digits
// taken only while the exponent is below 500; blanks; the end. The number must lie within the
// extended range, and within the double range once stored.
Outcome Expected(const std::string &text, char separator)
{
    std::string_view rest = text;
    const auto takeWhile = [&rest](auto pred) {
        std::size_t n = 0;
        while (n < rest.size() && pred(rest[n]))
            ++n;
        const std::string_view taken = rest.substr(0, n);
        rest.remove_prefix(n);
        return taken;
    };
    const auto takeOne = [&rest](std::string_view of) {
        if (rest.empty() || of.find(rest.front()) == std::string_view::npos)
            return '\0';
        const char taken = rest.front();
        rest.remove_prefix(1);
        return taken;
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const Outcome rejected = Failed(NotANumber(text));

    takeWhile([](char c) { return c == ' '; });
    const char sign = takeOne("+-");
    const std::string_view integer = takeWhile(isDigit);
    const bool hasSeparator = takeOne(std::string_view(&separator, 1)) != '\0';
    const std::string_view fraction = hasSeparator ? takeWhile(isDigit) : std::string_view();
    if (integer.empty() && !hasSeparator)
        return rejected;
    int exponent = 0;
    if (takeOne("Ee") != '\0') {
        const bool negativeExponent = takeOne("+-") == '-';
        while (!rest.empty() && isDigit(rest.front()) && exponent < ExponentStop) {
            exponent = exponent * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    takeWhile([](char c) { return c == ' '; });
    if (!rest.empty())
        return rejected;

    std::string written(sign == '-' ? "-" : "");
    written.append(integer.empty() ? "0" : integer).append(".").append(fraction);
    written.append("e").append(std::to_string(exponent));
    errno = 0;
    const long double extended = std::strtold(written.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(extended))
        return rejected;
    errno = 0;
    const double value = std::strtod(written.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        return Failed(calc::message::Overflow);
    return {false, "", value};
}

std::uint64_t Magnitude(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits & ~(std::uint64_t{1} << 63);
}

bool Agree(const Outcome &ours, const Outcome &theirs)
{
    if (ours.failed && theirs.failed)
        return ours.message == theirs.message;
    if (!ours.failed && !theirs.failed) {
        const std::uint64_t a = Magnitude(ours.value), b = Magnitude(theirs.value);
        return std::isfinite(ours.value) && std::signbit(ours.value) == std::signbit(theirs.value)
               && (a > b ? a - b : b - a) <= 1;
    }
    // A rounding apart, the largest double and the overflow are neighbours.
    const Outcome &value = ours.failed ? theirs : ours;
    const Outcome &failure = ours.failed ? ours : theirs;
    return failure.message == calc::message::Overflow && std::fabs(value.value) == std::numeric_limits<double>::max();
}

std::string Described(const Outcome &outcome)
{
    if (outcome.failed)
        return "'" + outcome.message + "'";
    char written[32];
    std::snprintf(written, sizeof written, "%a", outcome.value);
    return written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = data[0] & 1 ? ',' : '.';
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);

    Outcome ours;
    try {
        ours.value = calc::TextToValue(text, separator);
    } catch (const calc::Failure &failure) {
        ours = Failed(failure.Message());
    }
    const Outcome theirs = Expected(text, separator);
    if (!Agree(ours, theirs))
        Violation("gives " + Described(ours) + ", the rules " + Described(theirs), text);
    return 0;
}

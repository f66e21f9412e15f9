#include "calc/TypedNumber.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace calc {
namespace {

constexpr std::string_view UnicodeMinus = "−";

} // namespace

// In ASCII as from_chars reads it: one sign at most, "+" dropped, "," as ".".
std::optional<double> TypedNumber(std::string_view text)
{
    std::string ascii;
    if (text.starts_with(UnicodeMinus)) {
        ascii = "-";
        text.remove_prefix(UnicodeMinus.size());
    } else if (text.starts_with('+') || text.starts_with('-')) {
        if (text.front() == '-')
            ascii = "-";
        text.remove_prefix(1);
    }
    if (text.empty()
        || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.' || text.front() == ','))
        return std::nullopt;
    for (const char c : text)
        ascii.push_back(c == ',' ? '.' : c);
    double value = 0;
    const char *end = ascii.data() + ascii.size();
    const auto [stop, error] = std::from_chars(ascii.data(), end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace calc

#include "calc/drift/TempcoText.h"

#include "calc/Failure.h"
#include "calc/drift/DriftMessages.h"

#include <charconv>
#include <cmath>
#include <string>

namespace calc {
namespace {

constexpr std::string_view UnicodeMinus = "−";

// The number in ASCII as from_chars reads it: one sign at most, "+" dropped, "," as ".".
std::optional<double> NumberFrom(std::string_view text)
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

} // namespace

std::optional<Tempco> TempcoFromText(std::string_view text)
{
    if (const std::optional<TempClass> tempClass = TempClassFromName(text))
        return TempcoOf(*tempClass);
    const std::optional<double> ppm = NumberFrom(text);
    if (!ppm || !(std::fabs(*ppm) <= LargestTempco))
        return std::nullopt;
    return TempcoOf(*ppm);
}

TempcoSetting ParseTempcoOption(std::string_view value)
{
    const std::size_t equals = value.find('=');
    if (equals == std::string_view::npos)
        throw Failure(TempcoOptionFormMessage);
    const std::string_view key = value.substr(0, equals);
    const std::string_view coefficient = value.substr(equals + 1);
    const std::optional<TankPart> part = [key]() -> std::optional<TankPart> {
        for (const TankPart part : AllTankParts())
            if (key == TankPartKey(part))
                return part;
        return std::nullopt;
    }();
    if (!part)
        throw Failure(TempcoUnknownPartMessage(key));
    if (const std::optional<Tempco> tempco = TempcoFromText(coefficient))
        return {*part, *tempco};
    if (NumberFrom(coefficient))
        throw Failure(TempcoBeyondLimitMessage);
    throw Failure(TempcoUnknownClassMessage(coefficient));
}

TempClass ParseCompensateOption(std::string_view value)
{
    if (const std::optional<TempClass> tempClass = TempClassFromName(value))
        return *tempClass;
    throw Failure(CompensateUnknownClassMessage(value));
}

} // namespace calc

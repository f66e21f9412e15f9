#include "calc/drift/TempcoText.h"

#include "calc/Failure.h"
#include "calc/TypedNumber.h"
#include "calc/drift/DriftMessages.h"

#include <charconv>
#include <cmath>
#include <string>

namespace calc {

std::optional<Tempco> TempcoFromText(std::string_view text)
{
    if (const std::optional<TempClass> tempClass = TempClassFromName(text))
        return TempcoOf(*tempClass);
    const std::optional<double> ppm = TypedNumber(text);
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
    if (TypedNumber(coefficient))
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

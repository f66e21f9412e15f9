#pragma once

#include "calc/drift/Tempco.h"

#include <optional>
#include <string_view>

// Coefficients as typed: a class's name or a number of ppm/K.
namespace calc {

// A class (TempClassFromName) or a number, with "." or "," before the fraction and "−" read
// as "-", within ±LargestTempco; none for anything else. Given as typed (origin Given).
std::optional<Tempco> TempcoFromText(std::string_view text);

// One `--tempco PART=CLASS|PPM`.
struct TempcoSetting {
    TankPart part = TankPart::L1;
    Tempco tempco;
};

// Throws Failure for a malformed value, its message naming the option as a usage error does.
TempcoSetting ParseTempcoOption(std::string_view value);
// `--compensate CLASS`; throws Failure for a name of no class, naming the option.
TempClass ParseCompensateOption(std::string_view value);

} // namespace calc

#pragma once

#include <optional>
#include <span>
#include <string_view>

// The temperature classes capacitors are sold in, with their coefficient of capacitance.
namespace calc {

enum class TempClass { NP0, P100, N150, N220, N330, N470, N750, N1500, PS, SM };

inline constexpr TempClass DefaultCompensatingClass = TempClass::N750;

// Every class, in the order the program offers them.
std::span<const TempClass> AllTempClasses();
// "NP0", "P100", …, "N1500", "ПС", "СМ".
const char *TempClassName(TempClass tempClass);
// ppm/K: NP0 0, P100 +100, N150 −150 … N1500 −1500, ПС −150, СМ +50.
double TempClassPpm(TempClass tempClass);
// A class by its name, or C0G for NP0; Latin letters in either case, ПС and СМ in capitals or small letters.
std::optional<TempClass> TempClassFromName(std::string_view name);

} // namespace calc

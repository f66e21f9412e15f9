#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace cli {

inline constexpr int Success = 0;
inline constexpr int Failed = 1;     // a conversion or the calculation failed
inline constexpr int WrongUsage = 2;

// `tuner-calc` with the arguments after its name: the report or the help on out, the
// usage errors and the window's failure messages on err. Returns the exit status.
int RunTool(std::span<const std::string_view> arguments, std::ostream &out, std::ostream &err);

} // namespace cli

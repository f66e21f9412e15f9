#pragma once

#include "calc/dial/DialGeometry.h"
#include "calc/parts/PartsAnalysis.h"

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace cli {

inline constexpr int Success = 0;
inline constexpr int Failed = 1; // a conversion, the calculation or a file failed
inline constexpr int WrongUsage = 2;

// Writes the printable dial to a file; throws calc::Failure with the reason when it cannot.
using DialWriter = std::function<void(const calc::PartsAnalysis &, const calc::DialOptions &, const std::string &path)>;

// `tuner-calc` with the arguments after its name: the report or the help on out, the usage
// errors and the window's failure messages on err. Numbers in the text report take
// reportSeparator (the JSON's never do). Without writeDial, --dial-file fails. Returns the exit status.
int RunTool(std::span<const std::string_view> arguments, std::ostream &out, std::ostream &err,
            const DialWriter &writeDial = {}, char reportSeparator = '.');

} // namespace cli

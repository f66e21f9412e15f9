#pragma once

#include "calc/PartsAnalysis.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The command line of `tuner-calc`, read without converting a number: what was asked for,
// the value texts as typed, or why the line is no valid use.
namespace cli {

enum class Action { Run, Help, Version };

struct ValueTexts {
    std::string FreqMin, FreqMax, CMin, CMax, L1, C4;
    std::optional<std::string> tolerance;
};

struct Arguments {
    Action action = Action::Run;
    ValueTexts values;
    calc::Series series = calc::Series::E12;
    bool json = false;
    std::string usageError; // one line; empty when the line is valid
};

// The arguments after the program's name. --help and --version win over everything else.
Arguments ParseArguments(std::span<const std::string_view> arguments);

} // namespace cli

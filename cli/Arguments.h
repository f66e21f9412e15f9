#pragma once

#include "calc/dial/DialGeometry.h"
#include "calc/drift/TempcoText.h"
#include "calc/parts/PartsAnalysis.h"
#include "calc/tank/PlateLaw.h"
#include "cli/CoilOptions.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The command line of `tuner-calc`, read without converting a number: what was asked for,
// the value texts as typed, or why the line is no valid use.
namespace cli {

enum class Action { Run, Help, Version };

// One --measured point as typed: the rotation, percent, and the frequency, kHz.
struct MeasuredTexts {
    std::string rotation, kHz;
};

struct ValueTexts {
    std::string FreqMin, FreqMax, CMin, CMax, L1, C4;
    std::optional<std::string> tolerance;
    std::optional<std::string> dialSize, dialAngle;
    CoilTexts coil;
    std::vector<MeasuredTexts> measured;                // in the order given
    std::optional<std::string> measuredHz, measuredKHz; // --measured-drift
};

// The temperature drift's options: any of them asks for the drift.
struct DriftOptions {
    bool asked = false;
    std::vector<calc::TempcoSetting> tempcos; // in the order given: a later one for a part wins
    calc::TempClass compensating = calc::DefaultCompensatingClass;
};

struct Arguments {
    Action action = Action::Run;
    ValueTexts values;
    std::optional<std::string> capacitorTable; // a file in place of --cvar
    calc::Series series = calc::DefaultSeries;
    calc::PlateLaw plates = calc::PlateLaw::Slc;
    calc::Fit fit = calc::Fit::Nearest;
    bool json = false;
    std::optional<std::string> dialFile;
    calc::DialShape dialShape = calc::DialShape::Round;
    calc::DialDirection dialDirection = calc::DialDirection::Clockwise;
    calc::DialFor dialFor = calc::DialFor::Trimmed;
    DriftOptions drift;
    std::string usageError; // one line, typed values in it as Echo shows them; empty when the line is valid
};

// The arguments after the program's name, in GNU style: "--option value" or "--option=value"
// for the options of one value, "-h" and "-V", "--" ending the options. --help and --version
// win over everything else before a "--".
Arguments ParseArguments(std::span<const std::string_view> arguments);

// The usage lines, within 80 columns, each ending in a newline.
std::string Synopsis();
// One line or more for every option, within 80 columns, each ending in a newline.
std::string OptionsHelp();

} // namespace cli

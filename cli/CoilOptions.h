#pragma once

#include "calc/coil/CoilOutcome.h"

#include <optional>
#include <string>

// The coil's options of `tuner-calc`: --coil air|CORE, --former, --former-material, --wire,
// --insulation, --pitch.
namespace cli {

struct CoilTexts {
    std::optional<std::string> kind, former, wire, insulation, pitch, formerMaterial;
};

// Why the coil's options do not go together, or name no coil; empty where they do.
std::string CoilUsageError(const CoilTexts &texts);

// "самонесущая|керамика|полистирол", and the help's words for them.
std::string FormerMaterialPlaceholder();
std::string FormerMaterialHelp();

// The coil asked for, its numbers read by `value` (which throws calc::Failure for a text that is
// no number); none without --coil. The texts are those CoilUsageError passed.
std::optional<calc::CoilAsked> CoilAskedOf(const CoilTexts &texts, double (*value)(const std::string &));

} // namespace cli

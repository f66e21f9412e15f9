#pragma once

#include "calc/drift/DriftAnalysis.h"
#include "calc/drift/MeasuredDrift.h"

#include <optional>

// The drift as the parts' analysis holds it: the result, or what stood in its way. A refusal
// here stops nothing else of the analysis.
namespace calc {

struct DriftOutcome {
    std::optional<DriftAnalysis> analysis;    // none where the drift is refused
    std::optional<DriftMeasurement> measured; // as given
    std::optional<MeasuredL1> fitted;         // L1's coefficient from it, or why it cannot be had
};

} // namespace calc

#pragma once

#include "calc/drift/DriftDesign.h"
#include "calc/drift/DriftOutcome.h"
#include "calc/parts/PartsAnalysis.h"

#include <optional>

// The drift of the tank the dial is drawn for, from the rest of the parts' analysis.
namespace calc {

// The designed coil's own coefficient, ppm/K; none where no coil is designed. The one place
// the analysis and the window take L1's default from.
std::optional<double> DesignedCoilTempco(const PartsAnalysis &analysis);

// The dial's tank (the standard C1, the trim plan's C2 and L1 where it is trimmed), the analysis'
// capacitor and the entered C4; L1's coefficient fitted first where a drift was measured.
// Refused (no `analysis` in the outcome) where there is no tank of real parts or the
// measurement does not fit it. Throws nothing.
DriftOutcome DriftOutcomeOf(const PartsAnalysis &analysis, const DriftDesign &design);

} // namespace calc

#pragma once

#include "calc/coil/CoilDesign.h"
#include "calc/coil/CoilTempco.h"
#include "calc/parts/TrimPlan.h"

#include <optional>
#include <string>

// The coil as one design asks for it and as the analysis gives it: wound, or refused.
namespace calc {

struct CoilAsked {
    CoilInputs inputs;
    double formerPpm = CoilFormers().front().expansionPpm; // self-supporting; for the coil's own TCL
};

struct CoilOutcome {
    CoilAsked asked;
    CoilTarget target;
    std::optional<CoilDesign> design; // none: refused, for `refusal`
    std::string refusal;
};

// The trim plan's L1 (what the tank is built for), with its range, where there is a plan;
// otherwise the entered L1.
CoilTarget CoilTargetOf(const std::optional<TrimPlan> &trim, double enteredL1);

// The coil's refusal is kept, not thrown: the rest of the design stands without it.
CoilOutcome CoilOutcomeOf(const CoilAsked &asked, const CoilTarget &target);

} // namespace calc

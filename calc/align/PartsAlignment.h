#pragma once

#include "calc/align/AlignmentOutcome.h"
#include "calc/design/Design.h"
#include "calc/parts/PartsAnalysis.h"

#include <optional>

// The alignment as the parts' analysis makes it: measured points against the tank the page
// builds for the design.
namespace calc {

struct LabelRoom;

// The design's side of the comparison: the dial tank's C1, C2 and L1 (the standard C1 with the
// trim plan's C2 and L1 where trimmed), the entered C4, the analysis' capacitor and trim plan.
// None where the analysis has no dial tank.
std::optional<AlignmentDesign> AlignmentDesignOf(const PartsAnalysis &analysis);

// None where no points were measured; else the alignment or its refusal.
std::optional<AlignmentOutcome> AlignmentOf(const PartsAnalysis &analysis, const Design &design);

// Where the dial is asked for the measured tank and the alignment has one: the dial tank
// marked as measured, its scale and marks the measured tank's. Else the analysis as it was.
void DrawForMeasured(PartsAnalysis &analysis, DialFor dialFor);

// The measured tank's marks as a dial of this room labels them; none where the dial is not
// drawn for the measured tank.
std::vector<DialMark> MeasuredMarks(const PartsAnalysis &analysis, const LabelRoom &room);

} // namespace calc

#pragma once

#include "calc/design/Design.h"
#include "calc/parts/PartsAnalysis.h"

#include <string>

namespace calc {

// "nearest", "cover": the fit as the command line and the JSON name it.
const char *FitKey(Fit fit);
// "trimmed", "standard", "measured": the dial's tank as the command line and the JSON name it.
const char *DialForKey(DialFor dialFor);
// The tank the analysis' dial was drawn for: trimmed only where the trim plan set it.
DialFor DialForOf(const PartsAnalysis &analysis);

// The analysis as one JSON object (`tuner-calc --json`), ending in a newline. The marks carry
// their angle on a round dial of the design's options.
std::string PartsReportJson(const PartsAnalysis &analysis);

} // namespace calc

#pragma once

#include "calc/parts/PartsAnalysis.h"
#include "calc/report/NumberText.h"

#include <string>

namespace calc {

// The sentence a completed design calls for: the C4 warning where C1 < 0, the negative C2's
// where C1 ≥ 0 and C2 < 0, else empty.
std::string DesignWarning(const PartsAnalysis &analysis, char separator);

// Where the entered L1 lies against the allowed interval, its ratios written as the report
// writes them («L1 можно уменьшить в 2,29 раза или увеличить в 3,24 раза»); empty where there
// is no interval.
std::string L1PlaceSentence(const PartsAnalysis &analysis, char separator);

// The analysis as `tuner-calc` writes it: a short report in Russian (UTF-8), aligned
// columns within 80 columns, ending in a newline. The window copies the same text.
std::string PartsReportText(const PartsAnalysis &analysis, char separator = ',');

} // namespace calc

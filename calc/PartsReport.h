#pragma once

#include "calc/PartsAnalysis.h"

#include <string>

namespace calc {

// The analysis as `tuner-calc` writes it: a short report in Russian (UTF-8), aligned
// columns within 80 columns, ending in a newline. The window copies the same text.
std::string PartsReportText(const PartsAnalysis &analysis);

// The analysis as one JSON object (`tuner-calc --json`), ending in a newline.
std::string PartsReportJson(const PartsAnalysis &analysis);

} // namespace calc

#pragma once

#include "calc/drift/DriftAnalysis.h"

#include <string>
#include <vector>

// The sentences of the tank's temperature drift, each written once here for the text report,
// the parts window and the printed page. `separator` is the decimal mark ("," or ".").
namespace calc {

// A part's coefficient: its class if it has one, the ppm/K, and «принято» or «по измерению»
// where it is not as given («NP0, 0 ppm/K (принято)»).
std::string TempcoText(const Tempco &tempco, char separator);

// The report's section «Температурный уход», its heading first: the coefficients, the drift at
// the band's edges and middle, the budget at the middle and the compensation in C2 and in C4.
std::vector<std::string> DriftSectionLines(const DriftAnalysis &analysis, char separator);

// The page's parts list: each capacitor of the tank with its class, and the capacitor that takes
// the recommended compensation as its two parts (the compensating one and the rest).
std::vector<std::string> DriftPartsListLines(const DriftAnalysis &analysis, char separator);

} // namespace calc

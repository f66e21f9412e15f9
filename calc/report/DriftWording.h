#pragma once

#include "calc/drift/DriftAnalysis.h"
#include "calc/drift/DriftOutcome.h"

#include <cstddef>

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

// Why the outcome holds no drift: the measurement's refusal or no tank of real parts; empty where
// it holds one.
std::string DriftRefusalText(const DriftOutcome &outcome, char separator);

// The section as the report writes it, or its heading and the refusal: each line within `width`
// columns, a longer one broken between words and carried on beneath its own indent.
std::vector<std::string> DriftReportLines(const DriftOutcome &outcome, char separator, std::size_t width);

// One capacitor of the page's parts list, without its name: its class, or where it takes the
// recommended compensation, its two parts, which then stand in place of its value.
struct PartsListEntry {
    std::string text;
    bool replacesValue = false;
};
PartsListEntry DriftPartsListEntry(const DriftAnalysis &analysis, TankPart part, char separator);

} // namespace calc

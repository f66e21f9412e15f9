#pragma once

#include "calc/Interval.h"
#include "calc/drift/Compensation.h"
#include "calc/drift/DriftTank.h"
#include "calc/drift/TankDrift.h"
#include "calc/drift/Tempco.h"
#include "calc/parts/Series.h"

#include <optional>

// Everything the program shows about the tank's temperature drift, for one design.
namespace calc {

struct DriftRequest {
    DriftTank tank; // as the dial is drawn for: standard C1, the trim plan's C2 and L1
    Band band;      // the entered band: its middle is the drift's middle
    Tempcos tempcos = DefaultTempcos();
    TempClass compensating = DefaultCompensatingClass;
    Series series = DefaultSeries; // for the standard Cc and the rest of C2
    std::optional<C2Trim> trim;    // the trim plan's C2 range: the rest of C2 as fixed part and trimmer
};

struct DriftAnalysis {
    Tempcos tempcos;
    TankDrift drift;
    Compensation compensation;
};

// None for a tank that describes no circuit (DescribesCircuit). Throws nothing.
std::optional<DriftAnalysis> AnalyseDrift(const DriftRequest &request);

} // namespace calc

#pragma once

#include "calc/align/MeasuredTank.h"
#include "calc/coil/CoilOutcome.h"
#include "calc/dial/DialGeometry.h"
#include "calc/drift/DriftDesign.h"
#include "calc/parts/Series.h"
#include "calc/tank/PlateLaw.h"
#include "calc/tank/TuningSolver.h"

#include <optional>
#include <vector>

namespace calc {

// Which standard pair the dial, the marks and the trim are for.
enum class Fit { Nearest, Cover };

// Which tank the dial is drawn for: the one the parts list builds (the standard C1, C2 and L1
// as the trim plan sets them), the nominal standard pair with the entered L1, untrimmed, or the
// tank the measured frequencies show.
enum class DialFor { Trimmed, Standard, Measured };

// Everything the parts' analysis is asked, as `tuner-calc`'s options, the parts window and the
// print window fill it. A constructor rather than an aggregate, so that {inputs, series,
// tolerance} leaves the rest at their defaults without a warning.
struct Design {
    Design(TuningInputs inputs = {}, Series series = DefaultSeries,
           std::optional<double> tolerancePercent = std::nullopt, std::optional<PlateCurve> capacitor = std::nullopt,
           Fit fit = Fit::Nearest);

    TuningInputs inputs;                    // the six values; a measured capacitor's ends stand for CMin and CMax
    Series series = DefaultSeries;          // of the standard parts
    std::optional<double> tolerancePercent; // default: the series' customary one
    std::optional<PlateCurve> capacitor;    // a plate law or a measured table; default slc between CMin and CMax
    Fit fit = Fit::Nearest;                 // which pair the dial, the marks and the trim use
    DialOptions dial;                       // the printed dial's shape, size and travel
    DialFor dialFor = DialFor::Trimmed;     // the tank of the dial, the marks and the page's parts list
    // Frequencies read on the built tank, for its alignment; none where it is not asked.
    std::optional<std::vector<MeasuredPoint>> measured;
    std::optional<DriftDesign> drift; // the tank's temperature drift, where it is asked
    std::optional<CoilAsked> coil;    // the coil L1 to wind, where one is asked for
};

} // namespace calc

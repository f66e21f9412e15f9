#pragma once

#include "calc/Interval.h"
#include "calc/parts/Series.h"
#include "calc/tank/TuningSolver.h"

#include <optional>

namespace calc {

// How a bought C1 of tolerance t is made to give the band exactly: C2 as a fixed standard
// capacitor plus a trimmer, and L1 with an adjustable core. For an actual C1 = c,
// with q = (FreqMax/FreqMin)² and Ctot(C2, x) = C4 + c·(C2 + x)/(c + C2 + x):
// C2 is the root of Ctot(C2, CMax) − q·Ctot(C2, CMin), and L1 = 1 / (K·FreqMin²·Ctot(C2, CMax)).
struct TrimPlan {
    double C1 = 0;                            // pF, the standard C1 as bought
    double tolerance = 0;                     // percent
    double C2 = 0;                            // pF, for the nominal C1
    double L1 = 0;                            // µH, for the nominal C1
    std::optional<Interval> C2Range, L1Range; // over C1·(1 ± t); absent where some c has no C2 ≥ 0
    std::optional<double> C2Fixed; // largest series value F with F·(1 + t) ≤ C2Range->Min, or 0; absent with the ranges
    std::optional<Interval> trimmer; // C2Range->Min − F·(1 + t) … C2Range->Max − F·(1 − t): whatever F's tolerance
};

// C2 over `range` as bought parts of tolerance t (percent), beside a part `given` already fixed
// in it (a compensating capacitor, say): the largest series value F with (given + F)·(1 + t) ≤
// range.Min, or 0, and the trimmer that makes up the rest whatever the fixed parts' tolerance,
// range.Min − (given + F)·(1 + t) … range.Max − (given + F)·(1 − t).
struct C2Split {
    double fixed = 0; // F
    Interval trimmer;
};
C2Split SplitC2(Series series, Interval range, double tolerancePercent, double given = 0);

// None where the nominal C1 has no C2 ≥ 0, and for inputs that describe no circuit: a band
// not rising, a capacitor whose CMax is not above CMin, a negative CMin or C4, C1 ≤ 0.
// inputs.L1 is not read. Throws nothing.
std::optional<TrimPlan> PlanTrim(const TuningInputs &inputs, double C1, Series series, double tolerancePercent);

} // namespace calc

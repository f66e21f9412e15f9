#pragma once

#include "calc/Interval.h"
#include "calc/align/MeasuredTank.h"

#include <optional>

// What brings a measured tank to the band, with its C1 and C4′ as they are: the C2′ and L1 the
// trim plan would ask for with C4′ in place of C4. With q = (FreqMax/FreqMin)² and
// Ctot(C2′, x) = C4′ + C1·(C2′ + x)/(C1 + C2′ + x), C2′ is the root of
// Ctot(C2′, CMax) − q·Ctot(C2′, CMin), and L1 = 1 / (K·FreqMin²·Ctot(C2′, CMax)).
namespace calc {

// In the order the knobs are turned: the core at 0 % to coreTargetKHz (the new L1 with C2′
// still as measured), then the trimmer at 100 % to trimmerTargetKHz (the band's upper edge).
struct TankAdjustment {
    double coreTargetKHz = 0;
    double trimmerTargetKHz = 0;
    double L1 = 0;    // µH, the new L1 (the equivalent tank's: set the core by the frequency)
    double L1Pct = 0; // its change against the tank's, percent
    double C2 = 0;    // pF, the new C2′
    double C2pF = 0;  // its change
};

// None where the root leaves the travel without resonance (a tank that does not resonate
// throughout, or a band not rising).
std::optional<TankAdjustment> AdjustmentTo(const MeasuredTank &tank, Band band);

} // namespace calc

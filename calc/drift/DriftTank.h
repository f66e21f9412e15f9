#pragma once

#include "calc/Interval.h"
#include "calc/tank/PlateLaw.h"

#include <optional>

// The tank as built, for its temperature drift: L1 in parallel with C4 and with C1 in series
// with (C2 ∥ C3). Units as everywhere: kHz, pF, µH.
namespace calc {

struct DriftTank {
    double C1 = 0, C2 = 0, C4 = 0; // pF
    double L1 = 0;                 // µH
    PlateCurve capacitor;          // C3 over the rotation
};

// C1 > 0, C2, C4 ≥ 0, L1 > 0, all finite, a capacitor with 0 ≤ CMin < CMax, and some
// capacitance across the coil at either end.
bool DescribesCircuit(const DriftTank &tank);

// With the variable capacitor at Cv: Cb = C2 + Cv, Cs = C1·Cb/(C1 + Cb), Ct = C4 + Cs.
// Each capacitor's share of the relative change of Ct, which add up to 1: C4/Ct, Cs²/(C1·Ct),
// and Cs²/(Cb·Ct) split between C2 and C3 in proportion to their capacitance.
struct TankWeights {
    double C4 = 0, C1 = 0, C2 = 0, C3 = 0;
    double branchPerPf = 0; // Cs²/(Cb²·Ct): the weight per picofarad of any part of C2 or C3, 1/pF
    double shuntPerPf = 0;  // 1/Ct: the same for any part of C4
};
TankWeights WeightsAt(const DriftTank &tank, double Cv);

// The resonance with the variable capacitor at Cv, kHz: 1/√(K·L1·Ct) in the program's units.
double ResonanceAt(const DriftTank &tank, double Cv);
// The Cv that gives a resonance at kHz; none where no Cv ≥ −C2 does (outside the series
// branch's reach: C4 alone too large, or C1 too small).
std::optional<double> CvAtResonance(const DriftTank &tank, double kHz);
// From the low edge (rotation 0, CMax) to the high one (rotation 1, CMin), kHz.
Interval TravelOf(const DriftTank &tank);
// Whether the tank reaches kHz, its travel's ends widened by rounding (a trimmed tank meets
// the band's edges to a few ulps).
bool WithinTravel(const DriftTank &tank, double kHz);

} // namespace calc

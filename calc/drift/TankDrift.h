#pragma once

#include "calc/Interval.h"
#include "calc/drift/DriftTank.h"
#include "calc/drift/Tempco.h"

#include <vector>

// How the tank's frequency moves as it warms: Δf/f per kelvin is −½·(αL + Σ w·α) over the
// capacitors' weights (TankWeights).
namespace calc {

// αL + w4·α4 + w1·α1 + w2·α2 + w3·α3, ppm/K: the relative change of L1·Ct per kelvin.
double WeightedTempco(const TankWeights &weights, const Tempcos &tempcos);
// The drift in ppm/K for a weighted coefficient, and in Hz/K at a frequency in kHz.
double DriftPpm(double weightedTempco);
double DriftHz(double driftPpm, double kHz);

struct DriftPoint {
    double rotation = 0; // 0 … 1
    double Cv = 0;       // pF, the variable capacitor there
    double kHz = 0;
    double ppmPerK = 0;
    double HzPerK = 0;
};

// One part's share of the drift at the middle. L1's weight is 1.
struct BudgetLine {
    TankPart part = TankPart::L1;
    double weight = 0;
    double ppm = 0;    // the part's coefficient, ppm/K
    double HzPerK = 0; // −½·weight·ppm, in Hz/K at the middle
};

struct TankDrift {
    DriftPoint low, mid, high;      // rotation 0, the middle, rotation 1
    std::vector<BudgetLine> budget; // every part, the largest share (either sign) first
};

// The drift at Cv, ppm/K and Hz/K, at that rotation.
DriftPoint DriftAt(const DriftTank &tank, const Tempcos &tempcos, double rotation, double Cv);

// The middle is where the tank resonates at (FreqMin + FreqMax)/2 of the band, or at the middle
// of its own travel where that frequency is not on the dial. For a tank that DescribesCircuit.
TankDrift DriftOf(const DriftTank &tank, const Band &band, const Tempcos &tempcos);

} // namespace calc

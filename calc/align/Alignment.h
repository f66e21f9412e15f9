#pragma once

#include "calc/Interval.h"
#include "calc/align/MeasuredTank.h"
#include "calc/align/TankAdjustment.h"
#include "calc/parts/TrimPlan.h"
#include "calc/tank/PlateLaw.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// From frequencies measured on the built tank to the tank as it is and what to turn by how
// much. From three points on the fitted tank is an equivalent one: with C1 off its value, a
// tank of C1 nominal, L·(C1/C1n)², C2′ + C1 − C1n and (C4′ + C1)(C1n/C1)² − C1n gives the same
// frequency at every rotation, so its frequencies and the changes are exact, its L1 and C4′
// need not be the parts'.
namespace calc {

struct AlignmentDesign {
    Band band;
    double C1 = 0; // pF, the standard C1, nominal
    double C2 = 0; // pF, as designed
    double C4 = 0; // pF
    double L1 = 0; // µH, as designed
    PlateCurve capacitor;
    std::optional<TrimPlan> trim; // for the trimmer's span and the core's range
};

struct AlignedPoint {
    MeasuredPoint point;
    double residual = 0; // kHz, model − measured
};

struct Alignment {
    MeasuredTank tank;                     // the fitted (equivalent) tank; C1 the design's
    std::vector<AlignedPoint> points;      // as entered
    double rms = 0;                        // kHz, of the residuals
    bool equivalent = false;               // from three points on
    bool C4Fitted = false;                 // false: C4′ is the design's C4
    std::optional<double> C4StandardError; // pF
    double L1Pct = 0;                      // the tank's L1 against the design's, percent
    double C2Stray = 0;                    // pF, C2′ − C2
    double C4Stray = 0;                    // pF, C4′ − C4
    TankAdjustment adjust;
    std::vector<std::string> warnings; // the program's sentences, in order
};

// Throws Failure with the alignment's messages: too few points, a rotation outside 0 … 100 %
// or two at one rotation, a frequency not positive and finite, frequencies not rising with the
// rotation, points spanning less than 20 % of the travel, points no tank of this circuit
// gives, and a band that needs the C2 part below zero (the design's C2 less the change).
Alignment AlignTank(std::span<const MeasuredPoint> points, const AlignmentDesign &design);

} // namespace calc

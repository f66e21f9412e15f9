#pragma once

#include "calc/align/MeasuredTank.h"

#include <optional>
#include <span>

// The tank that gives the measured frequencies. Two points: C2′ from their frequency ratio
// (C4′ = C4), then L1. Three or more: L1, C2′ and C4′ by least squares on the relative error
// (f − F)/F, started from the outer points' two-point tank; L1 and C2′ alone where C4′ is not
// determined.
namespace calc {

struct TankFit {
    MeasuredTank tank;
    bool C4Fitted = false;                 // false: C4′ is the design's C4
    std::optional<double> C4StandardError; // pF, where C4′ was fitted from more than three points
};

// `points` in rising rotation with rising frequencies, at least two. Throws Failure
// (AlignNoTank) where no tank of this circuit resonating throughout the travel gives them.
TankFit FitTank(std::span<const MeasuredPoint> points, double C1, double C4, const PlateCurve &capacitor);

} // namespace calc

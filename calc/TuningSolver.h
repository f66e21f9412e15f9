#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace calc {

struct TuningResult {
    double C1 = 0;          // series capacitor, pF
    double C2 = 0;          // capacitor in parallel with the variable one, pF
    std::int64_t C1Shown = 0; // C1 truncated toward zero
    std::int64_t C2Shown = 0;
    bool C4TooLarge = false;  // C1 came out below zero
};

// Inputs in their units of entry: kHz, kHz, pF, pF, µH, pF.
// Throws Failure on division by zero, overflow or an invalid operation.
TuningResult SolveTuningUnit(double FreqMin, double FreqMax, double CMin, double CMax,
                             double L1, double C4);

// Receives the square-root routine's own domain-error text. Not a failure:
// the calculation goes on with a NaN. Empty by default: nothing is shown.
using MathErrorReporter = std::function<void(const std::string &)>;
void SetMathErrorReporter(MathErrorReporter reporter);

} // namespace calc

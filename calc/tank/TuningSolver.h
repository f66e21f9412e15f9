#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace calc {

// 4π² as every result of this program is computed with: a few ulps below the correctly
// rounded 39.47841760435743, so that results agree to the last bit with the designed ones.
inline constexpr double K = 39.478417604357354;

// The six inputs in their units of entry.
struct TuningInputs {
    double FreqMin = 0; // kHz, the band's lower edge
    double FreqMax = 0; // kHz, its upper edge
    double CMin = 0;    // pF, the variable capacitor fully out
    double CMax = 0;    // pF, fully in
    double L1 = 0;      // µH
    double C4 = 0;      // pF

    friend bool operator==(const TuningInputs &, const TuningInputs &) = default;
};

struct TuningResult {
    double C1 = 0;            // series capacitor, pF
    double C2 = 0;            // capacitor in parallel with the variable one, pF
    std::int64_t C1Shown = 0; // C1 truncated toward zero
    std::int64_t C2Shown = 0;
    bool C4TooLarge = false; // C1 came out below zero
};

// Receives the square-root routine's own domain-error text. Not a failure:
// the calculation goes on with a NaN. Empty: nothing is shown.
using MathErrorReporter = std::function<void(const std::string &)>;

// Inputs in their units of entry: kHz, kHz, pF, pF, µH, pF.
// Throws Failure on division by zero, overflow or an invalid operation; a negative root's
// domain error goes to `report` first.
TuningResult SolveTuningUnit(double FreqMin, double FreqMax, double CMin, double CMax, double L1, double C4,
                             const MathErrorReporter &report = {});
TuningResult SolveTuningUnit(const TuningInputs &inputs, const MathErrorReporter &report = {});

} // namespace calc

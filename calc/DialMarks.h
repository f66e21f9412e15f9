#pragma once

#include "calc/PartsAnalysis.h"

#include <optional>
#include <vector>

// Where the frequencies fall on the dial of a straight-line-capacitance capacitor, for the
// drawn scale. Standard library and calc only; rotations from 0 (C3 = CMax) to 1 (C3 = CMin).

struct DialMark {
    double frequency = 0; // kHz, a whole number of steps
    double rotation = 0;
    bool labelled = false;
};

// Round kHz steps (1, 2 or 5 × 10ⁿ) for a band of this width: marks every `mark`, about
// 10 to 25 of them across the band, and a label every `label`, a multiple of `mark`.
struct DialSteps {
    double mark = 0;
    double label = 0;
};
std::optional<DialSteps> DialStepsFor(double bandWidth);

// The rotation at which the pair tunes to this frequency; none when the dial never gets there.
std::optional<double> RotationAt(const calc::TuningInputs &inputs, double C1, double C2, double frequency);

// One pair's scale: the round marks between its ends, and where the entered band's edges fall.
struct DialScaleMarks {
    std::vector<DialMark> marks;
    std::optional<double> lowerEdge; // rotation of the entered FreqMin
    std::optional<double> upperEdge; // of FreqMax
};

// Both scales of an analysis, with the same steps; a pair that is no real part (C1 ≤ 0 or
// C2 < 0), absent, or without resonance at an end of the dial has no scale. Throws nothing
// for an analysis that AnalyseParts made.
struct DialFace {
    std::optional<DialScaleMarks> ideal;
    std::optional<DialScaleMarks> standard;
};
DialFace DialFaceOf(const calc::PartsAnalysis &analysis);

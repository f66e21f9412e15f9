#pragma once

#include "calc/Interval.h"
#include "calc/dial/DialGeometry.h"
#include "calc/tank/PlateLaw.h"
#include "calc/tank/TuningSolver.h"

#include <functional>
#include <optional>
#include <vector>

// Where round frequencies fall on the dial, for the drawn scale, the report and the printed
// dial. Rotations from 0 (C3 = CMax, the low edge) to 1 (C3 = CMin).
namespace calc {

// A mark this close to an end of the dial, relative to its frequency, is at that end: the
// ends carry rounding.
inline constexpr double EndSlack = 1e-9;

struct LabelRoom;

// kHz. `label` is the band's own label step, the largest 1, 2 or 5 × 10ⁿ with at least 5
// multiples within the band; `tick` is a fifth of it (1 and 5) or a quarter (2). None for a band that is not a
// rising finite one, or narrower than a millionth of its upper edge (no dial to read).
struct DialSteps {
    double label = 0;
    double tick = 0;
};
std::optional<DialSteps> DialStepsFor(Band band);

struct DialMark {
    double kHz = 0;      // a whole number of ticks
    double rotation = 0; // 0 … 1
    bool labelled = false;
};

// The rotation at which the pair tunes to kHz: the tank formula solved for C3, then the plate
// law's inverse. None where the dial never gets there; a frequency within EndSlack of
// an end of the dial is at that end.
std::optional<double> RotationAt(const TuningInputs &inputs, const PlateCurve &curve, double C1, double C2, double kHz);
// The same for any tank of this circuit whose band is known: L1 ∥ C4 ∥ (C1 in series with
// C2 + C3), the variable capacitor on its curve.
std::optional<double> TankRotation(double L1, double C4, double C1, double C2, const PlateCurve &curve, Band band,
                                   double kHz);
// The tank's resonance at a rotation. Throws Failure where there is none (as TankFrequency).
double DialFrequency(const TuningInputs &inputs, const PlateCurve &curve, double C1, double C2, double rotation);

// The round frequencies within the band the pair gives, rising (ends within EndSlack
// included), labelled as LabelledMarks places them in the room: by default that of the
// printed dial of default options. Empty where the pair has no band or the band no steps.
std::vector<DialMark> MarksOf(const TuningInputs &inputs, const PlateCurve &curve, double C1, double C2,
                              const LabelRoom &room);
std::vector<DialMark> MarksOf(const TuningInputs &inputs, const PlateCurve &curve, double C1, double C2);

// Every multiple of the tick step within the band, rising (ends within EndSlack included), at the
// rotation `rotationOf` gives it, labelled on the band's own label step: the window's marks,
// among which it chooses the labels it has room for. One `rotationOf` places nowhere is left
// out. Empty where the band has no steps.
std::vector<DialMark> MarksWithin(Band band, const std::function<std::optional<double>(double kHz)> &rotationOf);

// One pair's scale: its ends, its marks, and where the entered band's edges fall (none where
// the pair never reaches that edge).
struct DialScaleMarks {
    Band band;
    std::vector<DialMark> marks;
    std::optional<double> lowerEdge; // rotation of the entered FreqMin
    std::optional<double> upperEdge; // of FreqMax
};

// An entered edge of the band a scale does not reach, the side of the scale it lies beyond,
// and the scale's end on that side, kHz.
struct MissedEdge {
    bool upper = false;      // FreqMax, else FreqMin
    bool beyondHigh = false; // above the scale's end, else below its start
    double kHz = 0;
    double scaleEnd = 0;
};
// The lower edge first.
std::vector<MissedEdge> MissedEdges(const DialScaleMarks &scale, const TuningInputs &inputs);

// The pair's scale on the capacitor: none where the pair has no band or the band no marks.
std::optional<DialScaleMarks> ScaleMarksOf(const TuningInputs &inputs, const PlateCurve &curve, double C1, double C2);
// The scale of any tank over its band, `rotationOf` placing each frequency: none without marks.
std::optional<DialScaleMarks> ScaleOfBand(Band band, const std::function<std::optional<double>(double kHz)> &rotationOf,
                                          const TuningInputs &entered);

// The window's two scales: the ideal pair's and the chosen standard pair's, each with a mark
// on every multiple of its band's tick step (DialStepsFor), labelled on the label step; the
// window chooses among them (ChooseLabels) for its width. A pair that is no
// real part (C1 ≤ 0 or C2 < 0), absent, or without marks has no scale.
struct DialFace {
    std::optional<DialScaleMarks> ideal;
    std::optional<DialScaleMarks> standard;
};

} // namespace calc

#pragma once

#include "calc/align/AlignmentOutcome.h"
#include "calc/coil/CoilOutcome.h"
#include "calc/design/Design.h"
#include "calc/dial/DialMarks.h"
#include "calc/drift/DriftOutcome.h"
#include "calc/Interval.h"
#include "calc/tank/PlateLaw.h"
#include "calc/parts/Series.h"
#include "calc/parts/TrimPlan.h"
#include "calc/tank/TankResonance.h"
#include "calc/tank/TuningSolver.h"

#include <optional>
#include <string>
#include <vector>

// From the ideal C1 and C2 to parts a builder can buy. Units as everywhere: kHz, pF, µH.
// The tank as calc/tank/TankResonance.h has it. Failures as the solver's: calc::Failure with
// the arithmetic messages.
namespace calc {

// The L1 values for which the calculation succeeds with 0 < C1 < ∞ and C2 ≥ 0, for the
// inputs' band, variable capacitor and C4 (inputs.L1 is not read); none when no L1 works.
// Min itself is excluded (C1 is infinite there), Max included (C2 = 0) unless CMin is 0.
// Max is +∞ when nothing bounds L1 from above (CMin and C4 both 0). None as well for a
// negative CMin, CMax or C4: they describe no circuit.
std::optional<Interval> AllowedL1(const TuningInputs &inputs);

struct StandardPair {
    Series series = DefaultSeries;
    double C1 = 0; // pF, a series value
    double C2 = 0; // pF, a series value or 0 (no capacitor)
    Band band;
};

// The candidate pair whose band's worst edge error against the inputs' band is smallest;
// none when C1 ≤ 0 or an ideal value lies beyond the series (1.0 pF … 9.1 µF).
std::optional<StandardPair> NearestStandardPair(const TuningInputs &inputs, const TuningResult &ideal, Series series);

// The pair whose band contains the entered one with the smallest worst overshoot,
// max(FreqMin − low, high − FreqMax); ties to the lower C1, then the lower C2. Candidates: C1
// from the series in [C1/2, 2·C1], C2 either 0 or from the series in (0, 2·C2 + 10]. None when
// no candidate covers the band or the ideal pair is no real part (C1 ≤ 0 or C2 < 0).
std::optional<StandardPair> CoveringPair(const TuningInputs &inputs, const TuningResult &ideal, Series series);

// FreqMin's and FreqMax's ranges over C1·(1 ± t) and C2·(1 ± t), t in percent.
struct ToleranceSpread {
    double tolerance = 0; // percent
    Interval FreqMin;
    Interval FreqMax;
};
ToleranceSpread SpreadOf(const TuningInputs &inputs, double C1, double C2, double tolerancePercent);

// The dial along the analysis' capacitor. A frequency is NaN where the tank has no resonance at
// that rotation: only parts no circuit has lead there, such as a capacitor entered upside
// down against its band.
struct DialRow {
    int rotation = 0;               // percent: 0, 10, …, 100
    std::optional<double> ideal;    // kHz, with the ideal C1 and C2; none where they are no real part
    std::optional<double> standard; // kHz, with the chosen standard pair, where there is one
};

// How far the entered L1 may move and stay allowed: divided by up to `shrink`, or multiplied by
// up to `grow` (+∞ where nothing bounds L1 from above).
struct L1Room {
    double shrink = 0; // L1 / allowed.Min
    double grow = 0;   // allowed.Max / L1
};

// The tank the dial is drawn for: C1, C2 and L1 in it, and what they are.
struct DialTank {
    enum class Kind {
        Trimmed,  // the chosen pair's C1, C2 and L1 as the trim plan sets them
        Standard, // the chosen pair as bought, the entered L1
        Ideal,    // no standard pair: the calculated C1 and C2, the entered L1
    };
    Kind kind = Kind::Standard;
    double C1 = 0, C2 = 0, L1 = 0;
    bool trimAsked = false; // trimmed was asked for, but there is no trim plan
    bool measured = false;  // the dial and marks are the measured tank's; C1, C2 and L1 stay the parts'
};

// Everything the report, the JSON, the window and the printed page show for one design,
// worked out once.
struct PartsAnalysis {
    TuningInputs inputs;
    TuningResult ideal;
    std::optional<Interval> allowedL1;
    std::optional<StandardPair> standard;
    std::optional<ToleranceSpread> spread; // of the standard pair
    std::vector<DialRow> dial;             // 11 rows
    Series series = DefaultSeries;         // the series asked for, with or without a pair
    PlateCurve capacitor;
    Fit fit = Fit::Nearest;
    std::optional<StandardPair> cover;       // computed whatever the fit
    std::optional<TrimPlan> trim;            // for the chosen pair's C1
    std::optional<DialTank> dialTank;        // none where no pair is a real part
    std::optional<DialScaleMarks> dialScale; // the dial tank's: its band, marks and the entered edges
    std::vector<DialMark> marks;             // the dial tank's; empty where it has no scale
    bool C2Negative = false;                 // completed with C1 ≥ 0 and C2 < 0
    std::optional<L1Room> l1Room;            // where inputs.L1 lies inside allowedL1
    double bandWidth = 0;                    // kHz, FreqMax − FreqMin as entered
    DialFace face;                           // the window's dial: the ideal pair's scale and the dial tank's
    DialOptions dialOptions;                 // the printed dial's, as the design asks
    // Where points were measured: their alignment, or why it was refused.
    std::optional<AlignmentOutcome> alignment;
    std::optional<DriftOutcome> drift; // where the design asks for it: of the dial tank
    std::optional<CoilOutcome> coil;   // where the design asks for a coil
};

// The chosen standard pair: the nearest or the covering one, as the analysis' fit says.
const std::optional<StandardPair> &ChosenPair(const PartsAnalysis &analysis);

// Solves, then analyses, for the capacitor asked for: its ends become the inputs' CMin and CMax
// (a measured capacitor's are those of the design). Throws exactly what the solver throws, with the solver's calls of
// `report` and no more, and what CurveOf throws for the default capacitor (never: slc); past
// the solver nothing fails. A standard pair whose tolerance corners leave the tank without
// resonance is not offered.
PartsAnalysis AnalyseParts(const Design &design, const MathErrorReporter &report = {});

// The marks of the analysis' dial tank as the page of these options prints them: the marks
// table of that page. Empty where the analysis has no dial tank.
std::vector<DialMark> PrintedMarksOf(const PartsAnalysis &analysis, const DialOptions &options);
// The analysis for a printed dial of other options: its options and marks, nothing else, change.
void RedrawDial(PartsAnalysis &analysis, const DialOptions &options);

} // namespace calc

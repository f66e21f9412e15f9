#pragma once

#include "calc/dial/DialMarks.h"
#include "calc/Interval.h"
#include "calc/tank/PlateLaw.h"
#include "calc/parts/Series.h"
#include "calc/parts/TrimPlan.h"
#include "calc/tank/TuningSolver.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// From the ideal C1 and C2 to parts a builder can buy. Units as everywhere: kHz, pF, µH.
// The tank: L1 in parallel with C4 and with C1 in series with (C2 ∥ C3), C3 the variable
// capacitor. Failures as the solver's: calc::Failure with the arithmetic messages.
namespace calc {

// The tank's resonance, kHz, with the variable capacitor at C3. Throws Failure where there is
// none: division by zero for a tank of no capacitance or inductance, invalid operation for
// a negative one, overflow beyond the double range.
double TankFrequency(const TuningInputs &inputs, double C1, double C2, double C3);

// The same, or none where the tank has no resonance there.
std::optional<double> TankResonance(const TuningInputs &inputs, double C1, double C2, double C3);

// The band the variable capacitor sweeps with these C1 and C2 (inputs' band is not read).
Band BandOf(const TuningInputs &inputs, double C1, double C2);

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

// Which standard pair the dial, the marks and the trim are for.
enum class Fit { Nearest, Cover };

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

// What to analyse beside the inputs. A constructor rather than an aggregate, so that
// {series, tolerance} leaves the rest at their defaults without a warning.
struct PartsRequest {
    PartsRequest(Series series = DefaultSeries, std::optional<double> tolerancePercent = std::nullopt,
                 std::optional<PlateCurve> capacitor = std::nullopt, Fit fit = Fit::Nearest, DialOptions dial = {});

    Series series = DefaultSeries;
    std::optional<double> tolerancePercent; // default: the series' customary one
    std::optional<PlateCurve> capacitor;    // default: slc between the inputs' CMin and CMax
    Fit fit = Fit::Nearest;                 // which pair the dial, the marks and the trim use
    DialOptions dial;                       // the printed dial the marks are labelled for
};

// How far the entered L1 may move and stay allowed: divided by up to `shrink`, or multiplied by
// up to `grow` (+∞ where nothing bounds L1 from above).
struct L1Room {
    double shrink = 0; // L1 / allowed.Min
    double grow = 0;   // allowed.Max / L1
};

// Everything the command line and the window show for one design.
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
    std::optional<StandardPair> cover; // computed whatever the fit
    std::optional<TrimPlan> trim;      // for the chosen pair's C1
    std::vector<DialMark> marks;       // for the dial's parts: the chosen pair, else the ideal one
    bool C2Negative = false;           // completed with C1 ≥ 0 and C2 < 0
    std::optional<L1Room> l1Room;      // where inputs.L1 lies inside allowedL1
};

// The chosen standard pair: the nearest or the covering one, as the analysis' fit says.
const std::optional<StandardPair> &ChosenPair(const PartsAnalysis &analysis);

// Solves, then analyses, for the capacitor asked for: its ends become the inputs' CMin and CMax
// (a measured capacitor's are those of the design). Throws exactly what the solver throws, with the solver's calls of
// `report` and no more, and what CurveOf throws for the default capacitor (never: slc); past
// the solver nothing fails. A standard pair whose tolerance corners leave the tank without
// resonance is not offered.
PartsAnalysis AnalyseParts(const TuningInputs &inputs, const PartsRequest &request = {},
                           const MathErrorReporter &report = {});

// Where the entered L1 lies against the allowed interval, as the window and the report write
// it: «L1 можно уменьшить в 2,29 раза или увеличить в 3,24 раза» inside it, else that it lies
// below or above it; empty where there is no interval. `ratio` writes a number.
std::string L1PlaceText(const PartsAnalysis &analysis, const std::function<std::string(double)> &ratio);

} // namespace calc

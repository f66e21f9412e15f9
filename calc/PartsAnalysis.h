#pragma once

#include "calc/TuningSolver.h"

#include <optional>
#include <span>
#include <vector>

// From the ideal C1 and C2 to parts a builder can buy. Units as everywhere: kHz, pF, µH.
// The tank: L1 in parallel with C4 and with C1 in series with (C2 ∥ C3), C3 the variable
// capacitor. Failures as the solver's: calc::Failure with the arithmetic messages.
namespace calc {

struct Band {
    double FreqMin = 0; // kHz, C3 at CMax
    double FreqMax = 0; // kHz, C3 at CMin
};

struct Interval {
    double Min = 0;
    double Max = 0;
};

// IEC 60063 preferred-number series.
enum class Series { E6, E12, E24 };

// The series' numbers from 1.0 to 9.1, ascending.
std::span<const double> SeriesNumbers(Series series);
// The tolerance the series is customarily made in, percent: 20, 10, 5.
double CustomaryTolerance(Series series);
// "E6", "E12", "E24".
const char *SeriesName(Series series);

// The tank's resonance, kHz, with the variable capacitor at C3. Throws Failure where there is
// none: division by zero for a tank of no capacitance or inductance, invalid operation for
// a negative one, overflow beyond the double range.
double TankFrequency(const TuningInputs &inputs, double C1, double C2, double C3);

// The band the variable capacitor sweeps with these C1 and C2 (inputs' band is not read).
Band BandOf(const TuningInputs &inputs, double C1, double C2);

// The L1 values for which the calculation succeeds with 0 < C1 < ∞ and C2 ≥ 0, for the
// inputs' band, variable capacitor and C4 (inputs.L1 is not read); none when no L1 works.
// Min itself is excluded (C1 is infinite there), Max included (C2 = 0) unless CMin is 0.
// Max is +∞ when nothing bounds L1 from above (CMin and C4 both 0). None as well for a
// negative CMin, CMax or C4: they describe no circuit.
std::optional<Interval> AllowedL1(const TuningInputs &inputs);

struct StandardPair {
    Series series = Series::E12;
    double C1 = 0; // pF, a series value
    double C2 = 0; // pF, a series value or 0 (no capacitor)
    Band band;
};

// The candidate pair whose band's worst edge error against the inputs' band is smallest;
// none when C1 ≤ 0 or an ideal value lies beyond the series (1.0 pF … 9.1 µF).
std::optional<StandardPair> NearestStandardPair(const TuningInputs &inputs, const TuningResult &ideal, Series series);

// FreqMin's and FreqMax's ranges over C1·(1 ± t) and C2·(1 ± t), t in percent.
struct ToleranceSpread {
    double tolerance = 0; // percent
    Interval FreqMin;
    Interval FreqMax;
};
ToleranceSpread SpreadOf(const TuningInputs &inputs, double C1, double C2, double tolerancePercent);

// A straight-line-capacitance capacitor at a rotation from 0 (C3 = CMax) to 1 (C3 = CMin).
double DialFrequency(const TuningInputs &inputs, double C1, double C2, double rotation);

// A frequency is NaN where the tank has no resonance at that rotation: only parts no circuit
// has lead there, such as a capacitor entered upside down against its band.
struct DialRow {
    int rotation = 0;                // percent: 0, 10, …, 100
    double ideal = 0;                // kHz, with the ideal C1 and C2
    std::optional<double> standard;  // kHz, with the standard pair, where there is one
};

// Everything the command line and the window show for one design.
struct PartsAnalysis {
    TuningInputs inputs;
    TuningResult ideal;
    std::optional<Interval> allowedL1;
    std::optional<StandardPair> standard;
    std::optional<ToleranceSpread> spread; // of the standard pair
    std::vector<DialRow> dial;             // 11 rows
    Series series = Series::E12;           // the series asked for, with or without a pair
};

// Solves, then analyses. Throws exactly what the solver throws, with the solver's calls of the
// math-error reporter and no more; past the solver nothing fails. A standard pair whose
// tolerance corners leave the tank without resonance is not offered. tolerancePercent
// defaults to the series'.
PartsAnalysis AnalyseParts(const TuningInputs &inputs, Series series = Series::E12,
                           std::optional<double> tolerancePercent = std::nullopt);

} // namespace calc

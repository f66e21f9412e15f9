#include "calc/PartsAnalysis.h"

#include "calc/Failure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace calc {
namespace {

// Extended precision throughout: products of a few doubles neither overflow nor underflow
// in it, so the only faults are the circuit's own.
using Real = long double;

constexpr std::array<double, 6> E6{1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
constexpr std::array<double, 12> E12{1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
constexpr std::array<double, 24> E24{1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                     3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
constexpr int LargestDecade = 6; // the series end at 9.1 µF

struct SeriesFacts {
    std::span<const double> numbers;
    double tolerance; // percent, as the series is customarily made
    const char *name;
};

// In the order of Series.
constexpr SeriesFacts Facts[] = {{E6, 20, "E6"}, {E12, 10, "E12"}, {E24, 5, "E24"}};

const SeriesFacts &FactsOf(Series series) { return Facts[static_cast<std::size_t>(series)]; }

constexpr Real KiloHertz = 1000;
constexpr Real PicoFarad = 1e-12L;
constexpr Real MicroHenry = 1e-6L;
constexpr Real PicoMicro = 1e12L; // 1 / (K · L · f²) in pF for L in µH and f in kHz
constexpr Real Percent = 100;
constexpr int DialStep = 10;      // percent of the rotation
constexpr int FullRotation = 100; // percent

// A resonance in kHz, or the fault the calculation stops at (as the solver's would).
struct Resonance {
    Real kHz = 0;
    const char *fault = nullptr;
};

Resonance Resonate(const TuningInputs &in, Real C1, Real C2, Real C3)
{
    const Real branch = C2 + C3;
    const Real sum = C1 + branch;
    const Real product = C1 * branch;
    if (sum == 0)
        return {0, product == 0 ? message::InvalidOperation : message::DivisionByZero};
    const Real tank = in.C4 + product / sum;
    const Real lc = K * (in.L1 * MicroHenry) * (tank * PicoFarad);
    if (lc == 0)
        return {0, message::DivisionByZero};
    if (!(lc > 0)) // no real resonance: the root of a negative number
        return {0, message::InvalidOperation};
    const Real f = 1 / std::sqrt(lc) / KiloHertz;
    if (f > std::numeric_limits<double>::max())
        return {0, message::Overflow};
    return {f, nullptr};
}

double Frequency(const TuningInputs &in, Real C1, Real C2, Real C3)
{
    const Resonance r = Resonate(in, C1, C2, C3);
    if (r.fault)
        throw Failure(r.fault);
    return static_cast<double>(r.kHz);
}

// Every value of the series, ascending: m × 10ⁿ pF for n = 0 … 6.
std::vector<double> SeriesValues(Series series)
{
    std::vector<double> values;
    const std::span<const double> numbers = SeriesNumbers(series);
    values.reserve(numbers.size() * (LargestDecade + 1));
    values.insert(values.end(), numbers.begin(), numbers.end());
    // Whole picofarads from 10 pF on, so built from whole tenths, exactly.
    double decade = 1;
    for (int n = 1; n <= LargestDecade; ++n, decade *= 10)
        for (const double m : numbers)
            values.push_back(static_cast<double>(std::lround(m * 10)) * decade);
    return values;
}

// The series values next to an ideal one, lower first; the same twice when it is one.
// Nothing where a neighbour is missing; a missing lower one becomes 0 when that is allowed.
std::optional<std::pair<double, double>> Neighbours(const std::vector<double> &values, double ideal, bool zeroBelow)
{
    const auto upper = std::lower_bound(values.begin(), values.end(), ideal);
    if (upper == values.end())
        return std::nullopt;
    if (*upper == ideal)
        return std::pair{ideal, ideal};
    if (upper == values.begin()) {
        if (!zeroBelow)
            return std::nullopt;
        return std::pair{0.0, *upper};
    }
    return std::pair{*(upper - 1), *upper};
}

// Candidates once each, ascending.
std::vector<double> Distinct(std::pair<double, double> neighbours)
{
    if (neighbours.first == neighbours.second)
        return {neighbours.first};
    return {neighbours.first, neighbours.second};
}

} // namespace

std::span<const double> SeriesNumbers(Series series) { return FactsOf(series).numbers; }

double CustomaryTolerance(Series series) { return FactsOf(series).tolerance; }

const char *SeriesName(Series series) { return FactsOf(series).name; }

double TankFrequency(const TuningInputs &inputs, double C1, double C2, double C3)
{
    return Frequency(inputs, C1, C2, C3);
}

Band BandOf(const TuningInputs &inputs, double C1, double C2)
{
    return {Frequency(inputs, C1, C2, inputs.CMax), Frequency(inputs, C1, C2, inputs.CMin)};
}

// With α = 10¹² / (K · FreqMin²) and β the same for FreqMax (pF · µH), the series branch must
// present Xl = α / L − C4 at CMax and Xs = β / L − C4 at CMin. For C1 > 0 and C2 ≥ 0 it is
// C1 in series with C2 + C3, so 0 < Xs < Xl; C1 stays finite while Xl − Xs < CMax − CMin,
// which is L > (α − β) / (CMax − CMin), and C2 ≥ 0 while, with u = 1 / L,
// Q(u) = Δαβ·u² − (Δ·C4·(α + β) + CMin·CMax·(α − β))·u + Δ·C4² ≥ 0 (Δ = CMax − CMin).
// Q ≤ 0 where Xs = 0, so u lies at or above Q's larger root: L at or below its inverse.
std::optional<Interval> AllowedL1(const TuningInputs &in)
{
    // Negative capacitances describe no circuit.
    if (!(in.CMin >= 0 && in.CMax >= 0 && in.C4 >= 0))
        return std::nullopt;
    for (const double value : {in.FreqMin, in.FreqMax, in.CMin, in.CMax, in.C4})
        if (!std::isfinite(value))
            return std::nullopt;
    if (in.FreqMin == 0 || in.FreqMax == 0)
        return std::nullopt;

    Real alpha = PicoMicro / (K * (Real{in.FreqMin} * in.FreqMin));
    Real beta = PicoMicro / (K * (Real{in.FreqMax} * in.FreqMax));
    Real cMin = in.CMin;
    Real cMax = in.CMax;
    // A band and a capacitor both entered upside down describe the same circuit.
    if (alpha < beta && cMax < cMin) {
        std::swap(alpha, beta);
        std::swap(cMin, cMax);
    }
    const Real spread = alpha - beta;
    const Real delta = cMax - cMin;
    if (!(spread > 0 && delta > 0))
        return std::nullopt;

    const Real lowest = spread / delta; // C1 grows without bound here
    const Real c4 = in.C4;
    const Real a = delta * alpha * beta;
    const Real e = cMin * cMax * spread;
    const Real b = delta * c4 * (alpha + beta) + e;
    // b² − 4ac written as a sum of terms that are none of them negative: no cancellation.
    const Real d = delta * c4 * spread;
    const Real discriminant = d * d + 2 * delta * c4 * (alpha + beta) * e + e * e;
    // With CMin and C4 both 0, b is 0 and nothing bounds L from above: the quotient is +∞.
    const Real highest = 2 * a / (b + std::sqrt(discriminant));
    if (!(highest > lowest))
        return std::nullopt;

    const Interval allowed{static_cast<double>(lowest), static_cast<double>(highest)};
    if (std::isinf(allowed.Min)) // beyond every L1 that can be entered
        return std::nullopt;
    return allowed;
}

std::optional<StandardPair> NearestStandardPair(const TuningInputs &inputs, const TuningResult &ideal, Series series)
{
    if (!(ideal.C1 > 0 && ideal.C2 >= 0))
        return std::nullopt;
    const std::vector<double> values = SeriesValues(series);
    const auto c1 = Neighbours(values, ideal.C1, false);
    const auto c2 = Neighbours(values, ideal.C2, true);
    if (!c1 || !c2)
        return std::nullopt;

    std::optional<StandardPair> best;
    double bestError = 0;
    for (const double C1 : Distinct(*c1)) {
        for (const double C2 : Distinct(*c2)) {
            const Resonance low = Resonate(inputs, C1, C2, inputs.CMax);
            const Resonance high = Resonate(inputs, C1, C2, inputs.CMin);
            if (low.fault || high.fault) // a pair without a band is no contender
                continue;
            const Band band{static_cast<double>(low.kHz), static_cast<double>(high.kHz)};
            const double error = std::max(std::fabs(band.FreqMin - inputs.FreqMin), std::fabs(band.FreqMax - inputs.FreqMax));
            if (!best || error < bestError) {
                best = StandardPair{series, C1, C2, band};
                bestError = error;
            }
        }
    }
    return best;
}

namespace {

// The spread, or the first fault among its corners.
struct SpreadOutcome {
    ToleranceSpread spread;
    const char *fault = nullptr;
};

SpreadOutcome Spread(const TuningInputs &inputs, double C1, double C2, double tolerancePercent)
{
    const Real t = tolerancePercent / Percent;
    const std::array<Real, 2> c1{C1 * (1 - t), C1 * (1 + t)};
    const std::array<Real, 2> c2{C2 * (1 - t), C2 * (1 + t)};
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    SpreadOutcome outcome{{tolerancePercent, {Infinity, -Infinity}, {Infinity, -Infinity}}, nullptr};
    ToleranceSpread &spread = outcome.spread;
    for (const Real corner1 : c1) {
        for (const Real corner2 : c2) {
            const Resonance low = Resonate(inputs, corner1, corner2, inputs.CMax);
            const Resonance high = Resonate(inputs, corner1, corner2, inputs.CMin);
            if (low.fault || high.fault) {
                outcome.fault = low.fault ? low.fault : high.fault;
                return outcome;
            }
            const double lo = static_cast<double>(low.kHz);
            const double hi = static_cast<double>(high.kHz);
            spread.FreqMin = {std::min(spread.FreqMin.Min, lo), std::max(spread.FreqMin.Max, lo)};
            spread.FreqMax = {std::min(spread.FreqMax.Min, hi), std::max(spread.FreqMax.Max, hi)};
        }
    }
    return outcome;
}

} // namespace

ToleranceSpread SpreadOf(const TuningInputs &inputs, double C1, double C2, double tolerancePercent)
{
    const SpreadOutcome outcome = Spread(inputs, C1, C2, tolerancePercent);
    if (outcome.fault)
        throw Failure(outcome.fault);
    return outcome.spread;
}

namespace {

// CMax − rotation · (CMax − CMin), exact at both ends however far apart CMin and CMax are.
Real DialCapacitance(const TuningInputs &inputs, double rotation)
{
    return std::lerp(Real{inputs.CMax}, Real{inputs.CMin}, Real{rotation});
}

// The frequencies of the analysis: NaN where there is no resonance, rather than a failure.
double DialOrNaN(const TuningInputs &inputs, double C1, double C2, double rotation)
{
    const Resonance r = Resonate(inputs, C1, C2, DialCapacitance(inputs, rotation));
    return r.fault ? std::numeric_limits<double>::quiet_NaN() : static_cast<double>(r.kHz);
}

} // namespace

double DialFrequency(const TuningInputs &inputs, double C1, double C2, double rotation)
{
    return Frequency(inputs, C1, C2, DialCapacitance(inputs, rotation));
}

PartsAnalysis AnalyseParts(const TuningInputs &inputs, Series series, std::optional<double> tolerancePercent)
{
    PartsAnalysis analysis;
    analysis.inputs = inputs;
    analysis.series = series;
    analysis.ideal = SolveTuningUnit(inputs);
    analysis.allowedL1 = AllowedL1(inputs);
    analysis.standard = NearestStandardPair(inputs, analysis.ideal, series);
    if (analysis.standard) {
        const SpreadOutcome outcome = Spread(inputs, analysis.standard->C1, analysis.standard->C2,
                                             tolerancePercent.value_or(CustomaryTolerance(series)));
        if (outcome.fault)
            analysis.standard.reset();
        else
            analysis.spread = outcome.spread;
    }
    for (int rotation = 0; rotation <= FullRotation; rotation += DialStep) {
        const double turned = static_cast<double>(rotation) / FullRotation;
        DialRow row{rotation, DialOrNaN(inputs, analysis.ideal.C1, analysis.ideal.C2, turned), std::nullopt};
        if (analysis.standard)
            row.standard = DialOrNaN(inputs, analysis.standard->C1, analysis.standard->C2, turned);
        analysis.dial.push_back(row);
    }
    return analysis;
}

} // namespace calc

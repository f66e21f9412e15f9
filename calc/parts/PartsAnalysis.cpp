#include "calc/parts/PartsAnalysis.h"

#include "calc/Failure.h"
#include "calc/align/PartsAlignment.h"
#include "calc/dial/PrintedDial.h"
#include "calc/drift/PartsDrift.h"
#include "calc/tank/FiniteInputs.h"
#include "calc/tank/TankResonance.h"
#include "calc/tank/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace calc {
namespace {

using Real = long double;

constexpr Real Percent = 100;
constexpr int DialStep = 10;         // percent of the rotation
constexpr double CoverC2Margin = 10; // pF: a C2 candidate may reach 2·C2 + this
constexpr int FullRotation = 100;    // percent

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
    if (!CircuitIsFinite(in))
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
            const double error =
                std::max(std::fabs(band.FreqMin - inputs.FreqMin), std::fabs(band.FreqMax - inputs.FreqMax));
            if (!best || error < bestError) {
                best = StandardPair{series, C1, C2, band};
                bestError = error;
            }
        }
    }
    return best;
}

std::optional<StandardPair> CoveringPair(const TuningInputs &inputs, const TuningResult &ideal, Series series)
{
    if (!(ideal.C1 > 0 && ideal.C2 >= 0))
        return std::nullopt;
    const std::vector<double> values = SeriesValues(series);
    std::vector<double> C2s{0};
    for (const double value : values)
        if (value <= 2 * ideal.C2 + CoverC2Margin)
            C2s.push_back(value);

    std::optional<StandardPair> best;
    double bestOvershoot = 0;
    // Ascending, and replaced only by a smaller overshoot: ties keep the lower C1, then C2.
    for (const double C1 : values) {
        if (C1 < ideal.C1 / 2 || C1 > 2 * ideal.C1)
            continue;
        for (const double C2 : C2s) {
            const Resonance high = Resonate(inputs, C1, C2, inputs.CMin);
            if (!high.fault && high.kHz < inputs.FreqMax)
                break; // the top falls as C2 grows: no larger C2 reaches it
            const Resonance low = Resonate(inputs, C1, C2, inputs.CMax);
            if (low.fault || high.fault)
                continue;
            const Band band{static_cast<double>(low.kHz), static_cast<double>(high.kHz)};
            if (!(band.FreqMin <= inputs.FreqMin && band.FreqMax >= inputs.FreqMax))
                continue;
            const double overshoot = std::max(inputs.FreqMin - band.FreqMin, band.FreqMax - inputs.FreqMax);
            if (!best || overshoot < bestOvershoot) {
                best = StandardPair{series, C1, C2, band};
                bestOvershoot = overshoot;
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

// The frequencies of the analysis: NaN where there is no resonance, rather than a failure.
double DialOrNaN(const TuningInputs &inputs, const PlateCurve &curve, double C1, double C2, double rotation)
{
    return TankResonance(inputs, C1, C2, CapacitanceAt(curve, rotation))
        .value_or(std::numeric_limits<double>::quiet_NaN());
}

std::optional<L1Room> RoomOf(double L1, const std::optional<Interval> &allowed)
{
    if (!allowed || !(L1 > allowed->Min && L1 <= allowed->Max))
        return std::nullopt;
    return L1Room{L1 / allowed->Min, allowed->Max / L1};
}

// The trimmed tank where it is asked for and there is a plan; else the pair as bought, else the
// calculated one.
std::optional<DialTank> TankOfTheDial(const PartsAnalysis &analysis, DialFor dialFor)
{
    const bool trimmed = dialFor != DialFor::Standard; // the measured tank is compared with the trimmed one
    if (const auto &chosen = ChosenPair(analysis)) {
        if (trimmed && analysis.trim)
            return DialTank{DialTank::Kind::Trimmed, analysis.trim->C1, analysis.trim->C2, analysis.trim->L1, false};
        return DialTank{DialTank::Kind::Standard, chosen->C1, chosen->C2, analysis.inputs.L1, trimmed};
    }
    const TuningResult &ideal = analysis.ideal;
    if (ideal.C1 > 0 && ideal.C2 >= 0)
        return DialTank{DialTank::Kind::Ideal, ideal.C1, ideal.C2, analysis.inputs.L1, false};
    return std::nullopt;
}

PartsAnalysis Analysed(PartsAnalysis analysis, const Design &request, const MathErrorReporter &report)
{
    const TuningInputs &inputs = analysis.inputs;
    analysis.ideal = SolveTuningUnit(inputs, report);
    const TuningResult &ideal = analysis.ideal;
    analysis.C2Negative = !ideal.C4TooLarge && ideal.C2 < 0;
    analysis.allowedL1 = AllowedL1(inputs);
    analysis.l1Room = RoomOf(inputs.L1, analysis.allowedL1);
    const double tolerance = request.tolerancePercent.value_or(CustomaryTolerance(request.series));
    analysis.standard = NearestStandardPair(inputs, ideal, request.series);
    if (analysis.standard) {
        const SpreadOutcome outcome = Spread(inputs, analysis.standard->C1, analysis.standard->C2, tolerance);
        if (outcome.fault)
            analysis.standard.reset();
        else
            analysis.spread = outcome.spread;
    }
    analysis.cover = CoveringPair(inputs, ideal, request.series);

    const std::optional<StandardPair> &chosen = ChosenPair(analysis);
    const bool physical = ideal.C1 > 0 && ideal.C2 >= 0;
    for (int rotation = 0; rotation <= FullRotation; rotation += DialStep) {
        const double turned = static_cast<double>(rotation) / FullRotation;
        DialRow row{rotation, std::nullopt, std::nullopt};
        if (physical)
            row.ideal = DialOrNaN(inputs, analysis.capacitor, ideal.C1, ideal.C2, turned);
        if (chosen)
            row.standard = DialOrNaN(inputs, analysis.capacitor, chosen->C1, chosen->C2, turned);
        analysis.dial.push_back(row);
    }
    if (chosen)
        analysis.trim = PlanTrim(inputs, chosen->C1, request.series, tolerance);
    analysis.dialTank = TankOfTheDial(analysis, request.dialFor);
    if (const auto &tank = analysis.dialTank) {
        TuningInputs coil = inputs;
        coil.L1 = tank->L1;
        analysis.dialScale = ScaleMarksOf(coil, analysis.capacitor, tank->C1, tank->C2);
    }
    analysis.alignment = AlignmentOf(analysis, request);
    DrawForMeasured(analysis, request.dialFor);
    analysis.bandWidth = inputs.FreqMax - inputs.FreqMin;
    analysis.face.ideal = ScaleMarksOf(inputs, analysis.capacitor, ideal.C1, ideal.C2);
    if (chosen)
        analysis.face.standard = analysis.dialScale;
    RedrawDial(analysis, request.dial);
    if (request.coil) {
        // A tank built without trimming keeps the entered coil: its parts list names no trimmer.
        const bool trimmed = request.dialFor != DialFor::Standard;
        analysis.coil = CoilOutcomeOf(*request.coil, CoilTargetOf(trimmed ? analysis.trim : std::nullopt, inputs.L1));
    }
    if (request.drift)
        analysis.drift = DriftOutcomeOf(analysis, *request.drift);
    return analysis;
}

} // namespace

std::vector<DialMark> PrintedMarksOf(const PartsAnalysis &analysis, const DialOptions &options)
{
    const auto &tank = analysis.dialTank;
    if (!tank)
        return {};
    if (tank->measured)
        return MeasuredMarks(analysis, PrintedLabelRoom(options));
    TuningInputs coil = analysis.inputs;
    coil.L1 = tank->L1;
    return MarksOf(coil, analysis.capacitor, tank->C1, tank->C2, PrintedLabelRoom(options));
}

void RedrawDial(PartsAnalysis &analysis, const DialOptions &options)
{
    analysis.dialOptions = options;
    analysis.marks = PrintedMarksOf(analysis, options);
}

const std::optional<StandardPair> &ChosenPair(const PartsAnalysis &analysis)
{
    return analysis.fit == Fit::Cover ? analysis.cover : analysis.standard;
}

PartsAnalysis AnalyseParts(const Design &design, const MathErrorReporter &report)
{
    PartsAnalysis analysis;
    analysis.inputs = design.inputs;
    analysis.series = design.series;
    analysis.fit = design.fit;
    analysis.capacitor = design.capacitor.value_or(CurveOf(PlateLaw::Slc, design.inputs.CMin, design.inputs.CMax));
    // A measured capacitor brings its own ends: the design is for them.
    analysis.inputs.CMin = analysis.capacitor.CMin;
    analysis.inputs.CMax = analysis.capacitor.CMax;
    return Analysed(std::move(analysis), design, report);
}

} // namespace calc

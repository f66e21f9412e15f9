#include "calc/dial/DialMarks.h"

#include "calc/dial/DialLabels.h"
#include "calc/dial/PrintedDial.h"
#include "calc/dial/RoundStep.h"
#include "calc/tank/TankResonance.h"
#include "calc/tank/Units.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace calc {
namespace {

using Real = long double;

constexpr int FewestLabels = 5;
constexpr double StepFactors[] = {5, 2, 1}; // largest first
// A narrower band has no steps: the slack above would reach past a tick.
constexpr double NarrowestBand = 1e-6; // of its upper edge

using Step = RoundStep;

double Widened(double value, double sign) { return value + sign * EndSlack * std::fabs(value); }

// The multiples of the step within the band, ends widened: the first and the last k.
std::pair<double, double> Multiples(Band band, const Step &step)
{
    const double s = step.Value();
    return {std::ceil(Widened(band.FreqMin, -1) / s), std::floor(Widened(band.FreqMax, +1) / s)};
}

// 10ⁿ ≤ width gives ten multiples at 10ⁿ⁻¹ at the latest; none only where the steps leave
// the double range (a band of subnormal width).
std::optional<Step> LabelStep(Band band)
{
    const int start = static_cast<int>(std::floor(std::log10(band.FreqMax - band.FreqMin)));
    for (int exponent = start; exponent >= start - 1; --exponent)
        for (const double factor : StepFactors) {
            const Step step{factor, exponent};
            const auto [first, last] = Multiples(band, step);
            if (last - first + 1 >= FewestLabels)
                return step;
        }
    return std::nullopt;
}

bool IsBand(Band band)
{
    return std::isfinite(band.FreqMin) && std::isfinite(band.FreqMax) && band.FreqMin < band.FreqMax;
}

bool HasSteps(Band band)
{
    const double edge = std::max(std::fabs(band.FreqMin), std::fabs(band.FreqMax));
    return IsBand(band) && band.FreqMax - band.FreqMin >= NarrowestBand * edge;
}

std::optional<Band> BandOfPair(const TuningInputs &inputs, const PlateCurve &curve, double C1, double C2)
{
    if (!(C1 > 0 && C2 >= 0))
        return std::nullopt;
    const auto low = TankResonance(inputs, C1, C2, CapacitanceAt(curve, 0));
    const auto high = TankResonance(inputs, C1, C2, CapacitanceAt(curve, 1));
    if (!low || !high || !IsBand({*low, *high}))
        return std::nullopt;
    return Band{*low, *high};
}

std::optional<double> RotationWithin(const TuningInputs &inputs, const PlateCurve &curve, double C1, double C2,
                                     Band band, double kHz)
{
    return TankRotation(inputs.L1, inputs.C4, C1, C2, curve, band, kHz);
}

} // namespace

std::optional<double> TankRotation(double L1, double C4, double C1, double C2, const PlateCurve &curve, Band band,
                                   double kHz)
{
    if (!(kHz >= Widened(band.FreqMin, -1) && kHz <= Widened(band.FreqMax, +1)))
        return std::nullopt;
    if (kHz <= band.FreqMin)
        return 0.0;
    if (kHz >= band.FreqMax)
        return 1.0;
    // The tank's capacitance at kHz, less C4, is C1 in series with C2 + C3.
    const Real branch = PicoMicro / (K * Real{L1} * (Real{kHz} * kHz)) - C4;
    const Real C3 = branch * C1 / (C1 - branch) - C2;
    const auto rotation = RotationAtCapacitance(curve, static_cast<double>(C3));
    // Inside the band C3 lies between the ends, to rounding.
    if (!rotation)
        return std::fabs(C3 - curve.CMax) < std::fabs(C3 - curve.CMin) ? 0.0 : 1.0;
    return rotation;
}

std::optional<DialSteps> DialStepsFor(Band band)
{
    const auto label = HasSteps(band) ? LabelStep(band) : std::nullopt;
    if (!label)
        return std::nullopt;
    return DialSteps{label->Value(), TickStepOf(*label).Value()};
}

std::optional<double> RotationAt(const TuningInputs &inputs, const PlateCurve &curve, double C1, double C2, double kHz)
{
    const auto band = BandOfPair(inputs, curve, C1, C2);
    if (!band)
        return std::nullopt;
    return RotationWithin(inputs, curve, C1, C2, *band, kHz);
}

double DialFrequency(const TuningInputs &inputs, const PlateCurve &curve, double C1, double C2, double rotation)
{
    return TankFrequency(inputs, C1, C2, CapacitanceAt(curve, rotation));
}

std::vector<DialMark> MarksOf(const TuningInputs &inputs, const PlateCurve &curve, double C1, double C2,
                              const LabelRoom &room)
{
    const auto band = BandOfPair(inputs, curve, C1, C2);
    if (!band)
        return {};
    return LabelledMarks(
        *band, [&](double kHz) { return RotationWithin(inputs, curve, C1, C2, *band, kHz); }, room);
}

std::vector<DialMark> MarksOf(const TuningInputs &inputs, const PlateCurve &curve, double C1, double C2)
{
    return MarksOf(inputs, curve, C1, C2, PrintedLabelRoom(DialOptions{}));
}

std::vector<DialMark> MarksWithin(Band band, const std::function<std::optional<double>(double kHz)> &rotationOf)
{
    std::vector<DialMark> marks;
    const auto label = HasSteps(band) ? LabelStep(band) : std::nullopt;
    if (!label)
        return marks;
    const Step tick = TickStepOf(*label);
    const auto perLabel = std::llround(label->Value() / tick.Value());
    const auto [first, last] = Multiples(band, tick);
    for (double k = first; k <= last; ++k) {
        const double kHz = tick.Times(k);
        if (const auto rotation = rotationOf(kHz))
            marks.push_back({kHz, *rotation, static_cast<std::int64_t>(k) % perLabel == 0});
    }
    return marks;
}

std::vector<MissedEdge> MissedEdges(const DialScaleMarks &scale, const TuningInputs &inputs)
{
    std::vector<MissedEdge> missed;
    const auto edge = [&](const std::optional<double> &rotation, double kHz, bool upper) {
        if (rotation)
            return;
        if (kHz < scale.band.FreqMin)
            missed.push_back({upper, false, kHz, scale.band.FreqMin});
        else if (kHz > scale.band.FreqMax)
            missed.push_back({upper, true, kHz, scale.band.FreqMax});
    };
    edge(scale.lowerEdge, inputs.FreqMin, false);
    edge(scale.upperEdge, inputs.FreqMax, true);
    return missed;
}

std::optional<DialScaleMarks> ScaleMarksOf(const TuningInputs &inputs, const PlateCurve &curve, double C1, double C2)
{
    const auto band = BandOfPair(inputs, curve, C1, C2);
    if (!band)
        return std::nullopt;
    return ScaleOfBand(
        *band, [&](double kHz) { return RotationWithin(inputs, curve, C1, C2, *band, kHz); }, inputs);
}

std::optional<DialScaleMarks> ScaleOfBand(Band band, const std::function<std::optional<double>(double kHz)> &rotationOf,
                                          const TuningInputs &entered)
{
    DialScaleMarks scale{band, MarksWithin(band, rotationOf), std::nullopt, std::nullopt};
    if (scale.marks.empty())
        return std::nullopt;
    scale.lowerEdge = rotationOf(entered.FreqMin);
    scale.upperEdge = rotationOf(entered.FreqMax);
    return scale;
}

} // namespace calc

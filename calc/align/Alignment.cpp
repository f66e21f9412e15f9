#include "calc/align/Alignment.h"

#include "calc/Failure.h"
#include "calc/align/AlignMessages.h"
#include "calc/align/TankFit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace calc {
namespace {

constexpr double FullTravel = 100;     // percent
constexpr double NarrowestSpan = 20;   // percent of the travel: the knobs' effects not told apart
constexpr double UncertainSpan = 60;   // percent: answered, with a warning
constexpr std::size_t FewestForC4 = 3; // points from which C4′ is fitted
constexpr double Percent = 100;

// The points' numbers as entered (from 1), in rising rotation; throws on a bad point.
std::vector<std::size_t> CheckedOrder(std::span<const MeasuredPoint> points)
{
    if (points.size() < 2)
        throw Failure(AlignTooFewPoints);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const MeasuredPoint &point = points[i];
        if (!(point.rotation >= 0 && point.rotation <= FullTravel))
            throw Failure(AlignRotationOutside(i + 1));
        if (!(point.kHz > 0 && std::isfinite(point.kHz)))
            throw Failure(AlignFrequencyInvalid(i + 1));
    }
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (points[i].rotation == points[j].rotation)
                throw Failure(AlignSameRotation(i + 1, j + 1));
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return points[a].rotation < points[b].rotation; });
    for (std::size_t k = 1; k < order.size(); ++k)
        if (!(points[order[k]].kHz > points[order[k - 1]].kHz))
            throw Failure(AlignNotRising(order[k - 1] + 1, order[k] + 1));
    if (points[order.back()].rotation - points[order.front()].rotation < NarrowestSpan)
        throw Failure(AlignSpanTooNarrow);
    return order;
}

void WarnBeyondTrim(const AlignmentDesign &design, const TankAdjustment &adjust, std::vector<std::string> &warnings)
{
    if (!design.trim)
        return;
    if (const auto &trimmer = design.trim->trimmer; trimmer && std::fabs(adjust.C2pF) > trimmer->Max - trimmer->Min)
        warnings.emplace_back(adjust.C2pF > 0 ? AlignC2UpBeyondTrimmer : AlignC2DownBeyondTrimmer);
    if (const auto &range = design.trim->L1Range;
        range && std::fabs(adjust.L1Pct) > (range->Max - range->Min) / design.trim->L1 * Percent)
        warnings.emplace_back(adjust.L1Pct > 0 ? AlignL1UpBeyondCore : AlignL1DownBeyondCore);
}

} // namespace

Alignment AlignTank(std::span<const MeasuredPoint> points, const AlignmentDesign &design)
{
    const std::vector<std::size_t> order = CheckedOrder(points);
    std::vector<MeasuredPoint> sorted;
    for (const std::size_t i : order)
        sorted.push_back(points[i]);

    const TankFit fit = FitTank(sorted, design.C1, design.C4, design.capacitor);
    const auto adjust = AdjustmentTo(fit.tank, design.band);
    if (!adjust)
        throw Failure(AlignNoTank);
    if (design.C2 + adjust->C2pF < 0)
        throw Failure(AlignNegativeC2);

    Alignment alignment;
    alignment.tank = fit.tank;
    double squares = 0;
    for (const MeasuredPoint &point : points) {
        const double residual = MeasuredFrequency(fit.tank, point.rotation / Percent) - point.kHz;
        alignment.points.push_back({point, residual});
        squares += residual * residual;
    }
    alignment.rms = std::sqrt(squares / static_cast<double>(points.size()));
    alignment.equivalent = points.size() >= FewestForC4;
    alignment.C4Fitted = fit.C4Fitted;
    alignment.C4StandardError = fit.C4StandardError;
    alignment.L1Pct = (fit.tank.L1 / design.L1 - 1) * Percent;
    alignment.C2Stray = fit.tank.C2 - design.C2;
    alignment.C4Stray = fit.tank.C4 - design.C4;
    alignment.adjust = *adjust;

    if (sorted.back().rotation - sorted.front().rotation < UncertainSpan)
        alignment.warnings.emplace_back(AlignSpanNarrow);
    if (points.size() < FewestForC4)
        alignment.warnings.emplace_back(AlignTwoPoints);
    else if (!fit.C4Fitted)
        alignment.warnings.emplace_back(AlignC4Unresolved);
    WarnBeyondTrim(design, *adjust, alignment.warnings);
    return alignment;
}

} // namespace calc

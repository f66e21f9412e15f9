#include "calc/parts/TrimPlan.h"

#include "calc/tank/FiniteInputs.h"
#include "calc/tank/Units.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace calc {
namespace {

using Real = long double;

constexpr Real Percent = 100;
constexpr int Halvings = 200;   // far past long double's precision from any bracket below
constexpr int Doublings = 2000; // up to long double's range

struct Tank {
    Real c4, cMin, cMax, q;

    // C4 + c·(C2 + x)/(c + C2 + x)
    Real Total(Real c, Real C2, Real x) const { return c4 + c * (C2 + x) / (c + C2 + x); }
    // Falls strictly in C2: its slope is c²/(c + C2 + CMax)² − q·c²/(c + C2 + CMin)² < 0 for q > 1.
    Real Mismatch(Real c, Real C2) const { return Total(c, C2, cMax) - q * Total(c, C2, cMin); }
};

// The root of a strictly falling function by bisection: a bracket [0, high] found by
// doubling, then halved until no long double lies between its ends.
std::optional<Real> TrimmedC2(const Tank &tank, Real c)
{
    if (!(tank.Mismatch(c, 0) >= 0))
        return std::nullopt;
    Real low = 0;
    Real high = std::max(c, tank.cMax);
    for (int i = 0; i < Doublings && tank.Mismatch(c, high) > 0; ++i) {
        low = high;
        high *= 2;
    }
    if (!(tank.Mismatch(c, high) <= 0))
        return std::nullopt;
    for (int i = 0; i < Halvings; ++i) {
        const Real middle = low + (high - low) / 2;
        if (middle == low || middle == high)
            break;
        (tank.Mismatch(c, middle) > 0 ? low : high) = middle;
    }
    return low + (high - low) / 2;
}

struct Trimmed {
    Real C2, L1;
};

std::optional<Trimmed> TrimFor(const Tank &tank, const TuningInputs &in, Real c)
{
    const auto C2 = TrimmedC2(tank, c);
    if (!C2)
        return std::nullopt;
    const Real L1 = PicoMicro / (K * (Real{in.FreqMin} * in.FreqMin) * tank.Total(c, *C2, tank.cMax));
    return Trimmed{*C2, L1};
}

Interval Between(Real a, Real b) { return {static_cast<double>(std::min(a, b)), static_cast<double>(std::max(a, b))}; }

} // namespace

std::optional<TrimPlan> PlanTrim(const TuningInputs &in, double C1, Series series, double tolerancePercent)
{
    if (!CircuitIsFinite(in) || !std::isfinite(C1) || !std::isfinite(tolerancePercent))
        return std::nullopt;
    if (!(in.FreqMin > 0 && in.FreqMin < in.FreqMax && in.CMin >= 0 && in.CMin < in.CMax && in.C4 >= 0 && C1 > 0
          && tolerancePercent >= 0))
        return std::nullopt;
    const Real ratio = Real{in.FreqMax} / in.FreqMin;
    const Tank tank{in.C4, in.CMin, in.CMax, ratio * ratio};
    const auto nominal = TrimFor(tank, in, C1);
    if (!nominal)
        return std::nullopt;

    TrimPlan plan;
    plan.C1 = C1;
    plan.tolerance = tolerancePercent;
    plan.C2 = static_cast<double>(nominal->C2);
    plan.L1 = static_cast<double>(nominal->L1);

    // Along the root, C2 rises with c and L1 falls: at the root C4 + u = q·(C4 + v), with u and v
    // the series branch at CMax and CMin, so ∂/∂c of the mismatch is (u² − q·v²)/c², which is
    // q(q − 1)v² + 2q(q − 1)v·C4 + (q − 1)²C4² over c² > 0; and ∂/∂C2 < 0. Then u, and with it
    // the tank's capacitance at CMax, rises. So the extremes over the interval lie at its ends.
    const Real t = tolerancePercent / Percent;
    const Real low = C1 * (1 - t);
    const Real high = C1 * (1 + t);
    if (!(low > 0))
        return plan;
    const auto atLow = TrimFor(tank, in, low);
    const auto atHigh = TrimFor(tank, in, high);
    if (!atLow || !atHigh)
        return plan;
    plan.C2Range = Between(atLow->C2, atHigh->C2);
    plan.L1Range = Between(atLow->L1, atHigh->L1);

    const C2Split split = SplitC2(series, *plan.C2Range, tolerancePercent);
    plan.C2Fixed = split.fixed;
    plan.trimmer = split.trimmer;
    return plan;
}

// The fixed parts are bought at the same tolerance: the trimmer makes up for them at its high
// end when the least C2 is wanted, and at its low end when the most is.
C2Split SplitC2(Series series, Interval range, double tolerancePercent, double given)
{
    const Real t = tolerancePercent / Percent;
    const std::vector<double> values = SeriesValues(series);
    const auto above = std::find_if(values.begin(), values.end(), [&](double value) {
        return (given + static_cast<Real>(value)) * (1 + t) > range.Min;
    });
    const double F = above == values.begin() ? 0 : *(above - 1);
    const Real fixed = given + static_cast<Real>(F);
    return {F, Interval{static_cast<double>(range.Min - fixed * (1 + t)),
                        static_cast<double>(range.Max - fixed * (1 - t))}};
}

} // namespace calc

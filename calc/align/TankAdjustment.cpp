#include "calc/align/TankAdjustment.h"

#include "calc/align/FallingRoot.h"
#include "calc/tank/TuningSolver.h"
#include "calc/tank/Units.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

using Real = long double;

constexpr Real Percent = 100;

struct Tank {
    Real C1, C4, cMin, cMax, q;

    Real Total(Real C2, Real x) const { return C4 + C1 * (C2 + x) / (C1 + C2 + x); }
    // Falls strictly in C2 on (−C1 − CMin, ∞): from +∞ to (C4 + C1)(1 − q).
    Real Mismatch(Real C2) const { return Total(C2, cMax) - q * Total(C2, cMin); }
};

std::optional<Real> AdjustedC2(const Tank &tank)
{
    return FallingRoot(-tank.C1 - tank.cMin, std::max({tank.C1, tank.cMax, Real{1}}),
                       [&tank](Real C2) { return tank.Mismatch(C2); });
}

} // namespace

std::optional<TankAdjustment> AdjustmentTo(const MeasuredTank &measured, Band band)
{
    if (!ResonatesThroughout(measured) || !(band.FreqMin > 0 && band.FreqMin < band.FreqMax)
        || !std::isfinite(band.FreqMax))
        return std::nullopt;
    const Real ratio = Real{band.FreqMax} / band.FreqMin;
    const Tank tank{measured.C1, measured.C4, measured.capacitor.CMin, measured.capacitor.CMax, ratio * ratio};
    const auto C2 = AdjustedC2(tank);
    // At the root Ctot(CMax) = q·Ctot(CMin), and Ctot rises with C3 past the pole: both above 0.
    if (!C2 || !(tank.Total(*C2, tank.cMin) > 0))
        return std::nullopt;
    const Real L1 = PicoMicro / (K * (Real{band.FreqMin} * band.FreqMin) * tank.Total(*C2, tank.cMax));
    const Real before = tank.Total(measured.C2, tank.cMax);
    TankAdjustment adjustment;
    adjustment.coreTargetKHz = static_cast<double>(std::sqrt(PicoMicro / (K * L1 * before)));
    adjustment.trimmerTargetKHz = band.FreqMax;
    adjustment.L1 = static_cast<double>(L1);
    adjustment.L1Pct = static_cast<double>((L1 / measured.L1 - 1) * Percent);
    adjustment.C2 = static_cast<double>(*C2);
    adjustment.C2pF = static_cast<double>(*C2 - measured.C2);
    return adjustment;
}

} // namespace calc

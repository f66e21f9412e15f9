// The solver's answer checked against the circuit itself: L1 across C4 and the series
// branch C1 — (C2 ∥ C3) must resonate at the band edges at the ends of C3's travel.
#include "calc/Failure.h"
#include "calc/tank/TuningSolver.h"
#include "tests/calc/RandomParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace {

using Real = long double;

// Resonant frequency in kHz of the tank; capacitances in pF, inductance in µH.
Real Resonance(Real L1, Real C4, Real C1, Real C2, Real C3)
{
    const Real parallel = C2 + C3;
    const Real tank = (C4 + C1 * parallel / (C1 + parallel)) * 1e-12L;
    constexpr Real FourPiSquared = 4 * std::numbers::pi_v<Real> * std::numbers::pi_v<Real>;
    return 1 / std::sqrt(FourPiSquared * (L1 * 1e-6L) * tank) / 1000;
}

Real Deviation(Real actual, Real wanted) { return std::fabs(actual - wanted) / wanted; }

} // namespace

TEST(TuningPhysics, TankResonatesAtTheBandEdges)
{
    constexpr int Wanted = 3000;
    constexpr int MaxAttempts = 2'000'000;
    constexpr Real Tolerance = 1e-9L;

    RandomParts parts(20240611);
    const auto logUniform = [&](double lo, double hi) { return parts.LogUniform(lo, hi); };
    const auto uniform = [&](double lo, double hi) { return parts.Uniform(lo, hi); };

    int solved = 0;
    Real worst = 0;
    for (int attempt = 0; attempt < MaxAttempts && solved < Wanted; ++attempt) {
        const double ratio = logUniform(1.005, 3);
        const double FreqMin = logUniform(100, 60000 / ratio);
        const double FreqMax = FreqMin * ratio;
        const double CMin = logUniform(2, 30);
        const double CMax = logUniform(std::max(2 * CMin, 50.0), 700);
        const double L1 = logUniform(0.1, 1000);
        const double C4 = uniform(0, 500);

        calc::TuningResult r;
        try {
            r = calc::SolveTuningUnit(FreqMin, FreqMax, CMin, CMax, L1, C4);
        } catch (const calc::Failure &) {
            continue; // no tuning unit exists for these parts
        }
        if (!(r.C1 > 0 && r.C2 > 0))
            continue;
        ++solved;

        const Real atMax = Resonance(L1, C4, r.C1, r.C2, CMax);
        const Real atMin = Resonance(L1, C4, r.C1, r.C2, CMin);
        const Real deviation = std::max(Deviation(atMax, FreqMin), Deviation(atMin, FreqMax));
        worst = std::max(worst, deviation);
        if (deviation > Tolerance) {
            ADD_FAILURE() << "FreqMin " << FreqMin << " FreqMax " << FreqMax << " CMin " << CMin << " CMax " << CMax
                          << " L1 " << L1 << " C4 " << C4 << ": resonance " << atMax << " / " << atMin;
            break;
        }
    }
    EXPECT_EQ(solved, Wanted);
    std::ostringstream written;
    written << static_cast<double>(worst);
    RecordProperty("WorstRelativeDeviation", written.str());
}

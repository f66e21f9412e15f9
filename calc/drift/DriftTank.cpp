#include "calc/drift/DriftTank.h"

#include "calc/tank/TuningSolver.h"
#include "calc/tank/Units.h"

#include <cmath>

namespace calc {
namespace {

using Real = long double;

constexpr double Slack = 1e-9; // relative

Real TotalAt(const DriftTank &tank, Real Cv)
{
    const Real Cb = tank.C2 + Cv;
    return tank.C4 + tank.C1 * Cb / (tank.C1 + Cb);
}

} // namespace

bool DescribesCircuit(const DriftTank &tank)
{
    const double CMin = CapacitanceAt(tank.capacitor, 1);
    const double CMax = CapacitanceAt(tank.capacitor, 0);
    for (const double value : {tank.C1, tank.C2, tank.C4, tank.L1, CMin, CMax})
        if (!std::isfinite(value))
            return false;
    return tank.C1 > 0 && tank.C2 >= 0 && tank.C4 >= 0 && tank.L1 > 0 && CMin >= 0 && CMin < CMax
           && TotalAt(tank, CMin) > 0;
}

// Written without dividing by Cb, which is 0 for a tank with neither C2 nor a minimum of C3.
TankWeights WeightsAt(const DriftTank &tank, double Cv)
{
    const Real C1 = tank.C1;
    const Real Cb = tank.C2 + Real{Cv};
    const Real Ct = TotalAt(tank, Cv);
    const Real through = C1 / (C1 + Cb); // Cs / Cb
    const Real branchPerPf = through * through / Ct;
    TankWeights weights;
    weights.C4 = static_cast<double>(tank.C4 / Ct);
    weights.C1 = static_cast<double>(branchPerPf * Cb * Cb / C1);
    weights.C2 = static_cast<double>(branchPerPf * tank.C2);
    weights.C3 = static_cast<double>(branchPerPf * Cv);
    weights.branchPerPf = static_cast<double>(branchPerPf);
    weights.shuntPerPf = static_cast<double>(1 / Ct);
    return weights;
}

double ResonanceAt(const DriftTank &tank, double Cv)
{
    return static_cast<double>(std::sqrt(PicoMicro / (K * tank.L1 * TotalAt(tank, Cv))));
}

std::optional<double> CvAtResonance(const DriftTank &tank, double kHz)
{
    const Real Ct = PicoMicro / (K * tank.L1 * (Real{kHz} * kHz));
    const Real Cs = Ct - tank.C4;
    if (!(Cs >= 0 && Cs < tank.C1))
        return std::nullopt;
    return static_cast<double>(tank.C1 * Cs / (tank.C1 - Cs) - tank.C2);
}

Interval TravelOf(const DriftTank &tank)
{
    return {ResonanceAt(tank, CapacitanceAt(tank.capacitor, 0)), ResonanceAt(tank, CapacitanceAt(tank.capacitor, 1))};
}

bool WithinTravel(const DriftTank &tank, double kHz)
{
    const Interval travel = TravelOf(tank);
    return kHz >= travel.Min * (1 - Slack) && kHz <= travel.Max * (1 + Slack);
}

} // namespace calc

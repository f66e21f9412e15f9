#include "calc/align/MeasuredTank.h"

#include "calc/dial/DialMarks.h"
#include "calc/tank/TuningSolver.h"
#include "calc/tank/Units.h"

#include <cmath>
#include <limits>

namespace calc {
namespace {

using Real = long double;

} // namespace

double MeasuredCapacitance(const MeasuredTank &tank, double C3)
{
    const Real branch = Real{tank.C2} + C3;
    return static_cast<double>(tank.C4 + tank.C1 * branch / (tank.C1 + branch));
}

double MeasuredFrequency(const MeasuredTank &tank, double rotation)
{
    const Real lc = K * Real{tank.L1} * MeasuredCapacitance(tank, CapacitanceAt(tank.capacitor, rotation));
    if (!(lc > 0))
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(std::sqrt(PicoMicro / lc));
}

bool ResonatesThroughout(const MeasuredTank &tank)
{
    const double least = tank.capacitor.CMin;
    return tank.L1 > 0 && Real{tank.C1} + tank.C2 + least > 0 && MeasuredCapacitance(tank, least) > 0;
}

std::optional<double> MeasuredRotation(const MeasuredTank &tank, double kHz)
{
    if (!ResonatesThroughout(tank))
        return std::nullopt;
    const Band band{MeasuredFrequency(tank, 0), MeasuredFrequency(tank, 1)};
    return TankRotation(tank.L1, tank.C4, tank.C1, tank.C2, tank.capacitor, band, kHz);
}

} // namespace calc

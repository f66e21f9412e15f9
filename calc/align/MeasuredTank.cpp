#include "calc/align/MeasuredTank.h"

#include "calc/dial/DialMarks.h"
#include "calc/tank/TuningSolver.h"
#include "calc/tank/Units.h"

#include <cmath>
#include <limits>

namespace calc {
namespace {

using Real = long double;

// A frequency this close to an end of the band, relatively, is at that end: the ends carry rounding.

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
    const double low = MeasuredFrequency(tank, 0);
    const double high = MeasuredFrequency(tank, 1);
    if (!(kHz >= low * (1 - EndSlack) && kHz <= high * (1 + EndSlack)))
        return std::nullopt;
    if (kHz <= low)
        return 0.0;
    if (kHz >= high)
        return 1.0;
    // The series branch at kHz, then C3 from 1/branch = 1/C1 + 1/(C2′ + C3).
    const Real branch = PicoMicro / (K * Real{tank.L1} * (Real{kHz} * kHz)) - tank.C4;
    const Real C3 = branch * tank.C1 / (tank.C1 - branch) - tank.C2;
    const auto rotation = RotationAtCapacitance(tank.capacitor, static_cast<double>(C3));
    // Inside the band C3 lies between the ends, to rounding.
    if (!rotation)
        return std::fabs(C3 - tank.capacitor.CMax) < std::fabs(C3 - tank.capacitor.CMin) ? 0.0 : 1.0;
    return rotation;
}

} // namespace calc

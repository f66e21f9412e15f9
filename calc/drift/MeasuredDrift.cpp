#include "calc/drift/MeasuredDrift.h"

#include "calc/drift/TankDrift.h"

#include <cmath>
#include <limits>

namespace calc {

MeasuredL1 FitL1ToMeasurement(const DriftTank &tank, const Tempcos &tempcos, const DriftMeasurement &measurement)
{
    MeasuredL1 fitted;
    fitted.travel = TravelOf(tank);
    const std::optional<double> Cv = CvAtResonance(tank, measurement.kHz);
    if (!WithinTravel(tank, measurement.kHz) || !Cv) {
        fitted.ppm = std::numeric_limits<double>::quiet_NaN();
        fitted.refusal = MeasurementRefusal::OutsideTravel;
        return fitted;
    }
    // −2·drift = αL + Σ w·α: the capacitors' part as they are, αL the rest.
    const double measuredPpm = measurement.HzPerK / DriftHz(1, measurement.kHz);
    Tempcos withoutCoil = tempcos;
    withoutCoil[TankPart::L1].ppm = 0;
    fitted.ppm = -2 * measuredPpm - WeightedTempco(WeightsAt(tank, *Cv), withoutCoil);
    if (!(std::fabs(fitted.ppm) <= LargestTempco))
        fitted.refusal = MeasurementRefusal::BeyondLimit;
    return fitted;
}

Tempcos WithMeasuredL1(Tempcos tempcos, double ppm)
{
    tempcos[TankPart::L1] = TempcoOf(ppm, TempcoOrigin::Measured);
    return tempcos;
}

} // namespace calc

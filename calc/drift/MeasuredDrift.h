#pragma once

#include "calc/Interval.h"
#include "calc/drift/DriftTank.h"
#include "calc/drift/Tempco.h"

#include <optional>

// The coil's coefficient, the least known of the parts, from the built tank's drift measured at
// one frequency: the drift is linear in αL, so the one that reproduces it is exact.
namespace calc {

struct DriftMeasurement {
    double HzPerK = 0;
    double kHz = 0;
};

enum class MeasurementRefusal {
    OutsideTravel, // the frequency is not on the tank's travel
    BeyondLimit,   // it needs |αL| > LargestTempco
};

struct MeasuredL1 {
    double ppm = 0;  // αL that reproduces the measurement (NaN outside the travel)
    Interval travel; // kHz
    std::optional<MeasurementRefusal> refusal;
};

// For a tank that DescribesCircuit; the other parts' coefficients as in `tempcos`.
MeasuredL1 FitL1ToMeasurement(const DriftTank &tank, const Tempcos &tempcos, const DriftMeasurement &measurement);
// The coefficients with L1's replaced by the fitted one, shown «по измерению».
Tempcos WithMeasuredL1(Tempcos tempcos, double ppm);

} // namespace calc

#include "calc/align/MeasuredDial.h"

namespace calc {

std::optional<DialScaleMarks> MeasuredScale(const MeasuredTank &tank, const TuningInputs &entered)
{
    if (!ResonatesThroughout(tank))
        return std::nullopt;
    return ScaleOfBand(
        {MeasuredFrequency(tank, 0), MeasuredFrequency(tank, 1)},
        [&tank](double kHz) { return MeasuredRotation(tank, kHz); }, entered);
}

} // namespace calc

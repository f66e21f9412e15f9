#include "calc/align/MeasuredDial.h"

namespace calc {

std::optional<DialScaleMarks> MeasuredScale(const MeasuredTank &tank, const TuningInputs &entered)
{
    if (!ResonatesThroughout(tank))
        return std::nullopt;
    const Band band{MeasuredFrequency(tank, 0), MeasuredFrequency(tank, 1)};
    const auto rotationOf = [&tank](double kHz) { return MeasuredRotation(tank, kHz); };
    DialScaleMarks scale{band, MarksWithin(band, rotationOf), std::nullopt, std::nullopt};
    if (scale.marks.empty())
        return std::nullopt;
    scale.lowerEdge = rotationOf(entered.FreqMin);
    scale.upperEdge = rotationOf(entered.FreqMax);
    return scale;
}

} // namespace calc

#include "calc/align/PartsAlignment.h"

#include "calc/Failure.h"
#include "calc/align/AlignMessages.h"
#include "calc/align/MeasuredDial.h"
#include "calc/dial/DialLabels.h"

namespace calc {

std::optional<AlignmentDesign> AlignmentDesignOf(const PartsAnalysis &analysis)
{
    if (!analysis.dialTank)
        return std::nullopt;
    const DialTank &tank = *analysis.dialTank;
    const TuningInputs &inputs = analysis.inputs;
    return AlignmentDesign{
        Band{inputs.FreqMin, inputs.FreqMax}, tank.C1, tank.C2, inputs.C4, tank.L1, analysis.capacitor, analysis.trim};
}

std::optional<AlignmentOutcome> AlignmentOf(const PartsAnalysis &analysis, const Design &design)
{
    if (!design.measured)
        return std::nullopt;
    const std::optional<AlignmentDesign> against = AlignmentDesignOf(analysis);
    if (!against)
        return AlignmentOutcome{std::nullopt, AlignNoDesignTank};
    try {
        return AlignmentOutcome{AlignTank(*design.measured, *against), {}};
    } catch (const Failure &failure) {
        return AlignmentOutcome{std::nullopt, failure.Message()};
    }
}

void DrawForMeasured(PartsAnalysis &analysis, DialFor dialFor)
{
    if (dialFor != DialFor::Measured || !analysis.dialTank || !analysis.alignment || !analysis.alignment->result)
        return;
    analysis.dialTank->measured = true;
    analysis.dialScale = MeasuredScale(analysis.alignment->result->tank, analysis.inputs);
}

std::vector<DialMark> MeasuredMarks(const PartsAnalysis &analysis, const LabelRoom &room)
{
    if (!analysis.dialScale || !analysis.alignment || !analysis.alignment->result)
        return {};
    const MeasuredTank &tank = analysis.alignment->result->tank;
    return LabelledMarks(
        analysis.dialScale->band, [&tank](double kHz) { return MeasuredRotation(tank, kHz); }, room);
}

} // namespace calc

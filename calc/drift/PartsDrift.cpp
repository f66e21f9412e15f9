#include "calc/drift/PartsDrift.h"

#include "calc/coil/CoilTempco.h"

namespace calc {

std::optional<double> DesignedCoilTempco(const PartsAnalysis &analysis)
{
    if (!analysis.coil || !analysis.coil->design)
        return std::nullopt;
    return CoilTempcoPpm(*analysis.coil->design, analysis.coil->asked.formerPpm);
}

namespace {

// The parts left assumed as this analysis assumes them.
Tempcos Resolved(Tempcos tempcos, const PartsAnalysis &analysis)
{
    const Tempcos defaults = DefaultTempcos(DesignedCoilTempco(analysis).value_or(NoCoilTempco));
    for (const TankPart part : AllTankParts())
        if (tempcos[part].origin == TempcoOrigin::Assumed)
            tempcos[part] = defaults[part];
    return tempcos;
}

// The trim plan's C2 range, where the dial's tank is the trimmed one: the rest of C2 is then a
// fixed part and the trimmer.
std::optional<C2Trim> TrimOf(const PartsAnalysis &analysis, const DialTank &dial)
{
    if (dial.kind != DialTank::Kind::Trimmed || !analysis.trim || !analysis.trim->C2Range)
        return std::nullopt;
    return C2Trim{*analysis.trim->C2Range, analysis.trim->tolerance};
}

} // namespace

DriftOutcome DriftOutcomeOf(const PartsAnalysis &analysis, const DriftDesign &design)
{
    DriftOutcome outcome;
    outcome.measured = design.measured;
    if (!analysis.dialTank)
        return outcome;
    const DialTank &dial = *analysis.dialTank;
    const DriftTank tank{dial.C1, dial.C2, analysis.inputs.C4, dial.L1, analysis.capacitor};
    if (!DescribesCircuit(tank))
        return outcome;
    Tempcos tempcos = Resolved(design.tempcos, analysis);
    if (design.measured) {
        outcome.fitted = FitL1ToMeasurement(tank, tempcos, *design.measured);
        if (outcome.fitted->refusal)
            return outcome;
        tempcos = WithMeasuredL1(tempcos, outcome.fitted->ppm);
    }
    const Band band{analysis.inputs.FreqMin, analysis.inputs.FreqMax};
    outcome.analysis =
        AnalyseDrift({tank, band, tempcos, design.compensating, analysis.series, TrimOf(analysis, dial)});
    return outcome;
}

} // namespace calc

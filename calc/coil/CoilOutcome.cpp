#include "calc/coil/CoilOutcome.h"

#include "calc/Failure.h"

namespace calc {

CoilTarget CoilTargetOf(const std::optional<TrimPlan> &trim, double enteredL1)
{
    if (trim)
        return {trim->L1, CoilTargetSource::Trim, trim->L1Range};
    return {enteredL1, CoilTargetSource::Entered, std::nullopt};
}

CoilOutcome CoilOutcomeOf(const CoilAsked &asked, const CoilTarget &target)
{
    CoilOutcome outcome{asked, target, std::nullopt, {}};
    try {
        outcome.design = DesignCoil(asked.inputs, target);
    } catch (const Failure &failure) {
        outcome.refusal = failure.Message();
    }
    return outcome;
}

} // namespace calc

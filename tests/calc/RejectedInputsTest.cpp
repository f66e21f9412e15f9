// Which input the main window holds rejected after a run of confirmations: the first along
// the path, with the failure its confirmation gave, until it is confirmed with a number or
// everything is cleared.
#include "calc/Failure.h"
#include "calc/tank/RejectedInputs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using calc::PathInput;

struct Step {
    enum { Reject, Accept, Clear } what;
    PathInput input = PathInput::FreqMin;
    std::string failure;
};

Step Rejected(PathInput input, std::string failure) { return {Step::Reject, input, std::move(failure)}; }
Step Accepted(PathInput input) { return {Step::Accept, input, {}}; }
Step Cleared() { return {Step::Clear, PathInput::FreqMin, {}}; }

struct Case {
    const char *what;
    std::vector<Step> steps;
    std::optional<PathInput> first;
    std::string said; // the failure ThrowFirst says, where one is rejected
};

const Case Cases[] = {
    {"nothing confirmed", {}, std::nullopt, ""},
    {"every input converted", {Accepted(PathInput::FreqMin), Accepted(PathInput::C4)}, std::nullopt, ""},
    {"one rejected", {Rejected(PathInput::L1, "L1 failed")}, PathInput::L1, "L1 failed"},
    {"the first along the path, not the last confirmed",
     {Rejected(PathInput::C4, "C4 failed"), Rejected(PathInput::CMax, "CMax failed")},
     PathInput::CMax,
     "CMax failed"},
    {"the first along the path, not the first confirmed",
     {Rejected(PathInput::CMin, "CMin failed"), Rejected(PathInput::FreqMax, "FreqMax failed")},
     PathInput::FreqMax,
     "FreqMax failed"},
    {"a lower bound and the upper never read, as a range confirms them",
     {Rejected(PathInput::FreqMin, "FreqMin failed"), Rejected(PathInput::FreqMax, "FreqMin failed")},
     PathInput::FreqMin,
     "FreqMin failed"},
    {"confirmed again with a number: the mark clears",
     {Rejected(PathInput::L1, "L1 failed"), Accepted(PathInput::L1)},
     std::nullopt,
     ""},
    {"the next along the path once the first clears",
     {Rejected(PathInput::CMin, "CMin failed"), Rejected(PathInput::C4, "C4 failed"), Accepted(PathInput::CMin)},
     PathInput::C4,
     "C4 failed"},
    {"another input converting leaves the mark",
     {Rejected(PathInput::L1, "L1 failed"), Accepted(PathInput::C4), Accepted(PathInput::FreqMin)},
     PathInput::L1,
     "L1 failed"},
    {"rejected again: the later failure is said",
     {Rejected(PathInput::C4, "first text"), Rejected(PathInput::C4, "second text")},
     PathInput::C4,
     "second text"},
    {"Clear lifts every mark",
     {Rejected(PathInput::FreqMin, "a"), Rejected(PathInput::L1, "b"), Rejected(PathInput::C4, "c"), Cleared()},
     std::nullopt,
     ""},
    {"a rejection after Clear counts",
     {Rejected(PathInput::FreqMin, "a"), Cleared(), Rejected(PathInput::CMax, "after")},
     PathInput::CMax,
     "after"},
    {"a failure with a NUL in it, said whole",
     {Rejected(PathInput::L1, std::string("'1\0' x", 6))},
     PathInput::L1,
     std::string("'1\0' x", 6)},
};

} // namespace

TEST(RejectedInputs, TheFirstAlongThePathStandsUntilConfirmedOrCleared)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.what);
        calc::RejectedInputs rejected;
        for (const Step &step : c.steps) {
            if (step.what == Step::Reject)
                rejected.Reject(step.input, step.failure);
            else if (step.what == Step::Accept)
                rejected.Accept(step.input);
            else
                rejected.Clear();
        }
        EXPECT_EQ(rejected.First(), c.first);
        if (!c.first) {
            EXPECT_NO_THROW(rejected.ThrowFirst());
            continue;
        }
        try {
            rejected.ThrowFirst();
            ADD_FAILURE() << "nothing thrown for a rejected input";
        } catch (const calc::Failure &failure) {
            EXPECT_EQ(failure.Message(), c.said);
        }
    }
}

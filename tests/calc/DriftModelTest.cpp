// The drift, its budget and the compensation against a 40-digit model of random tanks and
// coefficient sets (tests/calc/models/drift_model.py), and the coil's coefficient recovered
// from the drift the model measured.
#include "calc/drift/DriftAnalysis.h"
#include "calc/drift/MeasuredDrift.h"

#include "tests/calc/DriftModelCases.h"
#include "tests/calc/WorkedExample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double Relative = 1e-9;

// Within a relative distance, or a small absolute one for values the model has near 0.
testing::AssertionResult Close(double actual, double expected, double scale)
{
    if (std::fabs(actual - expected) <= Relative * std::max(std::fabs(expected), scale))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected;
}

calc::Tempcos TempcosOf(const DriftModelCase &c)
{
    calc::Tempcos tempcos;
    for (const calc::TankPart part : calc::AllTankParts())
        tempcos[part] = calc::TempcoOf(c.alpha[static_cast<std::size_t>(part)]);
    return tempcos;
}

calc::DriftRequest RequestOf(const DriftModelCase &c)
{
    calc::DriftRequest request;
    request.tank = {c.tank.C1, c.tank.C2, c.tank.C4, c.tank.L1, calc::CurveOf(c.law, c.CMin, c.CMax)};
    request.band = c.band;
    request.tempcos = TempcosOf(c);
    request.compensating = c.compensating;
    request.series = c.series;
    request.trim = c.trim;
    return request;
}

void ExpectPlace(const calc::PlaceCompensation &place, const ModelPlace &model, bool trimmed, double scale)
{
    EXPECT_EQ(place.refusal, model.refusal);
    EXPECT_EQ(calc::RefusalText(place).empty(), !model.refusal);
    if (model.refusal == Refusal::NoCapacitor || model.refusal == Refusal::SameClass) {
        EXPECT_FALSE(place.Cc);
        EXPECT_FALSE(place.fit);
        return;
    }
    ASSERT_TRUE(place.Cc);
    EXPECT_TRUE(Close(*place.Cc, model.Cc, 0));
    EXPECT_EQ(place.wouldDo, model.wouldDo);
    if (model.refusal) {
        EXPECT_FALSE(place.fit);
        return;
    }
    ASSERT_TRUE(place.fit);
    const calc::CompensationFit &fit = *place.fit;
    EXPECT_EQ(fit.CcStandard, model.fit.CcStandard);
    EXPECT_TRUE(Close(fit.rest.C, model.fit.rest, model.fit.CcStandard));
    EXPECT_EQ(fit.rest.fixed.has_value(), trimmed);
    EXPECT_EQ(fit.rest.trimmer.has_value(), trimmed);
    if (trimmed) {
        EXPECT_EQ(*fit.rest.fixed, model.fit.fixed);
        EXPECT_TRUE(Close(fit.rest.trimmer->Min, model.fit.trimmer.Min, model.fit.trimmer.Max));
        EXPECT_TRUE(Close(fit.rest.trimmer->Max, model.fit.trimmer.Max, 0));
    }
    EXPECT_TRUE(Close(fit.exact.low, model.fit.exact.low, scale));
    EXPECT_TRUE(Close(fit.exact.high, model.fit.exact.high, scale));
    EXPECT_TRUE(Close(fit.standard.low, model.fit.standard.low, scale));
    EXPECT_TRUE(Close(fit.standard.high, model.fit.standard.high, scale));
    EXPECT_EQ(fit.edgeWorse, model.fit.edgeWorse);
    EXPECT_EQ(calc::EdgeWorseText(place).empty(), !model.fit.edgeWorse);
}

} // namespace

TEST(DriftModel, DriftBudgetAndCompensationAgreeWithTheModel)
{
    for (const DriftModelCase &c : DriftModelCases) {
        SCOPED_TRACE("case " + std::to_string(&c - DriftModelCases));
        const auto analysis = calc::AnalyseDrift(RequestOf(c));
        ASSERT_TRUE(analysis);
        const calc::TankDrift &drift = analysis->drift;
        // The drift's own size: a residual near 0 is checked against it.
        const double scale = std::max({std::fabs(c.low), std::fabs(c.mid), std::fabs(c.high)});
        EXPECT_TRUE(Close(drift.low.HzPerK, c.low, 0));
        EXPECT_TRUE(Close(drift.mid.HzPerK, c.mid, 0));
        EXPECT_TRUE(Close(drift.high.HzPerK, c.high, 0));
        EXPECT_EQ(drift.low.rotation, 0);
        EXPECT_EQ(drift.high.rotation, 1);
        EXPECT_TRUE(Close(drift.mid.kHz, c.midKHz, 0));
        EXPECT_NEAR(drift.mid.rotation, c.midRotation, 1e-9);

        ASSERT_EQ(drift.budget.size(), 5u);
        double sum = 0;
        for (std::size_t i = 0; i < drift.budget.size(); ++i) {
            const calc::BudgetLine &line = drift.budget[i];
            const auto part = static_cast<std::size_t>(line.part);
            SCOPED_TRACE(calc::TankPartName(line.part));
            EXPECT_TRUE(Close(line.weight, c.weights[part], 1e-12));
            EXPECT_EQ(line.ppm, c.alpha[part]);
            EXPECT_TRUE(Close(line.HzPerK, c.shares[part], scale * 1e-3));
            if (i > 0) {
                EXPECT_GE(std::fabs(drift.budget[i - 1].HzPerK), std::fabs(line.HzPerK));
            }
            sum += line.HzPerK;
        }
        EXPECT_TRUE(Close(sum, c.mid, scale));

        const calc::Compensation &compensation = analysis->compensation;
        EXPECT_EQ(compensation.tempClass, c.compensating);
        {
            SCOPED_TRACE("C2");
            ExpectPlace(compensation.C2, c.inC2, c.trim.has_value(), scale);
        }
        {
            SCOPED_TRACE("C4");
            ExpectPlace(compensation.C4, c.inC4, false, scale);
        }
        EXPECT_EQ(compensation.recommended, c.recommended);
    }
}

// The model measured each tank's drift with its own L1 coefficient; starting from another one,
// the fit finds that coefficient again.
TEST(DriftModel, MeasuredDriftRecoversTheCoilsCoefficient)
{
    for (const DriftModelCase &c : DriftModelCases) {
        SCOPED_TRACE("case " + std::to_string(&c - DriftModelCases));
        const calc::DriftRequest request = RequestOf(c);
        calc::Tempcos guessed = request.tempcos;
        guessed[calc::TankPart::L1] = calc::TempcoOf(calc::NoCoilTempco, calc::TempcoOrigin::Assumed);
        const calc::MeasuredL1 fitted =
            calc::FitL1ToMeasurement(request.tank, guessed, {c.measuredHzPerK, c.measuredKHz});
        EXPECT_FALSE(fitted.refusal);
        EXPECT_NEAR(fitted.ppm, c.alpha[0], 1e-6);
        const calc::Tempcos measured = calc::WithMeasuredL1(guessed, fitted.ppm);
        EXPECT_EQ(measured[calc::TankPart::L1].origin, calc::TempcoOrigin::Measured);
        EXPECT_EQ(measured[calc::TankPart::C3].ppm, c.alpha[3]);
    }
}

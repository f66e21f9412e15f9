// The drift of the worked example's tank as built, the weights, and what the compensation and
// the measured drift refuse.
#include "calc/drift/DriftAnalysis.h"
#include "calc/drift/DriftMessages.h"
#include "calc/drift/MeasuredDrift.h"
#include "calc/parts/PartsAnalysis.h"

#include "tests/calc/RandomParts.h"
#include "tests/calc/TrimmedExample.h"
#include "tests/calc/WorkedDrift.h"
#include "tests/calc/WorkedExample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using calc::CompensationRefusal;
using calc::TankPart;

} // namespace

TEST(Drift, WorkedExample)
{
    const calc::DriftRequest request = TrimmedExample();
    ASSERT_EQ(request.tank.C1, 1000);
    const calc::DriftAnalysis analysis = Analysed(request);
    ExpectWorkedDrift(analysis);
    const calc::PlaceCompensation &C2 = analysis.compensation.C2;
    const calc::PlaceCompensation &C4 = analysis.compensation.C4;
    ASSERT_TRUE(C2.Cc && C4.Cc);

    // With Cc exactly in either place the middle no longer drifts.
    for (const auto &[place, Cc] : {std::pair{calc::TankPart::C2, *C2.Cc}, std::pair{calc::TankPart::C4, *C4.Cc}}) {
        const calc::TankWeights w = calc::WeightsAt(request.tank, analysis.drift.mid.Cv);
        const double perPf = place == calc::TankPart::C2 ? w.branchPerPf : w.shuntPerPf;
        EXPECT_NEAR(calc::WeightedTempco(w, request.tempcos) + perPf * Cc * -750, 0, 1e-9);
    }
}

TEST(Drift, WeightsAddUpToOne)
{
    RandomParts parts(34);
    for (int i = 0; i < 500; ++i) {
        // Every fifth tank without C2 and with a capacitor down to 0 pF: no branch capacitance at its end.
        const bool bare = i % 5 == 0;
        const double CMin = bare ? 0 : parts.Uniform(1, 30);
        const calc::DriftTank tank{parts.LogUniform(5, 5000), bare ? 0 : parts.LogUniform(1, 3000),
                                   parts.LogUniform(1, 1000), parts.LogUniform(0.1, 1000),
                                   calc::CurveOf(calc::PlateLaw::Slc, CMin, parts.LogUniform(50, 1000))};
        ASSERT_TRUE(calc::DescribesCircuit(tank));
        for (const double Cv : {CMin, parts.Uniform(CMin, 1000)}) {
            const calc::TankWeights w = calc::WeightsAt(tank, Cv);
            EXPECT_NEAR(w.C4 + w.C1 + w.C2 + w.C3, 1, 1e-15) << "tank " << i << ", Cv " << Cv;
            for (const double weight : {w.C4, w.C1, w.C2, w.C3})
                EXPECT_GE(weight, 0);
        }
    }
}

TEST(Drift, NoAnalysisWithoutACircuit)
{
    const calc::DriftTank good = TrimmedExample().tank;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char *name;
        calc::DriftTank tank;
    } cases[] = {
        {"C1 of 0", {0, good.C2, good.C4, good.L1, good.capacitor}},
        {"negative C2", {good.C1, -1, good.C4, good.L1, good.capacitor}},
        {"negative C4", {good.C1, good.C2, -1, good.L1, good.capacitor}},
        {"L1 of 0", {good.C1, good.C2, good.C4, 0, good.capacitor}},
        {"L1 not a number", {good.C1, good.C2, good.C4, nan, good.capacitor}},
        {"capacitor upside down", {good.C1, good.C2, good.C4, good.L1, calc::CurveOf(calc::PlateLaw::Slc, 365, 10)}},
        {"nothing across the coil at the open end",
         {good.C1, 0, 0, good.L1, calc::CurveOf(calc::PlateLaw::Slc, 0, 365)}},
    };
    for (const auto &c : cases) {
        calc::DriftRequest request = TrimmedExample();
        request.tank = c.tank;
        EXPECT_FALSE(calc::AnalyseDrift(request)) << c.name;
    }
}

// Each refusal on the worked example's tank, with the coefficients that call for it.
TEST(Drift, CompensationRefusals)
{
    {
        SCOPED_TRACE("the compensating class is the rest's");
        calc::DriftRequest request = TrimmedExample();
        request.compensating = calc::TempClass::NP0;
        const calc::Compensation compensation = Analysed(request).compensation;
        EXPECT_EQ(compensation.C2.refusal, CompensationRefusal::SameClass);
        EXPECT_EQ(compensation.C4.refusal, CompensationRefusal::SameClass);
        EXPECT_FALSE(compensation.C2.Cc);
        EXPECT_FALSE(compensation.recommended);
        EXPECT_EQ(calc::RefusalText(compensation.C4), calc::CompensationSameClassMessage("C4"));
    }
    {
        SCOPED_TRACE("no C4");
        calc::DriftRequest request = TrimmedExample();
        request.tank.C4 = 0;
        const calc::Compensation compensation = Analysed(request).compensation;
        EXPECT_EQ(compensation.C4.refusal, CompensationRefusal::NoCapacitor);
        EXPECT_EQ(calc::RefusalText(compensation.C4), calc::CompensationNoCapacitorMessage("C4"));
        EXPECT_EQ(calc::RefusalText(compensation.C2), "");
        EXPECT_EQ(compensation.recommended, calc::CompensationPlace::C2);
    }
    {
        SCOPED_TRACE("the drift is already positive");
        calc::DriftRequest request = TrimmedExample();
        request.tempcos[TankPart::L1] = calc::TempcoOf(-200);
        const calc::DriftAnalysis analysis = Analysed(request);
        EXPECT_GT(analysis.drift.mid.HzPerK, 0);
        EXPECT_EQ(analysis.compensation.C2.refusal, CompensationRefusal::DriftPositive);
        EXPECT_EQ(analysis.compensation.C4.refusal, CompensationRefusal::DriftPositive);
        EXPECT_LT(analysis.compensation.C2.Cc.value(), 0);
        EXPECT_FALSE(analysis.compensation.recommended);
        EXPECT_EQ(calc::RefusalText(analysis.compensation.C2), calc::CompensationDriftPositiveMessage);
    }
    {
        SCOPED_TRACE("a class above the rest's for a falling frequency");
        calc::DriftRequest request = TrimmedExample();
        request.compensating = calc::TempClass::P100;
        const calc::Compensation compensation = Analysed(request).compensation;
        EXPECT_EQ(compensation.C2.refusal, CompensationRefusal::DriftNegative);
        EXPECT_EQ(compensation.C4.refusal, CompensationRefusal::DriftNegative);
        EXPECT_EQ(calc::RefusalText(compensation.C4), calc::CompensationDriftNegativeMessage);
    }
    {
        // With C4 of 15 pF (the tank untrimmed for it) Cc of N750 is 25.2 pF, which N1500 brings to
        // 12.6 pF; with 12 pF it is 25.3 pF and needs about N3200.
        SCOPED_TRACE("Cc larger than the capacitor");
        calc::DriftRequest request = TrimmedExample();
        request.tank.C4 = 15;
        const calc::Compensation fits = Analysed(request).compensation;
        EXPECT_EQ(fits.C4.refusal, CompensationRefusal::TooLarge);
        EXPECT_EQ(fits.C4.wouldDo, calc::TempClass::N1500);
        EXPECT_EQ(calc::RefusalText(fits.C4), calc::CompensationTooLargeMessage("C4", "N1500"));
        request.tank.C4 = 12;
        const calc::Compensation beyond = Analysed(request).compensation;
        EXPECT_EQ(beyond.C4.refusal, CompensationRefusal::TooLarge);
        EXPECT_FALSE(beyond.C4.wouldDo);
        EXPECT_FALSE(beyond.C4.fit);
        EXPECT_EQ(calc::RefusalText(beyond.C4), calc::CompensationBeyondNegativeMessage("C4"));
    }
}

TEST(Drift, MeasuredDriftRefusals)
{
    const calc::DriftRequest request = TrimmedExample();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char *name;
        calc::DriftMeasurement measurement;
        calc::MeasurementRefusal refusal;
    } cases[] = {
        {"below the travel", {-10, 480}, calc::MeasurementRefusal::OutsideTravel},
        {"above the travel", {-10, 620}, calc::MeasurementRefusal::OutsideTravel},
        {"no frequency", {-10, nan}, calc::MeasurementRefusal::OutsideTravel},
        // −2·(−10 000 Hz/K at 550 kHz) is 36 364 ppm/K.
        {"a coil beyond any", {-10000, 550}, calc::MeasurementRefusal::BeyondLimit},
        {"a rising drift beyond any", {1500, 550}, calc::MeasurementRefusal::BeyondLimit},
        {"no drift", {nan, 550}, calc::MeasurementRefusal::BeyondLimit},
    };
    for (const auto &c : cases) {
        const calc::MeasuredL1 fitted = calc::FitL1ToMeasurement(request.tank, request.tempcos, c.measurement);
        EXPECT_EQ(fitted.refusal, c.refusal) << c.name;
        EXPECT_NEAR(fitted.travel.Min, 500, 1e-9);
        EXPECT_NEAR(fitted.travel.Max, 600, 1e-9);
    }
    // The band's edges themselves are on the travel, though the trimmed tank meets them to rounding only.
    for (const double kHz : {Example.FreqMin, Example.FreqMax})
        EXPECT_FALSE(calc::FitL1ToMeasurement(request.tank, request.tempcos, {-10, kHz}).refusal) << kHz;
}

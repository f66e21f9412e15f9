// Alignment from measured frequencies: the tanks, the changes and the targets against a 40-digit
// model (tests/calc/models/align_model.py), the builder's rounds on a true tank, and each refusal.
#include "calc/Failure.h"
#include "calc/align/AlignMessages.h"
#include "calc/align/Alignment.h"
#include "calc/parts/TrimPlan.h"
#include "tests/calc/RandomParts.h"
#include "tests/calc/WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/calc/AlignmentCases.h"

namespace {

using calc::MeasuredPoint;

constexpr double PicoMicro = 1e12;

// Within a relative distance of the value, or of 1 where it is smaller (a few pF, a per cent).
testing::AssertionResult Close(double actual, double expected, double relative)
{
    if (std::fabs(actual - expected) <= relative * std::max(std::fabs(expected), 1.0))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected << " within " << relative;
}

calc::PlateCurve CurveNamed(const char *key, double CMin, double CMax)
{
    return calc::CurveOf(*calc::PlateLawFromKey(key), CMin, CMax);
}

calc::AlignmentDesign DesignOf(const AlignmentCase &c)
{
    return {c.band, c.C1, c.C2, c.C4, c.L1, CurveNamed(c.law, c.CMin, c.CMax), std::nullopt};
}

std::vector<MeasuredPoint> PointsOf(const AlignmentCase &c)
{
    std::vector<MeasuredPoint> points;
    for (std::size_t i = 0; i < c.rotations.size(); ++i)
        points.push_back({c.rotations[i], c.kHz[i]});
    return points;
}

bool Warns(const calc::Alignment &alignment, const std::string &warning)
{
    return std::find(alignment.warnings.begin(), alignment.warnings.end(), warning) != alignment.warnings.end();
}

void ExpectModel(const AlignmentCase &c, double tankTolerance, double adjustTolerance)
{
    SCOPED_TRACE(c.name);
    const auto points = PointsOf(c);
    const calc::Alignment a = calc::AlignTank(points, DesignOf(c));
    EXPECT_EQ(a.tank.C1, c.C1);
    EXPECT_TRUE(Close(a.tank.L1, c.fitted[0], tankTolerance));
    EXPECT_TRUE(Close(a.tank.C2, c.fitted[2], tankTolerance));
    EXPECT_TRUE(Close(a.tank.C4, c.fitted[3], tankTolerance));
    EXPECT_EQ(a.C4Fitted, c.C4Fitted);
    EXPECT_EQ(a.equivalent, points.size() >= 3);
    EXPECT_TRUE(Close(a.adjust.coreTargetKHz, c.adjust[0], adjustTolerance));
    EXPECT_TRUE(Close(a.adjust.L1, c.adjust[1], adjustTolerance));
    EXPECT_TRUE(Close(a.adjust.L1Pct, c.adjust[2], adjustTolerance));
    EXPECT_TRUE(Close(a.adjust.C2, c.adjust[3], adjustTolerance));
    EXPECT_TRUE(Close(a.adjust.C2pF, c.adjust[4], adjustTolerance));
    EXPECT_EQ(a.adjust.trimmerTargetKHz, c.band.FreqMax);
    EXPECT_DOUBLE_EQ(a.L1Pct, (a.tank.L1 / c.L1 - 1) * 100);
    EXPECT_DOUBLE_EQ(a.C2Stray, a.tank.C2 - c.C2);
    EXPECT_DOUBLE_EQ(a.C4Stray, a.tank.C4 - c.C4);
    ASSERT_EQ(a.points.size(), points.size());
    double squares = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(a.points[i].point.kHz, points[i].kHz);
        squares += a.points[i].residual * a.points[i].residual;
    }
    EXPECT_DOUBLE_EQ(a.rms, std::sqrt(squares / static_cast<double>(points.size())));
    EXPECT_EQ(Warns(a, calc::AlignTwoPoints), points.size() == 2);
    EXPECT_EQ(Warns(a, calc::AlignC4Unresolved), points.size() >= 3 && !c.C4Fitted);
}

} // namespace

// Points from a true tank with C1 at its value: two give back L1 and C2′ (C4 as designed),
// three L1, C2′ and C4′; with C1 off, three give the equivalent tank. Their frequencies are
// exact, so are the residuals.
TEST(Alignment, RecoversTheTankThatGaveThePoints)
{
    for (const auto *group : {&TwoPointsCases, &ThreePointsCases, &ThreePointsC1OffCases})
        for (const AlignmentCase &c : *group) {
            ExpectModel(c, 1e-6, 1e-6);
            const calc::Alignment a = calc::AlignTank(PointsOf(c), DesignOf(c));
            for (const auto &point : a.points)
                EXPECT_LT(std::fabs(point.residual), 1e-9 * point.point.kHz) << c.name;
        }
}

// ±0.05 % on five points: the least squares on (f − F)/F, with C4′ held at C4 where its
// standard error exceeds it.
TEST(Alignment, NoisyPointsAsTheModelsLeastSquares)
{
    bool held = false, fitted = false;
    for (const AlignmentCase &c : NoisyCases) {
        ExpectModel(c, 1e-4, 1e-4);
        (c.C4Fitted ? fitted : held) = true;
    }
    EXPECT_TRUE(held && fitted);
}

TEST(Alignment, PointsInAnyOrder)
{
    const AlignmentCase &c = NoisyCases[0];
    auto points = PointsOf(c);
    std::reverse(points.begin(), points.end());
    const calc::Alignment a = calc::AlignTank(points, DesignOf(c));
    EXPECT_TRUE(Close(a.adjust.coreTargetKHz, c.adjust[0], 1e-4));
    EXPECT_EQ(a.points.front().point.rotation, c.rotations.back());
}

namespace {

// The tank as built, computed here on its own.
struct TrueTank {
    double L1, C1, C2, C4;
    calc::PlateCurve curve;

    long double Total(long double C3) const { return C4 + C1 * (C2 + C3) / (C1 + C2 + C3); }
    double At(double percent) const
    {
        return static_cast<double>(
            std::sqrt(PicoMicro / (calc::K * L1 * Total(calc::CapacitanceAt(curve, percent / 100)))));
    }
    std::vector<MeasuredPoint> Measured(const std::vector<double> &rotations) const
    {
        std::vector<MeasuredPoint> points;
        for (const double r : rotations)
            points.push_back({r, At(r)});
        return points;
    }
    // The builder's round: the core until 0 % reads coreTarget, then the trimmer until 100 %
    // reads trimmerTarget.
    void Turned(const calc::TankAdjustment &adjust)
    {
        L1 = static_cast<double>(
            PicoMicro / (calc::K * adjust.coreTargetKHz * adjust.coreTargetKHz * Total(calc::CapacitanceAt(curve, 0))));
        const long double total = PicoMicro / (calc::K * L1 * adjust.trimmerTargetKHz * adjust.trimmerTargetKHz);
        const long double series = total - C4;
        C2 = static_cast<double>(series * C1 / (C1 - series) - calc::CapacitanceAt(curve, 1));
    }
};

struct RandomAlignment {
    calc::AlignmentDesign design;
    TrueTank tank;
};

// A design the trim plan makes, and the tank built to it with C1 off by up to ±10 %, L1 by
// up to ±10 %, up to 20 pF across C2 and, where asked, across the coil.
RandomAlignment Random(RandomParts &random, bool strayAcrossCoil)
{
    for (;;) {
        const double FMin = random.LogUniform(100, 30000);
        const calc::TuningInputs in{FMin,
                                    FMin * random.Uniform(1.05, 1.6),
                                    random.Uniform(5, 30),
                                    random.Uniform(150, 500),
                                    0,
                                    random.Uniform(0, 300)};
        const double C1 = random.LogUniform(100, 3300);
        const auto plan = calc::PlanTrim(in, C1, calc::Series::E12, 10);
        if (!plan || plan->C2 < 30)
            continue;
        const auto law = calc::AllPlateLaws()[static_cast<std::size_t>(random.Uniform(0, 4)) % 4];
        const auto curve = calc::CurveOf(law, in.CMin, in.CMax);
        const calc::AlignmentDesign design{{in.FreqMin, in.FreqMax}, C1, plan->C2, in.C4, plan->L1, curve, plan};
        const TrueTank tank{plan->L1 * random.Uniform(0.9, 1.1), C1 * random.Uniform(0.9, 1.1),
                            plan->C2 + random.Uniform(0, 20), in.C4 + (strayAcrossCoil ? random.Uniform(0, 20) : 0),
                            curve};
        return {design, tank};
    }
}

double WorstEdge(const RandomAlignment &r)
{
    return std::max(std::fabs(r.tank.At(0) - r.design.band.FreqMin), std::fabs(r.tank.At(100) - r.design.band.FreqMax));
}

} // namespace

TEST(Alignment, ThreePointsAndOneRoundBringTheTankToTheBand)
{
    RandomParts random(35);
    for (int i = 0; i < 200; ++i) {
        RandomAlignment r = Random(random, true);
        const auto points = r.tank.Measured({random.Uniform(0, 10), random.Uniform(40, 60), random.Uniform(90, 100)});
        r.tank.Turned(calc::AlignTank(points, r.design).adjust);
        EXPECT_LT(WorstEdge(r), 0.01) << i;
    }
}

TEST(Alignment, TwoPointsConvergeRoundByRound)
{
    RandomParts random(36);
    for (int i = 0; i < 200; ++i) {
        RandomAlignment r = Random(random, false);
        const std::vector<double> rotations{0, 100};
        const double width = r.design.band.FreqMax - r.design.band.FreqMin;
        r.tank.Turned(calc::AlignTank(r.tank.Measured(rotations), r.design).adjust);
        EXPECT_LT(WorstEdge(r), 0.01 * width) << i;
        r.tank.Turned(calc::AlignTank(r.tank.Measured(rotations), r.design).adjust);
        EXPECT_LT(WorstEdge(r), 0.0005 * width) << i;
    }
}

namespace {

// The worked example built to the trim plan for C1 = 1000 pF ±10 %: its trimmer spans about
// 33 pF and its core about 9 % of L1.
struct WorkedAlignment : testing::Test {
    const calc::TrimPlan plan = *calc::PlanTrim(Example, 1000, calc::Series::E12, 10);
    const calc::PlateCurve curve = calc::CurveOf(calc::PlateLaw::Slc, Example.CMin, Example.CMax);
    const calc::AlignmentDesign design{
        {Example.FreqMin, Example.FreqMax}, 1000, plan.C2, Example.C4, plan.L1, curve, plan};

    TrueTank Built(double L1Factor, double C2Stray, double C4Stray = 0) const
    {
        return {plan.L1 * L1Factor, 1000, plan.C2 + C2Stray, Example.C4 + C4Stray, curve};
    }
    std::string Refusal(const std::vector<MeasuredPoint> &points, const calc::AlignmentDesign &d) const
    {
        try {
            calc::AlignTank(points, d);
        } catch (const calc::Failure &failure) {
            return failure.Message();
        }
        return "answered";
    }
};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

} // namespace

TEST_F(WorkedAlignment, BadPointsRefusedNamingThePoint)
{
    const struct {
        const char *name;
        std::vector<MeasuredPoint> points;
        std::string message;
    } cases[] = {
        {"none", {}, calc::AlignTooFewPoints},
        {"one", {{0, 500}}, calc::AlignTooFewPoints},
        {"below 0 %", {{-1, 500}, {100, 600}}, calc::AlignRotationOutside(1)},
        {"beyond 100 %", {{0, 500}, {100.5, 600}}, calc::AlignRotationOutside(2)},
        {"rotation not a number", {{NaN, 500}, {100, 600}}, calc::AlignRotationOutside(1)},
        {"zero frequency", {{0, 0}, {100, 600}}, calc::AlignFrequencyInvalid(1)},
        {"negative frequency", {{0, 500}, {100, -600}}, calc::AlignFrequencyInvalid(2)},
        {"infinite frequency", {{0, 500}, {100, Infinity}}, calc::AlignFrequencyInvalid(2)},
        {"frequency not a number", {{0, 500}, {100, 600}, {50, NaN}}, calc::AlignFrequencyInvalid(3)},
        {"same rotation", {{0, 500}, {50, 550}, {50, 551}}, calc::AlignSameRotation(2, 3)},
        {"read backwards", {{0, 600}, {100, 500}}, calc::AlignNotRising(1, 2)},
        {"entered out of order, one mistyped", {{100, 600}, {50, 550}, {0, 560}}, calc::AlignNotRising(3, 2)},
        {"equal frequencies", {{0, 500}, {50, 550}, {60, 550}}, calc::AlignNotRising(2, 3)},
        {"span under 20 %", {{40, 540}, {59, 560}}, calc::AlignSpanTooNarrow},
        // A ratio of frequencies beyond what the capacitor can sweep.
        // A ratio the tank reaches only with no capacitance left before the plates are open.
        {"no tank gives them", {{0, 500}, {50, 5000}}, calc::AlignNoTank},
        {"no tank from three", {{0, 500}, {30, 520}, {50, 5000}}, calc::AlignNoTank},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Refusal(c.points, design), c.message) << c.name;
}

// A design of C2 = 8.9 pF: 20 pF across it would need the part below zero, 5 pF not.
TEST_F(WorkedAlignment, RefusedWhereTheBandNeedsC2BelowZero)
{
    const calc::TuningInputs in = WithC4(Example, 340);
    const calc::TrimPlan small = *calc::PlanTrim(in, 330, calc::Series::E12, 10);
    const calc::AlignmentDesign d{{in.FreqMin, in.FreqMax}, 330, small.C2, in.C4, small.L1, curve, small};
    const auto built = [&](double stray) { return TrueTank{small.L1, 330, small.C2 + stray, in.C4, curve}; };
    EXPECT_EQ(Refusal(built(20).Measured({0, 100}), d), calc::AlignNegativeC2);
    EXPECT_EQ(Refusal(built(5).Measured({0, 100}), d), "answered");
}

TEST_F(WorkedAlignment, NarrowSpanWarned)
{
    const TrueTank tank = Built(1.03, 5);
    EXPECT_TRUE(Warns(calc::AlignTank(tank.Measured({20, 75}), design), calc::AlignSpanNarrow));
    EXPECT_FALSE(Warns(calc::AlignTank(tank.Measured({20, 80}), design), calc::AlignSpanNarrow));
}

// What the trimmer and the core cannot reach is said, with what to change instead.
TEST_F(WorkedAlignment, ChangesBeyondTheTrimmerOrTheCore)
{
    const struct {
        const char *name;
        double L1Factor, C2Stray;
        std::vector<std::string> warnings;
    } cases[] = {
        {"within both", 1.05, 20, {}},
        {"C2 down", 1.0, 100, {calc::AlignC2DownBeyondTrimmer}},
        {"C2 up", 1.0, -100, {calc::AlignC2UpBeyondTrimmer}},
        {"L1 down", 1.12, 0, {calc::AlignL1DownBeyondCore}},
        {"L1 up", 0.88, 0, {calc::AlignL1UpBeyondCore}},
    };
    for (const auto &c : cases) {
        const calc::Alignment a = calc::AlignTank(Built(c.L1Factor, c.C2Stray, 7).Measured({0, 50, 100}), design);
        EXPECT_EQ(a.warnings, c.warnings) << c.name;
    }
}

// The dial for the tank as it is: a frequency's rotation is where the tank tunes to it.
TEST_F(WorkedAlignment, DialOfTheMeasuredTank)
{
    for (const char *law : {"slc", "slw", "slf", "log"}) {
        calc::AlignmentDesign d = design;
        d.capacitor = CurveNamed(law, Example.CMin, Example.CMax);
        TrueTank built = Built(0.95, 12, 9);
        built.curve = d.capacitor;
        const calc::Alignment a = calc::AlignTank(built.Measured({0, 30, 70, 100}), d);
        for (int percent = 0; percent <= 100; percent += 5) {
            const double kHz = built.At(percent);
            EXPECT_TRUE(Close(calc::MeasuredFrequency(a.tank, percent / 100.0), kHz, 1e-9)) << law << percent;
            const auto rotation = calc::MeasuredRotation(a.tank, kHz);
            ASSERT_TRUE(rotation) << law << percent;
            EXPECT_NEAR(*rotation, percent / 100.0, 1e-6) << law << percent;
        }
        EXPECT_FALSE(calc::MeasuredRotation(a.tank, built.At(0) * 0.99));
        EXPECT_FALSE(calc::MeasuredRotation(a.tank, built.At(100) * 1.01));
    }
}

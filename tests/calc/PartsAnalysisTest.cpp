// The parts analysis against values worked out independently, in 40-digit arithmetic from the
// circuit's equations, and against the solver itself at the edges of the allowed L1.
#include "calc/Failure.h"
#include "calc/Messages.h"
#include "calc/parts/PartsAnalysis.h"
#include "calc/report/Wording.h"
#include "calc/tank/TuningSolver.h"
#include "tests/calc/RandomParts.h"
#include "tests/calc/WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using calc::Series;
using calc::TuningInputs;

std::string FailureOf(const auto &call)
{
    try {
        call();
    } catch (const calc::Failure &failure) {
        return failure.Message();
    }
    return "no failure";
}

// --- band of chosen parts ---

struct BandCase {
    double C1, C2, FreqMin, FreqMax;
};

TEST(PartsBand, CandidatesOfTheWorkedExample)
{
    const BandCase cases[] = {
        {820, 270, 525.93771633271956, 640.49779004034719},
        {820, 330, 515.73117112377098, 610.02208233443359},
        {1000, 270, 509.24474024926801, 630.34750342013101},
        {1000, 330, 498.31904581257280, 598.36800306378375},
    };
    for (const BandCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "C1 " << c.C1 << " C2 " << c.C2);
        const calc::Band band = calc::BandOf(Example, c.C1, c.C2);
        EXPECT_TRUE(Near(band.FreqMin, c.FreqMin));
        EXPECT_TRUE(Near(band.FreqMax, c.FreqMax));
        EXPECT_EQ(calc::TankFrequency(Example, c.C1, c.C2, Example.CMax), band.FreqMin);
        EXPECT_EQ(calc::TankFrequency(Example, c.C1, c.C2, Example.CMin), band.FreqMax);
    }
}

TEST(PartsBand, FaultsAsTheSolversAre)
{
    struct Case {
        TuningInputs inputs;
        double C1, C2, C3;
        const char *message;
    };
    const Case cases[] = {
        {{500, 600, 10, 365, 0, 100}, 1000, 330, 10, calc::message::DivisionByZero},       // no coil
        {{500, 600, 0, 365, 200, 0}, 1000, 0, 0, calc::message::DivisionByZero},           // no capacitance
        {{500, 600, 10, 365, 200, 100}, -340, 330, 10, calc::message::DivisionByZero},     // C1 against C2 + C3
        {{500, 600, 10, 365, 200, 100}, 0, -10, 10, calc::message::InvalidOperation},      // 0 / 0
        {{500, 600, 10, 365, 200, -1000}, 1000, 330, 10, calc::message::InvalidOperation}, // negative tank
        {{500, 600, 10, 365, 1e-310, 1e-310}, 1e-310, 0, 0, calc::message::Overflow},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FailureOf([&] { calc::TankFrequency(c.inputs, c.C1, c.C2, c.C3); }), c.message)
            << "C1 " << c.C1 << " C2 " << c.C2 << " C3 " << c.C3 << " C4 " << c.inputs.C4;
}

// The ideal pair resonates at the entered band edges.
TEST(PartsBand, IdealPairGivesTheEnteredBand)
{
    constexpr int Wanted = 2000;
    RandomParts parts(71);
    const auto logUniform = [&](double lo, double hi) { return parts.LogUniform(lo, hi); };
    int checked = 0;
    for (int attempt = 0; attempt < 1'000'000 && checked < Wanted; ++attempt) {
        const double FreqMin = logUniform(100, 30000);
        const TuningInputs in{FreqMin,
                              FreqMin * logUniform(1.005, 3),
                              logUniform(2, 30),
                              logUniform(60, 700),
                              logUniform(0.1, 1000),
                              parts.Uniform(0, 500)};
        calc::TuningResult ideal;
        try {
            ideal = calc::SolveTuningUnit(in);
        } catch (const calc::Failure &) {
            continue;
        }
        if (!(ideal.C1 > 0 && ideal.C2 > 0))
            continue;
        ++checked;
        const calc::Band band = calc::BandOf(in, ideal.C1, ideal.C2);
        ASSERT_TRUE(Near(band.FreqMin, in.FreqMin, 1e-9)) << "L1 " << in.L1 << " C4 " << in.C4;
        ASSERT_TRUE(Near(band.FreqMax, in.FreqMax, 1e-9)) << "L1 " << in.L1 << " C4 " << in.C4;
    }
    EXPECT_EQ(checked, Wanted);
}

// --- allowed L1 ---

struct AllowedCase {
    TuningInputs inputs; // L1 unused
    std::optional<calc::Interval> allowed;
};

const AllowedCase AllowedCases[] = {
    {Example, calc::Interval{87.209156499664926, 647.30766872451261}},
    {{3500, 3800, 12, 240, 0, 47}, calc::Interval{1.3754545654842499, 32.344506740908132}},
    {{7000, 7200, 5, 30, 0, 220}, calc::Interval{1.1328111675809392, 2.1768256311579851}},
    {{1800, 2000, 20, 500, 0, 0}, calc::Interval{3.0946220569772723, 1599.8081627737575}},
    {{5000, 5500, 15, 150, 0, 12}, calc::Interval{1.302568017440525, 45.731563775703807}},
    {{500, 600, 0, 365, 0, 50}, calc::Interval{84.819864540769997, 1407.2386616991386}},
    {{600, 500, 365, 10, 0, 100}, calc::Interval{87.209156499664926, 647.30766872451261}}, // both upside down
    {{500, 600, 0, 365, 0, 0}, calc::Interval{84.819864540769997, std::numeric_limits<double>::infinity()}},
    {{500, 600, 10, 365, 0, 1000}, std::nullopt}, // C4 too large for any coil
    {{600, 500, 10, 365, 0, 100}, std::nullopt},  // band upside down
    {{500, 600, 365, 10, 0, 100}, std::nullopt},  // capacitor upside down
    {{500, 500, 10, 365, 0, 100}, std::nullopt},
    {{500, 600, 10, 10, 0, 100}, std::nullopt},
    {{0, 600, 10, 365, 0, 100}, std::nullopt},
    {{500, 600, 10, 365, 0, -1}, std::nullopt},
    {{500, 600, -1, 365, 0, 100}, std::nullopt},
};

TEST(AllowedL1, AgainstIndependentValues)
{
    for (const AllowedCase &c : AllowedCases) {
        const TuningInputs &in = c.inputs;
        SCOPED_TRACE(testing::Message() << in.FreqMin << " " << in.FreqMax << " " << in.CMin << " " << in.CMax << " C4 "
                                        << in.C4);
        const std::optional<calc::Interval> allowed = calc::AllowedL1(in);
        ASSERT_EQ(allowed.has_value(), c.allowed.has_value());
        if (!allowed)
            continue;
        EXPECT_TRUE(Near(allowed->Min, c.allowed->Min, 1e-10));
        if (std::isinf(c.allowed->Max))
            EXPECT_EQ(allowed->Max, c.allowed->Max);
        else
            EXPECT_TRUE(Near(allowed->Max, c.allowed->Max, 1e-10));
    }
}

// Just inside either edge the solver gives 0 < C1 and 0 ≤ C2; just outside it does not.
TEST(AllowedL1, EdgesAreWhereTheSolverChanges)
{
    constexpr double Step = 1e-7;
    const auto solvedAt = [](TuningInputs in, double L1) {
        in.L1 = L1;
        return calc::SolveTuningUnit(in);
    };
    for (const AllowedCase &c : AllowedCases) {
        const std::optional<calc::Interval> allowed = calc::AllowedL1(c.inputs);
        if (!allowed || std::isinf(allowed->Max))
            continue;
        SCOPED_TRACE(testing::Message() << c.inputs.FreqMin << " " << c.inputs.FreqMax << " C4 " << c.inputs.C4);
        for (const double L1 : {allowed->Min * (1 + Step), allowed->Max * (1 - Step)}) {
            const calc::TuningResult r = solvedAt(c.inputs, L1);
            EXPECT_GT(r.C1, 0) << "L1 " << L1;
            EXPECT_GE(r.C2, 0) << "L1 " << L1;
        }
        EXPECT_LT(solvedAt(c.inputs, allowed->Min * (1 - Step)).C1, 0);
        EXPECT_LT(solvedAt(c.inputs, allowed->Max * (1 + Step)).C2, 0);
    }
}

TEST(AllowedL1, WithoutUpperLimitEveryLargerCoilWorks)
{
    const TuningInputs noFixedCapacitance{500, 600, 0, 365, 0, 0};
    const std::optional<calc::Interval> allowed = calc::AllowedL1(noFixedCapacitance);
    ASSERT_TRUE(allowed);
    for (const double factor : {1.001, 10.0, 1e3, 1e6}) {
        TuningInputs in = noFixedCapacitance;
        in.L1 = allowed->Min * factor;
        const calc::TuningResult r = calc::SolveTuningUnit(in);
        EXPECT_GT(r.C1, 0) << "L1 " << in.L1;
        EXPECT_GE(r.C2, 0) << "L1 " << in.L1;
    }
}

// Random designs: edges agree with the solver as in the table.
TEST(AllowedL1, RandomDesignsEdgesAgreeWithTheSolver)
{
    constexpr double Step = 1e-6;
    RandomParts parts(1515);
    const auto logUniform = [&](double lo, double hi) { return parts.LogUniform(lo, hi); };
    int intervals = 0;
    for (int i = 0; i < 2000; ++i) {
        const double FreqMin = logUniform(100, 30000);
        TuningInputs in{FreqMin,           FreqMin * logUniform(1.01, 3), logUniform(1, 30), logUniform(60, 700), 0,
                        logUniform(1, 500)};
        const std::optional<calc::Interval> allowed = calc::AllowedL1(in);
        if (!allowed)
            continue;
        ++intervals;
        SCOPED_TRACE(testing::Message() << in.FreqMin << " " << in.FreqMax << " " << in.CMin << " " << in.CMax << " C4 "
                                        << in.C4);
        in.L1 = std::sqrt(allowed->Min * allowed->Max);
        const calc::TuningResult middle = calc::SolveTuningUnit(in);
        ASSERT_TRUE(middle.C1 > 0 && middle.C2 >= 0);
        in.L1 = allowed->Min * (1 - Step);
        ASSERT_LT(calc::SolveTuningUnit(in).C1, 0);
        in.L1 = allowed->Max * (1 + Step);
        ASSERT_LT(calc::SolveTuningUnit(in).C2, 0);
    }
    EXPECT_GT(intervals, 500);
}

// --- nearest standard values, tolerance spread, dial ---

struct Design {
    TuningInputs inputs;
    struct Pair {
        double C1, C2, FreqMin, FreqMax;
        double spread[4]; // FreqMin low, high; FreqMax low, high
    };
    Pair e6, e12, e24;
};

const Design Designs[] = {
    {Example,
     {1000,
      330,
      498.3190458125728,
      598.36800306378375,
      {473.17242148279252, 529.2628093057677, 560.34749197793962, 645.3557505941826}},
     {1000,
      330,
      498.3190458125728,
      598.36800306378375,
      {485.15886287614029, 512.90475851312342, 578.42242873552372, 620.5310470910971}},
     {1000,
      330,
      498.3190458125728,
      598.36800306378375,
      {491.57827295653415, 505.41475811316801, 588.14164094828512, 609.14723476513379}}},
    {{3500, 3800, 12, 240, 5, 47},
     {680,
      470,
      3584.2702160763373,
      3923.6839355127077,
      {3347.931689848944, 3883.6606415054001, 3629.103390538659, 4304.0629471427948}},
     {680,
      560,
      3495.7266689703513,
      3763.5120389299093,
      {3369.6057041680749, 3637.9455370328889, 3611.6413809138098, 3936.3119875690507}},
     {750,
      510,
      3464.805850040672,
      3778.7983500527875,
      {3401.9934867524097, 3531.4400147500301, 3700.459877237012, 3862.3335923876072}}},
    {{7000, 7200, 5, 30, 1.5, 220},
     {1000,
      100,
      7099.4289802297286,
      7321.5600627697594,
      {6913.2489577655321, 7302.1072946744298, 7118.9687625661438, 7542.5135850713157}},
     {820,
      120,
      6978.0226643182749,
      7170.17160889424,
      {6874.4344516423765, 7086.580434970932, 7058.557599526926, 7287.2581027253979}},
     {820,
      120,
      6978.0226643182749,
      7170.17160889424,
      {6925.6334282770328, 7031.6532857056377, 7113.7075199738533, 7228.0030454250682}}},
    {{1800, 2000, 20, 500, 10, 0},
     {1500,
      1000,
      1837.7629847393087,
      2042.5593597773154,
      {1702.1327998144295, 2014.7809541890403, 1866.4116440008089, 2280.3329733723661}},
     {1800,
      1000,
      1759.5240992206117,
      1972.4606474842759,
      {1691.8780596377137, 1836.5471308286859, 1881.7389398418125, 2077.7130568868809}},
     {1600,
      1000,
      1808.8200265505956,
      2016.5579184805185,
      {1772.5598292740109, 1847.5345181006278, 1968.5205317152127, 2068.2933903714084}}},
    {{5000, 5500, 15, 150, 3.3, 12},
     {680,
      330,
      5115.0327655988457,
      5645.0078400894855,
      {4757.5913613868948, 5573.5997599855395, 5186.6792035735916, 6251.3316242346768}},
     {820,
      330,
      4938.1812408072388,
      5488.2723380316042,
      {4758.3217652995646, 5141.3386891068579, 5251.1023632344681, 5760.8078860854201}},
     {680,
      360,
      5029.617118758607,
      5500.4428249050405,
      {4932.17575769409, 5133.3442185747447, 5377.0926941071836, 5632.6961112911235}}},
};

TEST(StandardPair, NearestInEachSeriesWithItsSpread)
{
    for (const Design &d : Designs) {
        for (const auto &[series, pair] :
             {std::pair{Series::E6, d.e6}, std::pair{Series::E12, d.e12}, std::pair{Series::E24, d.e24}}) {
            SCOPED_TRACE(testing::Message() << calc::SeriesName(series) << " at " << d.inputs.FreqMin);
            const calc::PartsAnalysis analysis = calc::AnalyseParts({d.inputs, series});
            ASSERT_TRUE(analysis.standard);
            EXPECT_EQ(analysis.standard->series, series);
            EXPECT_EQ(analysis.standard->C1, pair.C1);
            EXPECT_EQ(analysis.standard->C2, pair.C2);
            EXPECT_TRUE(Near(analysis.standard->band.FreqMin, pair.FreqMin));
            EXPECT_TRUE(Near(analysis.standard->band.FreqMax, pair.FreqMax));
            ASSERT_TRUE(analysis.spread);
            EXPECT_EQ(analysis.spread->tolerance, calc::CustomaryTolerance(series));
            EXPECT_TRUE(Near(analysis.spread->FreqMin.Min, pair.spread[0]));
            EXPECT_TRUE(Near(analysis.spread->FreqMin.Max, pair.spread[1]));
            EXPECT_TRUE(Near(analysis.spread->FreqMax.Min, pair.spread[2]));
            EXPECT_TRUE(Near(analysis.spread->FreqMax.Max, pair.spread[3]));
        }
    }
}

// The candidates from the ideal values given directly: which pairs are looked at at all.
// Each band is one a particular pair gives exactly, so that pair wins wherever it competes.
TEST(StandardPair, CandidatesAndTheirLimits)
{
    const auto ideal = [](double C1, double C2) {
        calc::TuningResult r;
        r.C1 = C1;
        r.C2 = C2;
        return r;
    };
    const auto bandOf = [](double FreqMin, double FreqMax) {
        TuningInputs in = Example;
        in.FreqMin = FreqMin;
        in.FreqMax = FreqMax;
        return in;
    };
    const TuningInputs of1200And330 = bandOf(484.24574961613016, 589.11127726054666);
    const TuningInputs of1000Alone = bandOf(587.13232416656694, 1073.5056420436573);
    struct Case {
        const char *what;
        TuningInputs inputs;
        Series series;
        double C1, C2;
        std::optional<std::pair<double, double>> pair;
    };
    const Case cases[] = {
        {"an ideal on a series value is the only candidate", of1200And330, Series::E12, 1000, 330,
         std::pair{1000.0, 330.0}},
        {"just above one, the next value up competes", of1200And330, Series::E12, 1000.0000001, 330,
         std::pair{1200.0, 330.0}},
        {"below 1 pF, no capacitor competes", of1000Alone, Series::E12, 1000, 0.4, std::pair{1000.0, 0.0}},
        {"and for a C2 of 0", of1000Alone, Series::E12, 1000, 0, std::pair{1000.0, 0.0}},
        {"and against 1 pF", Example, Series::E12, 982.76, 0.4, std::pair{1000.0, 1.0}},
        {"the worked example", Example, Series::E12, 982.76, 328.56, std::pair{1000.0, 330.0}},
        {"top of the series", Example, Series::E24, 9.1e6, 9.1e6, std::pair{9.1e6, 9.1e6}},
        {"C1 above the series", Example, Series::E24, 9.2e6, 330, std::nullopt},
        {"C2 above the series", Example, Series::E24, 982.76, 9.2e6, std::nullopt},
        {"C1 below 1 pF", Example, Series::E12, 0.9, 330, std::nullopt},
        {"C1 zero", Example, Series::E12, 0, 330, std::nullopt},
        {"C1 negative", Example, Series::E12, -12.92, 4, std::nullopt},
        {"C2 negative", Example, Series::E12, 205.33, -34.79, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<calc::StandardPair> pair = calc::NearestStandardPair(c.inputs, ideal(c.C1, c.C2), c.series);
        ASSERT_EQ(pair.has_value(), c.pair.has_value()) << c.what;
        if (pair) {
            EXPECT_EQ(pair->C1, c.pair->first) << c.what;
            EXPECT_EQ(pair->C2, c.pair->second) << c.what;
            const calc::Band band = calc::BandOf(c.inputs, pair->C1, pair->C2);
            EXPECT_EQ(pair->band.FreqMin, band.FreqMin) << c.what;
            EXPECT_EQ(pair->band.FreqMax, band.FreqMax) << c.what;
        }
    }
}

// A coil so large that every band rounds to nothing ties all four pairs: the first wins.
TEST(StandardPair, TieGoesToTheLowerC1ThenTheLowerC2)
{
    TuningInputs hugeCoil = Example;
    hugeCoil.L1 = 1e300;
    calc::TuningResult ideal;
    ideal.C1 = 982.76;
    ideal.C2 = 328.56;
    const std::optional<calc::StandardPair> pair = calc::NearestStandardPair(hugeCoil, ideal, Series::E12);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->C1, 820);
    EXPECT_EQ(pair->C2, 270);
}

// A negative C4 leaves some pairs without a real resonance: they do not compete, even where
// a band of 0 kHz would be the closest.
TEST(StandardPair, PairsWithoutResonancePassedOver)
{
    calc::TuningResult ideal;
    ideal.C1 = 982.76;
    ideal.C2 = 328.56;
    // Against C4 −230 pF only the pairs with 330 pF keep a positive tank at CMin.
    const TuningInputs nearZero{0.001, 0.001, 10, 365, 200, -230};
    const std::optional<calc::StandardPair> pair = calc::NearestStandardPair(nearZero, ideal, Series::E12);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->C1, 1000);
    EXPECT_EQ(pair->C2, 330);
    const TuningInputs noneResonates{500, 600, 10, 365, 200, -1000};
    EXPECT_FALSE(calc::NearestStandardPair(noneResonates, ideal, Series::E12));
}

TEST(ToleranceSpread, GivenToleranceAndZeroC2)
{
    // 1000 and 330 pF at 10 %, from the table; at 0 % the spread is the band itself.
    const calc::ToleranceSpread ten = calc::SpreadOf(Example, 1000, 330, 10);
    EXPECT_EQ(ten.tolerance, 10);
    EXPECT_TRUE(Near(ten.FreqMin.Min, 485.15886287614029));
    EXPECT_TRUE(Near(ten.FreqMax.Max, 620.5310470910971));
    const calc::ToleranceSpread none = calc::SpreadOf(Example, 1000, 330, 0);
    EXPECT_TRUE(Near(none.FreqMin.Min, 498.3190458125728));
    EXPECT_TRUE(Near(none.FreqMin.Max, 498.3190458125728));
    EXPECT_TRUE(Near(none.FreqMax.Min, 598.36800306378375));
    EXPECT_TRUE(Near(none.FreqMax.Max, 598.36800306378375));
    // Without C2 only C1's tolerance moves the band.
    const calc::ToleranceSpread noC2 = calc::SpreadOf(Example, 1000, 0, 10);
    EXPECT_TRUE(Near(noC2.FreqMin.Min, 581.88031720391386));
    EXPECT_TRUE(Near(noC2.FreqMin.Max, 593.39611445234127));
    EXPECT_TRUE(Near(noC2.FreqMax.Min, 1073.4620806322309));
    EXPECT_TRUE(Near(noC2.FreqMax.Max, 1073.5587845719463));

    const calc::PartsAnalysis custom = calc::AnalyseParts({Example, Series::E12, 10});
    ASSERT_TRUE(custom.spread);
    EXPECT_EQ(custom.spread->FreqMin.Min, ten.FreqMin.Min);
    const calc::PartsAnalysis five = calc::AnalyseParts({Example, Series::E12, 5});
    ASSERT_TRUE(five.spread);
    EXPECT_EQ(five.spread->tolerance, 5);
    EXPECT_TRUE(Near(five.spread->FreqMin.Min, 491.57827295653415));
}

TEST(Dial, ElevenRowsIdealAndStandard)
{
    const double ideal[] = {500.0,
                            506.26734475437267,
                            513.07014595238521,
                            520.48216094465358,
                            528.5916884620656,
                            537.50541364255719,
                            547.35356280749528,
                            558.29692762722503,
                            570.53661290283408,
                            584.3278454998085,
                            600.0};
    const double standard[] = {498.3190458125728,  504.60131300923835, 511.41845260484401, 518.84391054099865,
                               526.96556981323247, 535.88955678032038, 545.74534020240231, 556.69267368354268,
                               568.93122112987725, 582.71417823602721, 598.36800306378375};
    const calc::PartsAnalysis analysis = calc::AnalyseParts({Example});
    ASSERT_EQ(analysis.dial.size(), 11u);
    for (std::size_t i = 0; i < analysis.dial.size(); ++i) {
        const calc::DialRow &row = analysis.dial[i];
        EXPECT_EQ(row.rotation, static_cast<int>(i) * 10);
        ASSERT_TRUE(row.ideal);
        EXPECT_TRUE(Near(*row.ideal, ideal[i])) << row.rotation << " %";
        ASSERT_TRUE(row.standard);
        EXPECT_TRUE(Near(*row.standard, standard[i])) << row.rotation << " %";
    }
    EXPECT_EQ(
        calc::DialFrequency(Example, calc::CurveOf(calc::PlateLaw::Slc, Example.CMin, Example.CMax), 1000, 330, 0.5),
        analysis.dial[5].standard);
}

// The ends of the travel are CMax and CMin exactly, even where CMin is lost beside CMax.
TEST(Dial, EndsOfTheTravelExact)
{
    const TuningInputs farApart{500, 600, 1e-100, 365, 200, 0};
    for (const double C2 : {0.0, 330.0}) {
        for (const calc::PlateLaw law : calc::AllPlateLaws()) {
            const calc::PlateCurve curve = calc::CurveOf(law, farApart.CMin, farApart.CMax);
            EXPECT_EQ(calc::DialFrequency(farApart, curve, 1000, C2, 0), calc::TankFrequency(farApart, 1000, C2, 365));
            EXPECT_EQ(calc::DialFrequency(farApart, curve, 1000, C2, 1),
                      calc::TankFrequency(farApart, 1000, C2, 1e-100));
        }
    }
}

// --- the whole analysis ---

TEST(AnalyseParts, WorkedExample)
{
    const calc::PartsAnalysis analysis = calc::AnalyseParts({Example});
    EXPECT_TRUE(Near(analysis.ideal.C1, 982.76112332088933));
    EXPECT_TRUE(Near(analysis.ideal.C2, 328.55702315473479));
    EXPECT_EQ(analysis.ideal.C1Shown, 982);
    EXPECT_EQ(analysis.ideal.C2Shown, 328);
    EXPECT_FALSE(analysis.ideal.C4TooLarge);
    EXPECT_EQ(analysis.inputs.L1, Example.L1);
    ASSERT_TRUE(analysis.allowedL1);
    EXPECT_TRUE(Near(analysis.allowedL1->Min, 87.209156499664926, 1e-10));
    EXPECT_TRUE(Near(analysis.allowedL1->Max, 647.30766872451261, 1e-10));
    ASSERT_TRUE(analysis.standard);
    EXPECT_EQ(analysis.standard->series, Series::E12);
    EXPECT_EQ(analysis.standard->C1, 1000);
    EXPECT_EQ(analysis.standard->C2, 330);
}

TEST(AnalyseParts, NoStandardPairForANegativeResult)
{
    struct Case {
        double C4;
        bool C4TooLarge;
        double allowedMin, allowedMax;
    };
    // C4 380 makes C2 negative, C4 520 makes C1 negative; the allowed L1 stays.
    const Case cases[] = {{380, false, 87.209156499664926, 180.54036859765011},
                          {520, true, 87.209156499664926, 132.79235817218146}};
    for (const Case &c : cases) {
        TuningInputs in = Example;
        in.C4 = c.C4;
        const calc::PartsAnalysis analysis = calc::AnalyseParts({in, Series::E24});
        EXPECT_EQ(analysis.ideal.C4TooLarge, c.C4TooLarge);
        EXPECT_FALSE(analysis.standard) << "C4 " << c.C4;
        EXPECT_FALSE(analysis.spread) << "C4 " << c.C4;
        ASSERT_EQ(analysis.dial.size(), 11u);
        for (const calc::DialRow &row : analysis.dial)
            EXPECT_FALSE(row.standard) << "C4 " << c.C4;
        for (const calc::DialRow &row : analysis.dial)
            EXPECT_FALSE(row.ideal) << "C4 " << c.C4; // no real pair to turn
        ASSERT_TRUE(analysis.allowedL1) << "C4 " << c.C4;
        EXPECT_TRUE(Near(analysis.allowedL1->Min, c.allowedMin, 1e-10));
        EXPECT_TRUE(Near(analysis.allowedL1->Max, c.allowedMax, 1e-10));
    }
}

// A capacitor entered upside down against its band: the solver answers with a C2 no one can
// buy, and the tank has no resonance at 20 % of the travel. The dial shows no ideal column
// instead of failing.
TEST(AnalyseParts, NoIdealColumnForPartsNoOneCanBuy)
{
    const TuningInputs upsideDown{500, 600, 6410, 365, 200, 0};
    const calc::PartsAnalysis analysis = calc::AnalyseParts({upsideDown});
    EXPECT_TRUE(Near(analysis.ideal.C1, 381.66524710912674));
    EXPECT_TRUE(Near(analysis.ideal.C2, -1912.5655065313959));
    ASSERT_EQ(analysis.dial.size(), 11u);
    for (const calc::DialRow &row : analysis.dial)
        EXPECT_FALSE(row.ideal) << row.rotation << " %";
    EXPECT_TRUE(analysis.marks.empty());
    EXPECT_EQ(FailureOf([&] {
                  calc::DialFrequency(upsideDown, analysis.capacitor, analysis.ideal.C1, analysis.ideal.C2, 0.2);
              }),
              calc::message::InvalidOperation);
}

// Against a negative C4, a 99 % tolerance leaves the low corners without resonance: the pair
// is nearest, but not offered.
TEST(AnalyseParts, PairWhoseCornersLoseResonanceNotOffered)
{
    TuningInputs in = Example;
    in.C4 = -10;
    const calc::PartsAnalysis analysis = calc::AnalyseParts({in, Series::E12, 99});
    ASSERT_TRUE(calc::NearestStandardPair(in, analysis.ideal, Series::E12));
    EXPECT_FALSE(analysis.standard);
    EXPECT_FALSE(analysis.spread);
    for (const calc::DialRow &row : analysis.dial)
        EXPECT_FALSE(row.standard);
    const calc::StandardPair pair = *calc::NearestStandardPair(in, analysis.ideal, Series::E12);
    EXPECT_EQ(FailureOf([&] { calc::SpreadOf(in, pair.C1, pair.C2, 99); }), calc::message::InvalidOperation);
    EXPECT_TRUE(calc::AnalyseParts({in, Series::E12, 10}).standard);
}

// The same failure as the solver's, and the square root's report no more often than once.
class AnalysePartsFailures : public testing::Test {
protected:
    std::vector<std::string> reported;
    const calc::MathErrorReporter recording = [this](const std::string &text) { reported.push_back(text); };
};

TEST_F(AnalysePartsFailures, ThrowsWhatTheSolverThrows)
{
    struct Case {
        TuningInputs inputs;
        const char *message;
        std::size_t reports;
    };
    const Case cases[] = {
        {{500, 600, 10, 365, 0, 100}, calc::message::DivisionByZero, 0},
        {{0, 0, 0, 0, 0, 0}, calc::message::DivisionByZero, 0},
        {{500, 500, 10, 365, 200, 100}, calc::message::DivisionByZero, 0},
        {{500, 500, 10, 10, 200, 100}, calc::message::InvalidOperation, 0},
        {{600, 500, 10, 365, 200, 100}, calc::message::InvalidOperation, 1},
    };
    for (const Case &c : cases) {
        reported.clear();
        EXPECT_EQ(FailureOf([&] { calc::AnalyseParts({c.inputs}, recording); }), c.message);
        ASSERT_EQ(reported.size(), c.reports);
        for (const std::string &text : reported)
            EXPECT_EQ(text, calc::message::SqrtDomain);
    }
    reported.clear();
    calc::AnalyseParts({Example, Series::E6}, recording);
    EXPECT_TRUE(reported.empty());
}

} // namespace

// --- the covering pair, the chosen fit, and what the analysis says about L1 and C2 ---

// 40-digit model: every candidate's band from the tank, the least worst overshoot kept.
TEST(CoveringPair, AgainstTheModel)
{
    const struct {
        TuningInputs inputs;
        Series series;
        std::optional<calc::StandardPair> cover;
    } cases[] = {
        {Example, Series::E12,
         calc::StandardPair{Series::E12, 1500, 270, {481.56487057022252429, 613.99458780446968831}}},
        {Example, Series::E24,
         calc::StandardPair{Series::E24, 1100, 300, {496.1746413125291042, 608.68299799908572822}}},
        {{3500, 3800, 8, 150, 3, 100},
         Series::E24,
         calc::StandardPair{Series::E24, 6200, 510, {3481.7572567185879961, 3821.8482666901809353}}},
        {{1800, 2000, 12, 270, 20, 150},
         Series::E6,
         calc::StandardPair{Series::E6, 680, 150, {1758.35225486869831, 2123.6470414061295742}}},
        {{3500, 3800, 8, 150, 3, 100}, Series::E12, std::nullopt}, // no candidate reaches both edges
        {WithC4(Example, 380), Series::E12, std::nullopt},         // C2 < 0: no ideal pair to start from
        {WithC4(Example, 520), Series::E12, std::nullopt},         // C1 < 0
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.inputs.FreqMin << " kHz, C4 " << c.inputs.C4 << ", "
                                        << calc::SeriesName(c.series));
        const calc::TuningResult ideal = calc::SolveTuningUnit(c.inputs);
        const auto cover = calc::CoveringPair(c.inputs, ideal, c.series);
        ASSERT_EQ(cover.has_value(), c.cover.has_value());
        if (!cover)
            continue;
        EXPECT_EQ(cover->series, c.series);
        EXPECT_EQ(cover->C1, c.cover->C1);
        EXPECT_EQ(cover->C2, c.cover->C2);
        EXPECT_TRUE(Near(cover->band.FreqMin, c.cover->band.FreqMin));
        EXPECT_TRUE(Near(cover->band.FreqMax, c.cover->band.FreqMax));
        const auto nearest = calc::NearestStandardPair(c.inputs, ideal, c.series);
        ASSERT_TRUE(nearest);
        EXPECT_TRUE(nearest->C1 != cover->C1 || nearest->C2 != cover->C2) << "chosen for differing";
    }
}

// The fit chooses the pair of the dial, the marks and the trim; the nearest pair stays.
TEST(AnalyseParts, FitChoosesThePairOfTheDialMarksAndTrim)
{
    // The marks of the pair as bought; those of the trimmed tank are tested with the dial.
    calc::Design design{Example};
    design.dialFor = calc::DialFor::Standard;
    const calc::PartsAnalysis nearest = calc::AnalyseParts(design);
    design.fit = calc::Fit::Cover;
    const calc::PartsAnalysis cover = calc::AnalyseParts(design);
    for (const calc::PartsAnalysis *analysis : {&nearest, &cover}) {
        ASSERT_TRUE(analysis->standard);
        EXPECT_EQ(analysis->standard->C1, 1000);
        ASSERT_TRUE(analysis->cover);
        EXPECT_EQ(analysis->cover->C1, 1500);
        EXPECT_EQ(analysis->cover->C2, 270);
    }
    const struct {
        const calc::PartsAnalysis &analysis;
        double C1, C2;
    } cases[] = {{nearest, 1000, 330}, {cover, 1500, 270}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.C1);
        ASSERT_EQ(calc::ChosenPair(c.analysis)->C1, c.C1);
        ASSERT_TRUE(c.analysis.trim);
        EXPECT_EQ(c.analysis.trim->C1, c.C1);
        EXPECT_EQ(c.analysis.trim->tolerance, 10);
        EXPECT_EQ(c.analysis.dial.back().standard, calc::TankFrequency(Example, c.C1, c.C2, Example.CMin));
        const auto marks = calc::MarksOf(Example, c.analysis.capacitor, c.C1, c.C2);
        ASSERT_EQ(c.analysis.marks.size(), marks.size());
        EXPECT_EQ(c.analysis.marks.front().kHz, marks.front().kHz);
        EXPECT_EQ(c.analysis.marks.back().kHz, marks.back().kHz);
    }
    // The worked example's trim, as a builder reads it.
    const calc::TrimPlan &trim = *nearest.trim;
    EXPECT_NEAR(trim.C2, 331.45, 0.005);
    EXPECT_NEAR(trim.L1, 198.46, 0.005);
    EXPECT_EQ(trim.C2Fixed, 270);
    EXPECT_NEAR(trim.trimmer->Min, 16.91, 0.005);
    EXPECT_NEAR(trim.trimmer->Max, 104.25, 0.005);
    // Without a real ideal pair there are no marks for any parts.
    EXPECT_TRUE(calc::AnalyseParts({WithC4(Example, 380)}).marks.empty());
    EXPECT_FALSE(calc::AnalyseParts({WithC4(Example, 380)}).trim);
}

TEST(AnalyseParts, WhereTheEnteredL1LiesAndANegativeC2)
{
    const auto twoDecimals = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        return std::string(text);
    };
    const struct {
        TuningInputs inputs;
        const char *place;
        bool room, C2Negative;
    } cases[] = {
        {Example, "L1 можно уменьшить в 2.29 раза или увеличить в 3.24 раза", true, false},
        {{500, 600, 10, 365, 80, 100}, "L1 ниже нижней границы", false, false},
        {{500, 600, 10, 365, 700, 100}, "L1 выше верхней границы", false, true},
        {WithC4(Example, 380), "L1 выше верхней границы", false, true},
        {WithC4(Example, 506.3), "L1 выше верхней границы", false, true}, // C1 0.31 pF
        {WithC4(Example, 520), "L1 выше верхней границы", false, false},  // C1 < 0: the C4 warning instead
        {WithC4(Example, 1000), "", false, false},                        // no L1 works
        // Min = (10¹²/K)·(1/500² − 1/600²)/365 = 84.82 µH, and no upper limit.
        {{500, 600, 0, 365, 200, 0}, "L1 можно уменьшить в 2.36 раза или увеличить без предела", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "L1 " << c.inputs.L1 << " C4 " << c.inputs.C4);
        const calc::PartsAnalysis analysis = calc::AnalyseParts({c.inputs});
        EXPECT_EQ(calc::words::L1PlaceText(analysis, twoDecimals), c.place);
        EXPECT_EQ(analysis.C2Negative, c.C2Negative);
        ASSERT_EQ(analysis.l1Room.has_value(), c.room);
        if (!c.room)
            continue;
        EXPECT_EQ(analysis.l1Room->shrink, c.inputs.L1 / analysis.allowedL1->Min);
        EXPECT_EQ(analysis.l1Room->grow, analysis.allowedL1->Max / c.inputs.L1);
    }
}

TEST(AnalyseParts, C2NegativeSentences)
{
    EXPECT_EQ(calc::C2NegativeMessage("87,209", "180,54"),
              "Емкость C2 получилась отрицательной: индуктивность L1 слишком велика. Допустимая L1 — от 87,209 до "
              "180,54 мкГн.");
    EXPECT_STREQ(calc::C2NegativeNoL1Message,
                 "Емкость C2 получилась отрицательной: при этих диапазоне, конденсаторе и C4 подходящей L1 нет.");
}

TEST(AnalyseParts, SeriesOfferedAndTheDefault)
{
    const std::vector<Series> all(calc::AllSeries().begin(), calc::AllSeries().end());
    EXPECT_EQ(all, (std::vector<Series>{Series::E6, Series::E12, Series::E24}));
    EXPECT_EQ(calc::AnalyseParts({Example}).series, calc::DefaultSeries);
    EXPECT_EQ(calc::DefaultSeries, Series::E12);
}

// The design is for the capacitor measured, whatever ends were typed.
TEST(AnalyseParts, AMeasuredCapacitorBringsItsEnds)
{
    const calc::PlateCurve measured{std::nullopt, {{0, 300}, {0.5, 100}, {1, 20}}, 20, 300};
    const calc::PartsAnalysis analysis = calc::AnalyseParts({Example, Series::E12, std::nullopt, measured});
    const TuningInputs ends{500, 600, 20, 300, 200, 100};
    EXPECT_EQ(analysis.inputs.CMin, 20);
    EXPECT_EQ(analysis.inputs.CMax, 300);
    EXPECT_EQ(analysis.ideal.C1, calc::SolveTuningUnit(ends).C1);
    EXPECT_EQ(analysis.ideal.C2, calc::SolveTuningUnit(ends).C2);
    EXPECT_STREQ(calc::CurveKey(analysis.capacitor), "table");
    ASSERT_TRUE(analysis.standard);
    ASSERT_TRUE(analysis.dial[5].standard);
    EXPECT_EQ(*analysis.dial[5].standard, calc::TankFrequency(ends, analysis.standard->C1, analysis.standard->C2, 100));
}

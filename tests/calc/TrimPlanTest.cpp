// The trim plan against a 40-digit model (the root found by bisection in decimal arithmetic),
// and the band the trimmed parts give, from the tank itself.
#include "calc/parts/PartsAnalysis.h"
#include "calc/parts/TrimPlan.h"
#include "tests/calc/RandomParts.h"
#include "tests/calc/WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using calc::Series;
using calc::TuningInputs;

} // namespace

TEST(TrimPlan, AgainstTheModel)
{
    const struct {
        const char *name;
        TuningInputs inputs;
        double C1;
        Series series;
        double tolerance;
        double C2, L1;
        std::optional<calc::Interval> C2Range, L1Range;
        std::optional<double> C2Fixed;
    } cases[] = {
        {"worked example", Example, 1000, Series::E12, 10, 331.4478836068201965593856622581796154140,
         198.4615655090449655355887931528912890242,
         calc::Interval{313.9080375392037516436311329583146613108, 347.2466554826332440112630296122205696398},
         calc::Interval{190.3386960657801996935153766123135166786, 208.0571712292921744268970317169477231347}, 270},
        {"80 m, E24 ±5 %",
         {3500, 3800, 8, 150, 3, 100},
         3600,
         Series::E24,
         5,
         542.803539635754781048611338368765527244,
         3.036413698998061056835878781832394678836,
         calc::Interval{537.412532779858202752756065024390558188, 547.808197257491690775477328792068015581},
         calc::Interval{3.000852859867942701377649568807877789818, 3.075369043509558459854260609331041651900},
         510},
        // Below a picofarad no series value fits: the trimmer does it all.
        {"no fixed part", WithC4(Example, 340), 330, Series::E12, 10, 8.85210664498116466826219711116789638585,
         196.6332561283252832448412084880151208889,
         calc::Interval{0.1945034841476226465421009792757717969250, 17.33746853320843369258691401993154996246},
         calc::Interval{192.5493385822668371959402068371267888220, 201.1167302551395150519335816431696685633}, 0},
        // 264 pF, at the low corner, has no C2 ≥ 0 (the root crosses 0 at 296.26 pF).
        {"no ranges", WithC4(Example, 340), 330, Series::E6, 20, 8.85210664498116466826219711116789638585,
         196.6332561283252832448412084880151208889, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = calc::PlanTrim(c.inputs, c.C1, c.series, c.tolerance);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->C1, c.C1);
        EXPECT_EQ(plan->tolerance, c.tolerance);
        EXPECT_TRUE(Near(plan->C2, c.C2, 1e-13));
        EXPECT_TRUE(Near(plan->L1, c.L1, 1e-13));
        ASSERT_EQ(plan->C2Range.has_value(), c.C2Range.has_value());
        ASSERT_EQ(plan->L1Range.has_value(), c.L1Range.has_value());
        ASSERT_EQ(plan->C2Fixed, c.C2Fixed);
        ASSERT_EQ(plan->trimmer.has_value(), c.C2Range.has_value());
        if (!c.C2Range)
            continue;
        EXPECT_TRUE(Near(plan->C2Range->Min, c.C2Range->Min, 1e-13));
        EXPECT_TRUE(Near(plan->C2Range->Max, c.C2Range->Max, 1e-13));
        EXPECT_TRUE(Near(plan->L1Range->Min, c.L1Range->Min, 1e-13));
        EXPECT_TRUE(Near(plan->L1Range->Max, c.L1Range->Max, 1e-13));
        // The fixed part at the top of its tolerance with the least C2 wanted, at the bottom with the most.
        const double t = c.tolerance / 100;
        EXPECT_TRUE(Near(plan->trimmer->Min, c.C2Range->Min - *c.C2Fixed * (1 + t), 1e-12));
        EXPECT_TRUE(Near(plan->trimmer->Max, c.C2Range->Max - *c.C2Fixed * (1 - t), 1e-13));
    }
}

// The worked example as the page lists it: 270 pF, since 330 pF at +10 % is above the least
// C2 wanted, and a trimmer from 16,91 to 104,25 pF.
TEST(TrimPlan, WorkedExampleTrimmerCoversTheFixedPartsTolerance)
{
    const auto plan = calc::PlanTrim(Example, 1000, Series::E12, 10);
    ASSERT_TRUE(plan && plan->trimmer);
    EXPECT_EQ(plan->C2Fixed, 270);
    EXPECT_TRUE(Near(plan->trimmer->Min, 16.9080375392037516436311329583146613108, 1e-12));
    EXPECT_TRUE(Near(plan->trimmer->Max, 104.2466554826332440112630296122205696398, 1e-13));
}

TEST(TrimPlan, NoneWithoutACircuitOrAC2ForTheNominalC1)
{
    const struct {
        const char *name;
        TuningInputs inputs;
        double C1;
    } cases[] = {
        {"nominal C1 without a C2 ≥ 0", WithC4(Example, 340), 270},
        {"C1 of nothing", Example, 0},
        {"negative C1", Example, -1000},
        {"band upside down", {600, 500, 10, 365, 200, 100}, 1000},
        {"no band", {500, 500, 10, 365, 200, 100}, 1000},
        {"capacitor upside down", {500, 600, 365, 10, 200, 100}, 1000},
        {"negative C4", WithC4(Example, -1), 1000},
        {"negative CMin", {500, 600, -1, 365, 200, 100}, 1000},
        {"no lower edge", {0, 600, 10, 365, 200, 100}, 1000},
        {"infinite edge", {500, INFINITY, 10, 365, 200, 100}, 1000},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(calc::PlanTrim(c.inputs, c.C1, Series::E12, 10)) << c.name;
    // A tolerance of 100 % or more leaves no actual C1 at the low corner: no ranges.
    const auto whole = calc::PlanTrim(Example, 1000, Series::E12, 100);
    ASSERT_TRUE(whole);
    EXPECT_FALSE(whole->C2Range);
}

// Over random designs: the parts as trimmed give the entered band, at the nominal C1 and at
// both ends of the tolerance, and no C1 between the ends needs a C2 or an L1 beyond the ranges.
TEST(TrimPlan, TrimmedPartsGiveTheBandAndTheRangesHoldEveryC1)
{
    constexpr int Wanted = 300;
    constexpr int Inside = 8; // C1 values checked between the ends
    RandomParts parts(2112);
    int checked = 0;
    for (int attempt = 0; attempt < 100'000 && checked < Wanted; ++attempt) {
        const double FreqMin = parts.LogUniform(100, 30000);
        const TuningInputs in{FreqMin,
                              FreqMin * parts.LogUniform(1.005, 2),
                              parts.LogUniform(2, 30),
                              parts.LogUniform(60, 700),
                              0,
                              parts.Uniform(0, 500)};
        const double C1 = parts.LogUniform(10, 5000);
        const double tolerance = parts.Uniform(0, 25);
        const auto plan = calc::PlanTrim(in, C1, Series::E12, tolerance);
        if (!plan || !plan->C2Range)
            continue;
        ++checked;
        SCOPED_TRACE(testing::Message() << in.FreqMin << " … " << in.FreqMax << " kHz, " << in.CMin << " … " << in.CMax
                                        << " pF, C4 " << in.C4 << ", C1 " << C1 << " ±" << tolerance);
        const auto bandWith = [&](double c, double C2, double L1) {
            TuningInputs trimmed = in;
            trimmed.L1 = L1;
            return calc::BandOf(trimmed, c, C2);
        };
        const calc::Band nominal = bandWith(C1, plan->C2, plan->L1);
        ASSERT_TRUE(Near(nominal.FreqMin, in.FreqMin, 1e-9));
        ASSERT_TRUE(Near(nominal.FreqMax, in.FreqMax, 1e-9));
        for (int i = 0; i <= Inside + 1; ++i) {
            const double c = C1 * (1 - tolerance / 100 + 2 * tolerance / 100 * i / (Inside + 1));
            const auto at = calc::PlanTrim(in, c, Series::E12, 0);
            ASSERT_TRUE(at) << "C1 " << c;
            const double slack = 1e-12 * plan->C2Range->Max;
            EXPECT_GE(at->C2, plan->C2Range->Min - slack) << "C1 " << c;
            EXPECT_LE(at->C2, plan->C2Range->Max + slack) << "C1 " << c;
            EXPECT_GE(at->L1, plan->L1Range->Min * (1 - 1e-12)) << "C1 " << c;
            EXPECT_LE(at->L1, plan->L1Range->Max * (1 + 1e-12)) << "C1 " << c;
            const calc::Band band = bandWith(c, at->C2, at->L1);
            ASSERT_TRUE(Near(band.FreqMin, in.FreqMin, 1e-9)) << "C1 " << c;
            ASSERT_TRUE(Near(band.FreqMax, in.FreqMax, 1e-9)) << "C1 " << c;
        }
        // The worst tanks: C1 at an end of its tolerance, the fixed C2 at an end of its own. The
        // trimmer set within its span makes each give the band, and two of them need its ends.
        const double fixed = *plan->C2Fixed;
        const double t = tolerance / 100;
        EXPECT_LE(fixed * (1 + t), plan->C2Range->Min);
        double least = INFINITY, most = -INFINITY;
        for (const double c : {C1 * (1 - t), C1 * (1 + t)})
            for (const double f : {fixed * (1 - t), fixed * (1 + t)}) {
                SCOPED_TRACE(testing::Message() << "C1 " << c << ", fixed C2 " << f);
                const auto at = calc::PlanTrim(in, c, Series::E12, 0);
                ASSERT_TRUE(at);
                const double trimmer = at->C2 - f;
                least = std::min(least, trimmer);
                most = std::max(most, trimmer);
                const double slack = 1e-12 * plan->C2Range->Max;
                EXPECT_GE(trimmer, plan->trimmer->Min - slack);
                EXPECT_LE(trimmer, plan->trimmer->Max + slack);
                const calc::Band band = bandWith(c, f + trimmer, at->L1);
                ASSERT_TRUE(Near(band.FreqMin, in.FreqMin, 1e-9));
                ASSERT_TRUE(Near(band.FreqMax, in.FreqMax, 1e-9));
            }
        EXPECT_NEAR(least, plan->trimmer->Min, 1e-9 * plan->C2Range->Max);
        EXPECT_NEAR(most, plan->trimmer->Max, 1e-9 * plan->C2Range->Max);
        // The fixed part is the largest that leaves room: the next value at its top is too much.
        const double next = [&]() -> double {
            for (const double value : calc::SeriesValues(Series::E12))
                if (value > fixed)
                    return value;
            return INFINITY;
        }();
        EXPECT_GT(next * (1 + t), plan->C2Range->Min);
    }
    EXPECT_EQ(checked, Wanted);
}

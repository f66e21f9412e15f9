#include "calc/dial/DialMarks.h"
#include "calc/parts/PartsAnalysis.h"
#include "tests/calc/WorkedExample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using calc::Band;
using calc::TuningInputs;

// The rotation of a straight-line-capacitance capacitor at which the pair resonates at f kHz,
// solved from the resonance by hand: 1/(C1 series (C2 + C3)) + C4.
double SlcRotationFor(const TuningInputs &in, double C1, double C2, double f)
{
    const double tank = 1e12 / (calc::K * in.L1 * 1e-6 * (f * 1e3) * (f * 1e3)); // pF
    const double branch = tank - in.C4;
    const double parallel = branch * C1 / (C1 - branch); // C2 + C3
    return (in.CMax - (parallel - C2)) / (in.CMax - in.CMin);
}

calc::PlateCurve Slc(const TuningInputs &in) { return calc::CurveOf(calc::PlateLaw::Slc, in.CMin, in.CMax); }

} // namespace

// Worked out by hand from the rule: the largest 1-2-5 step with five labels in the band.
TEST(DialSteps, LargestRoundStepWithFiveLabels)
{
    const struct {
        Band band;
        double label, tick;
    } cases[] = {
        {{500, 600}, 20, 5},         // 50 gives three
        {{498.319, 598.368}, 20, 5}, // 500 … 580
        {{3500, 3800}, 50, 10},      // 100 gives four
        {{7000, 7200}, 50, 10},       {{5053.9, 5500}, 100, 20},
        {{144000, 146000}, 500, 100}, {{10, 11}, 0.2, 0.05},           // a quarter of a 2
        {{1.0, 1.3}, 0.05, 0.01},     {{520, 599.99999999999}, 20, 5}, // 600 within a relative 1e-9 of the end counts
        {{520, 599.9999}, 10, 2},                                      // and further off it does not
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.band.FreqMin << " … " << c.band.FreqMax);
        const auto steps = calc::DialStepsFor(c.band);
        ASSERT_TRUE(steps);
        EXPECT_DOUBLE_EQ(steps->label, c.label);
        EXPECT_DOUBLE_EQ(steps->tick, c.tick);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Band band : {Band{600, 500}, Band{500, 500}, Band{nan, 600}, Band{500, inf}, Band{1e25, 1e25 + 1e10},
                            Band{1e-310, 2e-310}})
        EXPECT_FALSE(calc::DialStepsFor(band)) << band.FreqMin << " … " << band.FreqMax;
}

TEST(DialMarks, RotationsAsTheResonanceGivesThem)
{
    const calc::TuningResult ideal = calc::SolveTuningUnit(Example);
    for (const double f : {500.5, 512.0, 550.0, 587.25, 599.5}) {
        SCOPED_TRACE(f);
        const auto rotation = calc::RotationAt(Example, Slc(Example), ideal.C1, ideal.C2, f);
        ASSERT_TRUE(rotation);
        EXPECT_NEAR(*rotation, SlcRotationFor(Example, ideal.C1, ideal.C2, f), 1e-12);
    }
    // The ideal pair's band is the entered one to rounding.
    EXPECT_NEAR(calc::RotationAt(Example, Slc(Example), ideal.C1, ideal.C2, 500).value_or(-1), 0, 1e-12);
    EXPECT_NEAR(calc::RotationAt(Example, Slc(Example), ideal.C1, ideal.C2, 600).value_or(-1), 1, 1e-12);
    EXPECT_FALSE(calc::RotationAt(Example, Slc(Example), ideal.C1, ideal.C2, 499));
    EXPECT_FALSE(calc::RotationAt(Example, Slc(Example), ideal.C1, ideal.C2, 601));
}

// The ticks run on round frequencies from one end of the band to the other, at the rotations
// the resonance gives; the band's own step, 20 kHz, is among them throughout.
TEST(DialMarks, EveryTickWithinTheBandAtItsRotation)
{
    const calc::TuningResult ideal = calc::SolveTuningUnit(Example);
    const std::vector<calc::DialMark> marks = calc::MarksOf(Example, Slc(Example), ideal.C1, ideal.C2);
    ASSERT_FALSE(marks.empty());
    std::vector<double> every20;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(marks[i].kHz);
        if (i > 0) {
            EXPECT_GT(marks[i].kHz, marks[i - 1].kHz);
        }
        EXPECT_EQ(std::round(marks[i].kHz), marks[i].kHz);
        if (std::fmod(marks[i].kHz, 20) == 0)
            every20.push_back(marks[i].kHz);
        EXPECT_NEAR(marks[i].rotation, SlcRotationFor(Example, ideal.C1, ideal.C2, marks[i].kHz), 1e-12);
    }
    EXPECT_EQ(every20, (std::vector<double>{500, 520, 540, 560, 580, 600}));
    EXPECT_EQ(marks.front().kHz, 500);
    EXPECT_EQ(marks.back().kHz, 600);
    EXPECT_NEAR(marks.front().rotation, 0, 1e-12);
    EXPECT_NEAR(marks.back().rotation, 1, 1e-12);
}

// The ideal dial's 100 % end comes out as 3799.9999999999995 kHz: its 3800 mark still belongs to it.
TEST(DialMarks, AnEndMarkLostOnlyToRoundingStays)
{
    const TuningInputs in{3500, 3800, 8, 150, 3, 100};
    const calc::TuningResult ideal = calc::SolveTuningUnit(in);
    const std::vector<calc::DialMark> marks = calc::MarksOf(in, Slc(in), ideal.C1, ideal.C2);
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.front().kHz, 3500);
    EXPECT_EQ(marks.back().kHz, 3800);
    EXPECT_TRUE(marks.back().labelled);
    EXPECT_EQ(marks.back().rotation, 1);
    EXPECT_EQ(marks.size(), 31u); // every 10 kHz
}

TEST(DialMarks, NoScaleForPartsOneCannotBuy)
{
    for (const double C4 : {520.0, 380.0}) { // C1 < 0, then C2 < 0
        TuningInputs in = Example;
        in.C4 = C4;
        const calc::PartsAnalysis analysis = calc::AnalyseParts({in});
        const calc::DialFace &face = analysis.face;
        EXPECT_FALSE(face.ideal) << C4;
        EXPECT_FALSE(face.standard) << C4;
        EXPECT_TRUE(analysis.marks.empty()) << C4;
    }
}

namespace {

struct LawDial {
    calc::PlateLaw law;
    double at25, at50, at75; // kHz at 25, 50 and 75 % of the rotation
    double r520, r550, r580; // rotations of 520, 550 and 580 kHz
};

// 40-digit model: the pair 1000 / 330 pF of the worked example, C3 from each law's formula,
// the frequencies from the tank, the rotations by bisection on the law.
const LawDial LawDials[] = {
    {calc::PlateLaw::Slc, 515.05002680800157577, 535.88955678032039032, 562.63617032256115635, 0.3148039888512919604,
     0.64015592586832725797, 0.88126116529543063738},
    {calc::PlateLaw::Slw, 525.63567594099367852, 554.29317206745383828, 580.42783067335699343, 0.20017398422428628324,
     0.46218700284305258563, 0.74537703965969193121},
    {calc::PlateLaw::Slf, 572.47961912753692104, 589.53878096905509665, 595.58915597889142646, 0.039777506039375819247,
     0.12453182835989227983, 0.32639187156936322332},
    {calc::PlateLaw::Log, 546.77393456517131654, 576.71619341813857318, 591.68797673221604327, 0.10161519777865754555,
     0.27089551891153679231, 0.54088419100677576079},
};

} // namespace

TEST(DialMarks, EachLawsFrequenciesAndRotations)
{
    for (const LawDial &c : LawDials) {
        SCOPED_TRACE(calc::PlateLawKey(c.law));
        const calc::PlateCurve curve = calc::CurveOf(c.law, Example.CMin, Example.CMax);
        EXPECT_NEAR(calc::DialFrequency(Example, curve, 1000, 330, 0.25), c.at25, c.at25 * 1e-13);
        EXPECT_NEAR(calc::DialFrequency(Example, curve, 1000, 330, 0.5), c.at50, c.at50 * 1e-13);
        EXPECT_NEAR(calc::DialFrequency(Example, curve, 1000, 330, 0.75), c.at75, c.at75 * 1e-13);
        EXPECT_NEAR(calc::RotationAt(Example, curve, 1000, 330, 520).value_or(-1), c.r520, 1e-12);
        EXPECT_NEAR(calc::RotationAt(Example, curve, 1000, 330, 550).value_or(-1), c.r550, 1e-12);
        EXPECT_NEAR(calc::RotationAt(Example, curve, 1000, 330, 580).value_or(-1), c.r580, 1e-12);

        // The law moves the marks, and with them where the labels find room: from 500 kHz to
        // this pair's 598.37, each at the law's own rotation.
        const std::vector<calc::DialMark> marks = calc::MarksOf(Example, curve, 1000, 330);
        ASSERT_FALSE(marks.empty());
        EXPECT_EQ(marks.front().kHz, 500);
        EXPECT_GE(marks.back().kHz, 595);
        EXPECT_LT(marks.back().kHz, 598.37);
        bool has520 = false;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (i > 0) {
                EXPECT_LT(marks[i - 1].rotation, marks[i].rotation) << marks[i].kHz;
            }
            EXPECT_NEAR(marks[i].rotation, calc::RotationAt(Example, curve, 1000, 330, marks[i].kHz).value_or(-1),
                        1e-15);
            if (marks[i].kHz == 520) {
                has520 = true;
                EXPECT_NEAR(marks[i].rotation, c.r520, 1e-12);
            }
        }
        EXPECT_TRUE(has520);
    }
}

// The closed form against the forward formula, over the whole travel of every law.
TEST(DialMarks, RotationUndoesTheDial)
{
    const TuningInputs in{3500, 3800, 8, 150, 3, 100};
    for (const calc::PlateLaw law : calc::AllPlateLaws()) {
        const calc::PlateCurve curve = calc::CurveOf(law, in.CMin, in.CMax);
        for (int step = 1; step < 100; ++step) {
            const double rotation = step / 100.0;
            const double kHz = calc::DialFrequency(in, curve, 3300, 560, rotation);
            EXPECT_NEAR(calc::RotationAt(in, curve, 3300, 560, kHz).value_or(-1), rotation, 1e-9)
                << calc::PlateLawKey(law) << " at " << kHz;
        }
    }
}

TEST(DialMarks, FaceDrawnWithTheAnalysisCapacitor)
{
    const calc::PlateCurve slf = calc::CurveOf(calc::PlateLaw::Slf, Example.CMin, Example.CMax);
    calc::Design design{Example, calc::Series::E12, std::nullopt, slf};
    design.dialFor = calc::DialFor::Standard; // the pair as bought: its own band
    const calc::PartsAnalysis analysis = calc::AnalyseParts(design);
    const calc::DialFace &face = analysis.face;
    ASSERT_TRUE(face.ideal);
    ASSERT_TRUE(face.standard);
    // Every 5 kHz from 500 to 595 on the standard pair's band, the window's even ticks.
    ASSERT_EQ(face.standard->marks.size(), 20u);
    EXPECT_EQ(face.standard->marks[4].kHz, 520);
    EXPECT_NEAR(face.standard->marks[4].rotation, LawDials[2].r520, 1e-12);
    EXPECT_NEAR(face.standard->band.FreqMin, 498.3190458125727980091973492595091624624, 1e-10);
    // 500 kHz is on the standard pair's dial, 600 kHz beyond its end.
    EXPECT_TRUE(face.standard->lowerEdge);
    EXPECT_FALSE(face.standard->upperEdge);
    EXPECT_NEAR(face.ideal->lowerEdge.value_or(-1), 0, 1e-12);
    EXPECT_NEAR(face.ideal->upperEdge.value_or(-1), 1, 1e-12);
}

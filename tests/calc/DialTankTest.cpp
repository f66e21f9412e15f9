// The tank the dial is drawn for: by default the one the page's parts list builds (the
// standard C1, C2 and L1 as the trim plan sets them), which tunes exactly the band; on request
// the standard pair as bought. Each mark's rotation is checked against that tank solved by
// hand, f = 1/(2π√(L·Ctot)), and the plate law inverted by hand.
#include "calc/parts/PartsAnalysis.h"
#include "calc/report/PartsJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using calc::DialFor;
using calc::DialTank;
using calc::PlateLaw;
using calc::TuningInputs;

// The designs a builder tried: 500–600 kHz (the worked example), 80 m with a 12–365 pF
// capacitor, 5 MHz with 10–150 pF, 160 m, and 40 m with 5–25 pF.
const TuningInputs Designs[] = {
    {500, 600, 10, 365, 200, 100},  {3500, 3800, 12, 365, 10, 50}, {5000, 5500, 10, 150, 10, 20},
    {1800, 2000, 10, 365, 20, 100}, {7000, 7100, 5, 25, 20, 10},
};
const PlateLaw Laws[] = {PlateLaw::Slc, PlateLaw::Slf, PlateLaw::Log};

// The rotation at which L in parallel with C4 and C1 in series with (C2 + C3) resonates at f.
double RotationByHand(PlateLaw law, const TuningInputs &in, double C1, double C2, double L1, double kHz)
{
    const long double f = kHz * 1e3L;
    const long double total = 1e12L / (4 * std::acos(-1.0L) * std::acos(-1.0L) * L1 * 1e-6L * f * f); // pF
    const long double series = total - in.C4;
    const long double C3 = series * C1 / (C1 - series) - C2;
    const long double cMin = in.CMin, cMax = in.CMax;
    switch (law) {
    case PlateLaw::Slf:
        return static_cast<double>((1 / std::sqrt(C3) - 1 / std::sqrt(cMax))
                                   / (1 / std::sqrt(cMin) - 1 / std::sqrt(cMax)));
    case PlateLaw::Log:
        return static_cast<double>(std::log(C3 / cMax) / std::log(cMin / cMax));
    default:
        return static_cast<double>((cMax - C3) / (cMax - cMin));
    }
}

calc::PartsAnalysis Analysed(const TuningInputs &in, PlateLaw law, DialFor dialFor)
{
    calc::Design design(in, calc::Series::E12, 10, calc::CurveOf(law, in.CMin, in.CMax));
    design.dialFor = dialFor;
    return calc::AnalyseParts(design);
}

std::string Named(const TuningInputs &in, PlateLaw law)
{
    return std::to_string(in.FreqMin) + "–" + std::to_string(in.FreqMax) + " kHz, " + calc::PlateLawKey(law);
}

TEST(DialTank, TrimmedByDefaultEveryMarkWhereThatTankTunesAndTheEdgesAtTheEnds)
{
    for (const TuningInputs &in : Designs)
        for (const PlateLaw law : Laws) {
            SCOPED_TRACE(Named(in, law));
            const calc::PartsAnalysis analysis = Analysed(in, law, calc::Design().dialFor);
            ASSERT_TRUE(analysis.trim);
            ASSERT_TRUE(analysis.dialTank);
            const DialTank &tank = *analysis.dialTank;
            EXPECT_EQ(tank.kind, DialTank::Kind::Trimmed);
            EXPECT_EQ(tank.C1, analysis.standard->C1);
            EXPECT_EQ(tank.C2, analysis.trim->C2);
            EXPECT_EQ(tank.L1, analysis.trim->L1);
            ASSERT_GE(analysis.marks.size(), 5u);
            for (const calc::DialMark &mark : analysis.marks)
                EXPECT_NEAR(mark.rotation, RotationByHand(law, in, tank.C1, tank.C2, tank.L1, mark.kHz), 1e-9)
                    << mark.kHz << " kHz";
            ASSERT_TRUE(analysis.dialScale);
            EXPECT_NEAR(analysis.dialScale->lowerEdge.value_or(-1), 0, 1e-9);
            EXPECT_NEAR(analysis.dialScale->upperEdge.value_or(-1), 1, 1e-9);
            EXPECT_TRUE(calc::MissedEdges(*analysis.dialScale, analysis.inputs).empty());
            ASSERT_TRUE(analysis.face.standard);
            for (const calc::DialMark &mark : analysis.face.standard->marks) // the window's dial too
                EXPECT_NEAR(mark.rotation, RotationByHand(law, in, tank.C1, tank.C2, tank.L1, mark.kHz), 1e-9)
                    << "window, " << mark.kHz << " kHz";
            EXPECT_NE(calc::PartsReportJson(analysis).find("\"dialFor\": \"trimmed\""), std::string::npos);
        }
}

TEST(DialTank, StandardThePairAsBoughtWithTheEnteredCoil)
{
    for (const TuningInputs &in : Designs)
        for (const PlateLaw law : Laws) {
            SCOPED_TRACE(Named(in, law));
            const calc::PartsAnalysis analysis = Analysed(in, law, DialFor::Standard);
            ASSERT_TRUE(analysis.standard);
            ASSERT_TRUE(analysis.dialTank);
            const DialTank &tank = *analysis.dialTank;
            EXPECT_EQ(tank.kind, DialTank::Kind::Standard);
            EXPECT_FALSE(tank.trimAsked);
            EXPECT_EQ(tank.C1, analysis.standard->C1);
            EXPECT_EQ(tank.C2, analysis.standard->C2);
            EXPECT_EQ(tank.L1, in.L1);
            for (const calc::DialMark &mark : analysis.marks)
                EXPECT_NEAR(mark.rotation, RotationByHand(law, in, tank.C1, tank.C2, in.L1, mark.kHz), 1e-9)
                    << mark.kHz << " kHz";
            EXPECT_NE(calc::PartsReportJson(analysis).find("\"dialFor\": \"standard\""), std::string::npos);
        }
}

// 40 m with 5–25 pF: the pair as bought tunes above the band, so its low edge is missed, and
// the line under the dial says where the scale starts instead.
TEST(DialTank, TheEdgesTheStandardPairMisses)
{
    const TuningInputs in = Designs[4];
    const calc::PartsAnalysis analysis = Analysed(in, PlateLaw::Slc, DialFor::Standard);
    ASSERT_TRUE(analysis.dialScale);
    const calc::Band band = analysis.standard->band;
    ASSERT_GT(band.FreqMin, in.FreqMin);
    const auto missed = calc::MissedEdges(*analysis.dialScale, in);
    ASSERT_FALSE(missed.empty());
    EXPECT_FALSE(missed.front().upper);
    EXPECT_FALSE(missed.front().beyondHigh);
    EXPECT_EQ(missed.front().kHz, 7000);
    EXPECT_EQ(missed.front().scaleEnd, band.FreqMin);
}

// No trim plan for this design (the nominal C1 needs a C2 below 0): the dial is the standard
// pair's, and the analysis keeps that trimming was asked for.
TEST(DialTank, WithoutATrimPlanThePairAsBought)
{
    const TuningInputs in{1800, 2000, 10, 365, 30, 200};
    const calc::PartsAnalysis analysis = Analysed(in, PlateLaw::Slc, DialFor::Trimmed);
    ASSERT_TRUE(analysis.standard);
    ASSERT_FALSE(analysis.trim);
    ASSERT_TRUE(analysis.dialTank);
    EXPECT_EQ(analysis.dialTank->kind, DialTank::Kind::Standard);
    EXPECT_TRUE(analysis.dialTank->trimAsked);
    EXPECT_EQ(analysis.dialTank->C2, analysis.standard->C2);
    EXPECT_NE(calc::PartsReportJson(analysis).find("\"dialFor\": \"standard\""), std::string::npos);
}

} // namespace

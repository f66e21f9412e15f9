// The plate laws against a 40-digit model of their formulas, and their inverses.
#include "calc/Failure.h"
#include "calc/Messages.h"
#include "calc/tank/PlateLaw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using calc::PlateLaw;

constexpr double CMin = 10;
constexpr double CMax = 365;

struct LawCase {
    PlateLaw law;
    const char *key, *name;
    double at25, at50, at75; // pF at 25, 50 and 75 % of the rotation
};

// 40-digit model: the formulas of each law evaluated in decimal arithmetic.
const LawCase Laws[] = {
    {PlateLaw::Slc, "slc", "прямоемкостный", 276.25, 187.5, 98.75},
    {PlateLaw::Slw, "slw", "прямоволновый", 228.5932112004898328905256, 123.957614933986434380131,
     51.09321120048982578509822},
    {PlateLaw::Slf, "slf", "прямочастотный", 71.43806220512145443990448, 29.4455488026597294037856,
     15.96722833907229777139491},
    {PlateLaw::Log, "log", "логарифмический", 148.4976730518363865485298, 60.41522986797286165483456,
     24.57950973228979307805275},
};

} // namespace

TEST(PlateLaw, CapacitanceAtKnownRotations)
{
    ASSERT_EQ(calc::AllPlateLaws().size(), std::size(Laws));
    for (const LawCase &c : Laws) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(calc::AllPlateLaws()[static_cast<std::size_t>(&c - Laws)], c.law);
        const calc::PlateCurve curve = calc::CurveOf(c.law, CMin, CMax);
        EXPECT_EQ(calc::CapacitanceAt(curve, 0), CMax);
        EXPECT_EQ(calc::CapacitanceAt(curve, 1), CMin);
        const double rotations[] = {0.25, 0.5, 0.75};
        const double expected[] = {c.at25, c.at50, c.at75};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(calc::CapacitanceAt(curve, rotations[i]), expected[i], expected[i] * 1e-14) << rotations[i];
            const auto back = calc::RotationAtCapacitance(curve, expected[i]);
            ASSERT_TRUE(back);
            EXPECT_NEAR(*back, rotations[i], 1e-14);
        }
        EXPECT_EQ(calc::RotationAtCapacitance(curve, CMax), 0.0);
        EXPECT_EQ(calc::RotationAtCapacitance(curve, CMin), 1.0);
        EXPECT_FALSE(calc::RotationAtCapacitance(curve, CMax * (1 + 1e-12)));
        EXPECT_FALSE(calc::RotationAtCapacitance(curve, CMin * (1 - 1e-12)));
    }
}

TEST(PlateLaw, KeysAndNames)
{
    for (const LawCase &c : Laws) {
        EXPECT_STREQ(calc::PlateLawKey(c.law), c.key);
        EXPECT_STREQ(calc::PlateLawName(c.law), c.name);
        EXPECT_EQ(calc::PlateLawFromKey(c.key), c.law);
        const calc::PlateCurve curve = calc::CurveOf(c.law, CMin, CMax);
        EXPECT_STREQ(calc::CurveKey(curve), c.key);
        EXPECT_STREQ(calc::CurveName(curve), c.name);
    }
    for (const char *unknown : {"", "SLC", "table", "lin", "slc "})
        EXPECT_FALSE(calc::PlateLawFromKey(unknown)) << unknown;
    const calc::PlateCurve measured{std::nullopt, {{0, 365}, {0.5, 100}, {1, 10}}, 10, 365};
    EXPECT_STREQ(calc::CurveKey(measured), "table");
    EXPECT_STREQ(calc::CurveName(measured), "по измерениям");
}

TEST(PlateLaw, FrequencyLawsNeedACapacitorThatNeverReachesZero)
{
    const struct {
        PlateLaw law;
        double CMin, CMax;
        const char *refusal; // nullptr: accepted
    } cases[] = {
        {PlateLaw::Slf, 0, 365, calc::PlateLawNeedsPositiveCMin},
        {PlateLaw::Log, 0, 365, calc::PlateLawNeedsPositiveCMin},
        {PlateLaw::Log, -1, 365, calc::PlateLawNeedsPositiveCMin},
        {PlateLaw::Slf, 365, 0, calc::PlateLawNeedsPositiveCMin}, // upside down, the same end
        {PlateLaw::Slw, -1, 365, calc::PlateLawNeedsNonNegativeCMin},
        {PlateLaw::Slw, 0, 365, nullptr},
        {PlateLaw::Slc, 0, 365, nullptr},
        {PlateLaw::Slc, -5, 365, nullptr},
        {PlateLaw::Slf, 1e-3, 365, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << calc::PlateLawKey(c.law) << " " << c.CMin << " … " << c.CMax);
        std::string refusal;
        try {
            calc::CurveOf(c.law, c.CMin, c.CMax);
        } catch (const calc::Failure &failure) {
            refusal = failure.Message();
        }
        EXPECT_EQ(refusal, c.refusal ? c.refusal : "");
    }
}

// A measured capacitor: straight between its points, both ways.
TEST(PlateLaw, MeasuredTableLinearBetweenPoints)
{
    const calc::PlateCurve measured{std::nullopt, {{0, 365}, {0.25, 200}, {0.5, 100}, {1, 10}}, 10, 365};
    const struct {
        double rotation, C;
    } cases[] = {{0, 365}, {0.125, 282.5}, {0.25, 200}, {0.375, 150}, {0.5, 100}, {0.75, 55}, {0.9, 28}, {1, 10}};
    for (const auto &c : cases) {
        EXPECT_NEAR(calc::CapacitanceAt(measured, c.rotation), c.C, 1e-12) << c.rotation;
        const auto rotation = calc::RotationAtCapacitance(measured, c.C);
        ASSERT_TRUE(rotation) << c.C;
        EXPECT_NEAR(*rotation, c.rotation, 1e-14) << c.C;
    }
    EXPECT_FALSE(calc::RotationAtCapacitance(measured, 366));
    EXPECT_FALSE(calc::RotationAtCapacitance(measured, 9.5));
}

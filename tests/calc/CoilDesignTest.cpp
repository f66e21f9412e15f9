// The coil as wound: the worked design, random designs against a 40-digit model, the
// toroid's turns, and each refusal and warning.
#include "calc/Failure.h"
#include "calc/coil/CoilDesign.h"
#include "calc/coil/CoilMessages.h"

#include "tests/calc/CoilInputsOf.h"
#include "tests/calc/CoilModelTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using calc::CoilInputs;
using calc::CoilKind;
using calc::CoilTarget;
using calc::CoilTargetSource;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

CoilTarget Target(double L) { return {L, CoilTargetSource::Entered, std::nullopt}; }

// The worked design: 5 µH on a 20 mm former, 0.8 mm enamelled wire at 1.0 mm.
const CoilInputs Worked = Air(20, 0.8, 0.03, 1.0);

std::string RefusalOf(const CoilInputs &inputs, const CoilTarget &target)
{
    try {
        calc::DesignCoil(inputs, target);
    } catch (const calc::Failure &failure) {
        return failure.Message();
    }
    return "(designed)";
}

} // namespace

TEST(CoilDesign, WorkedDesign)
{
    const calc::CoilDesign design = calc::DesignCoil(Worked, {5, CoilTargetSource::Trim, std::nullopt});
    EXPECT_EQ(design.kind, CoilKind::Air);
    EXPECT_EQ(design.name, "air");
    EXPECT_EQ(design.target.source, CoilTargetSource::Trim);
    EXPECT_NEAR(design.turns, 18.379, 5e-4);
    EXPECT_EQ(design.turnsWhole, 18);
    ASSERT_TRUE(design.air);
    EXPECT_NEAR(design.air->meanDiameter, 20.86, 1e-12);
    EXPECT_NEAR(design.air->pitchForWhole, 0.956, 5e-4);
    EXPECT_NEAR(design.air->length, 17.2, 0.05);
    EXPECT_NEAR(design.L1Whole, 4.861, 5e-4);
    EXPECT_NEAR(design.air->DOverLen, 20.86 / design.air->length, 1e-12);
    EXPECT_FALSE(design.air->wheelerCoarse);
    EXPECT_TRUE(design.warnings.empty());
    // 18 turns of 65.53 mm circumference at 0.956 mm, and two 30 mm leads.
    ASSERT_TRUE(design.wireLengthMm);
    EXPECT_NEAR(*design.wireLengthMm, 1239.73, 0.01);
}

TEST(CoilDesign, AirAgainstTheModel)
{
    for (const coil_model::AirCase &check : coil_model::Air) {
        const std::optional<double> pitch = check.pitch > 0 ? std::optional(check.pitch) : std::nullopt;
        const calc::CoilDesign design =
            calc::DesignCoil(Air(check.former, check.wire, check.insulation, pitch), Target(check.target));
        SCOPED_TRACE(testing::Message() << check.target << " µH, F " << check.former << ", d " << check.wire << ", t "
                                        << check.insulation << ", p " << check.pitch);
        ASSERT_TRUE(design.air);
        EXPECT_NEAR(design.turns / check.turns, 1, 1e-9);
        EXPECT_EQ(design.turnsWhole, check.turnsWhole);
        EXPECT_NEAR(design.air->pitchForWhole / check.pitchForWhole, 1, 1e-9);
        EXPECT_NEAR(design.air->length / check.length, 1, 1e-9);
        EXPECT_NEAR(design.L1Whole / check.L1Whole, 1, 1e-9);
        EXPECT_NEAR(design.air->nagaoka / check.nagaoka, 1, 1e-9);
        EXPECT_NEAR(design.air->roundWirePct / check.roundWirePct, 1, 1e-9);
        EXPECT_NEAR(design.air->wheeler / check.wheeler, 1, 1e-9);
        EXPECT_EQ(design.air->wheelerCoarse, design.air->DOverLen > 2.5);
        EXPECT_EQ(design.warnings.size(), check.turns < 3 ? 1u : 0u);
    }
}

TEST(CoilDesign, ToroidAgainstTheModel)
{
    for (const coil_model::ToroidCase &check : coil_model::Toroid) {
        const calc::CoilDesign design = calc::DesignCoil(Toroid(check.core), Target(check.target));
        SCOPED_TRACE(testing::Message() << check.core << ", " << check.target << " µH");
        EXPECT_EQ(design.name, check.core);
        EXPECT_NEAR(design.turns / check.turns, 1, 1e-12);
        EXPECT_EQ(design.turnsWhole, std::lround(check.turns));
        EXPECT_NEAR(design.L1Whole, check.AL * design.turnsWhole * design.turnsWhole / 1e4, 1e-12 * design.L1Whole);
        ASSERT_TRUE(design.toroid);
        EXPECT_FALSE(design.toroid->fits); // no wire given
        EXPECT_FALSE(design.toroid->toleranceWithinRange);
        EXPECT_FALSE(design.wireLengthMm);
    }
}

// 35 turns on a T-50-6 (AL 40) give 4.9 µH; 0.5 mm wire with 0.03 mm enamel.
TEST(CoilDesign, ToroidWinding)
{
    const calc::CoilDesign design = calc::DesignCoil(Toroid("T50-6", 0.5), Target(4.9));
    EXPECT_EQ(design.name, "T-50-6");
    EXPECT_EQ(design.turnsWhole, 35);
    EXPECT_NEAR(design.L1Whole, 4.9, 1e-12);
    ASSERT_TRUE(design.toroid);
    // 35 × 0.56 = 19.6 mm of the inner circumference π × (7.70 − 0.56) = 22.4 mm.
    EXPECT_EQ(design.toroid->fits, true);
    // 35 × (12.70 − 7.70 + 2 × 4.83 + 4 × 0.56) + 2 × 30.
    ASSERT_TRUE(design.wireLengthMm);
    EXPECT_NEAR(*design.wireLengthMm, 651.5, 1e-9);
    EXPECT_TRUE(design.warnings.empty());
}

TEST(CoilDesign, ToroidOverfilled)
{
    // 40 turns of 0.56 mm need 22.4 mm; π × (7.70 − 0.56) = 22.43 mm has room, 41 turns not.
    const auto fits = [](double L) { return *calc::DesignCoil(Toroid("T-50-6", 0.5), Target(L)).toroid->fits; };
    EXPECT_TRUE(fits(40 * 0.40 * 0.40));
    EXPECT_FALSE(fits(40 * 0.41 * 0.41));
    const calc::CoilDesign over = calc::DesignCoil(Toroid("T-50-6", 0.5), Target(40 * 0.41 * 0.41));
    ASSERT_EQ(over.warnings.size(), 1u);
    EXPECT_EQ(over.warnings[0], calc::ToroidOverfilledWarning);
}

// L1Whole 4.9 µH: the AL's ±5 % spans 4.655 … 5.145 µH.
TEST(CoilDesign, ToroidToleranceAgainstTheTrimRange)
{
    const struct {
        double low, high;
        bool within;
    } cases[] = {{4.6, 5.2, true}, {4.655, 5.145, true}, {4.7, 5.2, false}, {4.6, 5.1, false}};
    for (const auto &check : cases) {
        const calc::CoilDesign design = calc::DesignCoil(
            Toroid("T-50-6"), {4.9, CoilTargetSource::Trim, calc::Interval{check.low * (1 - 1e-15), check.high}});
        SCOPED_TRACE(testing::Message() << check.low << " … " << check.high);
        ASSERT_TRUE(design.toroid && design.toroid->toleranceSpread);
        EXPECT_NEAR(design.toroid->toleranceSpread->Min, 4.655, 1e-12);
        EXPECT_NEAR(design.toroid->toleranceSpread->Max, 5.145, 1e-12);
        EXPECT_EQ(design.toroid->toleranceWithinRange, check.within);
        EXPECT_EQ(design.warnings.size(), check.within ? 0u : 1u);
        if (!check.within && !design.warnings.empty()) {
            EXPECT_EQ(design.warnings[0], calc::ToroidToleranceWarning);
        }
    }
}

TEST(CoilDesign, Refusals)
{
    const struct {
        const char *name;
        CoilInputs inputs;
        double target;
        const char *message;
    } cases[] = {
        {"former 0", Air(0, 0.8, 0.03, 1.0), 5, calc::CoilFormerNotPositiveMessage},
        {"former negative", Air(-20, 0.8, 0.03, 1.0), 5, calc::CoilFormerNotPositiveMessage},
        {"former NaN", Air(NaN, 0.8, 0.03, 1.0), 5, calc::CoilFormerNotPositiveMessage},
        {"former infinite", Air(Infinity, 0.8, 0.03, 1.0), 5, calc::CoilFormerNotPositiveMessage},
        {"wire 0", Air(20, 0.0, 0.03, 1.0), 5, calc::CoilWireNotPositiveMessage},
        {"wire NaN", Air(20, NaN, 0.03, 1.0), 5, calc::CoilWireNotPositiveMessage},
        {"wire infinite", Air(20, Infinity, 0.03, 1.0), 5, calc::CoilWireNotPositiveMessage},
        {"no wire", Air(20, std::nullopt, 0.03, 1.0), 5, calc::CoilWireNotPositiveMessage},
        {"insulation negative", Air(20, 0.8, -0.01, 1.0), 5, calc::CoilInsulationNegativeMessage},
        {"insulation NaN", Air(20, 0.8, NaN, 1.0), 5, calc::CoilInsulationNegativeMessage},
        {"pitch below the enamel", Air(20, 0.8, 0.03, 0.85), 5, calc::CoilPitchBelowWireMessage},
        {"pitch below the bare wire", Air(20, 0.8, 0, 0.79), 5, calc::CoilPitchBelowWireMessage},
        {"pitch 0", Air(20, 0.8, 0.03, 0.0), 5, calc::CoilPitchBelowWireMessage},
        {"pitch NaN", Air(20, 0.8, 0.03, NaN), 5, calc::CoilPitchBelowWireMessage},
        {"pitch infinite", Air(20, 0.8, 0.03, Infinity), 5, calc::CoilPitchBelowWireMessage},
        {"target 0", Worked, 0, calc::CoilTargetNotPositiveMessage},
        {"target negative", Worked, -5, calc::CoilTargetNotPositiveMessage},
        {"target NaN", Worked, NaN, calc::CoilTargetNotPositiveMessage},
        {"target infinite", Worked, Infinity, calc::CoilTargetNotPositiveMessage},
        // One turn on this former gives 0.044 µH.
        {"below one turn", Worked, 0.02, calc::CoilBelowOneTurnMessage},
        // 1.08 turns: one turn gives less at any pitch the wire allows, two more at every pitch.
        {"no whole number of turns", Worked, 0.05, calc::CoilNoWholeTurnsMessage},
        {"toroid below one turn", Toroid("T-50-6"), 0.0039, calc::CoilBelowOneTurnMessage},
        {"toroid without a core", Toroid("T-51-6"), 5, calc::UnknownToroidCoreMessage},
        {"toroid wire 0", Toroid("T-50-6", 0.0), 5, calc::CoilWireNotPositiveMessage},
        // Near the double range's ends no figure is left a number.
        {"pitch of 1e200 mm", Air(20, 0.8, 0.03, 1e200), 5, calc::message::Overflow},
        {"former of 1e300 mm", Air(1e300, 0.8, 0.03, 1.0), 5, calc::message::Overflow},
        {"turns beyond counting", Air(5, 0.1, 0, 0.1), 1e300, calc::message::Overflow},
        {"toroid turns beyond counting", Toroid("T-50-6"), 1e300, calc::message::Overflow},
    };
    for (const auto &check : cases)
        EXPECT_EQ(RefusalOf(check.inputs, Target(check.target)), check.message) << check.name;
}

// Typed as d + 2t, a pitch may come out a rounding below the sum: that is close-wound.
TEST(CoilDesign, PitchTypedAsTheOuterDiameterIsCloseWound)
{
    ASSERT_LT(0.86, 0.8 + 2 * 0.03);
    const calc::CoilDesign typed = calc::DesignCoil(Air(20, 0.8, 0.03, 0.86), Target(5));
    const calc::CoilDesign close = calc::DesignCoil(Air(20, 0.8, 0.03, std::nullopt), Target(5));
    EXPECT_NEAR(typed.turns, close.turns, 1e-9);
    EXPECT_EQ(typed.turnsWhole, close.turnsWhole);
    EXPECT_GE(close.air->pitchForWhole, close.air->outerWire);
}

// Close-wound, the nearest whole number below N would need a pitch below the wire: one up.
TEST(CoilDesign, WholeTurnsNeverOverlap)
{
    for (double L : {0.7, 1.3, 2.2, 5.0, 12.0, 47.0, 150.0}) {
        const calc::CoilDesign design = calc::DesignCoil(Air(20, 0.8, 0.03, std::nullopt), Target(L));
        SCOPED_TRACE(L);
        EXPECT_GE(design.air->pitchForWhole, design.air->outerWire * (1 - 1e-12));
        EXPECT_GE(design.turnsWhole, design.turns);
        EXPECT_LE(design.turnsWhole, design.turns + 1);
    }
}

TEST(CoilDesign, FewTurnsWarned)
{
    // About 2.2 turns on a 40 mm former.
    const calc::CoilDesign few = calc::DesignCoil(Air(40, 1.0, 0.03, 3.0), Target(0.35));
    ASSERT_LT(few.turns, 3);
    ASSERT_GE(few.turns, 1);
    ASSERT_EQ(few.warnings.size(), 1u);
    EXPECT_EQ(few.warnings[0], calc::CoilFewTurnsWarning);
}

// A short, wide coil: Wheeler's figure falls short by more than 1 %.
TEST(CoilDesign, WheelerCoarseForShortCoils)
{
    const calc::CoilDesign wide = calc::DesignCoil(Air(60, 0.5, 0.03, 0.6), Target(5));
    ASSERT_GT(wide.air->DOverLen, 2.5);
    EXPECT_TRUE(wide.air->wheelerCoarse);
    EXPECT_LT(wide.air->wheeler, 0.99 * wide.target.L);
}

// The air coil's sensitivities to its lengths against mpmath's differentiation of the 40-digit
// model, and the temperature coefficients they give.
#include "calc/coil/CoilDesign.h"
#include "calc/coil/CoilTempco.h"
#include "tests/calc/CoilModelTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>

namespace {

calc::CoilSensitivities WoundSensitivities(const calc::CoilDesign &design, double wire)
{
    return calc::AirCoilSensitivities(design.turnsWhole, design.air->meanDiameter, design.air->pitchForWhole, wire);
}

calc::CoilDesign Designed(const coil_model::AirCase &check)
{
    calc::CoilInputs inputs;
    inputs.former = check.former;
    inputs.wire = check.wire;
    inputs.insulation = check.insulation;
    if (check.pitch > 0)
        inputs.pitch = check.pitch;
    return calc::DesignCoil(inputs, {check.target, calc::CoilTargetSource::Entered, std::nullopt});
}

} // namespace

TEST(CoilTempco, SensitivitiesAgainstTheModel)
{
    for (const coil_model::AirCase &check : coil_model::Air) {
        SCOPED_TRACE(testing::Message() << check.target << " µH, F " << check.former << ", d " << check.wire);
        const calc::CoilSensitivities s = WoundSensitivities(Designed(check), check.wire);
        EXPECT_NEAR(s.D, check.SD, 1e-9);
        EXPECT_NEAR(s.pitch, check.Sp, 1e-9);
        EXPECT_NEAR(s.wire, check.Sd, 1e-9);
        EXPECT_NEAR(s.D + s.pitch + s.wire, 1, 1e-12);
    }
}

// The worked design (5 µH, F 20, 0.8 mm at 1.0 mm; wound as 18 turns at 0.956 mm): about
// +6.5 ppm/K on ceramic, +72.5 on polystyrene, copper's own 17 self-supporting.
TEST(CoilTempco, WorkedDesignOnEachFormer)
{
    const coil_model::AirCase &worked = coil_model::Air[0];
    ASSERT_EQ(worked.target, 5);
    ASSERT_EQ(worked.former, 20);
    const calc::CoilDesign design = Designed(worked);
    const calc::CoilSensitivities s = WoundSensitivities(design, worked.wire);
    const struct {
        const char *former;
        double ppm, tempco;
    } expected[] = {{"самонесущая", 17, 17}, {"керамика", 7, 6.5}, {"полистирол", 70, 72.5}};
    ASSERT_EQ(calc::CoilFormers().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const calc::CoilFormer &former = calc::CoilFormers()[i];
        EXPECT_EQ(std::string(former.name), expected[i].former);
        EXPECT_EQ(former.expansionPpm, expected[i].ppm);
        EXPECT_NEAR(calc::CoilTempcoPpm(design, former.expansionPpm), expected[i].tempco, 0.05) << former.name;
    }
    EXPECT_NEAR(calc::AirCoilTempcoPpm(s, 7), (s.D + s.pitch) * 7 + s.wire * calc::CopperExpansionPpm, 1e-12);
}

// A toroid's is its mix's, whatever the former would have been.
TEST(CoilTempco, ToroidTakesItsMix)
{
    for (const auto &[core, ppm] : {std::pair{"T-50-2", 95.0}, {"T-50-6", 35.0}, {"T-68-7", 30.0}}) {
        calc::CoilInputs inputs;
        inputs.kind = calc::CoilKind::Toroid;
        inputs.core = calc::FindToroidCore(core);
        const calc::CoilDesign design = calc::DesignCoil(inputs, {5, calc::CoilTargetSource::Entered, std::nullopt});
        EXPECT_EQ(calc::CoilTempcoPpm(design, 70), ppm) << core;
    }
}

// The temperature classes, the coefficients' defaults, and the coefficients as typed.
#include "calc/Failure.h"
#include "calc/drift/DriftMessages.h"
#include "calc/drift/TempcoText.h"

#include <gtest/gtest.h>

#include <string>

using calc::TankPart;
using calc::TempClass;

TEST(Tempco, ClassesAndTheirCoefficients)
{
    const struct {
        TempClass tempClass;
        const char *name;
        double ppm;
    } classes[] = {{TempClass::NP0, "NP0", 0},      {TempClass::P100, "P100", 100},     {TempClass::N150, "N150", -150},
                   {TempClass::N220, "N220", -220}, {TempClass::N330, "N330", -330},    {TempClass::N470, "N470", -470},
                   {TempClass::N750, "N750", -750}, {TempClass::N1500, "N1500", -1500}, {TempClass::PS, "ПС", -150},
                   {TempClass::SM, "СМ", 50}};
    ASSERT_EQ(calc::AllTempClasses().size(), std::size(classes));
    for (std::size_t i = 0; i < std::size(classes); ++i) {
        SCOPED_TRACE(classes[i].name);
        EXPECT_EQ(calc::AllTempClasses()[i], classes[i].tempClass);
        EXPECT_STREQ(calc::TempClassName(classes[i].tempClass), classes[i].name);
        EXPECT_EQ(calc::TempClassPpm(classes[i].tempClass), classes[i].ppm);
        EXPECT_EQ(calc::TempClassFromName(classes[i].name), classes[i].tempClass);
    }
    EXPECT_EQ(calc::DefaultCompensatingClass, TempClass::N750);
}

TEST(Tempco, DefaultsAreAssumed)
{
    const calc::Tempcos none = calc::DefaultTempcos();
    const calc::Tempcos coil = calc::DefaultTempcos(95);
    const double expected[] = {30, 0, 0, 50, 0}; // in the order of TankPart
    for (const TankPart part : calc::AllTankParts()) {
        SCOPED_TRACE(calc::TankPartName(part));
        EXPECT_EQ(none[part].ppm, expected[static_cast<std::size_t>(part)]);
        EXPECT_EQ(none[part].origin, calc::TempcoOrigin::Assumed);
        EXPECT_EQ(coil[part].ppm, part == TankPart::L1 ? 95 : expected[static_cast<std::size_t>(part)]);
    }
    EXPECT_EQ(none[TankPart::C1].tempClass, TempClass::NP0);
    EXPECT_EQ(none[TankPart::C3].tempClass, std::nullopt);
}

TEST(Tempco, FromText)
{
    const struct {
        const char *text;
        std::optional<double> ppm;
        std::optional<TempClass> tempClass;
    } cases[] = {
        {"NP0", 0, TempClass::NP0},          {"np0", 0, TempClass::NP0},
        {"C0G", 0, TempClass::NP0},          {"c0g", 0, TempClass::NP0},
        {"n1500", -1500, TempClass::N1500},  {"ПС", -150, TempClass::PS},
        {"пс", -150, TempClass::PS},         {"см", 50, TempClass::SM},
        {"+95", 95, std::nullopt},           {"35", 35, std::nullopt},
        {"-750", -750, std::nullopt},        {"−750", -750, std::nullopt},
        {"6,5", 6.5, std::nullopt},          {"72.5", 72.5, std::nullopt},
        {"-5000", -5000, std::nullopt},      {"5000.5", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt}, {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt}, {"+-5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},  {"", std::nullopt, std::nullopt},
        {"N75", std::nullopt, std::nullopt}, {"COG", std::nullopt, std::nullopt}, // the letter O, not a zero
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<calc::Tempco> tempco = calc::TempcoFromText(c.text);
        ASSERT_EQ(tempco.has_value(), c.ppm.has_value());
        if (!tempco)
            continue;
        EXPECT_EQ(tempco->ppm, *c.ppm);
        EXPECT_EQ(tempco->tempClass, c.tempClass);
        EXPECT_EQ(tempco->origin, calc::TempcoOrigin::Given);
    }
}

TEST(Tempco, Options)
{
    const calc::TempcoSetting coil = calc::ParseTempcoOption("l1=+95");
    EXPECT_EQ(coil.part, TankPart::L1);
    EXPECT_EQ(coil.tempco.ppm, 95);
    const calc::TempcoSetting c2 = calc::ParseTempcoOption("c2=N750");
    EXPECT_EQ(c2.part, TankPart::C2);
    EXPECT_EQ(c2.tempco.tempClass, TempClass::N750);
    EXPECT_EQ(calc::ParseTempcoOption("c4=-12,5").tempco.ppm, -12.5);
    EXPECT_EQ(calc::ParseCompensateOption("n1500"), TempClass::N1500);

    const struct {
        const char *value;
        std::string message;
    } malformed[] = {
        {"l1", calc::TempcoOptionFormMessage},
        {"c5=NP0", calc::TempcoUnknownPartMessage("c5")},
        {"L1=NP0", calc::TempcoUnknownPartMessage("L1")},
        {"=NP0", calc::TempcoUnknownPartMessage("")},
        {"c1=N75", calc::TempcoUnknownClassMessage("N75")},
        {"c1=", calc::TempcoUnknownClassMessage("")},
        {"c1=NP0=", calc::TempcoUnknownClassMessage("NP0=")},
        {"c1=-6000", calc::TempcoBeyondLimitMessage},
    };
    for (const auto &c : malformed) {
        SCOPED_TRACE(c.value);
        try {
            calc::ParseTempcoOption(c.value);
            ADD_FAILURE() << "taken";
        } catch (const calc::Failure &failure) {
            EXPECT_EQ(failure.Message(), c.message);
            EXPECT_NE(failure.Message().find("--tempco"), std::string::npos);
        }
    }
    try {
        calc::ParseCompensateOption("-750");
        ADD_FAILURE() << "a number taken for a class";
    } catch (const calc::Failure &failure) {
        EXPECT_EQ(failure.Message(), calc::CompensateUnknownClassMessage("-750"));
        EXPECT_NE(failure.Message().find("--compensate"), std::string::npos);
    }
}

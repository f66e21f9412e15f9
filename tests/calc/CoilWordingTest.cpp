// The coil's lines as the report, the parts window and the page write them: each number read
// back and held against the design it came from, and the sentences each case calls for.
#include "calc/coil/CoilDesign.h"
#include "calc/coil/CoilMessages.h"
#include "calc/report/CoilWording.h"

#include "tests/calc/CoilInputsOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using calc::CoilInputs;
using calc::CoilKind;
using calc::CoilTarget;
using calc::CoilTargetSource;

CoilTarget Entered(double L) { return {L, CoilTargetSource::Entered, std::nullopt}; }

// The line that starts so; empty where none does.
std::string LineStarting(const std::vector<std::string> &lines, const std::string &start)
{
    for (const std::string &line : lines)
        if (line.rfind(start, 0) == 0)
            return line;
    return {};
}

bool Has(const std::vector<std::string> &lines, const std::string &line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The number written right after `marker` in `line`, with `separator` for its decimal mark.
double NumberAfter(const std::string &line, const std::string &marker, char separator)
{
    const std::size_t at = line.find(marker);
    EXPECT_NE(at, std::string::npos) << "«" << marker << "» in «" << line << "»";
    if (at == std::string::npos)
        return 0;
    std::string text = line.substr(at + marker.size());
    text = text.substr(0, text.find(' '));
    std::replace(text.begin(), text.end(), separator, '.');
    return std::strtod(text.c_str(), nullptr);
}

struct AirCase {
    CoilInputs inputs;
    double L;
    char separator;
};

class AirLines : public testing::TestWithParam<AirCase> {};

TEST_P(AirLines, WriteTheDesignsNumbersToTheirDecimals)
{
    const AirCase &c = GetParam();
    const calc::CoilDesign design = calc::DesignCoil(c.inputs, Entered(c.L));
    const calc::AirWinding &air = *design.air;
    const std::vector<std::string> lines = calc::CoilLines(c.inputs, design, c.separator);
    const char s = c.separator;

    const std::string turns = LineStarting(lines, "Число витков: ");
    EXPECT_NEAR(NumberAfter(turns, "витков: ", s), design.turns, 0.005 + 1e-9);
    if (c.inputs.pitch) {
        EXPECT_DOUBLE_EQ(NumberAfter(turns, "при шаге ", s), *c.inputs.pitch);
    }
    const std::string whole = LineStarting(lines, "Намотать: ");
    EXPECT_EQ(NumberAfter(whole, "Намотать: ", s), design.turnsWhole);
    EXPECT_NE(whole.find(calc::TurnsText(design.turnsWhole) + " с шагом"), std::string::npos) << whole;
    EXPECT_NEAR(NumberAfter(whole, "с шагом ", s), air.pitchForWhole, 0.005 + 1e-9);
    EXPECT_NEAR(NumberAfter(whole, "длина намотки ℓ ", s), air.length, 0.05 + 1e-9);

    const std::string atEntered = LineStarting(lines, calc::TurnsText(design.turnsWhole) + " с шагом ");
    EXPECT_NEAR(NumberAfter(atEntered, ": L1 ", s), design.L1Whole, 0.0005 + 1e-12);
    if (c.inputs.pitch)
        EXPECT_DOUBLE_EQ(NumberAfter(atEntered, " с шагом ", s), *c.inputs.pitch);
    else
        EXPECT_NE(LineStarting(lines, "Намотка: ").find("шаг вплотную"), std::string::npos);

    const std::string diameter = LineStarting(lines, "Средний диаметр D ");
    EXPECT_NEAR(NumberAfter(diameter, "D ", s), c.inputs.former + *c.inputs.wire + 2 * c.inputs.insulation,
                0.005 + 1e-9);
    EXPECT_NEAR(NumberAfter(diameter, "D/ℓ ", s), air.DOverLen, 0.005 + 1e-12);
    const std::string wire = LineStarting(lines, "Длина провода: ");
    EXPECT_NEAR(NumberAfter(wire, "провода: ", s), *design.wireLengthMm, 0.05 + 1e-9);
    EXPECT_NE(wire.find("с выводами 2 × 30 мм"), std::string::npos) << wire;
    EXPECT_NEAR(NumberAfter(LineStarting(lines, "Коэффициент Нагаоки: "), "Нагаоки: ", s), air.nagaoka, 5e-5 + 1e-12);
    EXPECT_NEAR(NumberAfter(LineStarting(lines, "Поправка на круглый провод: "), "провод: ", s), air.roundWirePct,
                0.05 + 1e-12);
    EXPECT_NEAR(NumberAfter(LineStarting(lines, "Для сравнения, по формуле Уилера"), "(1928): ", s), air.wheeler,
                0.0005 + 1e-12);
    EXPECT_EQ(Has(lines, calc::WheelerCoarseNote), air.DOverLen > 2.5);
    EXPECT_EQ(Has(lines, calc::CoilFewTurnsWarning), design.turns < 3);
    EXPECT_NE(LineStarting(lines, "Цель: ").find("введенная"), std::string::npos);

    const std::string partsLine = calc::CoilPartsListLine(c.inputs, design, s);
    EXPECT_EQ(partsLine.rfind("L1: " + calc::TurnsText(design.turnsWhole) + " провода ", 0), 0u) << partsLine;
    EXPECT_DOUBLE_EQ(NumberAfter(partsLine, " провода ", s), *c.inputs.wire);
    EXPECT_DOUBLE_EQ(NumberAfter(partsLine, "на каркасе ", s), c.inputs.former);
    EXPECT_NEAR(NumberAfter(partsLine, "шаг ", s), air.pitchForWhole, 0.005 + 1e-9);
    EXPECT_NEAR(NumberAfter(partsLine, "длина намотки ", s), air.length, 0.05 + 1e-9);
}

// The worked coil; a short wide one past Wheeler's range; close-wound thin wire on a narrow
// former; a two-turn loop; bare wire at three diameters.
INSTANTIATE_TEST_SUITE_P(
    Designs, AirLines,
    testing::Values(AirCase{Air(20, 0.8, 0.03, 1.0), 5, ','}, AirCase{Air(20, 0.8, 0.03, 1.0), 5, '.'},
                    AirCase{Air(60, 2, 0.03, 2.5), 1.5, ','}, AirCase{Air(6, 0.2, 0.03, std::nullopt), 40, '.'},
                    AirCase{Air(50, 1.5, 0.03, 3), 0.3, ','}, AirCase{Air(12.5, 0.5, 0, 1.5), 120, ','}));

TEST(CoilWording, PartsListLineAsTheBuilderReadsIt)
{
    const CoilInputs worked = Air(20, 0.8, 0.03, 1.0);
    const calc::CoilDesign design = calc::DesignCoil(worked, Entered(5));
    EXPECT_EQ(calc::CoilPartsListLine(worked, design, ','),
              "L1: 18 витков провода 0,8 мм на каркасе 20 мм, шаг 0,96 мм, длина намотки 17,2 мм");
    EXPECT_EQ(calc::CoilPartsListLine(worked, design, '.'),
              "L1: 18 витков провода 0.8 мм на каркасе 20 мм, шаг 0.96 мм, длина намотки 17.2 мм");

    // 35 turns on AL 40 µH per 100 turns: 40 · 0.35² µH.
    const CoilInputs ring = Toroid("T50-6", 0.5);
    EXPECT_EQ(calc::CoilPartsListLine(ring, calc::DesignCoil(ring, Entered(4.9)), ','),
              "L1: 35 витков провода 0,5 мм на кольце T-50-6");
    const CoilInputs bare = Toroid("T50-6");
    EXPECT_EQ(calc::CoilPartsListLine(bare, calc::DesignCoil(bare, Entered(4.9)), ','),
              "L1: 35 витков на кольце T-50-6");
}

TEST(CoilWording, TurnsAgreeWithTheirNumber)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "1 виток"},     {2, "2 витка"},      {4, "4 витка"},      {5, "5 витков"},      {11, "11 витков"},
        {12, "12 витков"},  {14, "14 витков"},   {21, "21 виток"},    {22, "22 витка"},     {25, "25 витков"},
        {101, "101 виток"}, {111, "111 витков"}, {112, "112 витков"}, {1003, "1003 витка"},
    };
    for (const auto &[turns, text] : cases)
        EXPECT_EQ(calc::TurnsText(turns), text);
}

TEST(CoilWording, TargetSaysWhoseL1ItIs)
{
    const CoilInputs worked = Air(20, 0.8, 0.03, 1.0);
    const CoilTarget trim{5.2, CoilTargetSource::Trim, calc::Interval{4.9, 5.6}};
    const std::vector<std::string> lines = calc::CoilLines(worked, calc::DesignCoil(worked, trim), ',');
    const std::string target = LineStarting(lines, "Цель: ");
    EXPECT_NEAR(NumberAfter(target, "Цель: L1 ", ','), 5.2, 1e-12);
    EXPECT_NE(target.find("по плану подстройки"), std::string::npos) << target;
    EXPECT_NEAR(NumberAfter(target, "охватывает ", ','), 4.9, 1e-12);
    EXPECT_NEAR(NumberAfter(target, " … ", ','), 5.6, 1e-12);
}

struct ToroidCase {
    const char *core;
    std::optional<double> wire;
    CoilTarget target;
};

class ToroidLines : public testing::TestWithParam<ToroidCase> {};

TEST_P(ToroidLines, SayTheTurnsTheToleranceAndTheFit)
{
    const ToroidCase &c = GetParam();
    const CoilInputs inputs = Toroid(c.core, c.wire);
    const calc::CoilDesign design = calc::DesignCoil(inputs, c.target);
    const std::vector<std::string> lines = calc::CoilLines(inputs, design, ',');
    const calc::ToroidCore &core = *inputs.core;

    const std::string kind = LineStarting(lines, "Намотка: кольцо " + core.name);
    EXPECT_NEAR(NumberAfter(kind, "(AL ", ','), core.AL, 1e-12);
    EXPECT_NEAR(NumberAfter(LineStarting(lines, "Число витков: "), "витков: ", ','), design.turns, 0.005 + 1e-9);
    const std::string whole = LineStarting(lines, "Намотать: ");
    const double turns = NumberAfter(whole, "Намотать: ", ',');
    EXPECT_EQ(turns, design.turnsWhole);
    EXPECT_NEAR(NumberAfter(whole, ", L1 ", ','), core.AL * turns * turns / 1e4, 0.0005 + 1e-12);

    const std::string tolerance = LineStarting(lines, "Допуск AL ±5 %");
    const bool trimmed = Has(lines, calc::ToroidToleranceWarning);
    if (c.target.range) {
        const double low = NumberAfter(tolerance, ": L1 ", ','), high = NumberAfter(tolerance, " … ", ',');
        EXPECT_NEAR(low, 0.95 * design.L1Whole, 0.0005 + 1e-12);
        EXPECT_NEAR(high, 1.05 * design.L1Whole, 0.0005 + 1e-12);
        const bool inside = c.target.range->Min <= low && high <= c.target.range->Max;
        EXPECT_NE(tolerance.find(inside ? "в пределах подстройки" : "за пределами подстройки"), std::string::npos)
            << tolerance;
        EXPECT_EQ(trimmed, !inside);
    } else {
        EXPECT_NE(tolerance.find("раздвигая или сжимая витки, и измерить"), std::string::npos) << tolerance;
    }

    const bool fitNamed = Has(lines, "Витки помещаются на кольце в один слой");
    const bool overfilled = Has(lines, calc::ToroidOverfilledWarning);
    const bool unchecked = Has(lines, "Укладка в один слой не проверена: провод не задан");
    EXPECT_EQ(unchecked, !c.wire);
    if (c.wire) {
        const double outer = *c.wire + 0.06;
        EXPECT_EQ(fitNamed, turns * outer <= 3.14159265358979 * (core.size->inner - outer));
        EXPECT_NE(fitNamed, overfilled);
        EXPECT_NE(LineStarting(lines, "Длина провода: около ").find("(оценка)"), std::string::npos);
    } else {
        EXPECT_FALSE(fitNamed || overfilled);
        EXPECT_EQ(LineStarting(lines, "Длина провода"), "");
    }
}

// Inside and beyond a trim range, no range, a wire that overfills a small core, no wire.
INSTANTIATE_TEST_SUITE_P(
    Cores, ToroidLines,
    testing::Values(ToroidCase{"T50-6", 0.5, {4.9, CoilTargetSource::Trim, calc::Interval{4.5, 5.4}}},
                    ToroidCase{"T50-6", 0.5, {4.9, CoilTargetSource::Trim, calc::Interval{4.8, 5}}},
                    ToroidCase{"T-68-2", 0.8, Entered(1)}, ToroidCase{"T37-7", 1.0, Entered(20)},
                    ToroidCase{"T-200-2", std::nullopt, Entered(100)}));

TEST(CoilWording, FewTurnsAreWarned)
{
    const CoilInputs wide = Air(50, 1.5, 0.03, 3);
    const calc::CoilDesign design = calc::DesignCoil(wide, Entered(0.3));
    ASSERT_LT(design.turns, 3);
    const std::vector<std::string> lines = calc::CoilLines(wide, design, ',');
    EXPECT_EQ(lines.back(), calc::CoilFewTurnsWarning);
}

} // namespace

// The drift's sentences read back: every number in them is the analysis's own, rounded as the
// report rounds, and each refusal and origin is said where it applies.
#include "calc/report/DriftWording.h"

#include "calc/drift/DriftMessages.h"
#include "calc/drift/MeasuredDrift.h"
#include "calc/parts/PartsAnalysis.h"

#include "tests/calc/TrimmedExample.h"
#include "tests/calc/WorkedExample.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using calc::TankPart;

// Every word of the line that reads whole as a number, with `separator` as its decimal mark;
// a word's trailing punctuation (",", ":") is not part of it.
std::vector<double> NumbersIn(const std::string &line, char separator)
{
    std::vector<double> numbers;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        while (!word.empty() && (word.back() == ',' || word.back() == ':'))
            word.pop_back();
        if (word.empty() || word.find(separator == ',' ? '.' : ',') != std::string::npos)
            continue;
        for (char &c : word)
            if (c == separator)
                c = '.';
        char *end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        if (end == word.c_str() + word.size() && std::isdigit(static_cast<unsigned char>(word.back())))
            numbers.push_back(value);
    }
    return numbers;
}

// The line that starts so; fails where there is none.
std::string LineStarting(const std::vector<std::string> &lines, const std::string &start)
{
    for (const std::string &line : lines)
        if (line.rfind(start, 0) == 0)
            return line;
    ADD_FAILURE() << "no line starts with «" << start << "»";
    return {};
}

bool HasLine(const std::vector<std::string> &lines, const std::string &wanted)
{
    for (const std::string &line : lines)
        if (line.find(wanted) != std::string::npos)
            return true;
    return false;
}

// Numbers as written to two decimals, or exactly for values bought as they are.
constexpr double Hundredth = 0.005 + 1e-12;

void ExpectNumbers(const std::string &line, char separator, const std::vector<double> &expected, double within)
{
    const std::vector<double> numbers = NumbersIn(line, separator);
    ASSERT_EQ(numbers.size(), expected.size()) << line;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_NEAR(numbers[i], expected[i], within) << line;
}

TEST(DriftWording, SectionReadsBackTheAnalysis)
{
    const calc::DriftAnalysis analysis = Analysed(TrimmedExample());
    const calc::TankDrift &drift = analysis.drift;
    const calc::Compensation &compensation = analysis.compensation;
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(std::string("separator ") + separator);
        const std::vector<std::string> lines = calc::DriftSectionLines(analysis, separator);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "Температурный уход");

        // Every coefficient is a default here, each said to be assumed.
        for (const TankPart part : calc::AllTankParts()) {
            const std::string line = LineStarting(lines, std::string("    ") + calc::TankPartName(part) + ": ");
            EXPECT_NE(line.find(std::string("(") + calc::TempcoAssumedWord + ")"), std::string::npos) << line;
            ExpectNumbers(line, separator, {analysis.tempcos[part].ppm}, Hundredth);
        }
        EXPECT_NE(LineStarting(lines, "    C1: ").find("NP0"), std::string::npos);

        ExpectNumbers(LineStarting(lines, "  Уход у нижнего края"), separator, {drift.low.kHz, drift.low.HzPerK},
                      Hundredth);
        ExpectNumbers(LineStarting(lines, "  Уход в середине"), separator, {drift.mid.kHz, drift.mid.HzPerK},
                      Hundredth);
        ExpectNumbers(LineStarting(lines, "  Уход у верхнего края"), separator, {drift.high.kHz, drift.high.HzPerK},
                      Hundredth);

        // The budget in the analysis's order, largest first.
        std::size_t at = 0;
        while (at < lines.size() && lines[at].rfind("  Вклад деталей", 0) != 0)
            ++at;
        ASSERT_LT(at + drift.budget.size(), lines.size());
        for (const calc::BudgetLine &budget : drift.budget) {
            const std::string &line = lines[++at];
            EXPECT_EQ(line.rfind(std::string("    ") + calc::TankPartName(budget.part) + ":", 0), 0u) << line;
            ExpectNumbers(line, separator, {budget.weight, budget.ppm, budget.HzPerK}, Hundredth);
        }

        LineStarting(lines, "  Компенсация классом N750");
        for (const calc::PlaceCompensation *place : {&compensation.C2, &compensation.C4}) {
            const std::string name = calc::CompensationPlaceName(place->place);
            SCOPED_TRACE(name);
            ASSERT_TRUE(place->fit);
            const calc::CompensationFit &fit = *place->fit;
            ExpectNumbers(LineStarting(lines, "    В " + name + ": "), separator, {*place->Cc, fit.CcStandard},
                          Hundredth);
            const std::string rest = LineStarting(lines, "      остальное в " + name + ": ");
            if (fit.rest.trimmer) {
                ExpectNumbers(rest, separator, {*fit.rest.fixed, fit.rest.trimmer->Min, fit.rest.trimmer->Max},
                              Hundredth);
                EXPECT_NE(rest.find("NP0, подстроечный"), std::string::npos) << rest;
            } else
                ExpectNumbers(rest, separator, {fit.rest.C}, Hundredth);
            int edges = 0;
            for (const std::string &line : lines) {
                if (line.rfind("      уход у нижнего и верхнего краев", 0) != 0)
                    continue;
                const std::vector<double> numbers = NumbersIn(line, separator);
                ASSERT_EQ(numbers.size(), 3u) << line;
                const bool exact = std::fabs(numbers[0] - *place->Cc) <= Hundredth;
                const bool standard = numbers[0] == fit.CcStandard;
                if (!exact && !standard)
                    continue;
                const calc::EdgeDrift &left = exact ? fit.exact : fit.standard;
                EXPECT_NEAR(numbers[1], left.low, Hundredth) << line;
                EXPECT_NEAR(numbers[2], left.high, Hundredth) << line;
                ++edges;
            }
            EXPECT_EQ(edges, 2);
        }
        EXPECT_EQ(lines.back(), "    Рекомендуется компенсация в C4");
    }
}

TEST(DriftWording, RefusalsAndOriginsAreSaid)
{
    {
        SCOPED_TRACE("the compensating class is the rest's");
        calc::DriftRequest request = TrimmedExample();
        request.compensating = calc::TempClass::NP0;
        const std::vector<std::string> lines = calc::DriftSectionLines(Analysed(request), ',');
        EXPECT_TRUE(HasLine(lines, "    В C2: " + calc::CompensationSameClassMessage("C2")));
        EXPECT_TRUE(HasLine(lines, "    В C4: " + calc::CompensationSameClassMessage("C4")));
        EXPECT_EQ(lines.back(), "    Компенсацию поставить некуда");
    }
    {
        SCOPED_TRACE("C4 too small for N750");
        calc::DriftRequest request = TrimmedExample();
        request.tank.C4 = 15;
        const std::vector<std::string> lines = calc::DriftSectionLines(Analysed(request), ',');
        EXPECT_TRUE(HasLine(lines, "    В C4: " + calc::CompensationTooLargeMessage("C4", "N1500")));
    }
    {
        SCOPED_TRACE("a coil fitted to a measurement, C1 typed as a number");
        calc::DriftRequest request = TrimmedExample();
        request.tempcos = calc::WithMeasuredL1(request.tempcos, 41.5);
        request.tempcos[TankPart::C1] = calc::TempcoOf(-33.25);
        const std::vector<std::string> lines = calc::DriftSectionLines(Analysed(request), ',');
        EXPECT_EQ(LineStarting(lines, "    L1: "),
                  std::string("    L1: 41,50 ppm/K (") + calc::TempcoMeasuredWord + ")");
        EXPECT_EQ(LineStarting(lines, "    C1: "), "    C1: -33,25 ppm/K");
    }
}

// The standard value that leaves an edge drifting more is said beside its place, and only there.
TEST(DriftWording, EdgeDriftingMoreIsSaid)
{
    int worse = 0;
    for (int ppm = -100; ppm <= 400; ppm += 5) {
        calc::DriftRequest request = TrimmedExample();
        request.tempcos[TankPart::L1] = calc::TempcoOf(ppm);
        const calc::DriftAnalysis analysis = Analysed(request);
        const std::vector<std::string> lines = calc::DriftSectionLines(analysis, ',');
        for (const calc::PlaceCompensation *place : {&analysis.compensation.C2, &analysis.compensation.C4}) {
            const bool said =
                HasLine(lines, calc::CompensationEdgeWorseMessage(calc::CompensationPlaceName(place->place)));
            const bool happens = place->fit && place->fit->edgeWorse;
            EXPECT_EQ(said, happens) << "L1 at " << ppm << " ppm/K, " << calc::CompensationPlaceName(place->place);
            worse += happens;
        }
    }
    EXPECT_GT(worse, 0) << "no case of an edge drifting more was met";
}

// The page's entry for each capacitor, its name before it: its class, or the compensated one's two parts.
std::vector<std::string> PartsListLines(const calc::DriftAnalysis &analysis, char separator)
{
    std::vector<std::string> lines;
    for (const TankPart part : {TankPart::C1, TankPart::C2, TankPart::C3, TankPart::C4}) {
        const calc::PartsListEntry entry = calc::DriftPartsListEntry(analysis, part, separator);
        EXPECT_EQ(entry.replacesValue, entry.text.find(" и ") != std::string::npos) << entry.text;
        lines.push_back(std::string(calc::TankPartName(part)) + ": " + entry.text);
    }
    return lines;
}

TEST(DriftWording, PartsListSplitsTheCompensatedCapacitor)
{
    {
        SCOPED_TRACE("compensated in C4");
        const calc::DriftAnalysis analysis = Analysed(TrimmedExample());
        const std::vector<std::string> lines = PartsListLines(analysis, ',');
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], "C1: NP0, 0 ppm/K (принято)");
        EXPECT_EQ(lines[1], "C2: NP0, 0 ppm/K (принято)");
        EXPECT_EQ(lines[2], "C3: 50,00 ppm/K (принято)");
        EXPECT_EQ(lines[3], "C4: 22 пФ N750 и 78,00 пФ NP0 (принято)");
    }
    {
        SCOPED_TRACE("compensated in C2, there being no C4");
        calc::DriftRequest request = TrimmedExample();
        request.tank.C4 = 0;
        const calc::DriftAnalysis analysis = Analysed(request);
        ASSERT_EQ(analysis.compensation.recommended, calc::CompensationPlace::C2);
        const calc::CompensationFit &fit = analysis.compensation.C2.fit.value();
        ASSERT_TRUE(fit.rest.trimmer);
        const std::vector<std::string> lines = PartsListLines(analysis, '.');
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_NE(lines[1].find(" N750 и "), std::string::npos) << lines[1];
        EXPECT_NE(lines[1].find(" NP0 (принято), подстроечный "), std::string::npos) << lines[1];
        ExpectNumbers(lines[1], '.', {fit.CcStandard, *fit.rest.fixed, fit.rest.trimmer->Min, fit.rest.trimmer->Max},
                      Hundredth);
        EXPECT_EQ(lines[3], "C4: NP0, 0 ppm/K (принято)");
    }
}

} // namespace

// The alignment's sentences: every number in them read back and set against the result it
// writes, with either decimal mark, and the sentences the builder acts on.
#include "calc/align/AlignMessages.h"
#include "calc/align/Alignment.h"
#include "calc/parts/TrimPlan.h"
#include "calc/report/AlignmentWording.h"
#include "tests/calc/WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using calc::MeasuredPoint;

// The number that follows `prefix` in the line, in either decimal mark, exponent form too.
double NumberAfter(const std::string &line, const std::string &prefix)
{
    const std::size_t at = line.find(prefix);
    if (at == std::string::npos)
        ADD_FAILURE() << "no «" << prefix << "» in «" << line << "»";
    std::string token;
    for (std::size_t i = at == std::string::npos ? line.size() : at + prefix.size(); i < line.size(); ++i) {
        const char c = line[i];
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == ',' || c == '.' || c == 'e' || c == '+' || c == '-'))
            break;
        token += c == ',' ? '.' : c;
    }
    char *end = nullptr;
    const double value = std::strtod(token.c_str(), &end);
    EXPECT_TRUE(!token.empty() && *end == '\0') << "no number after «" << prefix << "» in «" << line << "»";
    return value;
}

// The one line that starts with `start` and holds `holding`.
std::string LineStarting(const std::vector<std::string> &lines, const std::string &start,
                         const std::string &holding = {})
{
    const auto matches = [&](const std::string &line) {
        return line.rfind(start, 0) == 0 && line.find(holding) != std::string::npos;
    };
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), matches), 1) << start << " " << holding;
    const auto found = std::find_if(lines.begin(), lines.end(), matches);
    return found == lines.end() ? std::string() : *found;
}

bool Has(const std::vector<std::string> &lines, const std::string &line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The worked example built to its trim plan for C1 = 1000 pF, the tank somewhat off.
struct AlignmentWording : testing::Test {
    const calc::TrimPlan plan = *calc::PlanTrim(Example, 1000, calc::Series::E12, 10);
    const calc::PlateCurve curve = calc::CurveOf(calc::PlateLaw::Slc, Example.CMin, Example.CMax);
    const calc::AlignmentDesign design{
        {Example.FreqMin, Example.FreqMax}, 1000, plan.C2, Example.C4, plan.L1, curve, plan};

    calc::Alignment Aligned(double L1Factor, double C2Stray, double C4Stray, const std::vector<double> &rotations) const
    {
        const calc::MeasuredTank built{plan.L1 * L1Factor, 1000, plan.C2 + C2Stray, Example.C4 + C4Stray, curve};
        std::vector<MeasuredPoint> points;
        for (const double rotation : rotations)
            points.push_back({rotation, calc::MeasuredFrequency(built, rotation / 100)});
        return calc::AlignTank(points, design);
    }
};

constexpr double Hundredth = 0.005 + 1e-9;  // half the last written decimal
constexpr double HalfHertz = 0.0005 + 1e-9; // residuals are written to the hertz

} // namespace

TEST_F(AlignmentWording, TargetsAndChangesAsTheResultHasThem)
{
    const struct {
        const char *name;
        double L1Factor, C2Stray;
        const char *L1Verb, *C2Verb;
    } cases[] = {
        {"coil high, strays across C2", 1.04, 6, "уменьшить на ", "убавить "},
        {"coil low, C2 short", 0.97, -4, "увеличить на ", "прибавить "},
    };
    for (const auto &c : cases)
        for (const char separator : {',', '.'}) {
            SCOPED_TRACE(std::string(c.name) + " " + separator);
            const calc::Alignment a = Aligned(c.L1Factor, c.C2Stray, 3, {5, 45, 95});
            const auto lines = calc::AlignmentLines(a, separator);
            EXPECT_NEAR(NumberAfter(LineStarting(lines, "  Сердечником L1 (при 0 %): установите "), "установите "),
                        a.adjust.coreTargetKHz, Hundredth);
            EXPECT_NEAR(NumberAfter(LineStarting(lines, "  Подстроечным C2 (при 100 %): установите "), "установите "),
                        a.adjust.trimmerTargetKHz, Hundredth);
            EXPECT_NEAR(a.adjust.trimmerTargetKHz, Example.FreqMax, 1e-6);
            const std::string L1 = LineStarting(lines, std::string("  L1: ") + c.L1Verb);
            EXPECT_NEAR(NumberAfter(L1, c.L1Verb), std::fabs(a.adjust.L1Pct), Hundredth);
            EXPECT_TRUE(L1.ends_with(" %")) << L1;
            const std::string C2 = LineStarting(lines, std::string("  C2: ") + c.C2Verb);
            EXPECT_NEAR(NumberAfter(C2, c.C2Verb), std::fabs(a.adjust.C2pF), Hundredth);
            EXPECT_TRUE(C2.ends_with(" пФ")) << C2;
            // The core first, then the trimmer; the coil set by the counter.
            const auto at = [&](const std::string &start) {
                return std::find(lines.begin(), lines.end(), LineStarting(lines, start)) - lines.begin();
            };
            EXPECT_LT(at("  Сердечником"), at("  Подстроечным"));
            EXPECT_TRUE(Has(lines, std::string("  ") + calc::CoilByFrequency));
            // The other mark appears in no number.
            const char other = separator == ',' ? '.' : ',';
            for (const std::string &line : lines)
                for (std::size_t i = 1; i + 1 < line.size(); ++i)
                    EXPECT_FALSE(line[i] == other && std::isdigit(static_cast<unsigned char>(line[i - 1]))
                                 && std::isdigit(static_cast<unsigned char>(line[i + 1])))
                        << line;
        }
}

TEST_F(AlignmentWording, PointsWithTheirResidualsAndTheTankAsMeasured)
{
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        // Five points, one read 0.3 kHz high: residuals well above the rounding.
        calc::MeasuredTank built{plan.L1 * 1.02, 1000, plan.C2 + 5, Example.C4 + 8, curve};
        std::vector<MeasuredPoint> points;
        for (const double rotation : {0.0, 25.0, 50.0, 75.0, 100.0})
            points.push_back({rotation, calc::MeasuredFrequency(built, rotation / 100)});
        points[2].kHz += 0.3;
        const calc::Alignment a = calc::AlignTank(points, design);
        const auto lines = calc::AlignmentLines(a, separator);

        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::string line = LineStarting(lines, "  Точка " + std::to_string(i + 1) + ": ");
            EXPECT_EQ(NumberAfter(line, ": "), points[i].rotation) << line;
            EXPECT_EQ(NumberAfter(line, "% — "), points[i].kHz) << line; // as entered, every digit
            EXPECT_NEAR(NumberAfter(line, "невязка "), a.points[i].residual, HalfHertz) << line;
        }
        EXPECT_NEAR(NumberAfter(LineStarting(lines, "  Среднеквадратичная невязка: "), ": "), a.rms, HalfHertz);

        ASSERT_TRUE(a.equivalent);
        EXPECT_TRUE(Has(lines, calc::EquivalentTankHeading));
        const std::string L1 = LineStarting(lines, "  L1: ", " мкГн");
        EXPECT_NEAR(NumberAfter(L1, "L1: "), a.tank.L1, 0.0005 + 1e-9);
        EXPECT_NEAR(NumberAfter(L1, "на "), std::fabs(a.L1Pct), Hundredth);
        EXPECT_NE(L1.find(a.L1Pct < 0 ? "меньше расчетной" : "больше расчетной"), std::string::npos) << L1;
        // C2′ is C2 and the written stray; C4′ likewise, with its standard error.
        const std::string C2 = LineStarting(lines, "  C2′: ");
        const double C2Sign = C2.find("C2 − ") != std::string::npos ? -1 : 1;
        const double C2Stray = C2Sign * NumberAfter(C2, C2Sign < 0 ? "C2 − " : "C2 + ");
        EXPECT_NEAR(NumberAfter(C2, "C2′: "), a.tank.C2, Hundredth);
        EXPECT_NEAR(NumberAfter(C2, "C2′: ") - C2Stray, design.C2, 2 * Hundredth);
        ASSERT_TRUE(a.C4Fitted && a.C4StandardError);
        const std::string C4 = LineStarting(lines, "  C4′: ");
        const double C4Sign = C4.find("C4 − ") != std::string::npos ? -1 : 1;
        const double C4Stray = C4Sign * NumberAfter(C4, C4Sign < 0 ? "C4 − " : "C4 + ");
        EXPECT_NEAR(NumberAfter(C4, "C4′: ") - C4Stray, design.C4, 2 * Hundredth);
        EXPECT_NEAR(NumberAfter(C4, "± "), *a.C4StandardError, Hundredth);
    }
}

TEST_F(AlignmentWording, TwoPointsSayWhatTheyCannotSee)
{
    const calc::Alignment a = Aligned(1.03, 5, 0, {0, 100});
    const auto lines = calc::AlignmentLines(a, ',');
    EXPECT_EQ(lines.front(), "Точки измерений (невязка: расчет минус измерение):");
    EXPECT_TRUE(Has(lines, calc::TwoPointTankHeading));
    EXPECT_FALSE(Has(lines, calc::EquivalentTankHeading));
    const std::string C4 = LineStarting(lines, "  C4′: ");
    EXPECT_NEAR(NumberAfter(C4, "C4′: "), Example.C4, Hundredth);
    EXPECT_TRUE(C4.ends_with(" пФ = C4 (по расчету)")) << C4;
    // The warnings close the section, as the alignment gives them.
    ASSERT_FALSE(a.warnings.empty());
    EXPECT_TRUE(std::equal(a.warnings.rbegin(), a.warnings.rend(), lines.rbegin()));
    EXPECT_TRUE(Has(lines, "по двум точкам: после подстройки измерьте края еще раз"));
}

TEST_F(AlignmentWording, BeyondTheTrimmerSaid)
{
    const calc::Alignment a = Aligned(1.0, 100, 7, {0, 50, 100});
    EXPECT_TRUE(Has(calc::AlignmentLines(a, ','), calc::AlignC2DownBeyondTrimmer));
}

TEST_F(AlignmentWording, ThePagesPointsAndCaption)
{
    const calc::Alignment a = Aligned(0.98, 3, 2, {10, 40, 90});
    const auto lines = calc::MeasuredPointLines(a, '.');
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Измеренные точки:");
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        EXPECT_EQ(NumberAfter(lines[i + 1], "  "), a.points[i].point.rotation);
        EXPECT_EQ(NumberAfter(lines[i + 1], "% — "), a.points[i].point.kHz);
        EXPECT_TRUE(lines[i + 1].ends_with(" кГц")) << lines[i + 1];
    }

    const struct {
        std::size_t points;
        const char *caption;
    } captions[] = {
        {2, "по 2 измеренным точкам"},     {3, "по 3 измеренным точкам"},  {5, "по 5 измеренным точкам"},
        {11, "по 11 измеренным точкам"},   {21, "по 21 измеренной точке"}, {101, "по 101 измеренной точке"},
        {111, "по 111 измеренным точкам"},
    };
    for (const auto &c : captions)
        EXPECT_EQ(calc::MeasuredDialCaption(c.points), c.caption) << c.points;
}

// Measured points in the parts' analysis: aligned against the tank the page builds, in the
// report, refused without stopping the rest, and the dial drawn for the tank they show.
#include "tests/calc/ReportLines.h"
#include "tests/calc/WorkedExample.h"

#include "calc/align/Alignment.h"
#include "calc/align/MeasuredTank.h"
#include "calc/parts/PartsAnalysis.h"
#include "calc/report/AlignmentWording.h"
#include "calc/report/PartsJson.h"
#include "calc/report/PartsReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double Rotations[] = {0, 40, 100}; // percent

calc::Design Designed(calc::DialFor dialFor = calc::DialFor::Trimmed)
{
    calc::Design design(Example, calc::Series::E12, 10);
    design.dialFor = dialFor;
    return design;
}

// The tank as built: the trimmed design's with its coil 4 % up and strays across C2 and C4.
calc::MeasuredTank Built(const calc::PartsAnalysis &plain)
{
    const calc::TrimPlan &trim = *plain.trim;
    return {trim.L1 * 1.04, trim.C1, trim.C2 + 6, Example.C4 + 3, plain.capacitor};
}

std::vector<calc::MeasuredPoint> PointsOf(const calc::MeasuredTank &tank)
{
    std::vector<calc::MeasuredPoint> points;
    for (const double rotation : Rotations)
        points.push_back({rotation, calc::MeasuredFrequency(tank, rotation / 100)});
    return points;
}

// The words of a text, whatever spaces and line breaks lie between them.
std::vector<std::string> Words(const std::string &text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (c != ' ' && c != '\n') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

class PartsAlignment : public testing::Test {
protected:
    void SetUp() override
    {
        plain = calc::AnalyseParts(Designed());
        ASSERT_TRUE(plain.trim);
        built = Built(plain);
        points = PointsOf(built);
    }

    calc::PartsAnalysis Measured(calc::DialFor dialFor = calc::DialFor::Trimmed) const
    {
        calc::Design design = Designed(dialFor);
        design.measured = points;
        return calc::AnalyseParts(design);
    }

    calc::PartsAnalysis plain;
    calc::MeasuredTank built;
    std::vector<calc::MeasuredPoint> points;
};

} // namespace

// Against the standard C1, the trim plan's C2 and L1 and the entered C4: the fit finds the
// built tank, and the changes bring it back to the trim plan's parts.
TEST_F(PartsAlignment, AgainstTheTrimmedTank)
{
    EXPECT_FALSE(plain.alignment) << "nothing measured, nothing aligned";
    const calc::PartsAnalysis analysis = Measured();
    ASSERT_TRUE(analysis.alignment);
    ASSERT_TRUE(analysis.alignment->result) << analysis.alignment->refusal;
    const calc::Alignment &a = *analysis.alignment->result;
    EXPECT_TRUE(Near(a.tank.L1, built.L1, 1e-6));
    EXPECT_TRUE(Near(a.tank.C2, built.C2, 1e-6));
    EXPECT_TRUE(Near(a.tank.C4, built.C4, 1e-6));
    EXPECT_TRUE(Near(a.L1Pct, 4, 1e-5));
    EXPECT_TRUE(Near(a.C2Stray, 6, 1e-5));
    EXPECT_TRUE(Near(a.C4Stray, 3, 1e-4));
    // C4′ fitted is C4 + 3: the trim plan's C2 and L1 are for C4, so the changes are not
    // exactly back to them, but the band is the entered one.
    calc::MeasuredTank adjusted = a.tank;
    adjusted.L1 = a.adjust.L1;
    adjusted.C2 = a.adjust.C2;
    EXPECT_TRUE(Near(calc::MeasuredFrequency(adjusted, 0), Example.FreqMin, 1e-9));
    EXPECT_TRUE(Near(calc::MeasuredFrequency(adjusted, 1), Example.FreqMax, 1e-9));
    // The rest of the analysis is the plain one.
    EXPECT_EQ(analysis.marks.size(), plain.marks.size());
    EXPECT_EQ(analysis.trim->L1, plain.trim->L1);
}

// The report is the plain one and then the section: the heading and the alignment's lines,
// broken between words within 80 columns.
TEST_F(PartsAlignment, ReportEndsWithTheSection)
{
    const calc::PartsAnalysis analysis = Measured();
    const std::string report = calc::PartsReportText(analysis, ',');
    const std::string before = calc::PartsReportText(plain, ',');
    ASSERT_EQ(report.substr(0, before.size()), before);
    const std::string heading = "\n" + std::string(calc::AlignmentHeading) + "\n";
    ASSERT_EQ(report.substr(before.size(), heading.size()), heading);

    std::string expected = calc::AlignmentHeading;
    for (const std::string &line : calc::AlignmentLines(*analysis.alignment->result, ','))
        expected += " " + line;
    EXPECT_EQ(Words(report.substr(before.size())), Words(expected));
    for (const std::string &line : LinesOf(report.substr(before.size())))
        EXPECT_LE(Columns(line), 80u) << line;
}

// A bad point is the alignment's refusal, named by its number; the rest stands.
TEST_F(PartsAlignment, RefusalLeavesTheRest)
{
    std::swap(points[1].kHz, points[2].kHz);
    const calc::PartsAnalysis analysis = Measured(calc::DialFor::Measured);
    ASSERT_TRUE(analysis.alignment);
    EXPECT_FALSE(analysis.alignment->result);
    EXPECT_NE(analysis.alignment->refusal.find("Точка 3"), std::string::npos) << analysis.alignment->refusal;
    EXPECT_TRUE(analysis.trim);
    ASSERT_TRUE(analysis.dialTank);
    EXPECT_FALSE(analysis.dialTank->measured) << "the trimmed tank's dial, there being no measured one";
    EXPECT_EQ(analysis.marks.size(), plain.marks.size());
    const std::string report = calc::PartsReportText(analysis, '.');
    const std::string before = calc::PartsReportText(plain, '.');
    ASSERT_EQ(report.substr(0, before.size()), before);
    EXPECT_EQ(Words(report.substr(before.size())),
              Words(std::string(calc::AlignmentHeading) + " " + analysis.alignment->refusal));
    EXPECT_NE(calc::PartsReportJson(analysis).find("\"alignment\": null"), std::string::npos);
}

// The dial for the tank as built: its marks where the built tank tunes to them, every tick of
// its own band; the parts stay those the page lists.
TEST_F(PartsAlignment, DialForTheMeasuredTank)
{
    const calc::PartsAnalysis analysis = Measured(calc::DialFor::Measured);
    ASSERT_TRUE(analysis.dialTank);
    EXPECT_TRUE(analysis.dialTank->measured);
    EXPECT_EQ(analysis.dialTank->kind, calc::DialTank::Kind::Trimmed);
    EXPECT_EQ(analysis.dialTank->L1, plain.trim->L1);
    EXPECT_EQ(calc::DialForOf(analysis), calc::DialFor::Measured);
    EXPECT_NE(calc::PartsReportJson(analysis).find("\"dialFor\": \"measured\""), std::string::npos);

    const calc::Band band{calc::MeasuredFrequency(built, 0), calc::MeasuredFrequency(built, 1)};
    const std::optional<calc::DialSteps> steps = calc::DialStepsFor(band);
    ASSERT_TRUE(steps);
    // The window's dial: every tick of the measured tank's band, labelled on its label step.
    ASSERT_TRUE(analysis.face.standard);
    const std::vector<calc::DialMark> &ticks = analysis.face.standard->marks;
    const double first = std::ceil(band.FreqMin / steps->tick);
    const double last = std::floor(band.FreqMax / steps->tick);
    ASSERT_EQ(ticks.size(), static_cast<std::size_t>(last - first + 1));
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const calc::DialMark &mark = ticks[i];
        SCOPED_TRACE(mark.kHz);
        EXPECT_TRUE(Near(mark.kHz, (first + static_cast<double>(i)) * steps->tick, 1e-12));
        EXPECT_TRUE(Near(calc::MeasuredFrequency(built, mark.rotation), mark.kHz, 1e-9));
        const double labels = mark.kHz / steps->label;
        EXPECT_EQ(mark.labelled, std::fabs(labels - std::round(labels)) < 1e-9);
    }
    // The printed marks: each where the measured tank tunes to it, rising.
    ASSERT_GE(analysis.marks.size(), 5u);
    for (std::size_t i = 0; i < analysis.marks.size(); ++i) {
        const calc::DialMark &mark = analysis.marks[i];
        SCOPED_TRACE(mark.kHz);
        EXPECT_TRUE(Near(calc::MeasuredFrequency(built, mark.rotation), mark.kHz, 1e-9));
        if (i > 0) {
            EXPECT_LT(analysis.marks[i - 1].kHz, mark.kHz);
        }
    }
    // The entered band's edges where the built tank reaches them: its coil is larger, its band lower.
    ASSERT_TRUE(analysis.dialScale);
    ASSERT_TRUE(analysis.dialScale->lowerEdge);
    EXPECT_TRUE(Near(calc::MeasuredFrequency(built, *analysis.dialScale->lowerEdge), Example.FreqMin, 1e-9));
    EXPECT_FALSE(analysis.dialScale->upperEdge);
    const std::string report = calc::PartsReportText(analysis, '.');
    EXPECT_NE(report.find("Отметки шкалы для контура по 3 измеренным точкам:"), std::string::npos);
}

// The drawn dial: its marks where the frequencies fall, read back from the pixels.
#include "tests/parts/PartsFixture.h"

#include "app/Appearance.h"
#include "ui/parts/DialScale.h"
#include "ui/parts/Parts.h"

#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr QRgb Blue = qRgb(0, 0, 0xFF);
constexpr QRgb Green = qRgb(0, 0x80, 0);
constexpr QRgb Red = qRgb(0xFF, 0, 0);

// The rotation of a straight-line-capacitance capacitor at which the tank of this pair
// resonates at f kHz, solved from the resonance by hand: 1/(C1 series (C2 + C3)) + C4.
double RotationFor(const calc::TuningInputs &in, double C1, double C2, double f)
{
    const double tank = 1e12 / (calc::K * in.L1 * 1e-6 * (f * 1e3) * (f * 1e3)); // pF
    const double branch = tank - in.C4;
    const double parallel = branch * C1 / (C1 - branch); // C2 + C3
    return (in.CMax - (parallel - C2)) / (in.CMax - in.CMin);
}

// The row of a scale's baseline: the one with most pixels of its colour in the given half.
int BaselineRow(const QImage &image, QRgb colour, bool upperHalf)
{
    int best = -1;
    int most = 0;
    const int from = upperHalf ? 0 : image.height() / 2;
    for (int y = from; y < from + image.height() / 2; ++y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
        if (count > most) {
            most = count;
            best = y;
        }
    }
    return best;
}

std::set<int> ColumnsOf(const QImage &image, int row, QRgb colour)
{
    std::set<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, row) == colour)
            columns.insert(x);
    return columns;
}

// How far a mark reaches from the baseline, away from the ruler.
int TickLength(const QImage &image, int column, int baseline, int direction, QRgb colour)
{
    int length = 0;
    for (int y = baseline + direction; y >= 0 && y < image.height() && image.pixel(column, y) == colour; y += direction)
        ++length;
    return length;
}

class Dial : public PartsWindowTest {
protected:
    void SetUp() override
    {
        PartsWindowTest::SetUp();
        Calculate(TypicalInputs);
        ASSERT_NE(OpenPartsByKeys(), nullptr);
        dial = qobject_cast<DialScale *>(Control("PartsDial"));
        ASSERT_NE(dial, nullptr);
        image = dial->grab().toImage();
        ASSERT_EQ(image.size(), dial->size());
    }

    int Column(double rotation) const { return static_cast<int>(std::floor(dial->XOf(rotation))); }

    const calc::TuningInputs inputs = InputsOf(TypicalInputs);
    const calc::TuningResult ideal = calc::SolveTuningUnit(inputs);
    // The E12 pair for the worked example, as worked out by hand.
    static constexpr double StandardC1 = 1000;
    static constexpr double StandardC2 = 330;
    DialScale *dial = nullptr;
    QImage image;
};

} // namespace

// A 100 kHz band: a label every 20 kHz (six of them), a mark every 5 kHz.
TEST_F(Dial, IdealPairsMarksEveryFiveKilohertzWhereTheyTune)
{
    const int baseline = BaselineRow(image, Blue, true);
    ASSERT_GE(baseline, 0);
    std::set<int> expected;
    for (int f = 500; f <= 600; f += 5)
        expected.insert(Column(RotationFor(inputs, ideal.C1, ideal.C2, f)));
    EXPECT_EQ(*expected.begin(), Column(0)) << "500 kHz at 0 %";
    EXPECT_EQ(*expected.rbegin(), Column(1)) << "600 kHz at 100 %";
    EXPECT_EQ(ColumnsOf(image, baseline - 1, Blue), expected);

    // Every 20 kHz has room for its label; 10 kHz where the scale is spread out; 5 kHz never.
    const int markLength = TickLength(image, Column(RotationFor(inputs, ideal.C1, ideal.C2, 505)), baseline, -1, Blue);
    const int labelLength = TickLength(image, Column(RotationFor(inputs, ideal.C1, ideal.C2, 520)), baseline, -1, Blue);
    EXPECT_GT(labelLength, markLength);
    for (int f = 500; f <= 600; f += 5) {
        SCOPED_TRACE(f);
        const int length = TickLength(image, Column(RotationFor(inputs, ideal.C1, ideal.C2, f)), baseline, -1, Blue);
        if (f % 20 == 0) {
            EXPECT_EQ(length, labelLength);
        } else if (f % 10 != 0) {
            EXPECT_EQ(length, markLength);
        } else {
            EXPECT_TRUE(length == markLength || length == labelLength) << length;
        }
    }
}

// The second scale is the tank the parts list builds: the standard C1 with C2 and L1 as the trim
// plan sets them. It tunes exactly the band: a mark every 5 kHz from 500 at 0 % to 600 at
// 100 %, each where that tank resonates, the red edge marks at both ends and no arrow.
TEST_F(Dial, TrimmedTanksMarksWithTheBandEdgesAtItsEnds)
{
    const int baseline = BaselineRow(image, Green, false);
    ASSERT_GE(baseline, 0);
    const calc::PartsAnalysis analysis = calc::AnalyseParts({inputs});
    ASSERT_TRUE(analysis.trim);
    const calc::TrimPlan &trim = *analysis.trim;
    EXPECT_EQ(trim.C1, StandardC1);
    calc::TuningInputs trimmed = inputs;
    trimmed.L1 = trim.L1;
    std::set<int> expected;
    // The ends carry rounding: the band's edges are the dial's ends.
    for (int f = 500; f <= 600; f += 5)
        expected.insert(Column(std::clamp(RotationFor(trimmed, trim.C1, trim.C2, f), 0.0, 1.0)));
    EXPECT_EQ(*expected.begin(), Column(0)) << "500 kHz at 0 %";
    EXPECT_EQ(*expected.rbegin(), Column(1)) << "600 kHz at 100 %";
    EXPECT_EQ(ColumnsOf(image, baseline + 1, Green), expected);

    int tipRow = -1;
    for (int y = image.height() / 2; y < baseline; ++y)
        if (!ColumnsOf(image, y, Red).empty())
            tipRow = y;
    ASSERT_GE(tipRow, 0);
    EXPECT_EQ(ColumnsOf(image, tipRow, Red), (std::set<int>{Column(0), Column(1)}));
    std::set<int> red;
    for (int y = image.height() / 2; y < image.height(); ++y)
        for (const int column : ColumnsOf(image, y, Red))
            red.insert(column);
    ASSERT_FALSE(red.empty());
    EXPECT_GT(*red.begin(), Column(0) - 10) << "no arrow off 0 %";
    EXPECT_LT(*red.rbegin(), Column(1) + 10) << "no arrow off 100 %";
    EXPECT_FALSE(Control("PartsLabelEdges")->isVisible());
}

TEST_F(Dial, EnteredBandEdgesAtTheIdealDialsEnds)
{
    const int baseline = BaselineRow(image, Blue, true);
    int tipRow = -1;
    for (int y = image.height() / 2; y > baseline; --y)
        if (!ColumnsOf(image, y, Red).empty())
            tipRow = y;
    ASSERT_GE(tipRow, 0);
    EXPECT_EQ(ColumnsOf(image, tipRow, Red), (std::set<int>{Column(0), Column(1)}));
}

// The ruler's 0, 50 and 100 % under their ticks, and the meshed end said beside its 0.
TEST_F(Dial, RulerNumberedAndItsMeshedEndSaid)
{
    constexpr QRgb Navy = qRgb(0, 0, 0x80);
    int ruler = -1, most = 0;
    for (int y = 0; y < image.height(); ++y)
        if (const int count = static_cast<int>(ColumnsOf(image, y, Navy).size()); count > most)
            most = count, ruler = y;
    ASSERT_GT(ruler, 0);
    // Below the longest ticks, down to the standard scale's edge marks.
    std::set<int> numbers;
    for (int y = ruler + 12; y < ruler + 30; ++y)
        for (const int x : ColumnsOf(image, y, Navy))
            numbers.insert(x);
    const auto near = [&](double rotation) {
        const auto first = numbers.lower_bound(Column(rotation) - 16);
        return first != numbers.end() && *first <= Column(rotation) + 16;
    };
    EXPECT_TRUE(near(0)) << "0 %";
    EXPECT_TRUE(near(0.5)) << "50 %";
    EXPECT_TRUE(near(1)) << "100 %";
    const QFontMetrics metrics(DesignFont(11));
    const int meshedEnd = Column(0) + metrics.horizontalAdvance(QStringLiteral("0 %")) / 2
                          + metrics.horizontalAdvance(QStringLiteral(" пластины введены"));
    const auto meshed = numbers.lower_bound(meshedEnd - 8);
    ASSERT_NE(meshed, numbers.end());
    EXPECT_LT(*meshed, Column(0.5) - 20) << "«пластины введены» reaches past the 0";
}

// Neither end of the standard scale is a round mark: each is labelled with its frequency,
// centred on the end, so its text reaches beyond the scale into the margin.
TEST_F(Dial, BothEndsOfTheScaleLabelled)
{
    std::set<int> labels;
    for (int y = image.height() - 20; y < image.height() - 2; ++y)
        for (const int x : ColumnsOf(image, y, Green))
            labels.insert(x);
    ASSERT_FALSE(labels.empty());
    EXPECT_LT(*labels.begin(), Column(0) - 4) << "498.32 at 0 %";
    EXPECT_GT(*labels.rbegin(), Column(1) + 4) << "598.37 at 100 %";
}

// A standard pair whose band lies inside the entered one on both sides: trimmed, its tank
// reaches both edges, so the window draws no arrow and says nothing under the dial.
TEST_F(PartsWindowTest, TheTrimmedTankReachesEdgesTheStandardPairDoesNot)
{
    const QStringList inputs{"3500", "3800", "10", "365", "2", "100"};
    const calc::PartsAnalysis analysis = calc::AnalyseParts({InputsOf(inputs)});
    ASSERT_TRUE(analysis.standard);
    ASSERT_GT(analysis.standard->band.FreqMin, 3500);
    ASSERT_LT(analysis.standard->band.FreqMax, 3800);
    ASSERT_TRUE(analysis.trim);
    Calculate(inputs);
    ASSERT_NE(OpenPartsByKeys(), nullptr);
    auto *dial = qobject_cast<DialScale *>(Control("PartsDial"));
    ASSERT_NE(dial, nullptr);
    const QImage image = dial->grab().toImage();
    std::set<int> red;
    for (int y = image.height() / 2; y < image.height(); ++y)
        for (const int x : ColumnsOf(image, y, Red))
            red.insert(x);
    ASSERT_FALSE(red.empty());
    EXPECT_GT(*red.begin(), static_cast<int>(dial->XOf(0)) - 10) << "no arrow off 0 %";
    EXPECT_LT(*red.rbegin(), static_cast<int>(dial->XOf(1)) + 10) << "no arrow off 100 %";
    EXPECT_FALSE(Control("PartsLabelEdges")->isVisible());
}

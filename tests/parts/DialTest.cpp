// The drawn dial: its marks where the frequencies fall, read back from the pixels.
#include "tests/parts/PartsFixture.h"

#include "ui/parts/DialScale.h"
#include "ui/parts/Parts.h"

#include <QImage>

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

    const int markLength = TickLength(image, Column(RotationFor(inputs, ideal.C1, ideal.C2, 510)), baseline, -1, Blue);
    for (int f = 500; f <= 600; f += 5) {
        SCOPED_TRACE(f);
        const int length = TickLength(image, Column(RotationFor(inputs, ideal.C1, ideal.C2, f)), baseline, -1, Blue);
        if (f % 20 == 0)
            EXPECT_GT(length, markLength);
        else
            EXPECT_EQ(length, markLength);
    }
}

TEST_F(Dial, StandardPairsMarksShiftedAndTheBandEdgeItStillReaches)
{
    const int baseline = BaselineRow(image, Green, false);
    ASSERT_GE(baseline, 0);
    // 1000 and 330 pF sweep 498.32 … 598.37 kHz: marks from 500 to 595 kHz.
    std::set<int> expected;
    for (int f = 500; f <= 595; f += 5)
        expected.insert(Column(RotationFor(inputs, StandardC1, StandardC2, f)));
    EXPECT_EQ(ColumnsOf(image, baseline + 1, Green), expected);
    EXPECT_NE(Column(RotationFor(inputs, StandardC1, StandardC2, 500)), Column(0)) << "moved off 0 %";

    // The entered 500 kHz is on this dial, 600 kHz beyond its end: one red mark, its tip at 500 kHz.
    std::set<int> red;
    int tipRow = -1;
    for (int y = image.height() / 2; y < baseline; ++y)
        if (const std::set<int> columns = ColumnsOf(image, y, Red); !columns.empty()) {
            red.insert(columns.begin(), columns.end());
            tipRow = y;
        }
    ASSERT_GE(tipRow, 0);
    EXPECT_EQ(ColumnsOf(image, tipRow, Red), std::set<int>{Column(RotationFor(inputs, StandardC1, StandardC2, 500))});
    EXPECT_LT(*red.rbegin() - *red.begin(), 20) << "one mark only";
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

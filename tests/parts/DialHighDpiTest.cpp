// At twice the pixels (run with QT_SCALE_FACTOR=2): the dial drawn at device resolution.
#include "tests/parts/PartsFixture.h"

#include "ui/parts/DialScale.h"
#include "ui/main/Main.h"
#include "ui/parts/Parts.h"

#include <QImage>

#include <cmath>
#include <set>
#include <utility>

namespace {

constexpr int Ratio = 2;

// The colours the dial is drawn in; anything else inside its marks would be a smeared edge.
const std::set<QRgb> DialColours{qRgb(0xFF, 0xFF, 0xFF), qRgb(0, 0, 0),    qRgb(0, 0, 0x80),
                                 qRgb(0, 0, 0xFF),       qRgb(0, 0x80, 0), qRgb(0xFF, 0, 0)};

class HighDpiDial : public PartsWindowTest {};

} // namespace

TEST_F(HighDpiDial, MarksOneDevicePixelWideAtTheirPlace)
{
    ASSERT_EQ(Form_Main->devicePixelRatioF(), Ratio) << "needs QT_SCALE_FACTOR=2";
    Calculate(TypicalInputs);
    ASSERT_NE(OpenPartsByKeys(), nullptr);
    auto *dial = qobject_cast<DialScale *>(Control("PartsDial"));
    ASSERT_NE(dial, nullptr);
    const QImage image = dial->grab().toImage();
    ASSERT_EQ(image.size(), dial->size() * Ratio);

    // The ideal scale's baseline: the row of the upper half with most blue.
    const QRgb blue = qRgb(0, 0, 0xFF);
    int baseline = -1, most = 0;
    for (int y = 0; y < image.height() / 2; ++y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == blue;
        if (count > most)
            most = count, baseline = y;
    }
    ASSERT_GE(baseline, 1);
    EXPECT_NE(image.pixel(image.width() / 2, baseline - 1), blue) << "the baseline is one device pixel high";

    // Above it, the marks: single device columns, the first at 0 %, the last at 100 %.
    std::vector<int> marks;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, baseline - 1) == blue)
            marks.push_back(x);
    ASSERT_EQ(marks.size(), 21u) << "500 to 600 kHz every 5 kHz";
    for (std::size_t i = 1; i < marks.size(); ++i)
        EXPECT_GT(marks[i] - marks[i - 1], 1) << "no mark two device pixels wide";
    EXPECT_EQ(marks.front(), static_cast<int>(std::floor(dial->XOf(0) * Ratio)));
    EXPECT_EQ(marks.back(), static_cast<int>(std::floor(dial->XOf(1) * Ratio)));

    // The ruler: the row with most navy.
    const QRgb navy = qRgb(0, 0, 0x80);
    int ruler = -1;
    most = 0;
    for (int y = 0; y < image.height(); ++y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == navy;
        if (count > most)
            most = count, ruler = y;
    }
    ASSERT_GT(ruler, baseline);

    // Marks, baselines, edges and the ruler's ticks lie on the device grid: no blended colours
    // around them, in the rows of either scale and of the ruler (its numbers below are text).
    const int lowerBaseline = image.height() - 1 - baseline;
    const int rulerTicks = 11 * Ratio;
    for (const auto &[from, to] :
         {std::pair{baseline - 12, baseline + 12}, std::pair{ruler - rulerTicks, ruler + rulerTicks},
          std::pair{lowerBaseline - 12, lowerBaseline + 12}})
        for (int y = from; y <= to; ++y)
            for (const int x : marks)
                for (const int dx : {-1, 0, 1})
                    EXPECT_TRUE(DialColours.count(image.pixel(x + dx, y))) << x + dx << ", " << y;
}

// The main window moved between an ordinary screen and one of twice the pixels (two offscreen
// screens, see two-screens.json): the schematic is drawn anew for the screen it is on.
#include "tests/support/MainWindowFixture.h"

#include "ui/main/Main.h"
#include "ui/main/Schematic.h"

#include <QTest>

namespace {

constexpr QPoint OnTheFineScreen{1024 + 96, 94};
constexpr QPoint OnTheOrdinaryScreen{96, 94};

bool Black(const QImage &image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

class ScreenChange : public MainWindowTest {
protected:
    static bool MoveTo(QPoint position, qreal ratio)
    {
        Form_Main->move(position);
        return QTest::qWaitFor([ratio] { return Form_Main->devicePixelRatioF() == ratio; });
    }

    // The image box shows the bitmap of this ratio unscaled at its corner.
    static void ExpectShown(qreal ratio)
    {
        QLabel *image = Label("MainImage1");
        EXPECT_EQ(image->pixmap().devicePixelRatio(), ratio);
        const QImage bitmap = SchematicBitmap(ratio);
        const QImage shown = image->grab().toImage();
        ASSERT_EQ(shown.size(), image->size() * ratio);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                ASSERT_EQ(Black(shown, x, y), Black(bitmap, x, y)) << "at " << x << "," << y << ", ratio " << ratio;
    }
};

} // namespace

TEST_F(ScreenChange, SchematicFollowsTheScreensRatio)
{
    ASSERT_EQ(Form_Main->devicePixelRatioF(), 1) << "needs the screens of two-screens.json";
    ExpectShown(1);
    ASSERT_TRUE(MoveTo(OnTheFineScreen, 2));
    ExpectShown(2);
    ASSERT_TRUE(MoveTo(OnTheOrdinaryScreen, 1));
    ExpectShown(1);
}

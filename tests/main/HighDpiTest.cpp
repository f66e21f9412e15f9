// At twice the pixels (run with QT_SCALE_FACTOR=2): the same layout, drawn at device resolution.
#include "tests/support/MainWindowFixture.h"

#include "app/ApplicationIcon.h"
#include "ui/dialogs/C4.h"
#include "ui/dialogs/Capa.h"
#include "ui/dialogs/Freq.h"
#include "ui/dialogs/L1.h"
#include "ui/main/Main.h"
#include "ui/main/Schematic.h"

#include <QApplication>

namespace {

constexpr int Ratio = 2;

bool Black(const QImage &image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }
bool White(const QImage &image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

QRect Scaled(const QRect &logical) { return {logical.topLeft() * Ratio, logical.size() * Ratio}; }

// The bounding box of the pixels of one colour inside a rectangle, or a null rect.
QRect Ink(const QImage &image, const QRect &within, QRgb colour = qRgb(0, 0, 0))
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// What a picture of one device pixel per pixel, blown up, looks like: every 2 × 2 cell of one colour.
bool OnlyDoubledPixels(const QImage &image, const QRect &logical)
{
    for (int y = logical.top(); y <= logical.bottom(); ++y)
        for (int x = logical.left(); x <= logical.right(); ++x) {
            const QRgb cell = image.pixel(x * Ratio, y * Ratio);
            for (const QPoint corner : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                if (image.pixel(x * Ratio + corner.x(), y * Ratio + corner.y()) != cell)
                    return false;
        }
    return true;
}

class HighDpiMainWindow : public MainWindowTest {};

} // namespace

TEST_F(HighDpiMainWindow, SameLayoutAtTwiceThePixels)
{
    ASSERT_EQ(Form_Main->devicePixelRatioF(), Ratio) << "needs QT_SCALE_FACTOR=2";
    EXPECT_EQ(Form_Main->frameGeometry(), QRect(96, 94, 637, 379));
    for (QWidget *window : std::initializer_list<QWidget *>{Form_Main, FormFreq, CVar, FormL1, FormC4}) {
        const QPixmap shown = window->grab();
        EXPECT_EQ(shown.devicePixelRatio(), Ratio) << window->objectName().toStdString();
        EXPECT_EQ(shown.size(), window->size() * Ratio) << window->objectName().toStdString();
    }

    EnterInputs(TypicalInputs);
    PressFocused();
    const QImage shown = Form_Main->grab().toImage();
    struct Text {
        const char *label;
        QRgb colour;
    };
    const Text texts[] = {{"LabelFreqMin", qRgb(0, 0, 0xFF)}, {"MainLabelC1", qRgb(0, 0x80, 0)}};
    for (const Text &text : texts) {
        SCOPED_TRACE(text.label);
        const QRect area = Label(text.label)->geometry();
        const QRect ink = Ink(shown, Scaled(area), text.colour);
        EXPECT_FALSE(ink.isNull()) << "the text is where the label is, at twice the pixels";
        EXPECT_GT(ink.height(), 19) << "19-pixel characters, twice as high";
        EXPECT_FALSE(OnlyDoubledPixels(shown, area)) << "rendered at device resolution";
    }
}

TEST_F(HighDpiMainWindow, SchematicLinesAreOneDevicePixelSharp)
{
    const QImage shown = Form_Main->grab().toImage();
    // The image box starts 8 pixels above the client area: bitmap row 15 is window row 7.
    constexpr int Above = 8;
    const QRect schematic(0, 0, SchematicWidth, 105 - Above);
    for (int y = 0; y < schematic.height() * Ratio; ++y)
        for (int x = 0; x < schematic.width() * Ratio; ++x)
            ASSERT_TRUE(Black(shown, x, y) || White(shown, x, y)) << "black on white only, at " << x << "," << y;

    struct Rail {
        const char *what;
        int top, bottom; // bitmap rows
    };
    const Rail rails[] = {{"top rail", 15, 15}, {"bottom rail", 94, 95}};
    for (const Rail &rail : rails) {
        SCOPED_TRACE(rail.what);
        // Between the wires of L1 (x 18) and C1 (x 49 to 50).
        for (int x = 20 * Ratio; x < 48 * Ratio; ++x) {
            EXPECT_TRUE(White(shown, x, (rail.top - Above) * Ratio - 1)) << x;
            for (int y = (rail.top - Above) * Ratio; y < (rail.bottom + 1 - Above) * Ratio; ++y)
                EXPECT_TRUE(Black(shown, x, y)) << x << "," << y;
            EXPECT_TRUE(White(shown, x, (rail.bottom + 1 - Above) * Ratio)) << x;
        }
    }

    const QRect coil(QPoint(13, 34 - Above), QPoint(20, 75 - Above));
    const QRect arrow(QPoint(72, 70 - Above), QPoint(92, 90 - Above));
    EXPECT_FALSE(OnlyDoubledPixels(shown, coil)) << "the coil drawn at device resolution";
    EXPECT_FALSE(OnlyDoubledPixels(shown, arrow)) << "the arrow drawn at device resolution";
}

TEST(HighDpi, SchematicAtTwiceTheResolutionIsTheSameDrawing)
{
    const QImage single = SchematicBitmap();
    const QImage twice = SchematicBitmap(Ratio);
    EXPECT_EQ(twice.format(), QImage::Format_Mono);
    EXPECT_EQ(twice.devicePixelRatio(), Ratio);
    ASSERT_EQ(twice.size(), single.size() * Ratio);
    EXPECT_EQ(Ink(twice, twice.rect()), Scaled(Ink(single, single.rect())));

    // Inside a block, and in blank space, a pixel becomes a cell of its colour; only the
    // pixels along an edge or a one-pixel line may be drawn finer.
    const QRect inner = single.rect().adjusted(1, 1, -1, -1);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            int black = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    black += Black(single, x + dx, y + dy);
            if (black == 0 || black == 9) {
                const QRect cell = Scaled(QRect(x, y, 1, 1));
                ASSERT_EQ(Ink(twice, cell), black ? cell : QRect()) << "at " << x << "," << y;
            }
        }

    // The pen's lines lie on the cells of the pixels they run along, as the blocks do:
    // nothing on either side of them.
    struct Stroke {
        const char *what;
        QRect pixels; // a stretch of its straight part, clear of the diagonal
        QMargins sides;
    };
    const Stroke strokes[] = {
        {"arrow head, across", {QPoint(88, 70), QPoint(89, 70)}, {0, 1, 0, 1}},
        {"arrow head, down", {QPoint(92, 73), QPoint(92, 74)}, {1, 0, 1, 0}},
    };
    for (const Stroke &stroke : strokes) {
        const QRect cells = Scaled(stroke.pixels);
        EXPECT_EQ(Ink(twice, cells + stroke.sides), cells) << stroke.what;
    }
    EXPECT_EQ(Ink(twice, Scaled(QRect(QPoint(13, 34), QPoint(17, 75)))).left(), 15 * Ratio) << "the coil's loops";
}

TEST(HighDpi, IconForATitleBarAtTwiceThePixels)
{
    const QIcon icon = QApplication::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    ASSERT_TRUE(sizes.contains(QSize(64, 64)));

    const QImage single = ApplicationIconImage().convertToFormat(QImage::Format_ARGB32);
    const QImage twice = icon.pixmap(QSize(32, 32), Ratio).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(twice.size(), QSize(64, 64));
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x)
            ASSERT_EQ(twice.pixel(x, y), single.pixel(x / Ratio, y / Ratio)) << "at " << x << "," << y;
}

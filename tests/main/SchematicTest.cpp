#include "tests/support/MainWindowFixture.h"

#include "ui/main/Main.h"
#include "ui/main/Schematic.h"
#include "ui/main/SchematicRendering.h"

#include <QPixmap>

namespace {

bool Black(const QImage &image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

// The bounding box of the black pixels inside a rectangle, or a null rect.
QRect Ink(const QImage &image, const QRect &within)
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (Black(image, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(Schematic, MonochromeBitmapOfTheDesignedSize)
{
    const QImage bitmap = SchematicBitmap();
    EXPECT_EQ(bitmap.format(), QImage::Format_Mono);
    EXPECT_EQ(bitmap.size(), QSize(127, 109));
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            ASSERT_TRUE(bitmap.pixel(x, y) == qRgb(0, 0, 0) || bitmap.pixel(x, y) == qRgb(255, 255, 255))
                << "black on white only, at " << x << "," << y;
}

TEST(Schematic, StoredBitmapIsTheDrawing)
{
    EXPECT_EQ(SchematicBitmap(), RenderedSchematic(1)) << "the bitmap kept from the build, against the drawing now";
}

TEST(Schematic, DrawingKeepsToItsRowsAndColumns)
{
    const QImage bitmap = SchematicBitmap();
    EXPECT_EQ(Ink(bitmap, bitmap.rect()), QRect(QPoint(4, 15), QPoint(124, 95)));
    EXPECT_TRUE(Ink(bitmap, QRect(0, 0, 127, 8)).isNull()) << "the rows above the client area";
    EXPECT_TRUE(Ink(bitmap, QRect(0, 105, 127, 4)).isNull()) << "the rows below the image box";
}

TEST(Schematic, KeyPixels)
{
    struct Pixel {
        const char *what;
        int x, y;
        bool black;
    };
    const Pixel pixels[] = {
        {"top rail, left end", 18, 15, true},
        {"top rail, right end", 107, 15, true},
        {"top rail is one pixel", 60, 16, false},
        {"nothing beyond the top rail", 108, 15, false},
        {"bottom rail, left end", 18, 94, true},
        {"bottom rail, two pixels", 60, 95, true},
        {"bottom rail, right end", 105, 94, true},
        {"L1 wire from the top", 18, 25, true},
        {"L1 wire to the bottom", 18, 85, true},
        {"C1 wire, two pixels", 50, 20, true},
        {"C1 upper plate", 45, 24, true},
        {"C1 plates' gap", 52, 28, false},
        {"C1 lower plate", 56, 33, true},
        {"inner node", 49, 64, true},
        {"C3 branch", 70, 65, true},
        {"C2 upper plate", 45, 76, true},
        {"C2 plates' gap", 47, 81, false},
        {"C2 lower plate", 56, 86, true},
        {"C3 upper plate", 73, 76, true},
        {"C3 lower plate", 86, 86, true},
        {"C3 arrow, upper end", 92, 70, true},
        {"C3 arrow, lower end", 72, 90, true},
        {"C4 wire", 107, 60, true},
        {"C4 upper plate", 100, 24, true},
        {"C4 plates' gap", 102, 30, false},
        {"C4 lower plate", 113, 35, true},
        {"inside the tank", 30, 50, false},
    };
    const QImage bitmap = SchematicBitmap();
    for (const Pixel &pixel : pixels)
        EXPECT_EQ(Black(bitmap, pixel.x, pixel.y), pixel.black) << pixel.what;

    // The coil's loops reach x 15 between y 34 and 75, and never further.
    EXPECT_EQ(Ink(bitmap, QRect(QPoint(13, 33), QPoint(17, 76))).left(), 15);
    EXPECT_TRUE(Ink(bitmap, QRect(QPoint(15, 16), QPoint(17, 33))).isNull()) << "straight wire above the coil";
}

TEST(Schematic, LabelsInTheirPlaces)
{
    struct Place {
        const char *label;
        QRect box;
    };
    const Place places[] = {
        {"L1", {QPoint(4, 25), QPoint(12, 32)}},    {"C1", {QPoint(64, 28), QPoint(73, 35)}},
        {"C2", {QPoint(28, 80), QPoint(39, 87)}},   {"C3", {QPoint(90, 82), QPoint(101, 89)}},
        {"C4", {QPoint(113, 41), QPoint(124, 48)}},
    };
    const QImage bitmap = SchematicBitmap();
    for (const Place &place : places)
        EXPECT_EQ(Ink(bitmap, place.box.adjusted(-2, -2, 2, 2)), place.box) << place.label;
}

TEST_F(MainWindowTest, SchematicShownUnscaledAtTheImageBoxCorner)
{
    QLabel *image = Label("MainImage1");
    EXPECT_EQ(image->geometry(), QRect(0, -8, 129, 105));
    EXPECT_FALSE(image->hasScaledContents());
    EXPECT_EQ(image->pixmap().size(), QSize(127, 109));

    const QImage bitmap = SchematicBitmap();
    const QImage shown = image->grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < SchematicWidth; ++x)
            ASSERT_EQ(Black(shown, x, y), Black(bitmap, x, y)) << "at " << x << "," << y;
}

#include "app/ApplicationIcon.h"

#include <QPixmap>

namespace {

// The drawing, a character a pixel; Colour gives each character's colour, and a space is clear.
// clang-format off
constexpr char Drawing[ApplicationIconPixels][ApplicationIconPixels + 1] = {
    "                                ",
    " .............................. ",
    " .wwwwwwwwwwwwwwwwwwwwwwwwwwww. ",
    " .wggggggggggggggggggggggggggd. ",
    " .wggggggggggggggggggggggggggd. ",
    " .wddddddddddddggddddddddddddd. ",
    " .wdwwwwwwwwwwdggdwwwwwwwwwwdd. ",
    " .wdwwwwwwwwwwdggdwwwwwwwwwwdd. ",
    " .wdww......wwdggdww......wwdd. ",
    " .wd...w.ww...dggd...w.ww...dd. ",
    " .wd.wwwwwwwwrdggdrwwwwwwww.dd. ",
    " .wdwwwwwwwwrwdggdwrwwwwwwwwdd. ",
    " .wdwwwwwwwrwwdggdwwrwwwwwwwdd. ",
    " .wdwwwwwwwrwwdggdwwrwwwwwwwdd. ",
    " .wdwwwwwwrwwwdggdwwwrwwwwwwdd. ",
    " .wdwwwwwrwwwwdggdwwwwrwwwwwdd. ",
    " .wdwwww..wwwwdggdwwww..wwwwdd. ",
    " .wddddddddddddggddddddddddddd. ",
    " .wggggggggggggggggggggggggggd. ",
    " .wggggggggggggggggggggggggggd. ",
    " .wggggggggggggggggggggggggggd. ",
    " .wggggggggggggggggggggggggggd. ",
    " .wgggg...gggggggggggg...ggggd. ",
    " .wggg..w..ggggyygggg..w..gggd. ",
    " .wggg.....ggggyygggg.....gggd. ",
    " .wggg.....ggggyygggg.....gggd. ",
    " .wgggg...gggggggggggg...ggggd. ",
    " .wggggggggggggggggggggggggggd. ",
    " .wggggggggggggggggggggggggggd. ",
    " .wddddddddddddddddddddddddddd. ",
    " .............................. ",
    "                                ",
};
// clang-format on

QRgb Colour(char pixel)
{
    switch (pixel) {
    case '.':
        return qRgb(0x00, 0x00, 0x00);
    case 'g':
        return qRgb(0xC0, 0xC0, 0xC0);
    case 'd':
        return qRgb(0x80, 0x80, 0x80);
    case 'w':
        return qRgb(0xFF, 0xFF, 0xFF);
    case 'r':
        return qRgb(0xFF, 0x00, 0x00);
    case 'y':
        return qRgb(0xFF, 0xFF, 0x00);
    default:
        return qRgba(0, 0, 0, 0);
    }
}

} // namespace

// Made pixel by pixel, and in the format a window's icon is handed to X in (colour and alpha,
// not premultiplied), so that setting it at start-up runs neither an image reader nor a conversion.
QImage ApplicationIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        const char *row = Drawing[y * ApplicationIconPixels / size];
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x)
            line[x] = Colour(row[x * ApplicationIconPixels / size]);
    }
    return image;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {ApplicationIconPixels, 2 * ApplicationIconPixels})
        icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(size), Qt::NoFormatConversion));
    return icon;
}

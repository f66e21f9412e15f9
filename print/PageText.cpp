#include "print/PageText.h"

#include "print/FontFamily.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace print {

namespace {

// Fonts take whole pixel sizes: text is set in hundredths of a millimetre.
constexpr double Units = 100;
constexpr double Far = 1e6; // units: room for any text on either side of its anchor

QFont MadeFont(int pixels, bool bold)
{
    QFont font(QString::fromUtf8(FontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Glyphs at their outline's own advances: hinting would fit them to a screen's pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Its glyphs loaded now and held by the kept font: Qt's cache lets go of faces this large
    // soon after a paint, and each paint would load them again through fontconfig.
    (void)QFontMetricsF(font).height();
    return font;
}

// The page's few faces, made once for the application and let go with it.
std::map<std::pair<int, bool>, QFont> &KeptFonts()
{
    static std::map<std::pair<int, bool>, QFont> fonts;
    return fonts;
}

void ForgetFonts() { KeptFonts().clear(); }

const QFont &PageFont(TextStyle style)
{
    const std::pair key(std::max(1, static_cast<int>(std::lround(style.height * Units))), style.bold);
    std::map<std::pair<int, bool>, QFont> &fonts = KeptFonts();
    if (const auto kept = fonts.find(key); kept != fonts.end())
        return kept->second;
    if (fonts.empty())
        qAddPostRoutine(ForgetFonts);
    return fonts.emplace(key, MadeFont(key.first, key.second)).first->second;
}

// A box from which the alignment puts the text at the origin.
QRectF BoxAround(Qt::Alignment alignment)
{
    const double left = alignment & Qt::AlignLeft ? 0 : alignment & Qt::AlignRight ? -Far : -Far / 2;
    const double top = alignment & Qt::AlignTop ? 0 : alignment & Qt::AlignBottom ? -Far : -Far / 2;
    return QRectF(left, top, Far, Far);
}

} // namespace

void DrawText(QPainter &painter, QPointF anchor, const QString &text, TextStyle style, Qt::Alignment alignment)
{
    painter.save();
    painter.translate(anchor);
    painter.scale(1 / Units, 1 / Units);
    painter.setFont(PageFont(style));
    painter.drawText(BoxAround(alignment), static_cast<int>(alignment) | Qt::TextDontClip, text);
    painter.restore();
}

double DrawWrapped(QPainter &painter, QPointF topLeft, double width, const QString &text, TextStyle style)
{
    painter.save();
    painter.translate(topLeft);
    painter.scale(1 / Units, 1 / Units);
    painter.setFont(PageFont(style));
    const QRectF box(0, 0, width * Units, Far);
    QRectF used;
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
    painter.restore();
    return used.height() / Units;
}

QSizeF TextSize(QPainter &painter, const QString &text, TextStyle style)
{
    const QFontMetricsF metrics(PageFont(style), painter.device());
    return QSizeF(metrics.horizontalAdvance(text), metrics.height()) / Units;
}

QString Number(double value, int significant)
{
    if (!std::isfinite(value))
        return value > 0 ? QStringLiteral("∞") : value < 0 ? QStringLiteral("−∞") : QStringLiteral("—");
    const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    QString text = QString::number(value, 'f', std::clamp(significant - 1 - magnitude, 0, 15));
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return text.replace(u'.', u',').replace(u'-', QChar(0x2212));
}

QString Range(double lower, double upper, int significant)
{
    return Number(lower, significant) + QStringLiteral("…") + Number(upper, significant);
}

} // namespace print

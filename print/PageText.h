#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// Text on a page painted in millimetres: real text, in Liberation Sans, at a height in millimetres
// (the font's em) that need not be a whole number.
namespace print {

struct TextStyle {
    double height = 3.5; // mm
    bool bold = false;
};

// Draws text with `anchor` where the alignment puts it: Qt::AlignCenter centres the text on it,
// Qt::AlignLeft | Qt::AlignTop puts the text's top left corner there, and so on.
void DrawText(QPainter &painter, QPointF anchor, const QString &text, TextStyle style,
              Qt::Alignment alignment = Qt::AlignCenter);
// Wraps text at word breaks within `width` from `topLeft`; returns the height it took.
double DrawWrapped(QPainter &painter, QPointF topLeft, double width, const QString &text, TextStyle style);
// The size the text takes, mm.
QSizeF TextSize(QPainter &painter, const QString &text, TextStyle style);

// A number as the page writes it: a decimal comma, no grouping, up to `significant` digits,
// no trailing zeros.
QString Number(double value, int significant = 12);
// "lower…upper".
QString Range(double lower, double upper, int significant = 12);

} // namespace print

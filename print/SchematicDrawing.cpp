#include "print/SchematicDrawing.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr int GlyphHeight = 8;

// The few characters the schematic needs, as pixel rows: about 8 pixels high, like the rest of it.
struct Glyph {
    char character;
    const char *rows[GlyphHeight];
};

constexpr Glyph Glyphs[] = {
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'C', {".####.", "#....#", "#.....", "#.....", "#.....", "#.....", "#....#", ".####."}},
    {'1', {".#.", "##.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'3', {".###.", "#...#", "....#", "..##.", "....#", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", "...#."}},
};

// A filled block, corners inclusive: wires, rails and capacitor plates.
void Block(QPainter &painter, int left, int top, int right, int bottom)
{
    painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), Qt::black);
}

// One-pixel lines on the blocks' grid. At one device pixel per pixel the pen fills the pixel
// right of and below each point, as a block does; scaled (a finer screen, a page) the pen is
// centred on the line, so there the line runs through the pixels' centres.
QPointF StrokeOffset(const QPainter &painter)
{
    return painter.deviceTransform().isScaling() ? QPointF(0.5, 0.5) : QPointF();
}

void Line(QPainter &painter, int x1, int y1, int x2, int y2)
{
    const QPointF offset = StrokeOffset(painter);
    painter.drawLine(QPointF(x1, y1) + offset, QPointF(x2, y2) + offset);
}

void Arc(QPainter &painter, const QRect &box, int startAngle, int spanAngle)
{
    painter.drawArc(QRectF(box).translated(StrokeOffset(painter)), startAngle, spanAngle);
}

void Label(QPainter &painter, int left, int top, std::string_view text)
{
    for (const char character : text) {
        const Glyph &glyph = *std::find_if(std::begin(Glyphs), std::end(Glyphs),
                                           [character](const Glyph &g) { return g.character == character; });
        const int width = static_cast<int>(std::strlen(glyph.rows[0]));
        for (int y = 0; y < GlyphHeight; ++y)
            for (int x = 0; x < width; ++x)
                if (glyph.rows[y][x] == '#')
                    Block(painter, left + x, top + y, left + x, top + y);
        left += width + 1;
    }
}

// L1 on the left: four loops bulging left from the wire at x 18.
void Coil(QPainter &painter)
{
    constexpr int LoopHeight = 10;
    Block(painter, 18, 15, 18, 34);
    for (int loop = 0; loop < 4; ++loop)
        Arc(painter, QRect(15, 34 + loop * LoopHeight, 6, LoopHeight), 90 * 16, 180 * 16);
    Block(painter, 18, 74, 18, 95);
    Label(painter, 4, 25, "L1");
}

// C1 from the top rail to the inner node; C2 from the node to the bottom rail.
void SeriesPair(QPainter &painter)
{
    Block(painter, 49, 15, 50, 24);
    Block(painter, 45, 24, 56, 27);
    Block(painter, 45, 30, 56, 33);
    Block(painter, 49, 33, 50, 76);
    Label(painter, 64, 28, "C1");

    Block(painter, 45, 76, 56, 80);
    Block(painter, 45, 82, 56, 86);
    Block(painter, 49, 86, 50, 95);
    Label(painter, 28, 80, "C2");
}

// The variable C3, branching right from the node, with its arrow through the plates.
void VariableCapacitor(QPainter &painter)
{
    Block(painter, 49, 64, 80, 65);
    Block(painter, 79, 64, 80, 76);
    Block(painter, 73, 76, 86, 80);
    Block(painter, 73, 82, 86, 86);
    Block(painter, 79, 86, 80, 95);
    Line(painter, 72, 90, 92, 70);
    Line(painter, 87, 70, 92, 70);
    Line(painter, 92, 70, 92, 75);
    Label(painter, 90, 82, "C3");
}

// C4 on the right, across the rails.
void TankCapacitor(QPainter &painter)
{
    Block(painter, 106, 15, 107, 24);
    Block(painter, 100, 24, 113, 29);
    Block(painter, 100, 31, 113, 35);
    Block(painter, 106, 35, 107, 95);
    Label(painter, 113, 41, "C4");
}

} // namespace

void PaintSchematic(QPainter &painter)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    Block(painter, 18, 15, 107, 15);
    Block(painter, 18, 94, 105, 95);
    Coil(painter);
    SeriesPair(painter);
    VariableCapacitor(painter);
    TankCapacitor(painter);
    painter.restore();
}

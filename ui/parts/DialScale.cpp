#include "ui/parts/DialScale.h"

#include "app/Appearance.h"
#include "ui/parts/ShownNumber.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace {

// Where things are, in widget pixels, for the scale above the ruler; the one below mirrors it.
constexpr int Margin = 24; // from each side to the scale's 0 % and 100 %
constexpr int LabelTop = 4;
constexpr int LabelHeight = 14;
constexpr int LabelGap = 4;
constexpr int LabelledTickTop = 22;
constexpr int MarkTickTop = 28;
constexpr int Baseline = 34;
constexpr int EdgeApex = 36;
constexpr int EdgeRows = 6;
constexpr int RulerLine = 75;
constexpr int RulerTick = 7;     // half its height
constexpr int RulerMainTick = 11; // at 0, 50 and 100 %
constexpr int RulerSteps = 10;
constexpr int LabelFontPixels = 11;

constexpr QColor Navy{0x00, 0x00, 0x80};
constexpr QColor Blue{0x00, 0x00, 0xFF};
constexpr QColor Green{0x00, 0x80, 0x00};
constexpr QColor Red{0xFF, 0x00, 0x00};

// One device pixel, the finest line the device shows.
double DevicePixel(const QPainter &painter) { return 1 / painter.device()->devicePixelRatioF(); }

// The device pixel column holding x: marks are drawn there and nowhere else.
double OnDeviceGrid(const QPainter &painter, double x)
{
    const double ratio = painter.device()->devicePixelRatioF();
    return std::floor(x * ratio) / ratio;
}

} // namespace

DialScale::DialScale(QWidget *parent) : QWidget(parent) {}

void DialScale::ShowFace(calc::DialFace shown)
{
    face = std::move(shown);
    update();
}

double DialScale::XOf(double rotation) const { return Margin + rotation * (width() - 2 * Margin); }

void DialScale::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const double line = DevicePixel(painter);
    painter.fillRect(QRectF(0, 0, width(), line), Qt::black);
    painter.fillRect(QRectF(0, height() - line, width(), line), Qt::black);
    painter.fillRect(QRectF(0, 0, line, height()), Qt::black);
    painter.fillRect(QRectF(width() - line, 0, line, height()), Qt::black);

    painter.setFont(DesignFont(LabelFontPixels));
    PaintRuler(painter);
    if (face.ideal)
        PaintScale(painter, *face.ideal, Side::Above, Blue);
    if (face.standard)
        PaintScale(painter, *face.standard, Side::Below, Green);
}

void DialScale::PaintRuler(QPainter &painter) const
{
    const double line = DevicePixel(painter);
    painter.fillRect(QRectF(XOf(0), RulerLine, XOf(1) - XOf(0) + line, line), Navy);
    for (int step = 0; step <= RulerSteps; ++step) {
        const int half = step % (RulerSteps / 2) == 0 ? RulerMainTick : RulerTick;
        const double x = OnDeviceGrid(painter, XOf(static_cast<double>(step) / RulerSteps));
        painter.fillRect(QRectF(x, RulerLine - half, line, 2 * half + 1), Navy);
    }
}

void DialScale::PaintScale(QPainter &painter, const calc::DialScaleMarks &scale, Side side, const QColor &colour) const
{
    // A band from `top` down `rows` pixels on the side above; its mirror image below.
    const auto band = [&](double x, double top, double width, double rows) {
        const double y = side == Side::Above ? top : height() - top - rows;
        return QRectF(x, y, width, rows);
    };
    const double line = DevicePixel(painter);
    painter.fillRect(band(XOf(0), Baseline, XOf(1) - XOf(0) + line, line), colour);

    painter.setPen(colour);
    double labelsEnd = 0;
    for (const calc::DialMark &mark : scale.marks) {
        const double x = OnDeviceGrid(painter, XOf(mark.rotation));
        const int top = mark.labelled ? LabelledTickTop : MarkTickTop;
        painter.fillRect(band(x, top, line, Baseline - top), colour);
        if (!mark.labelled)
            continue;
        const QString text = ShownNumber(mark.kHz);
        const double width = painter.fontMetrics().horizontalAdvance(text);
        const double left = x - width / 2;
        // In the compressed end of the dial the labels would run into each other: every
        // other one gives way there.
        if (left < labelsEnd + LabelGap || left < 0 || left + width > this->width())
            continue;
        painter.drawText(band(left, LabelTop, width, LabelHeight), Qt::AlignCenter, text);
        labelsEnd = left + width;
    }
    for (const std::optional<double> &edge : {scale.lowerEdge, scale.upperEdge})
        if (edge)
            PaintEdge(painter, *edge, side);
}

// A small triangle pointing at the scale's baseline from the ruler's side.
void DialScale::PaintEdge(QPainter &painter, double rotation, Side side) const
{
    const double x = OnDeviceGrid(painter, XOf(rotation));
    const double line = DevicePixel(painter);
    for (int row = 0; row < EdgeRows; ++row) {
        const double y = side == Side::Above ? EdgeApex + row : height() - EdgeApex - row - 1;
        painter.fillRect(QRectF(x - row, y, 2 * row + line, 1), Red);
    }
}

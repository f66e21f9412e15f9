#include "ui/parts/DialScale.h"

#include "app/Appearance.h"
#include "ui/parts/ShownNumber.h"

#include <QPainter>

#include <algorithm>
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
constexpr int ArrowLength = 18;   // beyond the scale's end, in the margin
constexpr int RulerTick = 7;      // half its height
constexpr int RulerMainTick = 11; // at 0, 50 and 100 %
constexpr int RulerSteps = 10;
constexpr int RulerLabelGap = 2;
constexpr int LabelFontPixels = 11;
// Both scales, the ruler and its numbers, with a pixel or two between them.
constexpr QSize Least{360, 2 * (EdgeApex + EdgeRows + 2) + 2 * RulerMainTick + LabelHeight + RulerLabelGap};
constexpr QSize Preferred{584, 150};
constexpr const char *Meshed = "пластины введены";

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

bool Near(double a, double b) { return std::abs(a - b) <= calc::EndSlack * std::max(std::abs(a), std::abs(b)); }

// A rectangle from `top` down `rows` pixels on the side above; its mirror image below.
QRectF Rows(const QWidget *dial, bool above, double x, double top, double width, double rows)
{
    const double y = above ? top : dial->height() - top - rows;
    return QRectF(x, y, width, rows);
}

} // namespace

DialScale::DialScale(QWidget *parent) : QWidget(parent) {}

void DialScale::ShowFace(calc::DialFace shown, std::optional<DialScaleEnds> ideal,
                         std::optional<DialScaleEnds> standard)
{
    face = std::move(shown);
    idealEnds = ideal;
    standardEnds = standard;
    update();
}

double DialScale::XOf(double rotation) const { return Margin + rotation * (width() - 2 * Margin); }

QSize DialScale::sizeHint() const { return Preferred; }

QSize DialScale::minimumSizeHint() const { return Least; }

// In the middle, its numbers below it: the two scales keep their rows whatever the height.
double DialScale::RulerLine() const { return std::floor((height() - LabelHeight - RulerLabelGap) / 2.0); }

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
    if (face.ideal && idealEnds)
        PaintScale(painter, *face.ideal, *idealEnds, Side::Above, Blue);
    if (face.standard && standardEnds)
        PaintScale(painter, *face.standard, *standardEnds, Side::Below, Green);
}

void DialScale::PaintRuler(QPainter &painter) const
{
    const double line = DevicePixel(painter);
    const double ruler = RulerLine();
    painter.fillRect(QRectF(XOf(0), ruler, XOf(1) - XOf(0) + line, line), Navy);
    for (int step = 0; step <= RulerSteps; ++step) {
        const int half = step % (RulerSteps / 2) == 0 ? RulerMainTick : RulerTick;
        const double x = OnDeviceGrid(painter, XOf(static_cast<double>(step) / RulerSteps));
        painter.fillRect(QRectF(x, ruler - half, line, 2 * half + 1), Navy);
    }
    // 0 %, 50 % and 100 % under their ticks; the meshed end says so beside its number.
    painter.setPen(Navy);
    const double top = ruler + RulerMainTick + RulerLabelGap;
    const QFontMetrics metrics = painter.fontMetrics();
    for (const int percent : {0, 50, 100}) {
        const QString text = QString::number(percent) + QStringLiteral(" %");
        const double textWidth = metrics.horizontalAdvance(text);
        const double left = std::clamp(XOf(percent / 100.0) - textWidth / 2, 1.0, width() - textWidth - 1);
        painter.drawText(QRectF(left, top, textWidth, LabelHeight), Qt::AlignCenter, text);
        if (percent == 0) {
            const QString meshed = QString::fromUtf8(Meshed);
            const double meshedLeft = left + textWidth + LabelGap;
            painter.drawText(QRectF(meshedLeft, top, metrics.horizontalAdvance(meshed), LabelHeight), Qt::AlignCenter,
                             meshed);
        }
    }
}

void DialScale::PaintScale(QPainter &painter, const calc::DialScaleMarks &scale, const DialScaleEnds &ends, Side side,
                           const QColor &colour) const
{
    const bool above = side == Side::Above;
    const double line = DevicePixel(painter);
    painter.fillRect(Rows(this, above, XOf(0), Baseline, XOf(1) - XOf(0) + line, line), colour);

    // Each end is labelled with its frequency; a round mark on an end lends it its own text.
    std::vector<Label> endLabels{{XOf(0), ShownFrequency(scale.band.FreqMin)},
                                 {XOf(1), ShownFrequency(scale.band.FreqMax)}};
    for (const calc::DialMark &mark : scale.marks) {
        if (Near(mark.kHz, scale.band.FreqMin))
            endLabels[0].text = ShownMark(mark.kHz);
        else if (Near(mark.kHz, scale.band.FreqMax))
            endLabels[1].text = ShownMark(mark.kHz);
    }
    std::vector<calc::DialMark> marks = scale.marks;
    calc::ChooseLabels(marks, scale.band, LabelRoom(painter, EndBoxes(painter, endLabels)));
    std::vector<Label> markLabels;
    for (const calc::DialMark &mark : marks) {
        const double x = OnDeviceGrid(painter, XOf(mark.rotation));
        const int top = mark.labelled ? LabelledTickTop : MarkTickTop;
        painter.fillRect(Rows(this, above, x, top, line, Baseline - top), colour);
        if (mark.labelled)
            markLabels.push_back({x, ShownMark(mark.kHz)});
    }
    for (const double end : {XOf(0), XOf(1)})
        painter.fillRect(
            Rows(this, above, OnDeviceGrid(painter, end), LabelledTickTop, line, Baseline - LabelledTickTop), colour);
    painter.setPen(colour);
    PaintLabels(painter, endLabels, markLabels, side);

    for (const std::optional<double> &edge : {scale.lowerEdge, scale.upperEdge})
        if (edge)
            PaintEdge(painter, *edge, side);
    if (ends.lowBeyond)
        PaintBeyond(painter, true, side);
    if (ends.highBeyond)
        PaintBeyond(painter, false, side);
}

// The ends kept inside the dial, each mark's label centred on its tick.
std::vector<calc::LabelBox> DialScale::EndBoxes(const QPainter &painter, const std::vector<Label> &ends) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    std::vector<calc::LabelBox> boxes;
    for (const Label &label : ends) {
        const double textWidth = metrics.horizontalAdvance(label.text);
        const double left = std::clamp(label.x - textWidth / 2, 1.0, width() - textWidth - 1);
        boxes.push_back({left, LabelTop, left + textWidth, LabelTop + LabelHeight});
    }
    return boxes;
}

// The labels' row: beside the end labels and within the dial's sides.
calc::LabelRoom DialScale::LabelRoom(const QPainter &painter, std::vector<calc::LabelBox> taken) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    constexpr double Far = 1e9;
    taken.push_back({-Far, LabelTop, -LabelGap, LabelTop + LabelHeight});
    taken.push_back({static_cast<double>(width() + LabelGap), LabelTop, Far, LabelTop + LabelHeight});
    calc::LabelRoom room;
    room.clearance = LabelGap;
    room.taken = std::move(taken);
    room.place = [this, &painter, metrics](const calc::DialMark &mark) {
        const double x = OnDeviceGrid(painter, XOf(mark.rotation));
        const double half = metrics.horizontalAdvance(ShownMark(mark.kHz)) / 2.0;
        return calc::LabelBox{x - half, LabelTop, x + half, LabelTop + LabelHeight};
    };
    return room;
}

void DialScale::PaintLabels(QPainter &painter, const std::vector<Label> &ends, const std::vector<Label> &marks,
                            Side side) const
{
    const bool above = side == Side::Above;
    const QFontMetrics metrics = painter.fontMetrics();
    const std::vector<calc::LabelBox> endBoxes = EndBoxes(painter, ends);
    for (std::size_t i = 0; i < ends.size(); ++i)
        painter.drawText(
            Rows(this, above, endBoxes[i].left, LabelTop, endBoxes[i].right - endBoxes[i].left, LabelHeight),
            Qt::AlignCenter, ends[i].text);
    for (const Label &label : marks) {
        const double textWidth = metrics.horizontalAdvance(label.text);
        painter.drawText(Rows(this, above, label.x - textWidth / 2.0, LabelTop, textWidth, LabelHeight),
                         Qt::AlignCenter, label.text);
    }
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

// An edge the scale never reaches: an arrow from the scale's end pointing off the scale, in
// the rows of the edge marks.
void DialScale::PaintBeyond(QPainter &painter, bool atLow, Side side) const
{
    const double end = OnDeviceGrid(painter, XOf(atLow ? 0 : 1));
    const double middle = EdgeApex + EdgeRows / 2;
    const double shaftY = side == Side::Above ? middle : height() - middle - 1;
    const double tip = atLow ? end - ArrowLength : end + ArrowLength;
    painter.fillRect(QRectF(std::min(end, tip), shaftY, ArrowLength, 1), Red);
    for (int row = 1; row < EdgeRows / 2 + 1; ++row) {
        const double x = atLow ? tip + row : tip - row;
        painter.fillRect(QRectF(x, shaftY - row, 1, 2 * row + 1), Red);
    }
}

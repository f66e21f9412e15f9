#include "print/DialDrawing.h"

#include "print/PageText.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace print {

namespace {

constexpr QColor EdgeColour{0xFF, 0x00, 0x00};
constexpr double ScaleLine = 0.3; // mm
constexpr double TickLine = 0.25;
constexpr double EdgeLine = 0.5;
constexpr int LogSteps = 100; // the logging scale's 0 … 100
constexpr int LogTickEvery = 2;
constexpr int LogLongEvery = 10;

// Sizes of the features, which a small dial shrinks within what still prints and reads.
struct Features {
    double tickLong = 0;
    double tickShort = 0;
    double gap = 0; // between a tick's end and its label
    TextStyle label;
    TextStyle logLabel;
};

Features FeaturesFor(double scale)
{
    Features f;
    f.tickLong = std::clamp(6 * scale, 2.5, 7.0);
    f.tickShort = f.tickLong / 2;
    f.gap = std::clamp(1.0 * scale, 0.6, 1.5);
    f.label.height = std::clamp(3.6 * scale, 1.8, 4.2);
    f.logLabel.height = f.label.height * 0.75;
    return f;
}

Features RoundFeatures(const calc::DialOptions &options) { return FeaturesFor(calc::DialSize(options) / 100); }
Features LinearFeatures() { return FeaturesFor(1); }

QPen Pen(double width, const QColor &colour = Qt::black) { return QPen(colour, width, Qt::SolidLine, Qt::FlatCap); }

// The half extent of a box of this size seen along a unit direction: how far its edge lies
// from its centre that way.
double Support(QSizeF box, double dx, double dy)
{
    return std::abs(dx) * box.width() / 2 + std::abs(dy) * box.height() / 2;
}

// Labels run into each other where the dial crowds them: one that would touch the last one
// drawn gives way.
class LabelRoom {
public:
    explicit LabelRoom(double gap) : gap(gap) {}
    bool Take(const QRectF &box)
    {
        const QRectF padded = box.adjusted(-gap, -gap, gap, gap);
        for (const QRectF &taken : boxes)
            if (padded.intersects(taken))
                return false;
        boxes.push_back(box);
        return true;
    }

private:
    double gap;
    std::vector<QRectF> boxes;
};

// An edge of the band the dial does not reach: a red arrow from the scale's end, pointing off
// the scale along it.
void PaintBeyond(QPainter &painter, QPointF end, QPointF away, double length)
{
    const double norm = std::hypot(away.x(), away.y());
    if (!(norm > 0))
        return;
    away /= norm;
    const QPointF tip = end + length * away;
    const QPointF side(-away.y(), away.x());
    const QPointF back = tip - 0.4 * length * away;
    painter.save();
    painter.setPen(Pen(EdgeLine, EdgeColour));
    painter.drawLine(end, back);
    painter.setBrush(EdgeColour);
    painter.drawPolygon(QPolygonF({tip, back + 0.25 * length * side, back - 0.25 * length * side}));
    painter.restore();
}

// ---- Round: angles in degrees clockwise from twelve o'clock, the travel symmetric about it.

struct RoundDial {
    QPointF centre;
    double radius = 0;
    double angle = 0;
    bool clockwise = true;
    Features f;

    double Bearing(double rotation) const
    {
        const double from = clockwise ? -angle / 2 : angle / 2;
        return from + (clockwise ? 1 : -1) * rotation * angle;
    }
    // The unit vector outward at a rotation, in page axes (y down).
    QPointF Outward(double rotation) const
    {
        const double theta = Bearing(rotation) * std::numbers::pi / 180;
        return QPointF(std::sin(theta), -std::cos(theta));
    }
    QPointF At(double rotation, double r) const { return centre + r * Outward(rotation); }
};

void PaintArc(QPainter &painter, const RoundDial &dial, double radius)
{
    QPainterPath path;
    const QRectF box(dial.centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    // Qt's angles run counter-clockwise from three o'clock.
    const double start = 90 - dial.Bearing(dial.clockwise ? 0 : 1);
    path.arcMoveTo(box, start);
    path.arcTo(box, start, -dial.angle);
    painter.drawPath(path);
}

void PaintRoundScale(QPainter &painter, const DialContent &content, const RoundDial &dial)
{
    painter.setPen(Pen(ScaleLine));
    PaintArc(painter, dial, dial.radius);
    painter.setPen(Pen(TickLine));
    for (const calc::DialMark &mark : content.marks) {
        const double length = mark.labelled ? dial.f.tickLong : dial.f.tickShort;
        painter.drawLine(dial.At(mark.rotation, dial.radius), dial.At(mark.rotation, dial.radius - length));
    }
    // Every label's centre on one circle, far enough in that none touches the long ticks.
    double reach = 0;
    for (const calc::DialMark &mark : content.marks)
        if (mark.labelled) {
            const QPointF out = dial.Outward(mark.rotation);
            reach = std::max(reach, Support(TextSize(painter, Number(mark.kHz), dial.f.label), out.x(), out.y()));
        }
    const double labelRadius = dial.radius - dial.f.tickLong - dial.f.gap - reach;
    LabelRoom room(dial.f.gap / 2);
    for (const calc::DialMark &mark : content.marks) {
        if (!mark.labelled)
            continue;
        const QString text = Number(mark.kHz);
        const QPointF centre = dial.At(mark.rotation, labelRadius);
        const QSizeF size = TextSize(painter, text, dial.f.label);
        if (room.Take(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size)))
            DrawText(painter, centre, text, dial.f.label);
    }
    painter.setPen(Pen(EdgeLine, EdgeColour));
    for (const std::optional<double> &edge : {content.lowerEdge, content.upperEdge})
        if (edge)
            painter.drawLine(dial.At(*edge, dial.radius + dial.f.tickShort),
                             dial.At(*edge, dial.radius - dial.f.tickLong));
    constexpr double Along = 1e-3; // of the rotation: the scale's direction at its end
    if (content.lowBeyond)
        PaintBeyond(painter, dial.At(0, dial.radius), dial.At(0, dial.radius) - dial.At(Along, dial.radius),
                    dial.f.tickLong);
    if (content.highBeyond)
        PaintBeyond(painter, dial.At(1, dial.radius), dial.At(1, dial.radius) - dial.At(1 - Along, dial.radius),
                    dial.f.tickLong);
}

// The logging scale inside the frequencies: uniform in rotation, for noting down settings.
void PaintRoundLog(QPainter &painter, const RoundDial &dial, double radius)
{
    painter.setPen(Pen(TickLine));
    PaintArc(painter, dial, radius);
    for (int step = 0; step <= LogSteps; step += LogTickEvery) {
        const double r = static_cast<double>(step) / LogSteps;
        const double length = step % LogLongEvery == 0 ? dial.f.tickShort : dial.f.tickShort / 2;
        painter.drawLine(dial.At(r, radius), dial.At(r, radius - length));
    }
    const QSizeF widest = TextSize(painter, QStringLiteral("100"), dial.f.logLabel);
    const double labelRadius = radius - dial.f.tickShort - dial.f.gap - Support(widest, 1, 0);
    if (labelRadius <= 0)
        return;
    LabelRoom room(dial.f.gap / 2);
    for (int step = 0; step <= LogSteps; step += LogLongEvery) {
        const QString text = QString::number(step);
        const QPointF centre = dial.At(static_cast<double>(step) / LogSteps, labelRadius);
        const QSizeF size = TextSize(painter, text, dial.f.logLabel);
        if (room.Take(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size)))
            DrawText(painter, centre, text, dial.f.logLabel);
    }
}

// Where the shaft goes through.
void PaintCentre(QPainter &painter, const RoundDial &dial)
{
    const double arm = dial.f.tickShort;
    painter.setPen(Pen(TickLine));
    painter.drawLine(dial.centre - QPointF(arm, 0), dial.centre + QPointF(arm, 0));
    painter.drawLine(dial.centre - QPointF(0, arm), dial.centre + QPointF(0, arm));
}

double RoundDepthBelowCentre(const calc::DialOptions &options)
{
    const Features f = RoundFeatures(options);
    const double radius = calc::DialSize(options) / 2;
    const double ends = -std::cos(options.angle / 2 * std::numbers::pi / 180) * (radius + f.tickShort);
    return std::max({ends, f.label.height, f.tickShort});
}

void PaintRound(QPainter &painter, const DialContent &content, const calc::DialOptions &options, QPointF top)
{
    RoundDial dial;
    dial.f = RoundFeatures(options);
    dial.radius = calc::DialSize(options) / 2;
    dial.centre = top + QPointF(0, dial.f.tickShort + dial.radius);
    dial.angle = options.angle;
    dial.clockwise = options.direction == calc::DialDirection::Clockwise;
    PaintRoundScale(painter, content, dial);
    // Inside the frequency labels, whichever way they lie.
    double reach = 0;
    for (const calc::DialMark &mark : content.marks)
        if (mark.labelled)
            reach = std::max(reach, 2 * Support(TextSize(painter, Number(mark.kHz), dial.f.label), 1, 0));
    PaintRoundLog(painter, dial, dial.radius - dial.f.tickLong - 2 * dial.f.gap - reach);
    PaintCentre(painter, dial);
}

// ---- Slide-rule: the frequencies above a straight line, the logging scale under it.

void PaintLinear(QPainter &painter, const DialContent &content, const calc::DialOptions &options, QPointF top)
{
    const Features f = LinearFeatures();
    const double length = calc::DialSize(options);
    const double labelHeight = TextSize(painter, QStringLiteral("0"), f.label).height();
    const double line = top.y() + labelHeight + f.gap + f.tickLong;
    const double left = top.x() - length / 2;
    const auto x = [&](double rotation) { return left + rotation * length; };

    painter.setPen(Pen(ScaleLine));
    painter.drawLine(QPointF(x(0), line), QPointF(x(1), line));
    painter.setPen(Pen(TickLine));
    LabelRoom room(f.gap / 2);
    for (const calc::DialMark &mark : content.marks) {
        const double tick = mark.labelled ? f.tickLong : f.tickShort;
        painter.drawLine(QPointF(x(mark.rotation), line), QPointF(x(mark.rotation), line - tick));
        if (!mark.labelled)
            continue;
        const QString text = Number(mark.kHz);
        const QPointF centre(x(mark.rotation), line - f.tickLong - f.gap - labelHeight / 2);
        const QSizeF size = TextSize(painter, text, f.label);
        if (room.Take(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size)))
            DrawText(painter, centre, text, f.label);
    }
    painter.setPen(Pen(EdgeLine, EdgeColour));
    for (const std::optional<double> &edge : {content.lowerEdge, content.upperEdge})
        if (edge)
            painter.drawLine(QPointF(x(*edge), line + f.tickShort), QPointF(x(*edge), line - f.tickLong));
    if (content.lowBeyond)
        PaintBeyond(painter, QPointF(x(0), line), QPointF(-1, 0), f.tickLong);
    if (content.highBeyond)
        PaintBeyond(painter, QPointF(x(1), line), QPointF(1, 0), f.tickLong);

    const double log = line + f.tickShort + f.gap;
    painter.setPen(Pen(TickLine));
    painter.drawLine(QPointF(x(0), log), QPointF(x(1), log));
    const double logLabelHeight = TextSize(painter, QStringLiteral("0"), f.logLabel).height();
    for (int step = 0; step <= LogSteps; step += LogTickEvery) {
        const double r = static_cast<double>(step) / LogSteps;
        const bool labelled = step % LogLongEvery == 0;
        painter.drawLine(QPointF(x(r), log), QPointF(x(r), log + (labelled ? f.tickShort : f.tickShort / 2)));
        if (labelled)
            DrawText(painter, QPointF(x(r), log + f.tickShort + f.gap + logLabelHeight / 2), QString::number(step),
                     f.logLabel);
    }
}

QSizeF LinearExtent(const calc::DialOptions &options)
{
    const Features f = LinearFeatures();
    // Text is about 1.15 of its em high; the logging labels hang under their ticks.
    const double above = 1.15 * f.label.height + f.gap + f.tickLong;
    const double below = f.tickShort + f.gap + f.tickShort + f.gap + 1.15 * f.logLabel.height;
    return QSizeF(calc::DialSize(options), above + below);
}

} // namespace

QSizeF DialExtent(const calc::DialOptions &options)
{
    if (options.shape == calc::DialShape::Linear)
        return LinearExtent(options);
    const Features f = RoundFeatures(options);
    const double size = calc::DialSize(options);
    return QSizeF(size + 2 * f.tickShort, f.tickShort + size / 2 + RoundDepthBelowCentre(options));
}

void PaintDial(QPainter &painter, const DialContent &content, const calc::DialOptions &options, QPointF top)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (options.shape == calc::DialShape::Linear)
        PaintLinear(painter, content, options, top);
    else
        PaintRound(painter, content, options, top);
    painter.restore();
}

} // namespace print

#include "print/DialDrawing.h"

#include "calc/dial/PrintedDial.h"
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
constexpr int LogLongEvery = 10;

// Ticks of the logging scale closer than this run into a blot.
constexpr double LogTickRoom = 0.6;  // mm between neighbours
constexpr double LeastLogTick = 0.5; // mm: a shorter one does not read
constexpr int LogTickSteps[] = {2, 5, 10, 50};
constexpr int LogLabelSteps[] = {10, 20, 50, 100};

struct Features {
    double tickLong = 0;
    double tickShort = 0;
    double gap = 0;
    TextStyle label;
    TextStyle logLabel;
};

Features FeaturesOf(const calc::DialOptions &options)
{
    const calc::PrintedFeatures printed = calc::PrintedFeaturesOf(options);
    Features f{printed.tickLong, printed.tickShort, printed.gap, {}, {}};
    f.label.height = printed.labelEm;
    f.logLabel.height = printed.logLabelEm;
    return f;
}

QPen Pen(double width, const QColor &colour = Qt::black) { return QPen(colour, width, Qt::SolidLine, Qt::FlatCap); }

QRectF Rect(const calc::LabelBox &box) { return QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)); }

// How close a box comes to the origin.
double NearestTo(const QRectF &box)
{
    const double dx = std::max({box.left(), -box.right(), 0.0});
    const double dy = std::max({box.top(), -box.bottom(), 0.0});
    return std::hypot(dx, dy);
}

// The logging scale's steps: the finest ticks that stay apart, and the finest numbers that do.
int LogTickEvery(double millimetresPerStep)
{
    for (const int every : LogTickSteps)
        if (every * millimetresPerStep >= LogTickRoom)
            return every;
    return LogSteps;
}

// The labelled marks with the boxes calc placed them in, around the origin.
std::vector<std::pair<const calc::DialMark *, QRectF>> PlacedLabels(const DialContent &content,
                                                                    const calc::DialOptions &options)
{
    const calc::LabelRoom room = calc::PrintedLabelRoom(options);
    std::vector<std::pair<const calc::DialMark *, QRectF>> placed;
    for (const calc::DialMark &mark : content.marks)
        if (mark.labelled)
            placed.emplace_back(&mark, Rect(room.place(mark)));
    return placed;
}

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
    calc::DialOptions options;
    QPointF centre;
    double radius = 0;
    Features f;

    double Bearing(double rotation) const
    {
        const bool clockwise = options.direction == calc::DialDirection::Clockwise;
        const double from = clockwise ? -options.angle / 2 : options.angle / 2;
        return from + (clockwise ? 1 : -1) * rotation * options.angle;
    }
    // The unit vector outward at a rotation, in page axes (y down).
    QPointF Outward(double rotation) const
    {
        const calc::Direction out = calc::RoundOutward(options, rotation);
        return QPointF(out.x, out.y);
    }
    QPointF At(double rotation, double r) const { return centre + r * Outward(rotation); }
};

void PaintArc(QPainter &painter, const RoundDial &dial, double radius)
{
    QPainterPath path;
    const QRectF box(dial.centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    // Qt's angles run counter-clockwise from three o'clock.
    const bool clockwise = dial.options.direction == calc::DialDirection::Clockwise;
    const double start = 90 - dial.Bearing(clockwise ? 0 : 1);
    path.arcMoveTo(box, start);
    path.arcTo(box, start, -dial.options.angle);
    painter.drawPath(path);
}

// How close to the centre the frequency labels come: the logging scale keeps inside.
double LabelsReach(const DialContent &content, const calc::DialOptions &options, const Features &f)
{
    double nearest = calc::DialSize(options) / 2 - f.tickLong - f.gap;
    for (const auto &[mark, box] : PlacedLabels(content, options))
        nearest = std::min(nearest, NearestTo(box));
    return nearest;
}

// The logging scale's radius and tick length inside the labels, outside the centre's cross and
// the room around it; no tick where there is no room for one.
struct RoundLog {
    double radius = 0;
    double tick = 0;
};
RoundLog RoundLogOf(const DialContent &content, const calc::DialOptions &options, const Features &f)
{
    const double radius = LabelsReach(content, options, f) - f.gap;
    const double cross = f.tickShort + f.gap;
    const double tick = std::min(f.tickShort, radius - cross);
    return {radius, tick >= LeastLogTick ? tick : 0};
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
    for (const auto &[mark, box] : PlacedLabels(content, dial.options))
        DrawText(painter, dial.centre + box.center(), Number(mark->kHz), dial.f.label);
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

// The logging scale inside the frequencies: uniform in rotation, for noting down settings. On
// a small dial it keeps fewer ticks and numbers, and what would reach the centre's cross goes.
void PaintRoundLog(QPainter &painter, const RoundDial &dial, RoundLog log)
{
    const double cross = dial.f.tickShort + dial.f.gap;
    const double radius = log.radius, tickShort = log.tick;
    if (tickShort <= 0)
        return;
    painter.setPen(Pen(TickLine));
    PaintArc(painter, dial, radius);
    const double perStep = radius * dial.options.angle * std::numbers::pi / 180 / LogSteps;
    const int tickEvery = LogTickEvery(perStep);
    for (int step = 0; step <= LogSteps; step += tickEvery) {
        const double r = static_cast<double>(step) / LogSteps;
        const double length = step % LogLongEvery == 0 ? tickShort : tickShort / 2;
        painter.drawLine(dial.At(r, radius), dial.At(r, radius - length));
    }
    const QSizeF widest = TextSize(painter, QStringLiteral("100"), dial.f.logLabel);
    const double reach = std::hypot(widest.width(), widest.height()) / 2;
    const double labelRadius = radius - tickShort - dial.f.gap - reach;
    if (labelRadius - reach < cross)
        return;
    for (const int every : LogLabelSteps) {
        if (every % tickEvery != 0 && every != LogSteps)
            continue;
        std::vector<std::pair<QString, QRectF>> labels;
        bool apart = true;
        for (int step = 0; step <= LogSteps && apart; step += every) {
            const QString text = QString::number(step);
            const QSizeF size = TextSize(painter, text, dial.f.logLabel);
            const QPointF centre = dial.At(static_cast<double>(step) / LogSteps, labelRadius);
            const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
            const QRectF clear = box.adjusted(-dial.f.gap, -dial.f.gap, dial.f.gap, dial.f.gap);
            bool meetsFirst = false, meetsOthers = false;
            for (std::size_t i = 0; i < labels.size(); ++i)
                (i == 0 ? meetsFirst : meetsOthers) |= clear.intersects(labels[i].second);
            // A travel that closes the circle puts 100 on 0: it is left out.
            if (step == LogSteps && meetsFirst && !meetsOthers)
                continue;
            apart = !meetsFirst && !meetsOthers;
            labels.emplace_back(text, box);
        }
        if (!apart)
            continue;
        for (const auto &[text, box] : labels)
            DrawText(painter, box.center(), text, dial.f.logLabel);
        return;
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
    const Features f = FeaturesOf(options);
    const double radius = calc::DialSize(options) / 2;
    const double ends = -std::cos(options.angle / 2 * std::numbers::pi / 180) * (radius + f.tickShort);
    return std::max({ends, f.label.height, f.tickShort});
}

void PaintRound(QPainter &painter, const DialContent &content, const calc::DialOptions &options, QPointF top)
{
    RoundDial dial;
    dial.options = options;
    dial.f = FeaturesOf(options);
    dial.radius = calc::DialSize(options) / 2;
    dial.centre = top + QPointF(0, dial.f.tickShort + dial.radius);
    PaintRoundScale(painter, content, dial);
    PaintRoundLog(painter, dial, RoundLogOf(content, options, dial.f));
    PaintCentre(painter, dial);
}

// ---- Slide-rule: the frequencies above a straight line, the logging scale under it.

double LabelHeight(const Features &f) { return calc::PrintedLabelSize(0, f.label.height).height; }

void PaintLinear(QPainter &painter, const DialContent &content, const calc::DialOptions &options, QPointF top)
{
    const Features f = FeaturesOf(options);
    const double length = calc::DialSize(options);
    const double labelHeight = LabelHeight(f);
    const double line = top.y() + labelHeight + f.gap + f.tickLong;
    const double left = top.x() - length / 2;
    const auto x = [&](double rotation) { return left + rotation * length; };

    painter.setPen(Pen(ScaleLine));
    painter.drawLine(QPointF(x(0), line), QPointF(x(1), line));
    painter.setPen(Pen(TickLine));
    for (const calc::DialMark &mark : content.marks) {
        const double tick = mark.labelled ? f.tickLong : f.tickShort;
        painter.drawLine(QPointF(x(mark.rotation), line), QPointF(x(mark.rotation), line - tick));
    }
    const QPointF labels(left, line - f.tickLong - f.gap - labelHeight / 2);
    for (const auto &[mark, box] : PlacedLabels(content, options))
        DrawText(painter, labels + box.center(), Number(mark->kHz), f.label);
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
    const int tickEvery = LogTickEvery(length / LogSteps);
    for (int step = 0; step <= LogSteps; step += tickEvery) {
        const double r = static_cast<double>(step) / LogSteps;
        const bool tenth = step % LogLongEvery == 0;
        painter.drawLine(QPointF(x(r), log), QPointF(x(r), log + (tenth ? f.tickShort : f.tickShort / 2)));
    }
    // Numbers a gap apart at the widest, "100".
    const double widest = TextSize(painter, QStringLiteral("100"), f.logLabel).width();
    const double logLabelHeight = TextSize(painter, QStringLiteral("0"), f.logLabel).height();
    for (const int every : LogLabelSteps)
        if ((every % tickEvery == 0 || every == LogSteps) && (every * length / LogSteps >= widest + f.gap)) {
            for (int step = 0; step <= LogSteps; step += every)
                DrawText(painter, QPointF(x(step / 100.0), log + f.tickShort + f.gap + logLabelHeight / 2),
                         QString::number(step), f.logLabel);
            break;
        }
}

QSizeF LinearExtent(const calc::DialOptions &options)
{
    const Features f = FeaturesOf(options);
    // The labels take the height calc places them by; the logging labels, about 1.15 of their
    // em, hang under their ticks.
    const double above = LabelHeight(f) + f.gap + f.tickLong;
    const double below = f.tickShort + f.gap + f.tickShort + f.gap + 1.15 * f.logLabel.height;
    return QSizeF(calc::DialSize(options), above + below);
}

} // namespace

QSizeF DialExtent(const calc::DialOptions &options)
{
    if (options.shape == calc::DialShape::Linear)
        return LinearExtent(options);
    const Features f = FeaturesOf(options);
    const double size = calc::DialSize(options);
    return QSizeF(size + 2 * f.tickShort, f.tickShort + size / 2 + RoundDepthBelowCentre(options));
}

bool LogScaleFits(const DialContent &content, const calc::DialOptions &options)
{
    return options.shape == calc::DialShape::Linear || RoundLogOf(content, options, FeaturesOf(options)).tick > 0;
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

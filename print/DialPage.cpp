#include "print/DialPage.h"

#include "calc/parts/PartsAnalysis.h"
#include "calc/report/Wording.h"

#include "print/DialContent.h"
#include "print/DialDrawing.h"
#include "print/PageLayout.h"
#include "print/PageText.h"
#include "print/SchematicDrawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace print {

namespace {

constexpr TextStyle TitleText{5, true};
constexpr TextStyle SubtitleText{3.6, false};
constexpr TextStyle CaptionText{3.4, false};
constexpr TextStyle HeadingText{4, true};
constexpr TextStyle ItemText{3.4, false};
constexpr TextStyle ValueText{2.6, false};
constexpr double ItemGap = 1.4;
constexpr double RulerLine = 0.2;
// The dial's room between the title and the caption above the ruler.
constexpr QSizeF DialRoom(page::Width - 2 * page::Margin,
                          page::RulerTop - page::CaptionRoom - page::CaptionGap - page::DialTop);

void PaintTitle(QPainter &painter, const DialContent &content)
{
    DrawText(painter, QPointF(page::Width / 2, page::TitleTop), content.title, TitleText,
             Qt::AlignHCenter | Qt::AlignTop);
    DrawText(painter, QPointF(page::Width / 2, page::TitleTop + 8), content.subtitle, SubtitleText,
             Qt::AlignHCenter | Qt::AlignTop);
}

// Exactly 100 mm with a tick every millimetre: measured on the print, it shows whether the
// printer kept the scale.
void PaintRuler(QPainter &painter)
{
    constexpr double Below = 9; // the line, under its caption
    const double left = (page::Width - page::RulerLength) / 2;
    const double line = page::RulerTop + Below;
    DrawText(painter, QPointF(page::Width / 2, page::RulerTop), QString::fromUtf8(calc::words::PageRuler), CaptionText,
             Qt::AlignHCenter | Qt::AlignTop);
    painter.save();
    painter.setPen(QPen(Qt::black, RulerLine, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(left, line), QPointF(left + page::RulerLength, line));
    for (int mm = 0; mm <= page::RulerLength; ++mm) {
        const double tick = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 2.5 : 1.5;
        painter.drawLine(QPointF(left + mm, line), QPointF(left + mm, line + tick));
    }
    painter.restore();
}

void PaintParts(QPainter &painter, const DialContent &content)
{
    double y = page::PartsTop;
    DrawText(painter, QPointF(page::Margin, y), QString::fromUtf8(calc::words::PageParts), HeadingText,
             Qt::AlignLeft | Qt::AlignTop);
    y += HeadingText.height * 1.2 + ItemGap;
    for (const QString &item : content.parts)
        y += DrawWrapped(painter, QPointF(page::Margin, y), page::PartsWidth, item, ItemText) + ItemGap;
}

// The window's schematic, each part's value beside its name (positions in the drawing's pixels).
void PaintSchematicWithValues(QPainter &painter, const SchematicValues &values)
{
    const QPointF origin(page::SchematicLeft, page::SchematicTop);
    const auto at = [&](double x, double y) { return origin + page::SchematicScale * QPointF(x, y); };
    painter.save();
    painter.translate(origin);
    painter.scale(page::SchematicScale, page::SchematicScale);
    PaintSchematic(painter);
    painter.restore();
    DrawText(painter, at(13, 36), values.L1, ValueText, Qt::AlignRight | Qt::AlignTop);
    DrawText(painter, at(64, 38), values.C1, ValueText, Qt::AlignLeft | Qt::AlignTop);
    DrawText(painter, at(113, 51), values.C4, ValueText, Qt::AlignLeft | Qt::AlignTop);
    DrawText(painter, at(62, 99), values.C2, ValueText, Qt::AlignRight | Qt::AlignTop);
    DrawText(painter, at(70, 99), values.C3, ValueText, Qt::AlignLeft | Qt::AlignTop);
}

void PaintSheetBlank(QPainter &painter) { painter.fillRect(QRectF(0, 0, page::Width, page::Height), Qt::white); }

void PaintDialWithCaption(QPainter &painter, const DialContent &content, const calc::DialOptions &options)
{
    PaintDial(painter, content, options, QPointF(page::Width / 2, page::DialTop));
    const double captionTop = page::DialTop + DialExtent(options).height() + page::CaptionGap;
    DrawText(painter, QPointF(page::Width / 2, captionTop), content.caption, CaptionText,
             Qt::AlignHCenter | Qt::AlignTop);
    double noteTop = captionTop;
    for (const QString &note : content.notes)
        DrawText(painter, QPointF(page::Width / 2, noteTop += page::NoteStep), note, CaptionText,
                 Qt::AlignHCenter | Qt::AlignTop);
}

// What keeps to the bottom of the page.
void PaintSheetFoot(QPainter &painter, const DialContent &content)
{
    PaintRuler(painter);
    PaintParts(painter, content);
    PaintSchematicWithValues(painter, content.values);
}

} // namespace

void PaintDialPage(QPainter &painter, const calc::PartsAnalysis &analysis, const calc::DialOptions &options)
{
    PaintDialPage(painter, DialContentOf(analysis, options), options);
}

void PaintDialPage(QPainter &painter, const DialContent &content, const calc::DialOptions &options)
{
    PaintPageSheet(painter, content);
    PaintPageDial(painter, content, options);
}

void PaintPageSheet(QPainter &painter, const DialContent &content)
{
    painter.save();
    PaintSheetBlank(painter);
    PaintTitle(painter, content);
    PaintSheetFoot(painter, content);
    painter.restore();
}

void PaintPageDial(QPainter &painter, const DialContent &content, const calc::DialOptions &options)
{
    painter.save();
    PaintDialWithCaption(painter, content, options);
    painter.restore();
}

bool SameSheet(const DialContent &one, const DialContent &other)
{
    const auto values = [](const SchematicValues &v) { return std::tie(v.C1, v.C2, v.C3, v.C4, v.L1); };
    return one.title == other.title && one.subtitle == other.subtitle && one.parts == other.parts
           && values(one.values) == values(other.values);
}

QString DialPageTitle(const calc::PartsAnalysis &analysis) { return DialContentOf(analysis).title; }

double LargestDialOnPage(const calc::DialOptions &options)
{
    calc::DialOptions sized = options;
    const auto fits = [&](double size) {
        sized.size = size;
        const QSizeF extent = DialExtent(sized);
        return extent.width() <= DialRoom.width() && extent.height() <= DialRoom.height();
    };
    double size = calc::LargestDialSize;
    while (size > calc::SmallestDialSize && !fits(size))
        --size;
    return size;
}

double SmallestDialFor(const calc::PartsAnalysis &analysis, const calc::DialOptions &options)
{
    const double largest = LargestDialOnPage(options);
    // A slide-rule's logging scale has its room at any size.
    if (options.shape != calc::DialShape::Round)
        return std::min(calc::DialSize(options), largest);
    calc::DialOptions sized = options;
    DialContent content = DialContentOf(analysis);
    const auto fits = [&](double size) {
        sized.size = size;
        content.marks = sized == analysis.dialOptions ? analysis.marks : calc::PrintedMarksOf(analysis, sized);
        return LogScaleFits(content, sized);
    };
    // Where the size asked for fits, nothing smaller is looked for.
    if (fits(calc::DialSize(options)))
        return std::min(calc::DialSize(options), largest);
    // The first whole millimetre that fits, then down by tenths to the least that does.
    for (double size = std::ceil(calc::DialSize(options)); size < largest; ++size) {
        if (!fits(size))
            continue;
        int tenths = static_cast<int>(std::lround(size * 10));
        while (tenths - 1 > calc::DialSize(options) * 10 && fits((tenths - 1) / 10.0))
            --tenths;
        return tenths / 10.0;
    }
    return largest;
}

} // namespace print

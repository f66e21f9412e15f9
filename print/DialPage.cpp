#include "print/DialPage.h"

#include "calc/Failure.h"
#include "print/DialContent.h"
#include "print/DialDrawing.h"
#include "print/PageLayout.h"
#include "print/PageText.h"
#include "print/SchematicDrawing.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <memory>

using namespace Qt::StringLiterals;

namespace print {

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr int PdfResolution = 1200; // dpi: far finer than any printer the page is for
constexpr int SvgResolution = 254;  // dpi: ten units to the millimetre, so the root says whole millimetres

enum class Format { Pdf, Svg };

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
    DrawText(painter, QPointF(page::Width / 2, page::TitleTop), content.title, TitleText, Qt::AlignHCenter | Qt::AlignTop);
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
    DrawText(painter, QPointF(page::Width / 2, page::RulerTop), QStringLiteral("100 мм — проверьте масштаб печати"),
             CaptionText, Qt::AlignHCenter | Qt::AlignTop);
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
    DrawText(painter, QPointF(page::Margin, y), QStringLiteral("Детали"), HeadingText, Qt::AlignLeft | Qt::AlignTop);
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

Format FormatOf(const QString &path)
{
    if (path.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        return Format::Pdf;
    if (path.endsWith(u".svg"_s, Qt::CaseInsensitive))
        return Format::Svg;
    throw calc::Failure("Шкала записывается в файл .pdf или .svg, а не «" + path.toStdString() + "»");
}

[[noreturn]] void CannotWrite(const QString &path, const QString &reason)
{
    throw calc::Failure("Не удалось записать шкалу в файл «" + path.toStdString() + "»: " + reason.toStdString());
}

// Millimetres on a device of this resolution.
void PaintInMillimetres(QPainter &painter, int resolution, const calc::PartsAnalysis &analysis,
                        const calc::DialOptions &options)
{
    painter.scale(resolution / MillimetresPerInch, resolution / MillimetresPerInch);
    PaintDialPage(painter, analysis, options);
}

void WritePdf(QIODevice &file, const calc::PartsAnalysis &analysis, const calc::DialOptions &options)
{
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(PdfResolution);
    writer.setCreator(u"tuner"_s);
    QPainter painter;
    if (!painter.begin(&writer))
        throw calc::Failure("Не удалось начать страницу PDF");
    PaintInMillimetres(painter, PdfResolution, analysis, options);
    painter.end();
}

void WriteSvg(QIODevice &file, const calc::PartsAnalysis &analysis, const calc::DialOptions &options)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setResolution(SvgResolution);
    const QSize size(qRound(page::Width * SvgResolution / MillimetresPerInch),
                     qRound(page::Height * SvgResolution / MillimetresPerInch));
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    QPainter painter;
    if (!painter.begin(&generator))
        throw calc::Failure("Не удалось начать страницу SVG");
    PaintInMillimetres(painter, SvgResolution, analysis, options);
    painter.end();
}

// tuner-calc has no application object; painting text needs one with a platform. Qt takes the
// options it reads out of the arguments, so each one gets its own.
class PaintingApplication {
public:
    PaintingApplication()
    {
        if (!QCoreApplication::instance())
            application = std::make_unique<QGuiApplication>(argc, argv);
    }

private:
    char name[11] = "tuner-calc";
    char option[10] = "-platform";
    char platform[10] = "offscreen";
    int argc = 3;
    char *argv[4] = {name, option, platform, nullptr};
    std::unique_ptr<QGuiApplication> application;
};

} // namespace

void PaintDialPage(QPainter &painter, const calc::PartsAnalysis &analysis, const calc::DialOptions &options)
{
    const DialContent content = DialContentOf(analysis);
    painter.save();
    painter.fillRect(QRectF(0, 0, page::Width, page::Height), Qt::white);
    PaintTitle(painter, content);
    PaintDial(painter, content, options, QPointF(page::Width / 2, page::DialTop));
    const double captionTop = page::DialTop + DialExtent(options).height() + page::CaptionGap;
    DrawText(painter, QPointF(page::Width / 2, captionTop), content.caption, CaptionText, Qt::AlignHCenter | Qt::AlignTop);
    PaintRuler(painter);
    PaintParts(painter, content);
    PaintSchematicWithValues(painter, content.values);
    painter.restore();
}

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

void WriteDialPage(const calc::PartsAnalysis &analysis, const calc::DialOptions &options, const std::string &path)
{
    const QString name = QString::fromStdString(path);
    const Format format = FormatOf(name);
    const double largest = LargestDialOnPage(options);
    if (calc::DialSize(options) > largest)
        throw calc::Failure("Шкала размером " + Number(calc::DialSize(options)).toStdString()
                            + " мм не помещается на лист A4 в масштабе 1:1: для этой формы не больше "
                            + Number(largest).toStdString() + " мм");
    const PaintingApplication application;
    // QSaveFile writes beside the target and renames on commit: a failure leaves no partial file.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        CannotWrite(name, file.errorString());
    if (format == Format::Pdf)
        WritePdf(file, analysis, options);
    else
        WriteSvg(file, analysis, options);
    if (!file.commit())
        CannotWrite(name, file.errorString());
}

} // namespace print

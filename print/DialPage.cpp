#include "print/DialPage.h"

#include "calc/Failure.h"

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

constexpr double PageWidth = 210; // mm, A4 portrait
constexpr double PageHeight = 297;
constexpr double MillimetresPerInch = 25.4;
constexpr int PdfResolution = 1200; // dpi: far finer than any printer the page is for
constexpr int SvgResolution = 254;  // dpi: ten units to the millimetre, so the root says whole millimetres

enum class Format { Pdf, Svg };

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
    const QSize size(qRound(PageWidth * SvgResolution / MillimetresPerInch),
                     qRound(PageHeight * SvgResolution / MillimetresPerInch));
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    QPainter painter;
    if (!painter.begin(&generator))
        throw calc::Failure("Не удалось начать страницу SVG");
    PaintInMillimetres(painter, SvgResolution, analysis, options);
    painter.end();
}

// tuner-calc has no application object; painting text needs one with a platform.
std::unique_ptr<QGuiApplication> ApplicationForPainting()
{
    if (QCoreApplication::instance())
        return nullptr;
    static int argc = 3;
    static char name[] = "tuner-calc", option[] = "-platform", platform[] = "offscreen";
    static char *argv[] = {name, option, platform, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

void PaintDialPage(QPainter &painter, const calc::PartsAnalysis &analysis, const calc::DialOptions &options)
{
    (void)painter;
    (void)analysis;
    (void)options;
}

void WriteDialPage(const calc::PartsAnalysis &analysis, const calc::DialOptions &options, const std::string &path)
{
    const QString name = QString::fromStdString(path);
    const Format format = FormatOf(name);
    const auto application = ApplicationForPainting();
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

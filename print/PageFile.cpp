#include "print/DialPage.h"

#include "calc/Failure.h"
#include "print/DialContent.h"
#include "print/PageLayout.h"
#include "print/PageText.h"
#include "print/PageDevice.h"
#include "print/ReplacingFile.h"
#include "files/FileReason.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QFile>
#include <QSvgGenerator>

#include <cerrno>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace print {

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr int PdfResolution = 1200; // dpi: far finer than any printer the page is for
constexpr int SvgResolution = 254;  // dpi: ten units to the millimetre, so the root says whole millimetres

constexpr const char *UnknownKind = "Шкала записывается в файл .pdf или .svg, а не в «%1»";
constexpr const char *CannotWrite = "Не удалось записать шкалу в файл «%1»: %2";
constexpr const char *CannotStartPage = "Не удалось начать страницу в файле «%1»";
constexpr const char *LargerThanPage = "Шкала размером %1 мм не помещается на лист A4 в масштабе 1:1: "
                                       "для этой формы не больше %2 мм";
constexpr const char *TooSmallForLog = "Шкала размером %1 мм мала для своих подписей: шкала отсчета 0…100 "
                                       "не помещается внутри них; для этого диапазона не меньше %2 мм";

enum class Format { Pdf, Svg };

[[noreturn]] void Fail(const char *message, const QString &first, const QString &second = {})
{
    // One pass, so that a "%2" in a file's name stays as it is.
    const QString format = QString::fromUtf8(message);
    const QString text = second.isNull() ? format.arg(first) : format.arg(first, second);
    throw calc::Failure(text.toStdString());
}

Format FormatOf(const QString &path)
{
    if (path.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        return Format::Pdf;
    if (path.endsWith(u".svg"_s, Qt::CaseInsensitive))
        return Format::Svg;
    Fail(UnknownKind, path);
}

// Millimetres on a device of this resolution.
void PaintInMillimetres(QPainter &painter, int resolution, const DialContent &content, const calc::DialOptions &options)
{
    painter.scale(resolution / MillimetresPerInch, resolution / MillimetresPerInch);
    PaintDialPage(painter, content, options);
}

// Whether the page was begun and finished; the device keeps its own failures.
bool WritePdf(QIODevice &file, const DialContent &content, const calc::DialOptions &options)
{
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(PdfResolution);
    writer.setCreator(u"tuner"_s);
    writer.setTitle(content.title);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    PaintInMillimetres(painter, PdfResolution, content, options);
    return painter.end();
}

bool WriteSvg(QIODevice &file, const DialContent &content, const calc::DialOptions &options)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setResolution(SvgResolution);
    const QSize size(qRound(page::Width * SvgResolution / MillimetresPerInch),
                     qRound(page::Height * SvgResolution / MillimetresPerInch));
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    generator.setTitle(content.title);
    generator.setDescription(u"tuner"_s);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    PaintInMillimetres(painter, SvgResolution, content, options);
    return painter.end();
}

// Qt's notes on the platform it made for painting (no runtime folder, no window system) are
// none of the tool's output: the tool reports its own failures. What stops Qt still shows.
QtMessageHandler heardHandler = nullptr;

void OnlyGrave(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (heardHandler)
        heardHandler(type, context, message);
    else
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
}

// tuner-calc has no application object; painting text needs one with a platform. Qt takes the
// options it reads out of the arguments, so each one gets its own.
class PaintingApplication {
public:
    PaintingApplication()
    {
        if (QCoreApplication::instance())
            return;
        heardHandler = qInstallMessageHandler(OnlyGrave);
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    ~PaintingApplication()
    {
        if (!application)
            return;
        application.reset();
        qInstallMessageHandler(heardHandler);
    }
    PaintingApplication(const PaintingApplication &) = delete;
    PaintingApplication &operator=(const PaintingApplication &) = delete;

private:
    char name[11] = "tuner-calc";
    char option[10] = "-platform";
    char platform[10] = "offscreen";
    int argc = 3;
    char *argv[4] = {name, option, platform, nullptr};
    std::unique_ptr<QGuiApplication> application;
};

} // namespace

void WriteDialPage(const calc::PartsAnalysis &analysis, const calc::DialOptions &options, const std::string &path)
{
    WriteDialPageThrough(analysis, options, path,
                         [](int descriptor) { return std::make_unique<PageDevice>(descriptor); });
}

void WriteDialPageThrough(const calc::PartsAnalysis &analysis, const calc::DialOptions &options,
                          const std::string &path, const PageDeviceMaker &makeDevice)
{
    // Shown only: the file is the name's bytes, whatever their encoding.
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    const Format format = FormatOf(name);
    const double largest = LargestDialOnPage(options);
    if (calc::DialSize(options) > largest)
        Fail(LargerThanPage, Number(calc::DialSize(options)), Number(largest));
    if (const double smallest = SmallestDialFor(analysis, options); calc::DialSize(options) < smallest)
        Fail(TooSmallForLog, Number(calc::DialSize(options)), Number(smallest));
    const PaintingApplication application;
    bool painted = false;
    try {
        ReplacingFile file(path);
        const std::unique_ptr<PageDevice> device = makeDevice(file.Descriptor());
        if (!device->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw calc::Failure(files::FileReason(EBADF));
        const DialContent content = DialContentOf(analysis, options);
        painted = format == Format::Pdf ? WritePdf(*device, content, options) : WriteSvg(*device, content, options);
        if (device->FirstError() != 0)
            throw calc::Failure(files::FileReason(device->FirstError()));
        if (painted)
            file.Commit();
    } catch (const calc::Failure &failure) {
        Fail(CannotWrite, name, QString::fromStdString(failure.Message()));
    }
    if (!painted)
        Fail(CannotStartPage, name);
}

} // namespace print

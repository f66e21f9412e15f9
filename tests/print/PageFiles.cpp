#include "tests/print/PageFiles.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MillimetresPerPoint = 25.4 / 72;
constexpr int ToolTimeoutMs = 60000;

} // namespace

calc::PartsAnalysis WorkedExample()
{
    return calc::AnalyseParts({{500, 600, 10, 365, 200, 100}, calc::Series::E12, 10});
}

QByteArray RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(ToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(u' ').toStdString() << ": "
                      << process.errorString().toStdString() << " " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

std::vector<PageWord> WordsOf(const QString &pdf)
{
    const QString html =
        QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PageWord> words;
    for (const QRegularExpressionMatch &match : word.globalMatch(html))
        words.push_back({match.captured(5), match.captured(1).toDouble() * MillimetresPerPoint,
                         match.captured(2).toDouble() * MillimetresPerPoint,
                         match.captured(3).toDouble() * MillimetresPerPoint,
                         match.captured(4).toDouble() * MillimetresPerPoint});
    return words;
}

QImage Rendered(const QString &pdf, int dpi)
{
    QTemporaryDir directory;
    const QString stem = directory.filePath(QStringLiteral("page"));
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

RulerSeen MeasuredRuler(const QString &pdf)
{
    constexpr double PixelsPerMillimetre = RulerDpi / 25.4;
    const QImage page = Rendered(pdf, RulerDpi);
    int bestRow = -1, bestLeft = 0, bestLength = 0;
    for (int y = 0; y < page.height(); ++y) {
        const uchar *row = page.constScanLine(y);
        for (int x = 0; x < page.width();) {
            int end = x;
            while (end < page.width() && row[end] < 128)
                ++end;
            if (end - x > bestLength) {
                bestLength = end - x;
                bestLeft = x;
                bestRow = y;
            }
            x = end + 1;
        }
    }
    RulerSeen ruler;
    if (bestLength < 60 * PixelsPerMillimetre) {
        ADD_FAILURE() << "no ruler on the page";
        return ruler;
    }
    ruler.length = bestLength / PixelsPerMillimetre;
    // A millimetre under the line every tick crosses the row.
    const uchar *row = page.constScanLine(bestRow + static_cast<int>(std::lround(PixelsPerMillimetre)));
    const int from = std::max(0, bestLeft - 5), to = std::min(page.width(), bestLeft + bestLength + 5);
    for (int x = from; x < to;) {
        if (row[x] >= 128) {
            ++x;
            continue;
        }
        int end = x;
        while (end < to && row[end] < 128)
            ++end;
        ruler.ticks.push_back((x + end) / 2.0 / PixelsPerMillimetre);
        x = end;
    }
    return ruler;
}

// The tank needs C = 1/(4π² f² L1); less C4, that is C1 in series with C2 + C3.
double RotationFor(const calc::TuningInputs &in, double C1, double C2, double f)
{
    const double tank = 1e12 / (calc::K * in.L1 * 1e-6 * (f * 1e3) * (f * 1e3)); // pF
    const double branch = tank - in.C4;
    const double parallel = branch * C1 / (C1 - branch);
    return (in.CMax - (parallel - C2)) / (in.CMax - in.CMin);
}

#include "tests/print/PageFiles.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr double MillimetresPerPoint = 25.4 / 72;
constexpr int ToolTimeoutMs = 60000;

} // namespace

calc::PartsAnalysis WorkedExample()
{
    return calc::AnalyseParts({500, 600, 10, 365, 200, 100}, calc::PartsRequest(calc::Series::E12, 10));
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
    const QString html = QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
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

// The tank needs C = 1/(4π² f² L1); less C4, that is C1 in series with C2 + C3.
double RotationFor(const calc::TuningInputs &in, double C1, double C2, double f)
{
    const double tank = 1e12 / (calc::K * in.L1 * 1e-6 * (f * 1e3) * (f * 1e3)); // pF
    const double branch = tank - in.C4;
    const double parallel = branch * C1 / (C1 - branch);
    return (in.CMax - (parallel - C2)) / (in.CMax - in.CMin);
}

#include "print/DialContent.h"

#include "calc/DialMarks.h"
#include "print/PageText.h"

namespace print {

namespace {

constexpr int Digits = 3; // of values worked out rather than bought

QString Picofarads(double value, int significant = 12) { return Number(value, significant) + QStringLiteral(" пФ"); }
QString Microhenries(double value, int significant = 12) { return Number(value, significant) + QStringLiteral(" мкГн"); }

// The parts the dial is drawn for: the standard pair where there is one, else the calculated one.
struct DialParts {
    double C1 = 0;
    double C2 = 0;
    bool standard = false;
};

DialParts PartsOf(const calc::PartsAnalysis &analysis)
{
    if (analysis.standard)
        return {analysis.standard->C1, analysis.standard->C2, true};
    return {analysis.ideal.C1, analysis.ideal.C2, false};
}

double Tolerance(const calc::PartsAnalysis &analysis)
{
    return analysis.spread ? analysis.spread->tolerance : calc::CustomaryTolerance(analysis.series);
}

} // namespace

DialContent DialContentOf(const calc::PartsAnalysis &analysis)
{
    const calc::TuningInputs &inputs = analysis.inputs;
    const DialParts parts = PartsOf(analysis);
    const DialFace face = DialFaceOf(analysis);
    const std::optional<DialScaleMarks> &scale = parts.standard ? face.standard : face.ideal;

    DialContent content;
    if (scale) {
        for (const DialMark &mark : scale->marks)
            content.marks.push_back({mark.frequency, mark.rotation, mark.labelled});
        content.lowerEdge = scale->lowerEdge;
        content.upperEdge = scale->upperEdge;
    }
    const QString tolerance = QStringLiteral("±") + Number(Tolerance(analysis)) + QStringLiteral(" %");
    const QString series = QString::fromUtf8(calc::SeriesName(analysis.series));
    const QString capacitor = QStringLiteral("КПЕ ") + Range(inputs.CMin, inputs.CMax) + QStringLiteral(" пФ, прямоемкостный");

    content.title = QStringLiteral("Шкала ГПД ") + Range(inputs.FreqMin, inputs.FreqMax) + QStringLiteral(" кГц");
    content.subtitle = capacitor + QStringLiteral("; ряд ") + series + QStringLiteral(", допуск ") + tolerance;

    const int digits = parts.standard ? 12 : Digits;
    content.values.C1 = Picofarads(parts.C1, digits);
    content.values.C2 = Picofarads(parts.C2, digits);
    content.values.C3 = Range(inputs.CMin, inputs.CMax) + QStringLiteral(" пФ");
    content.values.C4 = Picofarads(inputs.C4);
    content.values.L1 = Microhenries(inputs.L1);
    content.caption = (parts.standard ? QStringLiteral("Для деталей ") : QStringLiteral("Для расчетных деталей "))
                      + QStringLiteral("C1 ") + content.values.C1 + QStringLiteral(", C2 ") + content.values.C2
                      + QStringLiteral(", L1 ") + content.values.L1 + QStringLiteral(", C4 ") + content.values.C4;

    content.parts << QStringLiteral("C1: ") + content.values.C1 + (parts.standard ? QStringLiteral(" ") + tolerance : QString())
                  << QStringLiteral("C2: ") + content.values.C2 + (parts.standard ? QStringLiteral(" ") + tolerance : QString())
                  << QStringLiteral("L1: ") + content.values.L1
                  << QStringLiteral("C4: ") + content.values.C4
                  << QStringLiteral("C3: ") + capacitor;
    return content;
}

} // namespace print

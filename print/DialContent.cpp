#include "print/DialContent.h"

#include "calc/dial/DialMarks.h"
#include "calc/report/Wording.h"
#include "print/PageText.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace print {

namespace {

constexpr int Digits = 3;         // of values worked out rather than bought
constexpr int EnteredDigits = 12; // of values as entered or bought

namespace words = calc::words;

// The pattern filled with the page's numbers.
QString Filled(const char *pattern, std::initializer_list<QString> texts)
{
    std::vector<std::string> given;
    for (const QString &text : texts)
        given.push_back(text.toStdString());
    return QString::fromStdString(words::Filled(pattern, given));
}
QString Picofarads(double value, int significant = EnteredDigits)
{
    return Filled(words::Picofarads, {Number(value, significant)});
}
QString Microhenries(double value, int significant = EnteredDigits)
{
    return Filled(words::PageMicroHenries, {Number(value, significant)});
}
QString Tolerance(double percent) { return Filled(words::PageTolerance, {Number(percent)}); }

// The parts the marks are for: the chosen standard pair, else the calculated one.
struct DialParts {
    double C1 = 0;
    double C2 = 0;
    bool standard = false;
    bool real = false; // C1 > 0, C2 ≥ 0: parts one can solder in
};

DialParts PartsOf(const calc::PartsAnalysis &analysis)
{
    if (const auto &pair = calc::ChosenPair(analysis))
        return {pair->C1, pair->C2, true, true};
    const double C1 = analysis.ideal.C1, C2 = analysis.ideal.C2;
    return {C1, C2, false, C1 > 0 && C2 >= 0};
}

double ToleranceOf(const calc::PartsAnalysis &analysis)
{
    if (analysis.trim)
        return analysis.trim->tolerance;
    return analysis.spread ? analysis.spread->tolerance : calc::CustomaryTolerance(analysis.series);
}

// C2 as it is soldered in: a fixed capacitor with a trimmer across it where the plan has them.
QString SchematicC2(const calc::PartsAnalysis &analysis, const DialParts &parts)
{
    const auto &trim = analysis.trim;
    if (trim && trim->trimmer && trim->C2Fixed) {
        const QString trimmer =
            Filled(words::SchematicTrimmer, {Range(trim->trimmer->Min, trim->trimmer->Max, Digits)});
        return *trim->C2Fixed > 0 ? Filled(words::SchematicFixedAndTrimmer, {Picofarads(*trim->C2Fixed), trimmer})
                                  : trimmer;
    }
    return Picofarads(parts.C2, parts.standard ? EnteredDigits : Digits);
}

QStringList PartsList(const calc::PartsAnalysis &analysis, const DialParts &parts, const QString &capacitor)
{
    const QString tolerance = QStringLiteral(" ") + Tolerance(ToleranceOf(analysis));
    const auto &trim = analysis.trim;
    QStringList list;
    if (parts.standard)
        list << Filled(words::PartC1, {Picofarads(trim ? trim->C1 : parts.C1) + tolerance});
    else
        list << Filled(words::PartC1, {Filled(words::PartIdealC1, {Picofarads(parts.C1, Digits)})});

    if (trim && trim->trimmer && trim->C2Fixed) {
        const QString trimmer = Filled(words::PartTrimmer, {Range(trim->trimmer->Min, trim->trimmer->Max, Digits)});
        list << Filled(words::PartC2, {*trim->C2Fixed > 0 ? Filled(words::PartFixedAndTrimmer,
                                                                   {Picofarads(*trim->C2Fixed) + tolerance, trimmer})
                                                          : trimmer});
    } else if (parts.standard)
        list << Filled(words::PartC2,
                       {parts.C2 > 0 ? Picofarads(parts.C2) + tolerance : QString::fromUtf8(words::NoC2)});
    else
        list << Filled(words::PartC2, {Filled(words::PartIdealC2, {Picofarads(parts.C2, Digits)})});

    if (trim && trim->L1Range)
        list << Filled(words::PartL1,
                       {Filled(words::PartL1Adjusted, {Microhenries(trim->L1, Digits),
                                                       Range(trim->L1Range->Min, trim->L1Range->Max, Digits)})});
    else
        list << Filled(words::PartL1,
                       {Microhenries(trim ? trim->L1 : analysis.inputs.L1, trim ? Digits : EnteredDigits)});
    list << Filled(words::PartC4, {Picofarads(analysis.inputs.C4)});
    list << Filled(words::PartC3, {capacitor});
    list << Filled(words::BandWidth, {Number(analysis.bandWidth)});
    return list;
}

} // namespace

DialContent DialContentOf(const calc::PartsAnalysis &analysis)
{
    const calc::TuningInputs &inputs = analysis.inputs;
    const calc::PlateCurve &curve = analysis.capacitor;
    const DialParts parts = PartsOf(analysis);

    DialContent content;
    content.marks = analysis.marks;
    if (parts.real) {
        content.lowerEdge = calc::RotationAt(inputs, curve, parts.C1, parts.C2, inputs.FreqMin);
        content.upperEdge = calc::RotationAt(inputs, curve, parts.C1, parts.C2, inputs.FreqMax);
    }
    const QString curveName = QString::fromUtf8(calc::CurveName(curve));
    const QString capacitor = Filled(words::PageCapacitor, {Range(curve.CMin, curve.CMax), curveName});
    content.title = Filled(words::PageTitle, {Range(inputs.FreqMin, inputs.FreqMax)});
    content.subtitle = Filled(words::PageSubtitle, {capacitor, QString::fromUtf8(calc::SeriesName(analysis.series)),
                                                    Tolerance(ToleranceOf(analysis))});

    const int digits = parts.standard ? EnteredDigits : Digits;
    content.values.C1 = Picofarads(parts.C1, digits);
    content.values.C2 = SchematicC2(analysis, parts);
    content.values.C3 = Filled(words::Picofarads, {Range(curve.CMin, curve.CMax)});
    content.values.C4 = Picofarads(inputs.C4);
    content.values.L1 = analysis.trim ? Microhenries(analysis.trim->L1, Digits) : Microhenries(inputs.L1);
    content.caption = Filled(words::PageCaption,
                             {QString::fromUtf8(parts.standard ? words::PageCaptionStandard : words::PageCaptionIdeal),
                              content.values.C1, Picofarads(parts.C2, digits), Microhenries(inputs.L1),
                              content.values.C4, curveName});
    content.parts = PartsList(analysis, parts, capacitor);
    return content;
}

} // namespace print

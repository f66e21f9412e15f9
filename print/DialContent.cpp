#include "print/DialContent.h"

#include "calc/dial/DialMarks.h"
#include "calc/report/AlignmentWording.h"
#include "calc/report/DriftWording.h"
#include "calc/report/CoilWording.h"
#include "calc/report/Wording.h"
#include "print/PageText.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace print {

namespace {

namespace words = calc::words;
using Kind = calc::DialTank::Kind;

constexpr int Digits = 3;         // of values worked out rather than bought
constexpr int EnteredDigits = 12; // of values as entered or bought
constexpr int ScaleEndDigits = 5; // of where a scale ends: a tenth of a kHz in the HF bands
constexpr char PageComma = ',';   // the page's decimal mark, as Number writes it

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

double ToleranceOf(const calc::PartsAnalysis &analysis)
{
    if (analysis.trim)
        return analysis.trim->tolerance;
    return analysis.spread ? analysis.spread->tolerance : calc::CustomaryTolerance(analysis.series);
}

// The trim plan where the dial is drawn for the trimmed tank; else none.
const calc::TrimPlan *TrimOf(const calc::PartsAnalysis &analysis, const calc::DialTank &tank)
{
    return tank.kind == Kind::Trimmed && analysis.trim ? &*analysis.trim : nullptr;
}

// A fixed C2 with a trimmer across it, where the plan makes one.
bool HasTrimmer(const calc::TrimPlan *trim) { return trim && trim->trimmer && trim->C2Fixed; }

// The digits of the tank's C1 and C2: as bought, or as worked out.
int DigitsOf(const calc::DialTank &tank) { return tank.kind == Kind::Ideal ? Digits : EnteredDigits; }

// C2 as it is soldered in: a fixed capacitor with a trimmer across it where the plan has them.
QString SchematicC2(const calc::TrimPlan *trim, const calc::DialTank &tank)
{
    if (HasTrimmer(trim)) {
        const QString trimmer =
            Filled(words::SchematicTrimmer, {Range(trim->trimmer->Min, trim->trimmer->Max, Digits)});
        return *trim->C2Fixed > 0 ? Filled(words::SchematicFixedAndTrimmer, {Picofarads(*trim->C2Fixed), trimmer})
                                  : trimmer;
    }
    return Picofarads(tank.C2, trim ? Digits : DigitsOf(tank));
}

// A capacitor's value with its class where the drift is worked out; the capacitor that takes the
// compensation as its two parts instead. The page writes a decimal comma.
QString Classed(const QString &value, const calc::PartsAnalysis &analysis, calc::TankPart part)
{
    if (!analysis.drift || !analysis.drift->analysis)
        return value;
    const calc::PartsListEntry entry = calc::DriftPartsListEntry(*analysis.drift->analysis, part, PageComma);
    const QString text = QString::fromStdString(entry.text);
    return entry.replacesValue ? text : value + QStringLiteral(", ") + text;
}

QStringList PartsList(const calc::PartsAnalysis &analysis, const calc::DialTank &tank, const QString &capacitor)
{
    const QString tolerance = QStringLiteral(" ") + Tolerance(ToleranceOf(analysis));
    const calc::TrimPlan *trim = TrimOf(analysis, tank);
    QStringList list;
    using calc::TankPart;
    if (tank.kind == Kind::Ideal)
        list << Filled(words::PartC1,
                       {Classed(Filled(words::PartIdealC1, {Picofarads(tank.C1, Digits)}), analysis, TankPart::C1)});
    else
        list << Filled(words::PartC1, {Classed(Picofarads(tank.C1) + tolerance, analysis, TankPart::C1)});

    QString C2;
    if (HasTrimmer(trim)) {
        const QString trimmer = Filled(words::PartTrimmer, {Range(trim->trimmer->Min, trim->trimmer->Max, Digits)});
        C2 = *trim->C2Fixed > 0 ? Filled(words::PartFixedAndTrimmer, {Picofarads(*trim->C2Fixed) + tolerance, trimmer})
                                : trimmer;
    } else if (trim) {
        C2 = Picofarads(tank.C2, Digits);
    } else if (tank.kind == Kind::Standard) {
        C2 = tank.C2 > 0 ? Picofarads(tank.C2) + tolerance : QString::fromUtf8(words::NoC2);
    } else {
        C2 = Filled(words::PartIdealC2, {Picofarads(tank.C2, Digits)});
    }
    list << Filled(words::PartC2, {Classed(C2, analysis, TankPart::C2)});

    if (const auto &coil = analysis.coil; coil && coil->design)
        list << QString::fromStdString(calc::CoilPartsListLine(coil->asked.inputs, *coil->design, PageComma));
    else if (trim && trim->L1Range)
        list << Filled(words::PartL1,
                       {Filled(words::PartL1Adjusted, {Microhenries(trim->L1, Digits),
                                                       Range(trim->L1Range->Min, trim->L1Range->Max, Digits)})});
    else
        list << Filled(words::PartL1, {Microhenries(tank.L1, trim ? Digits : EnteredDigits)});
    list << Filled(words::PartC4, {Classed(Picofarads(analysis.inputs.C4), analysis, TankPart::C4)});
    list << Filled(words::PartC3, {Classed(capacitor, analysis, TankPart::C3)});
    list << Filled(words::BandWidth, {Number(analysis.bandWidth)});
    return list;
}

const char *CaptionStart(Kind kind)
{
    switch (kind) {
    case Kind::Trimmed:
        return words::PageCaptionTrimmed;
    case Kind::Standard:
        return words::PageCaptionStandard;
    default:
        return words::PageCaptionIdeal;
    }
}

// What is said under the dial: the band's edges it does not reach, and a trim that was asked
// for and cannot be made.
void DialNotes(const calc::PartsAnalysis &analysis, const calc::DialTank &tank, DialContent &content)
{
    if (tank.trimAsked)
        content.notes << QString::fromUtf8(words::UntrimmedDial);
    if (!analysis.dialScale)
        return;
    for (const calc::MissedEdge &edge : calc::MissedEdges(*analysis.dialScale, analysis.inputs)) {
        (edge.beyondHigh ? content.highBeyond : content.lowBeyond) = true;
        content.notes << QString::fromStdString(words::MissedEdgeText(
            edge, [](double kHz) { return Number(kHz).toStdString(); },
            [](double kHz) { return Number(kHz, ScaleEndDigits).toStdString(); }));
    }
}

// A dial drawn for the measured tank: the caption gives that tank and how many points show it,
// the parts list the points after the parts.
void ForMeasuredTank(const calc::Alignment &alignment, const QString &curveName, DialContent &content)
{
    const calc::MeasuredTank &tank = alignment.tank;
    QString start = QString::fromStdString(calc::MeasuredDialCaption(alignment.points.size()));
    start[0] = start[0].toUpper();
    content.caption =
        Filled(words::PageCaption, {start + QStringLiteral(": "), Picofarads(tank.C1), Picofarads(tank.C2, Digits),
                                    Microhenries(tank.L1, Digits), Picofarads(tank.C4, Digits), curveName});
    for (const std::string &line : calc::MeasuredPointLines(alignment, PageComma))
        content.parts << QString::fromStdString(line);
}

} // namespace

DialContent DialContentOf(const calc::PartsAnalysis &analysis)
{
    const calc::TuningInputs &inputs = analysis.inputs;
    const calc::PlateCurve &curve = analysis.capacitor;

    DialContent content;
    content.marks = analysis.marks;
    if (analysis.dialScale) {
        content.lowerEdge = analysis.dialScale->lowerEdge;
        content.upperEdge = analysis.dialScale->upperEdge;
    }
    const QString curveName = QString::fromUtf8(calc::CurveName(curve));
    const QString capacitor = Filled(words::PageCapacitor, {Range(curve.CMin, curve.CMax), curveName});
    content.title = Filled(words::PageTitle, {Range(inputs.FreqMin, inputs.FreqMax)});
    content.subtitle = Filled(words::PageSubtitle, {capacitor, QString::fromUtf8(calc::SeriesName(analysis.series)),
                                                    Tolerance(ToleranceOf(analysis))});
    // Parts no one can solder in still get their values written, as calculated.
    const calc::DialTank tank =
        analysis.dialTank.value_or(calc::DialTank{Kind::Ideal, analysis.ideal.C1, analysis.ideal.C2, inputs.L1, false});
    const calc::TrimPlan *trim = TrimOf(analysis, tank);

    content.values.C1 = Picofarads(tank.C1, DigitsOf(tank));
    content.values.C2 = SchematicC2(trim, tank);
    content.values.C3 = Filled(words::Picofarads, {Range(curve.CMin, curve.CMax)});
    content.values.C4 = Picofarads(inputs.C4);
    content.values.L1 = Microhenries(tank.L1, trim ? Digits : EnteredDigits);
    content.caption = Filled(words::PageCaption, {QString::fromUtf8(CaptionStart(tank.kind)), content.values.C1,
                                                  Picofarads(tank.C2, trim ? Digits : DigitsOf(tank)),
                                                  content.values.L1, content.values.C4, curveName});
    content.parts = PartsList(analysis, tank, capacitor);
    if (tank.measured && analysis.alignment && analysis.alignment->result)
        ForMeasuredTank(*analysis.alignment->result, curveName, content);
    DialNotes(analysis, tank, content);
    return content;
}

DialContent DialContentOf(const calc::PartsAnalysis &analysis, const calc::DialOptions &options)
{
    DialContent content = DialContentOf(analysis);
    if (options != analysis.dialOptions)
        content.marks = calc::PrintedMarksOf(analysis, options);
    return content;
}

} // namespace print

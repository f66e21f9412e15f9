#include "calc/report/PartsReport.h"

#include "calc/Failure.h"
#include "calc/Messages.h"
#include "calc/report/AlignmentWording.h"
#include "calc/report/DriftWording.h"
#include "calc/report/CoilWording.h"
#include "calc/report/Wording.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace calc {
namespace {

using words::Filled;

constexpr double Percent = 100;
constexpr std::size_t EdgeColumn = 18;
constexpr std::size_t BandColumn = 15;
constexpr std::size_t SpreadColumn = 28;
constexpr std::size_t DialColumn = 12;
constexpr std::size_t ReportWidth = 80;

std::string Left(std::string text, std::size_t width)
{
    const std::size_t columns = words::Columns(text);
    if (columns < width)
        text.append(width - columns, ' ');
    return text;
}

std::string Right(const std::string &text, std::size_t width)
{
    const std::size_t columns = words::Columns(text);
    return columns < width ? std::string(width - columns, ' ') + text : text;
}

void Line(std::string &out, const std::string &text) { out.append(text).append("\n"); }

// A sentence on lines of at most ReportWidth columns, broken between words.
void Wrapped(std::string &out, const std::string &sentence)
{
    if (!sentence.empty())
        Line(out, words::Wrapped(sentence, ReportWidth));
}

// One report's numbers, all with the same decimal mark.
class Writer : public NumberWriter {
public:
    using NumberWriter::NumberWriter;

    std::string Pair(double C1, double C2) const
    {
        return Filled(words::Pair, {(*this)(C1, Quantity::Entered),
                                    C2 == 0 ? std::string(words::NoC2)
                                            : Filled(words::Picofarads, {(*this)(C2, Quantity::Entered)})});
    }
};

// "прямоемкостный" → "прямоемкостного": the heading speaks of the capacitor.
std::string OfTheCapacitor(const PlateCurve &curve)
{
    const std::string name = CurveName(curve);
    if (curve.law)
        for (const std::string_view ending : {std::string_view("ый"), std::string_view("ий")})
            if (name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
                return name.substr(0, name.size() - ending.size()) + words::OfCapacitorEnding;
    return Filled(words::OfCapacitor, {name});
}

void Inputs(std::string &out, const PartsAnalysis &analysis, const Writer &number)
{
    const TuningInputs &in = analysis.inputs;
    Line(out, Filled(words::Band, {number.Range(in.FreqMin, in.FreqMax, Quantity::Entered)}));
    Line(out, Filled(words::BandWidth, {number(analysis.bandWidth, Quantity::Frequency)}));
    Line(out, Filled(words::Capacitor, {number.Range(in.CMin, in.CMax, Quantity::Entered)}));
    Line(out, Filled(words::Plates, {CurveName(analysis.capacitor)}));
    Line(out, Filled(words::CoilAndC4, {number(in.L1, Quantity::Entered), number(in.C4, Quantity::Entered)}));
}

// As the main window shows them: whole picofarads, and the warning.
void Results(std::string &out, const PartsAnalysis &analysis, const Writer &number)
{
    const TuningResult &ideal = analysis.ideal;
    const std::string c1 = std::to_string(ideal.C1Shown);
    const std::string c2 = std::to_string(ideal.C2Shown);
    const std::size_t width = std::max(c1.size(), c2.size());
    Line(out, Filled(words::IdealC1, {Right(c1, width), number(ideal.C1, Quantity::Capacitance)}));
    Line(out, Filled(words::IdealC2, {Right(c2, width), number(ideal.C2, Quantity::Capacitance)}));
    Wrapped(out, DesignWarning(analysis, number.separator));
}

void Allowed(std::string &out, const PartsAnalysis &analysis, const Writer &number)
{
    const std::optional<Interval> &allowed = analysis.allowedL1;
    if (!allowed)
        Line(out, Filled(words::AllowedL1, {words::NoAllowedL1}));
    else if (std::isinf(allowed->Max))
        Line(out, Filled(words::AllowedL1, {Filled(words::AllowedFrom, {number(allowed->Min, Quantity::Inductance)})}));
    else
        Line(out,
             Filled(words::AllowedL1, {Filled(words::AllowedBetween, {number(allowed->Min, Quantity::Inductance),
                                                                      number(allowed->Max, Quantity::Inductance)})}));
    const std::string place = L1PlaceSentence(analysis, number.separator);
    if (!place.empty())
        Line(out, place);
}

void Cover(std::string &out, const PartsAnalysis &analysis, const Writer &number)
{
    if (!analysis.cover) {
        Line(out, Filled(words::Cover, {words::NoCover}));
        return;
    }
    const StandardPair &cover = *analysis.cover;
    Line(out, Filled(words::Cover,
                     {number.Pair(cover.C1, cover.C2) + (analysis.fit == Fit::Cover ? words::DialByCover : "")}));
    Line(out, Filled(words::CoverBand, {number.Range(cover.band.FreqMin, cover.band.FreqMax, Quantity::Frequency)}));
    Line(out, Filled(words::CoverMargin,
                     {Filled(words::Overshoot,
                             {number(analysis.inputs.FreqMin - cover.band.FreqMin, Quantity::Frequency),
                              number(cover.band.FreqMax - analysis.inputs.FreqMax, Quantity::Frequency)})}));
}

void Standard(std::string &out, const PartsAnalysis &analysis, const Writer &number)
{
    if (!analysis.standard || !analysis.spread) {
        Line(out, Filled(words::NoStandard, {SeriesName(analysis.series), number(9.1, Quantity::Entered)}));
        Cover(out, analysis, number);
        return;
    }
    const StandardPair &pair = *analysis.standard;
    const ToleranceSpread &spread = *analysis.spread;
    Line(out, Filled(words::Standard, {SeriesName(pair.series), number(spread.tolerance, Quantity::Entered)}));
    Line(out, "  " + number.Pair(pair.C1, pair.C2));
    Line(out, Left("", EdgeColumn) + Right(words::BandColumn, BandColumn) + Right(words::SpreadColumn, SpreadColumn));
    Line(out, Left(words::LowerBound, EdgeColumn) + Right(number(pair.band.FreqMin, Quantity::Frequency), BandColumn)
                  + Right(number.Range(spread.FreqMin.Min, spread.FreqMin.Max, Quantity::Frequency), SpreadColumn));
    Line(out, Left(words::UpperBound, EdgeColumn) + Right(number(pair.band.FreqMax, Quantity::Frequency), BandColumn)
                  + Right(number.Range(spread.FreqMax.Min, spread.FreqMax.Max, Quantity::Frequency), SpreadColumn));
    Cover(out, analysis, number);
}

void Trim(std::string &out, const PartsAnalysis &analysis, const Writer &number)
{
    if (!analysis.trim) {
        Line(out, words::NoTrim);
        return;
    }
    const TrimPlan &plan = *analysis.trim;
    Line(out,
         Filled(words::TrimCaption, {number(plan.C1, Quantity::Entered), number(plan.tolerance, Quantity::Entered)}));
    const auto spread = [&](const std::optional<Interval> &range, Quantity quantity, const char *unit) {
        return range ? Filled(words::TrimSpread, {number.Range(range->Min, range->Max, quantity), unit})
                     : std::string(words::TrimSpreadNone);
    };
    Line(out, "  "
                  + Filled(words::TrimC2, {number(plan.C2, Quantity::Capacitance),
                                           spread(plan.C2Range, Quantity::Capacitance, words::Pf)}));
    Line(out, "  "
                  + Filled(words::TrimL1, {number(plan.L1, Quantity::Inductance),
                                           spread(plan.L1Range, Quantity::Inductance, words::MicroHenries)}));
    if (plan.C2Fixed && plan.trimmer)
        Line(out, "  "
                      + Filled(words::Trimmer,
                               {*plan.C2Fixed == 0 ? std::string(words::NoFixed)
                                                   : Filled(words::Fixed, {number(*plan.C2Fixed, Quantity::Entered)}),
                                number.Range(plan.trimmer->Min, plan.trimmer->Max, Quantity::Capacitance)}));
}

void Dial(std::string &out, const PartsAnalysis &analysis, const Writer &number)
{
    const bool standard = ChosenPair(analysis).has_value();
    Line(out, Filled(words::DialTable, {OfTheCapacitor(analysis.capacitor)}));
    Line(out, Right(words::RotationColumn, DialColumn) + Right(words::IdealColumn, DialColumn)
                  + (standard ? Right(analysis.fit == Fit::Cover ? words::CoverColumn : words::StandardColumn,
                                      DialColumn + 2)
                              : std::string()));
    for (const DialRow &row : analysis.dial) {
        std::string line = Right(std::to_string(row.rotation) + " %", DialColumn)
                           + Right(row.ideal ? number(*row.ideal, Quantity::Frequency) : "—", DialColumn);
        if (row.standard)
            line += Right(number(*row.standard, Quantity::Frequency), DialColumn + 2);
        Line(out, line);
    }
}

// The dial tank's parts as the marks' heading names them.
std::string TankText(const DialTank &tank, const Writer &number)
{
    switch (tank.kind) {
    case DialTank::Kind::Trimmed:
        return Filled(words::TrimmedTank, {number(tank.C1, Quantity::Entered), number(tank.C2, Quantity::Capacitance),
                                           number(tank.L1, Quantity::Inductance)});
    case DialTank::Kind::Standard:
        return number.Pair(tank.C1, tank.C2);
    default:
        return Filled(words::IdealPair,
                      {number(tank.C1, Quantity::Capacitance), number(tank.C2, Quantity::Capacitance)});
    }
}

void Marks(std::string &out, const PartsAnalysis &analysis, const Writer &number)
{
    const std::optional<DialTank> &tank = analysis.dialTank;
    const bool any =
        std::any_of(analysis.marks.begin(), analysis.marks.end(), [](const DialMark &m) { return m.labelled; });
    if (!tank || !any) {
        Line(out, words::NoMarks);
        return;
    }
    const bool measured = tank->measured && analysis.alignment && analysis.alignment->result;
    Line(out, Filled(words::MarksFor, {measured ? MeasuredTankText(analysis.alignment->result->points.size())
                                                : TankText(*tank, number)}));
    for (const DialMark &mark : analysis.marks)
        if (mark.labelled)
            Line(out, Filled(words::Mark,
                             {number(mark.kHz, Quantity::Mark), number(Percent * mark.rotation, Quantity::Rotation)}));
}

// Where points were measured: what they show and what to turn, or why they were refused.
void AlignmentSection(std::string &out, const PartsAnalysis &analysis, const Writer &number)
{
    if (!analysis.alignment)
        return;
    Line(out, "");
    Line(out, AlignmentHeading);
    if (!analysis.alignment->result) {
        Wrapped(out, analysis.alignment->refusal);
        return;
    }
    // A line's indent is kept on the lines it is broken into.
    for (const std::string &line : AlignmentLines(*analysis.alignment->result, number.separator))
        for (const std::string &piece : words::WrappedLines(line, ReportWidth))
            Line(out, piece);
}

void Coil(std::string &out, const CoilOutcome &coil, char separator)
{
    Line(out, CoilSectionTitle);
    if (!coil.design) {
        Wrapped(out, WithFinalPeriod(coil.refusal));
        return;
    }
    for (const std::string &line : CoilLines(coil.asked.inputs, *coil.design, separator))
        Wrapped(out, line);
}

} // namespace

std::string DesignWarning(const PartsAnalysis &analysis, char separator)
{
    if (analysis.ideal.C4TooLarge)
        return C4TooLargeMessage;
    if (!analysis.C2Negative)
        return {};
    if (!analysis.allowedL1)
        return C2NegativeNoL1Message;
    return C2NegativeMessage(NumberText(analysis.allowedL1->Min, Quantity::Inductance, separator),
                             NumberText(analysis.allowedL1->Max, Quantity::Inductance, separator));
}

std::string L1PlaceSentence(const PartsAnalysis &analysis, char separator)
{
    return words::L1PlaceText(analysis,
                              [separator](double ratio) { return NumberText(ratio, Quantity::Factor, separator); });
}

std::string PartsReportText(const PartsAnalysis &analysis, char separator)
{
    const Writer number(separator);
    std::string out;
    Inputs(out, analysis, number);
    Line(out, "");
    Results(out, analysis, number);
    Line(out, "");
    Allowed(out, analysis, number);
    Line(out, "");
    Standard(out, analysis, number);
    Line(out, "");
    Trim(out, analysis, number);
    Line(out, "");
    Dial(out, analysis, number);
    Line(out, "");
    Marks(out, analysis, number);
    AlignmentSection(out, analysis, number);
    if (analysis.drift) {
        Line(out, "");
        for (const std::string &line : DriftReportLines(*analysis.drift, separator, ReportWidth))
            Line(out, line);
    }
    if (analysis.coil) {
        Line(out, "");
        Coil(out, *analysis.coil, separator);
    }
    return out;
}

} // namespace calc

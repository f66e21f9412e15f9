#include "calc/report/DriftWording.h"

#include "calc/drift/DriftMessages.h"
#include "calc/report/NumberText.h"
#include "calc/report/Wording.h"

#include <algorithm>
#include <utility>

namespace calc {
namespace {

constexpr const char *SectionHeading = "Температурный уход";
constexpr const char *HzPerK = " Гц/K";
constexpr std::size_t ContinuedIndent = 2; // a line carried on stands this much further in
constexpr const char *PpmPerK = " ppm/K";

// The section's numbers with its units.
class Writer : public NumberWriter {
public:
    using NumberWriter::NumberWriter;

    std::string Drift(double HzPerKelvin) const { return (*this)(HzPerKelvin, Quantity::Factor) + HzPerK; }
    std::string Picofarads(double pF, Quantity quantity) const { return (*this)(pF, quantity) + " пФ"; }
    // A class's coefficient is a whole number; any other is written to hundredths.
    std::string Ppm(const Tempco &tempco) const
    {
        return (*this)(tempco.ppm, tempco.tempClass ? Quantity::Entered : Quantity::Factor) + PpmPerK;
    }
};

std::string OriginSuffix(TempcoOrigin origin)
{
    switch (origin) {
    case TempcoOrigin::Assumed:
        return std::string(" (") + TempcoAssumedWord + ")";
    case TempcoOrigin::Measured:
        return std::string(" (") + TempcoMeasuredWord + ")";
    case TempcoOrigin::Given:
        break;
    }
    return {};
}

// The class's name, or the number where the coefficient has no class.
std::string ClassOf(const Tempco &tempco, const Writer &number)
{
    return tempco.tempClass ? TempClassName(*tempco.tempClass) : number.Ppm(tempco);
}

// The capacitor less the standard Cc: for C2 with a trim plan a fixed part and the trimmer.
// `origin` follows the rest's class where the line says where coefficients come from.
std::string RestText(const CompensationRest &rest, const Tempco &own, const std::string &origin, const Writer &number)
{
    if (rest.trimmer) {
        const std::string trimmer = "подстроечный " + number(rest.trimmer->Min, Quantity::Capacitance) + " … "
                                    + number(rest.trimmer->Max, Quantity::Capacitance) + " пФ";
        const double fixed = rest.fixed.value_or(0);
        return fixed > 0
                   ? number.Picofarads(fixed, Quantity::Entered) + " " + ClassOf(own, number) + origin + ", " + trimmer
                   : trimmer;
    }
    return number.Picofarads(rest.C, Quantity::Capacitance) + " " + ClassOf(own, number) + origin;
}

std::string EdgesText(const std::string &with, const EdgeDrift &edges, const Writer &number)
{
    return "      уход у нижнего и верхнего краев с " + with + ": " + number(edges.low, Quantity::Factor) + " и "
           + number.Drift(edges.high);
}

void PlaceLines(std::vector<std::string> &lines, const PlaceCompensation &place, const Compensation &compensation,
                const Tempco &own, const Writer &number)
{
    const std::string capacitor = CompensationPlaceName(place.place);
    if (!place.fit) {
        lines.push_back("    В " + capacitor + ": " + RefusalText(place));
        return;
    }
    const CompensationFit &fit = *place.fit;
    const std::string exact = number.Picofarads(*place.Cc, Quantity::Capacitance);
    const std::string standard = number.Picofarads(fit.CcStandard, Quantity::Entered);
    const bool bought = fit.CcStandard > 0;
    lines.push_back("    В " + capacitor + ": " + exact + " " + TempClassName(compensation.tempClass) + ", из ряда "
                    + (bought ? standard : std::string("нет номинала, который поместится")));
    if (bought)
        lines.push_back("      остальное в " + capacitor + ": " + RestText(fit.rest, own, "", number));
    lines.push_back(EdgesText(exact, fit.exact, number));
    if (bought)
        lines.push_back(EdgesText(standard, fit.standard, number));
    const std::string worse = EdgeWorseText(place);
    if (!worse.empty())
        lines.push_back("      " + worse);
}

} // namespace

std::string TempcoText(const Tempco &tempco, char separator)
{
    const Writer number(separator);
    const std::string value = tempco.tempClass
                                  ? std::string(TempClassName(*tempco.tempClass)) + ", " + number.Ppm(tempco)
                                  : number.Ppm(tempco);
    return value + OriginSuffix(tempco.origin);
}

std::vector<std::string> DriftSectionLines(const DriftAnalysis &analysis, char separator)
{
    const Writer number(separator);
    const TankDrift &drift = analysis.drift;
    const Compensation &compensation = analysis.compensation;
    std::vector<std::string> lines{SectionHeading};
    lines.push_back("  Коэффициенты деталей:");
    for (const TankPart part : AllTankParts())
        lines.push_back(std::string("    ") + TankPartName(part) + ": "
                        + TempcoText(analysis.tempcos[part], separator));

    const auto at = [&](const char *where, const DriftPoint &point) {
        lines.push_back(std::string("  Уход ") + where + ", " + number(point.kHz, Quantity::Frequency)
                        + " кГц: " + number.Drift(point.HzPerK));
    };
    at("у нижнего края", drift.low);
    at("в середине", drift.mid);
    at("у верхнего края", drift.high);

    lines.push_back("  Вклад деталей в середине (вес, коэффициент, уход):");
    for (const BudgetLine &line : drift.budget)
        lines.push_back(std::string("    ") + TankPartName(line.part) + ": " + number(line.weight, Quantity::Factor)
                        + ", " + number(line.ppm, Quantity::Factor) + PpmPerK + ", " + number.Drift(line.HzPerK));

    lines.push_back(std::string("  Компенсация классом ") + TempClassName(compensation.tempClass) + ":");
    PlaceLines(lines, compensation.C2, compensation, analysis.tempcos[TankPart::C2], number);
    PlaceLines(lines, compensation.C4, compensation, analysis.tempcos[TankPart::C4], number);
    lines.push_back(compensation.recommended ? std::string("    Рекомендуется компенсация в ")
                                                   + CompensationPlaceName(*compensation.recommended)
                                             : std::string("    Компенсацию поставить некуда"));
    return lines;
}

PartsListEntry DriftPartsListEntry(const DriftAnalysis &analysis, TankPart part, char separator)
{
    const Writer number(separator);
    const Compensation &compensation = analysis.compensation;
    const auto takes = [&](CompensationPlace place) -> const CompensationFit * {
        const PlaceCompensation &at = place == CompensationPlace::C2 ? compensation.C2 : compensation.C4;
        return compensation.recommended == place && at.fit && at.fit->CcStandard > 0 ? &*at.fit : nullptr;
    };
    const Tempco &own = analysis.tempcos[part];
    const CompensationFit *fit = part == TankPart::C2   ? takes(CompensationPlace::C2)
                                 : part == TankPart::C4 ? takes(CompensationPlace::C4)
                                                        : nullptr;
    if (!fit)
        return {TempcoText(own, separator), false};
    return {number.Picofarads(fit->CcStandard, Quantity::Entered) + " " + TempClassName(compensation.tempClass) + " и "
                + RestText(fit->rest, own, OriginSuffix(own.origin), number),
            true};
}

std::string DriftRefusalText(const DriftOutcome &outcome, char separator)
{
    if (outcome.analysis)
        return {};
    if (!outcome.fitted || !outcome.fitted->refusal || !outcome.measured)
        return DriftNoTankMessage;
    const MeasuredL1 &fitted = *outcome.fitted;
    if (*fitted.refusal == MeasurementRefusal::BeyondLimit)
        return MeasuredTempcoAbsurdMessage(NumberText(fitted.ppm, Quantity::Factor, separator));
    return MeasuredOutsideTravelMessage(NumberText(outcome.measured->kHz, Quantity::Entered, separator),
                                        NumberText(fitted.travel.Min, Quantity::Frequency, separator),
                                        NumberText(fitted.travel.Max, Quantity::Frequency, separator));
}

std::vector<std::string> DriftReportLines(const DriftOutcome &outcome, char separator, std::size_t width)
{
    const std::vector<std::string> section =
        outcome.analysis ? DriftSectionLines(*outcome.analysis, separator)
                         : std::vector<std::string>{SectionHeading, "  " + DriftRefusalText(outcome, separator)};
    std::vector<std::string> lines;
    for (const std::string &line : section)
        for (std::string &piece : words::WrappedLines(line, width, ContinuedIndent))
            lines.push_back(std::move(piece));
    return lines;
}

} // namespace calc

#include "calc/report/PartsJson.h"

#include "calc/report/DriftWording.h"
#include "calc/report/NumberText.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

// Every key of the JSON is named here, and only here.
namespace calc {
namespace {

constexpr double Percent = 100;

// A JSON number: the shortest form that reads back as the same double; null for none.
std::string Json(double value)
{
    return std::isfinite(value) ? NumberText(value, Quantity::Entered, '.') : "null"; // never "-0"
}
std::string Json(const std::optional<double> &value) { return value ? Json(*value) : "null"; }
std::string Json(bool value) { return value ? "true" : "false"; }
std::string Json(const Interval &range) { return "[" + Json(range.Min) + ", " + Json(range.Max) + "]"; }
std::string Json(const std::optional<Interval> &range) { return range ? Json(*range) : "null"; }
// A JSON string of the program's own text: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char Hex[] = "0123456789abcdef";
            out += "\\u00";
            out += Hex[(c >> 4) & 0xf];
            out += Hex[c & 0xf];
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string JsonInputs(const TuningInputs &in)
{
    return "{\"FreqMin\": " + Json(in.FreqMin) + ", \"FreqMax\": " + Json(in.FreqMax) + ", \"CMin\": " + Json(in.CMin)
           + ", \"CMax\": " + Json(in.CMax) + ", \"L1\": " + Json(in.L1) + ", \"C4\": " + Json(in.C4) + "}";
}

std::string JsonTrim(const std::optional<TrimPlan> &trim)
{
    if (!trim)
        return "null";
    return "{\"C1\": " + Json(trim->C1) + ", \"tolerance\": " + Json(trim->tolerance) + ", \"C2\": " + Json(trim->C2)
           + ", \"L1\": " + Json(trim->L1) + ", \"C2Range\": " + Json(trim->C2Range)
           + ", \"L1Range\": " + Json(trim->L1Range) + ", \"C2Fixed\": " + Json(trim->C2Fixed)
           + ", \"trimmer\": " + Json(trim->trimmer) + "}";
}

std::string JsonCover(const std::optional<StandardPair> &cover)
{
    if (!cover)
        return "null";
    return "{\"C1\": " + Json(cover->C1) + ", \"C2\": " + Json(cover->C2)
           + ", \"FreqMin\": " + Json(cover->band.FreqMin) + ", \"FreqMax\": " + Json(cover->band.FreqMax) + "}";
}

std::string JsonMarks(const std::vector<DialMark> &marks, const DialOptions &dial)
{
    std::string out = "[";
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const DialMark &mark = marks[i];
        out += (i ? ", " : "") + std::string("{\"kHz\": ") + Json(mark.kHz)
               + ", \"rotation\": " + Json(Percent * mark.rotation) + ", \"labelled\": " + Json(mark.labelled);
        if (dial.shape == DialShape::Round)
            out += ", \"angle\": " + Json(MarkAngle(dial, mark.rotation));
        out += "}";
    }
    return out + "]";
}

std::string JsonAlignment(const std::optional<AlignmentOutcome> &alignment)
{
    if (!alignment || !alignment->result)
        return "null";
    const Alignment &a = *alignment->result;
    std::string out = "{\"points\": [";
    for (std::size_t i = 0; i < a.points.size(); ++i)
        out += (i ? ", " : "") + std::string("{\"rotation\": ") + Json(a.points[i].point.rotation)
               + ", \"kHz\": " + Json(a.points[i].point.kHz) + ", \"residual\": " + Json(a.points[i].residual) + "}";
    const TankAdjustment &adjust = a.adjust;
    out += "], \"rms\": " + Json(a.rms) + ", \"L1\": " + Json(a.tank.L1) + ", \"C2\": " + Json(a.tank.C2)
           + ", \"C4\": " + Json(a.tank.C4) + ", \"adjust\": {\"coreTargetKHz\": " + Json(adjust.coreTargetKHz)
           + ", \"trimmerTargetKHz\": " + Json(adjust.trimmerTargetKHz) + ", \"L1Pct\": " + Json(adjust.L1Pct)
           + ", \"L1\": " + Json(adjust.L1) + ", \"C2pF\": " + Json(adjust.C2pF)
           + "}, \"equivalent\": " + Json(a.equivalent) + ", \"warnings\": [";
    for (std::size_t i = 0; i < a.warnings.size(); ++i)
        out += (i ? ", " : "") + JsonString(a.warnings[i]);
    return out + "]}";
}

std::string JsonTempcos(const Tempcos &tempcos)
{
    std::string out = "{";
    for (const TankPart part : AllTankParts()) {
        const Tempco &tempco = tempcos[part];
        out += (part == TankPart::L1 ? "\"" : ", \"") + std::string(TankPartName(part))
               + "\": {\"ppm\": " + Json(tempco.ppm)
               + ", \"class\": " + (tempco.tempClass ? JsonString(TempClassName(*tempco.tempClass)) : "null")
               + ", \"assumed\": " + Json(tempco.origin == TempcoOrigin::Assumed)
               + ", \"measured\": " + Json(tempco.origin == TempcoOrigin::Measured) + "}";
    }
    return out + "}";
}

std::string JsonBudget(const std::vector<BudgetLine> &budget)
{
    std::string out = "[";
    for (std::size_t i = 0; i < budget.size(); ++i)
        out += (i ? ", " : "") + std::string("{\"part\": ") + JsonString(TankPartName(budget[i].part))
               + ", \"weight\": " + Json(budget[i].weight) + ", \"ppm\": " + Json(budget[i].ppm)
               + ", \"HzPerK\": " + Json(budget[i].HzPerK) + "}";
    return out + "]";
}

// The drift left with the standard value, or with Cc exactly where no series value fits.
std::string JsonPlace(const PlaceCompensation &place)
{
    if (!place.fit)
        return "{\"refusal\": " + JsonString(RefusalText(place)) + "}";
    const CompensationFit &fit = *place.fit;
    const bool bought = fit.CcStandard > 0;
    const EdgeDrift &residual = bought ? fit.standard : fit.exact;
    return "{\"Cc\": " + Json(place.Cc) + ", \"CcStandard\": " + (bought ? Json(fit.CcStandard) : "null")
           + ", \"rest\": {\"C\": " + Json(fit.rest.C) + ", \"fixed\": " + Json(fit.rest.fixed)
           + ", \"trimmer\": " + Json(fit.rest.trimmer) + "}, \"residual\": {\"low\": " + Json(residual.low)
           + ", \"high\": " + Json(residual.high) + "}, \"edgeWorse\": " + Json(fit.edgeWorse) + "}";
}

std::string JsonDrift(const std::optional<DriftOutcome> &outcome)
{
    if (!outcome)
        return "null";
    if (!outcome->analysis)
        return "{\"refusal\": " + JsonString(DriftRefusalText(*outcome, '.')) + "}";
    const DriftAnalysis &drift = *outcome->analysis;
    const Compensation &compensation = drift.compensation;
    return "{\"tempco\": " + JsonTempcos(drift.tempcos) + ", \"HzPerK\": {\"low\": " + Json(drift.drift.low.HzPerK)
           + ", \"mid\": " + Json(drift.drift.mid.HzPerK) + ", \"high\": " + Json(drift.drift.high.HzPerK)
           + "}, \"budget\": " + JsonBudget(drift.drift.budget) + ", \"compensation\": {\"class\": "
           + JsonString(TempClassName(compensation.tempClass)) + ", \"recommended\": "
           + (compensation.recommended ? JsonString(CompensationPlaceName(*compensation.recommended)) : "null")
           + ", \"C2\": " + JsonPlace(compensation.C2) + ", \"C4\": " + JsonPlace(compensation.C4) + "}}";
}

std::string JsonStrings(const std::vector<std::string> &texts)
{
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        out += (i ? ", " : "") + JsonString(texts[i]);
    return out + "]";
}

// The keys a coil's kind lacks are null; a refused coil is no object.
std::string JsonCoil(const std::optional<CoilOutcome> &coil)
{
    if (!coil || !coil->design)
        return "null";
    const CoilDesign &design = *coil->design;
    const std::optional<AirWinding> &air = design.air;
    const auto ofAir = [&air](double AirWinding::*field) { return air ? Json(*air.*field) : "null"; };
    const std::string fits = design.toroid && design.toroid->fits ? Json(*design.toroid->fits) : "null";
    return "{\"kind\": " + JsonString(design.name) + ", \"target\": " + Json(design.target.L)
           + ", \"targetIs\": " + JsonString(design.target.source == CoilTargetSource::Trim ? "trim" : "entered")
           + ", \"turns\": " + Json(design.turns) + ", \"turnsWhole\": " + std::to_string(design.turnsWhole)
           + ", \"pitchForWhole\": " + ofAir(&AirWinding::pitchForWhole)
           + ", \"lengthMm\": " + ofAir(&AirWinding::length) + ", \"L1Whole\": " + Json(design.L1Whole)
           + ", \"DOverLen\": " + ofAir(&AirWinding::DOverLen) + ", \"wireLengthMm\": " + Json(design.wireLengthMm)
           + ", \"nagaoka\": " + ofAir(&AirWinding::nagaoka) + ", \"roundWirePct\": " + ofAir(&AirWinding::roundWirePct)
           + ", \"wheeler\": " + ofAir(&AirWinding::wheeler) + ", \"fits\": " + fits
           + ", \"warnings\": " + JsonStrings(design.warnings) + "}";
}

} // namespace

const char *FitKey(Fit fit) { return fit == Fit::Cover ? "cover" : "nearest"; }

const char *DialForKey(DialFor dialFor)
{
    switch (dialFor) {
    case DialFor::Standard:
        return "standard";
    case DialFor::Measured:
        return "measured";
    default:
        return "trimmed";
    }
}

DialFor DialForOf(const PartsAnalysis &analysis)
{
    if (analysis.dialTank && analysis.dialTank->measured)
        return DialFor::Measured;
    const bool trimmed = analysis.dialTank && analysis.dialTank->kind == DialTank::Kind::Trimmed;
    return trimmed ? DialFor::Trimmed : DialFor::Standard;
}

std::string PartsReportJson(const PartsAnalysis &analysis)
{
    const TuningResult &ideal = analysis.ideal;
    std::string out =
        "{\"inputs\": " + JsonInputs(analysis.inputs) + ", \"bandWidthKHz\": " + Json(analysis.bandWidth)
        + ", \"C1\": " + Json(ideal.C1) + ", \"C2\": " + Json(ideal.C2)
        + ", \"C1Shown\": " + std::to_string(ideal.C1Shown) + ", \"C2Shown\": " + std::to_string(ideal.C2Shown)
        + ", \"C4TooLarge\": " + Json(ideal.C4TooLarge) + ", \"C2Negative\": " + Json(analysis.C2Negative);

    out += ", \"allowedL1\": ";
    if (analysis.allowedL1)
        out += "{\"min\": " + Json(analysis.allowedL1->Min) + ", \"max\": " + Json(analysis.allowedL1->Max) + "}";
    else
        out += "null";

    out += ", \"standard\": ";
    if (analysis.standard && analysis.spread) {
        const StandardPair &pair = *analysis.standard;
        out += "{\"series\": " + JsonString(SeriesName(pair.series)) + ", \"C1\": " + Json(pair.C1)
               + ", \"C2\": " + Json(pair.C2) + ", \"FreqMin\": " + Json(pair.band.FreqMin)
               + ", \"FreqMax\": " + Json(pair.band.FreqMax) + ", \"tolerance\": " + Json(analysis.spread->tolerance)
               + ", \"FreqMinRange\": " + Json(analysis.spread->FreqMin)
               + ", \"FreqMaxRange\": " + Json(analysis.spread->FreqMax) + "}";
    } else {
        out += "null";
    }
    out += ", \"cover\": " + JsonCover(analysis.cover);
    out += ", \"fit\": " + JsonString(FitKey(analysis.fit));
    out += ", \"plates\": " + JsonString(CurveKey(analysis.capacitor));
    out += ", \"trim\": " + JsonTrim(analysis.trim);
    out += ", \"dialFor\": " + JsonString(DialForKey(DialForOf(analysis)));
    out += ", \"alignment\": " + JsonAlignment(analysis.alignment);

    out += ", \"dial\": [";
    for (std::size_t i = 0; i < analysis.dial.size(); ++i) {
        const DialRow &row = analysis.dial[i];
        out += (i ? ", " : "") + std::string("{\"rotation\": ") + std::to_string(row.rotation)
               + ", \"ideal\": " + Json(row.ideal) + ", \"standard\": " + Json(row.standard) + "}";
    }
    out += "], \"marks\": " + JsonMarks(analysis.marks, analysis.dialOptions);
    out += ", \"drift\": " + JsonDrift(analysis.drift);
    out += ", \"coil\": " + JsonCoil(analysis.coil) + "}\n";
    return out;
}

} // namespace calc

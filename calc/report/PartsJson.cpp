#include "calc/report/PartsJson.h"

#include "calc/report/PartsReport.h"

#include <cmath>
#include <cstddef>
#include <string>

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
std::string JsonString(const char *text) { return std::string("\"") + text + "\""; }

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

std::string JsonStrings(const std::vector<std::string> &texts)
{
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        out += (i ? ", " : "") + JsonString(texts[i].c_str()); // the coil's own sentences: no quote in them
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
    return "{\"kind\": " + JsonString(design.name.c_str()) + ", \"target\": " + Json(design.target.L)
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

const char *DialForKey(DialFor dialFor) { return dialFor == DialFor::Standard ? "standard" : "trimmed"; }

DialFor DialForOf(const PartsAnalysis &analysis)
{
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

    out += ", \"dial\": [";
    for (std::size_t i = 0; i < analysis.dial.size(); ++i) {
        const DialRow &row = analysis.dial[i];
        out += (i ? ", " : "") + std::string("{\"rotation\": ") + std::to_string(row.rotation)
               + ", \"ideal\": " + Json(row.ideal) + ", \"standard\": " + Json(row.standard) + "}";
    }
    out += "], \"marks\": " + JsonMarks(analysis.marks, analysis.dialOptions);
    out += ", \"coil\": " + JsonCoil(analysis.coil) + "}\n";
    return out;
}

} // namespace calc

#include "calc/DialMarks.h"

#include <cmath>

namespace {

constexpr double FewestMarks = 10;
constexpr double MostLabels = 8;
constexpr double MostMarks = 1000; // a scale far wider than the band is no dial to read
constexpr double ExactSteps = 0x1p52; // counts of steps up to here are whole doubles
constexpr double StepFactors[] = {1, 2, 5};
constexpr int BisectionSteps = 200;
// The ideal pair's ends are the band edges to rounding: an edge this close to an end is on the dial.
constexpr double EdgeSlack = 1e-9;

// The smallest 1-2-5 step of at least `least` that is a whole multiple of `base`.
double RoundStep(double least, double base)
{
    for (double decade = std::pow(10.0, std::floor(std::log10(least)));; decade *= 10)
        for (const double factor : StepFactors) {
            const double step = factor * decade;
            const double multiple = step / base;
            if (step >= least && std::abs(multiple - std::round(multiple)) < 1e-9)
                return step;
        }
}

// The ends come from the analysis, which has no frequency where the tank has no resonance:
// a pair with both ends resonating resonates all the way between them.
std::optional<DialScaleMarks> ScaleOf(const calc::TuningInputs &inputs, double C1, double C2, double low,
                                      double high, const DialSteps &steps)
{
    if (!(C1 > 0 && C2 >= 0) || !std::isfinite(low) || !std::isfinite(high) || !(low < high))
        return std::nullopt;
    // A band of a few ulps at a high frequency would count steps no double tells apart.
    if ((high - low) / steps.mark > MostMarks || !(high / steps.mark < ExactSteps))
        return std::nullopt;
    DialScaleMarks scale;
    const auto perLabel = std::lround(steps.label / steps.mark);
    for (auto k = std::llround(std::ceil(low / steps.mark)); k * steps.mark <= high; ++k)
        if (const auto rotation = RotationAt(inputs, C1, C2, k * steps.mark))
            scale.marks.push_back({k * steps.mark, *rotation, k % perLabel == 0});
    scale.lowerEdge = RotationAt(inputs, C1, C2, inputs.FreqMin);
    scale.upperEdge = RotationAt(inputs, C1, C2, inputs.FreqMax);
    return scale;
}

} // namespace

std::optional<DialSteps> DialStepsFor(double bandWidth)
{
    if (!std::isfinite(bandWidth) || !(bandWidth > 0))
        return std::nullopt;
    // The largest 1-2-5 step that still gives FewestMarks marks: d itself always does.
    const double decade = std::pow(10.0, std::floor(std::log10(bandWidth / FewestMarks)));
    DialSteps steps{decade, 0};
    for (const double factor : {5.0, 2.0})
        if (bandWidth / (factor * decade) >= FewestMarks) {
            steps.mark = factor * decade;
            break;
        }
    steps.label = RoundStep(bandWidth / MostLabels, steps.mark);
    return steps;
}

// The frequency rises with the rotation as C3 falls; bisection on the calc's own dial,
// so the marks sit where the analysis puts the frequencies.
std::optional<double> RotationAt(const calc::TuningInputs &inputs, double C1, double C2, double frequency)
{
    const double low = calc::DialFrequency(inputs, C1, C2, 0);
    const double high = calc::DialFrequency(inputs, C1, C2, 1);
    const double slack = EdgeSlack * std::abs(high - low);
    if (!(low < high) || !(frequency >= low - slack && frequency <= high + slack))
        return std::nullopt;
    if (frequency <= low)
        return 0.0;
    if (frequency >= high)
        return 1.0;
    double below = 0;
    double above = 1;
    for (int i = 0; i < BisectionSteps && above - below > 0; ++i) {
        const double middle = (below + above) / 2;
        if (middle == below || middle == above)
            break;
        (calc::DialFrequency(inputs, C1, C2, middle) < frequency ? below : above) = middle;
    }
    return (below + above) / 2;
}

DialFace DialFaceOf(const calc::PartsAnalysis &analysis)
{
    DialFace face;
    const auto steps = DialStepsFor(analysis.inputs.FreqMax - analysis.inputs.FreqMin);
    if (!steps)
        return face;
    if (analysis.dial.empty())
        return face;
    const calc::DialRow &first = analysis.dial.front();
    const calc::DialRow &last = analysis.dial.back();
    face.ideal = ScaleOf(analysis.inputs, analysis.ideal.C1, analysis.ideal.C2, first.ideal, last.ideal, *steps);
    if (analysis.standard && first.standard && last.standard)
        face.standard = ScaleOf(analysis.inputs, analysis.standard->C1, analysis.standard->C2, *first.standard,
                                *last.standard, *steps);
    return face;
}

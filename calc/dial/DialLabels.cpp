#include "calc/dial/DialLabels.h"

#include "calc/dial/RoundStep.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>

namespace calc {
namespace {

// Labels further apart than this, in rotation, leave a stretch to refine.
constexpr double LongestStretch = 0.2;
constexpr double StretchSlack = 1e-9; // rotations carry rounding

struct Placed {
    double rotation = 0;
    LabelBox box;
};
using Labels = std::map<double, Placed>; // by kHz, so by rotation

// The rotations a label at kHz would lie between: its neighbours', or the dial's ends.
std::pair<double, double> StretchAround(const Labels &labels, double kHz)
{
    const auto above = labels.upper_bound(kHz);
    const double upper = above == labels.end() ? 1.0 : above->second.rotation;
    const double lower = above == labels.begin() ? 0.0 : std::prev(above)->second.rotation;
    return {lower, upper};
}

bool Fits(const Labels &labels, const LabelRoom &room, const LabelBox &box)
{
    for (const LabelBox &taken : room.taken)
        if (Crowded(box, taken, room.clearance))
            return false;
    for (const auto &[kHz, placed] : labels)
        if (Crowded(box, placed.box, room.clearance))
            return false;
    return true;
}

// The steps a dial's labels may come at, coarsest first, and which of them is the band's own.
struct StepChain {
    std::vector<RoundStep> steps;
    std::size_t own = 0;
};

StepChain Chain(Band band)
{
    StepChain chain;
    const auto own = DialStepsFor(band);
    if (!own)
        return chain;
    const int exponent = static_cast<int>(std::floor(std::log10(own->label)));
    RoundStep base{std::round(own->label / std::pow(10.0, exponent)), exponent};
    if (base.factor > 5) // 10 read back from rounding
        base = {1, exponent + 1};
    const int top = std::max(base.exponent, static_cast<int>(std::floor(std::log10(band.FreqMax))));
    for (int e = top; e > base.exponent; --e)
        chain.steps.push_back({1, e});
    chain.own = chain.steps.size();
    chain.steps.push_back(base);
    if (base.factor != 1)
        chain.steps.push_back({1, base.exponent});
    chain.steps.push_back({base.factor == 1 ? 5.0 : base.factor, base.exponent - 1});
    if (base.factor == 1)
        chain.steps.push_back({1, base.exponent - 1});
    return chain;
}

// One candidate label: a multiple of the step being tried.
struct Candidate {
    double kHz = 0;
    double rotation = 0;
};

// Down the chain: the band's own step and the coarser ones wherever their labels fit, the finer
// ones only over long stretches. Candidates within a step are tried rising; a stretch is long
// or not as the step begins. A candidate's rotation is asked for only once it is wanted: most of
// the finer steps' multiples lie in stretches already short enough.
template <typename KHzOf, typename RotationOf>
Labels Place(const std::vector<RoundStep> &chain, std::size_t own, const LabelRoom &room, KHzOf kHzOf,
             RotationOf rotationOf)
{
    Labels labels;
    for (std::size_t level = 0; level < chain.size(); ++level) {
        const std::vector<double> candidates = kHzOf(chain[level]);
        std::vector<bool> wanted(candidates.size(), true);
        if (level > own)
            for (std::size_t i = 0; i < candidates.size(); ++i) {
                const auto [lower, upper] = StretchAround(labels, candidates[i]);
                wanted[i] = upper - lower > LongestStretch + StretchSlack;
            }
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const double kHz = candidates[i];
            if (!wanted[i] || labels.count(kHz))
                continue;
            const std::optional<double> rotation = rotationOf(kHz);
            if (!rotation)
                continue;
            const LabelBox box = room.place(DialMark{kHz, *rotation, true});
            if (Fits(labels, room, box))
                labels.emplace(kHz, Placed{*rotation, box});
        }
    }
    return labels;
}

// The largest step of the chain that both ends of a stretch are multiples of (an end of the
// dial is a multiple of anything); the band's own step between the ends of an unlabelled dial.
RoundStep StepBetween(const std::vector<RoundStep> &chain, std::size_t own, const double *lower, const double *upper)
{
    if (!lower && !upper)
        return chain[std::min(own, chain.size() - 1)];
    for (const RoundStep &step : chain)
        if ((!lower || step.Divides(*lower)) && (!upper || step.Divides(*upper)))
            return step;
    return chain.back();
}

double Widened(double value, double sign) { return value + sign * EndSlack * std::fabs(value); }

} // namespace

bool Crowded(const LabelBox &a, const LabelBox &b, double clearance)
{
    return a.left < b.right + clearance && b.left < a.right + clearance && a.top < b.bottom + clearance
           && b.top < a.bottom + clearance;
}

std::vector<double> LabelSteps(Band band)
{
    std::vector<double> steps;
    for (const RoundStep &step : Chain(band).steps)
        steps.push_back(step.Value());
    return steps;
}

std::vector<DialMark> LabelledMarks(Band band, const std::function<std::optional<double>(double kHz)> &rotation,
                                    const LabelRoom &room)
{
    const StepChain steps = Chain(band);
    const std::vector<RoundStep> &chain = steps.steps;
    const std::size_t own = steps.own;
    if (chain.empty())
        return {};
    // The multiples of a step on the dial, rising.
    const auto multiples = [&](const RoundStep &step, double from, double to, bool withEnds) {
        std::vector<Candidate> found;
        const double s = step.Value();
        for (double k = std::ceil(from / s); k <= std::floor(to / s); ++k) {
            const double kHz = step.Times(k);
            if (!withEnds && (kHz <= from || kHz >= to))
                continue;
            if (const auto r = rotation(kHz))
                found.push_back({kHz, *r});
        }
        return found;
    };
    const double low = Widened(band.FreqMin, -1), high = Widened(band.FreqMax, +1);
    const Labels labels = Place(
        chain, own, room,
        [&](const RoundStep &step) {
            std::vector<double> found;
            const double s = step.Value();
            for (double k = std::ceil(low / s); k <= std::floor(high / s); ++k)
                found.push_back(step.Times(k));
            return found;
        },
        rotation);

    // The ticks of each stretch, then the labels, rising.
    std::vector<DialMark> marks;
    const double *previous = nullptr;
    const auto ticksUpTo = [&](const double *next) {
        const RoundStep tick = TickStepOf(StepBetween(chain, own, previous, next));
        for (const Candidate &c : multiples(tick, previous ? *previous : low, next ? *next : high, !previous || !next))
            if ((!previous || c.kHz > *previous) && (!next || c.kHz < *next))
                marks.push_back({c.kHz, c.rotation, false});
    };
    for (const auto &[kHz, placed] : labels) {
        ticksUpTo(&kHz);
        marks.push_back({kHz, placed.rotation, true});
        previous = &kHz;
    }
    ticksUpTo(nullptr);
    return marks;
}

void ChooseLabels(std::vector<DialMark> &marks, Band band, const LabelRoom &room)
{
    const StepChain steps = Chain(band);
    const std::vector<RoundStep> &chain = steps.steps;
    const std::size_t own = steps.own;
    std::map<double, double> rotations;
    for (const DialMark &mark : marks)
        rotations.emplace(mark.kHz, mark.rotation);
    const Labels labels = Place(
        chain, own, room,
        [&](const RoundStep &step) {
            std::vector<double> found;
            for (const DialMark &mark : marks)
                if (step.Divides(mark.kHz))
                    found.push_back(mark.kHz);
            return found;
        },
        [&](double kHz) { return std::optional<double>(rotations.at(kHz)); });
    for (DialMark &mark : marks)
        mark.labelled = labels.count(mark.kHz) > 0;
}

} // namespace calc

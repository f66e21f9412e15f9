// The label rule checked from its promises, for the builders' designs on the page's dials of
// every shape and size and on a window-like track: no two labels crowd each other; every
// multiple of the band's own step that would fit is labelled; no stretch longer than a fifth of
// the travel is left without a label where a finer step of the chain would fit; every label is
// a multiple of the step in force.
#include "calc/dial/DialLabels.h"
#include "calc/dial/PrintedDial.h"
#include "calc/parts/PartsAnalysis.h"
#include "tests/calc/BuilderDesigns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

using calc::DialMark;

bool Multiple(double kHz, double step)
{
    const double k = kHz / step;
    return std::fabs(k - std::round(k)) <= 1e-6 * std::max(1.0, std::fabs(k));
}

struct Dial {
    calc::Band band;
    std::function<std::optional<double>(double)> rotation;
    calc::LabelRoom room;
};

// Whether a label at kHz would crowd one of the marks' labels or what the room holds already.
bool Blocked(const Dial &dial, const std::vector<DialMark> &marks, double kHz, double rotation)
{
    const calc::LabelBox box = dial.room.place({kHz, rotation, true});
    for (const calc::LabelBox &taken : dial.room.taken)
        if (calc::Crowded(box, taken, dial.room.clearance))
            return true;
    for (const DialMark &mark : marks)
        if (mark.labelled && calc::Crowded(box, dial.room.place(mark), dial.room.clearance))
            return true;
    return false;
}

// Multiples of step strictly between two frequencies, on the dial; `onlyAmong` limits them to
// the marks (the window's choice among marks already made).
std::vector<DialMark> MultiplesBetween(const Dial &dial, double step, double low, double high,
                                       const std::vector<DialMark> *onlyAmong)
{
    std::vector<DialMark> found;
    if (onlyAmong) {
        for (const DialMark &mark : *onlyAmong)
            if (mark.kHz > low && mark.kHz < high && Multiple(mark.kHz, step))
                found.push_back(mark);
        return found;
    }
    for (double k = std::ceil(low / step); k * step < high; ++k)
        if (k * step > low)
            if (const auto r = dial.rotation(k * step))
                found.push_back({k * step, *r, false});
    return found;
}

void CheckRule(const Dial &dial, const std::vector<DialMark> &marks, const std::vector<DialMark> *onlyAmong = nullptr)
{
    const std::vector<double> steps = calc::LabelSteps(dial.band);
    const auto own = calc::DialStepsFor(dial.band);
    ASSERT_TRUE(own);
    ASSERT_FALSE(steps.empty());
    std::vector<DialMark> labels;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (i > 0) {
            EXPECT_GT(marks[i].kHz, marks[i - 1].kHz);
            EXPECT_GE(marks[i].rotation, marks[i - 1].rotation);
        }
        if (marks[i].labelled)
            labels.push_back(marks[i]);
    }
    ASSERT_FALSE(labels.empty());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(Multiple(labels[i].kHz, steps.back())) << labels[i].kHz;
        for (const calc::LabelBox &taken : dial.room.taken)
            EXPECT_FALSE(calc::Crowded(dial.room.place(labels[i]), taken, dial.room.clearance)) << labels[i].kHz;
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(calc::Crowded(dial.room.place(labels[i]), dial.room.place(labels[j]), dial.room.clearance))
                << labels[i].kHz << " and " << labels[j].kHz;
    }
    // The band's own step wherever it fits.
    for (const DialMark &m : MultiplesBetween(dial, own->label, dial.band.FreqMin * (1 - 1e-9),
                                              dial.band.FreqMax * (1 + 1e-9), onlyAmong)) {
        bool labelled = false;
        for (const DialMark &l : labels)
            labelled = labelled || l.kHz == m.kHz;
        if (!labelled) {
            EXPECT_TRUE(Blocked(dial, marks, m.kHz, m.rotation)) << m.kHz << " would fit";
        }
    }
    // Long stretches: the step in force divides both ends; no finer step of the chain fits there.
    for (std::size_t i = 0; i <= labels.size(); ++i) {
        const DialMark *lower = i > 0 ? &labels[i - 1] : nullptr;
        const DialMark *upper = i < labels.size() ? &labels[i] : nullptr;
        const double from = lower ? lower->rotation : 0, to = upper ? upper->rotation : 1;
        if (to - from <= 0.2 + 1e-9)
            continue;
        double inForce = steps.back();
        for (const double step : steps)
            if ((!lower || Multiple(lower->kHz, step)) && (!upper || Multiple(upper->kHz, step))) {
                inForce = step;
                break;
            }
        const double low = lower ? lower->kHz : dial.band.FreqMin * (1 - 1e-9);
        const double high = upper ? upper->kHz : dial.band.FreqMax * (1 + 1e-9);
        for (const double step : steps)
            if (step < inForce) {
                for (const DialMark &m : MultiplesBetween(dial, step, low, high, onlyAmong))
                    EXPECT_TRUE(Blocked(dial, marks, m.kHz, m.rotation))
                        << m.kHz << " fits in the stretch from " << from << " to " << to << " at the step " << step;
            }
    }
}

struct Shape {
    const char *name;
    calc::DialOptions options;
};
const Shape Shapes[] = {
    {"round 20", {calc::DialShape::Round, 20}},
    {"round 50", {calc::DialShape::Round, 50}},
    {"round 100", {calc::DialShape::Round, 100}},
    {"round 179", {calc::DialShape::Round, 179}},
    {"round 142 at 360° ccw", {calc::DialShape::Round, 142, 360, calc::DialDirection::CounterClockwise}},
    {"round 60 over 10°", {calc::DialShape::Round, 60, 10}},
    {"linear 20", {calc::DialShape::Linear, 20}},
    {"linear 50", {calc::DialShape::Linear, 50}},
    {"linear 150", {calc::DialShape::Linear, 150}},
    {"linear 186", {calc::DialShape::Linear, 186}},
};

} // namespace

TEST(DialLabels, PrintedDialsOfTheBuildersDesigns)
{
    for (const BuilderDesign &design : BuilderDesigns)
        for (const calc::PlateLaw law : BuilderLaws)
            for (const Shape &shape : Shapes) {
                SCOPED_TRACE(testing::Message() << design.name << ", " << calc::PlateLawKey(law) << ", " << shape.name);
                const calc::TuningInputs &in = design.inputs;
                const calc::PlateCurve curve = calc::CurveOf(law, in.CMin, in.CMax);
                calc::Design asked(in, calc::Series::E12, std::nullopt, curve);
                asked.dial = shape.options;
                const calc::PartsAnalysis analysis = calc::AnalyseParts(asked);
                ASSERT_TRUE(analysis.dialTank && analysis.dialScale);
                // The marks are those of the tank the dial is drawn for.
                calc::TuningInputs tank = in;
                tank.L1 = analysis.dialTank->L1;
                const double C1 = analysis.dialTank->C1, C2 = analysis.dialTank->C2;
                const Dial dial{analysis.dialScale->band,
                                [&](double kHz) { return calc::RotationAt(tank, curve, C1, C2, kHz); },
                                calc::PrintedLabelRoom(shape.options)};
                CheckRule(dial, analysis.marks);
                for (const DialMark &mark : analysis.marks)
                    EXPECT_EQ(calc::RotationAt(tank, curve, C1, C2, mark.kHz), mark.rotation) << mark.kHz;
            }
}

// The window's choice among its scale's marks (every tick of the band), on a row of text 7 px a
// character, the ends' labels already there.
TEST(DialLabels, ChosenAmongMarksBesideWhatIsTaken)
{
    for (const BuilderDesign &design : BuilderDesigns)
        for (const calc::PlateLaw law : BuilderLaws)
            for (const double width : {360.0, 584.0, 1200.0}) {
                SCOPED_TRACE(testing::Message() << design.name << ", " << calc::PlateLawKey(law) << ", " << width);
                const calc::TuningInputs &in = design.inputs;
                const calc::PlateCurve curve = calc::CurveOf(law, in.CMin, in.CMax);
                const calc::PartsAnalysis analysis =
                    calc::AnalyseParts(calc::Design(in, calc::Series::E12, std::nullopt, curve));
                ASSERT_TRUE(analysis.face.standard);
                const calc::DialScaleMarks &scale = *analysis.face.standard;
                Dial dial{scale.band, nullptr, {}};
                dial.room.clearance = 4;
                dial.room.taken = {{0, 0, 42, 14}, {width - 42, 0, width, 14}};
                dial.room.place = [width](const DialMark &mark) {
                    const double half = 7 * std::to_string(static_cast<long long>(mark.kHz)).size() / 2.0;
                    const double x = 24 + mark.rotation * (width - 48);
                    return calc::LabelBox{x - half, 0, x + half, 14};
                };
                std::vector<DialMark> marks = scale.marks;
                calc::ChooseLabels(marks, dial.band, dial.room);
                std::vector<DialMark> unlabelled = marks;
                for (DialMark &mark : unlabelled)
                    mark.labelled = false;
                CheckRule(dial, marks, &unlabelled);
                ASSERT_EQ(marks.size(), scale.marks.size());
                for (std::size_t i = 0; i < marks.size(); ++i)
                    EXPECT_EQ(marks[i].kHz, scale.marks[i].kHz);
            }
}

#pragma once

#include "calc/dial/DialMarks.h"

#include <functional>
#include <optional>
#include <vector>

// Which round frequencies of a dial carry their number. The renderer says where a label would
// go and how much room it takes; the rule here picks the labels so that none is dropped and
// none runs into another, and refines the step where the scale is spread out.
namespace calc {

// A label's box on the dial, in the dial's own units (millimetres on the page, pixels in the
// window), sides parallel to the dial's axes.
struct LabelBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Where the renderer would put the label of a mark, its measured or estimated size included.
// Labels sit clear of the ticks and of any other scale by the renderer's own layout; the
// rule keeps them clear of each other and of `taken`.
struct LabelRoom {
    std::function<LabelBox(const DialMark &)> place;
    double clearance = 0;        // the least room between two boxes
    std::vector<LabelBox> taken; // already drawn there, such as the window's end labels
};

// The steps a dial's labels come in, coarsest first: the powers of ten down to the band's
// own step (DialStepsFor's label), then on down by 2 or 5 to a tenth of it. Each divides the
// one before. kHz.
std::vector<double> LabelSteps(Band band);

// The marks of a dial whose frequency runs over `band`, at `rotation`(kHz) (none off the dial):
// labels placed step by step down LabelSteps, each step's multiples that fit beside those
// already placed, down to the band's own step everywhere and on below it only over stretches
// longer than a fifth of the travel; the ticks between two labels, or a label and an end, a
// fifth of the largest step of LabelSteps dividing both (a quarter for a step of 2 × 10ⁿ).
std::vector<DialMark> LabelledMarks(Band band, const std::function<std::optional<double>(double kHz)> &rotation,
                                    const LabelRoom &room);

// The same choice among marks already made (their ticks kept): which of them carry a label.
void ChooseLabels(std::vector<DialMark> &marks, Band band, const LabelRoom &room);

// Whether two boxes come closer than the clearance.
bool Crowded(const LabelBox &a, const LabelBox &b, double clearance);

} // namespace calc

#pragma once

#include "calc/dial/DialGeometry.h"
#include "calc/dial/DialLabels.h"

// The printed dial's measurements that its labels are placed by, mm: the page draws with
// these, and the marks table of a page is worked out from them without the page.
namespace calc {

// A small dial shrinks them within what still prints and reads.
struct PrintedFeatures {
    double tickLong = 0;
    double tickShort = 0;
    double gap = 0;        // between a tick's end and its label
    double labelEm = 0;    // the frequency labels' font size
    double logLabelEm = 0; // the logging scale's
};
PrintedFeatures PrintedFeaturesOf(const DialOptions &options);

// The room a frequency label takes as the page writes it (a decimal comma, no trailing zeros),
// at least what Liberation Sans sets: its digits are 0.556 em wide, its lines 1.15 em high.
struct LabelSize {
    double width = 0;
    double height = 0;
};
LabelSize PrintedLabelSize(double kHz, double em);

// Where the page puts the labels: on a round dial inside the long ticks, each box's centre half
// its diagonal within the circle tickLong + gap inside the scale, the dial's centre at the origin (y down, the
// travel symmetric about twelve o'clock); on a slide-rule centred on y = 0 above the ticks, the
// line's 0 % end at x = 0.
LabelRoom PrintedLabelRoom(const DialOptions &options);

// The unit vector outward at a rotation of a round dial, in page axes (y down).
struct Direction {
    double x = 0, y = 0;
};
Direction RoundOutward(const DialOptions &options, double rotation);

} // namespace calc

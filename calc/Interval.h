#pragma once

namespace calc {

struct Band {
    double FreqMin = 0; // kHz, C3 at CMax
    double FreqMax = 0; // kHz, C3 at CMin
};

struct Interval {
    double Min = 0;
    double Max = 0;
};

} // namespace calc

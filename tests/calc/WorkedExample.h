#pragma once

#include "calc/tank/TuningSolver.h"

#include <gtest/gtest.h>

#include <cmath>

// The worked example: 500 … 600 kHz, a 10 … 365 pF variable capacitor, L1 200 µH, C4 100 pF.
inline constexpr calc::TuningInputs Example{500, 600, 10, 365, 200, 100};

inline calc::TuningInputs WithC4(calc::TuningInputs in, double C4)
{
    in.C4 = C4;
    return in;
}

// Within a relative distance.
inline testing::AssertionResult Near(double actual, double expected, double relative = 1e-12)
{
    if (std::fabs(actual - expected) <= relative * std::fabs(expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected << " within " << relative;
}

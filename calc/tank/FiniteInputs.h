#pragma once

#include "calc/tank/TuningSolver.h"

#include <cmath>

namespace calc {

// The values that describe the circuit beside L1: an infinite or NaN one describes none.
inline bool CircuitIsFinite(const TuningInputs &in)
{
    for (const double value : {in.FreqMin, in.FreqMax, in.CMin, in.CMax, in.C4})
        if (!std::isfinite(value))
            return false;
    return true;
}

} // namespace calc

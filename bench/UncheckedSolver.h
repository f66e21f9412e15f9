#pragma once

#include "calc/tank/TuningSolver.h"

// The solver's formulas with no fault checks: the floor a checked solver is measured against.
calc::TuningResult SolveUnchecked(double FreqMin, double FreqMax, double CMin, double CMax, double L1, double C4);

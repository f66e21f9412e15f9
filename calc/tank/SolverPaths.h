#pragma once

#include "calc/tank/TuningSolver.h"

// SolveTuningUnit's slow path on its own, so that tests can hold both paths to the same outcome.
// Callers use SolveTuningUnit.
namespace calc::detail {

// Every operation checked: stops at the first fault with its failure, and the square root
// reports its own domain error.
TuningResult SolveChecked(const TuningInputs &inputs, const MathErrorReporter &report = {});

} // namespace calc::detail

#pragma once

#include "calc/align/MeasuredTank.h"
#include "calc/dial/DialMarks.h"
#include "calc/tank/TuningSolver.h"

#include <optional>

namespace calc {

// The measured tank's scale: its band over the travel, its marks, and where the entered band's
// edges fall. None where it does not resonate throughout or its band has no marks.
std::optional<DialScaleMarks> MeasuredScale(const MeasuredTank &tank, const TuningInputs &entered);

} // namespace calc

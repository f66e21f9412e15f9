#pragma once

#include "calc/tank/PlateLaw.h"

#include <string_view>

namespace calc {

// A measured capacitor, as text: one point per line, the rotation in percent and the
// capacitance in pF, separated by spaces or tabs; "," or "." as the decimal mark; "#" starts
// a comment, and blank lines are skipped. The first point at 0 %, the last at 100 %, rotations
// rising and capacitances falling strictly (as kept, rotations divided by 100), at least 3
// points; each rotation 0 or from 0.000001 %, each capacitance 0 or from 0.001 to 1000000 pF.
// The curve's ends are its CMin and CMax. Throws Failure with «строка N: <причина>», or a reason alone for a fault of the
// whole text (too few points).
PlateCurve ParseCapacitorTable(std::string_view text);

} // namespace calc

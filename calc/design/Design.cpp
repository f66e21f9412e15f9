#include "calc/design/Design.h"

#include <utility>

namespace calc {

// Out of line: inlined, GCC takes the moved optional for uninitialized.
Design::Design(TuningInputs inputs, Series series, std::optional<double> tolerancePercent,
               std::optional<PlateCurve> capacitor, Fit fit)
    : inputs(inputs), series(series), tolerancePercent(tolerancePercent), capacitor(std::move(capacitor)), fit(fit)
{}

} // namespace calc

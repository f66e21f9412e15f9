#pragma once

#include "calc/drift/MeasuredDrift.h"
#include "calc/drift/TempClass.h"
#include "calc/drift/Tempco.h"
#include "calc/drift/TempcoText.h"

#include <optional>
#include <span>

// What the tank's temperature drift is asked with, as the command line and the parts window give it.
namespace calc {

struct DriftDesign {
    // A part left assumed takes the analysis' own default: L1 the designed coil's coefficient.
    Tempcos tempcos = DefaultTempcos();
    TempClass compensating = DefaultCompensatingClass;
    std::optional<DriftMeasurement> measured; // L1's coefficient fitted to it
};

// The defaults with the settings over them in order, a later one for a part winning.
DriftDesign DriftDesignOf(std::span<const TempcoSetting> settings, TempClass compensating,
                          const std::optional<DriftMeasurement> &measured);

} // namespace calc

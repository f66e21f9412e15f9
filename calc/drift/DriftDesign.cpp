#include "calc/drift/DriftDesign.h"

namespace calc {

DriftDesign DriftDesignOf(std::span<const TempcoSetting> settings, TempClass compensating,
                          const std::optional<DriftMeasurement> &measured)
{
    DriftDesign design;
    for (const TempcoSetting &setting : settings)
        design.tempcos[setting.part] = setting.tempco;
    design.compensating = compensating;
    design.measured = measured;
    return design;
}

} // namespace calc

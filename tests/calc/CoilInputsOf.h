#pragma once

#include "calc/coil/CoilDesign.h"
#include "calc/coil/ToroidCores.h"

#include <optional>

// A coil's inputs as a builder types them: on a former, or on a toroid of the table.
inline calc::CoilInputs Air(double former, std::optional<double> wire, double insulation, std::optional<double> pitch)
{
    calc::CoilInputs inputs;
    inputs.former = former;
    inputs.wire = wire;
    inputs.insulation = insulation;
    inputs.pitch = pitch;
    return inputs;
}

inline calc::CoilInputs Toroid(const char *core, std::optional<double> wire = std::nullopt)
{
    calc::CoilInputs inputs;
    inputs.kind = calc::CoilKind::Toroid;
    inputs.core = calc::FindToroidCore(core);
    inputs.wire = wire;
    return inputs;
}

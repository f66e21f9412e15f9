#pragma once

#include "calc/Interval.h"
#include "calc/tank/TuningSolver.h"

#include <optional>

// The tank's resonance with given parts: L1 in parallel with C4 and with C1 in series with
// (C2 ∥ C3), C3 the variable capacitor. kHz, pF, µH.
namespace calc {

// A resonance in kHz, or the fault the calculation stops at (as the solver's would): division
// by zero for a tank of no capacitance or inductance, invalid operation for a negative one,
// overflow beyond the double range. Extended precision: products of a few doubles neither
// overflow nor underflow in it, so the only faults are the circuit's own.
struct Resonance {
    long double kHz = 0;
    const char *fault = nullptr;
};
Resonance Resonate(const TuningInputs &inputs, long double C1, long double C2, long double C3);

// The tank's resonance, kHz, with the variable capacitor at C3. Throws Failure with the fault
// where there is none.
double TankFrequency(const TuningInputs &inputs, double C1, double C2, double C3);

// The same, or none where the tank has no resonance there.
std::optional<double> TankResonance(const TuningInputs &inputs, double C1, double C2, double C3);

// The band the variable capacitor sweeps with these C1 and C2 (inputs' band is not read).
Band BandOf(const TuningInputs &inputs, double C1, double C2);

} // namespace calc

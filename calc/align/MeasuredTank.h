#pragma once

#include "calc/tank/PlateLaw.h"

#include <optional>

// The tank as built, as the measured frequencies show it: L1 in parallel with C4′ and with C1
// in series with (C2′ ∥ C3(r)). Units as everywhere: µH, pF, kHz; rotations 0 … 1.
namespace calc {

// One reading: the knob's position as on the dial's ruler and the frequency counted there.
struct MeasuredPoint {
    double rotation = 0; // percent: 0 plates fully meshed (the lowest frequency) … 100
    double kHz = 0;
};

struct MeasuredTank {
    double L1 = 0; // µH, the coil as wound (or the equivalent tank's)
    double C1 = 0; // pF, the standard C1 at its nominal value
    double C2 = 0; // pF, C2′: C2 at its trimmer's present setting plus strays
    double C4 = 0; // pF, C4′: C4 plus strays
    PlateCurve capacitor;
};

// Its capacitance, pF, with the variable capacitor at C3.
double MeasuredCapacitance(const MeasuredTank &tank, double C3);
// Its resonance, kHz, at a rotation; NaN where it has none.
double MeasuredFrequency(const MeasuredTank &tank, double rotation);
// Whether it resonates over the whole travel: L1 > 0, no pole of the series branch within it
// and a capacitance above 0 at CMin, where it is least.
bool ResonatesThroughout(const MeasuredTank &tank);
// The rotation at which it tunes to kHz: the capacitance solved for C3, then the plate law's
// inverse. None outside its band, or for a tank that does not resonate throughout; a frequency
// within a relative 1e-9 of an end of the band is at that end.
std::optional<double> MeasuredRotation(const MeasuredTank &tank, double kHz);

} // namespace calc

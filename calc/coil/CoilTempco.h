#pragma once

#include "calc/coil/CoilDesign.h"

#include <span>

// How an air-core coil's inductance follows its dimensions as they expand with temperature.
namespace calc {

// S_q = ∂ln L/∂ln q at fixed turns, for the mean diameter D, the pitch p and the wire's
// diameter d. L is of degree one in the three lengths, so they add up to 1.
struct CoilSensitivities {
    double D = 0;
    double pitch = 0;
    double wire = 0;
};
CoilSensitivities AirCoilSensitivities(double N, double D, double pitch, double wire);

inline constexpr double CopperExpansionPpm = 17;

struct CoilFormer {
    const char *name; // as the outputs write it
    double expansionPpm;
};
std::span<const CoilFormer> CoilFormers(); // «самонесущая» 17, «керамика» 7, «полистирол» 70

// TCL, ppm/K: the former's expansion moves D and p, the wire's its diameter.
double AirCoilTempcoPpm(const CoilSensitivities &s, double formerPpm, double wirePpm = CopperExpansionPpm);

// The designed coil's own TCL, ppm/K: its mix's on a toroid; in air, the wound coil's
// (turnsWhole at pitchForWhole) on a former of that expansion, in copper wire.
double CoilTempcoPpm(const CoilDesign &design, double formerPpm);

} // namespace calc

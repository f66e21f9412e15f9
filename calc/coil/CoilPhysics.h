#pragma once

// A single-layer air-core coil's inductance, lengths in mm, inductance in µH: Lorenz's current
// sheet through Nagaoka's coefficient, less Rosa's correction for round wire.
namespace calc {

// The complete elliptic integrals of modulus k, given with its complement k′ = √(1 − k²)
// so that neither end loses digits; K − E is kept on its own for the same reason.
struct CompleteElliptic {
    double K = 0;
    double E = 0;
    double KMinusE = 0;
};
CompleteElliptic EllipticIntegrals(double k, double kComplement);

// Nagaoka's coefficient of a current sheet of diameter D and length ℓ, from D/ℓ > 0.
double NagaokaCoefficient(double DOverLen);

// Rosa's mutual-inductance correction for N ≥ 1 turns, real N.
double RoundWireKm(double N);
// Rosa's self-inductance correction for wire of diameter d at pitch p, the current in its skin.
double RoundWireKs(double pitch, double wire);

// µ0·N·D/2, µH: what the correction multiplies Ks + Km by.
double RoundWireScale(double N, double D);

struct AirCoilInductance {
    double sheet = 0;      // µH, the current sheet
    double correction = 0; // µH, the round wire's, subtracted
    double L = 0;          // µH, sheet − correction
};

// N turns of wire d at pitch p, D the mean diameter (wire centre to wire centre), ℓ = N·p.
AirCoilInductance AirCoilL(double N, double D, double pitch, double wire);

// Wheeler's 1928 approximation for the same coil, µH.
double WheelerL(double N, double D, double length);

} // namespace calc

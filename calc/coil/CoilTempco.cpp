#include "calc/coil/CoilTempco.h"

#include "calc/coil/CoilPhysics.h"

#include <cmath>

namespace calc {
namespace {

constexpr CoilFormer Formers[] = {{"самонесущая", 17}, {"керамика", 7}, {"полистирол", 70}};

// d ln K_N / d ln(D/ℓ): five-point central differences at two steps, Richardson-combined, so
// the truncation falls below 10⁻¹⁵ while the rounding stays near 10⁻¹³.
double NagaokaLogSlope(double DOverLen)
{
    const auto lnK = [DOverLen](double shift) { return std::log(NagaokaCoefficient(DOverLen * std::exp(shift))); };
    const auto fivePoint = [&](double h) { return (lnK(-2 * h) - 8 * lnK(-h) + 8 * lnK(h) - lnK(2 * h)) / (12 * h); };
    constexpr double h = 2e-3;
    return (16 * fivePoint(h / 2) - fivePoint(h)) / 15;
}

} // namespace

CoilSensitivities AirCoilSensitivities(double N, double D, double pitch, double wire)
{
    // L_s = µ0·π·N·D·x·K_N(x)/4 with x = D/(N·p); the correction µ0·N·(D/2)·(Ks + Km), where
    // Ks = 3/2 − ln(2p/d) moves with ln d and against ln p, one for one.
    const AirCoilInductance L = AirCoilL(N, D, pitch, wire);
    const double slope = NagaokaLogSlope(D / (N * pitch));
    const double perLog = RoundWireScale(N, D);
    return {
        (L.sheet * (2 + slope) - L.correction) / L.L,
        (-L.sheet * (1 + slope) + perLog) / L.L,
        -perLog / L.L,
    };
}

std::span<const CoilFormer> CoilFormers() { return Formers; }

double AirCoilTempcoPpm(const CoilSensitivities &s, double formerPpm, double wirePpm)
{
    return (s.D + s.pitch) * formerPpm + s.wire * wirePpm;
}

double CoilTempcoPpm(const CoilDesign &design, double formerPpm)
{
    if (design.toroid)
        return MixTempcoPpm(design.toroid->core.mix);
    const AirWinding &air = design.air.value();
    return AirCoilTempcoPpm(AirCoilSensitivities(design.turnsWhole, air.meanDiameter, air.pitchForWhole, air.wire),
                            formerPpm);
}

} // namespace calc

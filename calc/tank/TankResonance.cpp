#include "calc/tank/TankResonance.h"

#include "calc/Failure.h"
#include "calc/Messages.h"

#include <cmath>
#include <limits>

namespace calc {
namespace {

using Real = long double;

constexpr Real KiloHertz = 1000;
constexpr Real PicoFarad = 1e-12L;
constexpr Real MicroHenry = 1e-6L;

} // namespace

Resonance Resonate(const TuningInputs &in, Real C1, Real C2, Real C3)
{
    const Real branch = C2 + C3;
    const Real sum = C1 + branch;
    const Real product = C1 * branch;
    if (sum == 0)
        return {0, product == 0 ? message::InvalidOperation : message::DivisionByZero};
    const Real tank = in.C4 + product / sum;
    const Real lc = K * (in.L1 * MicroHenry) * (tank * PicoFarad);
    if (lc == 0)
        return {0, message::DivisionByZero};
    if (!(lc > 0)) // no real resonance: the root of a negative number
        return {0, message::InvalidOperation};
    const Real f = 1 / std::sqrt(lc) / KiloHertz;
    if (f > std::numeric_limits<double>::max())
        return {0, message::Overflow};
    return {f, nullptr};
}

double TankFrequency(const TuningInputs &inputs, double C1, double C2, double C3)
{
    const Resonance r = Resonate(inputs, C1, C2, C3);
    if (r.fault)
        throw Failure(r.fault);
    return static_cast<double>(r.kHz);
}

std::optional<double> TankResonance(const TuningInputs &inputs, double C1, double C2, double C3)
{
    const Resonance r = Resonate(inputs, C1, C2, C3);
    if (r.fault)
        return std::nullopt;
    return static_cast<double>(r.kHz);
}

Band BandOf(const TuningInputs &inputs, double C1, double C2)
{
    return {TankFrequency(inputs, C1, C2, inputs.CMax), TankFrequency(inputs, C1, C2, inputs.CMin)};
}

} // namespace calc

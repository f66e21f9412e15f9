#include "calc/coil/CoilDesign.h"

#include "calc/Failure.h"
#include "calc/coil/CoilMessages.h"
#include "calc/coil/CoilPhysics.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace calc {
namespace {

constexpr double AirCoarseBelowTurns = 3;
constexpr double WheelerCoarseAbove = 2.5; // D/ℓ
constexpr double ALTolerance = 0.05;
// A pitch typed as d + 2t may come out a rounding below the sum computed here.
constexpr double PitchSlack = 1e-12;
constexpr int Doublings = 64;
constexpr int Halvings = 200; // far past a double's precision from any bracket found

bool PositiveFinite(double value) { return std::isfinite(value) && value > 0; }

bool BelowWire(double pitch, double outerWire) { return !(pitch >= outerWire * (1 - PitchSlack)); }

// The root of f in [low, high] where f(low) and f(high) differ in sign, halved until no
// double lies between the ends.
double Bisect(const std::function<double(double)> &f, double low, double high)
{
    const bool lowNegative = f(low) < 0;
    for (int i = 0; i < Halvings; ++i) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high)
            break;
        if ((f(middle) < 0) == lowNegative)
            low = middle;
        else
            high = middle;
    }
    return low + (high - low) / 2;
}

// The whole number of turns nearest to N; beyond what an int holds is beyond any coil.
int NearestWhole(double turns)
{
    if (!(turns < std::numeric_limits<int>::max() / 2))
        throw Failure(message::Overflow);
    return static_cast<int>(std::lround(turns));
}

struct Winding {
    int turns = 0;
    double pitch = 0;
};

// The pitch, not below the wire's outer diameter, at which whole turns give the target
// exactly. L falls as the pitch widens from the wire's outer diameter; far out it rises again,
// slowly, towards N separate loops, so the bracket is searched outwards from the entered pitch
// and the first crossing taken.
std::optional<double> PitchFor(int turns, double target, double D, double wire, double outer, double entered)
{
    const auto excess = [&](double pitch) { return AirCoilL(turns, D, pitch, wire).L - target; };
    outer = std::min(outer, entered); // the slack BelowWire allows
    if (excess(entered) <= 0) {
        if (excess(outer) < 0)
            return std::nullopt;
        return Bisect(excess, outer, entered);
    }
    double low = entered, high = 2 * entered;
    for (int i = 0; i < Doublings && excess(high) > 0; ++i) {
        low = high;
        high *= 2;
    }
    if (excess(high) > 0)
        return std::nullopt;
    return Bisect(excess, low, high);
}

Winding WholeWinding(double turns, double target, double D, double wire, double outer, double entered)
{
    const int nearest = NearestWhole(turns);
    for (int candidate : {nearest, nearest + 1})
        if (const std::optional<double> pitch = PitchFor(candidate, target, D, wire, outer, entered))
            return {candidate, *pitch};
    throw Failure(CoilNoWholeTurnsMessage);
}

double AirTurns(double target, double D, double pitch, double wire)
{
    const auto excess = [&](double N) { return AirCoilL(N, D, pitch, wire).L - target; };
    const double atOne = excess(1);
    if (!std::isfinite(atOne))
        throw Failure(message::Overflow);
    if (atOne > 0)
        throw Failure(CoilBelowOneTurnMessage);
    double low = 1, high = 2;
    for (int i = 0; i < Doublings && excess(high) < 0; ++i) {
        low = high;
        high *= 2;
    }
    if (!(excess(high) >= 0))
        throw Failure(message::Overflow);
    return Bisect(excess, low, high);
}

double CheckedWire(const CoilInputs &inputs)
{
    if (!inputs.wire || !PositiveFinite(*inputs.wire))
        throw Failure(CoilWireNotPositiveMessage);
    if (!std::isfinite(inputs.insulation) || inputs.insulation < 0)
        throw Failure(CoilInsulationNegativeMessage);
    return *inputs.wire;
}

void DesignAir(const CoilInputs &inputs, CoilDesign &design)
{
    if (!PositiveFinite(inputs.former))
        throw Failure(CoilFormerNotPositiveMessage);
    const double wire = CheckedWire(inputs);
    AirWinding air;
    air.wire = wire;
    air.outerWire = wire + 2 * inputs.insulation;
    air.meanDiameter = inputs.former + air.outerWire;
    air.pitch = inputs.pitch.value_or(air.outerWire);
    if (!std::isfinite(air.pitch) || BelowWire(air.pitch, air.outerWire))
        throw Failure(CoilPitchBelowWireMessage);

    const double target = design.target.L, D = air.meanDiameter;
    design.turns = AirTurns(target, D, air.pitch, wire);
    const Winding whole = WholeWinding(design.turns, target, D, wire, air.outerWire, air.pitch);
    design.turnsWhole = whole.turns;
    design.L1Whole = AirCoilL(whole.turns, D, air.pitch, wire).L;

    air.pitchForWhole = whole.pitch;
    air.length = whole.turns * whole.pitch;
    air.DOverLen = D / air.length;
    air.nagaoka = NagaokaCoefficient(air.DOverLen);
    const AirCoilInductance wound = AirCoilL(whole.turns, D, whole.pitch, wire);
    air.roundWirePct = 100 * wound.correction / wound.L;
    air.wheeler = WheelerL(whole.turns, D, air.length);
    air.wheelerCoarse = air.DOverLen > WheelerCoarseAbove;
    design.wireLengthMm = whole.turns * std::hypot(std::numbers::pi * D, whole.pitch) + 2 * CoilLeadMm;
    if (design.turns < AirCoarseBelowTurns)
        design.warnings.emplace_back(CoilFewTurnsWarning);
    design.air = air;
}

void DesignToroid(const CoilInputs &inputs, CoilDesign &design)
{
    if (!inputs.core)
        throw Failure(UnknownToroidCoreMessage);
    ToroidWinding toroid;
    toroid.core = *inputs.core;
    const ToroidSize &size = *toroid.core.size;
    design.name = toroid.core.name;
    design.turns = 100 * std::sqrt(design.target.L / toroid.core.AL);
    if (design.turns < 1)
        throw Failure(CoilBelowOneTurnMessage);
    design.turnsWhole = NearestWhole(design.turns);
    const double hundreds = design.turnsWhole / 100.0;
    design.L1Whole = toroid.core.AL * hundreds * hundreds;

    if (inputs.wire) {
        const double outer = CheckedWire(inputs) + 2 * inputs.insulation;
        toroid.fits = design.turnsWhole * outer <= std::numbers::pi * (size.inner - outer);
        design.wireLengthMm =
            design.turnsWhole * (size.outer - size.inner + 2 * size.height + 4 * outer) + 2 * CoilLeadMm;
        if (!*toroid.fits)
            design.warnings.emplace_back(ToroidOverfilledWarning);
    }
    if (design.target.range) {
        toroid.toleranceSpread = Interval{design.L1Whole * (1 - ALTolerance), design.L1Whole * (1 + ALTolerance)};
        toroid.toleranceWithinRange = design.target.range->Min <= toroid.toleranceSpread->Min
                                      && toroid.toleranceSpread->Max <= design.target.range->Max;
        if (!*toroid.toleranceWithinRange)
            design.warnings.emplace_back(ToroidToleranceWarning);
    }
    design.toroid = toroid;
}

// Lengths near the double range's ends (a former of 10³⁰⁰ mm, a pitch that leaves D/ℓ below
// 10⁻¹⁵⁴) overflow or underflow on the way; no figure may leave as a number that is none.
bool AllFinite(const CoilDesign &design)
{
    bool finite =
        std::isfinite(design.turns) && std::isfinite(design.L1Whole) && std::isfinite(design.wireLengthMm.value_or(0));
    if (design.air)
        for (double figure : {design.air->pitchForWhole, design.air->length, design.air->DOverLen, design.air->nagaoka,
                              design.air->roundWirePct, design.air->wheeler})
            finite = finite && std::isfinite(figure);
    return finite;
}

} // namespace

CoilDesign DesignCoil(const CoilInputs &inputs, const CoilTarget &target)
{
    if (!PositiveFinite(target.L))
        throw Failure(CoilTargetNotPositiveMessage);
    CoilDesign design;
    design.kind = inputs.kind;
    design.name = "air";
    design.target = target;
    if (inputs.kind == CoilKind::Air)
        DesignAir(inputs, design);
    else
        DesignToroid(inputs, design);
    if (!AllFinite(design))
        throw Failure(message::Overflow);
    return design;
}

} // namespace calc

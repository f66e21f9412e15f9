// Six finite doubles from the bytes. On every input the solver's fast path and its checked path
// give the same outcome: the same results to the bit, or the same failure, with the same reports
// of the square root. Results show their values truncated toward zero, the warning follows the
// sign of C1, failures carry one of the three arithmetic messages, and a report is always
// followed by a failure. Where the inputs are values of real parts (see PartsOnly), the answers
// are checked against the circuit itself: the report comes exactly when the discriminant is
// negative, and a unit the solver returns resonates at the band edges within 1e-9.
#include "calc/Failure.h"
#include "calc/tank/SolverPaths.h"
#include "calc/tank/TuningSolver.h"
#include "fuzz/FuzzValues.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t BytesPerValue = 9;

[[noreturn]] void Violation(const char *what, const calc::TuningInputs &in)
{
    std::fprintf(stderr, "%s: %a %a %a %a %a %a\n", what, in.FreqMin, in.FreqMax, in.CMin, in.CMax, in.L1, in.C4);
    std::abort();
}

// Part values run from 1 nH, 1 fF and 1 Hz to 1 H, 1 µF and 1 GHz in the units of entry.
constexpr double PartMin = 1e-3;
constexpr double PartMax = 1e6;

// One selector byte, then eight bytes read as the selector says: any finite bit pattern, a number
// as a person types it, one of the values at the edges of the double range, or a part value.
double ValueFrom(const std::uint8_t *bytes)
{
    std::uint64_t bits;
    std::memcpy(&bits, bytes + 1, sizeof bits);
    switch (bytes[0] % 4) {
    case 0:
        return fuzz::FiniteFrom(bits);
    case 1: // up to ±2147483647, with up to 15 decimal places
        return static_cast<std::int32_t>(bits) / std::pow(10.0, (bytes[0] / 4) % 16);
    case 2:
        return fuzz::EdgeFrom(bits);
    default: // spread evenly over the decades of part values
        return PartMin * std::pow(PartMax / PartMin, static_cast<double>(bits >> 11) * 0x1p-53);
    }
}

struct Outcome {
    calc::TuningResult result;
    std::string failure; // empty when the solver returned
    std::vector<std::string> reports;
};

template <class Solver>
Outcome Run(Solver solve, const calc::TuningInputs &in)
{
    Outcome outcome;
    const calc::MathErrorReporter recording = [&outcome](const std::string &text) { outcome.reports.push_back(text); };
    try {
        outcome.result = solve(in, recording);
    } catch (const calc::Failure &failure) {
        outcome.failure = failure.Message();
    }
    return outcome;
}

bool SameOutcome(const Outcome &a, const Outcome &b)
{
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    return a.failure == b.failure && a.reports == b.reports && bits(a.result.C1) == bits(b.result.C1)
           && bits(a.result.C2) == bits(b.result.C2) && a.result.C1Shown == b.result.C1Shown
           && a.result.C2Shown == b.result.C2Shown && a.result.C4TooLarge == b.result.C4TooLarge;
}

bool IsPart(double value) { return value >= PartMin && value <= PartMax; }
bool IsPartOrZero(double value) { return value == 0 || IsPart(value); }

// Values of real parts: nothing in the steps can leave the double range, so no fault can come
// before the square root unless the two band edges are too close for doubles to tell apart.
bool PartsOnly(const calc::TuningInputs &in)
{
    return IsPart(in.FreqMin) && IsPart(in.FreqMax) && IsPart(in.L1) && IsPartOrZero(in.CMin) && IsPartOrZero(in.CMax)
           && IsPartOrZero(in.C4);
}

using Real = long double;

// A quantity in extended precision, with a bound on how far the solver's double steps can have
// moved their result from it: each step rounds once, and carries its operands' errors along.
struct Tracked {
    Real value;
    Real error = 0;
};

constexpr Real Rounding = std::numeric_limits<double>::epsilon(); // twice the half ulp, for room

Tracked Rounded(Real value, Real error) { return {value, error + Rounding * std::fabs(value)}; }
Tracked operator+(Tracked a, Tracked b) { return Rounded(a.value + b.value, a.error + b.error); }
Tracked operator-(Tracked a, Tracked b) { return Rounded(a.value - b.value, a.error + b.error); }
Tracked operator*(Tracked a, Tracked b)
{
    return Rounded(a.value * b.value, std::fabs(a.value) * b.error + std::fabs(b.value) * a.error + a.error * b.error);
}
Tracked operator/(Tracked a, Tracked b)
{
    const Real quotient = a.value / b.value;
    if (b.error >= std::fabs(b.value))
        return {quotient, std::numeric_limits<Real>::infinity()};
    return Rounded(quotient, (a.error + std::fabs(quotient) * b.error) / (std::fabs(b.value) - b.error));
}

// 4π², allowing for the solver's constant, which lies a few ulps below the correctly rounded one.
const Tracked FourPiSquared{4 * std::numbers::pi_v<Real> * std::numbers::pi_v<Real>, 16 * Rounding * 40};

Tracked Sqrt(Tracked a)
{
    const Real root = std::sqrt(a.value);
    return Rounded(root, a.error / (root + std::sqrt(std::max<Real>(a.value - a.error, 0))));
}

// The solver's steps in extended precision, each with the bound on the error of its double.
struct Steps {
    Tracked ca, cb, Xl, Xs, R, C1, C2; // SI
};

Steps StepsFor(const calc::TuningInputs &in)
{
    const auto si = [](double value, double unit) { return Tracked{value} * Tracked{unit}; };
    const Tracked L = si(in.L1, 1e-6), fLo = si(in.FreqMin, 1000), fHi = si(in.FreqMax, 1000);
    const Tracked c4 = si(in.C4, 1e-12), ca = si(in.CMin, 1e-12), cb = si(in.CMax, 1e-12);
    const Tracked one{1};
    const Tracked Xl = one / ((FourPiSquared * L) * (fLo * fLo)) - c4;
    const Tracked Xs = one / ((FourPiSquared * L) * (fHi * fHi)) - c4;
    const Tracked D = ca * cb - (Xs * Xl) * (cb - ca) / (Xl - Xs);
    const Tracked H = (ca + cb) * Tracked{0.5};
    const Tracked R = H * H - D;
    const Tracked C2 = Sqrt(R) - H;
    const Tracked C1 = one / (one / Xs - one / (C2 + ca));
    return {ca, cb, Xl, Xs, R, C1, C2};
}

// The discriminant of C2² + (ca + cb)·C2 + D = 0 over four, written as
// ((cb − ca)/2)² + Xs·Xl·(cb − ca)/(Xl − Xs), since H² − ca·cb is the square of half the span.
Real Discriminant(const Steps &s)
{
    const Real span = s.cb.value - s.ca.value;
    return span * span / 4 + s.Xs.value * s.Xl.value * span / (s.Xl.value - s.Xs.value);
}

// Resonant frequency in kHz of the tank; capacitances in pF, inductance in µH.
Real Resonance(Real L1, Real C4, Real C1, Real C2, Real C3)
{
    const Real parallel = C2 + C3;
    const Real tank = (C4 + C1 * parallel / (C1 + parallel)) * 1e-12L;
    return 1 / std::sqrt(FourPiSquared.value * (L1 * 1e-6L) * tank) / 1000;
}

// How far the resonance can move, relatively, when C1 and C2 (pF) are off by their errors.
Real ResonanceSpread(Real C4, Tracked C1, Tracked C2, Real C3)
{
    const Real parallel = C2.value + C3;
    const Real sum = C1.value + parallel;
    const Real tank = C4 + C1.value * parallel / sum;
    const Real tankError = (parallel * parallel * C1.error + C1.value * C1.value * C2.error) / (sum * sum);
    return tankError / tank / 2; // f goes with the inverse square root of the tank
}

void CheckAgainstTheCircuit(const calc::TuningInputs &in, const Outcome &outcome)
{
    if (!PartsOnly(in))
        return;
    const Steps steps = StepsFor(in);
    const Real R = Discriminant(steps);
    if (std::fabs(R) > steps.R.error && (R < 0) != !outcome.reports.empty())
        Violation(R < 0 ? "negative discriminant not reported" : "square root reported wrongly", in);

    const calc::TuningResult &r = outcome.result;
    if (!outcome.failure.empty() || in.FreqMin >= in.FreqMax || in.CMin >= in.CMax || !(r.C1 > 0 && r.C2 > 0))
        return;
    // Demanded only where the solver's own rounding moves the resonance by less than a tenth of it.
    constexpr Real Tolerance = 1e-9L;
    const auto pico = [](Tracked c) { return Tracked{c.value * 1e12L, c.error * 1e12L}; };
    const Tracked C1 = pico(steps.C1), C2 = pico(steps.C2);
    if (std::max(ResonanceSpread(in.C4, C1, C2, in.CMax), ResonanceSpread(in.C4, C1, C2, in.CMin)) > Tolerance / 10)
        return;
    const Real atMax = Resonance(in.L1, in.C4, r.C1, r.C2, in.CMax);
    const Real atMin = Resonance(in.L1, in.C4, r.C1, r.C2, in.CMin);
    if (std::fabs(atMax - in.FreqMin) > Tolerance * in.FreqMin
        || std::fabs(atMin - in.FreqMax) > Tolerance * in.FreqMax)
        Violation("the tank does not resonate at the band edges", in);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 6 * BytesPerValue)
        return 0;
    std::array<double, 6> v;
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = ValueFrom(data + i * BytesPerValue);
    const calc::TuningInputs in{v[0], v[1], v[2], v[3], v[4], v[5]};

    const Outcome outcome = Run([](const calc::TuningInputs &i,
                                   const calc::MathErrorReporter &report) { return calc::SolveTuningUnit(i, report); },
                                in);
    if (!SameOutcome(outcome, Run(calc::detail::SolveChecked, in)))
        Violation("the fast and the checked path differ", in);

    if (outcome.failure.empty()) {
        const calc::TuningResult &r = outcome.result;
        if (!outcome.reports.empty())
            Violation("result after a domain error", in);
        for (const auto &[value, shown] : {std::pair{r.C1, r.C1Shown}, std::pair{r.C2, r.C2Shown}})
            if (!(std::fabs(value) < 0x1p63) || static_cast<double>(shown) != std::trunc(value))
                Violation("shown value is not the truncated one", in);
        if (r.C4TooLarge != (r.C1 < 0))
            Violation("warning does not follow the sign of C1", in);
    } else if (outcome.failure != calc::message::DivisionByZero && outcome.failure != calc::message::Overflow
               && outcome.failure != calc::message::InvalidOperation) {
        Violation(outcome.failure.c_str(), in);
    }
    if (outcome.reports.size() > 1
        || std::any_of(outcome.reports.begin(), outcome.reports.end(),
                       [](const std::string &text) { return text != calc::message::SqrtDomain; }))
        Violation("domain error reported wrongly", in);

    CheckAgainstTheCircuit(in, outcome);
    return 0;
}

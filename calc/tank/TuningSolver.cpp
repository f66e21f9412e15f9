#include "calc/tank/TuningSolver.h"

#include "calc/Failure.h"
#include "calc/tank/SolverPaths.h"

#include <cmath>
#include <limits>

namespace calc {
namespace {

constexpr double KiloHertz = 1000;
constexpr double PicoFarad = 1e-12;
constexpr double MicroHenry = 1e-6;
constexpr double FaradToPico = 1e12;
constexpr double Half = 0.5;
constexpr double TwoTo63 = 9223372036854775808.0;

[[noreturn]] void Fail(const char *message) { throw Failure(message); }

// The IEEE faults of one operation, judged from its operands and its result, so that
// detection does not depend on the compiler keeping the floating-point flags in order.
// A NaN operand propagates quietly, as it does in hardware.
double Checked(double result, double a, double b)
{
    if (std::isnan(result)) {
        if (!std::isnan(a) && !std::isnan(b))
            Fail(message::InvalidOperation);
    } else if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) {
        Fail(message::Overflow);
    }
    return result;
}

// Stops at the first fault with its failure; the square root reports its own domain error.
struct CheckedArithmetic {
    explicit CheckedArithmetic(const MathErrorReporter &reporter) : report(reporter) {}

    static double Add(double a, double b) { return Checked(a + b, a, b); }
    static double Sub(double a, double b) { return Checked(a - b, a, b); }
    static double Mul(double a, double b) { return Checked(a * b, a, b); }

    static double Div(double a, double b)
    {
        if (b == 0 && std::isfinite(a))
            Fail(a == 0 ? message::InvalidOperation : message::DivisionByZero);
        return Checked(a / b, a, b);
    }

    // Reports its own domain error, then carries on with a quiet NaN.
    double Sqrt(double x) const
    {
        if (x < 0) {
            if (report)
                report(message::SqrtDomain);
            return std::numeric_limits<double>::quiet_NaN();
        }
        return std::sqrt(x);
    }

    const MathErrorReporter &report;
};

// The same operations unchecked, for the common case that nothing goes wrong. Every fault
// leaves an infinity or a NaN, which reaches the results unless it is a divisor: so the
// divisors are collected, and finite results and divisors prove that no step faulted.
struct PlainArithmetic {
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Mul(double a, double b) { return a * b; }

    double Div(double a, double b)
    {
        divisors += b * 0; // 0 while b is finite, NaN for ever after
        return a / b;
    }

    static double Sqrt(double x) { return x < 0 ? std::numeric_limits<double>::quiet_NaN() : std::sqrt(x); }

    double divisors = 0;
};

bool Truncatable(double picofarads) { return std::fabs(picofarads) < TwoTo63; }

std::int64_t TruncatedToInteger(double picofarads)
{
    if (!Truncatable(picofarads)) // also every NaN
        Fail(message::InvalidOperation);
    return static_cast<std::int64_t>(picofarads);
}

struct Picofarads {
    double C1, C2;
};

// Capacitance the series branch must present for the tank to resonate at f (SI units).
template <class Arithmetic>
double BranchCapacitance(Arithmetic &a, double L, double f, double c4)
{
    const double kl = a.Mul(K, L);
    const double ff = a.Mul(f, f);
    return a.Sub(a.Div(1, a.Mul(kl, ff)), c4);
}

template <class Arithmetic>
Picofarads Capacitors(Arithmetic &a, const TuningInputs &in)
{
    // To SI: H, Hz, F.
    const double L = a.Mul(in.L1, MicroHenry);
    const double fLo = a.Mul(in.FreqMin, KiloHertz);
    const double fHi = a.Mul(in.FreqMax, KiloHertz);
    const double c4 = a.Mul(in.C4, PicoFarad);
    const double ca = a.Mul(in.CMin, PicoFarad);
    const double cb = a.Mul(in.CMax, PicoFarad);

    // Series branch at the lower band edge (C3 = cb), then at the upper (C3 = ca).
    const double Xl = BranchCapacitance(a, L, fLo, c4);
    const double Xs = BranchCapacitance(a, L, fHi, c4);

    // C2 is the larger root of C2² + (ca + cb)·C2 + D = 0.
    const double caCb = a.Mul(ca, cb);
    const double XsXl = a.Mul(Xs, Xl);
    const double numerator = a.Mul(XsXl, a.Sub(cb, ca));
    const double D = a.Sub(caCb, a.Div(numerator, a.Sub(Xl, Xs)));
    const double H = a.Mul(a.Add(ca, cb), Half);
    const double R = a.Sub(a.Mul(H, H), D);
    const double C2 = a.Sub(a.Sqrt(R), H);

    // 1/Xs = 1/C1 + 1/(ca + C2), solved for C1.
    const double inverseXs = a.Div(1, Xs);
    const double inverseParallel = a.Div(1, a.Add(C2, ca));
    const double C1 = a.Div(1, a.Sub(inverseXs, inverseParallel));

    return {a.Mul(C1, FaradToPico), a.Mul(C2, FaradToPico)};
}

TuningResult Shown(Picofarads p)
{
    TuningResult result;
    result.C1 = p.C1;
    result.C2 = p.C2;
    result.C1Shown = TruncatedToInteger(p.C1);
    result.C2Shown = TruncatedToInteger(p.C2);
    result.C4TooLarge = p.C1 < 0;
    return result;
}

} // namespace

// Out of line: the common case never needs it.
[[gnu::noinline]] TuningResult detail::SolveChecked(const TuningInputs &in, const MathErrorReporter &report)
{
    CheckedArithmetic checked(report);
    return Shown(Capacitors(checked, in));
}

// The steps unchecked first; only when a fault may have happened, again, stopping at it.
// This form holds the body, so that the fast path keeps its inputs in registers.
TuningResult SolveTuningUnit(double FreqMin, double FreqMax, double CMin, double CMax, double L1, double C4,
                             const MathErrorReporter &report)
{
    const TuningInputs in{FreqMin, FreqMax, CMin, CMax, L1, C4};
    PlainArithmetic plain;
    const Picofarads p = Capacitors(plain, in);
    if (plain.divisors == 0 && Truncatable(p.C1) && Truncatable(p.C2))
        return Shown(p);
    return detail::SolveChecked(in, report);
}

TuningResult SolveTuningUnit(const TuningInputs &in, const MathErrorReporter &report)
{
    return SolveTuningUnit(in.FreqMin, in.FreqMax, in.CMin, in.CMax, in.L1, in.C4, report);
}

} // namespace calc

#include "TuningSolver.h"

#include "Failure.h"

#include <cmath>
#include <limits>

namespace calc {
namespace {

// 4π² as the tuning unit has always used it, a few ulps below the correctly rounded value.
constexpr double K = 39.478417604357354;
constexpr double KiloHertz = 1000;
constexpr double PicoFarad = 1e-12;
constexpr double MicroHenry = 1e-6;
constexpr double FaradToPico = 1e12;
constexpr double Half = 0.5;
constexpr double TwoTo63 = 9223372036854775808.0;

MathErrorReporter &Reporter()
{
    static MathErrorReporter reporter;
    return reporter;
}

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

double Add(double a, double b) { return Checked(a + b, a, b); }
double Sub(double a, double b) { return Checked(a - b, a, b); }
double Mul(double a, double b) { return Checked(a * b, a, b); }

double Div(double a, double b)
{
    if (b == 0 && std::isfinite(a))
        Fail(a == 0 ? message::InvalidOperation : message::DivisionByZero);
    return Checked(a / b, a, b);
}

// Reports its own domain error, then carries on with a quiet NaN.
double Sqrt(double x)
{
    if (x < 0) {
        if (Reporter())
            Reporter()(message::SqrtDomain);
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::sqrt(x);
}

std::int64_t TruncatedToInteger(double picofarads)
{
    if (std::isnan(picofarads) || std::fabs(picofarads) >= TwoTo63)
        Fail(message::InvalidOperation);
    return static_cast<std::int64_t>(picofarads);
}

// Capacitance the series branch must present for the tank to resonate at f (SI units).
double BranchCapacitance(double L, double f, double c4)
{
    const double kl = Mul(K, L);
    const double ff = Mul(f, f);
    return Sub(Div(1, Mul(kl, ff)), c4);
}

} // namespace

void SetMathErrorReporter(MathErrorReporter reporter) { Reporter() = std::move(reporter); }

TuningResult SolveTuningUnit(double FreqMin, double FreqMax, double CMin, double CMax,
                             double L1, double C4)
{
    // To SI: H, Hz, F.
    const double L = Mul(L1, MicroHenry);
    const double fLo = Mul(FreqMin, KiloHertz);
    const double fHi = Mul(FreqMax, KiloHertz);
    const double c4 = Mul(C4, PicoFarad);
    const double ca = Mul(CMin, PicoFarad);
    const double cb = Mul(CMax, PicoFarad);

    // Series branch at the lower band edge (C3 = cb), then at the upper (C3 = ca).
    const double Xl = BranchCapacitance(L, fLo, c4);
    const double Xs = BranchCapacitance(L, fHi, c4);

    // C2 is the larger root of C2² + (ca + cb)·C2 + D = 0.
    const double caCb = Mul(ca, cb);
    const double XsXl = Mul(Xs, Xl);
    const double numerator = Mul(XsXl, Sub(cb, ca));
    const double D = Sub(caCb, Div(numerator, Sub(Xl, Xs)));
    const double H = Mul(Add(ca, cb), Half);
    const double R = Sub(Mul(H, H), D);
    double C2 = Sub(Sqrt(R), H);

    // 1/Xs = 1/C1 + 1/(ca + C2), solved for C1.
    const double inverseXs = Div(1, Xs);
    const double inverseParallel = Div(1, Add(C2, ca));
    double C1 = Div(1, Sub(inverseXs, inverseParallel));

    C1 = Mul(C1, FaradToPico);
    C2 = Mul(C2, FaradToPico);

    TuningResult result;
    result.C1 = C1;
    result.C2 = C2;
    result.C1Shown = TruncatedToInteger(C1);
    result.C2Shown = TruncatedToInteger(C2);
    result.C4TooLarge = C1 < 0;
    return result;
}

} // namespace calc

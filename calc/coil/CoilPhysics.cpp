#include "calc/coil/CoilPhysics.h"

#include <cmath>
#include <numbers>

namespace calc {
namespace {

using std::numbers::pi;

// µ0 = 4π·10⁻⁷ H/m with lengths in mm and the inductance in µH.
constexpr double Mu0MmMicro = 4 * pi * 1e-4;
constexpr double MmPerInch = 25.4;

// ζ′(−1), the constant of ln G's expansion.
constexpr double ZetaPrimeMinusOne = -0.16542114370045092921;
// ln G's asymptotic series serves from here up; below, the recurrence G(z + 1) = Γ(z)·G(z)
// climbs to it. At 10 the first omitted term is below 10⁻¹⁸.
constexpr double AsymptoticFrom = 10;

// B(2k + 2) / (4k(k + 1)), k = 1 … 7: ln G(z + 1)'s terms in z^(−2k).
constexpr double LnGCoefficients[] = {
    -1.0 / 30 / 8,       1.0 / 42 / 24, -1.0 / 30 / 48,      5.0 / 66 / 80,
    -691.0 / 2730 / 120, 7.0 / 6 / 168, -3617.0 / 510 / 224,
};

double LnBarnesGAsymptotic(double z) // ln G(z + 1), z ≥ AsymptoticFrom
{
    const double lnZ = std::log(z);
    double series = 0;
    const double inverseSquare = 1 / (z * z);
    double power = inverseSquare;
    for (double coefficient : LnGCoefficients) {
        series += coefficient * power;
        power *= inverseSquare;
    }
    return z * z / 2 * lnZ - 0.75 * z * z + z / 2 * std::log(2 * pi) - lnZ / 12 + ZetaPrimeMinusOne + series;
}

// Km's series in 1/N, for N ≥ AsymptoticFrom: the closed form's large terms cancel there.
double KmAsymptotic(double N)
{
    // B(2k + 2) / (2k(k + 1)): twice ln G's coefficients, in N^(−2k−1).
    double series = 0;
    const double inverseSquare = 1 / (N * N);
    double power = inverseSquare / N;
    for (double coefficient : LnGCoefficients) {
        series += 2 * coefficient * power;
        power *= inverseSquare;
    }
    return std::log(2 * pi) - 1.5 - std::log(N) / (6 * N) + 2 * ZetaPrimeMinusOne / N + series;
}

} // namespace

CompleteElliptic EllipticIntegrals(double k, double kComplement)
{
    // The arithmetic-geometric mean of 1 and k′ gives K = π/(2·M); E = K·(1 − Σ 2^(n−1)·cₙ²).
    double a = 1, b = kComplement, c = k;
    double weight = 0.5, sum = weight * c * c;
    for (int step = 0; step < 64 && c > 1e-15 * a; ++step) {
        c = (a - b) / 2;
        const double mean = (a + b) / 2;
        b = std::sqrt(a * b);
        a = mean;
        weight *= 2;
        sum += weight * c * c;
    }
    const double K = pi / (2 * a);
    return {K, K - K * sum, K * sum};
}

double NagaokaCoefficient(double DOverLen)
{
    const double hypotenuse = std::hypot(DOverLen, 1.0);
    const double k = DOverLen / hypotenuse, kc = 1 / hypotenuse;
    const CompleteElliptic e = EllipticIntegrals(k, kc);
    return 4 / (3 * pi * kc) * ((kc * kc) / (k * k) * e.KMinusE + e.E - k);
}

double RoundWireKm(double N)
{
    if (N >= AsymptoticFrom)
        return KmAsymptotic(N);
    const int climb = static_cast<int>(std::ceil(AsymptoticFrom - N));
    double lnG = LnBarnesGAsymptotic(N + climb);
    for (int j = 1; j <= climb; ++j)
        lnG -= std::lgamma(N + j);
    return 2 / N * (0.75 * N * (N - 1) + lnG - N * N * std::log(N) / 2);
}

double RoundWireKs(double pitch, double wire) { return 1.5 - std::log(2 * pitch / wire); }

double RoundWireScale(double N, double D) { return Mu0MmMicro * N * D / 2; }

AirCoilInductance AirCoilL(double N, double D, double pitch, double wire)
{
    const double length = N * pitch, radius = D / 2;
    const double sheet = Mu0MmMicro * pi * radius * radius * N * N / length * NagaokaCoefficient(D / length);
    const double correction = RoundWireScale(N, D) * (RoundWireKs(pitch, wire) + RoundWireKm(N));
    return {sheet, correction, sheet - correction};
}

double WheelerL(double N, double D, double length)
{
    const double r = D / 2 / MmPerInch, l = length / MmPerInch;
    return r * r * N * N / (9 * r + 10 * l);
}

} // namespace calc

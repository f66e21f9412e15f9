#include "calc/align/TankFit.h"

#include "calc/Failure.h"
#include "calc/align/AlignMessages.h"
#include "calc/align/FallingRoot.h"
#include "calc/tank/TuningSolver.h"
#include "calc/tank/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace calc {
namespace {

using Real = long double;

constexpr Real Percent = 100;
constexpr int MostIterations = 500;
constexpr Real FirstDamping = 1e-3L;
constexpr Real LeastDamping = 1e-15L;
constexpr Real MostDamping = 1e30L; // no step of any length lowers the sum: at its minimum
constexpr Real DampingFactor = 10;
constexpr Real SmallestStep = 1e-15L; // relative: the minimum, as far as it matters

constexpr std::size_t LIndex = 0, C2Index = 1, C4Index = 2;
using Parameters = std::array<Real, 3>; // L1, C2′, C4′
using Matrix = std::array<std::array<Real, 3>, 3>;

struct Reading {
    Real C3, F;
};

struct Circuit {
    Real C1;
    Real least; // C3 at the open end, where the tank's capacitance is least

    Real Total(const Parameters &p, Real C3) const
    {
        const Real branch = p[C2Index] + C3;
        return p[C4Index] + C1 * branch / (C1 + branch);
    }
    Real Frequency(const Parameters &p, Real C3) const { return std::sqrt(PicoMicro / (K * p[LIndex] * Total(p, C3))); }
    bool Resonates(const Parameters &p) const
    {
        return p[LIndex] > 0 && C1 + p[C2Index] + least > 0 && Total(p, least) > 0;
    }
};

[[noreturn]] void NoTank() { throw Failure(AlignNoTank); }

// The ratio of two frequencies fixes C2′: Ctot(C3low) − q·Ctot(C3high) falls strictly in C2′
// (its slope is C1²/(C1 + Xlow)² − q·C1²/(C1 + Xhigh)², X = C2′ + C3, Xlow > Xhigh, q > 1),
// from +∞ where C1 + Xhigh reaches 0 to (C4 + C1)(1 − q) as C2′ grows.
Parameters TwoPointTank(const Circuit &circuit, Reading low, Reading high, Real C4)
{
    const Real ratio = high.F / low.F;
    const Real q = ratio * ratio;
    auto mismatch = [&](Real C2) {
        const Parameters p{1, C2, C4};
        return circuit.Total(p, low.C3) - q * circuit.Total(p, high.C3);
    };
    const std::optional<Real> C2 =
        FallingRoot(-circuit.C1 - high.C3, std::max({circuit.C1, low.C3, Real{1}}), mismatch);
    if (!C2)
        NoTank();
    Parameters p{1, *C2, C4};
    p[LIndex] = PicoMicro / (K * low.F * low.F * circuit.Total(p, low.C3));
    if (!circuit.Resonates(p))
        NoTank();
    return p;
}

// Gaussian elimination with partial pivoting on the first n rows; none where singular.
std::optional<Parameters> Solved(Matrix a, Parameters b, std::size_t n)
{
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col]))
                pivot = row;
        if (!(std::fabs(a[pivot][col]) > 0) || !std::isfinite(a[pivot][col]))
            return std::nullopt;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (std::size_t row = col + 1; row < n; ++row) {
            const Real factor = a[row][col] / a[col][col];
            for (std::size_t k = col; k < n; ++k)
                a[row][k] -= factor * a[col][k];
            b[row] -= factor * b[col];
        }
    }
    Parameters x{};
    for (std::size_t row = n; row-- > 0;) {
        Real sum = b[row];
        for (std::size_t k = row + 1; k < n; ++k)
            sum -= a[row][k] * x[k];
        x[row] = sum / a[row][row];
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(x[i]))
            return std::nullopt;
    return x;
}

// Least squares on e = f/F − 1 over the first n parameters (the rest held), by
// Levenberg–Marquardt with the analytic Jacobian.
class LeastSquares {
public:
    LeastSquares(const Circuit &circuit, std::vector<Reading> readings, std::size_t n)
        : circuit(circuit), readings(std::move(readings)), n(n)
    {}

    Real Cost(const Parameters &p) const
    {
        Real sum = 0;
        for (const Reading &reading : readings) {
            const Real e = circuit.Frequency(p, reading.C3) / reading.F - 1;
            sum += e * e;
        }
        return sum;
    }

    // JᵀJ and Jᵀe.
    void Normal(const Parameters &p, Matrix &a, Parameters &g) const
    {
        a = {};
        g = {};
        for (const Reading &reading : readings) {
            const Real total = circuit.Total(p, reading.C3);
            const Real f = circuit.Frequency(p, reading.C3);
            const Real e = f / reading.F - 1;
            const Real half = -f / (2 * reading.F);
            const Real slope = circuit.C1 / (circuit.C1 + p[C2Index] + reading.C3);
            const Parameters row{half / p[LIndex], half / total * slope * slope, half / total};
            for (std::size_t i = 0; i < n; ++i) {
                g[i] += row[i] * e;
                for (std::size_t j = 0; j < n; ++j)
                    a[i][j] += row[i] * row[j];
            }
        }
    }

    // The minimum from `start`; none where the descent finds no interior one.
    std::optional<Parameters> Minimum(Parameters p) const
    {
        Real cost = Cost(p);
        Real damping = FirstDamping;
        for (int iteration = 0; iteration < MostIterations; ++iteration) {
            Matrix a;
            Parameters g;
            Normal(p, a, g);
            bool moved = false;
            bool small = false;
            while (!moved && damping <= MostDamping) {
                Matrix damped = a;
                Parameters minus{};
                for (std::size_t i = 0; i < n; ++i) {
                    damped[i][i] += damping * a[i][i];
                    minus[i] = -g[i];
                }
                const auto step = Solved(damped, minus, n);
                Parameters next = p;
                if (step)
                    for (std::size_t i = 0; i < n; ++i)
                        next[i] += (*step)[i];
                if (step && circuit.Resonates(next) && Cost(next) < cost) {
                    small = true;
                    for (std::size_t i = 0; i < n; ++i)
                        small = small && std::fabs((*step)[i]) <= SmallestStep * Scale(p, i);
                    cost = Cost(next);
                    p = next;
                    damping = std::max(damping / DampingFactor, LeastDamping);
                    moved = true;
                } else {
                    damping *= DampingFactor;
                }
            }
            if (!moved || small)
                return Interior(p) ? std::optional(p) : std::nullopt;
        }
        return std::nullopt;
    }

    // The standard error of parameter i from the Jacobian at p; none without more points than
    // parameters.
    std::optional<Real> StandardError(const Parameters &p, std::size_t i) const
    {
        if (readings.size() <= n)
            return std::nullopt;
        Matrix a;
        Parameters g;
        Normal(p, a, g);
        Parameters unit{};
        unit[i] = 1;
        const auto column = Solved(a, unit, n);
        if (!column)
            return std::nullopt;
        const Real variance = Cost(p) / static_cast<Real>(readings.size() - n);
        return std::sqrt(variance * (*column)[i]);
    }

private:
    // The size a step is judged against: L1 itself, a capacitance against C1 as well.
    Real Scale(const Parameters &p, std::size_t i) const { return i == LIndex ? p[i] : std::fabs(p[i]) + circuit.C1; }

    // A minimum within the parameters' space: JᵀJ there is invertible.
    bool Interior(const Parameters &p) const
    {
        Matrix a;
        Parameters g;
        Normal(p, a, g);
        return Solved(a, Parameters{}, n).has_value();
    }

    const Circuit &circuit;
    std::vector<Reading> readings;
    std::size_t n;
};

MeasuredTank TankOf(const Parameters &p, Real C1, const PlateCurve &capacitor)
{
    return {static_cast<double>(p[LIndex]), static_cast<double>(C1), static_cast<double>(p[C2Index]),
            static_cast<double>(p[C4Index]), capacitor};
}

} // namespace

TankFit FitTank(std::span<const MeasuredPoint> points, double C1, double C4, const PlateCurve &capacitor)
{
    std::vector<Reading> readings;
    for (const MeasuredPoint &point : points)
        readings.push_back({CapacitanceAt(capacitor, point.rotation / static_cast<double>(Percent)), point.kHz});
    const Circuit circuit{C1, capacitor.CMin};
    const Parameters start = TwoPointTank(circuit, readings.front(), readings.back(), C4);
    if (readings.size() == 2)
        return {TankOf(start, C1, capacitor), false, std::nullopt};

    const LeastSquares all(circuit, readings, 3);
    if (const auto p = all.Minimum(start)) {
        const auto error = all.StandardError(*p, C4Index);
        if (!error || *error <= std::fabs((*p)[C4Index]))
            return {TankOf(*p, C1, capacitor), true, error ? std::optional(static_cast<double>(*error)) : std::nullopt};
    }
    const LeastSquares held(circuit, readings, 2);
    const auto p = held.Minimum(start);
    if (!p)
        NoTank();
    return {TankOf(*p, C1, capacitor), false, std::nullopt};
}

} // namespace calc

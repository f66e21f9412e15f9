#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace calc {

// 10^n, exact up to 10²² as doubles hold them; a table, since every mark's frequency asks.
inline double PowerOfTen(int n)
{
    static constexpr std::array<double, 23> exact{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return n >= 0 && static_cast<std::size_t>(n) < exact.size() ? exact[static_cast<std::size_t>(n)]
                                                                : std::pow(10.0, n);
}

// factor × 10^exponent, factor 1, 2 or 5, so that its multiples are formed as exactly as
// decimals can be.
struct RoundStep {
    double factor = 1;
    int exponent = 0;

    double Value() const { return Times(1); }
    double Times(double k) const
    {
        const double power = PowerOfTen(std::abs(exponent));
        return exponent >= 0 ? k * factor * power : k * factor / power;
    }
    // Whether kHz, formed as some Times(k), is a whole multiple.
    bool Divides(double kHz) const
    {
        const double k = kHz / Value();
        return std::fabs(k - std::round(k)) <= 1e-6 * std::max(1.0, std::fabs(k));
    }
};

// A fifth of it for 1 and 5, a quarter for 2: ticks at round frequencies.
inline RoundStep TickStepOf(const RoundStep &label)
{
    if (label.factor == 2)
        return {5, label.exponent - 1};
    if (label.factor == 5)
        return {1, label.exponent};
    return {2, label.exponent - 1};
}

} // namespace calc

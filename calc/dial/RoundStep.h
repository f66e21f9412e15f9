#pragma once

#include <cmath>
#include <cstdlib>

namespace calc {

// factor × 10^exponent, factor 1, 2 or 5, so that its multiples are formed as exactly as
// decimals can be.
struct RoundStep {
    double factor = 1;
    int exponent = 0;

    double Value() const { return Times(1); }
    double Times(double k) const
    {
        const double power = std::pow(10.0, std::abs(exponent)); // exact up to 10²²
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

#pragma once

#include <optional>

// The root of a function that falls strictly from +∞ just above a pole: a bracket doubled
// out from the pole, then halved to long double's precision. None where it never reaches 0.
namespace calc {

template <class Falling>
std::optional<long double> FallingRoot(long double pole, long double step, Falling falling)
{
    constexpr int Doublings = 2000; // up to long double's range
    constexpr int Halvings = 400;   // far past long double's precision from any bracket below
    for (int i = 0; i < Doublings && falling(pole + step) > 0; ++i)
        step *= 2;
    if (!(falling(pole + step) <= 0))
        return std::nullopt;
    long double below = pole;
    long double above = pole + step;
    for (int i = 0; i < Halvings; ++i) {
        const long double middle = below + (above - below) / 2;
        if (middle == below || middle == above)
            break;
        (falling(middle) > 0 ? below : above) = middle;
    }
    return below + (above - below) / 2;
}

} // namespace calc

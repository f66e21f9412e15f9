// The kinds of double both fuzzers read from their bytes.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace fuzz {

// Any finite bit pattern; infinities and NaN become the largest finite value of their sign.
inline double FiniteFrom(std::uint64_t bits)
{
    const double value = std::bit_cast<double>(bits);
    return std::isfinite(value) ? value : std::copysign(std::numeric_limits<double>::max(), value);
}

// One of the values at the edges of the double range, of either sign.
inline double EdgeFrom(std::uint64_t bits)
{
    constexpr double edges[] = {0.0,
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::epsilon(),
                                1.0,
                                std::numeric_limits<double>::max()};
    const double edge = edges[bits % std::size(edges)];
    return (bits >> 32) & 1 ? -edge : edge;
}

} // namespace fuzz

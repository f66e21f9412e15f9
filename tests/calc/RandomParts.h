#pragma once

#include <cmath>
#include <cstdint>
#include <random>

// Random designs for the property tests, reproducible from a seed: part values spread evenly
// over their orders of magnitude, as builders' parts are.
class RandomParts {
public:
    explicit RandomParts(std::uint64_t seed) : random(seed) {}

    double LogUniform(double lo, double hi)
    {
        return std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(random));
    }
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }

private:
    std::mt19937_64 random;
};

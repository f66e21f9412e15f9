// Nagaoka's coefficient and Rosa's Km: the published values, and a 40-digit model built on
// mpmath's own elliptic integrals and Barnes G.
#include "calc/coil/CoilPhysics.h"
#include "tests/calc/CoilModelTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(CoilPhysics, PublishedNagaokaCoefficients)
{
    const struct {
        double DOverLen, K;
    } published[] = {{1, 0.6884226}, {2, 0.5255100}, {10, 0.2033235}, {0.1, 0.9588071}};
    for (const auto &check : published)
        EXPECT_NEAR(calc::NagaokaCoefficient(check.DOverLen), check.K, 5e-8) << "D/l " << check.DOverLen;
}

TEST(CoilPhysics, PublishedKm)
{
    const struct {
        double N, Km;
    } published[] = {{2, 0.1137056}, {10, 0.2664081}, {100, 0.3268934}};
    for (const auto &check : published)
        EXPECT_NEAR(calc::RoundWireKm(check.N), check.Km, 5e-8) << "N " << check.N;
}

TEST(CoilPhysics, NagaokaAgainstTheModel)
{
    for (const auto &check : coil_model::Nagaoka)
        EXPECT_NEAR(calc::NagaokaCoefficient(check.DOverLen) / check.K, 1, 1e-12) << "D/l " << check.DOverLen;
}

// On both sides of where the asymptotic series takes over, and at one turn, where Km is 0.
TEST(CoilPhysics, KmAgainstTheClosedForm)
{
    for (const auto &check : coil_model::Km)
        EXPECT_NEAR(calc::RoundWireKm(check.N), check.Km, 1e-13) << "N " << check.N;
}

// K and E at the ends, where one of k and k′ vanishes, and at k² = 1/2 (Legendre's relation
// E·K′ + E′·K − K·K′ = π/2 with K′ = K, E′ = E there).
TEST(CoilPhysics, EllipticIntegrals)
{
    const double halfPi = std::numbers::pi / 2;
    const calc::CompleteElliptic zero = calc::EllipticIntegrals(0, 1);
    EXPECT_DOUBLE_EQ(zero.K, halfPi);
    EXPECT_DOUBLE_EQ(zero.E, halfPi);
    EXPECT_EQ(zero.KMinusE, 0);
    const double root = std::sqrt(0.5);
    const calc::CompleteElliptic middle = calc::EllipticIntegrals(root, root);
    EXPECT_NEAR(2 * middle.E * middle.K - middle.K * middle.K, halfPi, 1e-14);
    EXPECT_NEAR(middle.K, 1.854074677301372, 1e-14);
    EXPECT_NEAR(middle.K - middle.E, middle.KMinusE, 1e-15);
    // Near k = 0, K − E ≈ π·k²/4 without the cancellation of the difference.
    const double k = 1e-6;
    EXPECT_NEAR(calc::EllipticIntegrals(k, std::sqrt(1 - k * k)).KMinusE / (std::numbers::pi * k * k / 4), 1, 1e-9);
}

// Of degree one in the lengths: scaling the coil scales its inductance.
TEST(CoilPhysics, InductanceScalesWithTheCoil)
{
    const calc::AirCoilInductance small = calc::AirCoilL(18.4, 20.86, 1.0, 0.8);
    const calc::AirCoilInductance large = calc::AirCoilL(18.4, 41.72, 2.0, 1.6);
    EXPECT_NEAR(large.L / small.L, 2, 1e-13);
    EXPECT_NEAR(small.sheet - small.correction, small.L, 1e-15);
}

TEST(CoilPhysics, WheelerInInches)
{
    // A 1 in radius, 2 in long coil of 10 turns: 100/29 µH.
    EXPECT_NEAR(calc::WheelerL(10, 2 * 25.4, 2 * 25.4), 100.0 / 29, 1e-12);
}

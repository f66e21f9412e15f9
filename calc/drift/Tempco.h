#pragma once

#include "calc/drift/TempClass.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

// Each part of the tank's temperature coefficient, ppm/K.
namespace calc {

enum class TankPart { L1, C1, C2, C3, C4 }; // keys l1 c1 c2 c3 c4

std::span<const TankPart> AllTankParts();
const char *TankPartKey(TankPart part);  // "l1", …
const char *TankPartName(TankPart part); // "L1", … (Latin letters)

// Where a coefficient comes from: typed, a default shown as «принято», or fitted to a measured drift.
enum class TempcoOrigin { Given, Assumed, Measured };

struct Tempco {
    double ppm = 0;
    std::optional<TempClass> tempClass; // the class it was given as, if any
    TempcoOrigin origin = TempcoOrigin::Given;
};

// A coefficient of a class, or a number.
Tempco TempcoOf(TempClass tempClass, TempcoOrigin origin = TempcoOrigin::Given);
Tempco TempcoOf(double ppm, TempcoOrigin origin = TempcoOrigin::Given);

// The coil's coefficient where no coil is designed, ppm/K.
inline constexpr double NoCoilTempco = 30;
// No part has a coefficient beyond this, ppm/K, either way.
inline constexpr double LargestTempco = 5000;

struct Tempcos {
    std::array<Tempco, 5> parts; // in the order of TankPart

    Tempco &operator[](TankPart part) { return parts[static_cast<std::size_t>(part)]; }
    const Tempco &operator[](TankPart part) const { return parts[static_cast<std::size_t>(part)]; }
};

// Every coefficient assumed: C1, C2 and C4 NP0, the variable capacitor +50 (air), L1 the coil's own.
Tempcos DefaultTempcos(double coilPpm = NoCoilTempco);

} // namespace calc

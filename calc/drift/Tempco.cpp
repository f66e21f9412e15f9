#include "calc/drift/Tempco.h"

namespace calc {
namespace {

constexpr TankPart Every[] = {TankPart::L1, TankPart::C1, TankPart::C2, TankPart::C3, TankPart::C4};
constexpr const char *Keys[] = {"l1", "c1", "c2", "c3", "c4"};
constexpr const char *Names[] = {"L1", "C1", "C2", "C3", "C4"};
constexpr double AirDielectric = 50; // ppm/K, the variable capacitor's

} // namespace

std::span<const TankPart> AllTankParts() { return Every; }

const char *TankPartKey(TankPart part) { return Keys[static_cast<std::size_t>(part)]; }

const char *TankPartName(TankPart part) { return Names[static_cast<std::size_t>(part)]; }

Tempco TempcoOf(TempClass tempClass, TempcoOrigin origin) { return {TempClassPpm(tempClass), tempClass, origin}; }

Tempco TempcoOf(double ppm, TempcoOrigin origin) { return {ppm, std::nullopt, origin}; }

Tempcos DefaultTempcos(double coilPpm)
{
    Tempcos tempcos;
    tempcos[TankPart::L1] = TempcoOf(coilPpm, TempcoOrigin::Assumed);
    tempcos[TankPart::C1] = TempcoOf(TempClass::NP0, TempcoOrigin::Assumed);
    tempcos[TankPart::C2] = TempcoOf(TempClass::NP0, TempcoOrigin::Assumed);
    tempcos[TankPart::C3] = TempcoOf(AirDielectric, TempcoOrigin::Assumed);
    tempcos[TankPart::C4] = TempcoOf(TempClass::NP0, TempcoOrigin::Assumed);
    return tempcos;
}

} // namespace calc

#include "calc/drift/TankDrift.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace calc {
namespace {

constexpr double PerMillion = 1e-6;
constexpr double HertzPerKiloHertz = 1e3;

// The rotation where the variable capacitor has Cv; at the nearer end where Cv is beyond it by rounding.
double RotationOf(const PlateCurve &curve, double Cv)
{
    if (const auto rotation = RotationAtCapacitance(curve, Cv))
        return *rotation;
    return Cv >= CapacitanceAt(curve, 0) ? 0 : 1;
}

} // namespace

double WeightedTempco(const TankWeights &weights, const Tempcos &tempcos)
{
    return tempcos[TankPart::L1].ppm + weights.C4 * tempcos[TankPart::C4].ppm + weights.C1 * tempcos[TankPart::C1].ppm
           + weights.C2 * tempcos[TankPart::C2].ppm + weights.C3 * tempcos[TankPart::C3].ppm;
}

double DriftPpm(double weightedTempco) { return -weightedTempco / 2; }

double DriftHz(double driftPpm, double kHz) { return driftPpm * PerMillion * kHz * HertzPerKiloHertz; }

DriftPoint DriftAt(const DriftTank &tank, const Tempcos &tempcos, double rotation, double Cv)
{
    DriftPoint point;
    point.rotation = rotation;
    point.Cv = Cv;
    point.kHz = ResonanceAt(tank, Cv);
    point.ppmPerK = DriftPpm(WeightedTempco(WeightsAt(tank, Cv), tempcos));
    point.HzPerK = DriftHz(point.ppmPerK, point.kHz);
    return point;
}

TankDrift DriftOf(const DriftTank &tank, const Band &band, const Tempcos &tempcos)
{
    const Interval travel = TravelOf(tank);
    const double wanted = (band.FreqMin + band.FreqMax) / 2;
    const double middle = WithinTravel(tank, wanted) ? wanted : (travel.Min + travel.Max) / 2;
    const double CMax = CapacitanceAt(tank.capacitor, 0);
    const double CMin = CapacitanceAt(tank.capacitor, 1);
    // Within the travel the resonance has a Cv between the capacitor's ends.
    const double Cv = std::clamp(CvAtResonance(tank, middle).value_or(CMin), CMin, CMax);

    TankDrift drift;
    drift.low = DriftAt(tank, tempcos, 0, CMax);
    drift.high = DriftAt(tank, tempcos, 1, CMin);
    drift.mid = DriftAt(tank, tempcos, RotationOf(tank.capacitor, Cv), Cv);

    const TankWeights weights = WeightsAt(tank, Cv);
    const double weightOf[] = {1, weights.C1, weights.C2, weights.C3, weights.C4}; // in the order of TankPart
    for (const TankPart part : AllTankParts()) {
        const double weight = weightOf[static_cast<std::size_t>(part)];
        const double ppm = tempcos[part].ppm;
        drift.budget.push_back({part, weight, ppm, DriftHz(DriftPpm(weight * ppm), drift.mid.kHz)});
    }
    std::stable_sort(drift.budget.begin(), drift.budget.end(), [](const BudgetLine &a, const BudgetLine &b) {
        return std::fabs(a.HzPerK) > std::fabs(b.HzPerK);
    });
    return drift;
}

} // namespace calc

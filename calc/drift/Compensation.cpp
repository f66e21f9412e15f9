#include "calc/drift/Compensation.h"

#include "calc/drift/DriftMessages.h"
#include "calc/parts/TrimPlan.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace calc {
namespace {

constexpr double Percent = 100;

struct Place {
    CompensationPlace place;
    double capacitor; // pF
    double restPpm;   // αa
};

double PerPf(const Place &place, const TankWeights &weights)
{
    return place.place == CompensationPlace::C2 ? weights.branchPerPf : weights.shuntPerPf;
}

// The drift in Hz/K at a point with Cc of the compensating class in the place.
double DriftWith(const DriftTank &tank, const Tempcos &tempcos, const Place &place, double step, const DriftPoint &at,
                 double Cc)
{
    const TankWeights weights = WeightsAt(tank, at.Cv);
    return DriftHz(DriftPpm(WeightedTempco(weights, tempcos) + PerPf(place, weights) * Cc * step), at.kHz);
}

// The class of the list, of the needed step's sign, with the smallest step that still makes Cc
// fit; none where the needed step is beyond every class.
std::optional<TempClass> MildestFitting(double restPpm, double neededStep)
{
    std::optional<TempClass> mildest;
    for (const TempClass tempClass : AllTempClasses()) {
        const double step = TempClassPpm(tempClass) - restPpm;
        if (step * neededStep > 0 && std::fabs(step) >= std::fabs(neededStep)
            && (!mildest || std::fabs(step) < std::fabs(TempClassPpm(*mildest) - restPpm)))
            mildest = tempClass;
    }
    return mildest;
}

// The series value nearest Cc, or none (0 pF), among those `fits` takes; the lower on a tie.
template <class Fits>
double NearestFitting(const std::vector<double> &values, double Cc, Fits fits)
{
    double nearest = 0;
    for (const double value : values)
        if (fits(value) && std::fabs(value - Cc) < std::fabs(nearest - Cc))
            nearest = value;
    return nearest;
}

CompensationFit FitOf(const DriftTank &tank, const TankDrift &drift, const Tempcos &tempcos, const Place &place,
                      double step, double Cc, Series series, const std::optional<C2Trim> &trim)
{
    const std::vector<double> values = SeriesValues(series);
    const bool trimmed = place.place == CompensationPlace::C2 && trim;
    const double t = trimmed ? trim->tolerance / Percent : 0;
    // With a trim plan the fixed part, bought at +t, must stay below the range the trimmer adds to.
    const auto fitsAsFixed = [&](double fixed) { return fixed * (1 + t) <= trim->range.Min; };

    CompensationFit fit;
    fit.CcStandard = trimmed ? NearestFitting(values, Cc, fitsAsFixed)
                             : NearestFitting(values, Cc, [&](double value) { return value <= place.capacitor; });
    fit.rest.C = place.capacitor - fit.CcStandard;
    if (trimmed) {
        const C2Split split = SplitC2(series, trim->range, trim->tolerance, fit.CcStandard);
        fit.rest.fixed = split.fixed;
        fit.rest.trimmer = split.trimmer;
    }
    fit.exact = {DriftWith(tank, tempcos, place, step, drift.low, Cc),
                 DriftWith(tank, tempcos, place, step, drift.high, Cc)};
    fit.standard = {DriftWith(tank, tempcos, place, step, drift.low, fit.CcStandard),
                    DriftWith(tank, tempcos, place, step, drift.high, fit.CcStandard)};
    fit.edgeWorse = std::fabs(fit.standard.low) > std::fabs(drift.low.HzPerK)
                    || std::fabs(fit.standard.high) > std::fabs(drift.high.HzPerK);
    return fit;
}

PlaceCompensation CompensateIn(const DriftTank &tank, const TankDrift &drift, const Tempcos &tempcos,
                               const Place &place, TempClass tempClass, Series series,
                               const std::optional<C2Trim> &trim)
{
    PlaceCompensation result;
    result.place = place.place;
    const double step = TempClassPpm(tempClass) - place.restPpm;
    result.step = step;
    if (!(place.capacitor > 0)) {
        result.refusal = CompensationRefusal::NoCapacitor;
        return result;
    }
    if (step == 0) {
        result.refusal = CompensationRefusal::SameClass;
        return result;
    }
    const TankWeights weights = WeightsAt(tank, drift.mid.Cv);
    const double sum = WeightedTempco(weights, tempcos);
    const double perPf = PerPf(place, weights);
    const double Cc = -sum / (perPf * step);
    result.Cc = Cc;
    if (Cc < 0) {
        result.refusal = sum < 0 ? CompensationRefusal::DriftPositive : CompensationRefusal::DriftNegative;
        return result;
    }
    if (Cc > place.capacitor) {
        result.refusal = CompensationRefusal::TooLarge;
        result.wouldDo = MildestFitting(place.restPpm, -sum / (perPf * place.capacitor));
        return result;
    }
    result.fit = FitOf(tank, drift, tempcos, place, step, Cc, series, trim);
    return result;
}

double WorseEdge(const PlaceCompensation &place)
{
    return std::max(std::fabs(place.fit->standard.low), std::fabs(place.fit->standard.high));
}

} // namespace

const char *CompensationPlaceName(CompensationPlace place) { return place == CompensationPlace::C2 ? "C2" : "C4"; }

Compensation CompensationOf(const DriftTank &tank, const TankDrift &drift, const Tempcos &tempcos, TempClass tempClass,
                            Series series, const std::optional<C2Trim> &trim)
{
    Compensation compensation;
    compensation.tempClass = tempClass;
    compensation.C2 = CompensateIn(tank, drift, tempcos, {CompensationPlace::C2, tank.C2, tempcos[TankPart::C2].ppm},
                                   tempClass, series, trim);
    compensation.C4 = CompensateIn(tank, drift, tempcos, {CompensationPlace::C4, tank.C4, tempcos[TankPart::C4].ppm},
                                   tempClass, series, trim);
    const bool inC2 = compensation.C2.fit.has_value();
    const bool inC4 = compensation.C4.fit.has_value();
    if (inC2 && (!inC4 || WorseEdge(compensation.C2) <= WorseEdge(compensation.C4)))
        compensation.recommended = CompensationPlace::C2;
    else if (inC4)
        compensation.recommended = CompensationPlace::C4;
    return compensation;
}

std::string RefusalText(const PlaceCompensation &place)
{
    const char *capacitor = CompensationPlaceName(place.place);
    if (!place.refusal)
        return {};
    switch (*place.refusal) {
    case CompensationRefusal::NoCapacitor:
        return CompensationNoCapacitorMessage(capacitor);
    case CompensationRefusal::SameClass:
        return CompensationSameClassMessage(capacitor);
    case CompensationRefusal::DriftPositive:
        return CompensationDriftPositiveMessage;
    case CompensationRefusal::DriftNegative:
        return CompensationDriftNegativeMessage;
    case CompensationRefusal::TooLarge:
        break;
    }
    if (place.wouldDo)
        return CompensationTooLargeMessage(capacitor, TempClassName(*place.wouldDo));
    // Cc > 0: the step that would do has the chosen one's sign.
    return place.step < 0 ? CompensationBeyondNegativeMessage(capacitor) : CompensationBeyondPositiveMessage(capacitor);
}

std::string EdgeWorseText(const PlaceCompensation &place)
{
    return place.fit && place.fit->edgeWorse ? CompensationEdgeWorseMessage(CompensationPlaceName(place.place))
                                             : std::string();
}

} // namespace calc

#pragma once

#include "calc/Interval.h"
#include "calc/drift/TankDrift.h"
#include "calc/parts/Series.h"

#include <optional>
#include <string>

// Part of C2 or of C4 made of a compensating class, so that the drift at the middle is zero.
// The capacitor keeps its total: with Cc of class αb and the rest of the capacitor's own αa,
// Σ w·α grows by Cc·(αb − αa)·(weight per pF of that place).
namespace calc {

enum class CompensationPlace { C2, C4 };

const char *CompensationPlaceName(CompensationPlace place); // "C2", "C4"

enum class CompensationRefusal {
    NoCapacitor,   // the capacitor is 0 pF
    SameClass,     // the compensating class is the rest's: nothing changes
    DriftPositive, // Cc < 0: the drift is already positive for this class
    DriftNegative, // Cc < 0: a class above the rest's was chosen for a falling frequency
    TooLarge,      // Cc beyond the capacitor
};

// The C2 the trim plan asks for, and the tolerance its fixed part is bought in.
struct C2Trim {
    Interval range;       // pF
    double tolerance = 0; // percent
};

struct EdgeDrift {
    double low = 0, high = 0; // Hz/K at rotation 0 and 1
};

// What the rest of the capacitor is, beside the standard Cc.
struct CompensationRest {
    double C = 0; // pF: the capacitor less the standard Cc, of the capacitor's own class
    // C2 with a trim plan: F, the largest series value (or 0) with (Cc + F)·(1 + t) ≤ the range's
    // minimum, and the trimmer from there to the range, the fixed part's tolerance counted.
    std::optional<double> fixed;
    std::optional<Interval> trimmer;
};

struct CompensationFit {
    // pF: the series value nearest Cc that fits in the capacitor (with a trim plan: at +t, within
    // the C2 range's minimum), or 0 for none.
    double CcStandard = 0;
    CompensationRest rest;
    EdgeDrift exact;        // the drift left with Cc exactly
    EdgeDrift standard;     // and with the standard value
    bool edgeWorse = false; // with the standard value an edge drifts more than without
};

struct PlaceCompensation {
    CompensationPlace place = CompensationPlace::C2;
    double step = 0;                            // αb − αa, ppm/K
    std::optional<double> Cc;                   // pF, exact; none for no capacitor or the same class
    std::optional<CompensationRefusal> refusal; // none: `fit` is there
    // TooLarge: the mildest class of the needed sign with which Cc fits; none where no class can.
    std::optional<TempClass> wouldDo;
    std::optional<CompensationFit> fit;
};

struct Compensation {
    TempClass tempClass = DefaultCompensatingClass;
    PlaceCompensation C2, C4;
    // The place whose worse edge drifts less with the standard value; none where neither fits.
    std::optional<CompensationPlace> recommended;
};

// For a tank that DescribesCircuit and its drift (DriftOf). Standard values of `series`.
Compensation CompensationOf(const DriftTank &tank, const TankDrift &drift, const Tempcos &tempcos, TempClass tempClass,
                            Series series, const std::optional<C2Trim> &trim);

// The sentence that says why a place refuses (DriftMessages); empty where it takes the compensation.
std::string RefusalText(const PlaceCompensation &place);
// The sentence for a standard value that leaves an edge drifting more; empty where none does.
std::string EdgeWorseText(const PlaceCompensation &place);

} // namespace calc

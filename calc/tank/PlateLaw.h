#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The variable capacitor's capacitance over its rotation r, from 0 (plates meshed, CMax, the
// band's low edge) to 1 (open, CMin). The law changes the dial only: C1, C2, the standard
// pairs and the allowed L1 are found from the ends alone.
namespace calc {

enum class PlateLaw { Slc, Slw, Slf, Log }; // keys slc slw slf log

std::span<const PlateLaw> AllPlateLaws();
const char *PlateLawKey(PlateLaw law);  // "slc", "slw", "slf", "log"
const char *PlateLawName(PlateLaw law); // "прямоемкостный", "прямоволновый", "прямочастотный", "логарифмический"
std::optional<PlateLaw> PlateLawFromKey(std::string_view key);

struct CapacitorPoint {
    double rotation = 0; // 0 … 1
    double C = 0;        // pF
};

// C3(r): a law between two ends, or a measured table.
struct PlateCurve {
    std::optional<PlateLaw> law;       // a law, or
    std::vector<CapacitorPoint> table; // a measured capacitor (law empty): rotations rising from 0 to 1, C falling
    double CMin = 0, CMax = 0;         // pF; for a table, its ends
};

// slc:  CMax − r·(CMax − CMin)
// slw:  (√CMax − r·(√CMax − √CMin))²
// slf:  1 / (1/√CMax + r·(1/√CMin − 1/√CMax))²
// log:  CMax·(CMin/CMax)^r
// Throws Failure (PlateLawNeedsPositiveCMin) for slf and log unless both ends are above 0, and
// (PlateLawNeedsNonNegativeCMin) for slw with an end below 0.
PlateCurve CurveOf(PlateLaw law, double CMin, double CMax);
// The message CurveOf would throw for these ends; null where the law takes them.
const char *PlateLawRefusal(PlateLaw law, double CMin, double CMax);

const char *CurveKey(const PlateCurve &curve);  // the law's key, or "table"
const char *CurveName(const PlateCurve &curve); // the law's name, or "по измерениям"

// C3 at a rotation in 0 … 1, exact at both ends; a table is linear between its points.
double CapacitanceAt(const PlateCurve &curve, double rotation);
// The rotation at which the capacitor has C3; none outside its ends (or for a capacitor
// whose ends are equal, except at that value, which is rotation 0).
std::optional<double> RotationAtCapacitance(const PlateCurve &curve, double C3);

} // namespace calc

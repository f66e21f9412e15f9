#include "calc/tank/PlateLaw.h"

#include "calc/Failure.h"
#include "calc/Messages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace calc {
namespace {

using Real = long double;

struct LawFacts {
    PlateLaw law;
    const char *key;
    const char *name;
};

constexpr LawFacts Laws[] = {{PlateLaw::Slc, "slc", "прямоемкостный"},
                             {PlateLaw::Slw, "slw", "прямоволновый"},
                             {PlateLaw::Slf, "slf", "прямочастотный"},
                             {PlateLaw::Log, "log", "логарифмический"}};
constexpr PlateLaw Every[] = {PlateLaw::Slc, PlateLaw::Slw, PlateLaw::Slf, PlateLaw::Log};
constexpr const char *TableKey = "table";
constexpr const char *TableName = "по измерениям";

const LawFacts &FactsOf(PlateLaw law) { return Laws[static_cast<std::size_t>(law)]; }

// Each law is linear in r in some function of C: C itself, √C, 1/√C or ln C. So C3(r) is
// that function's inverse of a straight line, and the inverse law a straight line's inverse.
Real Straightened(PlateLaw law, Real C)
{
    switch (law) {
    case PlateLaw::Slc:
        return C;
    case PlateLaw::Slw:
        return std::sqrt(C);
    case PlateLaw::Slf:
        return 1 / std::sqrt(C);
    case PlateLaw::Log:
        return std::log(C);
    }
    return C;
}

Real Bent(PlateLaw law, Real y)
{
    switch (law) {
    case PlateLaw::Slc:
        return y;
    case PlateLaw::Slw:
        return y * y;
    case PlateLaw::Slf:
        return 1 / (y * y);
    case PlateLaw::Log:
        return std::exp(y);
    }
    return y;
}

bool Between(double value, double a, double b) { return value >= std::min(a, b) && value <= std::max(a, b); }

double TableCapacitance(const std::vector<CapacitorPoint> &table, double rotation)
{
    const auto after = std::upper_bound(table.begin(), table.end(), rotation,
                                        [](double r, const CapacitorPoint &p) { return r < p.rotation; });
    if (after == table.begin())
        return table.front().C;
    if (after == table.end())
        return table.back().C;
    const CapacitorPoint &a = *(after - 1);
    const CapacitorPoint &b = *after;
    return static_cast<double>(
        std::lerp(Real{a.C}, Real{b.C}, (Real{rotation} - a.rotation) / (Real{b.rotation} - a.rotation)));
}

std::optional<double> TableRotation(const std::vector<CapacitorPoint> &table, double C3)
{
    // Capacitances fall along the table.
    const auto below =
        std::lower_bound(table.begin(), table.end(), C3, [](const CapacitorPoint &p, double c) { return p.C > c; });
    if (below == table.end())
        return std::nullopt;
    if (below->C == C3)
        return below->rotation;
    if (below == table.begin())
        return std::nullopt;
    const CapacitorPoint &a = *(below - 1);
    const CapacitorPoint &b = *below;
    return static_cast<double>(std::lerp(Real{a.rotation}, Real{b.rotation}, (Real{a.C} - C3) / (Real{a.C} - b.C)));
}

} // namespace

std::span<const PlateLaw> AllPlateLaws() { return Every; }

const char *PlateLawKey(PlateLaw law) { return FactsOf(law).key; }

const char *PlateLawName(PlateLaw law) { return FactsOf(law).name; }

std::optional<PlateLaw> PlateLawFromKey(std::string_view key)
{
    for (const LawFacts &facts : Laws)
        if (key == facts.key)
            return facts.law;
    return std::nullopt;
}

const char *PlateLawRefusal(PlateLaw law, double CMin, double CMax)
{
    const double lower = std::min(CMin, CMax);
    if ((law == PlateLaw::Slf || law == PlateLaw::Log) && !(lower > 0))
        return PlateLawNeedsPositiveCMin;
    if (law == PlateLaw::Slw && !(lower >= 0))
        return PlateLawNeedsNonNegativeCMin;
    return nullptr;
}

PlateCurve CurveOf(PlateLaw law, double CMin, double CMax)
{
    if (const char *refusal = PlateLawRefusal(law, CMin, CMax))
        throw Failure(refusal);
    return PlateCurve{law, {}, CMin, CMax};
}

const char *CurveKey(const PlateCurve &curve) { return curve.law ? PlateLawKey(*curve.law) : TableKey; }

const char *CurveName(const PlateCurve &curve) { return curve.law ? PlateLawName(*curve.law) : TableName; }

double CapacitanceAt(const PlateCurve &curve, double rotation)
{
    if (!curve.law)
        return TableCapacitance(curve.table, rotation);
    if (rotation == 0)
        return curve.CMax;
    if (rotation == 1)
        return curve.CMin;
    const PlateLaw law = *curve.law;
    return static_cast<double>(
        Bent(law, std::lerp(Straightened(law, curve.CMax), Straightened(law, curve.CMin), Real{rotation})));
}

std::optional<double> RotationAtCapacitance(const PlateCurve &curve, double C3)
{
    if (!curve.law)
        return TableRotation(curve.table, C3);
    if (!Between(C3, curve.CMin, curve.CMax))
        return std::nullopt;
    if (C3 == curve.CMax)
        return 0.0;
    if (C3 == curve.CMin)
        return 1.0;
    const PlateLaw law = *curve.law;
    const Real start = Straightened(law, curve.CMax);
    const double rotation =
        static_cast<double>((Straightened(law, C3) - start) / (Straightened(law, curve.CMin) - start));
    return std::clamp(rotation, 0.0, 1.0);
}

} // namespace calc

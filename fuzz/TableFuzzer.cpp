// The bytes as a measured capacitor's table. A refusal names a line of the text, or is the one
// fault of the whole text. An accepted table keeps every rule as stored: 3 points or more,
// rotations rising strictly from exactly 0 to exactly 1, capacitances falling strictly, each
// finite and within the limits the parser states. The curve through it then gives each point's
// capacitance at its rotation and back, stays between its ends and never rises, and the rotation
// it gives for a capacitance between two points lies between theirs and gives that capacitance back.
#include "calc/Failure.h"
#include "calc/tank/CapacitorTable.h"
#include "calc/tank/PlateLaw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Violation(const char *what, std::size_t point)
{
    std::fprintf(stderr, "%s (point %zu)\n", what, point);
    std::abort();
}

void CheckRefusal(const std::string &message, std::string_view text)
{
    if (message == "в таблице меньше 3 точек")
        return;
    constexpr std::string_view Line = "строка ";
    if (message.compare(0, Line.size(), Line) != 0)
        Violation("a refusal without its line", 0);
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    const std::size_t line = std::strtoull(message.c_str() + Line.size(), nullptr, 10);
    if (line < 1 || line > lines)
        Violation("a refusal naming a line the text does not have", line);
}

bool Within(double C) { return C == 0 || (C >= 1e-3 && C <= 1e6); }

void CheckTable(const calc::PlateCurve &curve)
{
    const auto &table = curve.table;
    if (curve.law || table.size() < 3)
        Violation("fewer than 3 points, or a law", table.size());
    if (table.front().rotation != 0 || table.back().rotation != 1)
        Violation("ends not at exactly 0 and 1", 0);
    if (curve.CMax != table.front().C || curve.CMin != table.back().C)
        Violation("ends not the table's", 0);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const calc::CapacitorPoint &p = table[i];
        if (!std::isfinite(p.rotation) || !std::isfinite(p.C) || p.rotation < 0 || p.rotation > 1 || !Within(p.C))
            Violation("a value out of range kept", i);
        if (i > 0 && !(p.rotation > table[i - 1].rotation))
            Violation("rotations not rising as stored", i);
        if (i > 0 && !(p.C < table[i - 1].C))
            Violation("capacitances not falling as stored", i);
    }
}

void CheckCurve(const calc::PlateCurve &curve)
{
    const auto &table = curve.table;
    double last = curve.CMax;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const calc::CapacitorPoint &p = table[i];
        if (calc::CapacitanceAt(curve, p.rotation) != p.C)
            Violation("a point's capacitance not given at its rotation", i);
        const auto back = calc::RotationAtCapacitance(curve, p.C);
        if (!back || *back != p.rotation)
            Violation("a point's rotation not given for its capacitance", i);
        if (i == 0)
            continue;
        const calc::CapacitorPoint &a = table[i - 1];
        for (const double t : {0.25, 0.5, 0.75}) {
            const double r = a.rotation + t * (p.rotation - a.rotation);
            const double C = calc::CapacitanceAt(curve, r);
            if (!std::isfinite(C) || C > curve.CMax || C < curve.CMin || C > last)
                Violation("the curve leaves its ends or rises", i);
            last = C;
            const auto rotation = calc::RotationAtCapacitance(curve, C);
            if (!rotation || *rotation < a.rotation || *rotation > p.rotation)
                Violation("a rotation outside its two points", i);
            // A rotation is exact to a few units in the last place, and a steep piece multiplies that.
            const double slope = (a.C - p.C) / (p.rotation - a.rotation);
            const double allowed = 1e-12 * a.C + slope * 8 * std::numeric_limits<double>::epsilon();
            const double again = calc::CapacitanceAt(curve, *rotation);
            if (std::fabs(again - C) > allowed)
                Violation("a capacitance not given back at its rotation", i);
        }
        last = p.C;
    }
    if (calc::RotationAtCapacitance(curve, curve.CMax * 2 + 1) || calc::RotationAtCapacitance(curve, -1))
        Violation("a rotation for a capacitance beyond the ends", 0);
    if (calc::CapacitanceAt(curve, -0.5) != curve.CMax || calc::CapacitanceAt(curve, 1.5) != curve.CMin)
        Violation("beyond the travel, not the ends", 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    calc::PlateCurve curve;
    try {
        curve = calc::ParseCapacitorTable(text);
    } catch (const calc::Failure &failure) {
        CheckRefusal(failure.Message(), text);
        return 0;
    }
    CheckTable(curve);
    CheckCurve(curve);
    return 0;
}

// Six finite doubles from the bytes. The solver either returns C1 and C2 with the shown values
// truncated toward zero and the warning exactly for a negative C1, or fails with one of the three
// arithmetic messages. The square root's report comes at most once, with its own text, and is
// always followed by a failure.
#include "calc/Failure.h"
#include "calc/TuningSolver.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace {

constexpr std::size_t BytesPerValue = 9;

[[noreturn]] void Violation(const char *what, const std::array<double, 6> &in)
{
    std::fprintf(stderr, "%s: %a %a %a %a %a %a\n", what, in[0], in[1], in[2], in[3], in[4], in[5]);
    std::abort();
}

// One selector byte, then eight bytes read as the selector says: any finite bit pattern,
// a number as a person types it, or one of the values at the edges of the double range.
double ValueFrom(const std::uint8_t *bytes)
{
    std::uint64_t bits;
    std::memcpy(&bits, bytes + 1, sizeof bits);
    switch (bytes[0] % 3) {
    case 0: {
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return std::isfinite(value) ? value : std::copysign(std::numeric_limits<double>::max(), value);
    }
    case 1: // up to ±2147483647, with up to 15 decimal places
        return static_cast<std::int32_t>(bits) / std::pow(10.0, (bytes[0] / 3) % 16);
    default: {
        constexpr double edges[] = {0.0,
                                    std::numeric_limits<double>::denorm_min(),
                                    std::numeric_limits<double>::min(),
                                    std::numeric_limits<double>::epsilon(),
                                    1.0,
                                    std::numeric_limits<double>::max()};
        const double edge = edges[bits % std::size(edges)];
        return (bits >> 32) & 1 ? -edge : edge;
    }
    }
}

int reports = 0;
bool otherReport = false;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    calc::SetMathErrorReporter([](const std::string &text) {
        ++reports;
        otherReport = otherReport || text != calc::message::SqrtDomain;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 6 * BytesPerValue)
        return 0;
    std::array<double, 6> in;
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = ValueFrom(data + i * BytesPerValue);

    reports = 0;
    otherReport = false;
    try {
        const calc::TuningResult r = calc::SolveTuningUnit(in[0], in[1], in[2], in[3], in[4], in[5]);
        if (reports != 0)
            Violation("result after a domain error", in);
        for (const auto &[value, shown] : {std::pair{r.C1, r.C1Shown}, std::pair{r.C2, r.C2Shown}})
            if (!(std::fabs(value) < 0x1p63) || static_cast<double>(shown) != std::trunc(value))
                Violation("shown value is not the truncated one", in);
        if (r.C4TooLarge != (r.C1 < 0))
            Violation("warning does not follow the sign of C1", in);
    } catch (const calc::Failure &failure) {
        const std::string message = failure.what();
        if (message != calc::message::DivisionByZero && message != calc::message::Overflow &&
            message != calc::message::InvalidOperation)
            Violation(failure.what(), in);
    }
    if (reports > 1 || otherReport)
        Violation("domain error reported wrongly", in);
    return 0;
}

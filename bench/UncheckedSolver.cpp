#include "bench/UncheckedSolver.h"

#include <cmath>

calc::TuningResult SolveUnchecked(double FreqMin, double FreqMax, double CMin, double CMax, double L1, double C4)
{
    using calc::K;
    const double L = L1 * 1e-6;
    const double fLo = FreqMin * 1000;
    const double fHi = FreqMax * 1000;
    const double c4 = C4 * 1e-12;
    const double ca = CMin * 1e-12;
    const double cb = CMax * 1e-12;
    const double Xl = 1 / ((K * L) * (fLo * fLo)) - c4;
    const double Xs = 1 / ((K * L) * (fHi * fHi)) - c4;
    const double D = ca * cb - (Xs * Xl) * (cb - ca) / (Xl - Xs);
    const double H = (ca + cb) * 0.5;
    const double R = H * H - D;
    const double C2 = std::sqrt(R) - H;
    const double C1 = 1 / (1 / Xs - 1 / (C2 + ca));

    calc::TuningResult result;
    result.C1 = C1 * 1e12;
    result.C2 = C2 * 1e12;
    result.C1Shown = static_cast<std::int64_t>(result.C1);
    result.C2Shown = static_cast<std::int64_t>(result.C2);
    result.C4TooLarge = result.C1 < 0;
    return result;
}

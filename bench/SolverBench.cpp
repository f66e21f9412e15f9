#include "calc/tank/TuningSolver.h"
#include "bench/UncheckedSolver.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

namespace {

struct Inputs {
    double FreqMin, FreqMax, CMin, CMax, L1, C4;
};

// Oscillators people build: each a valid tuning unit, so neither solver takes a fault path.
constexpr std::array<Inputs, 8> Units{{
    {500, 600, 10, 365, 200, 100},
    {500, 600, 10, 365, 200, 380},
    {500, 600, 10, 365, 200, 520},
    {1800, 2000, 12, 270, 20, 150},
    {3500, 3800, 8, 180, 6, 220},
    {5000, 5500, 15, 365, 2.2, 300},
    {7000, 7200, 6, 120, 3, 270},
    {9000, 9500, 10, 200, 1.5, 200},
}};

using SixInputSolver = calc::TuningResult (*)(double, double, double, double, double, double);

// As the main window calls it, with nobody to report a negative root to.
calc::TuningResult SolveUnreported(double FreqMin, double FreqMax, double CMin, double CMax, double L1, double C4)
{
    return calc::SolveTuningUnit(FreqMin, FreqMax, CMin, CMax, L1, C4);
}

template <SixInputSolver Solve>
void Solver(benchmark::State &state)
{
    std::size_t next = 0;
    for (auto _ : state) {
        const Inputs &in = Units[next++ % Units.size()];
        benchmark::DoNotOptimize(Solve(in.FreqMin, in.FreqMax, in.CMin, in.CMax, in.L1, in.C4));
    }
    state.SetItemsProcessed(state.iterations());
}

void SolveTuningUnit(benchmark::State &state) { Solver<SolveUnreported>(state); }
void SolveUncheckedBaseline(benchmark::State &state) { Solver<SolveUnchecked>(state); }

} // namespace

BENCHMARK(SolveTuningUnit);
BENCHMARK(SolveUncheckedBaseline);

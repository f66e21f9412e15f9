// Runs the benchmarks, then prints each measured function's time as a multiple
// of its baseline from the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Pair {
    const char *measured;
    const char *baseline;
    double aim; // the ratio the measured function should stay within
};

constexpr Pair Pairs[] = {
    {"SolveTuningUnit", "SolveUncheckedBaseline", 1.5},
    {"TextToValue", "StrtodBaseline", 2.0},
};

// The console output as usual, and each benchmark's CPU time per iteration kept by name:
// the mean of the repetitions when there are several.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean")
                mean[name] = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Iteration)
                mean.try_emplace(name, run.GetAdjustedCPUTime());
        }
    }

    std::map<std::string, double> mean;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-18s %-24s %8s %6s\n", "measured", "baseline", "ratio", "aim");
    for (const Pair &pair : Pairs) {
        const auto measured = reporter.mean.find(pair.measured);
        const auto baseline = reporter.mean.find(pair.baseline);
        if (measured == reporter.mean.end() || baseline == reporter.mean.end())
            continue;
        const double ratio = measured->second / baseline->second;
        std::printf("%-18s %-24s %7.2fx %5.1fx%s\n", pair.measured, pair.baseline, ratio, pair.aim,
                    ratio <= pair.aim ? "" : "  over");
    }
    return 0;
}

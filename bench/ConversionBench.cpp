#include "calc/tank/NumericField.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What people type into the fields, with "." as the separator so strtod reads the same texts.
const std::vector<std::string> &Texts()
{
    static const std::vector<std::string> texts{
        "500",     "600", "10", "365", "200",    "100",     "12.5", "0.47",
        "3650.25", " 7 ", "-5", "1e3", "144000", "28000.5", "0.1",  "2.2",
    };
    return texts;
}

void TextToValue(benchmark::State &state)
{
    const auto &texts = Texts();
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::TextToValue(texts[next++ % texts.size()], '.'));
    state.SetItemsProcessed(state.iterations());
}

void StrtodBaseline(benchmark::State &state)
{
    const auto &texts = Texts();
    std::size_t next = 0;
    for (auto _ : state) {
        char *end = nullptr;
        benchmark::DoNotOptimize(std::strtod(texts[next++ % texts.size()].c_str(), &end));
        benchmark::DoNotOptimize(end);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(TextToValue);
BENCHMARK(StrtodBaseline);

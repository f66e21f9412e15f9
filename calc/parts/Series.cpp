#include "calc/parts/Series.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace calc {
namespace {

constexpr std::array<double, 6> E6{1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
constexpr std::array<double, 12> E12{1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
constexpr std::array<double, 24> E24{1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                     3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
constexpr int LargestDecade = 6; // the series end at 9.1 µF

struct SeriesFacts {
    std::span<const double> numbers;
    double tolerance; // percent, as the series is customarily made
    const char *name;
};

// In the order of Series.
constexpr SeriesFacts Facts[] = {{E6, 20, "E6"}, {E12, 10, "E12"}, {E24, 5, "E24"}};
constexpr Series Every[] = {Series::E6, Series::E12, Series::E24};

const SeriesFacts &FactsOf(Series series) { return Facts[static_cast<std::size_t>(series)]; }

} // namespace

std::span<const Series> AllSeries() { return Every; }

std::span<const double> SeriesNumbers(Series series) { return FactsOf(series).numbers; }

double CustomaryTolerance(Series series) { return FactsOf(series).tolerance; }

const char *SeriesName(Series series) { return FactsOf(series).name; }

// m × 10ⁿ pF for n = 0 … 6.
std::vector<double> SeriesValues(Series series)
{
    std::vector<double> values;
    const std::span<const double> numbers = SeriesNumbers(series);
    values.reserve(numbers.size() * (LargestDecade + 1));
    values.insert(values.end(), numbers.begin(), numbers.end());
    // Whole picofarads from 10 pF on, so built from whole tenths, exactly.
    double decade = 1;
    for (int n = 1; n <= LargestDecade; ++n, decade *= 10)
        for (const double m : numbers)
            values.push_back(static_cast<double>(std::lround(m * 10)) * decade);
    return values;
}

} // namespace calc

#pragma once

#include <span>
#include <vector>

namespace calc {

// IEC 60063 preferred-number series.
enum class Series { E6, E12, E24 };

// Every series, in the order the program offers them.
std::span<const Series> AllSeries();
inline constexpr Series DefaultSeries = Series::E12;

// The series' numbers from 1.0 to 9.1, ascending.
std::span<const double> SeriesNumbers(Series series);
// The tolerance the series is customarily made in, percent: 20, 10, 5.
double CustomaryTolerance(Series series);
// "E6", "E12", "E24".
const char *SeriesName(Series series);

// Every capacitor of the series one can buy, pF, ascending: 1.0 pF … 9.1 µF.
std::vector<double> SeriesValues(Series series);

} // namespace calc

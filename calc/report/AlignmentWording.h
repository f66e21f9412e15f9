#pragma once

#include "calc/align/Alignment.h"

#include <cstddef>
#include <string>
#include <vector>

// The alignment's results in the program's sentences, each written once: the report's section,
// the parts window's part and the printed page all take their lines from here. `separator` is
// the decimal mark ("," or ".").
namespace calc {

inline constexpr const char *AlignmentHeading = "Настройка по измерениям";
// From three points on the fitted tank is an equivalent one, not necessarily the parts'.
inline constexpr const char *EquivalentTankHeading = "Эквивалентный контур (C1 по номиналу):";
inline constexpr const char *TwoPointTankHeading = "Контур по двум точкам (C1 по номиналу, C4 по расчету):";
inline constexpr const char *AdjustmentsHeading = "Подстройка, по порядку:";
// The µH are the fitted tank's: a coil set to them by a meter misses the band.
inline constexpr const char *CoilByFrequency =
    "Сердечник L1 устанавливайте по частоте на счетчике, а не по измерителю индуктивности";

// The section's lines after its heading: the points with their residuals and rms, the tank as
// measured, the adjustments in the order the knobs are turned, then the warnings.
std::vector<std::string> AlignmentLines(const Alignment &alignment, char separator);

// The turns alone, in order: «Сердечником L1 (при 0 %): установите … кГц», then the trimmer's.
std::vector<std::string> AdjustmentLines(const TankAdjustment &adjust, char separator);

// «L1: уменьшить на … %», «C2: прибавить … пФ»: the changes in plain figures.
std::vector<std::string> ChangeLines(const TankAdjustment &adjust, char separator);

// What the printed page adds to its caption for a dial drawn from the measured tank.
std::string MeasuredDialCaption(std::size_t points);

// The measured tank as the marks' heading names it: «контура по 3 измеренным точкам».
std::string MeasuredTankText(std::size_t points);

// The window's name for a dial drawn for the measured tank.
inline constexpr const char *MeasuredDialName = "Шкала по измеренным точкам";

// The page's list of the measured points, one line each, after a heading line.
std::vector<std::string> MeasuredPointLines(const Alignment &alignment, char separator);

} // namespace calc

#pragma once

#include <string>
#include <string_view>

// The program's own sentences about the tank's temperature drift, for the command line, the
// parts window and the report. Typed text in them is quoted as typed: the caller makes it printable.
namespace calc {

// Beside a coefficient that is a default, or one fitted to the builder's measurement.
inline constexpr const char *TempcoAssumedWord = "принято";
inline constexpr const char *TempcoMeasuredWord = "по измерению";

// `--tempco` and `--compensate` as usage errors.
inline constexpr const char *TempcoOptionFormMessage =
    "--tempco задается как ЧАСТЬ=КЛАСС или ЧАСТЬ=ЧИСЛО (ppm/K), часть — l1, c1, c2, c3 или c4";
inline constexpr const char *TempcoBeyondLimitMessage = "коэффициент в --tempco должен быть от −5000 до 5000 ppm/K";
std::string TempcoUnknownPartMessage(std::string_view typed);
std::string TempcoUnknownClassMessage(std::string_view typed);
std::string CompensateUnknownClassMessage(std::string_view typed);

// A measured drift the model cannot take; numbers as the caller formats them.
std::string MeasuredOutsideTravelMessage(std::string_view kHz, std::string_view travelMin, std::string_view travelMax);
std::string MeasuredTempcoAbsurdMessage(std::string_view ppm);

// The drift asked of a design whose tank is no real parts (no pair with C1 > 0 and C2 ≥ 0).
inline constexpr const char *DriftNoTankMessage =
    "Температурный уход не рассчитан: контура из реальных деталей нет (C1 должен быть больше нуля, C2 — не "
    "меньше нуля)";

// Why a place cannot take the compensating capacitor; `capacitor` is "C2" or "C4".
std::string CompensationNoCapacitorMessage(std::string_view capacitor);
std::string CompensationSameClassMessage(std::string_view capacitor);
inline constexpr const char *CompensationDriftPositiveMessage =
    "Уход уже положительный (частота растет при нагреве): нужен положительный класс (P100) или меньше "
    "отрицательных деталей";
inline constexpr const char *CompensationDriftNegativeMessage =
    "Уход отрицательный (частота падает при нагреве): нужен класс с меньшим коэффициентом, чем у остальной "
    "части конденсатора";
// Cc larger than the capacitor: the class that would do it, or that no class of that sign can.
std::string CompensationTooLargeMessage(std::string_view capacitor, std::string_view className);
std::string CompensationBeyondNegativeMessage(std::string_view capacitor);
std::string CompensationBeyondPositiveMessage(std::string_view capacitor);
// With the standard value an edge drifts more than it did without the compensation.
std::string CompensationEdgeWorseMessage(std::string_view capacitor);

} // namespace calc

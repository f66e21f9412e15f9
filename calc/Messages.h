#pragma once

#include <string>
#include <string_view>

// The program's own sentences about a design, written once for the main window, the parts
// window and the report. The arithmetic faults' texts stay beside Failure.
namespace calc {

inline constexpr const char *C4TooLargeMessage = "Слишком большая величина С4";

// A completed calculation with C1 ≥ 0 and C2 < 0 (Latin C in C2, L1 and C4).
inline constexpr const char *C2NegativeNoL1Message =
    "Емкость C2 получилась отрицательной: при этих диапазоне, конденсаторе и C4 подходящей L1 нет.";
// The same where an allowed L1 interval exists; its ends as the caller formats them.
std::string C2NegativeMessage(std::string_view allowedMin, std::string_view allowedMax);

inline constexpr const char *PlateLawNeedsPositiveCMin =
    "Для прямочастотного и логарифмического конденсаторов минимальная емкость должна быть больше 0 пФ";
inline constexpr const char *PlateLawNeedsNonNegativeCMin =
    "Для прямоволнового конденсатора емкость не может быть отрицательной";

} // namespace calc

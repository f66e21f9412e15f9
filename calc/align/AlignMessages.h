#pragma once

#include <cstddef>
#include <string>

// The alignment's own sentences. A point is named by its number in the order entered, from 1.
namespace calc {

inline constexpr const char *AlignTooFewPoints = "Для настройки по измерениям нужны хотя бы две точки";
std::string AlignRotationOutside(std::size_t point);
std::string AlignFrequencyInvalid(std::size_t point);
std::string AlignSameRotation(std::size_t first, std::size_t second);
// `higher` is at the larger rotation, yet its frequency is not above `lower`'s.
std::string AlignNotRising(std::size_t lower, std::size_t higher);
inline constexpr const char *AlignNoTank =
    "Таких частот не дает ни один контур этой схемы: возможно, неверны пределы емкости конденсатора или закон "
    "изменения емкости";
inline constexpr const char *AlignSpanTooNarrow =
    "Точки охватывают меньше 20 % хода ротора: по ним не различить действие сердечника и подстроечного конденсатора";
inline constexpr const char *AlignNegativeC2 =
    "Для этого диапазона при измеренном контуре емкость C2 должна стать отрицательной";

inline constexpr const char *AlignNoDesignTank =
    "Измерения не с чем сравнить: расчет не дает деталей контура, C1 и C2 не реальные детали";

inline constexpr const char *AlignSpanNarrow = "Точки охватывают меньше 60 % хода ротора: результат ненадежен";
inline constexpr const char *AlignTwoPoints = "по двум точкам: после подстройки измерьте края еще раз";
inline constexpr const char *AlignC4Unresolved =
    "Емкость параллельно катушке по этим точкам не определяется: принята C4 по расчету; после подстройки измерьте "
    "края еще раз";
inline constexpr const char *AlignC2UpBeyondTrimmer =
    "Прибавка C2 больше хода подстроечного конденсатора: поставьте постоянную часть C2 больше";
inline constexpr const char *AlignC2DownBeyondTrimmer =
    "Уменьшение C2 больше хода подстроечного конденсатора: поставьте постоянную часть C2 меньше";
inline constexpr const char *AlignL1UpBeyondCore = "Увеличение L1 больше хода сердечника: добавьте виток";
inline constexpr const char *AlignL1DownBeyondCore = "Уменьшение L1 больше хода сердечника: уберите виток";

} // namespace calc

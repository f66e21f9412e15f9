#pragma once

#include "calc/parts/PartsAnalysis.h"

#include <cstddef>
#include <functional>
#include <vector>
#include <string>
#include <string_view>

// Every sentence and caption of the parts' outputs, for the text report, the parts window and
// the printed page alike, each written once. %1, %2 … stand for numbers the renderer writes
// its own way; Qt's QString::arg fills the same patterns.
namespace calc::words {

// The band and the capacitor.
inline constexpr const char *Band = "Диапазон: %1 кГц";
inline constexpr const char *BandWidth = "Ширина диапазона: %1 кГц";
inline constexpr const char *Capacitor = "Переменный конденсатор: %1 пФ";
inline constexpr const char *Plates = "Закон пластин: %1";
inline constexpr const char *CoilAndC4 = "L1: %1 мкГн, C4: %2 пФ";
inline constexpr const char *IdealC1 = "Емкость конденсатора C1: %1 пФ  (точнее %2)";
inline constexpr const char *IdealC2 = "Емкость конденсатора C2: %1 пФ  (точнее %2)";

// The allowed L1 and where the entered one lies.
inline constexpr const char *AllowedL1 = "Допустимая индуктивность L1: %1";
inline constexpr const char *NoAllowedL1 = "нет (ни при какой L1 не выйдет C1 > 0 и C2 ≥ 0)";
inline constexpr const char *AllowedFrom = "от %1 мкГн, без верхнего предела";
inline constexpr const char *AllowedBetween = "от %1 до %2 мкГн";
inline constexpr const char *L1Shrink = "L1 можно уменьшить в %1 раза";
inline constexpr const char *L1GrowUnbounded = " или увеличить без предела";
inline constexpr const char *L1Grow = " или увеличить в %1 раза";
inline constexpr const char *L1Above = "L1 выше верхней границы";
inline constexpr const char *L1Below = "L1 ниже нижней границы";

// The standard pairs.
inline constexpr const char *NoStandard = "Стандартные конденсаторы (%1): нет, нужны C1 > 0 и C2 ≥ 0 от 1 пФ до %2 мкФ";
inline constexpr const char *Standard = "Стандартные конденсаторы, ряд %1, допуск ±%2 %:";
inline constexpr const char *BandColumn = "диапазон, кГц";
inline constexpr const char *SpreadColumn = "с допуском, кГц";
inline constexpr const char *LowerBound = "  нижняя граница";
inline constexpr const char *UpperBound = "  верхняя граница";
inline constexpr const char *Pair = "C1 %1 пФ, C2 %2";
inline constexpr const char *NoC2 = "не нужен";
inline constexpr const char *Picofarads = "%1 пФ";
inline constexpr const char *Cover = "  С запасом по краям: %1";
inline constexpr const char *NoCover = "нет пары, перекрывающей диапазон";
inline constexpr const char *DialByCover = ", по ней шкала";
inline constexpr const char *CoverBand = "    диапазон %1 кГц";
inline constexpr const char *CoverMargin = "    запас: %1";
inline constexpr const char *Overshoot = "ниже на %1 кГц, выше на %2 кГц";

// The trim plan.
inline constexpr const char *TrimCaption = "Подстройка для C1 %1 пФ ±%2 %:";
inline constexpr const char *NoTrim = "Подстройка: нет (нужны стандартный C1 и C2 ≥ 0 при нем)";
inline constexpr const char *TrimC2 = "C2 %1 пФ%2";
inline constexpr const char *TrimL1 = "L1 %1 мкГн%2";
inline constexpr const char *TrimSpread = ", с допуском C1 %1 %2";
inline constexpr const char *TrimSpreadNone = ", с допуском C1 не всегда выйдет C2 ≥ 0";
inline constexpr const char *Trimmer = "C2: %1 и подстроечный %2 пФ";
inline constexpr const char *Fixed = "постоянный %1 пФ";
inline constexpr const char *NoFixed = "постоянный не нужен";
inline constexpr const char *Pf = "пФ";
inline constexpr const char *MicroHenries = "мкГн";

// The dial and its marks.
inline constexpr const char *DialTable = "Шкала %1, кГц:";
inline constexpr const char *OfCapacitor = "конденсатора %1";
inline constexpr const char *OfCapacitorEnding = "ого конденсатора";
inline constexpr const char *RotationColumn = "поворот";
inline constexpr const char *IdealColumn = "расчетные";
inline constexpr const char *CoverColumn = "с запасом";
inline constexpr const char *StandardColumn = "стандартные";
inline constexpr const char *NoMarks = "Отметки шкалы: нет";
inline constexpr const char *MarksFor = "Отметки шкалы для %1:";
inline constexpr const char *IdealPair = "C1 %1 пФ, C2 %2 пФ";
inline constexpr const char *TrimmedTank = "C1 %1 пФ, C2 %2 пФ, L1 %3 мкГн";
inline constexpr const char *UntrimmedDial = "Подстройки нет: шкала для стандартных C1 и C2 без нее";
inline constexpr const char *Mark = "  %1 кГц — %2 %";
inline constexpr const char *Unreached = "%1 %2 кГц не достигается: %3";
inline constexpr const char *LowerEdge = "нижний край";
inline constexpr const char *UpperEdge = "верхний край";
inline constexpr const char *ScaleBegins = "шкала начинается с %1 кГц";
inline constexpr const char *ScaleEnds = "шкала кончается на %1 кГц";

// The window's dial, as a screen reader hears it.
inline constexpr const char *IdealScale = "Шкала с расчетными C1 и C2";
inline constexpr const char *StandardScale = "Шкала со стандартными C1 и C2";
inline constexpr const char *TrimmedScale = "Шкала с подстроенными C1, C2 и L1";

// The printed page.
inline constexpr const char *PageTitle = "Шкала ГПД %1 кГц";
inline constexpr const char *PageCapacitor = "КПЕ %1 пФ, %2";
inline constexpr const char *PageSubtitle = "%1; ряд %2, допуск %3";
inline constexpr const char *PageTolerance = "±%1 %";
inline constexpr const char *PageCaption = "%1C1 %2, C2 %3, L1 %4, C4 %5; КПЕ %6";
inline constexpr const char *PageRuler = "100 мм — проверьте масштаб печати";
inline constexpr const char *PageParts = "Детали";
inline constexpr const char *PageCaptionStandard = "Для ";
inline constexpr const char *PageCaptionIdeal = "Для расчетных ";
inline constexpr const char *PageCaptionTrimmed = "Для подстроенных ";
inline constexpr const char *PageMicroHenries = "%1 мкГн";
inline constexpr const char *PartC1 = "C1: %1";
inline constexpr const char *PartC2 = "C2: %1";
inline constexpr const char *PartL1 = "L1: %1";
inline constexpr const char *PartC3 = "C3: %1";
inline constexpr const char *PartC4 = "C4: %1";
inline constexpr const char *PartIdealC1 = "%1 (расчетное, стандартной пары нет)";
inline constexpr const char *PartIdealC2 = "%1 (расчетное)";
inline constexpr const char *PartTrimmer = "подстроечный %1 пФ";
inline constexpr const char *PartFixedAndTrimmer = "%1 и %2";
inline constexpr const char *PartL1Adjusted = "%1, подстройка %2 мкГн";
inline constexpr const char *SchematicTrimmer = "%1 пФ";
inline constexpr const char *SchematicFixedAndTrimmer = "%1 + %2";

// The pattern with %1, %2 … replaced by the texts in order (at most nine).
std::string Filled(const char *pattern, const std::vector<std::string> &texts);

// A sentence broken between words into lines of at most `width` characters where it can be,
// joined by newlines.
std::string Wrapped(const std::string &sentence, std::size_t width);
// A line of a section so broken, each piece a line of its own: the first keeps the line's indent,
// the rest stand `further` columns beneath it. An empty line stays one empty line.
std::vector<std::string> WrappedLines(const std::string &line, std::size_t width, std::size_t further = 0);
// Terminal columns of UTF-8 text: every character here is one column wide.
std::size_t Columns(std::string_view text);

// The sentence under a dial for an edge it does not reach: «верхний край 7100 кГц не
// достигается: шкала кончается на 7063,7 кГц». `entered` writes the edge, `frequency` the
// scale's end.
std::string MissedEdgeText(const MissedEdge &edge, const std::function<std::string(double)> &entered,
                           const std::function<std::string(double)> &frequency);

// Where the entered L1 lies against the allowed interval: «L1 можно уменьшить в 2,29 раза или
// увеличить в 3,24 раза» inside it, else that it lies below or above it; empty where there is
// no interval. `ratio` writes a number.
std::string L1PlaceText(const PartsAnalysis &analysis, const std::function<std::string(double)> &ratio);

} // namespace calc::words

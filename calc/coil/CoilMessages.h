#pragma once

// The coil's refusals (thrown as Failure) and warnings (kept in the design), as every output
// writes them.
namespace calc {

inline constexpr const char *CoilFormerNotPositiveMessage = "Диаметр каркаса должен быть положительным числом";
inline constexpr const char *CoilWireNotPositiveMessage = "Диаметр провода должен быть положительным числом";
inline constexpr const char *CoilInsulationNegativeMessage =
    "Толщина изоляции провода должна быть неотрицательным числом";
inline constexpr const char *CoilPitchBelowWireMessage =
    "Шаг намотки меньше внешнего диаметра провода: витки налезли бы друг на друга";
inline constexpr const char *CoilTargetNotPositiveMessage = "Индуктивность катушки должна быть положительным числом";
inline constexpr const char *CoilBelowOneTurnMessage = "Для такой индуктивности нужно меньше одного витка";
// Where, at a few turns, no whole number gives the target at a pitch the wire allows.
inline constexpr const char *CoilNoWholeTurnsMessage =
    "Ни одно целое число витков не дает этой индуктивности при шаге не меньше внешнего диаметра провода";
// The caller writes the typed name apart from this sentence.
inline constexpr const char *UnknownToroidCoreMessage =
    "Такого кольца нет в таблице: известны T-37, T-44, T-50, T-68, T-80, T-94, T-106, T-130 и T-200 "
    "из смесей 2, 6 и 7 (T-94 без смеси 7), например T-50-6";

inline constexpr const char *CoilFewTurnsWarning = "Меньше трех витков: поправка на круглый провод здесь груба";
inline constexpr const char *ToroidOverfilledWarning = "Витки не помещаются на кольце в один слой";
inline constexpr const char *ToroidToleranceWarning =
    "Допуск AL ±5 % выводит L1 за пределы подстройки: катушку нужно подогнать, раздвигая или сжимая витки, "
    "и измерить";
// Beside Wheeler's value where D/ℓ > 2.5.
inline constexpr const char *WheelerCoarseNote = "При D/ℓ > 2,5 формула Уилера ошибается более чем на 1 %";

} // namespace calc

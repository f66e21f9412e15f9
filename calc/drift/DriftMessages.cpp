#include "calc/drift/DriftMessages.h"

#include "calc/drift/TempClass.h"

#include <cstddef>

namespace calc {
namespace {

std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

// "NP0, C0G, P100, … ПС и СМ": the EIA name beside the first class, NP0.
std::string ClassNames()
{
    std::string names = "NP0, C0G";
    const auto classes = AllTempClasses();
    for (std::size_t i = 1; i < classes.size(); ++i)
        names.append(i + 1 == classes.size() ? " и " : ", ").append(TempClassName(classes[i]));
    return names;
}

} // namespace

std::string TempcoUnknownPartMessage(std::string_view typed)
{
    return "неизвестная часть " + Quoted(typed) + " в --tempco, есть l1, c1, c2, c3 и c4";
}

std::string TempcoUnknownClassMessage(std::string_view typed)
{
    return "неизвестный класс " + Quoted(typed) + " в --tempco, есть " + ClassNames() + ", или число ppm/K";
}

std::string CompensateUnknownClassMessage(std::string_view typed)
{
    return "неизвестный класс " + Quoted(typed) + " в --compensate, есть " + ClassNames();
}

std::string MeasuredOutsideTravelMessage(std::string_view kHz, std::string_view travelMin, std::string_view travelMax)
{
    std::string text = "Уход измерен на частоте ";
    text.append(kHz).append(" кГц, а контур перестраивается от ").append(travelMin).append(" до ");
    text.append(travelMax).append(" кГц");
    return text;
}

std::string MeasuredTempcoAbsurdMessage(std::string_view ppm)
{
    std::string text = "Измеренный уход дал бы L1 коэффициент ";
    text.append(ppm).append(" ppm/K, а таких катушек не бывает (не больше 5000 ppm/K по модулю): проверьте измерение");
    return text;
}

std::string CompensationNoCapacitorMessage(std::string_view capacitor)
{
    return "Конденсатора " + std::string(capacitor) + " в контуре нет: компенсировать в нем нечего";
}

std::string CompensationSameClassMessage(std::string_view capacitor)
{
    return "Компенсирующий класс тот же, что у " + std::string(capacitor) + ": уход не изменится";
}

std::string CompensationTooLargeMessage(std::string_view capacitor, std::string_view className)
{
    return "Компенсирующая емкость больше " + std::string(capacitor) + ": нужен класс " + std::string(className);
}

std::string CompensationBeyondNegativeMessage(std::string_view capacitor)
{
    return "Компенсирующая емкость больше " + std::string(capacitor)
           + ": одним отрицательным классом уход не скомпенсировать";
}

std::string CompensationBeyondPositiveMessage(std::string_view capacitor)
{
    return "Компенсирующая емкость больше " + std::string(capacitor)
           + ": одним положительным классом уход не скомпенсировать";
}

std::string CompensationEdgeWorseMessage(std::string_view capacitor)
{
    return "С компенсацией в " + std::string(capacitor) + " край диапазона уходит сильнее, чем без нее";
}

} // namespace calc

#include "calc/align/AlignMessages.h"

namespace calc {
namespace {

std::string Point(std::size_t point) { return "Точка " + std::to_string(point); }

} // namespace

std::string AlignRotationOutside(std::size_t point)
{
    return Point(point) + ": положение ротора должно быть от 0 до 100 %";
}

std::string AlignFrequencyInvalid(std::size_t point)
{
    return Point(point) + ": частота должна быть положительным числом";
}

std::string AlignSameRotation(std::size_t first, std::size_t second)
{
    return "Точки " + std::to_string(first) + " и " + std::to_string(second) + " измерены при одном положении ротора";
}

std::string AlignNotRising(std::size_t lower, std::size_t higher)
{
    return Point(higher) + ": частота не выше, чем в точке " + std::to_string(lower)
           + ", хотя ротор повернут дальше; частота должна расти с поворотом (шкала прочитана наоборот или точка "
             "введена с ошибкой)";
}

} // namespace calc

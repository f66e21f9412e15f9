#include "calc/report/CoilWording.h"

#include "calc/coil/CoilMessages.h"
#include "calc/report/NumberText.h"

namespace calc {
namespace {

constexpr double ALTolerancePercent = 5;

// The section's numbers with its units.
class Writer : public NumberWriter {
public:
    using NumberWriter::NumberWriter;
    using NumberWriter::Range;

    std::string Range(const Interval &range, Quantity quantity) const { return Range(range.Min, range.Max, quantity); }
    std::string Millimetres(double value, Quantity quantity) const { return (*this)(value, quantity) + " мм"; }
};

std::string TargetLine(const CoilTarget &target, const Writer &number)
{
    std::string line = "Цель: L1 " + number(target.L, Quantity::Inductance) + " мкГн, "
                       + (target.source == CoilTargetSource::Trim ? "по плану подстройки" : "введенная");
    if (target.range)
        line += " (подстройка охватывает " + number.Range(*target.range, Quantity::Inductance) + " мкГн)";
    return line;
}

std::string WireText(const CoilInputs &inputs, const Writer &number)
{
    return "провод " + number.Millimetres(*inputs.wire, Quantity::Entered) + ", изоляция "
           + number.Millimetres(inputs.insulation, Quantity::Entered);
}

std::string LeadsText(const Writer &number)
{
    return "с выводами 2 × " + number.Millimetres(CoilLeadMm, Quantity::Entered);
}

void AirLines(std::vector<std::string> &lines, const CoilInputs &inputs, const CoilDesign &design, const Writer &number)
{
    const AirWinding &air = *design.air;
    const std::string pitch = number.Millimetres(air.pitch, inputs.pitch ? Quantity::Entered : Quantity::FineLength);
    lines.push_back("Намотка: каркас " + number.Millimetres(inputs.former, Quantity::Entered) + ", "
                    + WireText(inputs, number) + ", шаг " + (inputs.pitch ? pitch : "вплотную (" + pitch + ")"));
    lines.push_back(TargetLine(design.target, number));
    // The turns at the entered pitch first; what follows is of the coil to wind.
    lines.push_back("Число витков: " + number(design.turns, Quantity::Turns) + " при шаге " + pitch);
    lines.push_back(TurnsText(design.turnsWhole) + " с шагом " + pitch + ": L1 "
                    + number(design.L1Whole, Quantity::Inductance) + " мкГн");
    lines.push_back("Намотать: " + TurnsText(design.turnsWhole) + " с шагом "
                    + number.Millimetres(air.pitchForWhole, Quantity::FineLength) + ", длина намотки ℓ "
                    + number.Millimetres(air.length, Quantity::Length));
    lines.push_back("Средний диаметр D " + number.Millimetres(air.meanDiameter, Quantity::FineLength) + ", D/ℓ "
                    + number(air.DOverLen, Quantity::Factor));
    lines.push_back("Длина провода: " + number.Millimetres(*design.wireLengthMm, Quantity::Length) + ", "
                    + LeadsText(number));
    lines.push_back("Коэффициент Нагаоки: " + number(air.nagaoka, Quantity::Coefficient));
    lines.push_back("Поправка на круглый провод: " + number(air.roundWirePct, Quantity::Percent) + " %");
    lines.push_back("Для сравнения, по формуле Уилера (1928): " + number(air.wheeler, Quantity::Inductance) + " мкГн");
    if (air.wheelerCoarse)
        lines.emplace_back(WheelerCoarseNote);
}

std::string ToleranceLine(const ToroidWinding &toroid, const Writer &number)
{
    const std::string caption = "Допуск AL ±" + number(ALTolerancePercent, Quantity::Entered) + " %";
    if (!toroid.toleranceSpread)
        return caption + ": пределов подстройки нет, катушку нужно подогнать, раздвигая или сжимая витки, и измерить";
    return caption + ": L1 " + number.Range(*toroid.toleranceSpread, Quantity::Inductance) + " мкГн, "
           + (*toroid.toleranceWithinRange ? "в пределах подстройки" : "за пределами подстройки");
}

void ToroidLines(std::vector<std::string> &lines, const CoilInputs &inputs, const CoilDesign &design,
                 const Writer &number)
{
    const ToroidWinding &toroid = *design.toroid;
    lines.push_back("Намотка: кольцо " + toroid.core.name + " (AL " + number(toroid.core.AL, Quantity::Entered)
                    + " мкГн на 100 витков), " + (inputs.wire ? WireText(inputs, number) : "провод не задан"));
    lines.push_back(TargetLine(design.target, number));
    lines.push_back("Число витков: " + number(design.turns, Quantity::Turns));
    lines.push_back("Намотать: " + TurnsText(design.turnsWhole) + ", L1 " + number(design.L1Whole, Quantity::Inductance)
                    + " мкГн");
    lines.push_back(ToleranceLine(toroid, number));
    if (!toroid.fits)
        lines.emplace_back("Укладка в один слой не проверена: провод не задан");
    else if (*toroid.fits)
        lines.emplace_back("Витки помещаются на кольце в один слой");
    if (design.wireLengthMm)
        lines.push_back("Длина провода: около " + number.Millimetres(*design.wireLengthMm, Quantity::Length) + ", "
                        + LeadsText(number) + " (оценка)");
}

} // namespace

std::string TurnsText(int turns)
{
    const int lastTwo = turns % 100, last = turns % 10;
    const char *word = "витков";
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            word = "виток";
        else if (last >= 2 && last <= 4)
            word = "витка";
    }
    return std::to_string(turns) + " " + word;
}

std::vector<std::string> CoilLines(const CoilInputs &inputs, const CoilDesign &design, char separator)
{
    const Writer number(separator);
    std::vector<std::string> lines;
    if (design.air)
        AirLines(lines, inputs, design, number);
    else
        ToroidLines(lines, inputs, design, number);
    lines.insert(lines.end(), design.warnings.begin(), design.warnings.end());
    return lines;
}

std::string CoilPartsListLine(const CoilInputs &inputs, const CoilDesign &design, char separator)
{
    const Writer number(separator);
    std::string line = "L1: " + TurnsText(design.turnsWhole);
    if (inputs.wire)
        line += " провода " + number.Millimetres(*inputs.wire, Quantity::Entered);
    if (!design.air)
        return line + " на кольце " + design.toroid->core.name;
    return line + " на каркасе " + number.Millimetres(inputs.former, Quantity::Entered) + ", шаг "
           + number.Millimetres(design.air->pitchForWhole, Quantity::FineLength) + ", длина намотки "
           + number.Millimetres(design.air->length, Quantity::Length);
}

} // namespace calc

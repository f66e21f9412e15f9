#include "calc/report/AlignmentWording.h"

#include "calc/report/NumberText.h"

#include <cmath>

namespace calc {
namespace {

constexpr const char *Indent = "  ";

// Entered values as typed; the rest rounded as the report rounds them.
std::string Entered(double value, char separator) { return NumberText(value, Quantity::Entered, separator); }
std::string Kilohertz(double value, char separator) { return NumberText(value, Quantity::Frequency, separator); }
// To the hertz, as a counter reads: an exact fit's rounding noise is no residual.
std::string Residual(double kHz, char separator)
{
    constexpr double Hertz = 1000;
    return NumberText(std::round(kHz * Hertz) / Hertz, Quantity::Mark, separator);
}
std::string Picofarads(double value, char separator) { return NumberText(value, Quantity::Capacitance, separator); }
std::string Microhenries(double value, char separator) { return NumberText(value, Quantity::Inductance, separator); }
std::string Percent(double value, char separator) { return NumberText(value, Quantity::Factor, separator); }

std::string PointText(const MeasuredPoint &point, char separator)
{
    return Entered(point.rotation, separator) + " % — " + Entered(point.kHz, separator) + " кГц";
}

// "C2 + 4,30 пФ", "C2 − 1,20 пФ": what a part of the design gains or loses in the built tank.
std::string Against(const char *part, double stray, char separator)
{
    return std::string(part) + (stray < 0 ? " − " : " + ") + Picofarads(std::fabs(stray), separator) + " пФ";
}

void Points(std::vector<std::string> &lines, const Alignment &alignment, char separator)
{
    lines.emplace_back("Точки измерений (невязка: расчет минус измерение):");
    for (std::size_t i = 0; i < alignment.points.size(); ++i) {
        const AlignedPoint &aligned = alignment.points[i];
        lines.push_back(Indent + std::string("Точка ") + std::to_string(i + 1) + ": "
                        + PointText(aligned.point, separator) + ", невязка " + Residual(aligned.residual, separator)
                        + " кГц");
    }
    lines.push_back(Indent + std::string("Среднеквадратичная невязка: ") + Residual(alignment.rms, separator) + " кГц");
}

void Tank(std::vector<std::string> &lines, const Alignment &alignment, char separator)
{
    const MeasuredTank &tank = alignment.tank;
    lines.emplace_back(alignment.equivalent ? EquivalentTankHeading : TwoPointTankHeading);
    lines.push_back(Indent + std::string("L1: ") + Microhenries(tank.L1, separator) + " мкГн, на "
                    + Percent(std::fabs(alignment.L1Pct), separator) + " % "
                    + (alignment.L1Pct < 0 ? "меньше" : "больше") + " расчетной");
    lines.push_back(Indent + std::string("C2′: ") + Picofarads(tank.C2, separator)
                    + " пФ = " + Against("C2", alignment.C2Stray, separator));
    if (!alignment.C4Fitted) {
        lines.push_back(Indent + std::string("C4′: ") + Picofarads(tank.C4, separator) + " пФ = C4 (по расчету)");
        return;
    }
    const std::string error =
        alignment.C4StandardError ? " ± " + Picofarads(*alignment.C4StandardError, separator) + " пФ" : std::string();
    lines.push_back(Indent + std::string("C4′: ") + Picofarads(tank.C4, separator) + " пФ" + error + " = "
                    + Against("C4", alignment.C4Stray, separator));
}

} // namespace

std::vector<std::string> AdjustmentLines(const TankAdjustment &adjust, char separator)
{
    return {"Сердечником L1 (при 0 %): установите " + Kilohertz(adjust.coreTargetKHz, separator) + " кГц",
            "Подстроечным C2 (при 100 %): установите " + Kilohertz(adjust.trimmerTargetKHz, separator) + " кГц"};
}

std::vector<std::string> ChangeLines(const TankAdjustment &adjust, char separator)
{
    return {std::string("L1: ") + (adjust.L1Pct < 0 ? "уменьшить на " : "увеличить на ")
                + Percent(std::fabs(adjust.L1Pct), separator) + " %",
            std::string("C2: ") + (adjust.C2pF < 0 ? "убавить " : "прибавить ")
                + Picofarads(std::fabs(adjust.C2pF), separator) + " пФ"};
}

std::vector<std::string> AlignmentLines(const Alignment &alignment, char separator)
{
    std::vector<std::string> lines;
    Points(lines, alignment, separator);
    Tank(lines, alignment, separator);
    lines.emplace_back(AdjustmentsHeading);
    for (const std::string &line : AdjustmentLines(alignment.adjust, separator))
        lines.push_back(Indent + line);
    for (const std::string &line : ChangeLines(alignment.adjust, separator))
        lines.push_back(Indent + line);
    lines.push_back(Indent + std::string(CoilByFrequency));
    lines.insert(lines.end(), alignment.warnings.begin(), alignment.warnings.end());
    return lines;
}

std::string MeasuredDialCaption(std::size_t points)
{
    // Russian agreement: «по 21 измеренной точке», «по 3 измеренным точкам».
    const bool one = points % 10 == 1 && points % 100 != 11;
    return "по " + std::to_string(points) + (one ? " измеренной точке" : " измеренным точкам");
}

std::string MeasuredTankText(std::size_t points) { return "контура " + MeasuredDialCaption(points); }

std::vector<std::string> MeasuredPointLines(const Alignment &alignment, char separator)
{
    std::vector<std::string> lines{"Измеренные точки:"};
    for (const AlignedPoint &aligned : alignment.points)
        lines.push_back(Indent + PointText(aligned.point, separator));
    return lines;
}

} // namespace calc

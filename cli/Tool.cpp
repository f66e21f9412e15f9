#include "cli/Tool.h"

#include "calc/tank/CapacitorTable.h"
#include "calc/Failure.h"
#include "calc/drift/DriftDesign.h"
#include "calc/report/DriftWording.h"
#include "calc/tank/NumericField.h"
#include "calc/parts/PartsAnalysis.h"
#include "calc/report/PartsJson.h"
#include "calc/report/PartsReport.h"
#include "calc/tank/PlateLaw.h"
#include "calc/tank/TuningSolver.h"
#include "cli/Arguments.h"
#include "cli/Echo.h"
#include "files/TableFile.h"

#include "Version.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace cli {
namespace {

constexpr const char *Program = "tuner-calc";
constexpr double ToleranceBelow = 100; // percent: a part of no capacitance at the low corner

constexpr const char *MoreHelp = "Подробнее: tuner-calc --help\n";

constexpr const char *HelpTitle = "tuner-calc — расчет узла настройки ГПД: емкости C1 и C2, допустимая\n"
                                  "индуктивность L1, стандартные конденсаторы с их допуском, подстройка,\n"
                                  "шкала и ее отметки, шкала для печати, намотка катушки L1.\n"
                                  "\n";

constexpr const char *HelpEnd = "\n"
                                "Числа пишутся с запятой или с точкой; отчет пишет их с десятичным знаком\n"
                                "LC_NUMERIC. Код выхода: 0 — расчет выполнен, 1 — число или файл не прочитаны,\n"
                                "емкость отрицательна или расчет не удался, 2 — неверный вызов.\n";

// Every line on err goes through here: typed values in it cut and made printable.
class Messages {
public:
    Messages(std::ostream &err, std::span<const std::string_view> arguments) : err(err)
    {
        for (const std::string_view argument : arguments) {
            typed.push_back(argument);
            // --option=value: the message carries the value alone
            if (argument.substr(0, 2) == "--" && argument.find('=') != std::string_view::npos)
                typed.push_back(argument.substr(argument.find('=') + 1));
        }
    }

    void Say(const std::string &text) const { err << Program << ": " << Shown(text, typed) << '\n'; }
    int Usage(const std::string &reason) const
    {
        Say(reason);
        err << Synopsis() << MoreHelp;
        return WrongUsage;
    }

private:
    std::ostream &err;
    std::vector<std::string_view> typed;
};

// Either mark reads as the decimal separator; the conversion and its messages are the window's.
double Value(const std::string &text)
{
    return calc::TextToValue(text, text.find(',') != std::string::npos ? ',' : '.');
}

std::optional<double> ValueIfGiven(const std::optional<std::string> &text)
{
    return text ? std::optional<double>(Value(*text)) : std::nullopt;
}

calc::PlateCurve Capacitor(const Arguments &parsed, const calc::TuningInputs &inputs)
{
    if (!parsed.capacitorTable)
        return calc::CurveOf(parsed.plates, inputs.CMin, inputs.CMax);
    try {
        return calc::ParseCapacitorTable(files::ReadTableFile(*parsed.capacitorTable));
    } catch (const calc::Failure &failure) {
        throw calc::Failure("--cvar-table «" + *parsed.capacitorTable + "»: " + failure.Message());
    }
}

// A capacitance below zero describes no part: the analysis would offer parts for a tank that cannot exist.
std::optional<std::string> NegativeCapacitance(const calc::TuningInputs &in, bool fromTable)
{
    const std::string_view capacitor = fromTable ? "--cvar-table" : "--cvar";
    if (in.CMin < 0 || in.CMax < 0)
        return std::string("емкость переменного конденсатора ") + std::string(capacitor)
               + " не может быть отрицательной";
    if (in.C4 < 0)
        return std::string("емкость C4 в --c4 не может быть отрицательной");
    return std::nullopt;
}

// Said after the solver's own message, which stays as the window shows it.
void SayWhatIsReversed(const Messages &messages, const Arguments &parsed, const calc::TuningInputs &in)
{
    if (in.FreqMin > in.FreqMax)
        messages.Say("диапазон --band задан наоборот: нижняя граница «" + parsed.values.FreqMin + "» выше верхней «"
                     + parsed.values.FreqMax + "»");
    if (in.CMin > in.CMax && !parsed.capacitorTable)
        messages.Say("емкости --cvar заданы наоборот: наименьшая «" + parsed.values.CMin + "» больше наибольшей «"
                     + parsed.values.CMax + "»");
}

// The numbers as typed, converted; throws the conversion's failure. With a capacitor's file,
// CMin and CMax wait for the file.
struct Numbers {
    calc::TuningInputs inputs;
    std::optional<double> tolerance;
    calc::DialOptions dial;
    std::optional<calc::DriftMeasurement> measuredDrift;
};

Numbers Converted(const Arguments &parsed)
{
    const ValueTexts &v = parsed.values;
    Numbers numbers;
    calc::TuningInputs &in = numbers.inputs;
    in.FreqMin = Value(v.FreqMin);
    in.FreqMax = Value(v.FreqMax);
    if (!parsed.capacitorTable) {
        in.CMin = Value(v.CMin);
        in.CMax = Value(v.CMax);
    }
    in.L1 = Value(v.L1);
    in.C4 = Value(v.C4);
    numbers.tolerance = ValueIfGiven(v.tolerance);
    if (numbers.tolerance)
        *numbers.tolerance += 0.0; // −0 is 0
    numbers.dial.shape = parsed.dialShape;
    numbers.dial.size = ValueIfGiven(v.dialSize);
    if (v.dialAngle)
        numbers.dial.angle = Value(*v.dialAngle);
    numbers.dial.direction = parsed.dialDirection;
    if (v.measuredHz && v.measuredKHz)
        numbers.measuredDrift = calc::DriftMeasurement{Value(*v.measuredHz), Value(*v.measuredKHz)};
    return numbers;
}

std::string Between(double low, double high)
{
    return "от " + calc::NumberText(low, calc::Quantity::Entered, ',') + " до "
           + calc::NumberText(high, calc::Quantity::Entered, ',');
}

// A number beyond what its option takes is wrong usage, as a wrong word is.
std::optional<std::string> OutOfRange(const Numbers &numbers)
{
    if (numbers.tolerance && !(*numbers.tolerance >= 0 && *numbers.tolerance < ToleranceBelow))
        return "допуск --tolerance должен быть от 0 до 100 %, не включая 100";
    const calc::DialOptions &dial = numbers.dial;
    if (dial.size && !(*dial.size >= calc::SmallestDialSize && *dial.size <= calc::LargestDialSize))
        return "размер шкалы --dial-size должен быть " + Between(calc::SmallestDialSize, calc::LargestDialSize) + " мм";
    if (!(dial.angle >= calc::SmallestDialAngle && dial.angle <= calc::LargestDialAngle))
        return "угол шкалы --dial-angle должен быть " + Between(calc::SmallestDialAngle, calc::LargestDialAngle)
               + " градусов";
    if (numbers.measuredDrift && !(numbers.measuredDrift->kHz > 0))
        return "частота в --measured-drift должна быть больше нуля";
    return std::nullopt;
}

// The --measured points converted; a value that does not read as a number is wrong usage,
// said with the point as typed.
struct MeasuredOutcome {
    std::optional<std::vector<calc::MeasuredPoint>> points; // none where none were given
    std::string usageError;
};

MeasuredOutcome MeasuredPoints(const Arguments &parsed)
{
    MeasuredOutcome outcome;
    if (parsed.values.measured.empty())
        return outcome;
    outcome.points.emplace();
    for (const MeasuredTexts &point : parsed.values.measured) {
        try {
            outcome.points->push_back({Value(point.rotation), Value(point.kHz)});
        } catch (const calc::Failure &failure) {
            outcome.usageError = "точка --measured «" + point.rotation + " " + point.kHz + "»: " + failure.Message();
            return outcome;
        }
    }
    return outcome;
}

// The design the line asks for: the capacitor from its file or its law, its ends in the inputs.
// Throws Failure for a file that cannot be read, a negative capacitance, or a law the
// capacitor's ends do not allow.
calc::Design DesignOf(const Arguments &parsed, const Numbers &numbers)
{
    calc::Design design(numbers.inputs, parsed.series, numbers.tolerance, std::nullopt, parsed.fit);
    design.dial = numbers.dial;
    design.dialFor = parsed.dialFor;
    if (parsed.drift.asked)
        design.drift = calc::DriftDesignOf(parsed.drift.tempcos, parsed.drift.compensating, numbers.measuredDrift);
    calc::TuningInputs &inputs = design.inputs;
    if (parsed.capacitorTable) {
        design.capacitor = Capacitor(parsed, inputs);
        inputs.CMin = design.capacitor->CMin;
        inputs.CMax = design.capacitor->CMax;
    }
    if (const std::optional<std::string> negative = NegativeCapacitance(inputs, parsed.capacitorTable.has_value()))
        throw calc::Failure(*negative);
    if (!design.capacitor)
        design.capacitor = Capacitor(parsed, inputs);
    design.coil = CoilAskedOf(parsed.values.coil, Value);
    return design;
}

} // namespace

int RunTool(std::span<const std::string_view> arguments, std::ostream &out, std::ostream &err,
            const DialWriter &writeDial, char reportSeparator)
{
    const Messages messages(err, arguments);
    const Arguments parsed = ParseArguments(arguments);
    if (!parsed.usageError.empty())
        return messages.Usage(parsed.usageError);
    if (parsed.action == Action::Help) {
        out << HelpTitle << Synopsis() << "\n" << OptionsHelp() << HelpEnd;
        return Success;
    }
    if (parsed.action == Action::Version) {
        out << Program << ' ' << TunerVersion << '\n';
        return Success;
    }

    try {
        const Numbers numbers = Converted(parsed);
        if (const std::optional<std::string> reason = OutOfRange(numbers))
            return messages.Usage(*reason);
        // The windows divide by the band's width and say so; the tool says what is wrong.
        if (numbers.inputs.FreqMin == numbers.inputs.FreqMax)
            throw calc::Failure("границы диапазона совпадают");
        const MeasuredOutcome measured = MeasuredPoints(parsed);
        if (!measured.usageError.empty())
            return messages.Usage(measured.usageError);
        calc::Design design = DesignOf(parsed, numbers);
        design.measured = measured.points;

        calc::PartsAnalysis analysis;
        try {
            analysis = calc::AnalyseParts(design, [&messages](const std::string &text) { messages.Say(text); });
        } catch (const calc::Failure &failure) {
            messages.Say(calc::WithFinalPeriod(failure.Message()));
            SayWhatIsReversed(messages, parsed, design.inputs);
            return Failed;
        }
        if (analysis.coil && !analysis.coil->design)
            throw calc::Failure(analysis.coil->refusal);

        if (analysis.alignment && !analysis.alignment->result)
            throw calc::Failure("--measured: " + analysis.alignment->refusal);
        // The drift asked for and refused is a failure of the calculation, though the rest was had.
        if (analysis.drift && !analysis.drift->analysis)
            throw calc::Failure(calc::DriftRefusalText(*analysis.drift, ','));

        // The page first: where it fails, nothing is reported as done.
        if (parsed.dialFile) {
            if (!writeDial)
                throw calc::Failure("этот tuner-calc собран без Qt и шкалу в файл не записывает");
            writeDial(analysis, analysis.dialOptions, *parsed.dialFile);
        }
        out << (parsed.json ? calc::PartsReportJson(analysis) : calc::PartsReportText(analysis, reportSeparator));
        return Success;
    } catch (const calc::Failure &failure) {
        messages.Say(calc::WithFinalPeriod(failure.Message()));
        return Failed;
    }
}

} // namespace cli

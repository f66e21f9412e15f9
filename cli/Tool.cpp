#include "cli/Tool.h"

#include "calc/Failure.h"
#include "calc/NumericField.h"
#include "calc/PartsAnalysis.h"
#include "calc/PartsReport.h"
#include "calc/TuningSolver.h"
#include "cli/Arguments.h"

#include "Version.h"

#include <optional>
#include <string>

namespace cli {
namespace {

constexpr const char *Program = "tuner-calc";
constexpr double ToleranceBelow = 100; // percent: a part of no capacitance at the low corner

// The usage lines, in a usage error and at the head of the help.
constexpr const char *Synopsis =
    "Использование: tuner-calc --band FMIN FMAX --cvar CMIN CMAX --l1 L1 --c4 C4\n"
    "                          [--series E6|E12|E24] [--tolerance PERCENT] [--json]\n";

constexpr const char *MoreHelp = "Подробнее: tuner-calc --help\n";

constexpr const char *HelpTitle =
    "tuner-calc — расчет узла настройки ГПД: емкости C1 и C2, допустимая\n"
    "индуктивность L1, ближайшие стандартные конденсаторы с их допуском и шкала.\n"
    "\n";

constexpr const char *HelpOptions =
    "\n"
    "  --band FMIN FMAX     диапазон перестройки контура, кГц\n"
    "  --cvar CMIN CMAX     емкость переменного конденсатора, пФ\n"
    "  --l1 L1              индуктивность катушки L1, мкГн\n"
    "  --c4 C4              емкость контурного конденсатора С4, пФ\n"
    "  --series E6|E12|E24  ряд стандартных значений, по умолчанию E12\n"
    "  --tolerance PERCENT  допуск конденсаторов, %, от 0 до 100 (не включая);\n"
    "                       по умолчанию 20 для E6, 10 для E12, 5 для E24\n"
    "  --json               результат одним объектом JSON\n"
    "  --help               эта справка\n"
    "  --version            версия программы\n"
    "\n"
    "Числа пишутся с запятой или с точкой. Код выхода: 0 — расчет выполнен,\n"
    "1 — число не прочитано или расчет не удался, 2 — неверный вызов.\n";

// Either mark reads as the decimal separator; the conversion and its messages are the window's.
double Value(const std::string &text)
{
    return calc::TextToValue(text, text.find(',') != std::string::npos ? ',' : '.');
}

int UsageError(std::ostream &err, const std::string &reason)
{
    err << Program << ": " << reason << '\n' << Synopsis << MoreHelp;
    return WrongUsage;
}

} // namespace

int RunTool(std::span<const std::string_view> arguments, std::ostream &out, std::ostream &err)
{
    const Arguments parsed = ParseArguments(arguments);
    if (!parsed.usageError.empty())
        return UsageError(err, parsed.usageError);
    if (parsed.action == Action::Help) {
        out << HelpTitle << Synopsis << HelpOptions;
        return Success;
    }
    if (parsed.action == Action::Version) {
        out << Program << ' ' << TunerVersion << '\n';
        return Success;
    }

    // The square root's own report goes where the window shows its box: before the failure.
    const calc::MathErrorReporter reporting = [&err](const std::string &text) { err << Program << ": " << text << '\n'; };
    try {
        const ValueTexts &v = parsed.values;
        const calc::TuningInputs inputs{Value(v.FreqMin), Value(v.FreqMax), Value(v.CMin),
                                        Value(v.CMax),    Value(v.L1),      Value(v.C4)};
        std::optional<double> tolerance;
        if (v.tolerance) {
            tolerance = Value(*v.tolerance);
            if (!(*tolerance >= 0 && *tolerance < ToleranceBelow))
                return UsageError(err, "допуск --tolerance должен быть от 0 до 100 %, не включая 100");
        }
        const calc::PartsAnalysis analysis = calc::AnalyseParts(inputs, {parsed.series, tolerance}, reporting);
        out << (parsed.json ? calc::PartsReportJson(analysis) : calc::PartsReportText(analysis));
        return Success;
    } catch (const calc::Failure &failure) {
        err << Program << ": " << calc::WithFinalPeriod(failure.Message()) << '\n';
        return Failed;
    }
}

} // namespace cli

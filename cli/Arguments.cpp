#include "cli/Arguments.h"

#include "calc/Failure.h"
#include "calc/report/PartsJson.h"
#include "calc/report/PartsReport.h"
#include "cli/Echo.h"
#include "cli/WordLists.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string>
#include <vector>

namespace cli {
namespace {

constexpr std::string_view Program = "tuner-calc";
constexpr std::string_view UsageStart = "Использование: ";
constexpr std::size_t Width = 80;
constexpr std::size_t HelpColumn = 28;

// Stores an option's values, or says why they do not do: a usage error's reason.
using Store = std::string (*)(Arguments &, std::span<const std::string_view>);

// Keeps the option's values as typed, one in each field, in order: they are read as numbers later.
template <auto... fields>
std::string KeepTexts(Arguments &arguments, std::span<const std::string_view> values)
{
    std::size_t next = 0;
    ((arguments.values.*fields = std::string(values[next++])), ...);
    return {};
}

template <auto field>
std::string KeepCoilText(Arguments &arguments, std::span<const std::string_view> values)
{
    arguments.values.coil.*field = std::string(values[0]);
    return {};
}

// A text of the usage or the help, made only when they are written: most runs write neither.
class Text {
public:
    constexpr Text(const char *literal) : literal(literal) {}
    template <class Make>
    requires std::convertible_to<Make, std::string (*)()>
    constexpr Text(Make make) : make(make) {}

    std::string operator()() const { return make ? make() : std::string(literal); }

private:
    const char *literal = "";
    std::string (*make)() = nullptr;
};

struct Option {
    std::string_view name;
    std::string_view shortName; // empty for most
    std::size_t values = 0;
    Text placeholder; // what the values are, as the usage shows them
    Text help;
    Store store = nullptr;
    bool required = false;
    std::string_view insteadOf; // the required option this one may replace
    bool repeatable = false;
};

std::string Quoted(std::string_view text) { return "«" + Echo(text) + "»"; }

std::string Number(double value) { return calc::NumberText(value, calc::Quantity::Entered, ','); }

// A closed set of words for one option: its keys in order, and what each stands for.
template <class Value>
struct Choice {
    std::string_view key;
    Value value;
    std::string_view meaning; // for the help; empty where the key says it
};

template <class Value>
std::vector<std::string> KeysOf(std::span<const Choice<Value>> choices)
{
    std::vector<std::string> keys;
    for (const Choice<Value> &choice : choices)
        keys.emplace_back(choice.key);
    return keys;
}

// Stores the value the key stands for; a key of none says what is unknown and which keys there are.
template <class Value>
std::string Choose(Value &into, std::span<const Choice<Value>> choices, std::string_view key, std::string_view unknown)
{
    for (const Choice<Value> &choice : choices)
        if (choice.key == key) {
            into = choice.value;
            return std::string();
        }
    return std::string(unknown) + " " + Quoted(key) + ", есть " + Enumeration(KeysOf(choices));
}

std::vector<Choice<calc::Series>> SeriesChoices()
{
    std::vector<Choice<calc::Series>> choices;
    for (const calc::Series series : calc::AllSeries())
        choices.push_back({calc::SeriesName(series), series, ""});
    return choices;
}

std::vector<Choice<calc::PlateLaw>> PlateChoices()
{
    std::vector<Choice<calc::PlateLaw>> choices;
    for (const calc::PlateLaw law : calc::AllPlateLaws())
        choices.push_back({calc::PlateLawKey(law), law, calc::PlateLawName(law)});
    return choices;
}

// The first of each is the default.
const Choice<calc::Fit> FitChoices[] = {{calc::FitKey(calc::Fit::Nearest), calc::Fit::Nearest, "ближайшая"},
                                        {calc::FitKey(calc::Fit::Cover), calc::Fit::Cover, "перекрывающая диапазон"}};
constexpr Choice<calc::DialShape> ShapeChoices[] = {{"round", calc::DialShape::Round, "круглая"},
                                                    {"linear", calc::DialShape::Linear, "линейная"}};
const Choice<calc::DialFor> DialForChoices[] = {
    {calc::DialForKey(calc::DialFor::Trimmed), calc::DialFor::Trimmed, "для деталей после подстройки"},
    {calc::DialForKey(calc::DialFor::Standard), calc::DialFor::Standard, "для стандартной пары без подстройки"},
    {calc::DialForKey(calc::DialFor::Measured), calc::DialFor::Measured, "для контура по точкам --measured"}};
constexpr Choice<calc::DialDirection> DirectionChoices[] = {
    {"cw", calc::DialDirection::Clockwise, "по часовой стрелке"},
    {"ccw", calc::DialDirection::CounterClockwise, "против часовой стрелки"}};

// "lead: a — first, b — second; по умолчанию a".
template <class Value>
std::string ChoiceHelp(std::string_view lead, std::span<const Choice<Value>> choices)
{
    std::vector<std::string> meanings;
    for (const Choice<Value> &choice : choices)
        meanings.push_back(std::string(choice.key) + " — " + std::string(choice.meaning));
    return std::string(lead) + ": " + Joined(meanings, ", ") + "; по умолчанию " + std::string(choices.front().key);
}

template <class Value>
std::string Placeholder(std::span<const Choice<Value>> choices)
{
    return Joined(KeysOf(choices), "|");
}

std::string ToleranceHelp()
{
    std::vector<std::string> tolerances;
    for (const calc::Series series : calc::AllSeries())
        tolerances.push_back(Number(calc::CustomaryTolerance(series)) + " для " + calc::SeriesName(series));
    return "допуск конденсаторов, %, от 0 до 100 (не включая); по умолчанию " + Joined(tolerances, ", ");
}

bool HasEnding(std::string_view path, std::string_view ending)
{
    if (path.size() < ending.size())
        return false;
    return std::equal(ending.begin(), ending.end(), path.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}

// The drift's options each ask for it; a value they refuse is a usage error with their reason,
// the value in it (or its class, after "=") cut as an echo is.
template <class Parse>
std::string DriftValue(Arguments &arguments, std::string_view value, Parse parse)
{
    arguments.drift.asked = true;
    try {
        parse(arguments.drift);
    } catch (const calc::Failure &failure) {
        const std::string_view typed[] = {value, value.substr(std::min(value.find('='), value.size() - 1) + 1)};
        return Shown(failure.Message(), typed);
    }
    return {};
}

std::string ClassNames()
{
    std::vector<std::string> names;
    for (const calc::TempClass tempClass : calc::AllTempClasses())
        names.emplace_back(calc::TempClassName(tempClass));
    return Joined(names, ", ");
}

const std::vector<Option> &Options()
{
    static const std::vector<Option> options = [] {
        return std::vector<Option>{
            {"--band", "", 2, "FMIN FMAX", "диапазон перестройки контура, кГц",
             KeepTexts<&ValueTexts::FreqMin, &ValueTexts::FreqMax>, true, ""},
            {"--cvar", "", 2, "CMIN CMAX", "емкость переменного конденсатора, пФ",
             KeepTexts<&ValueTexts::CMin, &ValueTexts::CMax>, true, ""},
            {"--cvar-table", "", 1, "FILE",
             "переменный конденсатор по измерениям, вместо --cvar: в каждой строке поворот от 0 до 100 % "
             "и емкость, пФ; комментарий после знака #",
             [](Arguments &a, std::span<const std::string_view> v) {
                 a.capacitorTable = std::string(v[0]);
                 return std::string();
             },
             false, "--cvar"},
            {"--l1", "", 1, "L1", "индуктивность катушки L1, мкГн", KeepTexts<&ValueTexts::L1>, true, ""},
            {"--c4", "", 1, "C4", "емкость контурного конденсатора С4, пФ", KeepTexts<&ValueTexts::C4>, true, ""},
            {"--series", "", 1, [] { return Placeholder<calc::Series>(SeriesChoices()); },
             [] {
                 return std::string("ряд стандартных значений, по умолчанию ") + calc::SeriesName(calc::DefaultSeries);
             },
             [](Arguments &a, std::span<const std::string_view> v) {
                 return Choose<calc::Series>(a.series, SeriesChoices(), v[0], "неизвестный ряд");
             },
             false, ""},
            {"--tolerance", "", 1, "PERCENT", ToleranceHelp, KeepTexts<&ValueTexts::tolerance>, false, ""},
            {"--plates", "", 1, [] { return Placeholder<calc::PlateLaw>(PlateChoices()); },
             [] { return ChoiceHelp<calc::PlateLaw>("закон пластин переменного конденсатора", PlateChoices()); },
             [](Arguments &a, std::span<const std::string_view> v) {
                 return Choose<calc::PlateLaw>(a.plates, PlateChoices(), v[0], "неизвестный закон пластин");
             },
             false, ""},
            {"--fit", "", 1, [] { return Placeholder<calc::Fit>(FitChoices); },
             [] { return ChoiceHelp<calc::Fit>("пара стандартных конденсаторов для шкалы и подстройки", FitChoices); },
             [](Arguments &a, std::span<const std::string_view> v) {
                 return Choose<calc::Fit>(a.fit, FitChoices, v[0], "неизвестный подбор пары");
             },
             false, ""},
            {"--json", "", 0, "", "результат одним объектом JSON",
             [](Arguments &a, std::span<const std::string_view>) {
                 a.json = true;
                 return std::string();
             },
             false, ""},
            {"--dial-file", "", 1, "FILE", "записать шкалу для печати в FILE, PDF или SVG по окончанию .pdf или .svg",
             [](Arguments &a, std::span<const std::string_view> v) {
                 if (!HasEnding(v[0], ".pdf") && !HasEnding(v[0], ".svg"))
                     return "файл шкалы " + Quoted(v[0]) + " должен оканчиваться на .pdf или .svg";
                 a.dialFile = std::string(v[0]);
                 return std::string();
             },
             false, ""},
            {"--dial-shape", "", 1, [] { return Placeholder<calc::DialShape>(ShapeChoices); },
             [] { return ChoiceHelp<calc::DialShape>("шкала", ShapeChoices); },
             [](Arguments &a, std::span<const std::string_view> v) {
                 return Choose<calc::DialShape>(a.dialShape, ShapeChoices, v[0], "неизвестная форма шкалы");
             },
             false, ""},
            {"--dial-size", "", 1, "MM",
             [] {
                 return "диаметр круглой или длина линейной шкалы, мм, от " + Number(calc::SmallestDialSize) + " до "
                        + Number(calc::LargestDialSize) + "; по умолчанию " + Number(calc::DefaultRoundSize) + " и "
                        + Number(calc::DefaultLinearSize);
             },
             KeepTexts<&ValueTexts::dialSize>, false, ""},
            {"--dial-angle", "", 1, "DEG",
             [] {
                 return "угол поворота круглой шкалы, градусы, от " + Number(calc::SmallestDialAngle) + " до "
                        + Number(calc::LargestDialAngle) + "; по умолчанию " + Number(calc::DialOptions().angle);
             },
             KeepTexts<&ValueTexts::dialAngle>, false, ""},
            {"--dial-direction", "", 1, [] { return Placeholder<calc::DialDirection>(DirectionChoices); },
             [] { return ChoiceHelp<calc::DialDirection>("частота на круглой шкале растет", DirectionChoices); },
             [](Arguments &a, std::span<const std::string_view> v) {
                 return Choose<calc::DialDirection>(a.dialDirection, DirectionChoices, v[0],
                                                    "неизвестное направление шкалы");
             },
             false, ""},
            {"--dial-for", "", 1, [] { return Placeholder<calc::DialFor>(DialForChoices); },
             [] { return ChoiceHelp<calc::DialFor>("шкала и ее отметки", DialForChoices); },
             [](Arguments &a, std::span<const std::string_view> v) {
                 return Choose<calc::DialFor>(a.dialFor, DialForChoices, v[0], "неизвестный контур шкалы");
             },
             false, ""},
            {"--measured", "", 2, "R F",
             "частота F, кГц, измеренная на собранном контуре при повороте ротора R, %; повторяется для каждой "
             "точки, не меньше двух: настройка по измерениям",
             [](Arguments &a, std::span<const std::string_view> v) {
                 a.values.measured.push_back({std::string(v[0]), std::string(v[1])});
                 return std::string();
             },
             false, "", true},
            {"--drift", "", 0, "",
             "температурный уход контура: коэффициенты деталей, уход в Гц/K у краев и в середине диапазона, "
             "вклад каждой детали и компенсирующий конденсатор в C2 и в C4; его дают и три параметра ниже",
             [](Arguments &a, std::span<const std::string_view>) {
                 a.drift.asked = true;
                 return std::string();
             },
             false, ""},
            {"--tempco", "", 1, "PART=CLASS|PPM",
             [] {
                 return "температурный коэффициент детали PART (l1, c1, c2, c3 или c4): класс (" + ClassNames()
                        + ", C0G как NP0) или число ppm/K от −5000 до 5000; задается для каждой детали, по умолчанию "
                          "C1, C2 и C4 NP0, C3 +50, L1 по катушке (+30, где ее нет)";
             },
             [](Arguments &a, std::span<const std::string_view> v) {
                 return DriftValue(
                     a, v[0], [v](DriftOptions &drift) { drift.tempcos.push_back(calc::ParseTempcoOption(v[0])); });
             },
             false, "", true},
            {"--compensate", "", 1, "CLASS",
             [] {
                 return std::string("класс компенсирующего конденсатора, по умолчанию ")
                        + calc::TempClassName(calc::DefaultCompensatingClass);
             },
             [](Arguments &a, std::span<const std::string_view> v) {
                 return DriftValue(
                     a, v[0], [v](DriftOptions &drift) { drift.compensating = calc::ParseCompensateOption(v[0]); });
             },
             false, ""},
            {"--measured-drift", "", 2, "HZ_PER_K KHZ",
             "уход собранного контура, Гц/K, измеренный на частоте KHZ, кГц: коэффициент L1 берется из него",
             [](Arguments &a, std::span<const std::string_view> v) {
                 a.drift.asked = true;
                 return KeepTexts<&ValueTexts::measuredHz, &ValueTexts::measuredKHz>(a, v);
             },
             false, ""},
            {"--coil", "", 1, "air|CORE",
             "рассчитать намотку L1: air — однослойная на каркасе (с --former и --wire), или кольцо из "
             "карбонильного железа T-37 … T-200 смеси 2, 6 или 7, например T50-6",
             KeepCoilText<&CoilTexts::kind>, false, ""},
            {"--former", "", 1, "MM", "диаметр каркаса катушки, мм", KeepCoilText<&CoilTexts::former>, false, ""},
            {"--former-material", "", 1, FormerMaterialPlaceholder, FormerMaterialHelp,
             KeepCoilText<&CoilTexts::formerMaterial>, false, ""},
            {"--wire", "", 1, "MM", "диаметр провода без изоляции, мм; на кольце для проверки укладки",
             KeepCoilText<&CoilTexts::wire>, false, ""},
            {"--insulation", "", 1, "MM",
             [] {
                 return "толщина изоляции провода, мм; по умолчанию " + Number(calc::EnamelInsulationMm)
                        + " (эмаль), 0 — голый";
             },
             KeepCoilText<&CoilTexts::insulation>, false, ""},
            {"--pitch", "", 1, "MM", "шаг намотки на каркасе, мм; по умолчанию виток к витку",
             KeepCoilText<&CoilTexts::pitch>, false, ""},
            {"--help", "-h", 0, "", "эта справка",
             [](Arguments &a, std::span<const std::string_view>) {
                 a.action = Action::Help;
                 return std::string();
             },
             false, ""},
            {"--version", "-V", 0, "", "версия программы",
             [](Arguments &a, std::span<const std::string_view>) {
                 a.action = Action::Version;
                 return std::string();
             },
             false, ""},
        };
    }();
    return options;
}

const Option *Find(std::string_view name)
{
    const std::vector<Option> &options = Options();
    const auto option = std::find_if(options.begin(), options.end(), [name](const Option &o) {
        return o.name == name || (!o.shortName.empty() && o.shortName == name);
    });
    return option == options.end() ? nullptr : &*option;
}

// Words that stand where an option can: "--anything" and a dash before a letter. A dash before
// a digit or a separator is a negative number (--c4 -5).
bool LooksLikeOption(std::string_view word)
{
    if (word.substr(0, 2) == "--")
        return true;
    return word.size() > 1 && word[0] == '-'
           && ((word[1] >= 'a' && word[1] <= 'z') || (word[1] >= 'A' && word[1] <= 'Z'));
}

std::string ValuesWanted(const Option &option)
{
    switch (option.values) {
    case 0:
        return std::string(option.name) + " не принимает значений";
    case 1:
        return std::string(option.name) + " требует одного значения";
    default:
        return std::string(option.name) + " требует двух значений через пробел";
    }
}

std::string Usage(const Option &option)
{
    std::string usage(option.name);
    if (const std::string placeholder = option.placeholder(); !placeholder.empty())
        usage += " " + placeholder;
    return usage;
}

std::size_t Columns(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Words put on lines of at most Width columns, the first after `start`, the others indented to it.
std::string Wrapped(const std::string &start, const std::vector<std::string> &words)
{
    const std::size_t indent = Columns(start);
    std::string text = start;
    std::size_t column = indent;
    bool first = true;
    for (const std::string &word : words) {
        const std::size_t columns = Columns(word);
        if (!first && column + 1 + columns > Width) {
            text += "\n" + std::string(indent, ' ');
            column = indent;
            first = true;
        }
        if (!first) {
            text += ' ';
            ++column;
        }
        text += word;
        column += columns;
        first = false;
    }
    return text + "\n";
}

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

} // namespace

Arguments ParseArguments(std::span<const std::string_view> arguments)
{
    Arguments parsed;
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    const std::span<const std::string_view> options(arguments.begin(), optionsEnd);
    const auto given = [options](std::string_view a, std::string_view b) {
        return std::find_if(options.begin(), options.end(), [&](std::string_view w) { return w == a || w == b; })
               != options.end();
    };
    if (given("--help", "-h")) {
        parsed.action = Action::Help;
        return parsed;
    }
    if (given("--version", "-V")) {
        parsed.action = Action::Version;
        return parsed;
    }

    std::vector<const Option *> seen;
    const auto isSeen = [&seen](std::string_view name) {
        return std::any_of(seen.begin(), seen.end(), [name](const Option *o) { return o->name == name; });
    };
    for (std::size_t i = 0; i < options.size();) {
        const std::string_view word = options[i];
        const std::size_t equals = word.substr(0, 2) == "--" ? word.find('=') : std::string_view::npos;
        const std::string_view name = word.substr(0, equals);
        const Option *option = Find(name);
        if (!option) {
            parsed.usageError =
                LooksLikeOption(word) ? "неизвестный параметр " + Quoted(name) : "лишний аргумент " + Quoted(word);
            return parsed;
        }
        if (isSeen(option->name) && !option->repeatable) {
            parsed.usageError = "параметр " + Quoted(option->name) + " задан дважды";
            return parsed;
        }
        seen.push_back(option);

        std::vector<std::string_view> values;
        ++i;
        if (equals != std::string_view::npos) {
            if (option->values != 1) {
                parsed.usageError = ValuesWanted(*option);
                return parsed;
            }
            values.push_back(word.substr(equals + 1));
        } else {
            while (values.size() < option->values && i < options.size() && !LooksLikeOption(options[i]))
                values.push_back(options[i++]);
            if (values.size() < option->values) {
                parsed.usageError = ValuesWanted(*option);
                return parsed;
            }
        }
        parsed.usageError = option->store(parsed, values);
        if (!parsed.usageError.empty())
            return parsed;
    }
    if (optionsEnd != arguments.end() && optionsEnd + 1 != arguments.end()) {
        parsed.usageError = "лишний аргумент " + Quoted(optionsEnd[1]);
        return parsed;
    }

    if (isSeen("--cvar") && isSeen("--cvar-table")) {
        parsed.usageError = "--cvar и --cvar-table не задаются вместе";
        return parsed;
    }
    if (isSeen("--plates") && isSeen("--cvar-table")) {
        parsed.usageError = "--plates не задается с --cvar-table: емкость по повороту дает таблица";
        return parsed;
    }
    if (isSeen("--dial-angle") && parsed.dialShape != calc::DialShape::Round) {
        parsed.usageError = "--dial-angle задается только для круглой шкалы";
        return parsed;
    }
    if (parsed.dialFor == calc::DialFor::Measured && !isSeen("--measured")) {
        parsed.usageError = "--dial-for measured задается только вместе с --measured";
        return parsed;
    }
    parsed.usageError = CoilUsageError(parsed.values.coil);
    if (!parsed.usageError.empty())
        return parsed;
    for (const Option &option : Options()) {
        if (!option.required || isSeen(option.name))
            continue;
        const auto instead = std::find_if(Options().begin(), Options().end(),
                                          [&](const Option &o) { return o.insteadOf == option.name; });
        if (instead != Options().end() && isSeen(instead->name))
            continue;
        parsed.usageError = "не задан параметр " + std::string(option.name)
                            + (instead != Options().end() ? " или " + std::string(instead->name) : "");
        return parsed;
    }
    return parsed;
}

std::string Synopsis()
{
    std::vector<std::string> words; // an option with its values is never broken across lines
    const auto append = [&words](const std::string &usage) { words.push_back(usage); };
    for (const Option &option : Options()) {
        if (!option.insteadOf.empty() || !option.shortName.empty())
            continue; // said with the option it replaces; help and version have lines of their own
        const auto instead = std::find_if(Options().begin(), Options().end(),
                                          [&](const Option &o) { return o.insteadOf == option.name; });
        if (instead != Options().end())
            append((option.required ? "(" : "[") + Usage(option) + "|" + Usage(*instead)
                   + (option.required ? ")" : "]"));
        else
            append(option.required ? Usage(option) : "[" + Usage(option) + "]" + (option.repeatable ? "…" : ""));
    }
    std::string synopsis = Wrapped(std::string(UsageStart) + std::string(Program) + " ", words);
    std::vector<std::string> others;
    for (const Option &option : Options())
        if (!option.shortName.empty())
            others.push_back(std::string(option.shortName) + "|" + std::string(option.name));
    return synopsis
           + Wrapped(std::string(Columns(UsageStart), ' ') + std::string(Program) + " ", {Joined(others, " | ")});
}

std::string OptionsHelp()
{
    std::string help;
    for (const Option &option : Options()) {
        std::string start =
            "  " + (option.shortName.empty() ? "" : std::string(option.shortName) + ", ") + Usage(option);
        if (Columns(start) + 2 > HelpColumn) {
            help += start + "\n";
            start.clear();
        }
        start.append(HelpColumn - Columns(start), ' ');
        help += Wrapped(start, Words(option.help()));
    }
    return help;
}

} // namespace cli

#include "cli/Arguments.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace cli {
namespace {

bool IsOption(std::string_view argument) { return argument.size() > 2 && argument.substr(0, 2) == "--"; }

struct Option {
    std::string_view name;
    std::size_t values;
};

constexpr std::array<Option, 7> Options{{
    {"--band", 2},
    {"--cvar", 2},
    {"--l1", 1},
    {"--c4", 1},
    {"--series", 1},
    {"--tolerance", 1},
    {"--json", 0},
}};
constexpr std::array<std::string_view, 4> Required{"--band", "--cvar", "--l1", "--c4"};

// The reason stays one line whatever was typed: control characters show as "?".
std::string Quoted(std::string_view text)
{
    std::string quoted = "«";
    for (const char c : text)
        quoted += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return quoted + "»";
}

std::string ValuesWanted(const Option &option)
{
    switch (option.values) {
    case 0:
        return std::string(option.name) + " не принимает значений";
    case 1:
        return std::string(option.name) + " требует одного значения";
    default:
        return std::string(option.name) + " требует двух значений";
    }
}

std::optional<calc::Series> SeriesNamed(std::string_view name)
{
    for (const calc::Series series : {calc::Series::E6, calc::Series::E12, calc::Series::E24})
        if (name == calc::SeriesName(series))
            return series;
    return std::nullopt;
}

} // namespace

Arguments ParseArguments(std::span<const std::string_view> arguments)
{
    Arguments parsed;
    const auto given = [arguments](std::string_view option) {
        return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
    };
    if (given("--help")) {
        parsed.action = Action::Help;
        return parsed;
    }
    if (given("--version")) {
        parsed.action = Action::Version;
        return parsed;
    }

    std::vector<std::string_view> seen;
    for (std::size_t i = 0; i < arguments.size();) {
        const std::string_view name = arguments[i];
        const auto option = std::find_if(Options.begin(), Options.end(), [&](const Option &o) { return o.name == name; });
        if (option == Options.end()) {
            parsed.usageError = IsOption(name) ? "неизвестный параметр " + Quoted(name)
                                               : "значение " + Quoted(name) + " без параметра";
            return parsed;
        }
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            parsed.usageError = "параметр " + Quoted(name) + " задан дважды";
            return parsed;
        }
        seen.push_back(name);

        std::size_t end = i + 1;
        while (end < arguments.size() && !IsOption(arguments[end]))
            ++end;
        const std::span<const std::string_view> values = arguments.subspan(i + 1, end - i - 1);
        if (values.size() != option->values) {
            parsed.usageError = ValuesWanted(*option);
            return parsed;
        }
        i = end;

        const auto text = [&](std::size_t n) { return std::string(values[n]); };
        if (name == "--band") {
            parsed.values.FreqMin = text(0);
            parsed.values.FreqMax = text(1);
        } else if (name == "--cvar") {
            parsed.values.CMin = text(0);
            parsed.values.CMax = text(1);
        } else if (name == "--l1") {
            parsed.values.L1 = text(0);
        } else if (name == "--c4") {
            parsed.values.C4 = text(0);
        } else if (name == "--series") {
            const std::optional<calc::Series> series = SeriesNamed(values[0]);
            if (!series) {
                parsed.usageError = "неизвестный ряд " + Quoted(values[0]) + ", есть E6, E12 и E24";
                return parsed;
            }
            parsed.series = *series;
        } else if (name == "--tolerance") {
            parsed.values.tolerance = text(0);
        } else {
            parsed.json = true;
        }
    }

    for (const std::string_view name : Required) {
        if (std::find(seen.begin(), seen.end(), name) == seen.end()) {
            parsed.usageError = "не задан параметр " + std::string(name);
            return parsed;
        }
    }
    return parsed;
}

} // namespace cli

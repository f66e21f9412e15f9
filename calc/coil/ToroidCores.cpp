#include "calc/coil/ToroidCores.h"

#include <charconv>
#include <iterator>

namespace calc {
namespace {

constexpr ToroidSize Sizes[] = {
    {"T-37", 9.53, 5.21, 3.25, {40, 30, 32}},        {"T-44", 11.18, 5.82, 4.04, {52, 42, 46}},
    {"T-50", 12.70, 7.70, 4.83, {49, 40, 43}},       {"T-68", 17.50, 9.40, 4.83, {57, 47, 52}},
    {"T-80", 20.20, 12.60, 6.35, {55, 45, 50}},      {"T-94", 23.90, 14.20, 7.92, {84, 70, 0}},
    {"T-106", 26.90, 14.50, 11.10, {135, 116, 133}}, {"T-130", 33.00, 19.80, 11.10, {110, 96, 103}},
    {"T-200", 50.80, 31.80, 14.00, {120, 100, 105}},
};
constexpr int Mixes[] = {2, 6, 7};
constexpr double MixTempcos[] = {95, 35, 30};

// The leading number of `text`, consumed; none where there is no digit.
std::optional<int> TakeNumber(std::string_view &text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

} // namespace

std::span<const ToroidSize> ToroidSizes() { return Sizes; }
std::span<const int> ToroidMixes() { return Mixes; }

double MixTempcoPpm(int mix)
{
    for (std::size_t i = 0; i < std::size(Mixes); ++i)
        if (Mixes[i] == mix)
            return MixTempcos[i];
    return 0;
}

std::optional<ToroidCore> FindToroidCore(std::string_view name)
{
    if (name.empty() || (name.front() != 'T' && name.front() != 't'))
        return std::nullopt;
    name.remove_prefix(1);
    if (!name.empty() && name.front() == '-')
        name.remove_prefix(1);
    if (name.empty() || name.front() == '+' || name.front() == '-')
        return std::nullopt;
    const std::optional<int> number = TakeNumber(name);
    if (!number || name.empty() || name.front() != '-')
        return std::nullopt;
    name.remove_prefix(1);
    if (name.empty() || name.front() == '+' || name.front() == '-')
        return std::nullopt;
    const std::optional<int> mix = TakeNumber(name);
    if (!mix || !name.empty())
        return std::nullopt;
    const std::string sizeName = "T-" + std::to_string(*number);
    for (const ToroidSize &size : Sizes)
        for (std::size_t i = 0; i < std::size(Mixes); ++i)
            if (sizeName == size.name && Mixes[i] == *mix && size.AL[i] > 0)
                return ToroidCore{&size, *mix, size.AL[i], sizeName + "-" + std::to_string(*mix)};
    return std::nullopt;
}

} // namespace calc

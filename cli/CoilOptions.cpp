#include "cli/CoilOptions.h"

#include "cli/Echo.h"

namespace cli {
namespace {

constexpr const char *AirKind = "air";

} // namespace

std::string CoilUsageError(const CoilTexts &texts)
{
    if (!texts.kind) {
        for (const auto &[given, name] :
             {std::pair{&texts.former, "--former"}, std::pair{&texts.wire, "--wire"},
              std::pair{&texts.insulation, "--insulation"}, std::pair{&texts.pitch, "--pitch"}})
            if (*given)
                return std::string(name) + " задается только с --coil";
        return {};
    }
    if (*texts.kind == AirKind) {
        if (!texts.former)
            return "для --coil air не задан параметр --former";
        if (!texts.wire)
            return "для --coil air не задан параметр --wire";
        return {};
    }
    if (!calc::FindToroidCore(*texts.kind))
        return "неизвестная катушка «" + Echo(*texts.kind) + "», есть air и кольца вида T50-6";
    if (texts.former)
        return "--former задается только с --coil air";
    if (texts.pitch)
        return "--pitch задается только с --coil air";
    return {};
}

std::optional<calc::CoilAsked> CoilAskedOf(const CoilTexts &texts, double (*value)(const std::string &))
{
    if (!texts.kind)
        return std::nullopt;
    calc::CoilAsked asked;
    calc::CoilInputs &inputs = asked.inputs;
    if (*texts.kind == AirKind) {
        inputs.kind = calc::CoilKind::Air;
        inputs.former = value(*texts.former);
    } else {
        inputs.kind = calc::CoilKind::Toroid;
        inputs.core = calc::FindToroidCore(*texts.kind);
    }
    if (texts.wire)
        inputs.wire = value(*texts.wire);
    if (texts.insulation)
        inputs.insulation = value(*texts.insulation);
    if (texts.pitch)
        inputs.pitch = value(*texts.pitch);
    return asked;
}

} // namespace cli

#include "cli/CoilOptions.h"

#include "calc/coil/CoilTempco.h"
#include "calc/report/PartsReport.h"
#include "cli/Echo.h"
#include "cli/WordLists.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

namespace cli {
namespace {

constexpr const char *AirKind = "air";

const calc::CoilFormer *FormerNamed(const std::string &name)
{
    const std::span<const calc::CoilFormer> formers = calc::CoilFormers();
    const auto former =
        std::find_if(formers.begin(), formers.end(), [&](const calc::CoilFormer &f) { return name == f.name; });
    return former == formers.end() ? nullptr : &*former;
}

// Each former's name, with its expansion where asked.
std::vector<std::string> FormerNames(bool withExpansion)
{
    std::vector<std::string> names;
    for (const calc::CoilFormer &former : calc::CoilFormers())
        names.push_back(former.name
                        + (withExpansion
                               ? " " + calc::NumberText(former.expansionPpm, calc::Quantity::Entered, ',') + " ppm/K"
                               : std::string()));
    return names;
}

} // namespace

std::string CoilUsageError(const CoilTexts &texts)
{
    if (!texts.kind) {
        for (const auto &[given, name] :
             {std::pair{&texts.former, "--former"}, std::pair{&texts.wire, "--wire"},
              std::pair{&texts.insulation, "--insulation"}, std::pair{&texts.pitch, "--pitch"},
              std::pair{&texts.formerMaterial, "--former-material"}})
            if (*given)
                return std::string(name) + " задается только с --coil";
        return {};
    }
    if (*texts.kind == AirKind) {
        if (texts.formerMaterial && !FormerNamed(*texts.formerMaterial))
            return "неизвестный каркас «" + Echo(*texts.formerMaterial) + "», есть " + Enumeration(FormerNames(false));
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
    if (texts.formerMaterial)
        return "--former-material задается только с --coil air";
    // On a toroid the insulation counts only in the wire's fit, which --wire asks for.
    if (texts.insulation && !texts.wire)
        return "--insulation задается только с --wire";
    return {};
}

std::string FormerMaterialPlaceholder() { return Joined(FormerNames(false), "|"); }

std::string FormerMaterialHelp()
{
    return "материал каркаса для температурного коэффициента катушки: " + Enumeration(FormerNames(true))
           + "; по умолчанию " + calc::CoilFormers().front().name;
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
        if (texts.formerMaterial)
            asked.formerPpm = FormerNamed(*texts.formerMaterial)->expansionPpm;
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

#include "calc/drift/TempClass.h"

#include <cstddef>
#include <string>

namespace calc {
namespace {

struct ClassFacts {
    const char *name;
    double ppm;
};

// In the order of TempClass.
constexpr ClassFacts Facts[] = {{"NP0", 0},     {"P100", 100},  {"N150", -150},   {"N220", -220}, {"N330", -330},
                                {"N470", -470}, {"N750", -750}, {"N1500", -1500}, {"ПС", -150},   {"СМ", 50}};
constexpr TempClass Every[] = {TempClass::NP0,  TempClass::P100, TempClass::N150,  TempClass::N220, TempClass::N330,
                               TempClass::N470, TempClass::N750, TempClass::N1500, TempClass::PS,   TempClass::SM};

// Other spellings a builder types: the EIA name, and the Cyrillic names in small letters.
struct Alias {
    const char *name;
    TempClass tempClass;
};
constexpr Alias Aliases[] = {{"C0G", TempClass::NP0}, {"пс", TempClass::PS}, {"см", TempClass::SM}};

const ClassFacts &FactsOf(TempClass tempClass) { return Facts[static_cast<std::size_t>(tempClass)]; }

std::string LatinUpper(std::string_view text)
{
    std::string upper(text);
    for (char &c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

} // namespace

std::span<const TempClass> AllTempClasses() { return Every; }

const char *TempClassName(TempClass tempClass) { return FactsOf(tempClass).name; }

double TempClassPpm(TempClass tempClass) { return FactsOf(tempClass).ppm; }

std::optional<TempClass> TempClassFromName(std::string_view name)
{
    const std::string upper = LatinUpper(name);
    for (const TempClass tempClass : Every)
        if (upper == FactsOf(tempClass).name)
            return tempClass;
    for (const Alias &alias : Aliases)
        if (upper == alias.name)
            return alias.tempClass;
    return std::nullopt;
}

} // namespace calc

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Iron-powder toroids from the maker's published data: mixes 2 (red), 6 (yellow), 7 (white).
namespace calc {

struct ToroidSize {
    const char *name = ""; // "T-50"
    double outer = 0;      // mm
    double inner = 0;      // mm
    double height = 0;     // mm
    double AL[3] = {};     // µH per 100 turns for mixes 2, 6, 7; 0 where the mix is not made
};

std::span<const ToroidSize> ToroidSizes();
std::span<const int> ToroidMixes(); // 2, 6, 7

// The temperature coefficient of a mix's permeability, ppm/K.
double MixTempcoPpm(int mix);

struct ToroidCore {
    const ToroidSize *size = nullptr;
    int mix = 0;
    double AL = 0;    // µH per 100 turns
    std::string name; // "T-50-6"
};

// "T50-6" or "T-50-6" (t in either case); none for a core or a mix the table lacks.
std::optional<ToroidCore> FindToroidCore(std::string_view name);

} // namespace calc

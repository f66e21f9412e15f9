#pragma once

#include "calc/tank/PlateLaw.h"
#include "calc/tank/TuningSolver.h"

// Designs a builder tries, from the broadcast band to 40 m, each with a capacitor of its own.
struct BuilderDesign {
    const char *name;
    calc::TuningInputs inputs;
};
inline constexpr BuilderDesign BuilderDesigns[] = {
    {"500–600 kHz", {500, 600, 10, 365, 200, 100}},
    {"3500–3800 kHz, 12–365 pF", {3500, 3800, 12, 365, 3, 100}},
    {"5000–5500 kHz, 10–150 pF", {5000, 5500, 10, 150, 2, 100}},
    {"1800–2000 kHz", {1800, 2000, 10, 365, 20, 100}},
    {"7000–7100 kHz, 5–25 pF", {7000, 7100, 5, 25, 1.5, 200}},
};
inline constexpr calc::PlateLaw BuilderLaws[] = {calc::PlateLaw::Slc, calc::PlateLaw::Slf, calc::PlateLaw::Log};

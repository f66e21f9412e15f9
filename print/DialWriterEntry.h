#pragma once

#include "calc/dial/DialGeometry.h"
#include "calc/parts/PartsAnalysis.h"

#include <string>

// The page writer's module as tuner-calc loads it: one function, found by its unmangled name.
// The module and the tool are built together, so the C++ types pass as they are; nothing is
// thrown across: a page not written comes back as its reason.
namespace print {

// Writes the page (see WriteDialPage); false with the reason in failure when it cannot.
using DialWriterEntry = bool(const calc::PartsAnalysis &analysis, const calc::DialOptions &options,
                             const std::string &path, std::string &failure) noexcept;

inline constexpr const char *DialWriterEntryName = "tuner_write_dial_page";

} // namespace print

#pragma once

// The face the windows' layout and the printed page are measured for (the package depends on
// it), asked for by name alone: a face installed under another name may be wider.
namespace print {

inline constexpr const char *FontFamily = "Liberation Sans";

} // namespace print

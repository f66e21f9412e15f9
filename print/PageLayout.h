#pragma once

// Where things go on the A4 page, mm from its top left corner, portrait.
namespace print::page {

inline constexpr double Width = 210;
inline constexpr double Height = 297;
inline constexpr double Margin = 12;
inline constexpr double TitleTop = Margin;
inline constexpr double DialTop = 32;
inline constexpr double CaptionGap = 5;   // from the dial to its caption
inline constexpr double CaptionRoom = 24; // the caption, up to three notes under it, and the space under them
inline constexpr double NoteStep = 4.5;   // from a line of the caption to the next
// The calibration ruler, the parts list and the schematic keep to the bottom of the page.
inline constexpr double RulerTop = 196;
inline constexpr double RulerLength = 100;
inline constexpr double PartsTop = 218;
inline constexpr double PartsWidth = 92;
inline constexpr double SchematicLeft = 120;
inline constexpr double SchematicTop = 216;
inline constexpr double SchematicScale = 0.6; // mm per pixel of the window's drawing

} // namespace print::page

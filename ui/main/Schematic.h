#pragma once

#include <QImage>

inline constexpr int SchematicWidth = 127;
inline constexpr int SchematicHeight = 109;

// The tuning unit as the main window shows it: L1 and C4 across the rails, C1 in series
// with C2 parallel to the variable C3. Black on white, monochrome, 127 × 109 pixels; at a higher
// device pixel ratio the same drawing at device resolution, an image of that ratio.
QImage SchematicBitmap(qreal devicePixelRatio = 1);

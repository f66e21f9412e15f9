#pragma once

class QPainter;

inline constexpr int SchematicWidth = 127;
inline constexpr int SchematicHeight = 109;

// The tuning unit as the main window shows it: L1 and C4 across the rails, C1 in series with
// C2 parallel to the variable C3. Black, in the painter's units as the bitmap's pixels, within
// 127 × 109 of them: the window's bitmap and the printed page draw the same lines.
void PaintSchematic(QPainter &painter);

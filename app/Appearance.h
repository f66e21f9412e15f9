#pragma once

#include <QFont>

class QStyle;
class QWidget;

inline constexpr int WindowFontPixels = 11;
inline constexpr int ToolTipDelayMs = 500;
inline constexpr int ToolTipDurationMs = 2500;

// The stand-in for "MS Sans Serif" at a pixel height: Liberation Sans, whatever the user's font set-up.
QFont DesignFont(int pixelSize);

// The application style: the platform's own, with tooltips after ToolTipDelayMs.
QStyle *CreateApplicationStyle();

// Gives a designed window its window font and the pixel sizes its design marks
// on controls (dynamic property "pixelSize"), and makes every hint disappear
// after ToolTipDurationMs.
void ApplyDesign(QWidget *window);

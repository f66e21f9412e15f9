#pragma once

#include "print/SchematicDrawing.h"

#include <QImage>

// The schematic as the main window's image box shows it: black on white, monochrome, 127 × 109
// pixels; at a higher device pixel ratio the same drawing at device resolution, an image of that ratio.
QImage SchematicBitmap(qreal devicePixelRatio = 1);

#pragma once

#include <QImage>

// The schematic drawn now, as the main window's image box shows it: black on white, monochrome,
// 127 × 109 pixels at a device pixel ratio of 1, the same drawing at device resolution at a higher one.
QImage RenderedSchematic(qreal devicePixelRatio);

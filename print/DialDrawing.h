#pragma once

#include "calc/dial/DialGeometry.h"
#include "print/DialContent.h"

#include <QSizeF>

class QPainter;
class QPointF;

// The dial itself, round or a slide-rule, in millimetres at 1:1.
namespace print {

// The room the dial takes on the page: its width, and its height from the top of the scale
// (the band's red edge marks stand out beyond it) to the lowest thing drawn.
QSizeF DialExtent(const calc::DialOptions &options);

// Whether the round dial's logging scale finds room inside the frequency labels, its ticks at
// least half a millimetre long (a slide-rule's always does).
bool LogScaleFits(const DialContent &content, const calc::DialOptions &options);

// Paints the dial with the middle of its top edge at `top`.
void PaintDial(QPainter &painter, const DialContent &content, const calc::DialOptions &options, QPointF top);

} // namespace print

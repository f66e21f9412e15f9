#include "ui/main/SchematicView.h"

#include "ui/main/Schematic.h"

#include <QEvent>
#include <QPixmap>

SchematicView::SchematicView(QWidget *parent) : QLabel(parent) { Render(); }

// A widget learns from this event, sent to every widget of the window, that the window moved to
// another screen and so may have another device pixel ratio (Qt 6.4 has no event for the ratio).
bool SchematicView::event(QEvent *event)
{
    if (event->type() == QEvent::ScreenChangeInternal && pixmap().devicePixelRatio() != devicePixelRatioF())
        Render();
    return QLabel::event(event);
}

void SchematicView::Render() { setPixmap(QPixmap::fromImage(SchematicBitmap(devicePixelRatioF()))); }

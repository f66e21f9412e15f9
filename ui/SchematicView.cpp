#include "ui/SchematicView.h"

#include "ui/Schematic.h"

#include <QEvent>
#include <QPixmap>

SchematicView::SchematicView(QWidget *parent) : QLabel(parent) { Render(); }

// Qt 6.4 tells a widget of its window's move to another screen, and so of a new device pixel
// ratio, only by this event; it reaches every widget of the window.
bool SchematicView::event(QEvent *event)
{
    if (event->type() == QEvent::ScreenChangeInternal && pixmap().devicePixelRatio() != devicePixelRatioF())
        Render();
    return QLabel::event(event);
}

void SchematicView::Render() { setPixmap(QPixmap::fromImage(SchematicBitmap(devicePixelRatioF()))); }

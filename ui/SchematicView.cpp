#include "ui/SchematicView.h"

#include "ui/Schematic.h"

#include <QPixmap>

SchematicView::SchematicView(QWidget *parent) : QLabel(parent) { Render(); }

// The window may move to a screen of another ratio: the next paint draws for that one.
void SchematicView::paintEvent(QPaintEvent *event)
{
    if (pixmap().devicePixelRatio() != devicePixelRatioF())
        Render();
    QLabel::paintEvent(event);
}

void SchematicView::Render() { setPixmap(QPixmap::fromImage(SchematicBitmap(devicePixelRatioF()))); }

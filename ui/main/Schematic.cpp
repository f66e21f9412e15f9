#include "ui/main/Schematic.h"

#include <QPainter>
#include <QtMath>

QImage SchematicBitmap(qreal devicePixelRatio)
{
    // QPainter cannot paint on a monochrome image: draw in colour, then reduce.
    QImage canvas(qCeil(SchematicWidth * devicePixelRatio), qCeil(SchematicHeight * devicePixelRatio),
                  QImage::Format_RGB32);
    canvas.setDevicePixelRatio(devicePixelRatio);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        PaintSchematic(painter);
    }
    return canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

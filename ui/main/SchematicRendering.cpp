#include "ui/main/SchematicRendering.h"

#include "print/SchematicDrawing.h"

#include <QPainter>
#include <QtMath>

QImage RenderedSchematic(qreal devicePixelRatio)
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

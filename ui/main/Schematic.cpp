#include "ui/main/Schematic.h"

#include "StoredSchematic.h"
#include "ui/main/SchematicRendering.h"

QImage SchematicBitmap(qreal devicePixelRatio)
{
    if (devicePixelRatio != 1)
        return RenderedSchematic(devicePixelRatio);
    // Drawn when the program was built: at start the window draws no curves, whose code
    // would be read in for this one image.
    QImage bitmap(StoredSchematic, SchematicWidth, SchematicHeight, StoredSchematicBytesPerLine, QImage::Format_Mono);
    bitmap.setColorTable({StoredSchematicColours[0], StoredSchematicColours[1]});
    return bitmap;
}

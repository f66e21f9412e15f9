// Writes the schematic's bitmap at a device pixel ratio of 1 as a C++ header, so that the
// program shows it at start without drawing it. Usage: store_schematic HEADER
#include "ui/main/SchematicRendering.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s HEADER\n", argv[0]);
        return 2;
    }
    const QImage bitmap = RenderedSchematic(1);
    std::FILE *header = std::fopen(argv[1], "w");
    if (header == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(header, "// Written by store_schematic from the schematic's drawing.\n#pragma once\n\n");
    std::fprintf(header, "inline constexpr int StoredSchematicBytesPerLine = %d;\n", int(bitmap.bytesPerLine()));
    std::fprintf(header, "inline constexpr unsigned StoredSchematicColours[] = {0x%08x, 0x%08x};\n", bitmap.color(0),
                 bitmap.color(1));
    std::fprintf(header, "inline constexpr unsigned char StoredSchematic[] = {");
    for (qsizetype i = 0; i < bitmap.sizeInBytes(); ++i)
        std::fprintf(header, "%s0x%02x,", i % 16 == 0 ? "\n    " : " ", bitmap.constBits()[i]);
    std::fprintf(header, "\n};\n");
    return std::fclose(header) == 0 ? 0 : 1;
}

// Writes the application icon as a PNG of the given size, each icon pixel a square block.
#include "app/ApplicationIcon.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE FILE.png\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[1]);
    return ApplicationIconImage(size).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}

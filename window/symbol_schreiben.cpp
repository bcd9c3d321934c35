// Writes the window's icon as a PNG file, for installing beside the program.
#include "emblem.h"

#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s file.png\n", argv[0]);
        return 2;
    }
    return Emblem_Symbol().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

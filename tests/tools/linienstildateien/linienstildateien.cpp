// Rebuilds the shipped line-style files: linienstildateien [folder]
// (default: the source tree's data folder).
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "tools/linienstildateien/linienstildateien.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZERAVIN_QUELLDATEN);
    QDir().mkpath(ordner);
    if (!linienstilvorgabendateienschreiben(ordner)) {
        std::fprintf(stderr, "Die Linienstildateien konnten nicht geschrieben werden.\n");
        return 1;
    }
    return 0;
}

// Replay main of the test build: feeds every file of the folders (or the
// files) named on the command line to the target once, in name order, so
// that the checked-in corpus runs under the sanitizers without libFuzzer.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse);

int main(int argc, char **argv)
{
    QStringList dateien;
    for (int i = 1; i < argc; ++i) {
        const QString pfad = QString::fromLocal8Bit(argv[i]);
        const QFileInfo info(pfad);
        if (info.isDir()) {
            const QDir ordner(pfad);
            for (const QString &name : ordner.entryList(QDir::Files, QDir::Name))
                dateien << ordner.filePath(name);
        } else if (info.isFile()) {
            dateien << pfad;
        }
    }
    if (dateien.isEmpty()) {
        std::fprintf(stderr, "Aufruf: %s <Korpusordner oder Dateien>... (keine Eingabe gefunden)\n", argv[0]);
        return 2;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (const QString &pfad : dateien) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "nicht lesbar: %s\n", qPrintable(pfad));
            return 1;
        }
        const QByteArray inhalt = datei.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(inhalt.constData()), size_t(inhalt.size()));
    }
    std::printf("%lld Eingaben wiederholt\n", static_cast<long long>(dateien.size()));
    return 0;
}

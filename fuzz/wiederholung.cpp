// Replay main of the test build: feeds every file of the folders (or the
// files) named on the command line to the target in name order and then
// backwards, so that the checked-in corpus runs under the sanitizers without
// libFuzzer and shows that no input depends on the one before.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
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
    QList<QByteArray> inhalte;
    for (const QString &pfad : dateien) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "nicht lesbar: %s\n", qPrintable(pfad));
            return 1;
        }
        inhalte << datei.readAll();
    }
    const auto einmal = [&](qsizetype i) {
        const QByteArray &inhalt = inhalte[i];
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(inhalt.constData()), size_t(inhalt.size()));
        return fuzzhilfe::zustandsabdruck();
    };
    // Once in name order, then backwards: each input must leave the same
    // state whichever input ran before it (the state between inputs is reset).
    QList<QByteArray> abdruecke;
    for (qsizetype i = 0; i < inhalte.size(); ++i)
        abdruecke << einmal(i);
    for (qsizetype i = inhalte.size() - 1; i >= 0; --i) {
        if (einmal(i) != abdruecke[i]) {
            std::fprintf(stderr, "Ergebnis hängt von der Eingabe davor ab: %s\n", qPrintable(dateien[i]));
            return 1;
        }
    }
    std::printf("%lld Eingaben in beiden Reihenfolgen wiederholt\n", static_cast<long long>(dateien.size()));
    return 0;
}

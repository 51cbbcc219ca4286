// Fuzz target of the macro's picture placing: the input's first byte
// chooses the extension, the rest is the file. A picture placed must be one
// entry with a readable picture (and a mask of its size when it has one).
#include <QImage>

#include "fuzzhilfe.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/objektspeicher.h"
#include "styles/makrobitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    if (groesse < 1)
        return 0;
    fuzzhilfe::neuezeichnung();
    static const char *const endungen[] = {"a.png", "a.jpg", "a.gif", "a.bmp", "a.svg", "a.tif"};
    const QString datei = fuzzhilfe::dateischreiben(QString::fromLatin1(endungen[daten[0] % 6]), daten + 1, groesse - 1);
    const int32_t vorher = speicher.objektanzahl;
    makrobitmap(datei, 0, 0, 10, 10);
    if (speicher.objektanzahl > vorher + 1)
        fuzzhilfe::fehler("mehr als ein Bild platziert");
    if (speicher.objektanzahl == vorher + 1) {
        QImage bild, maske;
        uint8_t transparent = 0;
        if (!bitmapbildlesen(speicher.objektanzahl, bild, transparent))
            fuzzhilfe::fehler("platziertes Bild nicht lesbar");
        if (alphamaskepruefen(speicher.objektanzahl) &&
            (!alphamaskelesen(speicher.objektanzahl, maske) || maske.size() != bild.size()))
            fuzzhilfe::fehler("Maske passt nicht zum Bild");
    }
    return 0;
}

// Fuzz target of the raster commands on a damaged picture entry, as a plan
// file can bring one: the input's first byte chooses the picture's size, the
// rest is taken as the entry's alpha-mask stream (a BMP image of any size,
// or no image at all). The alpha step, the soft edge, the resolution
// reduction, the clean-up and the tracing run on it; none may crash, and
// the picture and its mask must come out at one size.
#include <QImage>

#include "fuzzhilfe.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"
#include "raster/alphamaske.h"
#include "raster/bildfilter.h"
#include "raster/vektorisierung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    if (groesse < 1)
        return 0;
    fuzzhilfe::neuezeichnung();
    global.zoomfaktor = 1.0;
    const int breite = 1 + (daten[0] & 0x0F), hoehe = 1 + (daten[0] >> 4);
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, (x + y) % 3 == 0 ? qRgb(255, 255, 255) : qRgb(40 * x, 20 * y, 0));
    bitmaperzeugen(bild, 0, 0, breite, 0, 0, hoehe, 1);
    const int32_t e = speicher.objektanzahl;
    erstellschrittsetzen(e, speicher.undoschritt);
    tbilddaten *record = recordlesen<tbilddaten>(e);
    if (!record)
        fuzzhilfe::fehler("kein Bild angelegt");
    record->maskenstrom = QByteArray(reinterpret_cast<const char *>(daten + 1), qsizetype(groesse - 1));
    record->mitmaske = 1;
    speicher.objektmarkiert[e] = 1;
    speicher.auswahlvorhanden = 1;
    global.gewaehltesbild = e;

    Meldungsskript skript;
    alphatransparenzaendern(-25.5f);
    randweichzeichnen(25);
    aufloesungreduzieren(50);
    einzelpixelentfernen();
    global.gewaehltesbild = speicher.objektanzahl >= e ? e : 0;
    bildvektorisieren();

    // The entry that holds the picture now, with a mask of its size.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (!eintraglebt(i) || speicher.objekttyp[i] != 16)
            continue;
        QImage jetzt, maske;
        uint8_t transparent = 0;
        if (bitmapbildlesen(i, jetzt, transparent) && alphamaskepruefen(i) && alphamaskelesen(i, maske) &&
            maske.size() != jetzt.size())
            fuzzhilfe::fehler("Maske und Bild verschieden gross");
    }
    return 0;
}

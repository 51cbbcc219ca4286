#include "kernel/speicher/objektkopien.h"

#include <algorithm>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"

int32_t verlaufpolygonerzeugen(uint8_t art, uint32_t farbe1, uint32_t farbe2, uint8_t hls,
                               uint8_t gegenuhrzeigersinn)
{
    // Type 7 runs across two polygons: the buffer holds both, the first
    // count marks where the second begins.
    const bool zweipolygone = art == 7 || art == 57 || art == 107;
    const int32_t gesamt = zweipolygone ? erzeugung.verlaufpunktanzahl : speicher.punktanzahl;
    const int32_t n = std::clamp(gesamt, 0, punktpuffermaximum);
    if (n < 1)
        return 0;
    Tpolygondaten *verlauf = neuereintrag<Tpolygondaten>(6, false, false);
    if (!verlauf)
        return 0;
    polygonpunktfelderanlegen(*verlauf, uint16_t(n));
    for (int32_t i = 1; i <= n; ++i) {
        verlauf->xwerte[std::size_t(i - 1)] = speicher.punktex[i] * global.zoomfaktor + speicher.ursprungx;
        verlauf->ywerte[std::size_t(i - 1)] = speicher.punktey[i] * global.zoomfaktor + speicher.ursprungy;
    }
    verlauf->teilpunktzahl = zweipolygone ? uint16_t(std::clamp(speicher.punktanzahl, 0, n)) : 0;
    verlauf->farbe = farbe1;
    verlauf->verlaufendfarbe = farbe2;
    uint8_t verlaufart = art;
    if (hls == 1) {
        verlaufart = uint8_t(verlaufart + 50);
        if (gegenuhrzeigersinn == 1)
            verlaufart = uint8_t(verlaufart + 100);
    }
    verlauf->verlaufart = verlaufart;
    verlauf->folie = global.aktivefolie;
    verlauf->planteil = global.aktiverplanteil;
    verlauf->transparenz = 0;
    speicher.punktanzahl = 0;
    return speicher.objektanzahl;
}

int32_t metafileerzeugen(int32_t wert, QByteArray metafile, double x1, double y1, double x2, double y2,
                         double x3, double y3)
{
    // Every caller passes 0, and the record keeps no such value.
    Q_UNUSED(wert);
    tmetafiledaten *record = neuereintrag<tmetafiledaten>(38, false, false);
    if (!record)
        return 0;
    bildeckensetzen(*record, x1, y1, x2, y2, x3, y3);
    record->metafilestrom = std::move(metafile);
    record->folie = global.aktivefolie;
    record->planteil = global.aktiverplanteil;
    return speicher.objektanzahl;
}

int32_t metafilekopieren(int32_t position)
{
    if (speicher.objekttyp[position] != 38)
        return 0;
    const tmetafiledaten *quelle = recordansehen<tmetafiledaten>(position);
    if (!quelle)
        return 0;
    // The source's record is read before the insertion: a new slot may
    // grow the table and move the record pointers, not the records.
    const tmetafiledaten kopie = *quelle;
    tmetafiledaten *ziel = neuereintrag<tmetafiledaten>(38, false, false);
    if (!ziel)
        return 0;
    // The corners are taken as they are (not through the zoom and back), so
    // the copy equals its source exactly.
    *ziel = kopie;
    return speicher.objektanzahl;
}

int32_t bitmapkopieren(int32_t position)
{
    const uint8_t typ = speicher.objekttyp[position];
    const tbilddaten *quelle = recordansehen<tbilddaten>(position);
    if (!quelle || (typ != 16 && typ != 39))
        return 0;
    // The streams are shared until one side changes (copy on write), so a
    // copy never allocates the picture a second time; the decoded copy is
    // left behind and made again when the copy is drawn.
    tbilddaten kopie = *quelle;
    kopie.bildcache.reset();
    kopie.cachegueltig = 0;
    tbilddaten *ziel = neuereintrag<tbilddaten>(typ, false, false);
    if (!ziel)
        return 0;
    *ziel = std::move(kopie);
    return speicher.objektanzahl;
}

/*
 * Edits the alpha mask of the chosen picture, either by shifting its opacity or by drawing a soft
 * edge into it. Both commands run inside bildbefehlausfuehren, work on a mask fetched at the
 * picture's size, and store it only at the end through one common step that takes the undo copy
 * first. The pixel rules are separate functions that touch nothing but the mask they are given.
 */
#include "raster/alphamaske.h"

#include <algorithm>

#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "platform/runden.h"
#include "raster/bildfilter.h"
#include "raster/bitmapstatus.h"
#include "raster/pixelbild.h"

namespace {

// The mask of the picture entry at its size, or a new opaque one (neu).
Pixelbild maskeholen(int32_t eintrag, const Pixelbild &bild, bool &neu)
{
    Pixelbild maske;
    neu = !bildmaskelesen(eintrag, bild.breite(), bild.hoehe(), maske);
    if (neu)
        maske = Pixelbild(bild.breite(), bild.hoehe(), weissfarbe);
    return maske;
}

void maskespeichern(int32_t eintrag, Pixelbild &maske)
{
    // The undo copy comes before the change, and the entry may have another number afterwards. 0
    // means it was not found again, so nothing is stored.
    eintrag = bildschnappschuss(eintrag);
    if (eintrag == 0)
        return;
    alphamaskesetzen(eintrag, std::move(maske.bild()));
    meldewege().zeichnung->figurzeichnen();
}

// One stroke of a frame: from (x, y) n pixels in the direction (dx, dy),
// the start pixel included, the end pixel left out.
void strich(Pixelbild &maske, int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t n, uint32_t farbe)
{
    for (int32_t k = 0; k < n; ++k)
        maske.setzen(x + k * dx, y + k * dy, farbe);
}

// Row y of the mask after the step; background pixels stay.
void alphazeile(Pixelbild &maske, int32_t y, float schritt)
{
    uint32_t *z = maske.zeile(y);
    for (int32_t x = 0, w = maske.breite(); x < w; ++x) {
        // The alpha byte is left out of the background test: 0xFF000000 counts as background just
        // as 0 does.
        const uint32_t p = z[x] & 0xFFFFFFu;
        if (p == 0)
            continue;
        z[x] = 0xFF000000u | (uint32_t(alphakanal(uint8_t(p >> 16), schritt)) << 16) |
               (uint32_t(alphakanal(uint8_t(p >> 8), schritt)) << 8) | alphakanal(uint8_t(p), schritt);
    }
}

} // namespace

uint8_t alphakanal(uint8_t wert, float schritt)
{
    // The lower bound 1 keeps a faded pixel from turning into background, which later steps would
    // skip: 10 with step -50 gives 1, not 0.
    return kanalschritt(wert, schritt, 1.0f);
}

void alphaschrittanwenden(Pixelbild &maske, float schritt)
{
    for (int32_t y = 0; y < maske.hoehe(); ++y)
        alphazeile(maske, y, schritt);
}

void hintergrundausblenden(const Pixelbild &bild, Pixelbild &maske)
{
    // Only the shared top left area is visited, so differing sizes cannot lead past a row.
    const int32_t w = std::min(bild.breite(), maske.breite()), h = std::min(bild.hoehe(), maske.hoehe());
    for (int32_t y = 0; y < h; ++y) {
        const uint32_t *q = bild.zeile(y);
        uint32_t *m = maske.zeile(y);
        for (int32_t x = 0; x < w; ++x)
            if ((q[x] & 0xFFFFFFu) == 0xFFFFFFu)
                m[x] = 0xFF000000u;
    }
}

int32_t randbreite(int32_t breite, int32_t hoehe, int32_t wunsch)
{
    int32_t w = wunsch;
    // The sides are checked one after the other, so the shorter one decides: 100 x 40 with a wish
    // of 20 passes the width (33.3) and is cut to 13 by the height. A side of 1 gives 0.
    if (w > breite / 3.0)
        w = int32_t(runden(breite / 3.0));
    if (w > hoehe / 3.0)
        w = int32_t(runden(hoehe / 3.0));
    return w;
}

void randzeichnen(Pixelbild &maske, int32_t w)
{
    const int32_t breite = maske.breite(), hoehe = maske.hoehe();
    for (int32_t i = 0; i <= w; ++i) {
        // The grey rises from 0 at the border to 255 at frame w; for w = 4 the levels are 0, 64,
        // 128, 191, 255. w must not be 0, as it is the divisor.
        const uint8_t g = uint8_t(runden(255.0 / w * i));
        const uint32_t farbe = rgbfarbe(g, g, g);
        const int32_t rechts = breite - i, unten = hoehe - i;
        // (i, i) -> (rechts, i) -> (rechts, unten) -> (i, unten) -> (i, i).
        strich(maske, i, i, 1, 0, rechts - i, farbe);
        // Each stroke leaves out its end pixel because the next one starts there.
        strich(maske, rechts, i, 0, 1, unten - i, farbe);
        strich(maske, rechts, unten, -1, 0, rechts - i, farbe);
        strich(maske, i, unten, 0, -1, unten - i, farbe);
    }
}

void alphatransparenzaendern(float schritt)
{
    bildbefehlausfuehren([schritt](Bitmapvorgang &vorgang, int32_t e, Bildobjekt &objekt) {
        bool neu = false;
        Pixelbild maske = maskeholen(e, objekt.bild, neu);
        // Only a new mask takes its background from the white pixels; a stored one already carries
        // its own.
        if (neu && objekt.transparent == 1)
            hintergrundausblenden(objekt.bild, maske);
        vorgang.formzeigen(QStringLiteral("Alphatransparenz ändern"));
        for (int32_t y = 0, h = maske.hoehe(); y < h; ++y) {
            if (!vorgang.fortschritt(zeilenprozent(y, h)))
                break;
            alphazeile(maske, y, schritt);
        }
        // After a cancel the mask is partly changed, so it is dropped here, before any undo step
        // is taken.
        if (vorgang.abgebrochen())
            return;
        vorgang.formschliessen();
        maskespeichern(e, maske);
    });
}

void randweichzeichnen(int32_t breite)
{
    bildbefehlausfuehren([breite](Bitmapvorgang &, int32_t e, Bildobjekt &objekt) {
        bool neu = false;
        Pixelbild maske = maskeholen(e, objekt.bild, neu);
        const int32_t w = randbreite(maske.breite(), maske.hoehe(), breite);
        if (w < 1)
            return; // a picture one pixel across has no edge band
        randzeichnen(maske, w);
        // This has to follow the frames, which overwrite background pixels in the band with their
        // grey. It therefore runs for stored masks too.
        if (objekt.transparent == 1)
            hintergrundausblenden(objekt.bild, maske);
        maskespeichern(e, maske);
    });
}

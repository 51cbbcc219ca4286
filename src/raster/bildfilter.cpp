/*
 * Runs the picture filters of the program: tone changes, clean-up passes and the reduction of the
 * resolution. Each command goes through bildbefehlausfuehren, which checks and reads the chosen
 * picture, and then through a frame that applies a pixel rule row by row. Results are computed
 * first and stored last, after bildschnappschuss has taken the undo copy and found the entry
 * again. The same rules also serve plain functions that work on a picture without form, undo or
 * storage.
 */
#include "raster/bildfilter.h"

#include <new>

#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/leinwandbild.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "raster/bitmapstatus.h"
#include "raster/pixelbild.h"

namespace {

// The channels of a pixel word changed by a rule on (r, g, b).
template <class Regel> void jedespixel(Pixelbild &bild, int32_t y, Regel regel)
{
    uint32_t *z = bild.zeile(y);
    for (int32_t x = 0, w = bild.breite(); x < w; ++x) {
        const uint32_t p = z[x];
        int32_t r = int32_t((p >> 16) & 0xFFu), g = int32_t((p >> 8) & 0xFFu), b = int32_t(p & 0xFFu);
        regel(r, g, b);
        // The channels are not masked here, so a rule must leave each within 0..255; a larger
        // value would spill into the neighbouring channel. Alpha is set to opaque whatever it was.
        z[x] = 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    }
}

void grau(int32_t &r, int32_t &g, int32_t &b)
{
    // The three arguments are read before the assignment, so all channels get the grey of the old
    // colour.
    r = g = b = luminanz(r, g, b);
}
void invers(int32_t &r, int32_t &g, int32_t &b)
{
    r = 255 - r;
    g = 255 - g;
    b = 255 - b;
}
void stufen(int32_t &r, int32_t &g, int32_t &b)
{
    r = stufenkanal(uint8_t(r));
    g = stufenkanal(uint8_t(g));
    b = stufenkanal(uint8_t(b));
}

// The end of a pass: unless it was cancelled, the form closed, one undo
// step, the new picture stored and the object drawn again.
void bildablegen(Bitmapvorgang &vorgang, int32_t e, QImage &bild)
{
    if (vorgang.abgebrochen())
        return;
    vorgang.formschliessen();
    // From here on only the returned number is valid, since the undo copy may have moved the
    // entry.
    e = bildschnappschuss(e);
    if (e == 0)
        return;
    bitmapersetzen(e, std::move(bild));
    meldewege().zeichnung->objektzeichnen(e);
}

// The frame of the tone filters: read, the rule row by row with the progress
// form, and the store unless cancelled.
template <class Regel> void tonrahmen(const QString &titel, Regel regel)
{
    bildbefehlausfuehren([&](Bitmapvorgang &vorgang, int32_t e, Bildobjekt &objekt) {
        // The rule works directly on the picture read for this command. A cancelled pass leaves it
        // half changed, but bildablegen then does not store it.
        Pixelbild &bild = objekt.bild;
        vorgang.formzeigen(titel);
        for (int32_t y = 0, h = bild.hoehe(); y < h; ++y) {
            if (!vorgang.fortschritt(zeilenprozent(y, h)))
                break;
            jedespixel(bild, y, regel);
        }
        bildablegen(vorgang, e, bild.bild());
    });
}

// The frame of the clean-up filters: the rule reads the picture as it was
// and writes a copy, row by row from row 1.
template <class Regel> void bereinigungsrahmen(const QString &titel, Regel regel)
{
    bildbefehlausfuehren([&](Bitmapvorgang &vorgang, int32_t e, Bildobjekt &objekt) {
        const Pixelbild &bild = objekt.bild;
        Pixelbild kopie = bild;
        // QImage shares its pixels between copies. Detaching first keeps the writes out of the
        // source, and a copy that could not be allocated shows up as a null image.
        kopie.bild().detach();
        if (kopie.bild().isNull())
            throw std::bad_alloc();
        vorgang.formzeigen(titel);
        for (int32_t y = 1, h = bild.hoehe(); y < h; ++y) {
            if (!vorgang.fortschritt(zeilenprozent(y, h)))
                break;
            // Column 0 is skipped like row 0, so both keep their colours; the rules look at x - 1
            // and y - 1.
            for (int32_t x = 1, w = bild.breite(); x < w; ++x) {
                uint32_t neu = 0;
                if (regel(bild, x, y, neu))
                    kopie.setzen(x, y, neu);
            }
        }
        bildablegen(vorgang, e, kopie.bild());
    });
}

// A pixel whose eight neighbours all share one colour other than its own.
bool einzelpixel(const Pixelbild &b, int32_t x, int32_t y, uint32_t &neu)
{
    // The upper left neighbour serves as the reference; the seven others are compared with it, and
    // it becomes the new colour.
    const uint32_t r = b.farbe(x - 1, y - 1);
    if (b.farbe(x, y) == r)
        return false;
    const int32_t nachbarn[7][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {0, -1}, {1, -1}};
    for (const auto &n : nachbarn)
        if (b.farbe(x + n[0], y + n[1]) != r)
            return false;
    neu = r;
    return true;
}

// A non-white pixel inside an area of its own colour: all four edge
// neighbours and at least three of the diagonal ones share it.
bool innenpixel(const Pixelbild &b, int32_t x, int32_t y, uint32_t &neu)
{
    const uint32_t c = b.farbe(x, y);
    if (c == weissfarbe)
        return false;
    int32_t kanten = 0, alle = 0;
    const int32_t kante[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const int32_t diagonal[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto &n : kante)
        if (b.farbe(x + n[0], y + n[1]) == c)
            ++kanten;
    alle = kanten;
    for (const auto &n : diagonal)
        if (b.farbe(x + n[0], y + n[1]) == c)
            ++alle;
    // Both tests are needed: three edges and four diagonals also make 7, yet such a pixel lies on
    // an outline and stays. Four edges and two diagonals make 6 and stay as well.
    if (kanten != 4 || alle < 7)
        return false;
    neu = weissfarbe;
    return true;
}

// The pass of the clean-up rules without form or storage. The rule always reads the unchanged
// source, so a pixel already replaced does not affect its neighbours and the order of the visits
// does not matter.
template <class Regel> Pixelbild ganzerdurchlauf(const Pixelbild &bild, Regel regel)
{
    Pixelbild kopie = bild;
    kopie.bild().detach();
    for (int32_t y = 1; y < bild.hoehe(); ++y)
        for (int32_t x = 1; x < bild.breite(); ++x) {
            uint32_t neu = 0;
            if (regel(bild, x, y, neu))
                kopie.setzen(x, y, neu);
        }
    return kopie;
}

// The picture stretched by nearest pixels to breite x hoehe.
QImage gestreckt(const QImage &quelle, int32_t breite, int32_t hoehe)
{
    QImage ziel = bildanlegen(breite, hoehe);
    // The white ground is laid before the copy, so no pixel of the new image is left unset.
    ziel.fill(Qt::white);
    Leinwandbild leinwand(&ziel);
    leinwand.bildkopieren(0, 0, breite, hoehe, quelle, 0, 0, quelle.width(), quelle.height());
    return ziel;
}

} // namespace

uint8_t stufenkanal(uint8_t wert)
{
    // Adding 0.5 before rounding lifts a value to the next multiple of 16: 200 gives 13 and so
    // 208. For 250 the result is 256, which the limit holds at 255; without it the byte would wrap
    // to 0.
    const int64_t n = runden(wert / 16.0 + 0.5);
    return uint8_t(std::min<int64_t>(16 * n, 255));
}

int32_t zeilenprozent(int32_t y, int32_t hoehe)
{
    // Row 50 of 200 gives 25. A height of 0 gives 0 instead of a division by zero.
    return hoehe > 0 ? int32_t(runden(double(y) / hoehe * 100.0)) : 0;
}

int32_t reduziertegroesse(int32_t groesse, int32_t prozent)
{
    // 150 at 50 percent gives 75, while 1 at 30 percent rounds to 0; the caller has to catch that
    // case.
    return int32_t(runden(groesse / 100.0 * prozent));
}

// Changes the given picture in place, with the same rule as the menu command.
void graustufenbild(Pixelbild &bild)
{
    for (int32_t y = 0; y < bild.hoehe(); ++y)
        jedespixel(bild, y, grau);
}

void invertiertesbild(Pixelbild &bild)
{
    for (int32_t y = 0; y < bild.hoehe(); ++y)
        jedespixel(bild, y, invers);
}

Pixelbild einzelpixelbild(const Pixelbild &bild)
{
    return ganzerdurchlauf(bild, einzelpixel);
}

Pixelbild umrissbild(const Pixelbild &bild)
{
    return ganzerdurchlauf(bild, innenpixel);
}

void bildbefehlausfuehren(const std::function<void(Bitmapvorgang &, int32_t, Bildobjekt &)> &befehl)
{
    bitmapbefehlausfuehren([&] {
        // The number is taken once, so the whole command works on the same entry even if the
        // choice changes meanwhile. An invalid entry or an unreadable picture ends the command
        // without calling befehl.
        const int32_t e = global.gewaehltesbild;
        if (!bildeintragpruefen(e))
            return;
        Bitmapvorgang vorgang;
        Bildobjekt objekt;
        if (!bildobjektlesen(e, objekt))
            return;
        befehl(vorgang, e, objekt);
    });
}

int32_t bildschnappschuss(int32_t eintrag, bool abwaehlen)
{
    // The entry keeps its record: found again by kind and record slot.
    const uint8_t typ = speicher.objekttyp[eintrag];
    // Kind and slot are noted before the undo copy, because afterwards the old entry number may
    // stand for another object.
    const int32_t slot = speicher.objektindex[eintrag];
    const bool markiert = speicher.objektmarkiert[eintrag] == 1;
    // The entry is marked for the undo copy. Whether it was marked before is kept, so that a mark
    // set only here is taken off again below.
    if (!markiert)
        auswahlsetzen(eintrag, 1);
    undokopieanlegen();
    int32_t neu = 0;
    // Entries count from 1, which leaves 0 free for "not found". The search stops at the first
    // living entry with the same kind and slot.
    for (int32_t i = 1; i <= speicher.objektanzahl && neu == 0; ++i)
        if (speicher.objekttyp[i] == typ && speicher.objektindex[i] == slot && eintraglebt(i))
            neu = i;
    // A mark the user had set stays unless abwaehlen asks for its removal.
    if (neu > 0 && (abwaehlen || !markiert))
        auswahlsetzen(neu, 0);
    // The choice follows the entry to its new number, so the next command meets the same picture.
    if (neu > 0 && global.gewaehltesbild == eintrag)
        global.gewaehltesbild = neu;
    return neu;
}

void graustufenumwandeln()
{
    tonrahmen(QStringLiteral("Umwandeln in Graustufen"), grau);
}

void farbeninvertieren()
{
    tonrahmen(QStringLiteral("Invertieren"), invers);
}

void farbanzahlreduzieren()
{
    tonrahmen(QStringLiteral("Stufen reduzieren"), stufen);
}

void einzelpixelentfernen()
{
    bereinigungsrahmen(QStringLiteral("Einzelpixel entfernen"), einzelpixel);
}

void flaechenaushoehlen()
{
    bereinigungsrahmen(QStringLiteral("Flächen in Umrisse umwandeln"), innenpixel);
}

void aufloesungreduzieren(int32_t prozent)
{
    bildbefehlausfuehren([prozent](Bitmapvorgang &, int32_t e, Bildobjekt &objekt) {
        const int32_t w = objekt.bild.breite(), h = objekt.bild.hoehe();
        // Both sides use the same percentage but round separately: 101 x 50 at 50 percent gives 50
        // x 25, so the proportions can shift slightly.
        const int32_t w2 = reduziertegroesse(w, prozent), h2 = reduziertegroesse(h, prozent);
        if (w2 < 1 || h2 < 1) {
            // A picture without pixels is no picture: it stays as it is.
            meldungzeigen(QStringLiteral("Die Bitmap ist zu klein, um ihre Auflösung weiter zu reduzieren."),
                          Meldungsart::Warnung, KnopfOk);
            return;
        }
        QImage neu = gestreckt(objekt.bild.bild(), w2, h2);
        Pixelbild maske;
        // The mask is read at the old picture size and before the undo copy, while e is still
        // valid. Stretching it to the same new size keeps it matched to the picture.
        const bool mitmaske = bildmaskelesen(e, w, h, maske);
        QImage neuemaske;
        if (mitmaske)
            neuemaske = gestreckt(maske.bild(), w2, h2);
        e = bildschnappschuss(e);
        if (e == 0)
            return;
        bitmapersetzen(e, std::move(neu));
        // Picture and mask are stored after a single undo copy, so one undo step covers both. An
        // entry without a mask does not get one.
        if (mitmaske)
            alphamaskesetzen(e, std::move(neuemaske));
        meldewege().zeichnung->objektzeichnen(e);
    });
}

/*
 * Turns each colour command into a rule for one red, green and blue triple and runs it over the
 * selection. The commands pair that rule with a matching function for stored colour values, and
 * auswahldurchgang sends each selected entry either through the pixel pass or through the pass
 * over its stored colours. Both routes end in the same channel arithmetic, so a pixel and a stored
 * colour of the same value change alike.
 */
#include "raster/farbaenderung.h"

#include <algorithm>
#include <functional>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/runden.h"
#include "platform/systemfarben.h"
#include "raster/bildfilter.h"
#include "raster/bitmapstatus.h"
#include "raster/pixelbild.h"
#include "platform/hls.h"

namespace {

uint8_t kanalplus(uint8_t wert, float schritt)
{
    // The lower bound is 0, so 10 with a step of -25.5 gives 0, while 100 with a step of 25.5
    // gives 125.5 and then 126.
    return kanalschritt(wert, schritt, 0.0f);
}

// The change of one colour (red, green, blue in place).
using Kanalregel = std::function<void(uint8_t &, uint8_t &, uint8_t &)>;

Kanalregel hlsregel(float farbton, float helligkeit, float saettigung)
{
    return [=](uint8_t &r, uint8_t &g, uint8_t &b) {
        uint16_t h = 0;
        uint8_t l = 0, s = 0;
        hslberechnen(r, g, b, h, l, s);
        float neu = float(h) + farbton;
        // One turn is corrected once, so a step may be at most 360 degrees either way. Hue 350
        // with a step of 36 gives 386 and then 26; hue 10 with -36 gives -26 and then 334. A sum
        // of exactly 360 stays 360.
        if (neu > 360.0f)
            neu -= 360.0f;
        if (neu < 0.0f)
            neu += 360.0f;
        h = uint16_t(runden(neu));
        l = kanalplus(l, helligkeit);
        s = kanalplus(s, saettigung);
        rgbberechnen(h, l, s, r, g, b);
    };
}

Kanalregel rgbregel(float rot, float gruen, float blau)
{
    return [=](uint8_t &r, uint8_t &g, uint8_t &b) {
        r = kanalplus(r, rot);
        g = kanalplus(g, gruen);
        b = kanalplus(b, blau);
    };
}

Kanalregel kontrastregel(const std::array<uint8_t, 256> &tabelle)
{
    // The table is captured by value, so the rule does not depend on the caller's table staying
    // alive.
    return [tabelle](uint8_t &r, uint8_t &g, uint8_t &b) {
        r = tabelle[r];
        g = tabelle[g];
        b = tabelle[b];
    };
}

void farbeaendern(uint32_t &farbe, const Kanalregel &regel)
{
    const uint32_t rgb = farbeinrgb(farbe) & 0xFFFFFFu;
    uint8_t r = rotanteil(rgb), g = gruenanteil(rgb), b = blauanteil(rgb);
    regel(r, g, b);
    farbe = rgbfarbe(r, g, b);
}

// The picture pass of one bitmap entry: every pixel through the rule, with
// the progress form; stored and drawn unless cancelled.
void bilddurchgang(Bitmapvorgang &vorgang, int32_t e, const QString &titel, const Kanalregel &regel)
{
    Bildobjekt objekt;
    if (!bildobjektlesen(e, objekt))
        return;
    Pixelbild &bild = objekt.bild;
    vorgang.formzeigen(titel);
    // Neighbouring pixels often share a colour: the last one is kept.
    uint32_t letzteralt = 0, letzterneu = 0;
    bool letztergueltig = false;
    for (int32_t y = 0, h = bild.hoehe(); y < h; ++y) {
        // A cancel takes effect at the start of a row. The rows changed so far exist only in the
        // working picture, so the entry keeps its old pixels.
        if (!vorgang.fortschritt(zeilenprozent(y, h)))
            break;
        uint32_t *z = bild.zeile(y);
        for (int32_t x = 0, w = bild.breite(); x < w; ++x) {
            // Forcing the top byte to FF keeps it out of the comparison with the last pixel. Pixel
            // words hold red in bits 16 to 23, the reverse of stored colour values, so rotanteil
            // and its siblings do not fit here.
            const uint32_t p = z[x] | 0xFF000000u;
            if (!letztergueltig || p != letzteralt) {
                uint8_t r = uint8_t(p >> 16), g = uint8_t(p >> 8), b = uint8_t(p);
                regel(r, g, b);
                letzteralt = p;
                letzterneu = 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
                letztergueltig = true;
            }
            z[x] = letzterneu;
        }
    }
    // A break and a full run both arrive here, so the cancel request decides whether the picture
    // is stored. formzeigen clears the request again for the next picture of the walk.
    if (vorgang.abgebrochen())
        return;
    vorgang.formschliessen();
    bitmapersetzen(e, std::move(bild.bild()));
    meldewege().zeichnung->objektzeichnen(e);
}

// The change of one stored colour value in place.
using Farbregel = std::function<void(uint32_t &)>;

// The stored colours of one vector entry.
void vektorfarbenaendern(int32_t e, const Farbregel &aendern)
{
    switch (speicher.objekttyp[e]) {
    case 6:
    case 17: {
        uint32_t a = 0, b = 0;
        verlauffarbenlesen(e, a, b);
        aendern(a);
        aendern(b);
        verlauffarbensetzen(e, a, b);
        break;
    }
    case 2:
    case 3:
    case 4:
    case 5: {
        uint32_t a = 0;
        objektfarbelesen(e, a);
        uint32_t b = zweitfarbelesen(e);
        aendern(a);
        aendern(b);
        objektfarbesetzen(e, a);
        zweitfarbesetzen(e, b);
        break;
    }
    case 1:
    case 11:
    case 12:
    case 7:
    case 18: {
        uint32_t a = 0;
        objektfarbelesen(e, a);
        aendern(a);
        objektfarbesetzen(e, a);
        break;
    }
    default: break; // metafiles and group brackets have no colour to change
    }
}

// The walk over the selection: one undo step first, then every selected
// entry by its kind (the pixels of a picture through the rule, the stored
// colours of the others through the colour change), one repaint at the end.
void auswahldurchgang(const QString &titel, const Kanalregel &regel, const Farbregel &aendern)
{
    bitmapbefehlausfuehren([&] {
        // With nothing selected the command ends before it sets up the guard, the undo copy or the
        // repaint.
        if (speicher.auswahlvorhanden != 1 || speicher.objektanzahl < 1)
            return;
        Bitmapvorgang vorgang;
        // The repaint shows what changed, also after a failure on the way.
        struct Neuzeichnen
        {
            // Declared after the guard and therefore destroyed before it: the repaint runs while
            // the busy state is still set.
            ~Neuzeichnen() { meldewege().zeichnung->figurzeichnen(); }
        } neuzeichnen;
        undokopieanlegen();
        for (int32_t e = 1; e <= speicher.objektanzahl; ++e) {
            if (speicher.objektmarkiert[e] != 1 || !eintraglebt(e))
                continue;
            const uint8_t typ = speicher.objekttyp[e];
            if (typ == 16 || typ == 39)
                bilddurchgang(vorgang, e, titel, regel);
            else
                vektorfarbenaendern(e, aendern);
        }
    });
}

} // namespace

void farbehlsaendern(uint32_t &farbe, float farbton, float helligkeit, float saettigung)
{
    farbeaendern(farbe, hlsregel(farbton, helligkeit, saettigung));
}

void farbergbaendern(uint32_t &farbe, float rot, float gruen, float blau)
{
    farbeaendern(farbe, rgbregel(rot, gruen, blau));
}

std::array<uint8_t, 256> kontrasttabelle(float schritt)
{
    const float f = schritt / 100.0f + 1.0f;
    std::array<uint8_t, 256> t{};
    for (int32_t i = 0; i < 256; ++i) {
        // 128 is the fixed point that values move away from or towards. With step 10, f is 1.1:
        // 200 gives 72 × 1.1 = 79.2, rounded 79, and so 207; 0 gives -141 + 128 = -13, clamped to
        // 0.
        const int64_t wert = runden(double(i - 128) * double(f)) + 128;
        t[std::size_t(i)] = uint8_t(std::clamp<int64_t>(wert, 0, 255));
    }
    return t;
}

void farbekontrastaendern(uint32_t &farbe, const std::array<uint8_t, 256> &tabelle)
{
    const uint32_t rgb = farbeinrgb(farbe) & 0xFFFFFFu;
    farbe = rgbfarbe(tabelle[rotanteil(rgb)], tabelle[gruenanteil(rgb)], tabelle[blauanteil(rgb)]);
}

void hlswerteaendern(float farbton, float helligkeit, float saettigung)
{
    auswahldurchgang(QStringLiteral("Farben ändern"), hlsregel(farbton, helligkeit, saettigung),
                     [=](uint32_t &farbe) { farbehlsaendern(farbe, farbton, helligkeit, saettigung); });
}

void kontrastaendern(float schritt)
{
    const std::array<uint8_t, 256> tabelle = kontrasttabelle(schritt);
    // The second function only borrows the table, so the walk has to finish before this function
    // returns.
    auswahldurchgang(QStringLiteral("Kontrast ändern"), kontrastregel(tabelle),
                     [&tabelle](uint32_t &farbe) { farbekontrastaendern(farbe, tabelle); });
}

void rgbanteileaendern(float rot, float gruen, float blau)
{
    auswahldurchgang(QStringLiteral("Farben ändern"), rgbregel(rot, gruen, blau),
                     [=](uint32_t &farbe) { farbergbaendern(farbe, rot, gruen, blau); });
}

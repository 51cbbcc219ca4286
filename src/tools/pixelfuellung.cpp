// The fill works on what the user sees, so it renders the drawing into a
// picture of its own and fills pixels there. Each phase stops the fill when
// it fails: a half-rendered picture or a fill that found no pixel would give
// a wrong or a negative-size picture.
#include "tools/pixelfuellung.h"

#include <QImage>

#include <algorithm>
#include <exception>
#include <optional>

#include "input/werkzeugoptionen.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/flutfuellung.h"
#include "platform/leihgabe.h"
#include "platform/leinwandbild.h"
#include "platform/meldung.h"
#include "render/bildaufbau.h"
#include "render/linienmaler.h"

namespace {

constexpr QRgb rgbmaske = 0x00FFFFFFu;
// The flood fill's marker colour and its near shade, which also counts as
// filled (RGB 2, 129, 254 and 3, 131, 253).
constexpr QRgb markerfarbe = 0x000281FEu;
constexpr QRgb markernah = 0x000383FDu;

// A program colour (red in the low byte) as the RGB of a picture pixel.
QRgb alsrgb(uint32_t farbe)
{
    return ((farbe & 0xFFu) << 16) | (farbe & 0xFF00u) | ((farbe >> 16) & 0xFFu);
}

// The render switches and the busy flag while the fill runs; whatever
// happens they get their previous values back.
class Fuellschalter
{
public:
    // Earlier fill bitmaps neither show nor stop the fill; thin outlines
    // get no gaps; objects are painted opaque.
    void rendern() const
    {
        bildaufbau.bitmapsausblenden = 1;
        linienmaler.pixelfuellungaktiv = 1;
        global.transparenzanzeigen = 0;
    }
    void gerendert() const
    {
        linienmaler.pixelfuellungaktiv = konturen_.vorher();
        global.transparenzanzeigen = transparenz_.vorher();
    }
    void bildfertig() const { bildaufbau.bitmapsausblenden = bitmaps_.vorher(); }

private:
    // All four come back when the fill ends, however it ends.
    Leihgabe<uint8_t> bitmaps_{bildaufbau.bitmapsausblenden};
    Leihgabe<uint8_t> konturen_{linienmaler.pixelfuellungaktiv};
    Leihgabe<uint8_t> transparenz_{global.transparenzanzeigen};
    Leihgabe<uint8_t> beschaeftigt_{speicher.beschaeftigt};
};

// Runs one phase; a failure shows its message and ends the fill.
template <typename F>
bool phase(int nummer, F &&schritt)
{
    bool gelungen = false;
    try {
        gelungen = schritt();
    } catch (const std::exception &) {
        gelungen = false;
    }
    if (!gelungen)
        meldungzeigen(pixelfuellungfehler(nummer), Meldungsart::Fehler, KnopfOk);
    return gelungen;
}

struct Kasten
{
    int32_t links = 10000, oben = 10000, rechts = -1, unten = -1;
};

} // namespace

QString pixelfuellungfehler(int phase)
{
    return QStringLiteral("Fehler beim Füllen in Phase %1").arg(phase);
}

void pixelflaechefuellen(int32_t x, int32_t y)
{
    const int32_t k = werkzeugoptionen.fuellendoppeltgenau == 1 ? 2 : 1;
    const int64_t breite = int64_t(global.zeichenflaechenbreite) * k;
    const int64_t hoehe = int64_t(global.zeichenflaechenhoehe) * k;
    const int64_t sx = int64_t(x) * k;
    const int64_t sy = int64_t(y) * k;
    Fuellschalter schalter;
    QImage arbeit;

    // 1. Work picture of the drawing area's size (times k).
    if (!phase(1, [&] {
            if (breite <= 0 || hoehe <= 0 || breite > INT32_MAX || hoehe > INT32_MAX)
                return false;
            arbeit = QImage(int(breite), int(hoehe), QImage::Format_RGB32);
            if (arbeit.isNull())
                return false;
            arbeit.fill(0xFFFFFFFFu);
            return true;
        }))
        return;

    // 2. The drawing as the window shows it, at k times the resolution.
    const bool gerendert = phase(2, [&] {
        if (!(global.zoomfaktor > 0.0))
            return false;
        schalter.rendern();
        Leinwandbild leinwand(&arbeit);
        const int32_t b = arbeit.width();
        const int32_t h = arbeit.height();
        bildaufbauen(leinwand, Zeichenziel::sonstiges, 0, speicher.objektanzahl, speicher.ursprungx,
                     speicher.ursprungy, b, h, 0, 0, b, h, global.zoomfaktor / k, global.massstab);
        schalter.gerendert();
        return true;
    });
    // The group depth of the walk is not carried into the next render.
    darstellbarkeit.gruppentiefe = 0;
    if (!gerendert)
        return;

    // 3. Seed: outside the picture, or already in the fill colour, nothing
    // is to be filled.
    if (sx < 0 || sy < 0 || sx >= arbeit.width() || sy >= arbeit.height())
        return;
    const QRgb fuellfarbe = alsrgb(global.zweitfarbe);
    if ((arbeit.pixel(int(sx), int(sy)) & rgbmaske) == fuellfarbe)
        return;
    int64_t gefuellt = 0;
    if (!phase(3, [&] {
            gefuellt = flutfuellen(arbeit, int32_t(sx), int32_t(sy), markerfarbe);
            return true;
        }))
        return;
    if (gefuellt == 0)
        return;

    // 4. Filled pixels take the fill colour, every other pixel the background,
    // which the picture shows transparent; the filled pixels' box.
    speicher.beschaeftigt = 1;
    const QRgb hintergrund = fuellfarbe == 0xFFFFFFu ? 0x000000u : 0xFFFFFFu;
    Kasten kasten;
    if (!phase(4, [&] {
            for (int32_t z = 0; z < arbeit.height(); ++z) {
                auto *p = reinterpret_cast<QRgb *>(arbeit.scanLine(z));
                for (int32_t s = 0; s < arbeit.width(); ++s) {
                    const QRgb c = p[s] & rgbmaske;
                    if (c == markerfarbe) {
                        p[s] = 0xFF000000u | fuellfarbe;
                        kasten.links = std::min(kasten.links, s);
                        kasten.rechts = std::max(kasten.rechts, s);
                        kasten.oben = std::min(kasten.oben, z);
                        kasten.unten = std::max(kasten.unten, z);
                    } else if (c == markernah) {
                        p[s] = 0xFF000000u | fuellfarbe;
                    } else {
                        p[s] = 0xFF000000u | hintergrund;
                    }
                }
            }
            return true;
        }))
        return;
    if (kasten.rechts < kasten.links || kasten.unten < kasten.oben)
        return;

    // 5. The box with a one-pixel margin (right and bottom exclusive), cut
    // to the picture. The bottom-left pixel gives the transparent colour.
    kasten.links = std::max(kasten.links - 1, 0);
    kasten.oben = std::max(kasten.oben - 1, 0);
    kasten.rechts = std::min(kasten.rechts + 2, arbeit.width());
    kasten.unten = std::min(kasten.unten + 2, arbeit.height());
    QImage ergebnis;
    if (!phase(5, [&] {
            ergebnis = arbeit.copy(kasten.links, kasten.oben, kasten.rechts - kasten.links,
                                   kasten.unten - kasten.oben);
            if (ergebnis.isNull())
                return false;
            const int32_t unten = ergebnis.height() - 1;
            if ((ergebnis.pixel(0, unten) & rgbmaske) != hintergrund)
                ergebnis.setPixel(0, unten, 0xFF000000u | hintergrund);
            return true;
        }))
        return;
    arbeit = QImage();
    schalter.bildfertig();

    // 6. One fill bitmap in a new undo step; corners from work-picture
    // pixels (the creator multiplies by zoomfaktor).
    try {
        undoschrittanlegen();
        const double z = global.zoomfaktor;
        const auto ux = [&](int32_t px) { return double(px) / k + speicher.ursprungx / z; };
        const auto uy = [&](int32_t py) { return double(py) / k + speicher.ursprungy / z; };
        erzeugung.fuellbitmap = 1;
        const int32_t p = bitmaperzeugen(std::move(ergebnis), ux(kasten.links), uy(kasten.oben), ux(kasten.rechts),
                                         uy(kasten.oben), ux(kasten.links), uy(kasten.unten), 1);
        erzeugung.fuellbitmap = 0;
        if (p != 0) {
            erstellschrittsetzen(p, speicher.undoschritt);
            tauschschrittsetzen(p, 0);
        }
    } catch (const std::exception &) {
        erzeugung.fuellbitmap = 0;
        return;
    }

    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

/*
 * Paints a gradient in two passes: verlaufzeichnen lays the opaque bands on a white scratch image,
 * then the pixels that are no longer white are mixed into the target. The point buffer is shared
 * with the painters, some of which move the points, so the box of the points is taken before they
 * run. That box limits both the clearing and the mixing when the canvas gives direct access to an
 * image; otherwise the whole scratch image is cleared and walked.
 */
#include "render/transparenzverlauf.h"

#include <QImage>
#include <algorithm>
#include <cstdint>

#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "platform/systemfarben.h"
#include "render/bildaufbau.h"
#include "render/pixelmischung.h"
#include "render/verlaufmaler.h"

namespace {

// Background and marker in one: a band of exactly this colour counts as unpainted and leaves the
// target alone.
constexpr uint32_t weiss = 0xFFFFFF;

struct Box
{
    // Inverted start values let the first point set both ends; with no points maxx and maxy stay
    // negative, which ends the call before any mixing.
    int64_t minx = 100000000, miny = 100000000;
    int64_t maxx = -10000000, maxy = -10000000;
};

// The rounded box of the points, held inside the picture (minima at least 0,
// maxima at most the last column and row).
Box punktbox(uint16_t anzahl, int32_t breite, int32_t hoehe)
{
    Box b;
    const int32_t n = std::min<int32_t>(anzahl, static_cast<int32_t>(decltype(speicher.punktex)::obergrenze()));
    for (int32_t i = 1; i <= n; ++i) {
        const int64_t x = runden(speicher.punktex[i]), y = runden(speicher.punktey[i]);
        b.minx = std::min(b.minx, x);
        b.miny = std::min(b.miny, y);
        b.maxx = std::max(b.maxx, x);
        b.maxy = std::max(b.maxy, y);
    }
    b.minx = std::max<int64_t>(b.minx, 0);
    b.miny = std::max<int64_t>(b.miny, 0);
    b.maxx = std::min<int64_t>(b.maxx, breite - 1);
    b.maxy = std::min<int64_t>(b.maxy, hoehe - 1);
    return b;
}

// Saturates instead of wrapping, since a far-off point can put the box with its margin outside 32
// bits.
int32_t begrenzt(int64_t wert)
{
    return static_cast<int32_t>(std::clamp<int64_t>(wert, INT32_MIN, INT32_MAX));
}

} // namespace

void transparenzverlaufzeichnen(Leinwand &leinwand, uint8_t art, uint16_t anzahl, uint16_t teilanzahl,
                                uint32_t farbe1, uint32_t farbe2, uint8_t transparenz)
{
    QImage eigenes;
    QImage *kratz = &bildaufbau.transparenzbild;
    if (kratz->isNull()) {
        // At least one pixel each way, so an empty canvas still yields an image that can be
        // painted on.
        eigenes = QImage(leinwand.groesse().expandedTo(QSize(1, 1)), QImage::Format_BGR888);
        kratz = &eigenes;
    }
    const int32_t breite = kratz->width(), hoehe = kratz->height();
    Leinwandbild schmierblatt(kratz);
    schmierblatt.stiftsetzen(Stift{weiss, 1, Stiftstil::durchgezogen, Stiftmodus::kopieren});
    Pinsel pinsel;
    pinsel.farbe = weiss;
    schmierblatt.pinselsetzen(pinsel);

    const Box box = punktbox(anzahl, breite, hoehe);
    QImage *ziel = leinwand.bild();
    const bool direkt = ziel && !ziel->isNull() && Bildpixel(*ziel).direkt();
    // White where the gradient will not paint: on an image only the box
    // that is mixed, with a margin. The gradient lies within the hull of its
    // points, so nothing left of the box needs clearing or mixing.
    if (direkt)
        schmierblatt.rechteckfuellen(begrenzt(box.minx - 10), begrenzt(box.miny - 10), begrenzt(box.maxx + 10),
                                     begrenzt(box.maxy + 10));
    else
        schmierblatt.rechteckfuellen(0, 0, breite, hoehe);

    // The bands without outline (the two-polygon painter sets its own pen).
    schmierblatt.stiftstilsetzen(Stiftstil::keiner);
    verlaufzeichnen(schmierblatt, art, anzahl, teilanzahl, farbe1, farbe2);
    // The right column and bottom row are exclusive, so a maximum of 0 leaves nothing to mix.
    if (box.maxx <= 0 || box.maxy <= 0)
        return;

    Bildpixel quelle(*kratz);
    if (direkt) {
        Bildpixel pixel(*ziel);
        const int64_t zeilen = std::min<int64_t>(box.maxy, ziel->height());
        // The target may be smaller than the scratch image: with box.maxx 799 and a target 600
        // wide, x ends at 599; with box.maxx 400 it ends at 399.
        const int64_t spalten = std::min<int64_t>(box.maxx, ziel->width());
        for (int64_t y = box.miny; y < zeilen; ++y) {
            const uchar *q = kratz->constScanLine(int32_t(y));
            uchar *z = pixel.zeile(int32_t(y));
            for (int32_t x = int32_t(box.minx); x < spalten; ++x) {
                const uint32_t farbe = quelle.lesen(q, x);
                if (farbe != weiss)
                    pixel.schreiben(z, x, farbemischen(farbe, pixel.lesen(z, x), transparenz));
            }
        }
        return;
    }
    for (int32_t y = 0; y < hoehe; ++y) {
        const uchar *q = kratz->constScanLine(y);
        for (int32_t x = 0; x < breite; ++x) {
            const uint32_t farbe = quelle.lesen(q, x);
            if (farbe == weiss)
                continue;
            // Read after the white check, so the canvas is asked just where the gradient painted.
            const uint32_t alt = leinwand.pixellesen(x, y);
            if (alt == 0xFFFFFFFFu)
                continue;
            leinwand.pixelsetzen(x, y, farbemischen(farbe, farbeinrgb(alt), transparenz));
        }
    }
}

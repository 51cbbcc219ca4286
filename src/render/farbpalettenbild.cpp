/*
 * Paints a two-column colour palette, onto a given canvas or into a new picture. Both columns show
 * the same palette entries; a column switched off keeps its outlined fields but fills them with
 * the button face colour.
 */
#include "render/farbpalettenbild.h"

#include "platform/leinwandbild.h"
#include "platform/systemfarben.h"

void farbpalettemalen(Leinwand &leinwand, const Farbpalette &palette, bool links, bool rechts)
{
    constexpr uint32_t silber = 0xC0C0C0;
    leinwand.stiftsetzen(Stift{silber, 1, Stiftstil::durchgezogen, Stiftmodus::kopieren});
    leinwand.pinselstilsetzen(Pinselstil::voll);
    for (int spalte = 0; spalte < 2; ++spalte) {
        const bool aktiv = spalte == 0 ? links : rechts;
        const int x = spalte * palettenspaltenbreite;
        for (int i = 1; i <= palettenfarben; ++i) {
            // Entries are read from index 1 up to and including palettenfarben, so the palette
            // must reach that far.
            leinwand.pinselfarbesetzen(aktiv ? palette[i] : knopfflaechenfarbe);
            const int unten = palettenzeilenabstand * i;
            leinwand.rechteck(x, unten - palettenfeldhoehe, x + palettenspaltenbreite, unten);
        }
    }
}

QImage farbpalettenbild(const Farbpalette &palette, bool links, bool rechts)
{
    QImage bild(palettenbildbreite, palettenbildhoehe, QImage::Format_RGB32);
    bild.fill(farbeinqcolor(knopfflaechenfarbe));
    {
        // The inner block destroys the canvas before the picture it paints on is returned.
        Leinwandbild leinwand(&bild);
        farbpalettemalen(leinwand, palette, links, rechts);
    }
    return bild;
}

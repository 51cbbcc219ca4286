/*
 * Paints line styles and single section symbols into small images through the line painter itself.
 * Each function whitens an image, lays a canvas over it and draws. The two style pictures also
 * hold a Listenbildzustand while they draw, whereas the symbol picture calls the pattern step
 * directly.
 */
#include "render/linienstilbilder.h"

#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"
#include "render/linienmaler.h"
#include "render/stiftbilder.h"
#include "styles/linienstile.h"

namespace {

// The byte of a section that shows the symbol of each column alone.
constexpr uint8_t spaltenbytes[abschnittspaltenanzahl] = {1, 3, 2, 4, 8, 16, 32, 64, 128, 33};

} // namespace

QImage linienstilbildzeichnen(int16_t stil)
{
    QImage bild(linienbildbreite, linienbildhoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    // Not read again, but it must stay alive until linieausgeben has returned.
    const Listenbildzustand zustand;
    Leinwandbild leinwand(&bild);
    const double mitte = linienbildhoehe / 2;
    linieausgeben(leinwand, vorschaustiftbildmaler, 0.0, mitte, linienbildbreite, mitte, stil, 0);
    return bild;
}

void linienvorschaustreifenzeichnen(QImage &bild, int16_t stil)
{
    if (bild.isNull())
        return;
    bild.fill(Qt::white);
    const Listenbildzustand zustand;
    Leinwandbild leinwand(&bild);
    leinwand.pinselfarbesetzen(0);
    leinwand.rechteckrahmen(0, 0, bild.width(), bild.height());
    // Integer division, so the line lies on a whole pixel: height 25 gives 12.
    const double mitte = bild.height() / 2;
    linieausgeben(leinwand, vorschaustiftstreifenmaler, 0.0, mitte, bild.width(), mitte, stil, 1);
}

QImage abschnittsymbolbild(int spalte)
{
    QImage bild(abschnittsymbolbildgroesse, abschnittsymbolbildgroesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    if (spalte < 1 || spalte > abschnittspaltenanzahl)
        return bild;
    Leinwandbild leinwand(&bild);
    leinwand.stiftsetzen(Stift{});
    Musterversatz versatz;
    // The unit is 16 / 4 = 4 pixels, so a step of 2 units covers 8 of the 16 pixels, centred.
    musterversatzberechnen(0.0f, abschnittsymbolbildgroesse / 4.0f, 12, versatz);
    const QPoint mitte(abschnittsymbolbildgroesse / 2, abschnittsymbolbildgroesse / 2);
    musterschrittzeichnen(leinwand, mitte, versatz, spaltenbytes[spalte - 1], 0, 0, 0);
    return bild;
}

/*
 * Draws the list entries for hatches and textures. A hatch preview puts its rectangle into the
 * shared point buffer, sets the output size and preview flag, and then runs the area filler inside
 * a clip. The hatch rasteriser reads these globals, so they must be set before the fill. A texture
 * needs only a box size and a stretch.
 */
#include "render/musterbilder.h"

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "render/flaechenfueller.h"
#include "render/linienmaler.h"

Vorschaurechteck::Vorschaurechteck(double links, double oben, double rechts, double unten)
{
    const double xs[] = {links, rechts, rechts, links, links};
    const double ys[] = {oben, oben, unten, unten, oben};
    // Points start at index 1, where the rasteriser begins reading; point 5 repeats point 1 to
    // close the polygon.
    for (int i = 1; i <= 5; ++i) {
        x_[i - 1] = speicher.punktex[i];
        y_[i - 1] = speicher.punktey[i];
        speicher.punktex[i] = xs[i - 1];
        speicher.punktey[i] = ys[i - 1];
    }
}

Vorschaurechteck::~Vorschaurechteck()
{
    for (int i = 1; i <= 5; ++i) {
        speicher.punktex[i] = x_[i - 1];
        speicher.punktey[i] = y_[i - 1];
    }
}

void schraffurbildzeichnen(Leinwand &leinwand, const QRect &rechteck, const QString &vollname, QSize flaeche)
{
    // QRect::right() would be one pixel short: left 10 and width 64 give 74 here, not 73.
    const int32_t rechts = rechteck.left() + rechteck.width(), unten = rechteck.top() + rechteck.height();
    const Vorschaurechteck polygon(rechteck.left(), rechteck.top(), rechts, unten);
    const Leihgabe breite(darstellbarkeit.bildbreite, flaeche.width());
    const Leihgabe hoehe(darstellbarkeit.bildhoehe, flaeche.height());
    // At 1 the rasteriser uses pen 0 and a fixed scale of 0.25, whatever the zoom.
    const Leihgabe vorschau(linienmaler.schraffurvorschau, uint8_t(1));
    // A list shows the files as they are now, not as a render read them.
    schraffurenvergessen();
    leinwand.clipregionsetzen(Leinwandregion::rechteck(rechteck.left(), rechteck.top(), rechts, unten));
    flaechefuellen(leinwand, 5, 0, -1, 0x000000, vollname, 0, 0, 0);
    leinwand.clipentfernen();
    schraffurenvergessen();
}

QSize texturbildgroesse(QSize bild, int hoehe)
{
    const int w = bild.width(), h = bild.height();
    if (w <= 0 || h <= 0)
        return {};
    if (w == h)
        return {70, hoehe};
    if (w > h)
        return {70, int(runden(70.0 * h / w))};
    return {int(runden(70.0 * w / h)), hoehe};
}

void texturbildzeichnen(Leinwand &leinwand, int links, int oben, int hoehe, const QImage &bild)
{
    // A very flat picture can round to height 0: 1000 x 1 gives 70 x 0, so nothing is drawn.
    const QSize groesse = texturbildgroesse(bild.size(), hoehe);
    if (groesse.isEmpty())
        return;
    leinwand.bildstrecken({links, oben, links + groesse.width(), oben + groesse.height()}, bild);
}

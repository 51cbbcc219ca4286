/*
 * Draws the previews of the drawing tools in XOR and erases them by drawing the same strokes
 * again. A tool's figure strokes through Band, whose crosshair call sets the pen first, while
 * Werkzeugablauf remembers the point the picture belongs to. On a move the old band is erased, the
 * new one drawn and its point remembered, in that order. Erasing works as long as the values a
 * figure reads haven't changed since it was drawn.
 */
#include "input/gummiband.h"

#include <QString>
#include <algorithm>
#include <iterator>

#include "input/fangen.h"
#include "input/werkzeugablauf.h"
#include "kernel/konstruktion/kurvenpunkte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "render/bogenmaler.h"
#include "render/kurvenmaler.h"

Vorschau::Vorschau() : modus_(kurvenmaler.vorschaumodus, uint8_t(1)) {}

// The canvas is fetched once and may be null; the drawing methods test for that, so a figure can
// run without a surface.
Band::Band() : leinwand_(meldewege().zeichnung->flaechenleinwand()) {}

int32_t Band::breite() const
{
    return leinwand_ ? leinwand_->breite() : 0;
}

int32_t Band::hoehe() const
{
    return leinwand_ ? leinwand_->hoehe() : 0;
}

void Band::fadenkreuz(Punkt p)
{
    if (!leinwand_)
        return;
    meldewege().zeichnung->fadenkreuzzeichnen(pixelrunden(p.x), pixelrunden(p.y));
    // Set after the crosshair call, so that the strokes of the figure that follow use this pen.
    leinwand_->stiftmodussetzen(Stiftmodus::xoder);
    leinwand_->stiftbreitesetzen(1);
    leinwand_->stiftstilsetzen(Stiftstil::durchgezogen);
    leinwand_->pinselstilsetzen(Pinselstil::leer);
}

void Band::bewegezu(Punkt p)
{
    if (leinwand_)
        leinwand_->bewegezu(pixelrunden(p.x), pixelrunden(p.y));
}

void Band::liniezu(Punkt p)
{
    if (leinwand_)
        leinwand_->liniezu(pixelrunden(p.x), pixelrunden(p.y));
}

void Band::zug(std::initializer_list<Punkt> punkte)
{
    if (!leinwand_ || punkte.size() == 0)
        return;
    const Punkt *p = punkte.begin();
    leinwand_->bewegezu(pixelrunden(p->x), pixelrunden(p->y));
    for (++p; p != punkte.end(); ++p)
        leinwand_->liniezu(pixelrunden(p->x), pixelrunden(p->y));
}

void Band::ellipse(Punkt m, double rx, double ry)
{
    if (leinwand_)
        leinwand_->ellipse(pixelrunden(m.x - rx), pixelrunden(m.y - ry), pixelrunden(m.x + rx),
                           pixelrunden(m.y + ry));
}

void Band::bogen(Punkt m, double rx, double ry, float start, float ende, float dreh)
{
    if (!leinwand_)
        return;
    // Has to be a named object: it holds the preview mode until the painter has returned.
    const Vorschau vorschau;
    bogenzeichnen(*leinwand_, 1, m.x, m.y, rx, ry, start, ende, dreh, 1, 0, QString(), 0, 0, 0);
}

void Band::bezier(Punkt a, Punkt b, Punkt c, Punkt d)
{
    if (!leinwand_)
        return;
    const Vorschau vorschau;
    bezierzeichnen(leinwand_, 1, a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, 1, 0, QString(), 0, 0, 0);
}

void Band::kurve(int32_t n, uint8_t art)
{
    if (!leinwand_)
        return;
    // With n = 5, element 6 is saved and put back. The cap keeps the index at
    // kurvenpunktzahlmaximum + 1 at most.
    const int32_t dahinter = std::min(n, kurvenpunktzahlmaximum) + 1;
    const Leihgabe x(speicher.punktex[dahinter]), y(speicher.punktey[dahinter]);
    const Vorschau vorschau;
    kurvezeichnen(leinwand_, n, 3, 0, 0, 0, QString(), 0, 0, 0, art);
}

void Band::marker(Punkt p)
{
    if (leinwand_)
        meldewege().zeichnung->marker(p.x * global.zoomfaktor, p.y * global.zoomfaktor);
}

void Band::rechteck(int32_t links, int32_t oben, int32_t rechts, int32_t unten)
{
    if (leinwand_)
        leinwand_->rechteck(links, oben, rechts, unten);
}

void bandwiederholen(void (*figur)(Band &, Punkt))
{
    // With no band on the screen, drawing would make one appear instead of erasing it.
    if (!Werkzeugablauf::bandgezeigt())
        return;
    Band band;
    if (!band)
        return;
    const Punkt p = Werkzeugablauf::bandpunkt();
    band.fadenkreuz(p);
    figur(band, p);
    meldewege().zeichnung->flaecheanzeigen();
}

void bandverfolgen(void (*figur)(Band &, Punkt), void (*radierer)(), Punkt p)
{
    // Goes first, because figur computes new values that the old strokes may depend on.
    if (Werkzeugablauf::bandgezeigt())
        radierer();
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    anzeige.cursorclip(true);
    if (!anzeige.zeigerimcursorbereich())
        anzeige.cursorclip(false);
    Band band;
    band.fadenkreuz(p);
    figur(band, p);
    // The status-line readout reads the values the figure just computed.
    meldewege().fortschritt->statusanzeigesetzen();
    if (band) {
        Werkzeugablauf::bandmerken(p);
        anzeige.flaecheanzeigen();
    } else {
        // Nothing was drawn, so the next move must not try to erase a band.
        Werkzeugablauf::bandvergessen();
    }
}

void fadenkreuzverfolgen(int32_t x, int32_t y, void (*radierer)())
{
    if (global.tastatureingabe != 1)
        fangpunktsuchen(x, y, global.punkt1x, global.punkt1y);
    if (Werkzeugablauf::bandgezeigt())
        radierer();
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    anzeige.cursorclip(true);
    // Forgotten before the two early returns, so that neither leaves a remembered point whose
    // crosshair is gone.
    Werkzeugablauf::bandvergessen();
    if (!anzeige.zeigerimcursorbereich()) {
        // The pointer has left the canvas: no crosshair, cursor mode off.
        anzeige.cursorclip(false);
        meldewege().fortschritt->statusanzeigesetzen();
        return;
    }
    Band band;
    if (!band)
        return;
    const Punkt p = Werkzeugablauf::punkt1();
    band.fadenkreuz(p);
    Werkzeugablauf::bandmerken(p);
    meldewege().fortschritt->statusanzeigesetzen();
    anzeige.flaecheanzeigen();
}

void schrittbandloeschen(std::initializer_list<void (*)()> vorschauen)
{
    static constexpr uint8_t TGlobal::*erwartet[] = {&TGlobal::ersterpunkt, &TGlobal::zweiterpunkt,
                                                     &TGlobal::dritterpunkt, &TGlobal::vierterpunkt};
    size_t schritt = 0;
    for (void (*vorschau)() : vorschauen) {
        // The routine at place 0 belongs to ersterpunkt, the one at place 1 to zweiterpunkt and so
        // on. A fifth routine would be skipped, and a shorter list is fine.
        if (schritt < std::size(erwartet) && global.*erwartet[schritt] == 1)
            vorschau();
        ++schritt;
    }
    // Comes last because the routines above may need the remembered point to erase their band.
    Werkzeugablauf::bandvergessen();
}

// The arrow tool's pointer moves: the marker before the first click and the
// rubber bands of step 2 (frame selection, zoom window, polygon selection,
// frame handles, move, mirror axis), each drawn in XOR and erased by drawing
// it once more at the remembered point.
#include <algorithm>
#include <cmath>

#include "input/eingabezustand.h"
#include "input/fangen.h"
#include "input/gummiband.h"
#include "input/werkzeugablauf.h"
#include "input/werkzeugoptionen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/bearbeitung/auswahlausrichten.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "tools/auswahlvorschau.h"
#include "tools/pfeilgriffe.h"
#include "tools/pfeilfunktionen.h"
#include "tools/pfeilintern.h"

Rechteck bezugsrahmen()
{
    const double z = global.zoomfaktor;
    const double ox = speicher.ursprungx, oy = speicher.ursprungy;
    if (global.blattziehen == 1)
        return {(global.blattx - ox) / z, (global.blatty - oy) / z,
                (double(global.blattx) + global.blattbreite - ox) / z,
                (double(global.blatty) + global.blatthoehe - oy) / z};
    return {(global.auswahlxmin - ox) / z, (global.auswahlymin - oy) / z, (global.auswahlxmax - ox) / z,
            (global.auswahlymax - oy) / z};
}

namespace {

void rechteck(Punkt a, Punkt b)
{
    if (Leinwand *l = meldewege().zeichnung->flaechenleinwand())
        l->rechteck(pixelrunden(a.x), pixelrunden(a.y), pixelrunden(b.x), pixelrunden(b.y));
}

// The y of the dragged corner of a corner handle for the cursor's x: the
// frame keeps its aspect ratio; at the left edge, or without width, the
// corner's own y.
double eckenhoehe(uint16_t zustand, const Rechteck &r, double x)
{
    const double w = r.xmax - r.xmin, h = r.ymax - r.ymin;
    const bool ohneteilung = x == r.xmin || w == 0.0;
    switch (zustand) {
    case 110:
    case 114: return ohneteilung ? r.ymax : r.ymax - h * (x - r.xmin) / w;
    default: return ohneteilung ? r.ymin : r.ymin + h * (x - r.xmin) / w;
    }
}

// The fixed corner of a frame handle state.
Punkt festecke(uint16_t zustand, const Rechteck &r)
{
    switch (zustand) {
    case 110:
    case 117: return {r.xmax, r.ymin};
    case 111: return {r.xmax, r.ymax};
    case 114:
    case 115: return {r.xmin, r.ymax};
    default: return {r.xmin, r.ymin}; // 112, 116, 118
    }
}

// The figure of the state at p (the move's P or the drawer's G). The move
// (bewegen) also settles the values the figure depends on; the drawer reads
// them as the move left them.
void figur2(Band &band, Punkt p, bool bewegen)
{
    TGlobal &g = global;
    const uint16_t f = g.funktion;
    const Rechteck r = bezugsrahmen();
    if (f == 100 || (f == 107 && werkzeugoptionen.zoommodus == 0)) {
        const Punkt a = Werkzeugablauf::punkt1();
        band.zug({a, {p.x, a.y}, p, {a.x, p.y}, a});
    } else if (f == 107) {
        const Punkt c{2 * g.punkt1x - p.x, 2 * g.punkt1y - p.y};
        g.fangpunktx = c.x;
        g.fangpunkty = c.y;
        band.zug({c, {p.x, c.y}, p, {c.x, p.y}, c});
    } else if (f == 139) {
        const int32_t n = speicher.punktanzahl;
        if (n >= 1) {
            band.bewegezu({speicher.punktex[1], speicher.punktey[1]});
            for (int32_t i = 2; i <= n; ++i)
                band.liniezu({speicher.punktex[i], speicher.punktey[i]});
            band.liniezu(p);
        }
    } else if ((f >= 110 && f <= 112) || (f >= 114 && f <= 118)) {
        const Punkt fest = festecke(f, r);
        Punkt ecke;
        if (f <= 114)
            ecke = {p.x, bewegen ? eckenhoehe(f, r, p.x) : g.fangpunkty};
        else if (f == 115 || f == 116)
            ecke = {r.xmax, p.y};
        else
            ecke = {p.x, r.ymax};
        // The top edge keeps the right side; its rectangle starts there.
        const Punkt anfang = f == 115 ? Punkt{r.xmax, r.ymax} : fest;
        const Punkt ende = f == 115 ? Punkt{r.xmin, p.y} : ecke;
        if (bewegen) {
            g.punkt1x = fest.x;
            g.punkt1y = fest.y;
            g.fangpunktx = ecke.x;
            g.fangpunkty = ecke.y;
        }
        rechteck(anfang, ende);
    } else if (f == 119) {
        const double dx = p.x - g.punkt1x, dy = p.y - g.punkt1y;
        if (g.rahmenvorschau == 1)
            rechteck({r.xmin + dx, r.ymin + dy}, {r.xmax + dx, r.ymax + dy});
        else
            auswahlvorschauzeichnen(dx, dy);
    } else if (f == 601 || f == 602) {
        const Punkt a = Werkzeugablauf::punkt1();
        const Punkt ecken[4] = {{r.xmin, r.ymin}, {r.xmax, r.ymin}, {r.xmax, r.ymax}, {r.xmin, r.ymax}};
        if (g.spiegelrahmenvorschau == 1) {
            Punkt q[4];
            for (int i = 0; i < 4; ++i) {
                q[i] = ecken[i];
                punktspiegeln(q[i].x, q[i].y, a.x, a.y, p.x, p.y);
            }
            band.zug({q[0], q[1], q[2], q[3], q[0]});
        } else {
            pfeilspiegelvorschau(a, p);
        }
        band.strecke(a, p);
    } else if (f == 606) {
        if (bewegen)
            griffpunktbewegen(p);
        griffvorschaufigur(band, p);
    }
}

void figur2bewegen(Band &band, Punkt p)
{
    figur2(band, p, true);
}

void figur2wiederholen(Band &band, Punkt p)
{
    figur2(band, p, false);
}

// The marker colour of the origin and reference point tools.
uint32_t markerfarbe()
{
    switch (zeichenhilfeneinstellungen.fadenkreuzfarbe) {
    case 0: return 0xFFFF00; // cyan
    case 1: return 0xFF00FF; // magenta
    case 2: return 0x00FFFF; // yellow
    default: return 0xFFFFFF;
    }
}

// Step-1 F8 cycle of state 119: the next reference point becomes punkt1.
void anfasspunktwechseln()
{
    TGlobal &g = global;
    eingabe.griffwechsel = 0;
    g.strgtaste = 0;
    int32_t &k = pfeilgriffzaehler();
    const auto setzen = [&](double x, double y) {
        if (k == 0) {
            g.anfasspunktaltx = g.punkt1x;
            g.anfasspunktalty = g.punkt1y;
        }
        g.punkt1x = x;
        g.punkt1y = y;
        ++k;
    };
    const auto zurueck = [&] {
        g.punkt1x = g.anfasspunktaltx;
        g.punkt1y = g.anfasspunktalty;
        k = 0;
    };
    if (g.rahmensichtbar == 1) {
        const int32_t n = g.griffpunktanzahl;
        if (n < 1)
            return; // no grip to offer: the press point stays
        if (k >= n) {
            zurueck();
            return;
        }
        const double z = g.zoomfaktor;
        setzen(pixelrunden(griffpunkte.x[k + 1] - speicher.ursprungx / z),
               pixelrunden(griffpunkte.y[k + 1] - speicher.ursprungy / z));
        return;
    }
    const Rechteck r = bezugsrahmen();
    const double mx = (r.xmin + r.xmax) / 2, my = (r.ymin + r.ymax) / 2;
    const Punkt kandidaten[9] = {{r.xmin, r.ymin}, {mx, r.ymin},     {r.xmax, r.ymin},
                                 {r.xmax, my},     {r.xmax, r.ymax}, {mx, r.ymax},
                                 {r.xmin, r.ymax}, {r.xmin, my},     {mx, my}};
    if (k >= 9) {
        zurueck();
        return;
    }
    setzen(kandidaten[k].x, kandidaten[k].y);
}

} // namespace

void pfeilvorschau1zeichnen()
{
    TGlobal &g = global;
    if (g.gummibandx < 0 && g.gummibandy < 0)
        return;
    Band band;
    if (!band)
        return;
    const int32_t x = pixelrunden(g.gummibandx), y = pixelrunden(g.gummibandy);
    const uint16_t f = g.funktion;
    if (f == 130)
        return;
    if (f == 132 || f == 134) {
        Leinwand &l = *meldewege().zeichnung->flaechenleinwand();
        l.stiftmodussetzen(Stiftmodus::xoder);
        l.stiftbreitesetzen(1);
        l.stiftstilsetzen(Stiftstil::durchgezogen);
        l.stiftfarbesetzen(markerfarbe());
        l.pinselstilsetzen(Pinselstil::leer);
        const int32_t arm = f == 132 ? 10 : 7, kreis = f == 132 ? 6 : 3;
        l.bewegezu(x - arm, y);
        l.liniezu(x + arm + 1, y);
        l.bewegezu(x, y - arm);
        l.liniezu(x, y + arm + 1);
        l.ellipse(x - kreis, y - kreis, x + kreis + 1, y + kreis + 1);
    } else {
        band.fadenkreuz({double(x), double(y)});
    }
    meldewege().zeichnung->flaecheanzeigen();
}

void pfeilschritt1bewegen(int32_t x, int32_t y)
{
    TGlobal &g = global;
    if (g.tastatureingabe != 1)
        fangpunktsuchen(x, y, g.punkt1x, g.punkt1y);
    pfeilvorschau1zeichnen();
    g.gummibandx = -1.0;
    g.gummibandy = -1.0;
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    anzeige.cursorclip(true);
    if (anzeige.zeigerimcursorbereich()) {
        g.gummibandx = g.punkt1x;
        g.gummibandy = g.punkt1y;
        pfeilvorschau1zeichnen();
    } else {
        anzeige.cursorclip(false);
    }
    meldewege().fortschritt->statusanzeigesetzen();
}

void pfeilvorschau2zeichnen()
{
    bandwiederholen(figur2wiederholen);
}

void pfeilschritt2bewegen(int32_t x, int32_t y)
{
    TGlobal &g = global;
    eingabe.zugbewegt = 1;
    if (g.tastatureingabe != 1)
        fangpunktsuchen(x, y, g.punkt2x, g.punkt2y);
    if (g.funktion == 119) {
        g.fangpunktx = g.punkt2x;
        g.fangpunkty = g.punkt2y;
    }
    const Punkt p{g.punkt2x, g.punkt2y};
    // The old figure goes first, then the F8 cycle may move punkt1: the
    // figure on the screen was drawn for the old one.
    const auto radierer = [] {
        pfeilvorschau2zeichnen();
        global.gummibandx = -1.0;
        global.gummibandy = -1.0;
    };
    if (Werkzeugablauf::bandgezeigt())
        radierer();
    if (g.funktion == 119 && eingabe.griffwechsel == 1)
        anfasspunktwechseln();
    bandverfolgen(figur2bewegen, radierer, p);
}

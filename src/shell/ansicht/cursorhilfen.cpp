// Crosshair, reference cross and origin symbol of the drawing surface. The
// crosshair and the reference cross are XOR figures: the tools draw them once
// at the old place to erase and once at the new place.
#include "shell/ansicht/cursorhilfen.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <memory>

#include "files/zeichenhilfeneinstellungen.h"
#include "geometrie/winkel.h"
#include "input/makrowarten.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "shell/ansicht/flaechendienste.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/ansicht/flaechenzustand.h"
#include "tools/auswahlvorschau.h"

namespace {

// Window pixels are whole numbers well inside the canvas's range; a
// damaged view (huge origin, tiny zoom) must not overflow them.
int32_t pixel(double wert)
{
    constexpr double grenze = 1 << 24;
    return static_cast<int32_t>(runden(std::clamp(wert, -grenze, grenze)));
}

// Drawing units per window pixel; a zero or negative zoom counts as 1.
double zoom()
{
    return global.zoomfaktor > 0.0 ? global.zoomfaktor : 1.0;
}

// The cursor (absolute canvas pixels) in window pixels.
QPoint cursorimfenster()
{
    return {pixel(global.cursorx - speicher.ursprungx / zoom()), pixel(global.cursory - speicher.ursprungy / zoom())};
}

// A drawing point (drawing units) in window pixels, unrounded.
QPointF fensterpunkt(double x, double y)
{
    return {(x - speicher.ursprungx) / zoom(), (y - speicher.ursprungy) / zoom()};
}

void strecke(Leinwand &l, QPoint a, QPoint b)
{
    l.bewegezu(a.x(), a.y());
    l.liniezu(b.x(), b.y());
}

// The outline of the rectangle with the corners a and b, four lines.
void rechteckumriss(Leinwand &l, QPoint a, QPoint b)
{
    l.bewegezu(a.x(), a.y());
    l.liniezu(b.x(), a.y());
    l.liniezu(b.x(), b.y());
    l.liniezu(a.x(), b.y());
    l.liniezu(a.x(), a.y());
}

void xorstift(Leinwand &l, uint32_t farbe)
{
    l.stiftsetzen(Stift{farbe, 1, Stiftstil::durchgezogen, Stiftmodus::xoder});
}

// Two lines of half-length laenge through (x, y), in the directions a + 90
// and a (degrees, counter-clockwise on the screen).
void gedrehtekreuzlinien(Leinwand &l, int32_t x, int32_t y, double a, double laenge)
{
    for (const double d : {a + 90.0, a}) {
        double c = 0.0, s = 0.0;
        kosinussinus(d, c, s);
        strecke(l, {pixel(x - c * laenge), pixel(y + s * laenge)}, {pixel(x + c * laenge), pixel(y - s * laenge)});
    }
}

// The rubber bands of a macro that waits for a point, from the crosshair at
// (x, y); the anchor is the last clicked point.
void makrogummibaender(Leinwand &l, int32_t x, int32_t y)
{
    const TMakrowarten &m = makrowarten;
    const QPoint kreuz(x, y);
    const QPoint anker = cursorimfenster();
    if (m.makrofadenkreuzplus)
        strecke(l, kreuz, anker);
    if (m.makrofadenkreuzbox)
        rechteckumriss(l, kreuz, anker);
    if (m.makrofadenkreuzrahmen) {
        const auto &r = m.makrorahmen;
        rechteckumriss(l, {pixel(x + r[0] / zoom()), pixel(y + r[1] / zoom())},
                       {pixel(x + r[2] / zoom()), pixel(y + r[3] / zoom())});
    }
    // A macro's MOVESYMBOL lets the selection hang on the cursor: its
    // outlines, displaced so that its anchor is at the cross, in the pen of
    // the surface (the crosshair's canvas).
    if (m.makrosymbolverschieben) {
        const QPointF oben = fensterpunkt(global.auswahlxmin, global.auswahlymin);
        const QPointF unten = fensterpunkt(global.auswahlxmax, global.auswahlymax);
        const std::array<QPointF, 6> ankerpunkte = {
            (oben + unten) / 2.0,          QPointF(oben.x(), oben.y()),  QPointF(unten.x(), oben.y()),
            QPointF(oben.x(), unten.y()), QPointF(unten.x(), unten.y()),
            fensterpunkt(m.makrosymbolbezugx, m.makrosymbolbezugy)};
        const QPointF a = ankerpunkte[std::min<std::size_t>(m.makrosymbolanker, 5)];
        auswahlversatzzeichnen(x - a.x(), y - a.y());
    }
}

// The canvas of the reference cross and the origin symbol: the back buffer
// while double buffering, else the surface. Null without a window.
struct Zielleinwand
{
    std::unique_ptr<Leinwandbild> puffer;
    Leinwand *leinwand = nullptr;
};

Zielleinwand zielleinwand()
{
    Zielleinwand ziel;
    if (!Zeichnungsansicht || !Zeichnungsansicht->Zeichenflaeche)
        return ziel;
    if (flaeche.schnellerrefresh && !Zeichnungsansicht->hintergrundbild.isNull()) {
        ziel.puffer = std::make_unique<Leinwandbild>(&Zeichnungsansicht->hintergrundbild);
        ziel.leinwand = ziel.puffer.get();
    } else {
        ziel.leinwand = &Zeichnungsansicht->Zeichenflaeche->leinwand();
    }
    return ziel;
}

} // namespace

void xorstiftsetzen(Leinwand &leinwand)
{
    leinwand.stiftmodussetzen(Stiftmodus::xoder);
    leinwand.stiftbreitesetzen(1);
    leinwand.pinselstilsetzen(Pinselstil::leer);
}

uint32_t xorstiftfarbe(uint8_t einstellung)
{
    switch (einstellung) {
    case 0: return 0xFFFF00; // cyan: shows red
    case 1: return 0xFF00FF; // magenta: shows green
    case 2: return 0x00FFFF; // yellow: shows blue
    default: return 0xFFFFFF; // white: shows black
    }
}

void fadenkreuzaufleinwand(Leinwand &l, int32_t x, int32_t y, int32_t breite, int32_t hoehe)
{
    const auto &z = zeichenhilfeneinstellungen;
    xorstift(l, xorstiftfarbe(z.fadenkreuzfarbe));
    const double a = global.achsenwinkel;
    if (z.fadenkreuzanzeigen) {
        if (a == 0.0) {
            strecke(l, {0, y}, {breite, y});
            strecke(l, {x, 0}, {x, hoehe});
        } else {
            gedrehtekreuzlinien(l, x, y, a, 2.0 * breite);
        }
    } else if (a == 0.0) {
        strecke(l, {x - 5, y}, {x + 6, y});
        strecke(l, {x, y - 5}, {x, y + 6});
    } else {
        gedrehtekreuzlinien(l, x, y, a, 6.0);
    }
    // The tools' rubber bands that follow use the preview colour.
    xorstift(l, xorstiftfarbe(z.vorschaufarbe));
    l.pinselstilsetzen(Pinselstil::leer);
    if (!global.mausstopp && global.funktion == 39)
        makrogummibaender(l, x, y);
}

void fangkreuzaufleinwand(Leinwand &l)
{
    const auto &z = zeichenhilfeneinstellungen;
    xorstift(l, xorstiftfarbe(z.referenzpunktfarbe));
    const QPoint p = cursorimfenster();
    strecke(l, p + QPoint(-4, -4), p + QPoint(5, 5));
    strecke(l, p + QPoint(5, -4), p + QPoint(-4, 5));
    l.stiftfarbesetzen(xorstiftfarbe(z.vorschaufarbe));
}

void nullpunktaufleinwand(Leinwand &l)
{
    const QPointF mitte = fensterpunkt(global.nullpunktx, global.nullpunkty);
    const QPoint c(pixel(mitte.x()), pixel(mitte.y()));
    l.stiftsetzen(Stift{0x000000, 1, Stiftstil::durchgezogen, Stiftmodus::kopieren});
    l.pinselstilsetzen(Pinselstil::leer);
    strecke(l, c + QPoint(-10, 0), c + QPoint(11, 0));
    strecke(l, c + QPoint(0, -10), c + QPoint(0, 11));
    l.ellipse(c.x() - 6, c.y() - 6, c.x() + 7, c.y() + 7);
    // The two axes with their arrowheads; local values only.
    for (const double d : {double(global.achsenwinkel), global.achsenwinkel + 90.0}) {
        double cs = 0.0, sn = 0.0;
        kosinussinus(d, cs, sn);
        const QPoint spitze(pixel(c.x() + cs * 30.0), pixel(c.y() - sn * 30.0));
        l.pinselstilsetzen(Pinselstil::leer);
        strecke(l, c, spitze);
        // Base of the head 10 pixels back along the axis, 5 pixels to each side.
        const double bx = spitze.x() - cs * 10.0, by = spitze.y() + sn * 10.0;
        const std::array<QPoint, 3> kopf = {spitze, QPoint(pixel(bx + sn * 5.0), pixel(by + cs * 5.0)),
                                            QPoint(pixel(bx - sn * 5.0), pixel(by - cs * 5.0))};
        l.pinselfarbesetzen(0x000000);
        l.pinselstilsetzen(Pinselstil::voll);
        l.vieleck(kopf);
    }
    l.stiftmodussetzen(Stiftmodus::xoder);
    l.pinselstilsetzen(Pinselstil::leer);
    l.stiftbreitesetzen(1);
}

void fadenkreuzzeichnen(double x, double y)
{
    if (global.mausstopp) {
        global.gummibandx = -1.0;
        global.gummibandy = -1.0;
        return;
    }
    if (!Zeichnungsansicht || !Zeichnungsansicht->Zeichenflaeche)
        return;
    TZeichenflaeche &flaeche = *Zeichnungsansicht->Zeichenflaeche;
    fadenkreuzaufleinwand(flaeche.leinwand(), pixel(x), pixel(y), flaeche.width(), flaeche.height());
    flaeche.anzeigen();
}

void fangkreuzzeichnen(bool kopieren)
{
    if (!zeichenhilfeneinstellungen.referenzpunktanzeigen)
        return;
    Zielleinwand ziel = zielleinwand();
    if (!ziel.leinwand)
        return;
    TZeichenflaeche &flaeche = *Zeichnungsansicht->Zeichenflaeche;
    fangkreuzaufleinwand(*ziel.leinwand);
    if (ziel.puffer) {
        // The surface's pen takes the colour too; the copy covers the
        // crosshair, so no rubber band is shown any more.
        flaeche.leinwand().stiftfarbesetzen(xorstiftfarbe(zeichenhilfeneinstellungen.referenzpunktfarbe));
        if (kopieren)
            flaeche.pufferkopieren(Zeichnungsansicht->hintergrundbild, QRect(0, 0, flaeche.width(), flaeche.height()));
        global.gummibandx = -1.0;
        global.gummibandy = -1.0;
    } else {
        flaeche.anzeigen();
    }
}

void nullpunktzeichnen()
{
    Zielleinwand ziel = zielleinwand();
    if (!ziel.leinwand)
        return;
    nullpunktaufleinwand(*ziel.leinwand);
    if (!ziel.puffer)
        Zeichnungsansicht->Zeichenflaeche->anzeigen();
}

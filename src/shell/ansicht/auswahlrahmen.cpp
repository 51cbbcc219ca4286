/*
 * Paints the selection frame and the point marks by inverting pixels. The figure functions work
 * everything out from the current global values and change only the canvas; the drawing and
 * erasing functions fetch the surface's canvas, call them and keep the flags that say what is
 * shown. Without double buffering an overlay must be erased before the zoom, the origin, the
 * selection box or the marks change, or the second painting hits other pixels.
 */
#include "shell/ansicht/auswahlrahmen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/ansicht/flaechenzustand.h"

namespace {

constexpr int32_t rahmengrenze = 10000000;

bool ansichtgueltig()
{
    return global.zoomfaktor > 0.0 && std::isfinite(global.zoomfaktor);
}

// Pen of every overlay: black, inverting, width 1, no fill.
void invertierstift(Leinwand &l)
{
    l.stiftfarbesetzen(0x000000);
    l.stiftmodussetzen(Stiftmodus::nicht);
    l.stiftbreitesetzen(1);
    l.stiftstilsetzen(Stiftstil::durchgezogen);
    l.pinselstilsetzen(Pinselstil::leer);
}

// The pen the tools' rubber bands expect afterwards.
void gummibandstift(Leinwand &l)
{
    l.stiftmodussetzen(Stiftmodus::xoder);
    l.stiftbreitesetzen(1);
    l.stiftstilsetzen(Stiftstil::durchgezogen);
    l.pinselstilsetzen(Pinselstil::leer);
}

void linie(Leinwand &l, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    l.bewegezu(x1, y1);
    l.liniezu(x2, y2);
}

// A 7 x 7 handle square around (x, y).
void griff(Leinwand &l, int32_t x, int32_t y)
{
    l.rechteck(x - 3, y - 3, x + 4, y + 4);
}

// Dotted lines: only the dots are inverted, the gaps stay as they are.
void gepunktet(Leinwand &l, bool an)
{
    l.stiftstilsetzen(an ? Stiftstil::punkt : Stiftstil::durchgezogen);
    if (an)
        l.hintergrundmodussetzen(Hintergrundmodus::transparent);
}

// Puts the canvas's background mode back when the figure is done.
struct Hintergrundmodusbehalten
{
    explicit Hintergrundmodusbehalten(Leinwand &l) : leinwand(l), modus(l.hintergrundmodus()) {}
    // Runs on the early returns too, so the transparent mode set by gepunktet does not outlast the
    // figure.
    ~Hintergrundmodusbehalten() { leinwand.hintergrundmodussetzen(modus); }
    Leinwand &leinwand;
    Hintergrundmodus modus;
};

// A box in window pixels, its corners sorted by pixelbox. sichtbar() rejects just boxes lying
// wholly beyond ten million pixels on some side; a nearer one outside the window still goes to the
// canvas.
struct Pixelbox
{
    int32_t x1, y1, x2, y2;
    bool sichtbar() const
    {
        return x1 < rahmengrenze && y1 < rahmengrenze && x2 > -rahmengrenze && y2 > -rahmengrenze;
    }
};

// Sorting the corners lets a frame be dragged in either direction. With origin 100 and zoom 0.5,
// drawing x = 110 becomes pixel (110 - 100) / 0.5 = 20.
Pixelbox pixelbox(double xa, double ya, double xb, double yb)
{
    const double z = global.zoomfaktor;
    const auto px = [z](double x) { return pixelrunden((x - speicher.ursprungx) / z); };
    const auto py = [z](double y) { return pixelrunden((y - speicher.ursprungy) / z); };
    return {px(std::min(xa, xb)), py(std::min(ya, yb)), px(std::max(xa, xb)), py(std::max(ya, yb))};
}

Leinwand *flaechenleinwand()
{
    TZeichenflaeche *flaechenwidget = Zeichnungsansicht ? Zeichnungsansicht->Zeichenflaeche : nullptr;
    return flaechenwidget ? &flaechenwidget->leinwand() : nullptr;
}

void anzeigen()
{
    if (Zeichnungsansicht && Zeichnungsansicht->Zeichenflaeche)
        Zeichnungsansicht->Zeichenflaeche->anzeigen();
}

} // namespace

void auswahlrahmenfigur(Leinwand &l)
{
    if (!ansichtgueltig())
        return;
    invertierstift(l);
    const Hintergrundmodusbehalten behalten(l);
    // The dragged frame replaces the selection's box. This flag and ebeneverschieben choose the
    // figure, so they must hold the same values when it is painted and when a second painting
    // erases it.
    if (global.rahmenaufgezogen == 1) {
        const Pixelbox b = pixelbox(global.rahmenx1, global.rahmeny1, global.rahmenx2, global.rahmeny2);
        if (b.sichtbar()) {
            gepunktet(l, true);
            l.rechteck(b.x1 - 1, b.y1 - 1, b.x2 + 2, b.y2 + 2);
            gepunktet(l, false);
        }
        return;
    }
    const double xmin = global.auswahlxmin, ymin = global.auswahlymin;
    const double xmax = global.auswahlxmax, ymax = global.auswahlymax;
    // An empty selection (minimum above maximum) shows nothing at any zoom.
    if (!(xmin <= xmax && ymin <= ymax))
        return;
    const Pixelbox b = pixelbox(xmin, ymin, xmax, ymax);
    if (!b.sichtbar())
        return;
    const auto [x1, y1, x2, y2] = b;
    if (global.ebeneverschieben == 1) {
        l.stiftbreitesetzen(3);
        l.rechteck(x1 - 1, y1 - 1, x2 + 2, y2 + 2);
        l.stiftbreitesetzen(1);
        return;
    }
    const int32_t cx = static_cast<int32_t>(runden((x1 + x2) / 2.0));
    const int32_t cy = static_cast<int32_t>(runden((y1 + y2) / 2.0));
    // A selection without width or height has no four separate corners, so it gets at most the
    // side handles further down.
    if (xmin != xmax && ymin != ymax) {
        griff(l, x1, y1);
        griff(l, x2, y1);
        griff(l, x1, y2);
        griff(l, x2, y2);
        gepunktet(l, true);
        for (const int32_t y : {y1, y2}) {
            linie(l, x1 + 4, y, cx - 3, y);
            linie(l, cx + 4, y, x2 - 3, y);
        }
        for (const int32_t x : {x1, x2}) {
            linie(l, x, y1 + 4, x, cy - 3);
            linie(l, x, cy + 4, x, y2 - 3);
        }
        gepunktet(l, false);
        // Both arms cover the centre pixel, which is inverted twice and so keeps its colour;
        // painting the figure again still restores everything.
        linie(l, cx - 5, cy, cx + 6, cy);
        linie(l, cx, cy - 5, cx, cy + 6);
        l.ellipse(cx - 2, cy - 2, cx + 3, cy + 3);
    }
    if (global.textausgewaehlt == 0) {
        if (xmin != xmax) {
            const int32_t oben = static_cast<int32_t>(runden((y1 + y2) / 2.0 - 3));
            for (const int32_t x : {x1, x2})
                l.rechteck(x - 3, oben, x + 4, cy + 4);
        }
        if (ymin != ymax) {
            const int32_t links = static_cast<int32_t>(runden((x1 + x2) / 2.0 - 3));
            for (const int32_t y : {y1, y2})
                l.rechteck(links, y - 3, cx + 4, y + 4);
        }
    }
}

void punktmarkenfigur(Leinwand &l)
{
    if (!ansichtgueltig())
        return;
    invertierstift(l);
    const int32_t anzahl =
        std::clamp<int32_t>(global.griffpunktanzahl, 0, static_cast<int32_t>(decltype(griffpunkte.x)::obergrenze()));
    const auto &mx = std::as_const(griffpunkte.x);
    const auto &my = std::as_const(griffpunkte.y);
    // The marks are pixels of the whole drawing, so the origin is turned into pixels before it is
    // subtracted: origin 100 at zoom 0.5 gives 200, and a mark at 250 lands at 50.
    const double ox = speicher.ursprungx / global.zoomfaktor;
    const double oy = speicher.ursprungy / global.zoomfaktor;
    for (int32_t i = 1; i <= anzahl; ++i) {
        // A closed outline repeats its start point: one square there.
        if (i == anzahl && anzahl > 1 && mx[i] == mx[1] && my[i] == my[1])
            continue;
        griff(l, pixelrunden(mx[i] - ox), pixelrunden(my[i] - oy));
    }
}

void auswahlrahmenzeichnen()
{
    if (darstellbarkeit.auswahlunterdruecken == 1)
        return;
    Leinwand *l = flaechenleinwand();
    if (!l)
        return;
    // Painting a frame that is already shown would remove it, hence the flag; the pen is set
    // either way.
    if (global.rahmengezeichnet != 1) {
        auswahlrahmenfigur(*l);
        global.rahmengezeichnet = 1;
        anzeigen();
    }
    gummibandstift(*l);
}

void auswahlrahmenloeschen()
{
    Leinwand *l = flaechenleinwand();
    if (!l)
        return;
    if (flaeche.schnellerrefresh == 1) {
        transparenzpruefen(Zeichenziel::rueckpuffer);
        if (objektfarben.transparenzvorhanden == 1) {
            global.teilbild = 0;
            Zeichnungsansicht->Figurzeichnen();
        }
        // The copy takes every overlay away, also one the redraw put back.
        TZeichenflaeche &flaechenwidget = *Zeichnungsansicht->Zeichenflaeche;
        flaechenwidget.pufferkopieren(Zeichnungsansicht->hintergrundbild, flaechenwidget.rect());
        global.rahmengezeichnet = 0;
    } else if (global.rahmengezeichnet == 1) {
        auswahlrahmenfigur(*l);
        global.rahmengezeichnet = 0;
        anzeigen();
    }
    l->stiftbreitesetzen(1);
}

void punktmarkenzeichnen()
{
    Leinwand *l = flaechenleinwand();
    if (!l)
        return;
    // The buffer copy in auswahlrahmenloeschen takes the marks away but leaves markensichtbar as
    // it was, so with fast refresh the flag does not count. A second call without a copy in
    // between would invert the marks away.
    if (global.markensichtbar == 0 || flaeche.schnellerrefresh == 1) {
        punktmarkenfigur(*l);
        global.markensichtbar = 1;
        anzeigen();
    }
    gummibandstift(*l);
}

void punktmarkenloeschen()
{
    Leinwand *l = flaechenleinwand();
    if (!l || flaeche.schnellerrefresh == 1 || global.markensichtbar != 1)
        return;
    punktmarkenfigur(*l);
    global.markensichtbar = 0;
    anzeigen();
    gummibandstift(*l);
}

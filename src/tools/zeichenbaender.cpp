// The line tools' pointer tracking and rubber bands. The move of step n
// settles the pending point (snapped, unless it is being typed), erases the
// band the previous move left, and draws the crosshair and the figure the
// next click would make, in XOR on the surface's screen image; the band
// routine of step n draws the same once more for the remembered point
// (global.gummibandx/y), which erases it. The values a band computes (radii,
// centre, corners, angles) stay for the click of the same step.
//
// global.gummibandx/y is (-1, -1) exactly when no band of the running step is
// on the screen: a move stores the point it drew for, and where no surface
// exists nothing is drawn and nothing remembered.
#include <QString>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "geometrie/winkel.h"
#include "input/werkzeugoptionen.h"
#include "geometrie/zuschneiden.h"
#include "input/fangen.h"
#include "input/gummiband.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/konstruktion/kreisdreipunkte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwand.h"
#include "tools/figurenteile.h"
#include "tools/zeichenfiguren.h"
#include "tools/zeichenfunktionen.h"
#include "tools/zeichengeometrie.h"

namespace {

// The window direction of an angle (degrees, counter-clockwise on the screen).
Punkt richtung(float winkel)
{
    return punktbeiwinkel({}, 1.0, winkel);
}


// The end of the held line of tools 7, 44 and 45 in a turned system: the
// foot of p on the nearest turned axis through a; 800 and 801 hold to the
// x and y axis.
Punkt achsenlot(Punkt a, Punkt p)
{
    const float achse = global.achsenwinkel;
    float d = achse;
    if (global.funktion == 801)
        d = achse + 90.0f;
    else if (global.funktion != 800)
        d = achsenrichtung(a, p, achse);
    return lotaufrichtung(a, d, p);
}

// The radius of the fixed-radius circle in window pixels: the length of the
// radius field in the current unit at real size. 0 where the unit, scale or
// zoom gives no number.
double festradiuspixel()
{
    const double r = werkzeugoptionen.festerradius / global.einheitenfaktor / global.aktmassstab / global.zoomfaktor;
    return std::isfinite(r) ? r : 0.0;
}


// ---------------------------------------------------------------- step 1

// Beside the crosshair at p: the guide-line preview of 800 and 801 and the
// fixed-radius circle of 55.
void schritt1figur(Band &band, Punkt p)
{
    const uint16_t f = global.funktion;
    if (global.hilfsgeraden == 1 && (f == 800 || f == 801)) {
        const Punkt d = (2.0 * band.breite()) * richtung(f == 800 ? global.achsenwinkel : global.achsenwinkel + 90.0f);
        band.strecke(p - d, p + d);
    }
    if (f == 55)
        band.ellipse(p, global.bogenradius, global.bogenradius);
}

// ---------------------------------------------------------------- step 2

// The two lines of a cross: at P1 (43, 815) or at the middle of P1Q (53, 816).
void kreuz(Band &band, bool diagonale, Punkt a, Punkt q)
{
    const Linienkreuz k = linienkreuz(diagonale, a, q, global.achsenwinkel);
    band.strecke(k.anfang1, k.ende1);
    band.strecke(k.anfang2, k.ende2);
    punktablegen(global.fangpunktx, global.fangpunkty, k.rest1);
    if (achsengedreht())
        punktablegen(global.punkt3x, global.punkt3y, k.rest2);
}

// The infinite guide line through a and q, cut to the surface.
void hilfsgerade(Band &band, Punkt a, Punkt q)
{
    const Punkt d = 2000.0 * richtung(richtungswinkel(a, q));
    Punkt e1 = a + d, e2 = a - d;
    liniezuschneiden(e1, e2, {0, 0, double(band.breite()), double(band.hoehe())});
    band.strecke(e1, e2);
}

// The figure of step 2 for the pending point q.
void schritt2figur(Band &band, Punkt q)
{
    const Punkt a = Werkzeugablauf::punkt1();
    const uint16_t f = global.funktion;
    switch (f) {
    case 7:
    case 44:
    case 45:
    case 800:
    case 801:
        band.strecke(a, achsengedreht() ? achsenlot(a, q) : q);
        break;
    case 802:
        if (global.hilfsgeraden == 1)
            hilfsgerade(band, a, q);
        else
            band.strecke(a, q);
        break;
    case 1:
    case 10:
    case 135:
        band.strecke(a, q);
        break;
    case 42: {
        const Punkt e = gespiegelt(q, a);
        band.strecke(q, e);
        punktablegen(global.fangpunktx, global.fangpunkty, e);
        break;
    }
    case 43:
    case 815:
        kreuz(band, false, a, q);
        break;
    case 53:
    case 816:
        if (f == 816 && global.hilfsgeraden == 1 && !achsengedreht()) {
            const Punkt m = mitte(a, q);
            band.strecke({0, m.y}, {double(band.breite()), m.y});
            band.strecke({m.x, 0}, {m.x, double(band.hoehe())});
            punktablegen(global.fangpunktx, global.fangpunkty, m);
        } else {
            kreuz(band, true, a, q);
        }
        break;
    case 2:
    case 5:
    case 11:
    case 46:
    case 810:
        kreisband(band, a, q);
        break;
    case 26:
    case 813:
        durchmesserkreisband(band, a, q);
        break;
    case 4:
    case 6:
    case 12:
        ellipsenband(band, a, q);
        break;
    case 28:
        boxellipsenband(band, a, q);
        break;
    case 3:
    case 47:
        rechteckband(band, f == 47, a, q);
        break;
    case 36:
        vieleckband(band, werkzeugoptionen.vieleckdefinition, a, q);
        break;
    case 8:
    case 25:
        // The spline's curve, or the line to q after one click.
        punktlistenband(band, q, f == 25 && speicher.punktanzahl > 1, global.splineart);
        break;
    case 14:
    case 15:
    case 814:
        band.marker(a);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- step 3

// The figure of step 3 for the pending third point t.
void schritt3figur(Band &band, Punkt t)
{
    const Punkt a = Werkzeugablauf::punkt1(), b = Werkzeugablauf::punkt2();
    const uint16_t f = global.funktion;
    switch (f) {
    case 5:
    case 6:
    case 11:
    case 12:
        bogenanfangband(band, a, t);
        break;
    case 10:
        bezierband(band, a, b, t);
        break;
    case 14:
    case 15:
    case 814:
        band.marker(a);
        band.marker(b);
        if (dreipunktkreisberechnen(a.x, a.y, b.x, b.y, t.x, t.y)) {
            global.bogenradius = global.radius;
            const Punkt m{global.mittelpunktx, global.mittelpunkty};
            if (f == 14)
                band.bogen(m, global.radius, global.radius, global.startwinkel, kreisdreipunkte.drittwinkel, 0.0f);
            else
                band.ellipse(m, global.radius, global.radius);
        }
        break;
    case 44:
        band.zug({a, b, t, parallelogrammecke(a, b, t), a});
        break;
    case 45:
        konusband(band, a, b, t);
        break;
    case 46:
        // The star: tips at bogenradius (from step 2), valleys at the distance of t.
        eckenband(band, sternnachdrittpunkt(a, b, t));
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- step 4

// The figure of step 4 for the pending fourth point q.
void schritt4figur(Band &band, Punkt q)
{
    const Punkt a = Werkzeugablauf::punkt1(), b = Werkzeugablauf::punkt2(), t = Werkzeugablauf::drittpunkt();
    switch (global.funktion) {
    case 5:
    case 6:
    case 11:
    case 12:
        // The arc runs from the start direction to the cursor: counter-clockwise
        // for 5 and 6, clockwise (drawn from the cursor back) for 11 and 12.
        bogenendband(band, a, t, q, global.funktion == 11 || global.funktion == 12);
        break;
    case 10:
        bezierendband(band, a, b, t, q);
        break;
    default:
        break;
    }
}

} // namespace

void Zeichenfamilie::bandfigur(int schritt, Band &band, Punkt p, bool neu)
{
    switch (schritt) {
    case 1:
        if (neu && global.funktion == 55)
            global.bogenradius = festradiuspixel();
        schritt1figur(band, p);
        break;
    case 2: schritt2figur(band, p); break;
    case 3: schritt3figur(band, p); break;
    case 4: schritt4figur(band, p); break;
    default: break;
    }
}

void Zeichenfamilie::schrittbewegen(int schritt, int32_t x, int32_t y)
{
    if (global.mausstopp == 1)
        return;
    switch (schritt) {
    case 1:
        global.aktmassstab = aktivermassstab();
        fadenkreuzverfolgen(x, y);
        break;
    case 2: {
        if (global.tastatureingabe != 1)
            fangpunktsuchen(x, y, global.punkt2x, global.punkt2y);
        // Lines held to the axes of the unturned system: the raw pointer
        // chooses the axis (a tie gives the vertical), the snap keeps the
        // other coordinate.
        if (!achsengedreht()) {
            const uint16_t f = global.funktion;
            const bool senkrecht = f == 801 || ((f == 7 || f == 44 || f == 45) &&
                                                std::fabs(x - global.punkt1x) <= std::fabs(y - global.punkt1y));
            if (senkrecht)
                global.punkt2x = global.punkt1x;
            else if (f == 7 || f == 44 || f == 45 || f == 800)
                global.punkt2y = global.punkt1y;
        }
        bandverfolgen(2, punkt2());
        break;
    }
    case 3: spaeterenpunktverfolgen(3, x, y, global.fangpunktx, global.fangpunkty); break;
    case 4: spaeterenpunktverfolgen(4, x, y, global.punkt3x, global.punkt3y); break;
    default: break;
    }
}

// The pending point of steps 3 and 4 is snapped; while it is typed the
// counter-clockwise arcs take it unsnapped, the others keep it.
void Zeichenfamilie::spaeterenpunktverfolgen(int schritt, int32_t x, int32_t y, double &px, double &py)
{
    if (global.tastatureingabe != 1) {
        fangpunktsuchen(x, y, px, py);
    } else if (global.funktion == 5 || global.funktion == 6) {
        px = x;
        py = y;
    }
    bandverfolgen(schritt, {px, py});
}

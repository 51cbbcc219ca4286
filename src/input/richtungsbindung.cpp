#include "input/richtungsbindung.h"

#include <cmath>

#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "input/fangen.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/runden.h"

namespace {

// Slides the point along the edge the snap kept: to where the line from the
// previous point through it meets the edge's line. Lines that do not meet
// leave it; a meeting on an axis or at the origin counts.
void kanteentlang(double lx, double ly, double &x, double &y)
{
    const TKantenfang &k = fang.kantenfang;
    Punkt s;
    if (schnittpunktberechnen({lx, ly}, {x, y}, {k.x1, k.y1}, {k.x2, k.y2}, s)) {
        x = s.x;
        y = s.y;
    }
}

// Tools whose direction is never constrained (the masonry module still is).
bool ausgenommen(uint16_t fn)
{
    if (fn >= 300 && fn <= 399)
        return !(fn == 317 && global.zweiterpunkt == 1);
    return fn == 100 || fn == 107 || fn == 119 || fn == 200 || fn == 209;
}

bool bogenwerkzeug(uint16_t fn) { return fn == 5 || fn == 6 || fn == 19 || fn == 21; }

void bogenbinden(double lx, double ly, double &x, double &y)
{
    if (zeichenhilfeneinstellungen.winkelraster != 1)
        return;
    const double zx = global.bogenzentrumx, zy = global.bogenzentrumy;
    float a = 0;
    richtungswinkelberechnen(zx, zy, x, y, a);
    const Punkt q = punktbeiwinkel({zx, zy}, std::hypot(x - zx, y - zy), float(winkelrasterrunden(a)));
    x = q.x, y = q.y;
    if (fang.kantenfanggetroffen == 1)
        kanteentlang(lx, ly, x, y);
}

void winkelbinden(double lx, double ly, double &x, double &y)
{
    const TZeichenhilfeneinstellungen &z = zeichenhilfeneinstellungen;
    const double abstand = fang.fangabstand;
    if (z.winkelraster != 1 || global.ersterpunkt != 0
        || !(abstand == fangnichtgefunden || abstand == 0.0 || z.winkelrasterimmer == 1)
        || !(global.rastersichtbar == 0 || z.winkelrasterimmer == 1 || z.orthogonal == 1))
        return;
    const TKantenfang &k = fang.kantenfang;
    fang.kantenfanggetroffen =
        z.fangenbuttonsunten[fangkanten] == 1 && x == k.lotx && y == k.loty ? 1 : 0;
    float a = 0;
    richtungswinkelberechnen(lx, ly, x, y, a);
    double laenge = std::hypot(x - lx, y - ly);
    if (z.laengenraster == 1 && z.orthogonal == 0) {
        const double g = z.rasterabstandx / global.zoomfaktor;
        if (g > 0.0)
            laenge = double(abschneiden((laenge + g / 2) / g)) * g;
    }
    const Punkt q = punktbeiwinkel({lx, ly}, laenge, float(winkelrasterrunden(a)));
    x = q.x, y = q.y;
    if (fang.kantenfanggetroffen == 1)
        kanteentlang(lx, ly, x, y);
}

// Tool 701: the wall's direction to multiples of 5 degrees, its length to
// whole modules of 12.5 cm of the building, less or more 1 cm for an outer
// or inner nominal dimension.
void mauermass(double lx, double ly, double &x, double &y)
{
    if (global.funktion != 701 || global.zweiterpunkt != 1 || fang.richtmas >= 3)
        return;
    double m = global.planteilmassstab[global.aktiverplanteil];
    if (m == 0.0)
        m = global.massstab;
    const double zoom = global.zoomfaktor;
    const double u = 125.0 / zoom / m;
    if (!(u > 0.0) || !std::isfinite(u))
        return;
    float a = 0;
    richtungswinkelberechnen(lx, ly, x, y, a);
    const double richtung = double(runden(a / 5.0)) * 5.0;
    double laenge = double(abschneiden(std::hypot(x - lx, y - ly) / u)) * u;
    if (fang.richtmas == 0)
        laenge -= 10.0 / zoom / m;
    else if (fang.richtmas == 1)
        laenge += 10.0 / zoom / m;
    const Punkt q = punktbeiwinkel({lx, ly}, laenge, float(richtung));
    x = q.x, y = q.y;
}

} // namespace

double winkelrasterrunden(float a)
{
    const float achse = global.achsenwinkel;
    const double s = zeichenhilfeneinstellungen.winkelschritt;
    if (!(s > 0.0))
        return a;
    const float d = a - achse;
    const double k = d >= 0 ? std::trunc((d + s / 2) / s) : std::trunc((d - s / 2) / s);
    return achse + k * s;
}

void richtungbinden(double &x, double &y)
{
    const double zoom = global.zoomfaktor;
    // The previous click in window pixels.
    const double lx = global.cursorx - speicher.ursprungx / zoom;
    const double ly = global.cursory - speicher.ursprungy / zoom;
    const uint16_t fn = global.funktion;
    if (!ausgenommen(fn)) {
        if (bogenwerkzeug(fn) && (global.dritterpunkt == 1 || global.vierterpunkt == 1))
            bogenbinden(lx, ly, x, y);
        else
            winkelbinden(lx, ly, x, y);
    }
    mauermass(lx, ly, x, y);
}

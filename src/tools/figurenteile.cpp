/*
 * Draws the figure that belongs to the current pointer position into a band and leaves the
 * measures it worked out in global, so that drawing and stored values agree. Radii, angles and
 * extra points are written as by-products of the preview. The steps of an arc build on each other:
 * bogenanfangband stores startwinkel, which bogenendwinkel then reads, and both arc bands expect
 * radiusx and radiusy to be set already.
 */
#include "tools/figurenteile.h"

#include <array>
#include <cmath>

#include "input/gummiband.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "tools/zeichengeometrie.h"

void punktablegen(double &x, double &y, const Punkt &p)
{
    x = p.x;
    y = p.y;
}

void kreisradiensetzen(double r)
{
    // A circle fills all three radii, so code that reads the ellipse radii finds it too.
    global.bogenradius = r;
    global.radiusx = r;
    global.radiusy = r;
}

bool achsengedreht()
{
    return global.achsenwinkel != 0.0f;
}

std::vector<Punkt> sternnachdrittpunkt(Punkt a, Punkt b, Punkt t)
{
    // These are signed distances from the centre and may be negative; the second star radius is
    // the true distance of t.
    global.radiusx = t.x - a.x;
    global.radiusy = t.y - a.y;
    zeichenoptionen.bogenradius2 = abstand(t, a);
    return sternecken(global.eckenanzahl, a, global.bogenradius, zeichenoptionen.bogenradius2, linienwinkel(a, b),
                      global.startwinkel, global.endwinkel);
}

float bogenendwinkel(Punkt a, Punkt q, bool uhrzeigersinn)
{
    float ende = linienwinkel(a, q);
    // Keeps the end on the proper side of the start. Counterclockwise, start 300 and end 20 give
    // 380; clockwise, start 20 and end 300 give -60.
    if (!uhrzeigersinn && ende < global.startwinkel)
        ende += 360.0f;
    if (uhrzeigersinn && ende > global.startwinkel)
        ende -= 360.0f;
    global.endwinkel = ende;
    return ende;
}

void eckenband(Band &band, const std::vector<Punkt> &ecken)
{
    if (ecken.empty())
        return;
    band.bewegezu(ecken.front());
    for (size_t i = 1; i < ecken.size(); ++i)
        band.liniezu(ecken[i]);
}

void rechteckband(Band &band, bool ummittelpunkt, Punkt a, Punkt q)
{
    const std::array<Punkt, 4> e = rechteckecken(ummittelpunkt, a, q, global.achsenwinkel);
    band.zug({e[0], e[1], e[2], e[3], e[0]});
    // Only a turned rectangle stores its second and fourth corners; otherwise the two points keep
    // their old values.
    if (achsengedreht()) {
        punktablegen(global.fangpunktx, global.fangpunkty, e[1]);
        punktablegen(global.punkt3x, global.punkt3y, e[3]);
    }
}

void vieleckband(Band &band, uint8_t definition, Punkt a, Punkt q)
{
    const Vieleck v = vieleckberechnen(definition, global.eckenanzahl, a, q);
    if (v.ecken.empty())
        return;
    kreisradiensetzen(v.radius);
    // endwinkel holds the angle from corner to corner here, not an end. Start 0 with six corners
    // and a step of 60 stores 360 and 60.
    global.startwinkel = v.startwinkel + float(global.eckenanzahl) * v.schritt;
    global.endwinkel = v.schritt;
    eckenband(band, v.ecken);
}

void kreisband(Band &band, Punkt a, Punkt q)
{
    const double r = abstand(q, a);
    band.ellipse(a, r, r);
    kreisradiensetzen(r);
}

void durchmesserkreisband(Band &band, Punkt a, Punkt q)
{
    // The two points are the ends of a diameter, so the centre is worked out and stored as well.
    const Punkt m = mitte(a, q);
    const double r = abstand(q, m);
    band.ellipse(m, r, r);
    punktablegen(global.mittelpunktx, global.mittelpunkty, m);
    kreisradiensetzen(r);
}

void ellipsenband(Band &band, Punkt a, Punkt q)
{
    Punkt e;
    ellipsenradien(a, q, global.achsenwinkel, global.radiusx, global.radiusy, e);
    // A turned ellipse goes through the arc call, which takes an axis angle, and also stores the
    // point e.
    if (achsengedreht()) {
        band.bogen(a, global.radiusx, global.radiusy, 0.0f, 360.0f, global.achsenwinkel);
        punktablegen(global.fangpunktx, global.fangpunkty, e);
    } else {
        band.ellipse(a, global.radiusx, global.radiusy);
    }
}

void boxellipsenband(Band &band, Punkt a, Punkt q)
{
    const Punkt m = mitte(a, q);
    global.radiusx = std::fabs(q.x - m.x);
    global.radiusy = std::fabs(q.y - m.y);
    band.ellipse(m, global.radiusx, global.radiusy);
    punktablegen(global.mittelpunktx, global.mittelpunkty, m);
}

void bogenanfangband(Band &band, Punkt a, Punkt t)
{
    // The point at angle 0 of the unturned ellipse.
    global.punkt3x = a.x + global.radiusx;
    global.punkt3y = a.y;
    global.startwinkel = linienwinkel(a, t);
    band.bogen(a, global.radiusx, global.radiusy, 0.0f, 360.0f, global.achsenwinkel);
    band.strecke(a, t);
}

void bezierband(Band &band, Punkt a, Punkt b, Punkt t)
{
    // The second control point is the first one mirrored at the middle of a and b, which makes the
    // curve symmetrical about that middle.
    const Punkt t2 = gespiegelt(t, mitte(a, b));
    band.bezier(a, t, t2, b);
    band.zug({a, t, t2, b});
    punktablegen(global.punkt3x, global.punkt3y, t2);
}

void konusband(Band &band, Punkt a, Punkt b, Punkt t)
{
    const Punkt k = konusecke(a, b, t);
    band.zug({a, b, t, k, a});
    punktablegen(global.punkt3x, global.punkt3y, k);
}

void bogenendband(Band &band, Punkt a, Punkt t, Punkt q, bool uhrzeigersinn)
{
    const float ende = bogenendwinkel(a, q, uhrzeigersinn);
    // The band gets its angles in rising order, so a clockwise arc from 20 to -60 is drawn from
    // -60 to 20.
    const float von = uhrzeigersinn ? ende : global.startwinkel;
    const float bis = uhrzeigersinn ? global.startwinkel : ende;
    band.bogen(a, global.radiusx, global.radiusy, von, bis, global.achsenwinkel);
    band.strecke(a, t);
    band.strecke(a, q);
}

void bezierendband(Band &band, Punkt a, Punkt b, Punkt t, Punkt q)
{
    band.bezier(a, t, q, b);
    band.zug({a, t, q, b});
}

void punktlistenband(Band &band, Punkt q, bool kurve, uint8_t art)
{
    const int32_t n = speicher.punktanzahl;
    // Needs at least one set point and a free place behind the last; with a full buffer nothing is
    // drawn.
    if (n < 1 || n + 1 > punktpuffermaximum)
        return;
    // The pointer takes place n + 1 while punktanzahl stays unchanged, so the next call overwrites
    // it. With three points set, it sits in place 4.
    speicher.punktex[n + 1] = q.x;
    speicher.punktey[n + 1] = q.y;
    if (kurve) {
        band.kurve(n + 1, art);
        return;
    }
    band.bewegezu({speicher.punktex[1], speicher.punktey[1]});
    for (int32_t i = 2; i <= n + 1; ++i)
        band.liniezu({speicher.punktex[i], speicher.punktey[i]});
}

// The area tools' pointer tracking and rubber bands. The move of step n
// settles the pending point (snapped, unless it is typed), erases the band
// the previous move left, and draws the crosshair and the outline of the
// figure the next click would make, in XOR on the surface's
// screen image; the band routine of step n draws the same once more for the
// remembered point, which erases it. The values a band computes (radii,
// centre, corners, angles) stay for the status-line readout and the click.
#include <cmath>
#include <vector>

#include "geometrie/winkel.h"
#include "input/fangen.h"
#include "input/gummiband.h"
#include "input/werkzeugoptionen.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/konstruktion/kreisdreipunkte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/runden.h"
#include "tools/flaechenfunktionen.h"
#include "tools/figurenteile.h"
#include "tools/flaechengeometrie.h"
#include "tools/zeichenfiguren.h"

namespace {

// ---------------------------------------------------------------- step 2

// The polygon's clicked points and q; the spline area's curve through them,
// or the line to q after one click.
void punktliste(Band &band, Punkt q, bool kurve)
{
    if (kurve && speicher.punktanzahl == 1)
        band.strecke(Werkzeugablauf::punkt1(), q);
    else
        punktlistenband(band, q, kurve, werkzeugoptionen.flaechensplinedurchpunkte);
}

void schritt2figur(Band &band, Punkt q)
{
    const Punkt a = Werkzeugablauf::punkt1();
    const uint16_t f = global.funktion;
    switch (f) {
    case 9:
    case 35:
        punktliste(band, q, f == 35);
        break;
    case 16:
    case 51:
        rechteckband(band, f == 51, a, q);
        break;
    case 17: case 19: case 20: case 23: case 24: case 48:
        kreisband(band, a, q);
        break;
    case 52:
        durchmesserkreisband(band, a, q);
        break;
    case 18: case 21: case 22:
        ellipsenband(band, a, q);
        break;
    case 32:
        boxellipsenband(band, a, q);
        break;
    case 30: case 31:
        band.marker(a);
        break;
    case 38:
        band.marker(a);
        band.strecke(a, q);
        break;
    case 34:
        band.strecke(a, q);
        break;
    case 37:
        vieleckband(band, werkzeugoptionen.flaechenvieleckdefinition, a, q);
        break;
    case 49: case 50:
        // Turned axes: the line ends at the foot on the nearest axis.
        band.strecke(a, achsengedreht() ? lotaufrichtung(a, achsenrichtung(a, q, global.achsenwinkel), q) : q);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- step 3

void schritt3figur(Band &band, Punkt t)
{
    const Punkt a = Werkzeugablauf::punkt1(), b = Werkzeugablauf::punkt2();
    const uint16_t f = global.funktion;
    switch (f) {
    case 34:
        bezierband(band, a, b, t);
        break;
    case 48:
        eckenband(band, sternnachdrittpunkt(a, b, t));
        break;
    case 49:
        band.zug({a, b, t, parallelogrammecke(a, b, t), a});
        break;
    case 50:
        konusband(band, a, b, t);
        break;
    case 19: case 20: case 21: case 22:
        bogenanfangband(band, a, t);
        break;
    case 23: {
        global.radiusx = t.x - a.x;
        global.radiusy = t.y - a.y;
        zeichenoptionen.bogenradius2 = double(runden(abstand(t, a)));
        band.ellipse(a, global.bogenradius, global.bogenradius);
        band.ellipse(a, zeichenoptionen.bogenradius2, zeichenoptionen.bogenradius2);
        break;
    }
    case 24: {
        const double aussen = global.bogenradius;
        global.punkt3x = a.x + aussen;
        global.punkt3y = a.y;
        global.startwinkel = linienwinkel(a, t);
        global.radiusx = t.x - a.x;
        global.radiusy = t.y - a.y;
        const double innen = double(runden(abstand(t, a)));
        zeichenoptionen.bogenradius2 = innen;
        band.bogen(a, aussen, aussen, global.startwinkel, 360.0f, 0.0f);
        band.bogen(a, innen, innen, global.startwinkel, 360.0f, 0.0f);
        band.strecke(a, t);
        band.strecke({a.x + aussen, a.y}, {a.x + innen, a.y});
        break;
    }
    case 30: case 31:
        band.marker(a);
        band.marker(b);
        if (kreisdurchdreipunkte(a, b, t)) {
            global.bogenradius = global.radius;
            const Punkt m{global.mittelpunktx, global.mittelpunkty};
            if (f == 30) {
                band.ellipse(m, global.radius, global.radius);
            } else {
                const float ende = kreisdreipunkte.drittwinkel;
                band.bogen(m, global.radius, global.radius, global.startwinkel, ende, 0.0f);
                band.strecke(m, punktbeiwinkel(m, global.radius, global.startwinkel));
                band.strecke(m, punktbeiwinkel(m, global.radius, ende));
            }
        }
        break;
    case 38:
        band.marker(a);
        band.marker(b);
        if (kreisdurchdreipunkte(a, t, b)) {
            global.bogenradius = global.radius;
            const Punkt m{global.mittelpunktx, global.mittelpunkty};
            band.bogen(m, global.radius, global.radius, global.startwinkel, kreisdreipunkte.drittwinkel, 0.0f);
            band.strecke(a, b);
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- step 4

void schritt4figur(Band &band, Punkt q)
{
    const Punkt a = Werkzeugablauf::punkt1(), b = Werkzeugablauf::punkt2(), t = Werkzeugablauf::drittpunkt();
    const uint16_t f = global.funktion;
    switch (f) {
    case 34:
        bezierendband(band, a, b, t, q);
        break;
    case 19: case 20: case 21: case 22:
        bogenendband(band, a, t, q, f == 20 || f == 22);
        break;
    case 24: {
        const float ende = bogenendwinkel(a, q, false);
        const double aussen = global.bogenradius, innen = zeichenoptionen.bogenradius2;
        band.bogen(a, aussen, aussen, global.startwinkel, ende, 0.0f);
        band.bogen(a, innen, innen, global.startwinkel, ende, 0.0f);
        band.strecke(punktbeiwinkel(a, aussen, global.startwinkel), punktbeiwinkel(a, innen, global.startwinkel));
        band.strecke(a, q);
        break;
    }
    default:
        break;
    }
}

} // namespace

void Flaechenfamilie::bandfigur(int schritt, Band &band, Punkt p, bool neu)
{
    switch (schritt) {
    case 1:
        // The fixed-radius circle 56 beside the crosshair.
        if (global.funktion != 56)
            break;
        if (neu)
            global.bogenradius = festradiuspixel();
        band.ellipse(p, global.bogenradius, global.bogenradius);
        break;
    case 2: schritt2figur(band, p); break;
    case 3: schritt3figur(band, p); break;
    case 4: schritt4figur(band, p); break;
    default: break;
    }
}

void Flaechenfamilie::schrittbewegen(int schritt, int32_t x, int32_t y)
{
    if (global.mausstopp == 1)
        return;
    switch (schritt) {
    case 1: fadenkreuzverfolgen(x, y); break;
    case 2: {
        if (global.tastatureingabe != 1)
            fangpunktsuchen(x, y, global.punkt2x, global.punkt2y);
        // Parallelogram and cone in the unturned system: the raw pointer
        // chooses the axis of the base (a tie gives the vertical).
        const uint16_t f = global.funktion;
        if (!achsengedreht() && (f == 49 || f == 50)) {
            if (std::fabs(x - global.punkt1x) <= std::fabs(y - global.punkt1y))
                global.punkt2x = global.punkt1x;
            else
                global.punkt2y = global.punkt1y;
        }
        bandverfolgen(2, punkt2());
        break;
    }
    case 3:
        if (global.tastatureingabe != 1)
            fangpunktsuchen(x, y, global.fangpunktx, global.fangpunkty);
        bandverfolgen(3, drittpunkt());
        break;
    case 4:
        if (global.tastatureingabe != 1)
            fangpunktsuchen(x, y, global.punkt3x, global.punkt3y);
        bandverfolgen(4, viertpunkt());
        break;
    default: break;
    }
}

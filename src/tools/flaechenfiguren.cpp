// Clicks 2 to 4 of the area tools and the filled figures they make: the
// polygon and spline-area points, rectangles, the regular polygon,
// parallelogram, cone, star, ring, ring segment and circle segment (one
// filled polygon each), full circles, ellipses, arc areas and the Bézier
// area. Each click first runs the base's frame (ignored repeat of P1,
// hand-over to the coordinate-entry panel, erasing the rubber band, back to
// step 1), then the tool's own action; every figure goes through the area
// creation sequence.
#include <QString>
#include <array>
#include <cmath>
#include <vector>

#include "input/werkzeugablauf.h"
#include "input/werkzeugoptionen.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/konstruktion/kreisdreipunkte.h"
#include "kernel/konstruktion/kurvenpunkte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "render/kurvenmaler.h"
#include "tools/figurenteile.h"
#include "tools/flaechenfunktionen.h"
#include "tools/flaechengeometrie.h"
#include "tools/zeichenfiguren.h"

namespace {

// One filled polygon through the points.
void polygonflaeche(const std::vector<Punkt> &punkte)
{
    if (punkte.size() < 2)
        return;
    flaecheerzeugen([&](uint32_t farbe) {
        TObjektspeicher &s = speicher;
        s.punktanzahl = 0;
        for (const Punkt &p : punkte) {
            if (s.punktanzahl >= punktpuffermaximum)
                break;
            ++s.punktanzahl;
            s.punktex[s.punktanzahl] = p.x;
            s.punktey[s.punktanzahl] = p.y;
        }
        return polygonerzeugen(farbe, 0);
    });
}

// One filled arc object: full circle, ellipse or arc area.
void bogenflaeche(const Punkt &mitte, double radiusx, double radiusy, float start, float ende, float drehung)
{
    flaecheerzeugen([&](uint32_t farbe) {
        return bogenerzeugen(farbe, 0, mitte.x, mitte.y, radiusx, radiusy, start, ende, drehung, 0);
    });
}

// Step 3 armed: the radii kept as their absolute values for the later steps.
void drittenschrittvorbereiten()
{
    global.bogenradius = std::fabs(global.bogenradius);
    global.radiusx = std::fabs(global.radiusx);
    global.radiusy = std::fabs(global.radiusy);
    Werkzeugablauf::naechsterschritt(3);
}

// Tools 9 and 35: one more point of the list; the tool stays in step 2. A
// full list refuses the point and says so.
void listenpunkt()
{
    TObjektspeicher &s = speicher;
    if (s.punktanzahl >= punktlistenmaximum) {
        meldungzeigen(QStringLiteral("Die Fläche hat bereits die größtmögliche Zahl von %1 Eckpunkten. "
                                     "Weitere Punkte werden nicht aufgenommen; "
                                     "ein Rechtsklick schließt die Fläche ab.")
                          .arg(punktlistenmaximum),
                      Meldungsart::Warnung);
    } else {
        punktablegen(global.punkt1x, global.punkt1y, Werkzeugablauf::punkt2());
        ++s.punktanzahl;
        s.punktex[s.punktanzahl] = global.punkt2x;
        s.punktey[s.punktanzahl] = global.punkt2y;
    }
    Werkzeugablauf::naechsterschritt(2);
}

// Tools 16 and 51: the rectangle by two corners or about its centre.
void rechteck(uint16_t f)
{
    const std::array<Punkt, 4> k =
        rechteckecken(f == 51, Werkzeugablauf::punkt1(), Werkzeugablauf::punkt2(), global.achsenwinkel);
    punktablegen(global.fangpunktx, global.fangpunkty, k[1]);
    punktablegen(global.punkt3x, global.punkt3y, k[3]);
    polygonflaeche({k[0], k[1], k[2], k[3], k[0]});
}

// Tool 37: the regular polygon of eckenanzahl corners.
void vieleck()
{
    const Vieleck v = vieleckberechnen(werkzeugoptionen.flaechenvieleckdefinition, global.eckenanzahl,
                                       Werkzeugablauf::punkt1(), Werkzeugablauf::punkt2());
    if (v.ecken.empty())
        return;
    kreisradiensetzen(v.radius);
    global.endwinkel = v.schritt;
    global.startwinkel = v.startwinkel + float(v.ecken.size() - 1) * v.schritt;
    // The closing corner, computed again, lies on the first up to rounding:
    // it is the first, so that the outline closes without a sliver.
    std::vector<Punkt> ecken = v.ecken;
    ecken.back() = ecken.front();
    polygonflaeche(ecken);
}

// The circle through P1, P2 and the third point for 30 and 31; nothing when
// the points lie on one line.
void dreipunktkreis(uint16_t f)
{
    const Punkt p1 = Werkzeugablauf::punkt1(), p2 = Werkzeugablauf::punkt2(), t = Werkzeugablauf::drittpunkt();
    if (!kreisdurchdreipunkte(p1, p2, t))
        return;
    const Punkt m{global.mittelpunktx, global.mittelpunkty};
    global.bogenradius = global.radius;
    if (f == 31)
        bogenflaeche(m, global.radius, global.radius, global.startwinkel, kreisdreipunkte.drittwinkel, 0.0f);
    else
        bogenflaeche(m, global.radius, global.radius, 0.0f, 360.0f, 0.0f);
}

// Tool 38: the segment of the arc from P1 through the third point to P2,
// closed by its chord; nothing when the points lie on one line.
void kreissegment()
{
    const Punkt p1 = Werkzeugablauf::punkt1(), p2 = Werkzeugablauf::punkt2(), t = Werkzeugablauf::drittpunkt();
    if (!kreisdurchdreipunkte(p1, t, p2))
        return;
    const Punkt m{global.mittelpunktx, global.mittelpunkty};
    global.bogenradius = global.radius;
    polygonflaeche(kreissegmentpunkte(m, global.radius, global.startwinkel, kreisdreipunkte.drittwinkel));
}

// The end direction of the arc areas and the ring segment at click 4:
// counter-clockwise ones above the start, clockwise ones below it.
void endwinkelberechnen(uint16_t f)
{
    float ende = linienwinkel(Werkzeugablauf::punkt1(), Werkzeugablauf::viertpunkt());
    const bool uhrzeigersinn = f == 20 || f == 22;
    if (!uhrzeigersinn && ende < global.startwinkel)
        ende += 360.0f;
    if (uhrzeigersinn && ende > global.startwinkel)
        ende -= 360.0f;
    global.endwinkel = ende;
}

} // namespace

void Flaechenfamilie::punkt2setzen()
{
    if (!klickrahmen(2, punkt2()))
        return;
    const uint16_t f = global.funktion;
    const float a = global.achsenwinkel;
    const Punkt p1 = punkt1();
    const Punkt p2 = punkt2();
    switch (f) {
    case 9: case 35:
        listenpunkt();
        break;
    case 16: case 51:
        rechteck(f);
        break;
    case 37:
        vieleck();
        break;
    case 49: case 50:
        punktablegen(global.punkt2x, global.punkt2y, lotaufrichtung(p1, achsenrichtung(p1, p2, a), p2));
        naechsterschritt(3);
        break;
    case 48: case 23: case 24: case 19: case 20:
        kreisradiensetzen(abstand(p1, p2));
        drittenschrittvorbereiten();
        break;
    case 38: case 30: case 31:
        drittenschrittvorbereiten();
        break;
    case 21: case 22: {
        Punkt ecke;
        ellipsenradien(p1, p2, a, global.radiusx, global.radiusy, ecke);
        if (a != 0.0f)
            punktablegen(global.fangpunktx, global.fangpunkty, ecke);
        drittenschrittvorbereiten();
        break;
    }
    case 17:
        kreisradiensetzen(abstand(p1, p2));
        bogenflaeche(p1, global.radiusx, global.radiusy, 0.0f, 360.0f, a);
        break;
    case 18: {
        Punkt ecke;
        ellipsenradien(p1, p2, a, global.radiusx, global.radiusy, ecke);
        if (a != 0.0f)
            punktablegen(global.fangpunktx, global.fangpunkty, ecke);
        bogenflaeche(p1, global.radiusx, global.radiusy, 0.0f, 360.0f, a);
        break;
    }
    case 52: {
        const Punkt m = mitte(p1, p2);
        punktablegen(global.mittelpunktx, global.mittelpunkty, m);
        kreisradiensetzen(abstand(p2, m));
        bogenflaeche(m, global.bogenradius, global.bogenradius, 0.0f, 360.0f, 0.0f);
        break;
    }
    case 32: {
        const Punkt m = mitte(p1, p2);
        punktablegen(global.mittelpunktx, global.mittelpunkty, m);
        global.radiusx = std::fabs(p2.x - m.x);
        global.radiusy = std::fabs(p2.y - m.y);
        bogenflaeche(m, global.radiusx, global.radiusy, 0.0f, 360.0f, 0.0f);
        break;
    }
    case 34:
        naechsterschritt(3);
        kurvenmaler.vorschaumodus = 1;
        break;
    default:
        break;
    }
}

void Flaechenfamilie::punkt3setzen()
{
    if (!klickrahmen(3, drittpunkt()))
        return;
    const uint16_t f = global.funktion;
    const Punkt p1 = punkt1();
    const Punkt p2 = punkt2();
    const Punkt t = drittpunkt();
    switch (f) {
    case 49: case 50: {
        const Punkt k4 = f == 49 ? parallelogrammecke(p1, p2, t) : konusecke(p1, p2, t);
        punktablegen(global.punkt3x, global.punkt3y, k4);
        polygonflaeche({p1, p2, t, k4, p1});
        break;
    }
    case 48:
        polygonflaeche(sternnachdrittpunkt(p1, p2, t));
        break;
    case 23:
        zeichenoptionen.bogenradius2 = double(runden(abstand(p1, t)));
        polygonflaeche(ringpunkte(p1, global.bogenradius, zeichenoptionen.bogenradius2));
        break;
    case 38:
        kreissegment();
        break;
    case 30: case 31:
        dreipunktkreis(f);
        break;
    case 24:
        zeichenoptionen.bogenradius2 = double(runden(abstand(p1, t)));
        [[fallthrough]];
    case 19: case 20: case 21: case 22:
        global.startwinkel = linienwinkel(p1, t);
        naechsterschritt(4);
        kurvenmaler.vorschaumodus = 1;
        break;
    case 34:
        naechsterschritt(4);
        kurvenmaler.vorschaumodus = 1;
        break;
    default:
        break;
    }
}

void Flaechenfamilie::punkt4setzen()
{
    if (!klickrahmen(4, viertpunkt()))
        return;
    const uint16_t f = global.funktion;
    const Punkt p1 = punkt1();
    switch (f) {
    case 19: case 20: case 21: case 22: {
        kurvenmaler.vorschaumodus = 0;
        // Typed arcs bring their angles from the coordinate-entry panel.
        if (global.tastaturpunkt == 0)
            endwinkelberechnen(f);
        const bool uhrzeigersinn = f == 20 || f == 22;
        bogenflaeche(p1, global.radiusx, global.radiusy, uhrzeigersinn ? global.endwinkel : global.startwinkel,
                     uhrzeigersinn ? global.startwinkel : global.endwinkel, global.achsenwinkel);
        break;
    }
    case 24:
        kurvenmaler.vorschaumodus = 0;
        if (global.tastaturpunkt == 0)
            endwinkelberechnen(f);
        polygonflaeche(ringsegmentpunkte(p1, global.bogenradius, zeichenoptionen.bogenradius2, global.startwinkel,
                                         global.endwinkel));
        break;
    case 34:
        kurvenmaler.vorschaumodus = 0;
        flaecheerzeugen([](uint32_t farbe) {
            return beziererzeugen(farbe, 0, global.punkt1x, global.punkt1y, global.fangpunktx, global.fangpunkty,
                                  global.punkt3x, global.punkt3y, global.punkt2x, global.punkt2y, 0);
        });
        break;
    default:
        break;
    }
}

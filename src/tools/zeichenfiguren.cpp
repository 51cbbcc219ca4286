// Clicks 2 to 4 of the line tools and the figures they make: lines, crosses,
// rectangles, the regular polygon, parallelogram, cone and star, circles,
// ellipses and arcs, the Bézier curve, straight and round guide lines, the
// rotation of the user coordinate system and the points of polylines and
// splines. Each click first runs the base's frame (ignored repeat of P1,
// hand-over to the coordinate-entry panel, erasing the rubber band, back to
// step 1), then the tool's own action.
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "input/werkzeugoptionen.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/konstruktion/kreisdreipunkte.h"
#include "kernel/konstruktion/kurvenpunkte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "tools/figurenteile.h"
#include "tools/zeichenfiguren.h"
#include "tools/zeichenfunktionen.h"

namespace {

bool isthilfslinie(uint16_t f) { return f >= 800 && f <= 817; }

// --- Circles, ellipses and arcs ----------------------------------------------

// One arc object in its own undo step, with guide-line attributes for the
// round guide lines (always the segment range of styles).
void bogenanlegen(const Punkt &mitte, double radiusx, double radiusy, float start, float ende, float drehung)
{
    undoschrittanlegen();
    if (isthilfslinie(global.funktion)) {
        const Hilfslinienattribute attribute(false);
        const Zeichenfarben f = hilfslinienfarben();
        eintragfertig(bogenerzeugen(f.farbe, f.zweitfarbe, mitte.x, mitte.y, radiusx, radiusy, start, ende, drehung,
                                    f.zweifarbig));
        return;
    }
    const Zeichenfarben f = aktuellefarben();
    eintragfertig(
        bogenerzeugen(f.farbe, f.zweitfarbe, mitte.x, mitte.y, radiusx, radiusy, start, ende, drehung, f.zweifarbig));
}

// The radii of the arc tools' circle or ellipse for step 3.
void bogenradienberechnen(uint16_t f)
{
    const Punkt p1 = Werkzeugablauf::punkt1();
    const Punkt p2 = Werkzeugablauf::punkt2();
    if (f == 6 || f == 12) {
        Punkt ecke;
        ellipsenradien(p1, p2, global.achsenwinkel, global.radiusx, global.radiusy, ecke);
        if (global.achsenwinkel != 0.0f)
            punktablegen(global.fangpunktx, global.fangpunkty, ecke);
        global.bogenradius = std::fabs(global.bogenradius);
    } else if (f == 5 || f == 11 || f == 14 || f == 15 || f == 814) {
        kreisradiensetzen(abstand(p1, p2));
    }
    global.radiusx = std::fabs(global.radiusx);
    global.radiusy = std::fabs(global.radiusy);
}

// Circle through three points (15, 814) or the arc from P1 through P2 to T
// (14). Three points on one line give no circle and nothing is created.
void dreipunktfigur(uint16_t f)
{
    const Punkt p1 = Werkzeugablauf::punkt1();
    const Punkt p2 = Werkzeugablauf::punkt2();
    const Punkt t = Werkzeugablauf::drittpunkt();
    const double kreuz = (p2.x - p1.x) * (t.y - p1.y) - (p2.y - p1.y) * (t.x - p1.x);
    const double laengen = abstand(p1, p2) * abstand(p1, t) * abstand(p2, t);
    if (!(std::fabs(kreuz) > 1e-9 * laengen) || !dreipunktkreisberechnen(p1.x, p1.y, p2.x, p2.y, t.x, t.y))
        return;
    const Punkt mitte{global.mittelpunktx, global.mittelpunkty};
    global.bogenradius = global.radius;
    if (f == 14) {
        const float ende = kreisdreipunkte.drittwinkel;
        bogenanlegen(mitte, global.bogenradius, global.bogenradius, global.startwinkel, ende, 0.0f);
        global.endwinkel = ende;
    } else {
        bogenanlegen(mitte, global.bogenradius, global.bogenradius, 0.0f, 360.0f,
                     f == 814 ? global.achsenwinkel : 0.0f);
    }
    punktablegen(global.punkt1x, global.punkt1y, mitte);
    global.radiusx = global.bogenradius;
    global.radiusy = global.bogenradius;
}

// Start and end angle of the arcs 5, 6, 11, 12 as the tracking of steps 3
// and 4 measures them against the turned axes.
void bogenwinkelberechnen(uint16_t f)
{
    float ende = 0.0f;
    linienwinkelberechnen(global.punkt1x, global.punkt1y, global.punkt3x, global.punkt3y, ende);
    if ((f == 5 || f == 6) && ende < global.startwinkel)
        ende += 360.0f;
    if ((f == 11 || f == 12) && ende > global.startwinkel)
        ende -= 360.0f;
    global.endwinkel = ende;
}

// --- Straight figures ----------------------------------------------------------

// Tools 1, 7 and 42: one line with the current marks.
void linienwerkzeug(uint16_t f, int32_t x, int32_t y)
{
    const Punkt p1 = Werkzeugablauf::punkt1();
    Punkt p2 = Werkzeugablauf::punkt2();
    const float a = global.achsenwinkel;
    undoschrittanlegen();
    if (f == 7) {
        if (a != 0.0f) {
            p2 = lotaufrichtung(p1, achsenrichtung(p1, p2, a), p2);
        } else if (std::fabs(x - p1.x) <= std::fabs(y - p1.y)) {
            // Unturned axes: the raw cursor decides, as in the tracking.
            p2.x = p1.x;
        } else {
            p2.y = p1.y;
        }
        punktablegen(global.punkt2x, global.punkt2y, p2);
    }
    Punkt ende = p2;
    Punkt anfang = p1;
    if (f == 42) {
        ende = gespiegelt(p2, p1);
        anfang = p2;
        punktablegen(global.fangpunktx, global.fangpunkty, ende);
    }
    linieanlegen(aktuellefarben(), anfang, ende, global.linienanfang, global.linienende);
}

// Tools 43, 53 and the guide crosses 815, 816: two crossing lines.
void kreuzerzeugen(uint16_t f)
{
    const bool diagonale = f == 53 || f == 816;
    const Linienkreuz k =
        linienkreuz(diagonale, Werkzeugablauf::punkt1(), Werkzeugablauf::punkt2(), global.achsenwinkel);
    if (global.achsenwinkel != 0.0f) {
        if (diagonale)
            punktablegen(global.punkt1x, global.punkt1y, k.mitte);
        punktablegen(global.fangpunktx, global.fangpunkty, k.rest1);
        punktablegen(global.punkt3x, global.punkt3y, k.rest2);
    } else if (!diagonale) {
        punktablegen(global.fangpunktx, global.fangpunkty, k.rest1);
    }
    undoschrittanlegen();
    const bool hilfslinie = f == 815 || f == 816;
    std::optional<Hilfslinienattribute> attribute;
    if (hilfslinie)
        attribute.emplace(global.hilfsgeraden == 1);
    const Zeichenfarben farben = hilfslinie ? hilfslinienfarben() : aktuellefarben();
    linieanlegen(farben, k.anfang1, k.ende1, global.linienanfang, global.linienende);
    linieanlegen(farben, k.anfang2, k.ende2, global.linienanfang, global.linienende);
}

// Tools 3 and 47: the rectangle by two corners or about its centre.
void rechteckerzeugen(uint16_t f)
{
    const float a = global.achsenwinkel;
    const Punkt c = Werkzeugablauf::punkt1();
    const std::array<Punkt, 4> k = rechteckecken(f == 47, c, Werkzeugablauf::punkt2(), a);
    punktablegen(global.fangpunktx, global.fangpunkty, k[1]);
    punktablegen(global.punkt3x, global.punkt3y, k[3]);
    if (f == 47 && a != 0.0f)
        punktablegen(global.punkt1x, global.punkt1y, k[0]);
    undoschrittanlegen();
    geschlossenefigurerzeugen({k[0], k[1], k[2], k[3], k[0]});
}

// Tool 36: the regular polygon of eckenanzahl corners.
void vieleckerzeugen()
{
    const Vieleck v = vieleckberechnen(werkzeugoptionen.vieleckdefinition, global.eckenanzahl,
                                       Werkzeugablauf::punkt1(), Werkzeugablauf::punkt2());
    if (v.ecken.empty())
        return;
    kreisradiensetzen(v.radius);
    global.endwinkel = v.schritt;
    global.startwinkel = v.startwinkel + float(v.ecken.size() - 1) * v.schritt;
    undoschrittanlegen();
    speicher.punktanzahl = 0;
    geschlossenefigurerzeugen(v.ecken);
}

// Tools 44, 45 at click 2: the base edge bound to the nearest axis.
void grundkantebinden()
{
    const Punkt p1 = Werkzeugablauf::punkt1();
    const float richtung = achsenrichtung(p1, Werkzeugablauf::punkt2(), global.achsenwinkel);
    punktablegen(global.punkt2x, global.punkt2y, lotaufrichtung(p1, richtung, Werkzeugablauf::punkt2()));
}

// Tools 44, 45, 46 at click 3.
void dreiklickfigur(uint16_t f)
{
    const Punkt p1 = Werkzeugablauf::punkt1();
    const Punkt p2 = Werkzeugablauf::punkt2();
    const Punkt t = Werkzeugablauf::drittpunkt();
    if (f == 46) {
        const std::vector<Punkt> ecken = sternnachdrittpunkt(p1, p2, t);
        if (ecken.empty())
            return;
        undoschrittanlegen();
        speicher.punktanzahl = 0;
        geschlossenefigurerzeugen(ecken);
        return;
    }
    const Punkt k4 = f == 44 ? parallelogrammecke(p1, p2, t) : konusecke(p1, p2, t);
    punktablegen(global.punkt3x, global.punkt3y, k4);
    undoschrittanlegen();
    geschlossenefigurerzeugen({p1, p2, t, k4, p1});
}

// Tools 800, 801, 802: a guide line from P1 to P2 (for 800, 801 to the foot
// on the turned axis through P1).
void hilfsgeradeerzeugen(uint16_t f)
{
    const Punkt p1 = Werkzeugablauf::punkt1();
    if (f != 802) {
        const float richtung = global.achsenwinkel + (f == 801 ? 90.0f : 0.0f);
        punktablegen(global.punkt2x, global.punkt2y, lotaufrichtung(p1, richtung, Werkzeugablauf::punkt2()));
    }
    undoschrittanlegen();
    const Hilfslinienattribute attribute(global.hilfsgeraden == 1);
    linieanlegen(hilfslinienfarben(), p1, Werkzeugablauf::punkt2(), 0, 0);
}

// Tool 135: the user x axis turned towards P2.
void achsendrehen()
{
    float t = 0.0f;
    linienwinkelberechnen(global.punkt1x, global.punkt1y, global.punkt2x, global.punkt2y, t);
    global.achsenwinkel = global.achsenwinkel + t;
    if (werkzeugoptionen.rasterdrehen == 1)
        global.rasterwinkel = global.achsenwinkel;
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
    if (meldewege().eingabepanel->eingabepanelsichtbar())
        meldewege().eingabepanel->eingabepanelbeschriften();
}

// Tools 8, 25: one more point of the list; the tool stays in step 2.
void listenpunkt()
{
    TObjektspeicher &s = speicher;
    if (s.punktanzahl < punktlistenmaximum) {
        punktablegen(global.punkt1x, global.punkt1y, Werkzeugablauf::punkt2());
        ++s.punktanzahl;
        s.punktex[s.punktanzahl] = global.punkt2x;
        s.punktey[s.punktanzahl] = global.punkt2y;
    }
    Werkzeugablauf::naechsterschritt(2);
}

} // namespace

void Zeichenfamilie::punkt2setzen(int32_t x, int32_t y)
{
    if (!klickrahmen(2, punkt2()))
        return;
    const uint16_t f = global.funktion;
    const float a = global.achsenwinkel;
    switch (f) {
    case 1: case 7: case 42:
        linienwerkzeug(f, x, y);
        break;
    case 43: case 53: case 816:
        kreuzerzeugen(f);
        break;
    case 815:
        // With infinite guide lines the first click made the cross.
        if (global.hilfsgeraden == 0)
            kreuzerzeugen(f);
        break;
    case 3: case 47:
        rechteckerzeugen(f);
        break;
    case 36:
        vieleckerzeugen();
        break;
    case 44: case 45:
        grundkantebinden();
        naechsterschritt(3);
        break;
    case 46:
        kreisradiensetzen(abstand(punkt1(), punkt2()));
        naechsterschritt(3);
        break;
    case 2: case 810:
        kreisradiensetzen(abstand(punkt1(), punkt2()));
        bogenanlegen(punkt1(), global.radiusx, global.radiusy, 0.0f, 360.0f, a);
        break;
    case 4: {
        Punkt ecke;
        ellipsenradien(punkt1(), punkt2(), a, global.radiusx, global.radiusy, ecke);
        if (a != 0.0f)
            punktablegen(global.fangpunktx, global.fangpunkty, ecke);
        bogenanlegen(punkt1(), global.radiusx, global.radiusy, 0.0f, 360.0f, a);
        break;
    }
    case 26: case 813: {
        const Punkt m = mitte(punkt1(), punkt2());
        global.mittelpunktx = m.x;
        global.mittelpunkty = m.y;
        global.bogenradius = abstand(punkt2(), m);
        bogenanlegen(m, global.bogenradius, global.bogenradius, 0.0f, 360.0f, f == 813 ? a : 0.0f);
        punktablegen(global.punkt1x, global.punkt1y, m);
        global.radiusx = global.bogenradius;
        global.radiusy = global.bogenradius;
        break;
    }
    case 28: {
        const Punkt m = mitte(punkt1(), punkt2());
        global.mittelpunktx = m.x;
        global.mittelpunkty = m.y;
        global.radiusx = std::fabs(global.punkt2x - m.x);
        global.radiusy = std::fabs(global.punkt2y - m.y);
        bogenanlegen(m, global.radiusx, global.radiusy, 0.0f, 360.0f, 0.0f);
        break;
    }
    case 5: case 6: case 11: case 12: case 14: case 15: case 814:
        bogenradienberechnen(f);
        naechsterschritt(3);
        break;
    case 10:
        naechsterschritt(3);
        kurvenmaler.vorschaumodus = 1;
        break;
    case 800: case 801: case 802:
        hilfsgeradeerzeugen(f);
        break;
    case 135:
        achsendrehen();
        break;
    case 8: case 25:
        listenpunkt();
        break;
    default:
        break;
    }
    global.winkelfangpunktx = global.punkt1x;
    global.winkelfangpunkty = global.punkt1y;
}

void Zeichenfamilie::punkt3setzen()
{
    if (!klickrahmen(3, drittpunkt()))
        return;
    const uint16_t f = global.funktion;
    switch (f) {
    case 14: case 15: case 814:
        dreipunktfigur(f);
        break;
    case 44: case 45: case 46:
        dreiklickfigur(f);
        break;
    case 5: case 6: case 11: case 12:
        linienwinkelberechnen(global.punkt1x, global.punkt1y, global.fangpunktx, global.fangpunkty,
                              global.startwinkel);
        naechsterschritt(4);
        kurvenmaler.vorschaumodus = 1;
        break;
    case 10:
        naechsterschritt(4);
        kurvenmaler.vorschaumodus = 1;
        break;
    default:
        break;
    }
}

void Zeichenfamilie::punkt4setzen()
{
    if (!klickrahmen(4, viertpunkt()))
        return;
    const uint16_t f = global.funktion;
    if (f == 5 || f == 6 || f == 11 || f == 12) {
        kurvenmaler.vorschaumodus = 0;
        // Typed arcs bring their angles from the coordinate-entry panel.
        if (global.tastaturpunkt == 0)
            bogenwinkelberechnen(f);
        const bool uhrzeigersinn = f == 11 || f == 12;
        bogenanlegen(punkt1(), global.radiusx, global.radiusy, uhrzeigersinn ? global.endwinkel : global.startwinkel,
                     uhrzeigersinn ? global.startwinkel : global.endwinkel, global.achsenwinkel);
    } else if (f == 10) {
        kurvenmaler.vorschaumodus = 0;
        undoschrittanlegen();
        const Zeichenfarben c = aktuellefarben();
        eintragfertig(beziererzeugen(c.farbe, c.zweitfarbe, global.punkt1x, global.punkt1y, global.fangpunktx,
                                     global.fangpunkty, global.punkt3x, global.punkt3y, global.punkt2x,
                                     global.punkt2y, c.zweifarbig));
    }
}

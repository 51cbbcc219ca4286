// The gradient tools' steps, bands and the creation every gradient shares:
// a new undo step, the creator with the panel's colours and interpolation,
// the transparency, the stamps and the drawing (at the start of the drawing
// order while "In Vorder- oder Hintergrund legen" is down).
#include "tools/verlaeufe.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometrie/schnitt.h"
#include "input/fangen.h"
#include "input/gummiband.h"
#include "input/werkzeugablauf.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"
#include "tools/routinenablauf.h"
#include "tools/zeichenfiguren.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// Points collected with the mouse; the band and the last click or finish
// write one more behind them.
struct TVerlaufzustand
{
    int32_t punktanzahl2 = 0; // 407: all points of both polygons; 402, 403: the outline's count
    double abstandswert = 0;  // radius of the circle band (404, 405)
    double innenradius = 0;   // inner radius of the radial band (405)
};
// Carries values between clicks. From step 3 of 407 on, speicher.punktanzahl counts the first
// polygon and punktanzahl2 both, so the second polygon fills the slots punktanzahl + 1 to
// punktanzahl2.
TVerlaufzustand verlauf;
const Zustandsanmeldung verlaufanmeldung(verlauf);

Punkt pufferpunkt(int32_t i) { return {speicher.punktex[i], speicher.punktey[i]}; }

// The list is 1-based: the count rises before the write and is the index of the last point. Room
// is not checked here; clicks that collect points ask platzfrei first.
void anhaengen(int32_t &anzahl, Punkt p)
{
    ++anzahl;
    speicher.punktex[anzahl] = p.x;
    speicher.punktey[anzahl] = p.y;
}

// A full list refuses the point and says so.
bool platzfrei(int32_t anzahl)
{
    // With one slot left the point still fits. A click refused here changes neither the count nor
    // the step.
    if (anzahl < punktlistenmaximum)
        return true;
    meldungzeigen(QStringLiteral("Der Farbverlauf hat bereits die größtmögliche Zahl von %1 Punkten. "
                                 "Weitere Punkte werden nicht aufgenommen; "
                                 "ein Rechtsklick schließt die Eingabe ab.")
                      .arg(punktlistenmaximum),
                  Meldungsart::Warnung);
    return false;
}

// The k-th of 36 points of the circle with centre m and radius r.
Punkt kreispunkt(Punkt m, double r, int k)
{
    // Steps of 10°: with m = (0, 0) and r = 10, k = 0 gives (0, 10) and k = 9 gives (10, 0).
    // Callers stop at k = 35, as 36 would repeat the first point.
    const double a = 10.0 * k * pi / 180.0;
    return {m.x + r * std::sin(a), m.y + r * std::cos(a)};
}

// The corners of the regular n-gon with centre m and first corner c, the
// last one c again.
std::vector<Punkt> vieleck(Punkt m, Punkt c)
{
    const int n = std::clamp<int>(global.eckenanzahl, 3, 99);
    const double r = abstand(m, c);
    float winkel = 0;
    linienwinkelberechnen(m.x, m.y, c.x, c.y, winkel);
    double a = winkel;
    std::vector<Punkt> ecken;
    // y is subtracted because window y grows downwards. With m = (0, 0), r = 10, n = 4 and a start
    // angle of 0 the corners are (0, -10), (-10, 0), (0, 10) and c. Using c itself as the last
    // corner keeps rounding from leaving the polygon open.
    for (int i = 1; i <= n; ++i) {
        a += 360.0 / n;
        const double b = a * pi / 180.0;
        ecken.push_back(i == n ? c : Punkt{m.x + r * std::cos(b), m.y - r * std::sin(b)});
    }
    return ecken;
}

// The foot F of c on the line p1–p2; the band's far side is c + (p − F).
Punkt fuss(Punkt a, Punkt b, Punkt c)
{
    Punkt f = c;
    lotfusspunktberechnen(a, b, c, f);
    return f;
}

void rechteck(Band &band, Punkt a, Punkt b)
{
    band.zug({a, {b.x, a.y}, b, {a.x, b.y}, a});
}

void kreis(Band &band, Punkt m, double r)
{
    band.ellipse(m, r, r);
}

void zugbis(Band &band, int32_t von, int32_t bis)
{
    band.bewegezu(pufferpunkt(von));
    for (int32_t i = von + 1; i <= bis; ++i)
        band.liniezu(pufferpunkt(i));
}

// --- Figures ---------------------------------------------------------------------

void figur1(Band &, Punkt) {}

// Band of step 2 for the pointer position c. Drawing it a second time erases it, so the point list
// and global.eckenanzahl must not change while it is on screen.
void figur2(Band &band, Punkt c)
{
    const Punkt m = Werkzeugablauf::punkt1();
    switch (global.funktion) {
    case 400:
        band.strecke(m, c);
        break;
    case 401:
        rechteck(band, m, c);
        break;
    case 402:
    case 407:
        zugbis(band, 1, speicher.punktanzahl);
        band.liniezu(c);
        break;
    case 403:
        if (speicher.punktanzahl <= 1) {
            band.strecke(pufferpunkt(1), c);
        } else {
            // The curve is drawn from the point buffer, so the pointer borrows the slot behind the
            // last point until it is drawn. With a full list that is slot punktlistenmaximum + 1.
            const int32_t n = speicher.punktanzahl + 1;
            const Punkt alt = pufferpunkt(n);
            speicher.punktex[n] = c.x;
            speicher.punktey[n] = c.y;
            band.kurve(n, 3);
            speicher.punktex[n] = alt.x;
            speicher.punktey[n] = alt.y;
        }
        break;
    case 404:
    case 405:
        verlauf.abstandswert = abstand(m, c);
        kreis(band, m, verlauf.abstandswert);
        break;
    case 406: {
        const std::vector<Punkt> ecken = vieleck(m, c);
        band.bewegezu(c);
        for (const Punkt &e : ecken)
            band.liniezu(e);
        break;
    }
    default:
        break;
    }
}

void figur3(Band &band, Punkt c)
{
    const Punkt a = Werkzeugablauf::punkt1(), b = Werkzeugablauf::punkt2();
    const int32_t n = speicher.punktanzahl;
    switch (global.funktion) {
    case 400: {
        // The offsets from the foot to a and b are carried over to c, which gives a rectangle.
        // With a = (0, 0), b = (10, 0) and c = (4, 5) the foot is (4, 0) and the far corners are
        // (10, 5) and (0, 5).
        const Punkt f = fuss(a, b, c);
        const Punkt va{a.x - f.x, a.y - f.y}, vb{b.x - f.x, b.y - f.y};
        band.zug({a, b, {c.x + vb.x, c.y + vb.y}, {c.x + va.x, c.y + va.y}, a});
        break;
    }
    case 401:
        rechteck(band, a, b);
        band.strecke(a, c);
        break;
    case 405:
        kreis(band, a, verlauf.abstandswert);
        band.strecke(a, c);
        break;
    case 402:
        zugbis(band, 1, n);
        band.liniezu(pufferpunkt(1));
        band.zug({pufferpunkt(1), c, pufferpunkt(n)});
        break;
    case 403:
        band.kurve(n, 3);
        band.zug({pufferpunkt(1), c, pufferpunkt(n), pufferpunkt(1)});
        break;
    case 407:
        zugbis(band, 1, n);
        band.liniezu(pufferpunkt(1));
        // The second polygon starts at slot n + 1, joined to the first by a line. While it has no
        // points, that line runs straight to the pointer.
        if (verlauf.punktanzahl2 > n) {
            band.strecke(pufferpunkt(1), pufferpunkt(n + 1));
            zugbis(band, n + 1, verlauf.punktanzahl2);
            band.liniezu(c);
        } else {
            band.strecke(pufferpunkt(1), c);
        }
        break;
    default:
        break;
    }
}

void figur4(Band &band, Punkt c)
{
    const Punkt a = Werkzeugablauf::punkt1(), b = Werkzeugablauf::punkt2(), d = Werkzeugablauf::drittpunkt();
    if (global.funktion == 401) {
        rechteck(band, a, b);
        rechteck(band, d, c);
        band.strecke(a, d);
        band.strecke(b, c);
    } else if (global.funktion == 405) {
        kreis(band, a, verlauf.abstandswert);
        verlauf.innenradius = abstand(d, c);
        kreis(band, d, verlauf.innenradius);
        band.strecke(a, d);
    }
}

void baenderloeschen()
{
    schrittbandloeschen(
        {verlaufvorschau1zeichnen, verlaufvorschau2zeichnen, verlaufvorschau3zeichnen, verlaufvorschau4zeichnen});
}

// The creation of every gradient from the point buffer (window pixels).
void verlauferzeugen(uint8_t basistyp)
{
    TObjektspeicher &s = speicher;
    // Taken before the object count is touched; otherwise the undo step would be made with a count
    // of 0.
    undoschrittanlegen();
    const bool hinten = werkzeugoptionen.verlaufhinten == 1;
    const int32_t ende = s.objektanzahl;
    // A count of 0 makes the creator place its entry at the start of the drawing order. ende keeps
    // the true count: it is put back if the creator returns 0, else it goes to eintragzeigen with
    // hinten.
    if (hinten)
        s.objektanzahl = 0;
    const int32_t position = verlaufpolygonerzeugen(basistyp, global.farbe, global.zweitfarbe,
                                                    werkzeugoptionen.hlsverlauf, werkzeugoptionen.gegenuhrzeigersinn);
    s.punktanzahl = 0;
    verlauf.punktanzahl2 = 0;
    if (position == 0) {
        s.objektanzahl = ende;
        Werkzeugablauf::zumanfang();
        return;
    }
    transparenzsetzen(position, verlauftransparenz(werkzeugoptionen.verlauftransparenz));
    eintragzeigen(position, hinten, ende);
    Werkzeugablauf::zumanfang();
}

// Step 2 to 4 moves: the step's point snapped, the band follows it.
void verfolgen(double &x, double &y, int32_t px, int32_t py, void (*figur)(Band &, Punkt), void (*radierer)())
{
    if (global.mausstopp == 1)
        return;
    // Typed coordinates stay as they are; otherwise the snapped point is written through x and y
    // into the global fields the step passed in.
    if (global.tastatureingabe != 1)
        fangpunktsuchen(px, py, x, y);
    bandverfolgen(figur, radierer, {x, y});
}

} // namespace

uint8_t verlauftransparenz(int stufe)
{
    // Levels outside 0 to 20 are pulled to the nearer end. The result falls by 12.75 per level: 1
    // gives 243, 4 gives 205 and 20 gives 1, so 0 is left to level 0 alone.
    stufe = std::clamp(stufe, 0, 20);
    if (stufe == 0)
        return 0;
    return static_cast<uint8_t>(runden(256.0 - 12.75 * stufe) & 0xFF);
}

// --- Clicks ------------------------------------------------------------------------

namespace {

// The start of clicks 3 and 4 at the point p: false while a cancel runs and
// for a bad point (the bands erased); else the band of the step goes
// (vorschau draws it once more).
bool spaeterklickbeginnen(Punkt p, void (*vorschau)())
{
    if (global.abbruchlaeuft != 0)
        return false;
    if (!eingabegueltig({p}, verlaufvorschauloeschen))
        return false;
    if (Werkzeugablauf::bandgezeigt())
        vorschau();
    Werkzeugablauf::bandvergessen();
    return true;
}

} // namespace

void verlaufpunkt1setzen(int32_t, int32_t)
{
    if (global.abbruchlaeuft != 0)
        return;
    // Copied from the panel at the first click, so the band and the finished n-gon have the same
    // corners even if the panel changes in between.
    global.eckenanzahl = std::clamp<uint8_t>(werkzeugoptionen.verlaufeckenanzahl, 3, 99);
    const Punkt a = Werkzeugablauf::punkt1();
    if (!eingabegueltig({a}, verlaufvorschauloeschen))
        return;
    if (Werkzeugablauf::uebernahmeklick(1, a))
        return;
    if (Werkzeugablauf::bandgezeigt())
        verlaufvorschau1zeichnen();
    Werkzeugablauf::naechsterschritt(2);
    const uint16_t f = global.funktion;
    speicher.punktanzahl = 0;
    verlauf.punktanzahl2 = 0;
    if (f == 402 || f == 403 || f == 407) {
        int32_t &n = speicher.punktanzahl;
        anhaengen(n, a);
    }
    meldewege().zeichnung->cursorclip(true);
}

// For 402, 403 and 407 each click adds a point and the step stays at 2 until the finish routine
// leads on. 404 and 406 create their gradient here; 400, 401 and 405 go on to step 3.
void verlaufpunkt2setzen(int32_t, int32_t)
{
    if (global.abbruchlaeuft != 0)
        return;
    const Punkt b = Werkzeugablauf::punkt2();
    if (!eingabegueltig({Werkzeugablauf::punkt1(), b}, verlaufvorschauloeschen))
        return;
    if (Werkzeugablauf::uebernahmeklick(2, b))
        return;
    // The band goes before the point is appended: with a longer list the repeated figure would no
    // longer match the one on screen.
    if (Werkzeugablauf::bandgezeigt())
        verlaufvorschau2zeichnen();
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
    TObjektspeicher &s = speicher;
    switch (global.funktion) {
    case 402:
    case 403:
    case 407:
        if (platzfrei(s.punktanzahl)) {
            global.punkt1x = b.x;
            global.punkt1y = b.y;
            anhaengen(s.punktanzahl, b);
        }
        Werkzeugablauf::bandstiftsetzen(false);
        break;
    case 406: {
        const Punkt m = Werkzeugablauf::punkt1();
        if (abstand(m, b) == 0.0)
            return; // no n-gon without a radius
        // The buffer gets b, the n corners ending in b again, then the centre: n + 2 points, so 8
        // for a hexagon.
        s.punktanzahl = 0;
        anhaengen(s.punktanzahl, b);
        for (const Punkt &e : vieleck(m, b))
            anhaengen(s.punktanzahl, e);
        anhaengen(s.punktanzahl, m);
        verlauferzeugen(3);
        break;
    }
    case 404: {
        const Punkt m = Werkzeugablauf::punkt1();
        const double r = abstand(m, b);
        // A radius of 0 creates nothing and leaves step 2 open for another click, as for 406.
        if (r == 0.0)
            return;
        verlauf.abstandswert = r;
        s.punktanzahl = 0;
        for (int k = 0; k < 36; ++k)
            anhaengen(s.punktanzahl, kreispunkt(m, r, k));
        anhaengen(s.punktanzahl, m);
        verlauferzeugen(5);
        break;
    }
    case 400:
    case 401:
    case 405:
        if (Werkzeugablauf::punkt1() == b)
            return; // the first two points make no band yet
        if (global.funktion == 405)
            verlauf.abstandswert = abstand(Werkzeugablauf::punkt1(), b);
        Werkzeugablauf::naechsterschritt(3);
        global.fangpunktx = b.x;
        global.fangpunkty = b.y;
        break;
    default:
        break;
    }
}

void verlaufpunkt3setzen(int32_t, int32_t)
{
    const Punkt c = Werkzeugablauf::drittpunkt();
    if (!spaeterklickbeginnen(c, verlaufvorschau3zeichnen))
        return;
    TObjektspeicher &s = speicher;
    switch (global.funktion) {
    case 407:
        // Only punktanzahl2 grows here; speicher.punktanzahl keeps the size of the first polygon
        // and so marks where the second begins.
        if (platzfrei(verlauf.punktanzahl2)) {
            int32_t n = verlauf.punktanzahl2;
            anhaengen(n, c);
            verlauf.punktanzahl2 = n;
            global.punkt1x = c.x;
            global.punkt1y = c.y;
        }
        break;
    case 400: {
        const Punkt a = Werkzeugablauf::punkt1(), b = Werkzeugablauf::punkt2();
        // Same construction as the band in figur3. All offsets are zero only if a and b coincide;
        // the strip then has no length, and step 3 stays open.
        const Punkt f = fuss(a, b, c);
        const Punkt va{a.x - f.x, a.y - f.y}, vb{b.x - f.x, b.y - f.y};
        if (va.x == 0.0 && va.y == 0.0 && vb.x == 0.0 && vb.y == 0.0)
            return;
        s.punktanzahl = 0;
        for (const Punkt &p : {a, b, Punkt{c.x + vb.x, c.y + vb.y}, Punkt{c.x + va.x, c.y + va.y}, a})
            anhaengen(s.punktanzahl, p);
        verlauferzeugen(1);
        break;
    }
    case 402:
    case 403:
        // The outline's count was saved when it was finished. c goes behind it as the last point,
        // where 406 has its centre, so four outline points make five.
        s.punktanzahl = verlauf.punktanzahl2;
        anhaengen(s.punktanzahl, c);
        verlauferzeugen(global.funktion == 402 ? 3 : 4);
        break;
    case 401:
    case 405:
        Werkzeugablauf::naechsterschritt(4);
        global.fangpunktx = c.x;
        global.fangpunkty = c.y;
        global.punkt3x = c.x;
        global.punkt3y = c.y;
        break;
    default:
        break;
    }
}

void verlaufpunkt4setzen(int32_t, int32_t)
{
    const Punkt d = Werkzeugablauf::viertpunkt();
    if (!spaeterklickbeginnen(d, verlaufvorschau4zeichnen))
        return;
    TObjektspeicher &s = speicher;
    const Punkt a = Werkzeugablauf::punkt1(), b = Werkzeugablauf::punkt2(), c = Werkzeugablauf::drittpunkt();
    s.punktanzahl = 0;
    if (global.funktion == 401) {
        // Outer rectangle, then inner, each with its corners in the same order and none repeated.
        // With a = (0, 0) and b = (10, 6) the outer one is (0, 0), (10, 0), (10, 6), (0, 6).
        for (const Punkt &p : {a, Punkt{b.x, a.y}, b, Punkt{a.x, b.y}, c, Punkt{d.x, c.y}, d, Punkt{c.x, d.y}})
            anhaengen(s.punktanzahl, p);
        verlauferzeugen(2);
    } else if (global.funktion == 405) {
        // Both radii come from the clicked points. The circles share their angles, so buffer
        // points k and k + 36 lie in the same direction from their centres; 72 points in all.
        const double aussen = abstand(a, b), innen = abstand(c, d);
        verlauf.abstandswert = aussen;
        verlauf.innenradius = innen;
        for (int k = 0; k < 36; ++k)
            anhaengen(s.punktanzahl, kreispunkt(a, aussen, k));
        for (int k = 0; k < 36; ++k)
            anhaengen(s.punktanzahl, kreispunkt(c, innen, k));
        verlauferzeugen(6);
    } else {
        Werkzeugablauf::zumanfang();
    }
}

// --- Moves -------------------------------------------------------------------------

void verlaufschritt1bewegen(int32_t x, int32_t y)
{
    if (global.mausstopp == 1)
        return;
    fadenkreuzverfolgen(x, y, verlaufvorschau1zeichnen);
}

void verlaufschritt2bewegen(int32_t x, int32_t y)
{
    verfolgen(global.punkt2x, global.punkt2y, x, y, figur2, verlaufvorschau2zeichnen);
}

void verlaufschritt3bewegen(int32_t x, int32_t y)
{
    verfolgen(global.fangpunktx, global.fangpunkty, x, y, figur3, verlaufvorschau3zeichnen);
}

void verlaufschritt4bewegen(int32_t x, int32_t y)
{
    // The step 3 point is held in fangpunkt and the step 4 point in punkt3, so the third click's
    // point survives these moves.
    verfolgen(global.punkt3x, global.punkt3y, x, y, figur4, verlaufvorschau4zeichnen);
}

void verlaufvorschau1zeichnen() { bandwiederholen(figur1); }
void verlaufvorschau2zeichnen() { bandwiederholen(figur2); }
void verlaufvorschau3zeichnen() { bandwiederholen(figur3); }
void verlaufvorschau4zeichnen() { bandwiederholen(figur4); }

// --- Finish and clear --------------------------------------------------------------

void verlaufwerkzeugbeenden()
{
    const uint16_t f = global.funktion;
    TObjektspeicher &s = speicher;
    // While a cancel runs neither branch applies and the construction is dropped below, as is an
    // outline of fewer than two points.
    if (global.abbruchlaeuft == 0) {
        if ((f == 402 || f == 403 || f == 407) && global.zweiterpunkt == 1 && s.punktanzahl >= 2) {
            // The outline is complete: the next click (402, 403) or the
            // second polygon (407) follows.
            verlaufvorschau2zeichnen();
            verlauf.punktanzahl2 = s.punktanzahl;
            Werkzeugablauf::naechsterschritt(3);
            global.fangpunktx = global.punkt2x;
            global.fangpunkty = global.punkt2y;
            return;
        }
        // The finish itself adds the last point of the second polygon. With 4 points in the first
        // and 2 clicks in the second, punktanzahl is 4 and punktanzahl2 becomes 7.
        if (f == 407 && global.dritterpunkt == 1) {
            verlaufvorschau3zeichnen();
            global.gummibandx = global.gummibandy = -1.0;
            if (platzfrei(verlauf.punktanzahl2)) {
                int32_t n = verlauf.punktanzahl2;
                anhaengen(n, Werkzeugablauf::drittpunkt());
                verlauf.punktanzahl2 = n;
            }
            // The creator gets the total here while speicher.punktanzahl still holds the first
            // polygon's size. It must be set before the call, which clears both counts.
            erzeugung.verlaufpunktanzahl = uint16_t(verlauf.punktanzahl2);
            verlauferzeugen(7);
            return;
        }
    }
    // Anything else drops the construction.
    baenderloeschen();
    // Cleared only after the bands are gone, because their figures read the counts.
    s.punktanzahl = 0;
    verlauf.punktanzahl2 = 0;
    Werkzeugablauf::zumanfang();
    if (f == 402 || f == 403) {
        global.teilbild = 0;
        meldewege().zeichnung->figurzeichnen();
    }
}

void verlaufvorschauloeschen()
{
    baenderloeschen();
}

void verlaufwerkzeugeanmelden()
{
    // Static because the family table is given its address and uses it for later clicks. The fifth
    // entry of each array stays null, which Routinenablauf skips.
    static Routinenablauf familie(
        4, {{{verlaufpunkt1setzen, verlaufpunkt2setzen, verlaufpunkt3setzen, verlaufpunkt4setzen}},
            {{verlaufschritt1bewegen, verlaufschritt2bewegen, verlaufschritt3bewegen, verlaufschritt4bewegen}},
            verlaufwerkzeugbeenden,
            verlaufvorschauloeschen});
    familieanmelden(Werkzeugfamilie::verlauf, &familie);
}

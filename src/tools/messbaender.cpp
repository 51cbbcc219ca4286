/*
 * Draws the rubber band of the measuring and dimensioning tools, from the first crosshair to the
 * outline of the label. A pointer move enters schrittbewegen, which snaps the pointer, calls
 * vorschauzeichnen and then draws through bandzeichnen and schrittfigur, where global.funktion
 * picks the figure of the tool. A figure may correct the point, for instance to a rounded
 * distance; the corrected point goes back into the click fields and is the one remembered for
 * drawing the band again. Distances, angles and line ends settled in one step stay in messzustand,
 * and later steps build on them. Steps 1 and 5 work in window pixels, steps 2 to 4 in drawing
 * units.
 */
#include "tools/messbaender.h"

#include <cmath>
#include <numbers>

#include "input/fangen.h"
#include "input/werkzeugoptionen.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "geometrie/schnitt.h"
#include "input/gummiband.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"
#include "tools/messwerkzeuge.h"
#include "tools/messzustand.h"

TMesszustand messzustand;
// Has to stay below messzustand: objects of one source file are initialised in the order of their
// definition, and this one takes the state in its constructor.
static const Zustandsanmeldung messzustandanmeldung(messzustand);

namespace {

// Degrees to radians. The state mixes both units: bogenstartwinkel is in degrees, but
// bogenendwinkel is in degrees only for the arc tools and in radians after the third step of
// parallelband, after figur4 and after the straight labels of figur5.
constexpr double gradmass = std::numbers::pi / 180.0;

// A drawing point (millimetres on the sheet) as a window pixel, not rounded;
// the band rounds every line end on its own.
Punkt pixel(double x, double y)
{
    // zoomfaktor is drawing units per pixel. With an origin of 100 and a factor of 0.5, x = 110
    // becomes pixel 20; zeichnungspunkt is the exact inverse.
    return {(x - speicher.ursprungx) / global.zoomfaktor, (y - speicher.ursprungy) / global.zoomfaktor};
}

Punkt pixel(Punkt p)
{
    return pixel(p.x, p.y);
}

// A window pixel as a drawing point.
Punkt zeichnungspunkt(double x, double y)
{
    return {x * global.zoomfaktor + speicher.ursprungx, y * global.zoomfaktor + speicher.ursprungy};
}

// Rounds before further points are derived, so that all lines built on the same end meet on the
// same pixel.
Punkt gerundet(Punkt p)
{
    return {double(pixelrunden(p.x)), double(pixelrunden(p.y))};
}

Punkt lotfuss(Punkt a, Punkt b, Punkt q)
{
    Punkt f;
    lotfusspunktberechnen(a, b, q, f);
    return f;
}


// Unit vector of a direction in degrees, counter-clockwise on the screen.
Punkt einheit(double grad)
{
    // The sine is negated because y grows downwards in both coordinate systems: 90 degrees gives
    // (0, -1), which is up on the screen.
    return {std::cos(grad * gradmass), -std::sin(grad * gradmass)};
}

void anzeigen()
{
    meldewege().zeichnung->flaecheanzeigen();
}

void koordinatenzeigen()
{
    meldewege().fortschritt->statusanzeigesetzen();
}

// Extension lines at the dimension line's ends D1, D2 (pixels, rounded) and
// the dimension line with its overshoots; u points from the measured line
// to the dimension line.
void masslinie(Band &band, Punkt d1, Punkt d2, Punkt u, bool hilfslinien)
{
    // The lengths in massvorgaben are in drawing units while D1 and D2 are pixels, hence the
    // division by z at each use.
    const double z = global.zoomfaktor;
    const TMassvorgaben &v = massvorgaben;
    if (hilfslinien)
        for (const Punkt d : {d1, d2})
            band.strecke(d + (v.hilfslinienueberstand / z) * u, d - (v.hilfslinienlaenge / z) * u);
    // The direction runs from D1 to D2, so the overshoot is subtracted at D1 and added at D2 to
    // lengthen the line at both ends.
    const Punkt w = einheit(richtungswinkel(d1, d2));
    band.strecke(d1 - (v.masslinienueberstand / z) * w, d2 + (v.masslinienueberstand / z) * w);
}

// The parallel dimension band for the measured points A, B and the point C
// (drawing units). The move (bewegen) settles the whole distance and the
// direction and moves C onto that distance (rund: rounded to whole units);
// the drawer takes both as the move left them. Returns C as drawn.
Punkt parallelband(Band &band, Punkt a, Punkt b, Punkt c, bool bewegen, bool rund, bool drittschritt)
{
    TMesszustand &m = messzustand;
    // The offsets from the foot to A and B also hold along the dimension line, so
    // vorschaupunktesetzen can rebuild its ends from C alone. With A (0, 0), B (100, 0) and C (30,
    // -20), the foot is (30, 0), the offsets are (-30, 0) and (70, 0), and the ends are (0, -20)
    // and (100, -20).
    const Punkt f = lotfuss(a, b, c);
    m.messlotx = f.x;
    m.messloty = f.y;
    m.massversatz1x = a.x - f.x;
    m.massversatz1y = a.y - f.y;
    m.massversatz2x = b.x - f.x;
    m.massversatz2y = b.y - f.y;
    // Skipped on a redraw: measuring again from the already moved C, or with another rounding
    // mode, could give a different line from the one on the screen.
    if (bewegen) {
        const double d = abstand(c, f);
        // A distance of 12.4 becomes 12 when rounding, and C is then pulled 0.4 units towards the
        // measured line.
        m.abstandswert = rund ? double(runden(d)) : d;
        m.bogenstartwinkel = richtungswinkel(f, c);
        if (drittschritt)
            m.bogenendwinkel = float((m.bogenstartwinkel + 90.0) * gradmass);
    }
    // The third step keeps the direction in radians for the chain that
    // follows; the vector is the same one.
    const Punkt u = drittschritt ? Punkt{std::sin(double(m.bogenendwinkel)), std::cos(double(m.bogenendwinkel))}
                                 : einheit(m.bogenstartwinkel);
    // The crosshair is drawn here and not in schrittfigur, because only now is the final place of
    // C known.
    if (bewegen) {
        c = f + m.abstandswert * u;
        band.fadenkreuz(pixel(c));
    }
    const Punkt d1 = gerundet(pixel(c + (a - f))), d2 = gerundet(pixel(c + (b - f)));
    // At distance zero the dimension line lies on the measured one, so the extension lines are
    // left out.
    masslinie(band, d1, d2, u, m.abstandswert != 0.0);
    return c;
}

// The arc-length band of 306 for the pointer p (drawing units).
void bogenlaengenband(Band &band, Punkt p)
{
    TMesszustand &m = messzustand;
    const Punkt c{m.bogenmittex, m.bogenmittey};
    const double r = m.bogenradiusx;
    // Only the distance from the arc counts, in whole units. With radius 50 and the pointer 57.3
    // from the centre the value is 7 and the dimension arc gets radius 57; a pointer inside the
    // arc gives 0, so the two arcs coincide.
    m.abstandswert = std::max(0.0, double(runden(abstand(p, c) - r)));
    const double rd = r + m.abstandswert;
    // bogenradiusy is used as the radius of the dimension arc; figur5 reads it to draw the same
    // arc while the label is placed.
    m.bogenradiusy = rd;
    const double z = global.zoomfaktor;
    band.bogen(pixel(c), rd / z, rd / z, m.bogenstartwinkel, m.bogenendwinkel, m.bogendrittwinkel);
    // Handles one end of the arc: stores the point on the measured arc and the one on the
    // dimension arc, then draws the extension line. The line ends are rounded to whole drawing
    // units, the stored points are not.
    const auto seite = [&](float winkel, double &x1, double &y1, double &x2, double &y2) {
        const Punkt w = einheit(winkel + m.bogendrittwinkel);
        const Punkt aufbogen = c + r * w, aufmass = c + rd * w;
        x1 = aufbogen.x;
        y1 = aufbogen.y;
        x2 = aufmass.x;
        y2 = aufmass.y;
        const auto ganz = [](Punkt q) { return Punkt{double(runden(q.x)), double(runden(q.y))}; };
        band.strecke(pixel(ganz(c + (rd + massvorgaben.hilfslinienueberstand) * w)),
                     pixel(ganz(c + (rd - massvorgaben.hilfslinienlaenge) * w)));
    };
    seite(m.bogenstartwinkel, m.linie1x1, m.linie1y1, m.linie1x2, m.linie1y2);
    seite(m.bogenendwinkel, m.linie2x1, m.linie2y1, m.linie2x2, m.linie2y2);
}

// ---- step 2 ----

// The step-2 figure for P2 = p (drawing units); returns P2 as drawn.
Punkt figur2(Band &band, Punkt p, bool bewegen)
{
    TMesszustand &m = messzustand;
    const Punkt p1{global.klickpunkt1x, global.klickpunkt1y};
    switch (global.funktion) {
    case 304:
        // The measured line of 304 is already in linie1, so the second point directly sets the
        // distance of the dimension line.
        return parallelband(band, {m.linie1x1, m.linie1y1}, {m.linie1x2, m.linie1y2}, p, bewegen, true, false);
    case 301:
    case 312: band.strecke(pixel(p1), pixel(p)); break;
    case 311:
        // The constraint affects the drawn line only: the band ends at the pointer's projection,
        // but the function still returns p unchanged. Horizontal wins if both options are set.
        if (werkzeugoptionen.kettehorizontal == 1)
            band.strecke(pixel(p1), pixel(p.x, p1.y));
        else if (werkzeugoptionen.kettevertikal == 1)
            band.strecke(pixel(p1), pixel(p1.x, p.y));
        else
            band.strecke(pixel(p1), pixel(p));
        break;
    case 306: bogenlaengenband(band, p); break;
    case 307:
        band.strecke(pixel(mitte({m.linie1x1, m.linie1y1}, {m.linie1x2, m.linie1y2})), pixel(p));
        break;
    case 308:
    case 309: band.strecke(pixel(m.linie1x2, m.linie1y2), pixel(p)); break;
    case 313: {
        const Punkt q = pixel(p);
        // The corners in speicher.punktex and punktey are pixels and start at index 1, so only the
        // pointer has to be converted. Mode 1 spans a rectangle between corner 1 and the pointer;
        // otherwise the collected corners are joined and the last line follows the pointer.
        if (werkzeugoptionen.flaechenwahlmodus == 1) {
            const Punkt e{speicher.punktex[1], speicher.punktey[1]};
            band.zug({e, {q.x, e.y}, q, {e.x, q.y}, e});
        } else {
            band.bewegezu({speicher.punktex[1], speicher.punktey[1]});
            for (int32_t i = 2; i <= speicher.punktanzahl; ++i)
                band.liniezu({speicher.punktex[i], speicher.punktey[i]});
            band.liniezu(q);
        }
        break;
    }
    case 316:
        // The frame is drawn only once summenrahmen is set; schritt1bewegen clears it, so a new
        // first point starts without one.
        if (m.summenrahmen == 1) {
            const Punkt a = pixel(p1), q = pixel(p);
            band.zug({a, {q.x, a.y}, q, {a.x, q.y}, a});
        }
        break;
    case 318: {
        const Punkt f = lotfuss({m.linienpunktx1, m.linienpunkty1}, {m.linienpunktx2, m.linienpunkty2}, p);
        m.messlotx = f.x;
        m.messloty = f.y;
        band.strecke(pixel(p), pixel(f));
        break;
    }
    default: break; // 305, 310, 319: the crosshair only
    }
    return p;
}

// ---- step 3 ----

Punkt figur3(Band &band, Punkt p, bool bewegen)
{
    TMesszustand &m = messzustand;
    const Punkt p1{global.klickpunkt1x, global.klickpunkt1y}, p2{global.klickpunkt2x, global.klickpunkt2y};
    switch (global.funktion) {
    case 301:
    case 311:
    case 312:
    case 318: {
        // Ctrl or a snapped point keeps the exact distance; otherwise parallelband rounds it to
        // whole units.
        const bool genau = global.strgtaste == 1 || fang.fanggefunden == 1;
        return parallelband(band, p1, p2, p, bewegen, !genau, true);
    }
    case 307:
    case 308:
    case 309: {
        if (bewegen) {
            // The landing runs horizontally in steps of ten units and keeps its sign: with the
            // pointer 37 units to the left of P2 the value is -40. Only p.x is moved, and the line
            // is drawn at the height of P2 whatever p.y is.
            m.abstandswert = 10.0 * double(runden((p.x - p2.x) / 10.0));
            p.x = p2.x + m.abstandswert;
            band.fadenkreuz(pixel(p));
        }
        const Punkt anfang = global.funktion == 307 ? mitte({m.linie1x1, m.linie1y1}, {m.linie1x2, m.linie1y2})
                                                    : Punkt{m.linie1x2, m.linie1y2};
        band.zug({pixel(anfang), pixel(p2), pixel(p.x, p2.y)});
        break;
    }
    case 310:
        for (const float w : {m.bogenstartwinkel, m.bogenendwinkel})
            band.strecke(pixel(p), pixel(p + massvorgaben.winkelsymbolgroesse * einheit(w)));
        break;
    case 319: {
        const Punkt c{m.bogenmittex, m.bogenmittey};
        // The radius is a whole number of drawing units and is divided by the zoom factor only for
        // the band, so it does not depend on the zoom level.
        m.abstandswert = double(runden(abstand(c, p)));
        const double r = m.abstandswert / global.zoomfaktor;
        band.bogen(pixel(c), r, r, m.bogenstartwinkel, m.bogenendwinkel, 0.0f);
        break;
    }
    default: break;
    }
    return p;
}

// The tools whose step-3 figure draws the crosshair at the point it moves.
bool kreuzinfigur3(uint16_t f)
{
    // Must match the branches of figur3 that draw a crosshair during a move. A tool missing here
    // would get two crosshairs, one listed without such a branch none.
    return f == 301 || f == 307 || f == 308 || f == 309 || f == 311 || f == 312 || f == 318;
}

// ---- step 4 ----

void figur4(Band &band, Punkt p)
{
    TMesszustand &m = messzustand;
    // For the chain tools kettenwinkel is in radians and gives the direction fixed by the
    // dimension before; the pointer cannot turn it.
    m.bogenendwinkel = m.kettenwinkel;
    const Punkt d{std::sin(double(m.kettenwinkel)), std::cos(double(m.kettenwinkel))};
    const Punkt p1{global.klickpunkt1x, global.klickpunkt1y}, p2{global.klickpunkt2x, global.klickpunkt2y};
    const Punkt f = lotfuss(p1, p2, p);
    m.messlotx = f.x;
    m.messloty = f.y;
    const double a = m.abstandswert, s = m.kettenabstand;
    // Tool 312 measures each time from P1, the other from P2. With P1 (0, 0), P2 (100, 0) and the
    // pointer above x = 160, tool 312 spans 0 to 160 and tool 311 spans 100 to 160.
    const Punkt anfang = global.funktion == 312 ? p1 : p2;
    // The pointer only slides the foot along the measured line; the height comes from
    // abstandswert. Both ends are kept in linie2, where vorschaupunktesetzen picks them up for the
    // label step.
    const Punkt l1 = anfang + a * d, l2 = f + a * d;
    m.linie2x1 = l1.x;
    m.linie2y1 = l1.y;
    m.linie2x2 = l2.x;
    m.linie2y2 = l2.y;
    if (global.funktion == 312) {
        // The stacked dimension of 312 needs its own sides, running between the heights
        // kettenabstand and abstandswert at both ends.
        band.strecke(pixel(l2), pixel(f + s * d));
        band.strecke(pixel(p1 + s * d), pixel(l1));
    }
    band.strecke(pixel(l1), pixel(l2));
}

// ---- step 5 ----

// The pixel form of a drawing point, rounded.
Punkt pixelrund(double x, double y)
{
    return gerundet(pixel(x, y));
}

void vorschaupunkt(int i, Punkt p)
{
    // The array is flat, x at 2i and y at 2i + 1, so the four points fill entries 0 to 7.
    messzustand.vorschaupixel[2 * i] = pixelrunden(p.x);
    messzustand.vorschaupixel[2 * i + 1] = pixelrunden(p.y);
}

Punkt vorschaupunkt(int i)
{
    return {double(messzustand.vorschaupixel[2 * i]), double(messzustand.vorschaupixel[2 * i + 1])};
}

bool fuehrungslinie(uint16_t f)
{
    return f == 307 || f == 308 || f == 309;
}

bool bogenlabel(uint16_t f)
{
    return f == 306 || f == 310;
}

// The figure's points A, B, C of the tool for the step-5 move, in pixels.
void vorschaupunktesetzen()
{
    TMesszustand &m = messzustand;
    const uint16_t f = global.funktion;
    const Punkt o1{m.massversatz1x, m.massversatz1y}, o2{m.massversatz2x, m.massversatz2y};
    const Punkt m2{global.klickpunkt2x, global.klickpunkt2y}, m3{m.klickpunkt3x, m.klickpunkt3y};
    Punkt a, b, c;
    if (f == 304) {
        // The second click of 304 and the third of 301 and 318 lie on the dimension line, so
        // adding the offsets from parallelband gives its two ends. For 318 this relies on step 3
        // having run, since step 2 uses massversatz1 for another purpose.
        a = m2 + o1;
        b = m2 + o2;
    } else if (f == 301 || f == 318) {
        a = m3 + o1;
        b = m3 + o2;
    } else if (f == 305) {
        a = {m.linie1x1, m.linie1y1};
        b = {m.linie1x2, m.linie1y2};
    } else if (fuehrungslinie(f)) {
        a = m2;
        // The landing ends at the x of the third click but at the height of the second, as figur3
        // drew it.
        b = {m3.x, m2.y};
        c = f == 307 ? mitte({m.linie1x1, m.linie1y1}, {m.linie1x2, m.linie1y2}) : Punkt{m.linie1x2, m.linie1y2};
    } else if (f == 311 || f == 312) {
        a = {m.linie2x1, m.linie2y1};
        b = {m.linie2x2, m.linie2y2};
    } else if (bogenlabel(f)) {
        a = {m.bogenmittex, m.bogenmittey};
    }
    vorschaupunkt(0, pixelrund(a.x, a.y));
    vorschaupunkt(1, pixelrund(b.x, b.y));
    vorschaupunkt(2, pixelrund(c.x, c.y));
    vorschaupunkt(3, pixelrund(b.x, b.y));
}

// The label outline from P along u (width) and against v (height).
void textrahmen(Band &band, Punkt p, Punkt u, Punkt v)
{
    const double w = messzustand.masstextbreite, h = messzustand.masstexthoehe;
    // P is the upper left corner for a label read from left to right: v then points up, so
    // subtracting h times v goes down.
    const Punkt b = p + w * u, c = b - h * v, d = p - h * v;
    band.zug({gerundet(p), gerundet(b), gerundet(c), gerundet(d), gerundet(p)});
}

// The step-5 figure for the pointer q (window pixels) from vorschaupixel.
void figur5(Band &band, Punkt q)
{
    TMesszustand &m = messzustand;
    const uint16_t f = global.funktion;
    const double w = m.masstextbreite, h = m.masstexthoehe;
    // The arc labels leave this function early, because the straight case below overwrites
    // bogenstartwinkel and bogenendwinkel, which the arcs still need as their limits.
    if (bogenlabel(f)) {
        const Punkt c{m.bogenmittex, m.bogenmittey};
        const double z = global.zoomfaktor;
        double radius;
        if (f == 306) {
            radius = m.bogenradiusy;
            band.bogen(pixel(c), radius / z, radius / z, m.bogenstartwinkel, m.bogenendwinkel, m.bogendrittwinkel);
            const auto seite = [&](float winkel, double &x1, double &y1, double &x2, double &y2) {
                const Punkt e = einheit(winkel + m.bogendrittwinkel);
                const Punkt innen = c + m.bogenradiusx * e, aussen = c + m.bogenradiusy * e;
                x1 = innen.x;
                y1 = innen.y;
                x2 = aussen.x;
                y2 = aussen.y;
                band.strecke(pixel(innen), pixel(aussen));
            };
            seite(m.bogenstartwinkel, m.linie1x1, m.linie1y1, m.linie1x2, m.linie1y2);
            seite(m.bogenendwinkel, m.linie2x1, m.linie2y1, m.linie2x2, m.linie2y2);
        } else {
            radius = m.abstandswert;
            band.bogen(pixel(c), radius / z, radius / z, m.bogenstartwinkel, m.bogenendwinkel, 0.0f);
        }
        const Punkt mp = pixel(c);
        band.strecke(mp, q);
        // Only the direction of the pointer from the centre counts for the label; its distance has
        // no effect on where the box lies.
        const float t = richtungswinkel(mp, q);
        m.messrichtung = t;
        // The text runs across the radius. A label straight above the centre (90 degrees) gives
        // 360, which is kept, one straight below (270) gives 540 and wraps to 180.
        m.kettenwinkel = t + 270.0f;
        if (m.kettenwinkel > 360.0f)
            m.kettenwinkel -= 360.0f;
        // Between 135 and 315 degrees the text would be turned over, as with the 180 of a label
        // below the centre.
        const bool gedreht = m.kettenwinkel > 135.0f && m.kettenwinkel < 315.0f;
        double r = radius;
        // r is the outer edge of the box, which reaches inwards by h; h is in pixels, hence the
        // factor z. With masstextlage 0 the box spans 0.1 to 1.1 heights outside the arc, or the
        // same range inside it when turned; otherwise it is centred on the arc.
        if (massvorgaben.masstextlage == 0)
            r += gedreht ? -0.1 * h * z : 1.1 * h * z;
        else
            r += 0.5 * h * z;
        const double tr = t * gradmass, tn = (t + 90.0) * gradmass;
        const Punkt p = pixelrund(c.x + r * std::sin(tn), c.y + r * std::cos(tn));
        // s runs along the tangent and n outwards along the radius. At 90 degrees they are (1, 0)
        // and (0, -1), right and up.
        const Punkt s{std::sin(tr), std::cos(tr)}, n{std::sin(tn), std::cos(tn)};
        const Punkt e1 = p - (0.5 * w) * s, e2 = p + (0.5 * w) * s;
        band.zug({gerundet(e1), gerundet(e2), gerundet(e2 - h * n), gerundet(e1 - h * n), gerundet(e1)});
        return;
    }
    const Punkt a = vorschaupunkt(0), b = vorschaupunkt(1);
    float lese = 0.0f;
    // Tool 313 has no dimension line, so its label stays horizontal with a reading angle of 0.
    if (f != 313) {
        if (fuehrungslinie(f))
            band.zug({vorschaupunkt(2), a, b});
        else
            band.strecke(a, b);
        lese = richtungswinkel(a, b);
        // Keeps the text from standing on its head: 135 becomes 315, and 270 becomes 450, which
        // reads upwards like 90. The sum is not brought back below 360, as only its sine and
        // cosine matter here.
        if (lese > 90.0f && lese < 271.0f)
            lese += 180.0f;
    }
    m.bogenstartwinkel = lese;
    // With the extra 90 degrees, sine and cosine give the same vector as einheit(lese): at 0
    // degrees u is (1, 0), and v, a quarter turn further, is (0, -1).
    m.bogenendwinkel = float((lese + 90.0) * gradmass);
    const double bw = double(m.bogenendwinkel);
    const Punkt u{std::sin(bw), std::cos(bw)}, v{std::sin(bw + 90.0 * gradmass), std::cos(bw + 90.0 * gradmass)};
    Punkt p = gerundet(q);
    if (fuehrungslinie(f)) {
        // The label of a leader is tied to the landing: the pointer slides it along the line, and
        // masstextlage puts the box above it, centred on it or below it, with a gap of a tenth of
        // the height where it is not centred.
        const Punkt fuss = lotfuss(a, b, q);
        m.fusspunktx = fuss.x;
        m.fusspunkty = fuss.y;
        band.strecke(q, fuss);
        const double lage = massvorgaben.masstextlage == 0 ? 1.1 : (massvorgaben.masstextlage == 1 ? 0.5 : -0.1);
        p = fuss + (lage * h) * v;
    }
    textrahmen(band, p, u, v);
}

// The figure of a step at p with its crosshair; neu: the move draws it and
// settles the point it returns, else it is drawn once more to erase it.
// Steps 2 to 4 draw the crosshair themselves where the move settles the point.
Punkt schrittfigur(int schritt, Band &band, Punkt p, bool neu)
{
    const uint16_t f = global.funktion;
    switch (schritt) {
    case 1: band.fadenkreuz(p); return p;
    case 2:
        if (!neu || f != 304)
            band.fadenkreuz(pixel(p));
        return figur2(band, p, neu);
    case 3:
        if (!neu || !kreuzinfigur3(f))
            band.fadenkreuz(pixel(p));
        return figur3(band, p, neu);
    case 4:
        band.fadenkreuz(pixel(p));
        figur4(band, p);
        return p;
    case 5:
        band.fadenkreuz(p);
        figur5(band, p);
        return p;
    default: return p;
    }
}

} // namespace

// ---- entries ----

void Messfamilie::bandfigur(int schritt, Band &band, Punkt p, bool neu)
{
    schrittfigur(schritt, band, p, neu);
}

void Messfamilie::bandzeichnen(int schritt, Punkt p, double &px, double &py)
{
    Band band;
    // The settled point replaces p before it is remembered, so a later redraw starts from the
    // point the band was really drawn with. It is also returned when the band is inactive, so the
    // click fields stay up to date.
    p = schrittfigur(schritt, band, p, true);
    px = p.x;
    py = p.y;
    koordinatenzeigen();
    if (band) {
        bandmerken(p);
        anzeigen();
    }
}

void Messfamilie::schritt1bewegen(int32_t x, int32_t y)
{
    TGlobal &g = global;
    messzustand.summenrahmen = 0;
    // The fields hold pixels during this step, but the figures of steps 2 to 4 read them as
    // drawing units, so they must be converted in between.
    zeigerfangen(x, y, g.klickpunkt1x, g.klickpunkt1y);
    vorschauzeichnen(1);
    // Waiting for a new first dimension: the total starts again.
    if (g.funktion == 316 && messzustand.masanzeige != QLatin1String("0"))
        messzustand.masanzeige = QStringLiteral("0");
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    anzeige.cursorclip(true);
    bandvergessen();
    if (anzeige.zeigerimcursorbereich()) {
        Band band;
        if (band) {
            band.fadenkreuz({g.klickpunkt1x, g.klickpunkt1y});
            bandmerken({g.klickpunkt1x, g.klickpunkt1y});
            anzeige.flaecheanzeigen();
        }
    } else {
        // The pointer left the canvas: no crosshair, the system cursor again.
        anzeige.cursorclip(false);
    }
    koordinatenzeigen();
}

void Messfamilie::schrittbewegen(int schritt, int32_t x, int32_t y)
{
    TGlobal &g = global;
    TMesszustand &m = messzustand;
    switch (schritt) {
    case 1: schritt1bewegen(x, y); return;
    case 2: {
        m.gezogen = 1;
        zeigerfangen(x, y, g.klickpunkt2x, g.klickpunkt2y);
        if (g.funktion == 318) {
            m.linie1x2 = g.klickpunkt2x;
            // For 318 the end of linie1 is in pixels, unlike elsewhere, which is why the
            // correction below is divided by the zoom factor.
            m.linie1y2 = g.klickpunkt2y;
        }
        Punkt p = zeichnungspunkt(g.klickpunkt2x, g.klickpunkt2y);
        if (g.funktion == 318) {
            // Along the reference line until its foot is the first point's:
            // on the perpendicular through the first point.
            const Punkt f = lotfuss({m.linienpunktx1, m.linienpunkty1}, {m.linienpunktx2, m.linienpunkty2}, p);
            m.fusspunktx = f.x;
            m.fusspunkty = f.y;
            // How far the pointer has strayed along the reference line. With a horizontal
            // reference, the first foot at x = 50, the pointer at x = 62 and a zoom factor of 0.5,
            // the offset is 12 units, or 24 pixels, and the point returns to x = 50 at its own
            // height.
            m.massversatz1x = f.x - m.lotpunktx;
            m.massversatz1y = f.y - m.lotpunkty;
            m.linie1x2 -= m.massversatz1x / g.zoomfaktor;
            m.linie1y2 -= m.massversatz1y / g.zoomfaktor;
            p = zeichnungspunkt(m.linie1x2, m.linie1y2);
        }
        g.klickpunkt2x = p.x;
        g.klickpunkt2y = p.y;
        // Runs before bandzeichnen, while the remembered point is still that of the previous move.
        vorschauzeichnen(2);
        bandzeichnen(2, p, g.klickpunkt2x, g.klickpunkt2y);
        return;
    }
    case 3:
    case 4: {
        // References let steps 3 and 4 share the code: the snap fills the fields in pixels, the
        // conversion overwrites them, and bandzeichnen stores the settled point in them.
        double &px = schritt == 3 ? m.klickpunkt3x : m.klickpunkt4x;
        double &py = schritt == 3 ? m.klickpunkt3y : m.klickpunkt4y;
        zeigerfangen(x, y, px, py);
        const Punkt p = zeichnungspunkt(px, py);
        px = p.x;
        py = p.y;
        vorschauzeichnen(schritt);
        bandzeichnen(schritt, p, px, py);
        return;
    }
    case 5:
        zeigerfangen(x, y, m.klickpunkt5x, m.klickpunkt5y);
        vorschauzeichnen(5);
        // Chains and arrows measure their label afresh at the click.
        if (fuehrungslinie(g.funktion) || g.funktion == 311 || g.funktion == 312)
            bemassung.masszahltext.clear();
        // Must come before bandzeichnen, since figur5 takes the dimension line from vorschaupixel,
        // and after vorschauzeichnen, so that the earlier points are still there during that call.
        vorschaupunktesetzen();
        bandzeichnen(5, {m.klickpunkt5x, m.klickpunkt5y}, m.klickpunkt5x, m.klickpunkt5y);
        return;
    default: return;
    }
}

void messschritt1bewegen(int32_t x, int32_t y) { messfamilie().schrittbewegen(1, x, y); }
void messschritt2bewegen(int32_t x, int32_t y) { messfamilie().schrittbewegen(2, x, y); }
void messschritt3bewegen(int32_t x, int32_t y) { messfamilie().schrittbewegen(3, x, y); }
void messschritt4bewegen(int32_t x, int32_t y) { messfamilie().schrittbewegen(4, x, y); }
void messschritt5bewegen(int32_t x, int32_t y) { messfamilie().schrittbewegen(5, x, y); }
void messvorschau1zeichnen() { messfamilie().vorschauzeichnen(1); }
void messvorschau2zeichnen() { messfamilie().vorschauzeichnen(2); }
void messvorschau3zeichnen() { messfamilie().vorschauzeichnen(3); }
void messvorschau4zeichnen() { messfamilie().vorschauzeichnen(4); }
void messvorschau5zeichnen() { messfamilie().vorschauzeichnen(5); }

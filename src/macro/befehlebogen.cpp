// Circles, arcs, ellipses, segments, rings and curves from the macro's
// current point. Each command creates one object; the filled variants use
// the filled style (the negated macro line style, the second colour), the
// relative variants take offsets from the current point.
#include <cmath>
#include <optional>

#include "geometrie/winkel.h"
#include "kernel/konstruktion/kreisdreipunkte.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "macro/makrobefehle.h"
#include "macro/makroobjekte.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "macro/makrozeichnung.h"

namespace {

// The fill attributes set after creation: border flag, second colour, hatch
// name, then texture 0 and the macro's transparency.
struct Fuellwerte
{
    uint8_t rand = 0;
    uint32_t zweitfarbe = 0;
    QString schraffur;
};

// Writes to the record at this position, so it may run only after makroobjektstempeln accepted it.
// The transparency comes from the macro state and not from w, so unfilled objects get it too.
void fuellwertesetzen(int32_t position, const Fuellwerte &w)
{
    randsetzen(position, w.rand);
    zweitfarbesetzen(position, w.zweitfarbe);
    schraffurnamesetzen(position, w.schraffur);
    texturwertesetzen(position, 0, 0, 0);
    transparenzsetzen(position, makrozeichnung.makrotransparenz);
}

Fuellwerte gefuellt()
{
    const TMakrozeichnung &z = makrozeichnung;
    // Filled by position: the order must match the fields of Fuellwerte.
    return {z.makrorand, z.makrorandfarbe, z.makroschraffur};
}

// Runs the creator in the filled style: the negated macro line style while
// it creates, the macro line style afterwards.
template <class F> int32_t gefuelltanlegen(F anlegen)
{
    // The creators take the line style from global and not as an argument, so it has to be
    // switched around the call. With macro style 2 the object is created under -2, and 2 stands
    // afterwards, whatever was set before.
    global.linienstil = int16_t(-makrozeichnung.makrolinienstil);
    const int32_t position = anlegen();
    global.linienstil = makrozeichnung.makrolinienstil;
    return position;
}

// An arc record with placeholder geometry, then its geometry in drawing units.
int32_t bogenanlegen(bool filled, Punkt mitte, double rx, double ry, float start, float ende, float dreh)
{
    // Returns 0 when stamping refused the record; callers must then neither fill nor show it. The
    // angles go through unchanged, so an axis angle has to be added by the caller or passed as the
    // rotation.
    const TMakrozeichnung &z = makrozeichnung;
    int32_t position = 0;
    if (filled)
        position = gefuelltanlegen([] { return bogenerzeugen(global.zweitfarbe, 0, 0, 0, 1, 1, 0, 360, 0, 0); });
    else
        position = bogenerzeugen(global.farbe, z.makrozweitfarbe, 0, 0, 1, 1, 0, 360, 0, z.makromehrfarbig);
    if (!makroobjektstempeln(position))
        return 0;
    bogensetzen(position, mitte.x, mitte.y, rx, ry, start, ende, dreh);
    return position;
}

void kreis(Befehlsrahmen &r, bool filled)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const double radius = makrolaengelesen(operand());
    operandenentfernen(1);
    // Undo is prepared before the object exists, an order the drawing commands here share.
    makroundoanlegen();
    // A circle is an arc record with two equal radii running from 0 to 360 degrees.
    const int32_t position = bogenanlegen(filled, makrozeichnung.aktuellerpunkt(), radius, radius, 0, 360, 0);
    if (position == 0)
        return;
    // The unfilled circle gets the defaults: no border flag, second colour 0 and an empty hatch
    // name.
    fuellwertesetzen(position, filled ? gefuellt() : Fuellwerte{});
    makroobjektzeigen(position);
}

void CIRCLE(Befehlsrahmen &r)
{
    kreis(r, false);
}

void FCIRCLE(Befehlsrahmen &r)
{
    kreis(r, true);
}

void ellipse(Befehlsrahmen &r, bool filled)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const double rx = makrolaengelesen(operand(1));
    const double ry = makrolaengelesen(operand());
    operandenentfernen(2);
    makroundoanlegen();
    // The axis angle goes in as the rotation, since an ellipse, unlike a circle, looks different
    // when turned.
    const int32_t position = bogenanlegen(filled, makrozeichnung.aktuellerpunkt(), rx, ry, 0, 360, global.achsenwinkel);
    if (position == 0)
        return;
    Fuellwerte w = filled ? gefuellt() : Fuellwerte{};
    // Unlike the circle, the unfilled ellipse takes the macro's border flag as well.
    w.rand = makrozeichnung.makrorand;
    fuellwertesetzen(position, w);
    makroobjektzeigen(position);
}

void ELLIPSE(Befehlsrahmen &r)
{
    ellipse(r, false);
}

void FELLIPSE(Befehlsrahmen &r)
{
    ellipse(r, true);
}

// How bogen() treats its two angles: as given, swapped, or as given with a filled style.
enum class Bogenart { bogen, gegenbogen, torte };

void bogen(Befehlsrahmen &r, Bogenart art)
{
    if (!operandenpruefen(5, r.wort))
        return;
    // From the bottom of the stack: centre x, centre y, radius, first angle, second angle.
    const Punkt mitte = makropunktlesen(operand(4), operand(3));
    const double radius = makrolaengelesen(operand(2));
    const double a1 = makrozahl(operand(1));
    const double a2 = makrozahl(operand());
    operandenentfernen(5);
    makroundoanlegen();
    // The axis angle turns both ends alike: with an axis of 30, the angles 0 and 90 become 30 and
    // 120. The sums are also left in global.
    global.startwinkel = float(a1 + double(global.achsenwinkel));
    global.endwinkel = float(a2 + double(global.achsenwinkel));
    // The counter arc swaps the ends: 30 and 120 are stored as start 120 and end 30.
    const float start = art == Bogenart::gegenbogen ? global.endwinkel : global.startwinkel;
    const float ende = art == Bogenart::gegenbogen ? global.startwinkel : global.endwinkel;
    int32_t position = 0;
    if (art == Bogenart::torte) {
        // The sign is flipped for the creation and flipped back after it, so the current line
        // style, not the macro line style, stands again afterwards.
        global.linienstil = int16_t(-global.linienstil);
        position = bogenerzeugen(global.zweitfarbe, 0, 0, 0, 1, 1, 0, 360, 0, 0);
        global.linienstil = int16_t(-global.linienstil);
    } else {
        const TMakrozeichnung &z = makrozeichnung;
        position = bogenerzeugen(global.farbe, z.makrozweitfarbe, 0, 0, 1, 1, 0, 360, 0, z.makromehrfarbig);
    }
    if (!makroobjektstempeln(position))
        return;
    bogensetzen(position, mitte.x, mitte.y, radius, radius, start, ende, 0);
    // Only the pie gets fill attributes; the two open arcs keep what bogenerzeugen gave them.
    if (art == Bogenart::torte)
        fuellwertesetzen(position, gefuellt());
    makroobjektzeigen(position);
}

void ARC(Befehlsrahmen &r)
{
    bogen(r, Bogenart::bogen);
}

void ARCN(Befehlsrahmen &r)
{
    bogen(r, Bogenart::gegenbogen);
}

void PIE(Befehlsrahmen &r)
{
    bogen(r, Bogenart::torte);
}

// The circle through the current point C, the through point M and the end
// point E, in window pixels: centre, radius, start and end angle (the arc
// from start to end passes M). None for three points on one vertical or
// horizontal line.
struct Dreipunktkreis
{
    Punkt mitte;
    double radius = 0;
    float start = 0;
    // May pass 360, so that a loop counting up from start reaches it without a wrap.
    float ende = 0;
};

// Mind the order: the parameters and the buffer run C, E, M, while the two calculation calls take
// C, M, E. The point buffer is overwritten, so an outline must not be under construction when this
// is called.
std::optional<Dreipunktkreis> dreipunktkreis(Punkt c, Punkt e, Punkt m)
{
    const Punkt pc = fensterpixel(c), pe = fensterpixel(e), pm = fensterpixel(m);
    TObjektspeicher &s = speicher;
    s.punktex[1] = pc.x, s.punktey[1] = pc.y;
    s.punktex[2] = pe.x, s.punktey[2] = pe.y;
    s.punktex[3] = pm.x, s.punktey[3] = pm.y;
    s.punktanzahl = 3;
    // The results do not come back as a value: centre, radius and start angle land in global, the
    // end angle in kreisdreipunkte.drittwinkel.
    if (!dreipunktkreisberechnen(pc.x, pc.y, pm.x, pm.y, pe.x, pe.y))
        return std::nullopt;
    // The ordering also where the current tool is a full-circle tool.
    bogenwinkelordnen(pc.x, pc.y, pm.x, pm.y, pe.x, pe.y);
    // Makes the end larger than the start: start 300 and end 40 become 300 and 400, an arc of 100
    // degrees across zero. Equal angles become a full turn.
    if (global.startwinkel >= kreisdreipunkte.drittwinkel)
        kreisdreipunkte.drittwinkel += 360.0f;
    return Dreipunktkreis{{global.mittelpunktx, global.mittelpunkty}, global.radius, global.startwinkel,
                          kreisdreipunkte.drittwinkel};
}

// The angle t is in degrees. The sine is subtracted because window y grows downwards: centre (100,
// 100), radius 50 and t = 90 give (100, 50), the point above the centre.
Punkt kreispunkt(const Dreipunktkreis &k, double radius, float t)
{
    return {k.mitte.x + radius * kosinusberechnen(t), k.mitte.y - radius * sinusberechnen(t)};
}

// The buffer counts from 1: the counter goes up first and then names the slot, so slot 0 stays
// unused and punktanzahl is the index of the last point. Once the buffer is full, further points
// are dropped without a message.
void pufferpunkt(Punkt p)
{
    TObjektspeicher &s = speicher;
    if (s.punktanzahl >= punktpuffermaximum)
        return;
    ++s.punktanzahl;
    s.punktex[s.punktanzahl] = p.x;
    s.punktey[s.punktanzahl] = p.y;
}

// The arc from start to end in steps of one degree, then its end exactly.
void bogenpunkte(const Dreipunktkreis &k, double radius, bool aufwaerts)
{
    // From 10.5 to 12 the loop gives 10.5 and 11.5, and the call after it adds 12. When the steps
    // land on the end exactly, that point is stored twice.
    if (aufwaerts) {
        for (float t = k.start; t <= k.ende; t += 1.0f)
            pufferpunkt(kreispunkt(k, radius, t));
        pufferpunkt(kreispunkt(k, radius, k.ende));
    } else {
        // The way back, from the end down to the start, for the outer edge of a ring part.
        for (float t = k.ende; t >= k.start; t -= 1.0f)
            pufferpunkt(kreispunkt(k, radius, t));
        pufferpunkt(kreispunkt(k, radius, k.start));
    }
}

// Closes the outline. It copies slot 1, so the first point of the outline must already be there.
void ersterpunktwiederholen()
{
    pufferpunkt({speicher.punktex[1], speicher.punktey[1]});
}

// bogen becomes an arc record; segment and ringteil become filled polygons built from buffered
// points.
enum class Abschnitt { bogen, segment, ringteil };

// SECTION and its variants: x1 y1 the end point E, x2 y2 the through point M
// (relative: E from the current point, M from E); RINGPART with the width.
void abschnitt(Befehlsrahmen &r, Abschnitt art, bool relativ)
{
    const int n = art == Abschnitt::ringteil ? 5 : 4;
    if (!operandenpruefen(n, r.wort))
        return;
    // With a width, o is 1: E is operands 4 and 3, M is 2 and 1, the width is 0. Without one, o is
    // 0 and E starts at operand 3.
    const int o = n - 4; // the width lies above the four point operands
    Punkt e, m;
    if (relativ) {
        // From the current point (10, 10), the offsets 5 0 and 0 5 give E = (15, 10) and M = (15,
        // 15).
        e = makrozeichnung.aktuellerpunkt() + makroversatzlesen(operand(o + 3), operand(o + 2));
        m = e + makroversatzlesen(operand(o + 1), operand(o));
    } else {
        e = makropunktlesen(operand(o + 3), operand(o + 2));
        m = makropunktlesen(operand(o + 1), operand(o));
    }
    const double breite = art == Abschnitt::ringteil ? makrolaengelesen(operand()) : 0.0;
    operandenentfernen(n);
    makroundoanlegen();
    const std::optional<Dreipunktkreis> k = dreipunktkreis(makrozeichnung.aktuellerpunkt(), e, m);
    // Without a circle nothing is drawn and the current point stays, though the operands are
    // already used up.
    if (!k)
        return;
    int32_t position = 0;
    if (art == Abschnitt::bogen) {
        const TMakrozeichnung &z = makrozeichnung;
        // The circle is already in window pixels, so the geometry goes straight into the creator
        // and no bogensetzen follows.
        position = bogenerzeugen(global.farbe, z.makrozweitfarbe, k->mitte.x, k->mitte.y, k->radius, k->radius,
                                 k->start, k->ende, 0, z.makromehrfarbig);
        if (!makroobjektstempeln(position)) {
            // The current point moves to E even when the object was refused, so the next command
            // starts where the macro expects it.
            makrozeichnung.aktuellerpunktsetzen(e);
            return;
        }
        fuellwertesetzen(position, {makrozeichnung.makrorand, 0, QString()});
    } else {
        // dreipunktkreis left its three points in the buffer; they must go before the outline is
        // collected.
        speicher.punktanzahl = 0;
        // For a segment this arc is the whole outline, and the closing point adds the chord.
        bogenpunkte(*k, k->radius, true);
        if (art == Abschnitt::ringteil) {
            // The zoom factor turns the width into pixels, the unit of the radius: a width of 40
            // at factor 2 adds 20.
            const double aussen = k->radius + breite / global.zoomfaktor;
            // Crosses from the inner to the outer edge at the end angle. The outer arc then runs
            // back to the start, where the closing point joins it to the inner edge.
            pufferpunkt(kreispunkt(*k, aussen, k->ende));
            bogenpunkte(*k, aussen, false);
        }
        ersterpunktwiederholen();
        // polygonerzeugen gets no points as arguments; the outline is what stands in the buffer.
        position = gefuelltanlegen([] { return polygonerzeugen(global.zweitfarbe, 0); });
        if (makroobjektstempeln(position))
            fuellwertesetzen(position, {makrozeichnung.makrorand, 0, makrozeichnung.makroschraffur});
    }
    makroobjektzeigen(position);
    makrozeichnung.aktuellerpunktsetzen(e);
}

void SECTION(Befehlsrahmen &r)
{
    abschnitt(r, Abschnitt::bogen, false);
}

void FSECTION(Befehlsrahmen &r)
{
    abschnitt(r, Abschnitt::segment, false);
}

void RSECTION(Befehlsrahmen &r)
{
    abschnitt(r, Abschnitt::bogen, true);
}

void RFSECTION(Befehlsrahmen &r)
{
    abschnitt(r, Abschnitt::segment, true);
}

void RINGPART(Befehlsrahmen &r)
{
    abschnitt(r, Abschnitt::ringteil, false);
}

void RRINGPART(Befehlsrahmen &r)
{
    abschnitt(r, Abschnitt::ringteil, true);
}

void RING(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const double innen = makrolaengelesen(operand(1)) / global.zoomfaktor;
    // The second operand is the width of the ring, not its outer radius: 20 and 5 give the radii
    // 20 and 25.
    const double aussen = innen + makrolaengelesen(operand()) / global.zoomfaktor;
    operandenentfernen(2);
    makroundoanlegen();
    // The radius field stays 0, since both circles pass their own radius to kreispunkt.
    Dreipunktkreis k;
    k.mitte = fensterpixel(makrozeichnung.aktuellerpunkt());
    k.start = 0;
    k.ende = 360;
    speicher.punktanzahl = 0;
    // One outline for both circles: the inner one forwards, a seam outwards at angle 0, the outer
    // one backwards, and the seam back to the first point. That makes 361 + 1 + 1 + 361 + 1 + 1 =
    // 726 points, which the buffer must be able to hold.
    for (int t = 0; t <= 360; ++t)
        pufferpunkt(kreispunkt(k, innen, float(t)));
    pufferpunkt(kreispunkt(k, innen, 360));
    pufferpunkt(kreispunkt(k, aussen, 360));
    for (int t = 360; t >= 0; --t)
        pufferpunkt(kreispunkt(k, aussen, float(t)));
    pufferpunkt(kreispunkt(k, aussen, 0));
    ersterpunktwiederholen();
    const int32_t position = gefuelltanlegen([] { return polygonerzeugen(global.zweitfarbe, 0); });
    if (!makroobjektstempeln(position))
        return;
    fuellwertesetzen(position, {makrozeichnung.makrorand, 0, makrozeichnung.makroschraffur});
    makroobjektzeigen(position);
}

void kurve(Befehlsrahmen &r, bool filled, bool relativ)
{
    if (!operandenpruefen(4, r.wort))
        return;
    Punkt p1, p2;
    if (relativ) {
        p1 = makrozeichnung.aktuellerpunkt() + makroversatzlesen(operand(3), operand(2));
        // The second offset counts from p1, not from the current point.
        p2 = p1 + makroversatzlesen(operand(1), operand());
    } else {
        p1 = makropunktlesen(operand(3), operand(2));
        p2 = makropunktlesen(operand(1), operand());
    }
    operandenentfernen(4);
    makroundoanlegen();
    // The spline is built from exactly three buffered points: the current point, p1 and p2.
    speicher.punktanzahl = 0;
    pufferpunkt(fensterpixel(makrozeichnung.aktuellerpunkt()));
    pufferpunkt(fensterpixel(p1));
    pufferpunkt(fensterpixel(p2));
    int32_t position = 0;
    // Both variants use the first colour; the filled one differs by its negated line style and by
    // passing 0 instead of the multicolour value.
    if (filled)
        position = gefuelltanlegen([] { return splineerzeugen(global.farbe, 0); });
    else
        position = splineerzeugen(global.farbe, makrozeichnung.makromehrfarbig);
    if (makroobjektstempeln(position)) {
        fuellwertesetzen(position,
                         {makrozeichnung.makrorand, 0, filled ? makrozeichnung.makroschraffur : QString()});
        makroobjektzeigen(position);
    }
    // Moves on even when the object was refused, so a chain of curves stays connected.
    makrozeichnung.aktuellerpunktsetzen(p2);
}

void CURVETO(Befehlsrahmen &r)
{
    kurve(r, false, false);
}

void FCURVETO(Befehlsrahmen &r)
{
    kurve(r, true, false);
}

void RCURVETO(Befehlsrahmen &r)
{
    kurve(r, false, true);
}

void RFCURVETO(Befehlsrahmen &r)
{
    kurve(r, true, true);
}

const Befehlseintrag befehle[] = {
    {"CIRCLE", &CIRCLE},     {"FCIRCLE", &FCIRCLE},     {"ELLIPSE", &ELLIPSE},   {"FELLIPSE", &FELLIPSE},
    {"ARC", &ARC},           {"ARCN", &ARCN},           {"PIE", &PIE},           {"SECTION", &SECTION},
    {"FSECTION", &FSECTION}, {"RSECTION", &RSECTION},   {"RFSECTION", &RFSECTION}, {"RINGPART", &RINGPART},
    {"RRINGPART", &RRINGPART}, {"RING", &RING},         {"CURVETO", &CURVETO},   {"FCURVETO", &FCURVETO},
    {"RCURVETO", &RCURVETO}, {"RFCURVETO", &RFCURVETO},
};

} // namespace

std::span<const Befehlseintrag> bogenbefehle()
{
    // The span points at the table above, which lasts as long as the program.
    return befehle;
}

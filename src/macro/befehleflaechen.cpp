// Point lists, areas, filled boxes and the geometric tests: a list of points
// on the stack (the pairs first, then their count on top) becomes one polygon
// or spline, a rectangle is filled, or a point is tested against a polygon or
// a segment. The pairs are taken from the top, so the figure's points run in
// the reverse of the order they were pushed in.
#include <cmath>
#include <vector>

#include "geometrie/schnitt.h"
#include "geometrie/vielecktest.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "macro/makrobefehle.h"
#include "macro/makroobjekte.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "macro/makrozeichnung.h"
#include "platform/runden.h"

namespace {

// Whether Q lies on the segment from A to B (linientest), drawing units.
bool linientest(Punkt q, Punkt b, Punkt a)
{
    // Without a direction there is nothing to drop a perpendicular on, so equal ends turn the test
    // into a distance to that one point, 0.2 units at most.
    if (a == b)
        return std::hypot(q.x - a.x, q.y - a.y) <= 0.2;
    const auto zwischen = [](double w, double e1, double e2) {
        return w >= std::min(e1, e2) && w <= std::max(e1, e2);
    };
    // Upright and level segments skip the perpendicular and are tested almost exactly, to 1e-5. A
    // point 0.3 units beside an upright line misses, though the same gap beside a slanted one
    // would hit.
    if (std::fabs(b.x - a.x) < 1e-5)
        return std::fabs(b.x - q.x) < 1e-5 && zwischen(q.y, a.y, b.y);
    if (std::fabs(b.y - a.y) < 1e-5)
        return std::fabs(b.y - q.y) < 1e-5 && zwischen(q.x, a.x, b.x);
    // The foot of the perpendicular from q has to fall between both ends and lie within 0.5 units
    // of q. For a (0,0) and b (10,10), q (5,5.6) has its foot at (5.3,5.3), about 0.42 away, and
    // hits; q (5,6) is about 0.71 away and misses.
    Punkt f = q;
    lotfusspunktberechnen(a, b, q, f);
    return zwischen(f.x, a.x, b.x) && zwischen(f.y, a.y, b.y) && std::hypot(f.x - q.x, f.y - q.y) <= 0.5;
}

// Whether Q lies inside the polygon of the first n buffer points or on one of
// its edges (polygontest): the polygon closed, each edge tested, then the
// points rounded to whole drawing units tested with the even-odd rule.
bool polygontest(Punkt q, int32_t n)
{
    const TObjektspeicher &s = speicher;
    std::vector<double> x, y;
    x.reserve(size_t(n) + 1);
    y.reserve(size_t(n) + 1);
    // The point buffer counts from 1. Working on copies lets the closing and rounding below leave
    // the shared buffer as it is.
    for (int32_t i = 1; i <= n; ++i) {
        x.push_back(s.punktex[i]);
        y.push_back(s.punktey[i]);
    }
    // front() and back() are undefined on an empty vector, so this exit must come before the
    // closing step.
    if (n < 1)
        return false;
    if (x.back() != x.front() || y.back() != y.front()) {
        x.push_back(x.front());
        y.push_back(y.front());
    }
    // The edges need the unrounded coordinates, so this loop has to run before the next one
    // overwrites them. Writing i + 1 < size avoids an unsigned subtraction.
    for (size_t i = 0; i + 1 < x.size(); ++i)
        if (linientest(q, {x[i + 1], y[i + 1]}, {x[i], y[i]}))
            return true;
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] = double(runden(x[i]));
        y[i] = double(runden(y[i]));
    }
    const Punkt gerundet{double(runden(q.x)), double(runden(q.y))};
    return punktimvieleck(x.data(), y.data(), int32_t(x.size()), gerundet, Fuellregel::geradeungerade);
}

enum class Flaechenart { flaeche, linienzug, spline, fuellspline };

// Shared body of the eight point-list commands: reads the points into the buffer, has the polygon
// or spline built from it, then sets the attributes on the new object through its position.
void punktfigur(Befehlsrahmen &r, Flaechenart art, bool relativ)
{
    int32_t n = 0;
    if (!makropunktanzahlnehmen(r.wort, n))
        return;
    makroundoanlegen();
    // A list that fails part way resets the count, so that no later step takes the partly read
    // points for a figure.
    if (!makropunktlistelesen(r.wort, n, relativ, true)) {
        speicher.punktanzahl = 0;
        return;
    }
    speicher.punktanzahl = n;
    TMakrozeichnung &z = makrozeichnung;
    const bool filled = art == Flaechenart::flaeche || art == Flaechenart::fuellspline;
    // The line style is global and is negated just while a filled figure is built, 3 becoming -3.
    // It must be put back before any return, or later objects would inherit the negative value.
    if (filled)
        global.linienstil = int16_t(-z.makrolinienstil);
    int32_t position = 0;
    // AREA takes the second colour, whereas the filled spline keeps the main one; both pass 0
    // where the unfilled kinds pass makromehrfarbig.
    switch (art) {
    case Flaechenart::flaeche: position = polygonerzeugen(global.zweitfarbe, 0); break;
    case Flaechenart::linienzug: position = polygonerzeugen(global.farbe, z.makromehrfarbig); break;
    case Flaechenart::spline: position = splineerzeugen(global.farbe, z.makromehrfarbig); break;
    case Flaechenart::fuellspline: position = splineerzeugen(global.farbe, 0); break;
    }
    if (filled)
        global.linienstil = z.makrolinienstil;
    speicher.punktanzahl = 0;
    if (!makroobjektstempeln(position))
        return;
    // Unfilled figures get an empty hatch name, whatever hatch the macro has set.
    schraffurnamesetzen(position, filled ? z.makroschraffur : QString());
    randsetzen(position, z.makrorand);
    zweitfarbesetzen(position, z.makrorandfarbe);
    texturwertesetzen(position, 0, 0, 0);
    transparenzsetzen(position, z.makrotransparenz);
    makroobjektzeigen(position);
}

void AREA(Befehlsrahmen &r)
{
    punktfigur(r, Flaechenart::flaeche, false);
}

void POLYLINE(Befehlsrahmen &r)
{
    punktfigur(r, Flaechenart::linienzug, false);
}

void SPLINE(Befehlsrahmen &r)
{
    punktfigur(r, Flaechenart::spline, false);
}

void FSPLINE(Befehlsrahmen &r)
{
    punktfigur(r, Flaechenart::fuellspline, false);
}

void RAREA(Befehlsrahmen &r)
{
    punktfigur(r, Flaechenart::flaeche, true);
}

void RPOLYLINE(Befehlsrahmen &r)
{
    punktfigur(r, Flaechenart::linienzug, true);
}

void RSPLINE(Befehlsrahmen &r)
{
    punktfigur(r, Flaechenart::spline, true);
}

void RFSPLINE(Befehlsrahmen &r)
{
    punktfigur(r, Flaechenart::fuellspline, true);
}

// Fills the box between the current macro point and a second corner, given as a point (FBOX) or as
// an offset from the current point (RFBOX).
void fuellbox(Befehlsrahmen &r, bool relativ)
{
    if (!operandenpruefen(2, r.wort))
        return;
    TMakrozeichnung &z = makrozeichnung;
    const Punkt c{z.makropunktx, z.makropunkty};
    const Punkt t = relativ ? c + makroversatzlesen(operand(1), operand()) : makropunktlesen(operand(1), operand());
    operandenentfernen(2);
    Punkt ecken[4];
    makroboxecken(c, t, ecken);
    makroundoanlegen();
    TObjektspeicher &s = speicher;
    // Corners 0 to 3 go to buffer slots 1 to 4, converted to window pixels first.
    for (int i = 0; i < 4; ++i) {
        const Punkt p = fensterpixel(ecken[i]);
        s.punktex[i + 1] = p.x;
        s.punktey[i + 1] = p.y;
    }
    s.punktanzahl = 4;
    global.linienstil = int16_t(-z.makrolinienstil);
    const int32_t position = polygonerzeugen(global.zweitfarbe, 0);
    global.linienstil = z.makrolinienstil;
    // RFBOX moves the current point to the far corner, even when no object was created, because
    // this precedes the position test.
    if (relativ) {
        z.makropunktx = t.x;
        z.makropunkty = t.y;
    }
    if (position == 0)
        return;
    schraffurnamesetzen(position, z.makroschraffur);
    zweitfarbesetzen(position, z.makrorandfarbe);
    makroobjektstempeln(position);
    randsetzen(position, z.makrorand);
    // Replaces the second colour set above, so FBOX ends with 0 while RFBOX keeps makrorandfarbe.
    if (!relativ)
        zweitfarbesetzen(position, 0);
    texturwertesetzen(position, 0, 0, 0);
    transparenzsetzen(position, z.makrotransparenz);
    makroobjektzeigen(position);
}

void FBOX(Befehlsrahmen &r)
{
    fuellbox(r, false);
}

void RFBOX(Befehlsrahmen &r)
{
    fuellbox(r, true);
}

// The tested point lies on top, with the count below it and the polygon's pairs below that. These
// three operands must be gone before the list is read, as it takes its pairs from the top.
void CHECKAREA(Befehlsrahmen &r)
{
    if (!operandenpruefen(3, r.wort))
        return;
    const Punkt q = makropunktlesen(operand(1), operand());
    int32_t n = 0;
    if (!makropunktanzahllesen(r.wort, operand(2), n))
        return;
    operandenentfernen(3);
    speicher.punktanzahl = n;
    if (!makropunktlistelesen(r.wort, n, false, false))
        return;
    ablegen(booltextbilden(polygontest(q, n)), r.wort);
}

// Expects the segment's start, its end and then the tested point, each as x before y, so the
// tested y is on top.
void CHECKLINE(Befehlsrahmen &r)
{
    if (!operandenpruefen(6, r.wort))
        return;
    const Punkt a = makropunktlesen(operand(5), operand(4));
    const Punkt b = makropunktlesen(operand(3), operand(2));
    const Punkt q = makropunktlesen(operand(1), operand());
    ergebnissetzen(6, booltextbilden(linientest(q, b, a)));
}

const Befehlseintrag befehle[] = {
    {"AREA", &AREA},       {"POLYLINE", &POLYLINE},   {"SPLINE", &SPLINE},     {"FSPLINE", &FSPLINE},
    {"RAREA", &RAREA},     {"RPOLYLINE", &RPOLYLINE}, {"RSPLINE", &RSPLINE},   {"RFSPLINE", &RFSPLINE},
    {"FBOX", &FBOX},       {"RFBOX", &RFBOX},         {"CHECKAREA", &CHECKAREA}, {"CHECKLINE", &CHECKLINE},
};

} // namespace

// The span refers to the static table without copying it, so it stays valid for the whole run. A
// new command needs an entry there to be reachable through it.
std::span<const Befehlseintrag> flaechenbefehle()
{
    return befehle;
}

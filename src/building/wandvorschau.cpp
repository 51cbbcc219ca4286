// The pointer moves of the wall tools and their XOR bands: the crosshair
// before the first click, the element the second click would make after it
// (the wall's outline, the door with its open leaf, the window with its
// middle line, the niche, the insulation run) and the insulation band of
// the third step. A band is drawn again from the same state to erase it.
#include <algorithm>
#include <cmath>

#include "building/architektur.h"
#include "building/wandintern.h"
#include "building/wandwerkzeuge.h"
#include "input/fangen.h"
#include "input/gummiband.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"

namespace {

// richtungswinkel gives degrees, while std::sin and std::cos in oeffnungsachsen want radians: 90
// degrees become about 1.5708.
constexpr double bogenmass = 3.14159265358979323846 / 180.0;

// Door, window and niche read the picked wall's thickness anew at each move.
double gewaehltedicke()
{
    // The first click measured the thickness in drawing units, the figures need window pixels: 24
    // units at a zoomfaktor of 2 give 12.
    return wandwerkzeug.gewaehltewandstaerke / global.zoomfaktor;
}

// The door lies on the face nearer to the pointer: the two outlines change
// places when the pointer is nearer the opposite one.
void tuerseitewaehlen(Punkt p)
{
    TWandwerkzeug &w = wandwerkzeug;
    if (global.gewaehltesobjekt == 0 || w.partnerobjekt == 0)
        return;
    const Punkt q = zeichnungspunkt(p);
    const Punkt e1{w.wandkante[0], w.wandkante[1]}, e2{w.wandkante[2], w.wandkante[3]};
    const Punkt g1{w.gegenkante[0], w.gegenkante[1]}, g2{w.gegenkante[2], w.gegenkante[3]};
    // With equal distances the present face stays. The edges swap completely, so wandkante again
    // holds the face the door lies on and gegenkante the other.
    if (abstand(q, wandlot(q, e1, e2)) > abstand(q, wandlot(q, g1, g2)))
        for (int i = 0; i < 4; ++i)
            std::swap(w.wandkante[i], w.gegenkante[i]);
    const Punkt k1{w.wandkante[0], w.wandkante[1]}, k2{w.wandkante[2], w.wandkante[3]};
    const Punkt gegen{w.gegenkante[0], w.gegenkante[1]};
    // After a swap the old angle would point through the wrong face. The direction is taken from
    // the opposite edge to the chosen one, so v in oeffnungsachsen points out of the wall on the
    // pointer's side and the leaf opens there.
    const Punkt h = wandlot(gegen, k1, k2);
    w.wandmasspixel = abstand(h, gegen) / global.zoomfaktor;
    global.startwinkel = richtungswinkel(gegen, h);
    w.querwinkel = float(double(global.startwinkel) * bogenmass);
}

void wandfigur(Band &band, Punkt p, bool neu)
{
    TWandwerkzeug &w = wandwerkzeug;
    // neu marks a figure at a new place. A redraw that erases must skip this read, since a changed
    // size would give other lines and leave the old ones standing under XOR.
    if (neu && !wandstaerkelesen())
        meldewege().eingabepanel->werkzeugpanelsauffrischen();
    const Punkt p1{global.punkt1x, global.punkt1y};
    global.startwinkel = richtungswinkel(p1, p);
    // wandmasspixel holds half the thickness for the wall tools, but the whole one for door,
    // window and niche.
    const Wandecken e = wandeckenberechnen(p1, p, w.wandmasspixel, w.bezugsseite);
    band.zug({e.a1, e.a2, e.b2, e.b1, e.a1});
}

void tuerfigur(Band &band, Punkt p, bool neu)
{
    TWandwerkzeug &w = wandwerkzeug;
    if (neu) {
        if (!tuerbreitelesen())
            meldewege().eingabepanel->werkzeugpanelsauffrischen();
        w.wandmasspixel = gewaehltedicke();
        tuerseitewaehlen(p);
    }
    const Oeffnungsachsen o = oeffnungsachsen();
    const double l = w.tuerbreitepixel, t = w.wandmasspixel;
    // The door runs from the hinge f along u or, with tueranschlag 1, against it. The sign goes
    // into the clamping too, so that it looks for room on the correct side of f.
    const Punkt d = (w.tueranschlag == 1 ? -l : l) * o.u;
    const Punkt f = oeffnungklemmen(wandlot(p, o.e1, o.e2), d, o.e1, o.e2);
    const Punkt pb = f + d, pc = pb - t * o.v, pd = f - t * o.v, q = f + l * o.v;
    // pd, f and q lie on one line, so the last stroke draws the jamb and the open leaf together.
    band.zug({f, pb, pc, pd, q});
}

void fensterfigur(Band &band, Punkt p, bool neu)
{
    TWandwerkzeug &w = wandwerkzeug;
    if (neu) {
        if (!fensterbreitelesen())
            meldewege().eingabepanel->werkzeugpanelsauffrischen();
        w.wandmasspixel = gewaehltedicke();
    }
    const Oeffnungsachsen o = oeffnungsachsen();
    const double l = w.fensterbreitepixel, t = w.wandmasspixel;
    const Punkt f = oeffnungklemmen(wandlot(p, o.e1, o.e2), l * o.u, o.e1, o.e2);
    const Punkt pb = f + l * o.u, pc = pb - t * o.v, pd = f - t * o.v;
    band.zug({f, pb, pc, pd, f});
    band.strecke(pb - (t / 2) * o.v, f - (t / 2) * o.v);
}

void nischenfigur(Band &band, Punkt p, bool neu)
{
    TWandwerkzeug &w = wandwerkzeug;
    if (neu)
        w.wandmasspixel = gewaehltedicke();
    const Oeffnungsachsen o = oeffnungsachsen();
    const double t = w.wandmasspixel;
    const Punkt f = wandlot({global.punkt1x, global.punkt1y}, o.e1, o.e2), g = wandlot(p, o.e1, o.e2);
    // The depth is the pointer's distance from the edge, at most the thickness: with t = 24 a
    // pointer 8 pixels away gives 8, one 40 away gives 24. The niche goes into the wall, against
    // v, whichever side the pointer is on.
    const double d = std::min(abstand(p, g), t);
    band.zug({g, f, f - d * o.v, g - d * o.v, g});
}

void daemmungsfigur(Band &band, Punkt p)
{
    const TWandwerkzeug &w = wandwerkzeug;
    const Daemmungsband b = daemmungsbandberechnen(w.daemmunganfang, w.daemmungende, p);
    if (!b.gueltig) {
        band.strecke(w.daemmunganfang, w.daemmungende);
        return;
    }
    band.strecke(b.rand1a, b.rand1b);
    band.strecke(b.rand2a, b.rand2b);
    if (b.welle.empty())
        return;
    band.bewegezu(b.welle.front());
    for (std::size_t i = 1; i < b.welle.size(); ++i)
        band.liniezu(b.welle[i]);
}

} // namespace

double oeffnungsrand(int32_t kante)
{
    const int16_t stift = kante > 0 ? stiftlesen(kante) : int16_t(0);
    const int16_t k = std::clamp<int16_t>(stift, 0, int16_t(global.stiftbreiten.obergrenze()));
    // Half the pen's width in window pixels plus two: width 4 at a zoomfaktor of 2 gives 3. The
    // masks reach out by this much to cover the wall outline's stroke as well.
    return global.stiftbreiten[k] / global.zoomfaktor * 0.5 + 2.0;
}

Daemmungsband daemmungsbandberechnen(Punkt p1, Punkt p2, Punkt p3)
{
    Daemmungsband b;
    const double laenge = abstand(p1, p2);
    const double breite =
        architektur.wandstaerke / wandebenenmassstab() / global.zoomfaktor * architektur.daemmungfaktor;
    if (!(laenge > 0.0) || !std::isfinite(laenge) || !(breite > 0.0) || !std::isfinite(breite))
        return b;
    const Punkt d = (1.0 / laenge) * (p2 - p1);
    Punkt n{-d.y, d.x};
    const Punkt zu = p3 - p1;
    // The band lies on the side of p3; a p3 exactly on the line keeps the normal (-d.y, d.x).
    if (zu.x * n.x + zu.y * n.y < 0)
        n = -1.0 * n;
    const Punkt versatz = breite * n;
    b.rand1a = p1, b.rand1b = p2;
    b.rand2a = p1 + versatz, b.rand2b = p2 + versatz;
    // Half a wave per half the band's width, touching the borders in turn.
    const int64_t stuecke = std::clamp<int64_t>(int64_t(std::llround(laenge / (breite / 2))), 1, 30000);
    // Dividing by the rounded count makes the wave end level with p2: length 100 and width 20 give
    // 10 pieces of 10 and 11 points, alternately on the line and 20 away from it.
    const double schritt = laenge / double(stuecke);
    b.welle.reserve(std::size_t(stuecke) + 1);
    for (int64_t i = 0; i <= stuecke; ++i)
        b.welle.push_back(p1 + (double(i) * schritt) * d + (i % 2 == 0 ? 0.0 : breite) * n);
    b.gueltig = true;
    return b;
}

void Wandfamilie::schrittbewegen(int schritt, int32_t x, int32_t y)
{
    TGlobal &g = global;
    switch (schritt) {
    case 1: fadenkreuzverfolgen(x, y); break;
    case 2: {
        // A typed second point stays. bezugsseitesetzen also sets tastatureingabe, to keep the
        // point while the band is drawn anew.
        if (g.tastatureingabe != 1)
            fangpunktsuchen(x, y, g.punkt2x, g.punkt2y);
        // With Shift held a wall follows the axis the pointer moved farther along.
        if ((g.funktion == werkzeugeinzelwand || g.funktion == werkzeugwandzug) && g.shifttaste == 1) {
            // The raw pointer decides, not the snapped point: 30 across and 12 down keep the y of
            // point 1; equal distances keep its x.
            if (std::fabs(x - g.punkt1x) > std::fabs(y - g.punkt1y))
                g.punkt2y = g.punkt1y;
            else
                g.punkt2x = g.punkt1x;
        }
        bandverfolgen(2, punkt2());
        break;
    }
    case 3:
        if (g.funktion != werkzeugdaemmung)
            break;
        if (g.tastatureingabe != 1)
            fangpunktsuchen(x, y, g.fangpunktx, g.fangpunkty);
        bandverfolgen(3, drittpunkt());
        break;
    default: break;
    }
}

void Wandfamilie::bandfigur(int schritt, Band &band, Punkt p, bool neu)
{
    const uint16_t f = global.funktion;
    if (schritt == 3) {
        if (f == werkzeugdaemmung)
            daemmungsfigur(band, p);
        return;
    }
    if (schritt != 2)
        return;
    switch (f) {
    case werkzeugeinzelwand:
    case werkzeugwandzug: wandfigur(band, p, neu); break;
    case werkzeugdaemmung: band.strecke(punkt1(), p); break;
    case werkzeugtuer: tuerfigur(band, p, neu); break;
    case werkzeugfenster: fensterfigur(band, p, neu); break;
    case werkzeugnische: nischenfigur(band, p, neu); break;
    default: break;
    }
}

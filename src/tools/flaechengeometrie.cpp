/*
 * Builds closed outlines as single point lists; a ring's inner edge runs backwards, so one polygon
 * fill leaves the hole open. Both segment builders share the angle check and the arc stepper, and
 * return an empty list for refused angles. The three-point circle stands apart and leaves its
 * result in global.
 */
#include "tools/flaechengeometrie.h"

#include <cmath>

#include "geometrie/winkel.h"
#include "kernel/konstruktion/kreisdreipunkte.h"

std::vector<Punkt> ringpunkte(const Punkt &c, double aussen, double innen)
{
    std::vector<Punkt> p;
    p.reserve(723);
    for (int i = 0; i <= 360; ++i)
        p.push_back({c.x + aussen * sinusberechnen(float(i)), c.y + aussen * kosinusberechnen(float(i))});
    for (int i = 360; i >= 0; --i)
        p.push_back({c.x + innen * sinusberechnen(float(i)), c.y + innen * kosinusberechnen(float(i))});
    p.push_back(p.front());
    return p;
}

namespace {

// Angles a segment can be drawn over: numbers, at most two turns apart.
bool segmentwinkelgueltig(float start, float ende)
{
    // An infinite ende would keep the stepping loop from ending; the limit of 720 keeps an arc to
    // about 720 points.
    return std::isfinite(start) && std::isfinite(ende) && ende - start <= 720.0f;
}

// The arc round c from start in steps of one degree up to ende, and ende.
void bogenanhaengen(std::vector<Punkt> &p, const Punkt &c, double r, float start, float ende)
{
    float w = start;
    // The start is added before the test: 10 to 12.5 gives 10, 11, 12 and then 12.5, while 10 to
    // 12 gives 12 twice.
    do {
        p.push_back(punktbeiwinkel(c, r, w));
        w += 1.0f;
    } while (w <= ende);
    p.push_back(punktbeiwinkel(c, r, ende));
}

} // namespace

std::vector<Punkt> ringsegmentpunkte(const Punkt &c, double aussen, double innen, float start, float ende)
{
    std::vector<Punkt> p;
    if (!segmentwinkelgueltig(start, ende))
        return p;
    bogenanhaengen(p, c, aussen, start, ende);
    float w = ende;
    // Steps count back from ende and stop short of start: 12.5 to 10 gives 12.5, 11.5 and then 10.
    do {
        p.push_back(punktbeiwinkel(c, innen, w));
        w -= 1.0f;
    } while (start + 1.0f <= w);
    p.push_back(punktbeiwinkel(c, innen, start));
    p.push_back(p.front());
    return p;
}

std::vector<Punkt> kreissegmentpunkte(const Punkt &c, double r, float start, float ende)
{
    std::vector<Punkt> p;
    if (!segmentwinkelgueltig(start, ende))
        return p;
    bogenanhaengen(p, c, r, start, ende);
    p.push_back(p.front());
    return p;
}

bool kreisdurchdreipunkte(const Punkt &a, const Punkt &b, const Punkt &t)
{
    const double kreuz = (b.x - a.x) * (t.y - a.y) - (b.y - a.y) * (t.x - a.x);
    const double laengen = abstand(a, b) * abstand(a, t) * abstand(b, t);
    // The ratio kreuz / laengen is 1 / (2 × radius), so radii from 5e8 pixels up count as a
    // straight line. Coinciding points give 0 > 0, and the negated test also refuses NaN.
    if (!(std::fabs(kreuz) > 1e-9 * laengen))
        return false;
    return dreipunktkreisberechnen(a.x, a.y, b.x, b.y, t.x, t.y);
}

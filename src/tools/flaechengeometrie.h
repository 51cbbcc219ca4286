// Geometry of the area tools that has no line-tool twin: the outlines of the
// ring, the ring segment and the circle segment as point lists, and the
// circle through three points with the test that it exists. Window pixels,
// y downward; an angle w is the window direction (cos w, −sin w).
#pragma once

#include <vector>

#include "tools/zeichengeometrie.h"

// The ring around c: 361 points of the outer circle at whole degrees, the
// inner circle backwards, and the first point again (723 points). This form
// measures its angle from straight below the centre: (c.x + r·sin i, c.y + r·cos i).
std::vector<Punkt> ringpunkte(const Punkt &c, double aussen, double innen);

// The ring segment around c from start to ende (degrees, ende ≥ start): the
// outer arc at whole-degree steps and its end, the inner arc backwards and
// its start, and the first point again.
std::vector<Punkt> ringsegmentpunkte(const Punkt &c, double aussen, double innen, float start, float ende);

// The circle segment on the circle (c, r) from start to ende: the arc at
// whole-degree steps, its end point, and the first point again (the chord).
std::vector<Punkt> kreissegmentpunkte(const Punkt &c, double r, float start, float ende);

// The circle through a, b, t (dreipunktkreisberechnen: centre into
// global.mittelpunktx/y, radius into global.radius, for the arc tools the
// angles ordered). False, and nothing computed, when the three points lie on
// one line or two of them coincide: there is no circle.
bool kreisdurchdreipunkte(const Punkt &a, const Punkt &b, const Punkt &t);

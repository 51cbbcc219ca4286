// Intersections in the plane: the crossing of two infinite lines and the foot
// of a perpendicular, in whatever plane the caller works in (drawing units or
// window pixels).
#pragma once

#include "geometrie/punkt.h"

// Intersection of the infinite lines P1P2 and P3P4. When two end points
// coincide within 1e-7 that end point is the answer, even for collinear lines.
// Returns true with the point in s when the lines cross inside the accepted
// window (x from -1e8 to 1e8, y from -1e7 to 1e8, bounds included); false,
// with s = (0, 0), for parallel lines, a crossing outside the window or a
// computation that fails. A crossing at the origin is found.
bool schnittpunktberechnen(Punkt p1, Punkt p2, Punkt p3, Punkt p4, Punkt &s);

// Foot of the perpendicular from Q onto the infinite line through P1 and P2,
// into f. A line with |x1 - x2| < 1e-7 gives (x1, qy); one with
// |y1 - y2| < 1e-7 gives (qx, y1), which also holds when the two points
// coincide. A line whose differences are no numbers leaves f as it is.
void lotfusspunktberechnen(Punkt p1, Punkt p2, Punkt q, Punkt &f);

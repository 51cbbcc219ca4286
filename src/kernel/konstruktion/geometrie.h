// Small numeric routines of the kernel that the whole program calls: direction
// angles, the intersection of two lines, the foot of a perpendicular, the
// point-in-area test on the shared point buffer, the decimal text reader and
// the 16-bit device range test. They keep no state of their own and work in
// whatever plane the caller uses (drawing units or window pixels).
//
// Angles are degrees from 0 up to (not including) 360, counter-clockwise as
// seen on the screen where y grows downward: 0 towards growing x, 90 towards
// falling y, 180 towards falling x, 270 towards growing y.
#pragma once

#include <QString>
#include <cstdint>

#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"

// Direction of P1 -> P2 measured against the rotated user axes: both points are
// first turned back by global.achsenwinkel. Equal points give 0. In the
// elliptic-arc tools (6, 12, 21, 22) and the circle trim tools (105, 106), with
// both global.radiusx and global.radiusy non-zero, the y distance is stretched
// by radiusx / radiusy, so the angle is the parameter angle on the ellipse.
// Coordinates that cannot be computed (not finite, beyond the float range)
// give 0.
void linienwinkelberechnen(double x1, double y1, double x2, double y2, float &winkel);

// The same direction in the plane of the points, without the axis rotation;
// the elliptic stretch applies in tools 6, 12, 21 and 22 only. 0 <= angle < 360;
// a computation that fails gives 0.
void richtungswinkelberechnen(double x1, double y1, double x2, double y2, float &winkel);

// The two directions of A -> B as values, for callers that hold points.
float linienwinkel(Punkt a, Punkt b);
float richtungswinkel(Punkt a, Punkt b);

// The same two directions whatever tool runs: never stretched by the arc
// tools' radii. The writers of exchange files measure with them, so that a
// file does not depend on the tool that happens to be active.
float freierrichtungswinkel(Punkt a, Punkt b);
float freierlinienwinkel(Punkt a, Punkt b);

// Reads a decimal number whatever decimal separator it uses: the first "." or
// "," that is not the current separator is taken as one (only the first), an
// empty text reads as 0. Throws Konvertierungsfehler when the result is no number.
double dezimaltextlesen(const QString &text);

// True when all four values lie within the 16-bit device range -32767 ... 32766.
bool gdibereichpruefen(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Whether (x, y) lies in the area outlined by points 1..n of the shared point
// buffer (speicher.punktex/punktey, drawing units): true at once when it lies
// closer than 0.1 to one of the points in both x and y; otherwise the even-odd
// rule over the edges from each point to the next, point n joined back to
// point 1. An edge counts when y lies in the half-open range from its lower to
// its upper y and the edge crosses that level right of x, so a point on a
// horizontal edge is decided by the other edges. n <= 0 gives false; n beyond
// the buffer is taken as the whole buffer.
bool punktinflaechepruefen(int32_t n, double x, double y);


// The three stored corners of the metafile entry (kind 38) at a drawing-order
// position, drawing units, without touching the picture; the fourth corner of
// the parallelogram is (x3 + x2 - x1, y3 + y2 - y1). Other kinds and positions
// outside the drawing order leave the out-values as they are.
void metafilepositionlesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3,
                           double &y3);

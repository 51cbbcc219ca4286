// Clipping to an axis-parallel rectangle in whatever plane the caller works
// in: segments (Cohen-Sutherland), infinite lines, and closed polygons
// (Liang-Barsky).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometrie/punkt.h"

// Region code of a point: 8 above ymax, else 4 below ymin; plus 2 right of
// xmax, else 1 left of xmin. 0 means inside, bounds included.
uint8_t regionscodeberechnen(Punkt p, const Rechteck &r);

// Clips the segment P1P2 to the rectangle, whose edges count as inside. True
// when a part of it lies in the closed rectangle; the end points then hold
// that part. A segment wholly on the far side of one edge comes back false and
// unchanged; one rejected after a first cut keeps the points moved so far.
// Coordinates that are not finite give false, unchanged.
bool liniezuschneiden(Punkt &p1, Punkt &p2, const Rechteck &r);

// Turns the two points of an infinite line into its visible end points: the
// line is cut with the edges y = ymin, y = ymax, x = xmin, x = xmax in this
// order; a crossing counts when it lies strictly inside its edge; the first
// that counts replaces P1, every later one P2. A line that misses the
// rectangle or touches it only at corners keeps its points.
void geradezuschneiden(Punkt &p1, Punkt &p2, const Rechteck &r);

// Clips the closed polygon of the n points px[0..n-1] (the caller repeats the
// first point at the end) to the rectangle into lx, ly: the clipped outline,
// stretches along the rectangle's border included. An outline of more than
// hoechstens points is first shortened by points that enclose nothing
// (repeated points, middle points of runs along one vertical or horizontal
// line, which the turning corners of edges outside the rectangle form on its
// border). False when it still has more, or when an input point or the
// rectangle is not finite.
bool vieleckzuschneiden(const double *px, const double *py, int32_t n, const Rechteck &r, std::size_t hoechstens,
                        std::vector<double> &lx, std::vector<double> &ly);

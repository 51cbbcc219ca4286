// Clipping of the closed polygon held in the shared point buffer; the plane
// clipping of segments and lines comes from the geometry layer.
#pragma once

#include <cstdint>

#include "geometrie/zuschneiden.h"

// Clips the closed polygon in points 1..n of the shared point buffer (the
// caller repeats the first point at the end) to the rectangle. The clipped
// outline, stretches along the rectangle's border included, replaces points
// 1..k, point k + 1 repeats point 1, speicher.punktanzahl becomes k + 1 and
// anzahl k (0 and 1 when nothing lies inside).
// An outline that does not fit the buffer together with its closing repeat is
// first shortened by points that enclose nothing (repeated points, middle
// points of runs along one vertical or horizontal line, which the turning
// corners of edges outside the rectangle form on its border); one that still
// does not fit is refused: false, anzahl 0, punktanzahl 1, the buffer's points
// unchanged.
// The same holds for an input point that is not finite. n beyond the buffer
// is taken as the whole buffer.
bool polygonzuschneiden(int32_t n, int32_t &anzahl, double xmin, double ymin, double xmax, double ymax);

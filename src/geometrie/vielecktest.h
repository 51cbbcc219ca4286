// Point-in-polygon and polygon-rectangle overlap by plain geometry, with the
// even-odd (alternate) or the non-zero (winding) fill rule. They stand where
// a region would be scan-converted: the picks and the area selections test
// single points and boxes, so no raster is built.
#pragma once

#include <cstdint>

#include "geometrie/punkt.h"

enum class Fuellregel : uint8_t {
    geradeungerade, // alternate: a point covered an even number of times is outside
    nichtnull,      // winding: any non-zero winding number is inside
};

// Whether p lies inside the closed polygon of n points (the closing edge from
// the last point back to the first is implied).
bool punktimvieleck(const double *x, const double *y, int32_t n, Punkt p, Fuellregel regel);

// Whether the interior of the closed polygon and the rectangle r, taken open
// here, share an area (touching along an edge or at a corner is no overlap).
// A rectangle without area (xmin >= xmax or ymin >= ymax) overlaps nothing.
bool vieleckrechteckueberlappen(const double *x, const double *y, int32_t n, const Rechteck &r, Fuellregel regel);

// The flattened curve: the polyline of a curve whose points lie in the shared
// point buffer, left in global.kurvenpunktex/-y with global.kurvenpunktanzahl
// points. The curve painter paints along it; selection, picking, extents and
// the frame cut use it without painting.
#pragma once

#include <cstdint>

// Program-wide switches of the flattening and the curve painter.
struct TKurvenmaler
{
    uint8_t vorschaumodus = 0;    // a tool draws its XOR rubber band: plain polyline, no fill
    uint8_t kurvenaufloesung = 1; // 0: one step per control point
    uint8_t kurvefein = 0;        // 1: one step per unit of control polygon instead of per eight
    uint8_t exportlaeuft = 0;     // a metafile export renders (the DXF export: exportschalter)
};

extern TKurvenmaler kurvenmaler;

constexpr int32_t kurvenpunktzahlmaximum = 1000; // control points used at most

// Flattens the curve of the first n points (1..1000) of speicher.punktex/-y
// of order k (at least 1); splineart 0 takes them as control points, any
// other value as points the curve passes through. Point n + 1 of the point
// buffer becomes a copy of point n. The raw polyline, first and last point
// included, goes to global.kurvenpunktex/-y 1..m. With malen set, a curve
// whose control polygon is shorter than one unit is not flattened: false, and
// the previous polyline stays.
bool kurvenpolylinieberechnen(int32_t n, int32_t k, int16_t stil, uint8_t splineart, bool malen, int32_t &m);

// Closes up the raw polyline of m points: points exactly at (0, 0) go, the
// last point is always kept; global.kurvenpunktanzahl is the count left. With
// a negative style the closed outline (first point repeated) also goes into
// speicher.punktex/-y, and global.kurvenpunktanzahl counts the repeat.
void kurvenpunkteverdichten(int32_t m, int16_t stil);

// The whole computation without painting: what the curve painter leaves in
// the buffers for the same arguments when it only computes.
void kurvenpunkteberechnen(int32_t anzahl, int32_t ordnung, int16_t stil, uint8_t splineart);

// The curve painter and curve flattener: turns the points of the shared point
// buffer into a smooth curve (a clamped B-spline of the control points, or a
// natural cubic spline through the points), flattens it into the polyline
// global.kurvenpunktex/-y with global.kurvenpunktanzahl points, and paints it.
// Callers that only need the points set global.kurvennurberechnen to 1 around
// the call; then nothing is painted.
#pragma once

#include <QString>
#include <cstdint>

#include "kernel/konstruktion/kurvenpunkte.h"

// The drawing canvas interface; it comes with the renderer. Point-only callers
// pass nullptr.
class Leinwand;

// The curve of the first anzahl points (at most 1000) of speicher.punktex/-y
// with the given order; splineart 0 takes them as control points, any other
// value as points the curve passes through. Leaves the polyline in
// global.kurvenpunktex/-y (points 1..global.kurvenpunktanzahl); with a
// negative style also the closed outline (first point repeated) in
// speicher.punktex/-y, with global.kurvenpunktanzahl its count. Point
// anzahl + 1 of the point buffer becomes a copy of point anzahl.
void kurvezeichnen(Leinwand *leinwand, int32_t anzahl, int32_t ordnung, int16_t stift, int16_t stil,
                   uint32_t farbe, const QString &schraffurname, uint8_t rand, uint32_t randfarbe,
                   uint8_t transparenz, uint8_t splineart);
// The same, for spline objects.
void kurvelistezeichnen(Leinwand *leinwand, int32_t anzahl, int32_t ordnung, int16_t stift, int16_t stil,
                        uint32_t farbe, const QString &schraffurname, uint8_t rand, uint32_t randfarbe,
                        uint8_t transparenz, uint8_t splineart);
// A Bézier object: its start point, two control points and end point become
// points 1..4 of the point buffer, drawn as the order-3 curve of control points.
void bezierzeichnen(Leinwand *leinwand, int16_t stift, double x1, double y1, double x2, double y2,
                    double x3, double y3, double x4, double y4, int16_t stil, uint32_t farbe,
                    const QString &schraffurname, uint8_t rand, uint32_t randfarbe, uint8_t transparenz);

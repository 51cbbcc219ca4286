// Where a dimension's value text lies, and the extents of dimensions whose
// text or symbol reaches beyond their points: computed from the dimension
// that bemassungberechnen has just loaded, with its type and four points in
// drawing units.
#pragma once

#include <cstdint>

// The value text's box as five corners (the fifth repeats the first) in
// speicher.punktex/-y 1..5; the caller sets punktanzahl to 5.
void masstextrahmenberechnen(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4);
// Widen the selection box (grenzenerweitern) by a distance, diameter or
// radius dimension with its text box, overshoots and extension lines.
void bemassungsgrenzenermitteln(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4);
// ... by a height mark's level line, symbol and text.
void kotengrenzenermitteln(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4);
// ... by an angle dimension's symbol arc and text.
void winkelmassgrenzenermitteln(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4);

// The three extent routines above hand every point (drawing units) to
// grenzenerweitern; these variants hand them to 'ziel' instead, in the same
// order, so that other boxes can be built from them.
using Grenzpunktziel = void (*)(double x, double y);
void bemassungsgrenzpunkte(Grenzpunktziel ziel, uint8_t typ, double x1, double y1, double x2, double y2,
                           double x3, double y3, double x4, double y4);
void kotengrenzpunkte(Grenzpunktziel ziel, double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4);
void winkelmassgrenzpunkte(Grenzpunktziel ziel, uint8_t typ, double x1, double y1, double x2, double y2,
                           double x3, double y3, double x4, double y4);

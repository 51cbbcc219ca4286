// The painter of angle dimensions with symbol (dimension type 10): a small
// angle symbol at its own position, two legs along the two directions with
// an arc of half their length between them, and the angle in degrees
// written along the first leg inside the angle. No dimension line,
// extension lines, terminators or tolerances.
//
// Like every dimension painter it runs right after bemassungberechnen has
// loaded the dimension into massstatus and bemassung; the renderer has put
// the symbol's position (massstatus.textx, .texty) and the points into
// pixels.
#pragma once

#include <cstdint>

class Leinwand;

// P1 the vertex at which the angle is measured, P2 and P3 points giving the
// directions of the first and the second leg; the angle runs
// counter-clockwise from the first to the second. x4 is the leg length in
// pixels (y4 unused). stift the pen of legs and arc, farbe the display
// colour; the layer scale is not used. zoom millimetres per pixel.
void winkelsymbolbemassungzeichnen(Leinwand &leinwand, uint8_t typ, double x1, double y1, double x2, double y2,
                                   double x3, double y3, double x4, double y4, int16_t stift, uint32_t farbe,
                                   double ebenenmassstab, double zoom);

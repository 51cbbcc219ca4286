// The painter of angle dimensions with arc (dimension type 14): the angle
// between two legs that meet in a vertex, counter-clockwise from the first
// leg to the second, with a dimension arc round the vertex, its overshoots,
// two terminators, two leg strokes crossing the arc and the value text in
// degrees on the arc's bisector.
//
// It runs right after bemassungberechnen has loaded the dimension into
// massstatus and bemassung; the texts, the arc and the terminators are those
// of the arc-length dimension.
#pragma once

#include <QString>
#include <cstdint>

class Leinwand;

// P1 the vertex, P2 a point on the first leg, P3 a point on the second leg,
// P4 a point of the dimension arc (its distance from the vertex is the arc's
// radius); pixels, not rounded. stift the pen of the arc and the legs, farbe
// the display colour; the scale is not used; zoom millimetres per pixel.
void winkelbogenbemassungzeichnen(Leinwand &leinwand, uint8_t typ, double x1, double y1, double x2, double y2,
                                  double x3, double y3, double x4, double y4, int16_t stift, uint32_t farbe,
                                  double ebenenmassstab, double zoom);

// The value text of an angle of wert ten-thousandths of a degree with the
// loaded style: the handed-over text or the number with its decimals, "~"
// and the text before in front, "º" and a blank with the text behind after.
QString winkelbogentextbilden(int64_t wert);

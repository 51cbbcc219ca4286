// The painter of arc-length dimensions (dimension type 11): a dimension arc
// concentric with the measured arc, with its overshoots, two terminators, two
// extension lines along the radial lines and the value text (with its
// tolerances, unit and text after) standing on the arc's bisector. The value
// is the length of the measured arc, counter-clockwise from the first
// measured point to the second, in the current unit at the layer's scale.
//
// The texts, the arc with its overshoots and the terminators are also what
// the angle dimension with arc draws round its vertex; that part is offered
// on its own below.
//
// Like every dimension painter it runs right after bemassungberechnen has
// loaded the dimension into massstatus and bemassung.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <cstdint>

class Leinwand;

// P1 measured point 1 and P2 a second point of the first radial line, P3
// measured point 2 and P4 a second point of the second radial line; the
// arc's centre is where the radial lines meet (the midpoint of P1 and P3
// when they do not), the dimension arc passes through P4. Pixels, not
// rounded. stift the pen of the dimension arc, farbe the display colour,
// ebenenmassstab the layer's scale denominator, zoom millimetres per pixel.
void bogenlaengenbemassungzeichnen(Leinwand &leinwand, uint8_t typ, double x1, double y1, double x2, double y2,
                                   double x3, double y3, double x4, double y4, int16_t stift, uint32_t farbe,
                                   double ebenenmassstab, double zoom);

// The value text and the second text (unit and text after) of an arc
// length of wert ten-thousandths of the current unit; a handed-over text
// (bemassung.masszahltext) is taken as it is and leaves the second text
// empty.
void bogenlaengentextbilden(int64_t wert, QString &text, QString &zusatz);

// The dimension arc round mitte (pixels, not rounded) from start to ende
// (degrees, ende >= start, counter-clockwise) at the distance radius: the
// value text on the bisector, the tolerances of the loaded style behind it,
// the second text zusatz (not drawn when empty or a single blank), the
// overshoots, the arc (with a gap for a text standing on it) and the two
// terminators, whose points come back in k1 and k2. farbe is the colour to
// paint in (white already chosen for the off phase of blinking).
void bogenmassteilezeichnen(Leinwand &leinwand, QPointF mitte, float start, float ende, float radius,
                            const QString &text, const QString &zusatz, int16_t stift, uint32_t farbe, double zoom,
                            QPoint &k1, QPoint &k2);

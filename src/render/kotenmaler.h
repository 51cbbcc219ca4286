// The height-level painter (dimension types 12 open, 13 filled): a level
// line, a triangle standing with its tip on it or a crosshair circle on it,
// and the signed height relative to the dimension's reference value.
#pragma once

#include <cstdint>

class Leinwand;

// Paints the height level of the loaded dimension. Points in pixels, not
// rounded (P1 reference, P2 measured level, P3 start of the level line, P4
// place of the symbol); a manual text position is read from massstatus.textx,
// .texty in pixels, the reference flag from massmaler.kotenbezug. stift the dimension-line pen; farbe the display colour;
// massstab the scale denominator of the dimension's layer; zoom millimetres
// per pixel. A handed-over value text that is no number paints nothing. For
// the centimetre formats (5..8) it switches global.einheit, .einheitenfaktor
// and massstatus.nachkommastellen; the renderer restores them.
void hoehenkotezeichnen(Leinwand &leinwand, uint8_t typ, double x1, double y1, double x2, double y2, double x3,
                        double y3, double x4, double y4, int16_t stift, uint32_t farbe, double massstab, double zoom);

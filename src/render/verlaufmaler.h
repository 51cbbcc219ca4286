// The colour-gradient painters: a gradient polygon (kind 6) is filled with a
// sequence of bands, each one figure in one colour, the colour stepping from
// the start colour towards the end colour channel by channel in RGB or in
// hue, lightness and saturation. Later bands cover earlier ones. The renderer
// calls them for opaque gradients, the transparent-gradient painter for
// gradients with a transparency, the text painter (linear) for texts filled
// with a gradient.
//
// The figure's points arrive in the shared point buffer speicher.punktex/-y
// (1-based) in pixels of the target canvas. The painters set the brush solid,
// the pen to the thinnest width and pen and brush to each band's colour; the
// pen style and mode are the caller's (except for the two-polygon painter,
// which draws solid in copy mode).
#pragma once

#include <cstdint>

class Leinwand;

struct TVerlaufmaler
{
    // Set by the caller before a painter runs (from the gradient byte of the
    // record, or the text's own gradient mode).
    uint8_t verlaufhls = 0;                // 1: interpolate in hue, lightness, saturation
    uint8_t verlaufgegenuhrzeigersinn = 0; // 1: the hue runs the other way round the colour circle
    // The colour of the band last painted.
    uint32_t malfarbe = 0;
};

extern TVerlaufmaler verlaufmaler;

// Type 1: three points P1, P2, P3 of a parallelogram; the colour changes
// along P1→P2, each band stretches along P2→P3. The point buffer stays.
void linearverlaufzeichnen(Leinwand &leinwand, uint16_t anzahl, uint32_t farbe1, uint32_t farbe2);
// Type 2: outer corners 1..4, inner corners 5..8; each band is the whole
// quadrilateral between them. The point buffer stays.
void rechteckverlaufzeichnen(Leinwand &leinwand, uint16_t anzahl, uint32_t farbe1, uint32_t farbe2);
// Types 3 and 5: outline 1..anzahl-1, centre anzahl. The outline moves onto
// the centre in place.
void polygonverlaufzeichnen(Leinwand &leinwand, uint16_t anzahl, uint32_t farbe1, uint32_t farbe2);
// Type 4: as type 3, each band a filled closed curve with the moved outline
// as control points.
void splineverlaufzeichnen(Leinwand &leinwand, uint16_t anzahl, uint32_t farbe1, uint32_t farbe2);
// Type 6: 242 points (outer ring 1..121, inner ring 122..242) or 72 points
// (rings of 36). The outer ring moves onto the inner one in place.
void radialverlaufzeichnen(Leinwand &leinwand, uint16_t anzahl, uint32_t farbe1, uint32_t farbe2);
// Type 7: first polygon 1..teilanzahl, second polygon teilanzahl+1..anzahl
// (its last point is not part of it). Both are resampled to one vertex count
// m, written to entries 1..2m, and the first ring moves onto the second; the
// last band is the second polygon in exactly colour 2.
void zweipolygonverlaufzeichnen(Leinwand &leinwand, uint16_t anzahl, uint16_t teilanzahl, uint32_t farbe1,
                                uint32_t farbe2);

// The painter of a gradient type 1..7 (other types paint nothing).
void verlaufzeichnen(Leinwand &leinwand, uint8_t art, uint16_t anzahl, uint16_t teilanzahl, uint32_t farbe1,
                     uint32_t farbe2);

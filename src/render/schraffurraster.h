// The hatch rasteriser: fills one closed polygon with the line families of a
// hatch pattern. Each active line of a family is an infinite set of parallel
// lines across the whole output area, anchored at the area's corner; each is
// cut with the polygon's edges and the inside pieces (crossings paired
// even-odd, so holes joined by a bridge stay empty) are drawn through the line
// painter with the line's pen and style.
//
// Reads darstellbarkeit.bildbreite/-hoehe (the output area),
// bildaufbau.bildmassstab (zoom), bildaufbau.figurmassstab (the figure's
// layer scale, global.massstab when 0), global.stiftfarbenanzeigen,
// global.markierungsfarbe, speicher.auswahlvorhanden, global.stiftfarben and
// linienmaler.schraffurvorschau (the hatch list paints its previews).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class Leinwand;
class TMBSchraffur;

// The vertex buffer and the last box; both sized by each call.
struct TSchraffurraster
{
    std::vector<double> x;
    std::vector<double> y;
    int32_t xmin = 0, ymin = 0, xmax = 0, ymax = 0; // kept; the generation does not use it
    // 1..6: only that family is drawn (the hatch editor's preview of one
    // tab); 0: all six.
    int32_t nurfamilie = 0;
};
extern TSchraffurraster schraffurraster;

// Fills the closed polygon in points 1..anzahl of speicher.punktex/-y (the
// last point repeats the first) with the pattern's active lines.
void schraffurzeichnen(Leinwand &leinwand, const TMBSchraffur &muster, int32_t xmin, int32_t ymin, int32_t xmax,
                       int32_t ymax, int32_t anzahl, uint32_t farbe);

// The lines of one hatch line of one family: direction in degrees, period
// and offset in pixels, clipped to the polygon in the vertex buffer. A
// period under a quarter pixel (more lines than the area has quarter pixels
// across) draws nothing.
void schraffurlinienerzeugen(Leinwand &leinwand, int8_t stift, double richtung, double periode, double versatz,
                             int16_t stil, uint32_t farbe);

// Sorts the keys ascending, the partners moving with them; equal keys keep
// their order.
void schnittpunktesortieren(std::span<double> schluessel, std::span<double> partner);

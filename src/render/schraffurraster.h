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
#include <functional>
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

// One piece of a hatch line inside the polygon, in the polygon's plane,
// with the pen and line style of its line in the pattern.
struct Schraffurstueck
{
    int8_t stift = 0;
    int16_t stil = 1;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Lines of one hatch family across a polygon beyond which the family is left
// out (a spacing far below the figure's size). The fuzz frame lowers it, so
// that one small input stays fast when a writer spells every hatch line out.
inline constexpr int64_t schraffurstueckvorgabe = 200000;
extern int64_t schraffurstueckgrenze;

// The pieces of the pattern's active lines inside the closed polygon x, y
// (the last point repeats the first) as values, for the writers of exchange
// files: every line of a family runs at its spacing through the anchor
// (0, 0) of the polygon's plane; a pattern whose spacing follows the drawing
// scale is divided by massstab. Each piece goes to 'stueck' in the order the
// canvas paints them. Points that are no finite numbers give nothing.
void schraffurstueckeberechnen(const TMBSchraffur &muster, std::span<const double> x, std::span<const double> y,
                               double massstab, const std::function<void(const Schraffurstueck &)> &stueck);

// Sorts the keys ascending, the partners moving with them; equal keys keep
// their order.
void schnittpunktesortieren(std::span<double> schluessel, std::span<double> partner);

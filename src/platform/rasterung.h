// Our own rasteriser for the pixel rules of the platform's device context,
// which QPainter does not follow: lines that leave out their end pixel and
// step like the platform's Bresenham (the same pixels whichever way a line is
// drawn), ellipses that touch every side of their box, and polygon spans by
// the even-odd or winding rule. The canvas uses it where pixels are counted
// and where XOR drawing must touch each pixel exactly once.
//
// Pixel (x, y) has its centre at the integer point (x, y).
#pragma once

#include <QPoint>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace rasterung {

// Visits the pixels of the line from (x0, y0) to (x1, y1) in drawing order,
// the end pixel left out (a line of length 0 visits nothing). The error term
// carries the platform's bias for octants 3, 5, 6 and 8, so a line and its
// reverse share their pixels apart from the ends.
template <typename F>
inline void linie(int32_t x0, int32_t y0, int32_t x1, int32_t y1, F &&pixel)
{
    const int64_t sx = int64_t(x1) - x0;
    const int64_t sy = int64_t(y1) - y0;
    int oktant;
    if (sy > 0)
        oktant = sx > 0 ? (sx > sy ? 1 : 2) : (-sx > sy ? 4 : 3);
    else
        oktant = sx < 0 ? (-sx > -sy ? 5 : 6) : (sx > -sy ? 8 : 7);
    const int64_t bias = (oktant == 3 || oktant == 5 || oktant == 6 || oktant == 8) ? 1 : 0;
    const bool xhaupt = oktant == 1 || oktant == 4 || oktant == 5 || oktant == 8;
    const int32_t xschritt = (oktant == 1 || oktant == 2 || oktant == 7 || oktant == 8) ? 1 : -1;
    const int32_t yschritt = oktant <= 4 ? 1 : -1;
    const int64_t dx = sx < 0 ? -sx : sx;
    const int64_t dy = sy < 0 ? -sy : sy;
    int32_t x = x0, y = y0;
    if (xhaupt) {
        int64_t fehler = 2 * dy - dx;
        const int64_t fehler1 = 2 * dy - 2 * dx, fehler2 = 2 * dy;
        for (int64_t n = dx; n > 0; --n) {
            pixel(x, y);
            if (fehler + bias > 0) {
                y += yschritt;
                fehler += fehler1;
            } else {
                fehler += fehler2;
            }
            x += xschritt;
        }
    } else {
        int64_t fehler = 2 * dx - dy;
        const int64_t fehler1 = 2 * dx - 2 * dy, fehler2 = 2 * dx;
        for (int64_t n = dy; n > 0; --n) {
            pixel(x, y);
            if (fehler + bias > 0) {
                x += xschritt;
                fehler += fehler1;
            } else {
                fehler += fehler2;
            }
            y += yschritt;
        }
    }
}

// The line from (x0, y0) to (x1, y1) cut to the box links..rechts × oben..unten
// (inclusive) with a margin, so that far-away lines cost no pixel loop. The
// cut keeps the platform's pixels inside the box: the start moves along the
// line in whole major-axis steps. Returns false when nothing is inside.
// On success (x0, y0) is the first pixel to visit inside the margin, n the
// number of pixels to visit, and the Bresenham state is set to continue.
struct Linienlauf
{
    int32_t x = 0, y = 0;
    int64_t anzahl = 0;
    int64_t fehler = 0, fehler1 = 0, fehler2 = 0, bias = 0;
    int32_t xschritt = 1, yschritt = 1;
    bool xhaupt = true;
    int64_t uebersprungen = 0; // pixels skipped before the box (for dash patterns)
};

// The cut of linievorbereiten for a line that is not wholly inside the box:
// l holds the plain walk from (x0, y0) (at least one pixel).
bool linieschneiden(int32_t x0, int32_t y0, int32_t links, int32_t oben, int32_t rechts, int32_t unten,
                    Linienlauf &l);

// Inline: a line wholly inside the box (the common case of a drawing in
// view) costs its set-up and no cut.
inline bool linievorbereiten(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t links, int32_t oben,
                             int32_t rechts, int32_t unten, Linienlauf &l)
{
    // The octants of linie, decided without branches (the directions of the
    // lines of a drawing follow no pattern a branch predictor could learn):
    // downwards (octants 1..4) x steps right only for sx > 0, upwards for
    // sx >= 0; x is the major axis where |sx| > |sy|; the bias belongs to
    // octants 3, 5, 6 and 8.
    const int64_t sx = int64_t(x1) - x0;
    const int64_t sy = int64_t(y1) - y0;
    const int64_t dx = sx < 0 ? -sx : sx;
    const int64_t dy = sy < 0 ? -sy : sy;
    const bool abwaerts = sy > 0;
    const bool xhaupt = dx > dy;
    const bool rechts_ = abwaerts ? sx > 0 : sx >= 0;
    l.xhaupt = xhaupt;
    l.xschritt = rechts_ ? 1 : -1;
    l.yschritt = abwaerts ? 1 : -1;
    l.bias = (abwaerts ? sx <= 0 && !xhaupt : sx < 0 || xhaupt) ? 1 : 0;
    const int64_t haupt = l.xhaupt ? dx : dy;
    const int64_t neben = l.xhaupt ? dy : dx;
    if (haupt == 0)
        return false;
    l.fehler1 = 2 * neben - 2 * haupt;
    l.fehler2 = 2 * neben;
    // The plain walk from the start.
    l.fehler = 2 * neben - haupt;
    l.anzahl = haupt;
    l.uebersprungen = 0;
    l.x = x0;
    l.y = y0;
    if (x0 >= links && x0 <= rechts && y0 >= oben && y0 <= unten && x1 >= links && x1 <= rechts && y1 >= oben &&
        y1 <= unten)
        return true;
    return linieschneiden(x0, y0, links, oben, rechts, unten, l);
}

template <typename F>
inline void linielaufen(Linienlauf &l, F &&pixel)
{
    if (l.xhaupt) {
        for (int64_t n = l.anzahl; n > 0; --n) {
            pixel(l.x, l.y);
            if (l.fehler + l.bias > 0) {
                l.y += l.yschritt;
                l.fehler += l.fehler1;
            } else {
                l.fehler += l.fehler2;
            }
            l.x += l.xschritt;
        }
    } else {
        for (int64_t n = l.anzahl; n > 0; --n) {
            pixel(l.x, l.y);
            if (l.fehler + l.bias > 0) {
                l.x += l.xschritt;
                l.fehler += l.fehler1;
            } else {
                l.fehler += l.fehler2;
            }
            l.y += l.yschritt;
        }
    }
}

// One row of an ellipse: the filled pixels xl..xr and the interior
// innenl..innenr (empty when innenl > innenr); the outline is xl..innenl-1
// and innenr+1..xr.
struct Ellipsenzeile
{
    int32_t xl = 0, xr = -1;
    int32_t innenl = 0, innenr = -1;
};

// Rows von..bis (within oben..unten) of the ellipse that touches every side
// of the pixel box links..rechts × oben..unten (inclusive, links <= rechts,
// oben <= unten); zeilen[i] is row von + i. The pixel set is symmetric about
// both axes of the box. The cost grows with the rows asked for, not with the
// size of the box.
void ellipsenzeilen(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int32_t von, int32_t bis,
                    std::vector<Ellipsenzeile> &zeilen);

// Spans of the polygon interior for rows ymin..ymax-1: pixel (x, y) is inside
// when the point (x, y) lies inside by the rule, points on a left or top edge
// counting as inside and on a right or bottom edge as outside. Each contour is
// closed. Calls span(y, x1, x2) with x1 <= x2 (inclusive), rows ascending,
// spans of a row ascending and disjoint.
template <typename F>
void vieleckspannen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen, bool umlaufend,
                    int32_t ymin, int32_t ymax, F &&span);

// Non-template core of vieleckspannen: fills the spans of one row at a time
// into a list and calls back.
struct Spanne
{
    int32_t x1, x2;
};
class Vieleckfueller
{
public:
    void vorbereiten(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen);
    // Row range of the polygon (ymin inclusive, ymax exclusive); empty when ymin >= ymax.
    int32_t ymin() const { return ymin_; }
    int32_t ymax() const { return ymax_; }
    // Spans of row y; rows must be asked in ascending order after vorbereiten.
    const std::vector<Spanne> &zeile(int32_t y, bool umlaufend);

private:
    struct Kante
    {
        int32_t y0, y1;  // y0 < y1: rows y0..y1-1
        int64_t x0, dx, dy; // x at row y: x0 + (y - y0) * dx / dy
        int32_t richtung;   // +1 downward, -1 upward
    };
    struct Schnitt
    {
        double x;
        int64_t xganz; // first pixel at or right of the crossing
        int32_t richtung;
    };
    std::vector<Kante> kanten_;
    std::vector<int32_t> aktiv_;
    std::vector<Schnitt> schnitte_;
    std::vector<Spanne> spannen_;
    size_t naechste_ = 0;
    int32_t letztezeile_ = INT32_MIN;
    int32_t ymin_ = 0, ymax_ = 0;
};

template <typename F>
void vieleckspannen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen, bool umlaufend,
                    int32_t ymin, int32_t ymax, F &&span)
{
    Vieleckfueller fueller;
    fueller.vorbereiten(punkte, anzahlen);
    const int32_t von = std::max(ymin, fueller.ymin());
    const int32_t bis = std::min(ymax, fueller.ymax());
    for (int32_t y = von; y < bis; ++y)
        for (const Spanne &s : fueller.zeile(y, umlaufend))
            span(y, s.x1, s.x2);
}

// Angle in radians (0..2π, counter-clockwise on the screen) of the point
// (x, y) seen from (cx, cy).
double winkel(double cx, double cy, double x, double y);
// True when angle w lies on the counter-clockwise sweep from start to ende
// (equal start and ende: the whole circle).
bool winkelimbogen(double w, double start, double ende);

} // namespace rasterung

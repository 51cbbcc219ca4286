// The image tools 450 to 457, one tool family on the shared tool protocol
// (input/werkzeugablauf.h). Each picks a picture with its first click (tool
// 450 also a metafile when no bitmap lies under the pointer):
//   450 fits the frame so that two reference points land on two targets
//       (four clicks), 451 crops to the rectangle of two clicks parallel to
//   the picture's edges, 452 and 453 mirror the content at once, 454 turns
//   it so that the line of two clicks becomes horizontal or vertical, 455
//   masks a clicked polygon with the track bar's transparency and 456 makes
//   everything outside it transparent (both ended by a right click), 457
//   makes everything outside the ellipse of two clicks transparent.
// Between clicks the moves draw their XOR figures; the finish (right click,
// the window's abort, the coordinate entry's cancel) applies the polygon of
// 455 and 456 and drops every other construction. Each change is one undo
// step, picture, mask and frame together.
//
// Points are window pixels (y downward); the outline points are kept in
// bildwerkzeug.umrisspunktex/-y, 1..speicher.punktanzahl, and the view's zoom
// and scroll carry them along.
#pragma once

#include <QPoint>
#include <cstdint>
#include <vector>

#include "geometrie/punkt.h"
#include "input/werkzeugablauf.h"
#include "platform/feld.h"

constexpr int32_t umrissgrenze = 32768; // outline points at most

struct TBildwerkzeug
{
    int32_t gewaehltesmetafile = 0;
    double bildecke1x = 0, bildecke1y = 0, bildecke2x = 0, bildecke2y = 0, bildecke3x = 0, bildecke3y = 0;
    Grossfeld<double, umrissgrenze> umrisspunktex, umrisspunktey;
    double umrissminx = 1e9, umrissminy = 1e9, umrissmaxx = -1e9, umrissmaxy = -1e9;
    // The position of the track bar "alphatrackbar" (0..20): the mask tool's
    // transparency in steps of 5 %.
    int32_t alphaposition = 10;
    // The pointer moved in step 2 since the first click.
    bool zweitergesetzt = false;
    void zuruecksetzen() { *this = TBildwerkzeug{}; }
};
extern TBildwerkzeug bildwerkzeug;

class Bitmapfamilie : public Werkzeugablauf
{
public:
    Bitmapfamilie() : Werkzeugablauf(4) {}
    void punktsetzen(int schritt, int32_t x, int32_t y) override;
    void schrittbewegen(int schritt, int32_t x, int32_t y) override;
    // bitmapwerkzeugbeenden: the finish and the abort alike.
    void werkzeugbeenden() override;

protected:
    void bandfigur(int schritt, Band &band, Punkt p, bool neu) override;

private:
    void bitmapwerkzeugstarten(int32_t x, int32_t y);
    void bitmapwerkzeugausfuehren(int32_t x, int32_t y);
    void einpasspunktsetzen();
    void bitmapeinpassen();
    void schritt2bewegen(int32_t x, int32_t y);
};

Bitmapfamilie &bitmapfamilie();
// Registers the image tools in the tool-family table.
void bitmapwerkzeugeanmelden();

// --- Pure parts, for the tools and the tests --------------------------------

// A point in drawing units as picture pixels: its distances from the left
// and top edge of the frame P1, P2, P3 over the pixel sizes, rounded half to
// even (unsigned: a point outside maps as if mirrored at that edge).
QPoint bildpixelberechnen(Punkt q, Punkt p1, Punkt p2, Punkt p3, int32_t breite, int32_t hoehe);
// The turn of the straightening tool for a line at the direction angle a:
// between -45 and +45 degrees onto the nearer axis, 0 when it lies on one.
float drehwinkelberechnen(float winkel);
// The factors of the fit: reference distances over target distances per
// axis, 1 without a usable distance; an axis without one takes the other's
// factor, so that the picture keeps its proportions.
void einpassfaktoren(Punkt a, Punkt b, Punkt c, Punkt d, double &sx, double &sy);

// The line tools (unit zeichenfunktionen): lines, circles, ellipses, arcs,
// rectangles, polylines, splines, Bézier curves, n-gons, crosses, guide
// lines, marker points, the rotation of the user coordinate system and the
// point a waiting macro asks for. The canvas input reaches them through the
// tool-family table (x, y: window pixels of the canvas).
#pragma once

#include <cstdint>

#include "input/werkzeugablauf.h"

// The line family: steps 1 to 4. The first click (with the one-click figures)
// and the finish live in zeichenfunktionen.cpp, the clicks 2 to 4 and their
// figures in zeichenfiguren.cpp, the moves and bands in zeichenbaender.cpp.
class Zeichenfamilie : public Werkzeugablauf
{
public:
    Zeichenfamilie() : Werkzeugablauf(4) {}
    void punktsetzen(int schritt, int32_t x, int32_t y) override;
    // Settles the pending point (snapped, unless it is typed), erases the
    // previous rubber band and draws the new one in XOR.
    void schrittbewegen(int schritt, int32_t x, int32_t y) override;

protected:
    void bandfigur(int schritt, Band &band, Punkt p, bool neu) override;
    // The rotation 135 never hands its second point to the panel; a handed
    // over second point is the angle snap's base as a click would be.
    bool klickuebergeben(int schritt, const Punkt &punkt) override;
    // Creates the collected polyline or spline; the macro point learns that
    // none comes.
    void konstruktionabschliessen() override;

private:
    void punkt1setzen();
    void punkt2setzen(int32_t x, int32_t y);
    void punkt3setzen();
    void punkt4setzen();
    // The moves of steps 3 and 4 into the pending point (px, py).
    void spaeterenpunktverfolgen(int schritt, int32_t x, int32_t y, double &px, double &py);
};

// The line family's object.
Zeichenfamilie &zeichenfamilie();
// Registers it in the tool-family table.
void zeichenfunktionenanmelden();

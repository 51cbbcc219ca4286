// The area tools (unit Flaechenfunktionen): the filled twins of the line
// tools, polygons, rectangles, n-gons, stars, parallelograms, cones, rings,
// ring and circle segments, circles, ellipses, arc areas, the Bézier area and
// the spline area. The canvas input reaches them through the tool-family
// table (x, y: window pixels of the canvas).
#pragma once

#include <cstdint>
#include <functional>

#include "input/werkzeugablauf.h"

// The area family: steps 1 to 4. The first click (with the one-click filled
// circle 56) and the finish live in flaechenfunktionen.cpp, the clicks 2 to 4
// and their figures in flaechenfiguren.cpp, the moves and bands in
// flaechenbaender.cpp.
class Flaechenfamilie : public Werkzeugablauf
{
public:
    Flaechenfamilie() : Werkzeugablauf(4) {}
    void punktsetzen(int schritt, int32_t x, int32_t y) override;
    // Settles the pending point (snapped, unless it is typed), erases the
    // previous rubber band and draws the new one in XOR.
    void schrittbewegen(int schritt, int32_t x, int32_t y) override;

protected:
    void bandfigur(int schritt, Band &band, Punkt p, bool neu) override;
    // Creates the collected polygon or spline area.
    void konstruktionabschliessen() override;

private:
    // Tool 56: the radius field holds a length in the layer's unit at its
    // scale; this is it in window pixels (0 where it gives no number).
    static double festradiuspixel();
    void punkt1setzen();
    void punkt2setzen();
    void punkt3setzen();
    void punkt4setzen();
};

// The area family's object.
Flaechenfamilie &flaechenfamilie();
// Registers it in the tool-family table.
void flaechenfunktionenanmelden();

// The creation sequence of every area: a new undo step, the creator (given
// the fill colour zweitfarbe, called with the line style negated, and with
// "In Vorder- oder Hintergrund legen" down at the start of the drawing
// order), the fill attributes, the stamps and the redraw. Returns the new
// entry's position, or 0 when the creator made nothing: then no entry is
// touched and the drawing order keeps its end.
int32_t flaecheerzeugen(const std::function<int32_t(uint32_t farbe)> &erzeuger);

// The texture of the texture list for the entry with a texture fill mode,
// else none. A texture is entered in the drawing's table once, found again
// by its file name without extension.
void flaechentexturzuweisen(int32_t position);

// The transparency byte of a new area: Round(256 − 12.75 × stufe) in 8 bits
// (half to even) with "transparent", else 0.
uint8_t flaechentransparenz();

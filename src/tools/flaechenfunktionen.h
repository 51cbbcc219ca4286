// The area tools (unit Flaechenfunktionen): the filled twins of the line
// tools, polygons, rectangles, n-gons, stars, parallelograms, cones, rings,
// ring and circle segments, circles, ellipses, arc areas, the Bézier area and
// the spline area. One entry per click and per pointer move of the step the
// tool is in (x, y: window pixels of the canvas), a finish and a clear
// routine; the canvas input calls them through the tool-family table.
#pragma once

#include <cstdint>
#include <functional>

// Clicks of steps 1 to 4.
void flaechenpunkt1setzen(int32_t x, int32_t y);
void flaechenpunkt2setzen(int32_t x, int32_t y);
void flaechenpunkt3setzen(int32_t x, int32_t y);
void flaechenpunkt4setzen(int32_t x, int32_t y);
// Pointer moves while step 1 to 4 is expected.
void flaechenschritt1bewegen(int32_t x, int32_t y);
void flaechenschritt2bewegen(int32_t x, int32_t y);
void flaechenschritt3bewegen(int32_t x, int32_t y);
void flaechenschritt4bewegen(int32_t x, int32_t y);
// The rubber band of step n drawn once more for the remembered point, which
// erases it.
void flaechenvorschau1zeichnen();
void flaechenvorschau2zeichnen();
void flaechenvorschau3zeichnen();
void flaechenvorschau4zeichnen();
// Finish (right click, Esc, cancel with global.abbruchlaeuft): creates the
// collected polygon or spline area, or drops the construction.
void flaechenwerkzeugbeenden();
// Erases the rubber bands on screen (the tool reset).
void flaechenvorschauloeschen();

// Fills the area family's row of the tool-family table.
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

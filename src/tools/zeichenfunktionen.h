// The line tools (unit zeichenfunktionen): lines, circles, ellipses, arcs,
// rectangles, polylines, splines, Bézier curves, n-gons, crosses, guide
// lines, marker points, the rotation of the user coordinate system and the
// point a waiting macro asks for. One entry per click and per pointer move of
// the step the tool is in (x, y: window pixels of the canvas), a finish and a
// clear routine; the canvas input calls them through the tool-family table.
#pragma once

#include <cstdint>

// Clicks of steps 1 to 4.
void zeichenpunkt1setzen(int32_t x, int32_t y);
void zeichenpunkt2setzen(int32_t x, int32_t y);
void zeichenpunkt3setzen(int32_t x, int32_t y);
void zeichenpunkt4setzen(int32_t x, int32_t y);
// Pointer moves while step 1 to 4 is expected: settle the pending point,
// erase the previous rubber band, draw the new one in XOR.
void zeichenschritt1bewegen(int32_t x, int32_t y);
void zeichenschritt2bewegen(int32_t x, int32_t y);
void zeichenschritt3bewegen(int32_t x, int32_t y);
void zeichenschritt4bewegen(int32_t x, int32_t y);
// The rubber band of step n drawn once more for the remembered point
// (global.gummibandx/y), which erases it.
void zeichenvorschau1zeichnen();
void zeichenvorschau2zeichnen();
void zeichenvorschau3zeichnen();
void zeichenvorschau4zeichnen();
// Finish (right click, Esc, cancel with global.abbruchlaeuft): creates the
// collected polyline or spline, or drops the construction.
void zeichenwerkzeugbeenden();
// Erases the rubber band on screen (the tool reset).
void zeichenvorschauloeschen();

// Fills the line family's row of the tool-family table.
void zeichenfunktionenanmelden();

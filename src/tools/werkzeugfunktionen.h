// The edit tools (unit Werkzeugfunktionen): the trims, fillets and chamfers
// (101 to 106, 137; served by the trim unit), and the tools that replace or
// extend objects already drawn: a line divided into equal pieces (123), an arc
// extended to the full circle (125), a piece cut out of a line (126), a
// sector cut out of a circle or arc (127) and a hole cut into a polygon
// (144). One entry per click and per pointer move of the step the tool is in
// (x, y: window pixels of the canvas), a finish and a clear routine; the
// canvas input calls them through the tool-family table.
#pragma once

#include <cstdint>

void werkzeugpunkt1setzen(int32_t x, int32_t y);
void werkzeugpunkt2setzen(int32_t x, int32_t y);
void werkzeugschritt1bewegen(int32_t x, int32_t y);
void werkzeugschritt2bewegen(int32_t x, int32_t y);
// The crosshair of step 1, and of step 2 with the hole outline of 144, drawn
// once more for the remembered point (which erases it).
void werkzeugvorschau1zeichnen();
void werkzeugvorschau2zeichnen();
// Finish (right click, Esc, cancel): cuts the collected hole of 144, else
// returns to step 1.
void werkzeugbeenden();
// Erases the rubber bands on screen (the tool reset).
void werkzeugvorschauloeschen();

// Fills the edit family's row of the tool-family table.
void werkzeugfunktionenanmelden();

// The hole outline of 144 in window pixels: point 1 the start vertex, then
// the clicked corners (index 0 unused). The finish adds up to three points,
// so at most lochpunktemaximum − 3 are collected.
constexpr int32_t lochpunktemaximum = 360;
struct TLochumriss
{
    int32_t lochpunktindex = 0;  // vertex of the polygon where the bridge starts
    int32_t lochpunktanzahl = 0; // collected outline points
    double lochpunktex[lochpunktemaximum + 1]{};
    double lochpunktey[lochpunktemaximum + 1]{};
};
extern TLochumriss lochumriss;

// The gradient tools (unit Verlaeufe_Unit, tools 400 to 407): each collects
// its points with the mouse or the coordinate entry, shows XOR rubber bands
// and creates one gradient polygon (kind 6): linear, rectangular, polygonal,
// spline-shaped, circular, radial, n-corner and over two polygons. The
// canvas input calls the entries through the tool-family table.
#pragma once

#include <cstdint>

void verlaufpunkt1setzen(int32_t x, int32_t y);
void verlaufpunkt2setzen(int32_t x, int32_t y);
void verlaufpunkt3setzen(int32_t x, int32_t y);
void verlaufpunkt4setzen(int32_t x, int32_t y);
void verlaufschritt1bewegen(int32_t x, int32_t y);
void verlaufschritt2bewegen(int32_t x, int32_t y);
void verlaufschritt3bewegen(int32_t x, int32_t y);
void verlaufschritt4bewegen(int32_t x, int32_t y);
// The rubber band of step n drawn once more for the remembered point (erasing it).
void verlaufvorschau1zeichnen();
void verlaufvorschau2zeichnen();
void verlaufvorschau3zeichnen();
void verlaufvorschau4zeichnen();
// Finish (right click; Esc and the cancel with global.abbruchlaeuft drop the
// construction): ends the outline of 402, 403 and 407, creates 407.
void verlaufwerkzeugbeenden();
// Erases the rubber bands on screen (the tool reset).
void verlaufvorschauloeschen();

// Fills the gradient family's row of the tool-family table.
void verlaufwerkzeugeanmelden();

// The transparency byte of a new gradient for the track bar position 0..20:
// 0 at 0, else Round(256 − 12.75 × position), halves to even.
uint8_t verlauftransparenz(int stufe);

// The pointer moves of the measuring and dimensioning tools (301-319) and
// their rubber bands, as entries of the family object (tools/messwerkzeuge.h).
// Each move snaps the pointer, erases the band on the screen by drawing it
// once more in XOR, draws the band of the next click (extension lines,
// dimension line, arcs, leaders and the label outline, no end symbols and no
// value text) and remembers the point in gummibandx/y.
// The points a move settles (the dimension line at a whole distance, the
// shoulder in steps of 10, the chain member's foot) stay in the tools' state
// and the clicks take them from there. x, y: window pixels of the canvas.
#pragma once

#include <cstdint>

// Step 1: the crosshair at the snapped pointer.
void messschritt1bewegen(int32_t x, int32_t y);
// Step 2: the band from the first point (line, parallel dimension, arc
// length, leader start, area outline, sum frame, perpendicular of 318).
void messschritt2bewegen(int32_t x, int32_t y);
// Step 3: dimension line, leader shoulder, angle symbol or angle arc.
void messschritt3bewegen(int32_t x, int32_t y);
// Step 4 (chains 311 and 312): the next member to the pointer's foot.
void messschritt4bewegen(int32_t x, int32_t y);
// Step 5: the dimension line and the outline of the hand-placed label.
void messschritt5bewegen(int32_t x, int32_t y);

// The band of a step drawn once more for the remembered point, which erases
// it; nothing when none is shown (gummibandx/y both -1).
void messvorschau1zeichnen();
void messvorschau2zeichnen();
void messvorschau3zeichnen();
void messvorschau4zeichnen();
void messvorschau5zeichnen();


// Multiple copies of the selection: linear (each copy offset from the one
// before by a fixed vector) and as a matrix of rows and columns turned by
// the user coordinate system. Both show progress on the main window's gauge,
// let window messages run between the copies and stop when speicher.abbruch
// is set (the gauge's cancel); the copies made so far stay. Each copy is a
// duplicate (auswahlduplizieren) moved by auswahlverschieben. Neither opens
// an undo step: the caller opens one first, so all copies of a call form one
// step. Afterwards the source objects are selected again.
#pragma once

#include <cstdint>

// anzahl copies, copy k lying k × (dx, dy) (drawing units) from the sources.
void linearkopieren(int32_t anzahl, double dx, double dy);

// m + 1 rows of n + 1 objects (the sources at row 0, column 0): columns b
// apart along the row direction, rows a apart across it; with
// global.achsenwinkel W the column direction is (cos W, −sin W), the row
// direction (−cos(W + 90°), sin(W + 90°)), in storage coordinates.
void matrixkopieren(int32_t n, int32_t m, double b, double a);

// A small ground plan for window and file tests: outer and inner walls as
// double lines, two doors with their swing arcs, windows, a round column and
// a hatched-free stair as a polygon, placed on the middle of the 10 m working
// area where a new drawing puts its sheet. The same drawing is stored as
// tests/daten/grundriss.ZEZ; the fixture test keeps the two in step.
#pragma once

#include <QString>

// Builds the plan into the current (empty, initialised) drawing.
void grundrissbauen();
// The stored plan file.
QString grundrissdatei();

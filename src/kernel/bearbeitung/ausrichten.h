// Turning the selection about the crossing point of two picked lines so that
// the first line comes to lie along the second (selection tool 142).
#pragma once

// Turns the selection about the crossing point S of the first line
// (global.gewaehltesobjekt) and the second (global.zweitesobjekt) by the angle
// from S towards the far end of the first line to S towards the foot of the
// perpendicular from Q onto the second line; Q in drawing units. One undo
// step; evaluates the bounds again (those of the current object while
// global.einzelobjektmodus is set, else the selection's), redraws the
// drawing and returns to the arrow tool. Parallel lines,
// and a Q whose foot falls on S, change nothing.
void linieaufliniedrehen(double qx, double qy);

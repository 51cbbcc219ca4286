// Tangent constructions: the touching point of the tangent from a point to a
// circle, the common tangent of two picked circles and the arc touching two
// picked circles. Values are in drawing units; directions as
// richtungswinkelberechnen measures them.
#pragma once

#include <cstdint>

// Touching point of the tangent from P to the circle (centre C, radius r):
// of the two, the one nearer to the first pick point (global.klickpunkt1x/-y),
// the second one on equal distances. Returns false, leaving tx and ty
// unchanged, when P does not lie outside the circle.
bool tangentenpunktberechnen(double cx, double cy, double r, double px, double py, double &tx, double &ty);

// Creates the common tangent of the circles picked first and second
// (global.gewaehltesobjekt, global.zweitesobjekt) as a line in a new undo step,
// stamped and drawn: the crossing tangent through the picks when the two
// touching points found from the ratio point line up, else the outer tangent
// on the side of the picks. Nothing happens unless both are circles and
// neither lies inside the other. Copies the second pick point into the first.
// Returns the position of the new line, 0 when none was created.
int32_t kreistangenteerzeugen();

// Creates the half circle over the gap between the two picked circles,
// touching each at the point facing the other; its radius is left in
// global.radius. The caller has opened the undo step and stamps and draws the
// arc. Returns its position, 0 when none was created (not both circles, one
// inside the other, or the circles touch).
int32_t tangentialbogenerzeugen();

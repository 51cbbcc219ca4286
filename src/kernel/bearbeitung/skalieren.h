// Scaling the selection by two factors about the drawing origin, and the
// rescaling of selected objects from their layers' scales to another scale.
#pragma once

// Scales every entry whose selected byte is 1: x by sx, y by sy, with the
// texts' frames and angles, arcs (a rotated ellipse under unequal factors
// becomes a spline) and dimension values and sizes. Takes no undo snapshot
// and redraws nothing. Either every selected entry is scaled or, when the
// work fails part-way, none is: a failure puts the scaled entries back before
// the exception leaves.
void auswahlskalieren(double sx, double sy);

// Scales each selected entry by its layer's scale (massstab when the layer's
// is 0) divided by ziel, about the current sheet's origin. Takes no undo
// snapshot; all or nothing as auswahlskalieren.
void massstabumrechnen(double ziel);

// What the line and the area tools share of their figures: the construction
// values they leave for the readout and the next click, and the rubber bands
// of the figures both of them draw. The bands compute the same values as the
// clicks and leave them in the same construction variables.
#pragma once

#include <cstdint>
#include <vector>

#include "geometrie/punkt.h"

class Band;

// A computed point into a pair of construction variables.
void punktablegen(double &x, double &y, const Punkt &p);
// The radius of a circle into bogenradius, radiusx and radiusy.
void kreisradiensetzen(double r);
// Whether the user axes are turned.
bool achsengedreht();

// The star of the third point t: tips at bogenradius round a (from step 2),
// the first in the direction of b, valleys at the distance of t; radiusx/y
// keep t − a, bogenradius2 the valley radius, startwinkel and endwinkel the
// angles of the corners. Empty for fewer than three corners.
std::vector<Punkt> sternnachdrittpunkt(Punkt a, Punkt b, Punkt t);
// The end angle of an arc from startwinkel round a to the direction of q,
// one turn at most (clockwise: below startwinkel), kept in endwinkel.
float bogenendwinkel(Punkt a, Punkt q, bool uhrzeigersinn);

// Connected lines through the corners (nothing for none).
void eckenband(Band &band, const std::vector<Punkt> &ecken);
// Step 2 from a to the pending point q. The rectangle (from its centre a or
// its corner a) along the turned axes, leaving the other corners when they
// are turned.
void rechteckband(Band &band, bool ummittelpunkt, Punkt a, Punkt q);
// The regular polygon of eckenanzahl corners by the definition of a panel.
void vieleckband(Band &band, uint8_t definition, Punkt a, Punkt q);
// The circle round a through q.
void kreisband(Band &band, Punkt a, Punkt q);
// The circle on the diameter a–q, its centre kept.
void durchmesserkreisband(Band &band, Punkt a, Punkt q);
// The ellipse round a through q along the turned axes.
void ellipsenband(Band &band, Punkt a, Punkt q);
// The axis-parallel ellipse in the box a–q, its centre kept.
void boxellipsenband(Band &band, Punkt a, Punkt q);
// Step 3 for the pending third point t: the full ellipse of the arc tools
// round a with the line to t, which sets the start angle.
void bogenanfangband(Band &band, Punkt a, Punkt t);
// The Bézier curve from a to b whose second handle mirrors t, its polygon.
void bezierband(Band &band, Punkt a, Punkt b, Punkt t);
// The cone a, b, t and its fourth corner, kept.
void konusband(Band &band, Punkt a, Punkt b, Punkt t);
// Step 4 of the arc tools for the pending point q: the arc of radii
// radiusx, radiusy round a from startwinkel to the direction of q (clockwise:
// from there back to startwinkel), and the lines from a to t and to q.
void bogenendband(Band &band, Punkt a, Punkt t, Punkt q, bool uhrzeigersinn);
// Step 4 of the Bézier tools: the curve from a to b with the handles t and q,
// and its polygon.
void bezierendband(Band &band, Punkt a, Punkt b, Punkt t, Punkt q);
// The clicked points of the shared point buffer and q as element n + 1: their
// curve by the spline definition art, or the connected lines through them.
void punktlistenband(Band &band, Punkt q, bool kurve, uint8_t art);

// Selection by area: the window selection (objects wholly inside a frame,
// partly inside ones marked), the dimension-sum frame, the crossing
// selection (objects touching a frame) and the polygon selection (objects
// wholly inside a clicked outline).
#pragma once

// Frame corners in window pixels, in any order.
void rahmenauswaehlen(double x1, double y1, double x2, double y2);
void bemassungrahmenwaehlen(double x1, double y1, double x2, double y2);
void rahmenschnittauswaehlen(double x1, double y1, double x2, double y2);
// The outline is the shared point buffer (window pixels, speicher.punktanzahl
// points); the arguments are its first two points.
void polygonumrissauswaehlen(double x1, double y1, double x2, double y2);

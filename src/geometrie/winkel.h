// Angles in degrees: sine and cosine, the point in a direction and the point
// of a turned ellipse at a parameter angle. Pure functions of their arguments,
// shared by the kernel's constructions and the painters.
//
// Angles are degrees counter-clockwise as seen on the screen where y grows
// downward: 0 towards growing x, 90 towards falling y.
#pragma once

#include "geometrie/punkt.h"

// Sine and cosine of an angle in degrees, computed in extended precision;
// 0 for an angle the argument reduction cannot handle (2^63 radians or more,
// or not a number).
double sinusberechnen(float winkel);
double kosinusberechnen(float winkel);

// Cosine and sine of an angle in degrees, exact at the multiples of 90 so that
// axis-parallel directions give exact points.
void kosinussinus(double grad, double &c, double &s);

// The point at distance d from p in the direction w (degrees,
// counter-clockwise on the screen, y growing downward).
Punkt punktinrichtung(Punkt p, double d, double w);

// P + d·(cos w, −sin w) with the sine and cosine of an angle in single
// precision (sinusberechnen, kosinusberechnen), as the tools' figures turn.
Punkt punktbeiwinkel(Punkt p, double d, float w);

// The point at parameter angle winkel (degrees) of the ellipse with centre
// mitte and radii radiusx, radiusy, turned by drehwinkel about its centre.
Punkt bogenpunkt(Punkt mitte, double radiusx, double radiusy, float drehwinkel, double winkel);
// The same with the turn given by its cosine and sine, for walks that compute
// many points of one figure.
Punkt ellipsenpunkt(Punkt mitte, double radiusx, double radiusy, double cosdreh, double sindreh, double winkel);
// The same from the cosine and sine of the parameter angle (as
// kosinusberechnen and sinusberechnen give them for the angle in single
// precision): ellipsenpunkt is this, so both give the same point.
Punkt ellipsenpunktaus(Punkt mitte, double radiusx, double radiusy, double cosdreh, double sindreh, double kosinus,
                       double sinus);

// Walks the circular arc of radius r around (mittex, mittey) from alpha to
// beta (degrees; beta below alpha is raised by a full turn) in steps of one
// degree and hands every point after the start to punkt(x, y); the last one
// lies within a degree of beta, and a span below a degree still gives one.
// At most 1000 points, so that damaged angles end the walk.
template <class F> void gradbogenlaufen(double mittex, double mittey, double r, double alpha, double beta, F &&punkt)
{
    if (beta < alpha)
        beta += 360.0;
    double a = alpha;
    int schritte = 0;
    do {
        a += 1.0;
        punkt(mittex + r * kosinusberechnen(float(a)), mittey - r * sinusberechnen(float(a)));
    } while (a < beta - 1.0 && ++schritte < 1000);
}

// Natural cubic spline with unit knot spacing, as curves through their points
// (splines of kind 5, the spline tool's rubber band, curve transformations)
// are drawn: one coefficient list per coordinate, evaluated at a parameter t.
#pragma once

#include <vector>

// Coefficients of the natural cubic spline through the values y0..yn (at
// least three): four per segment i = 0..n-1 in the order a, b, c, d, the
// segment developed around its right end, S(u) = a + b u + c u^2 + d u^3 with
// u = t - i - 1 running from -1 at knot i to 0 at knot i + 1. The second
// derivative is 0 at both ends. Fewer than three values are padded with the
// last one (0 when there is none), so the result always has at least two
// segments. The out list is replaced.
void splineberechnen(const std::vector<long double> &werte, std::vector<long double> &koeffizienten);

// The spline's value at t, from segment Trunc(t). Callers keep 0 <= t < n;
// a t outside takes the nearest segment, and an empty list gives 0.
long double splinewertberechnen(const std::vector<long double> &koeffizienten, long double t);

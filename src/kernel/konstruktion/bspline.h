// Evaluation of clamped uniform B-splines whose control points lie in the
// shared point buffer: control point P(j) sits at speicher.punktex/punktey
// position j + 1, n is the index of the last control point (n + 1 points) and
// k the order (degree k - 1). The parameter runs from 0 to n - k + 2 over the
// knot vector 0 (k times), 1, 2, ..., n - k + 1, n - k + 2 (k times).
// Call the three routines in this order for each parameter value.
#pragma once

#include <cstdint>

#include "geometrie/bspline.h"

extern TBspline bspline;

// Fills the local knot window for t.
void knotenvektorerzeugen(int32_t n, int32_t k, long double t);
// Computes N(0) .. N(k) at t by the Cox-de Boor recursion on the window built
// for the same t; a term whose knot difference is 0 counts as 0.
void basisfunktionenberechnen(int32_t n, int32_t k, double t);
// The curve point at t from the basis values and the control points.
void splinepunktberechnen(int32_t n, int32_t k, double &x, double &y, double t);

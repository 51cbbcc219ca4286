// Evaluation of clamped uniform B-splines over control points P(0) .. P(n)
// (n is the index of the last control point) of order k (degree k - 1). The
// parameter runs from 0 to n - k + 2 over the knot vector 0 (k times), 1, 2,
// ..., n - k + 1, n - k + 2 (k times). Call the three routines in this order
// for each parameter value; the working values live in a TBspline.
#pragma once

#include <cstdint>
#include <vector>

#include "geometrie/punkt.h"

struct TBspline
{
    // Local knot window u(0) .. u(2k - 1) = U(i + j), i = Int(t); 0-based.
    std::vector<int32_t> knotenfenster;
    // Basis values N(0) .. N(k); N(j) weighs control point P(i + j); 0-based.
    std::vector<long double> basisfunktionswerte;
};

// Fills the local knot window for t.
void knotenvektorerzeugen(TBspline &bspline, int32_t n, int32_t k, long double t);
// Computes N(0) .. N(k) at t by the Cox-de Boor recursion on the window built
// for the same t; a term whose knot difference is 0 counts as 0.
void basisfunktionenberechnen(TBspline &bspline, int32_t n, int32_t k, double t);
// The curve point at t from the basis values and the control points
// px[j], py[j]; only the punktanzahl points given take part.
Punkt splinepunktberechnen(const TBspline &bspline, const double *px, const double *py, int32_t punktanzahl,
                           int32_t n, int32_t k, double t);

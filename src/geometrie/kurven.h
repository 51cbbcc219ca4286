// Curve flattening: a clamped B-spline over control points, or a natural
// cubic spline through points, sampled into a polyline.
#pragma once

#include <cstdint>

#include "geometrie/bspline.h"

// A polyline written into x[0..kapazitaet - 1], y[...]. Appending beyond the
// capacity is refused, so the storage is never overrun.
struct Kurvenpolylinie
{
    double *x;
    double *y;
    int32_t kapazitaet;
    int32_t anzahl = 0;

    void anhaengen(double px, double py)
    {
        if (anzahl >= kapazitaet)
            return;
        x[anzahl] = px;
        y[anzahl] = py;
        ++anzahl;
    }
    // The end point is always kept: when the storage is full it replaces the
    // point there.
    void endpunktsetzen(double px, double py)
    {
        if (anzahl >= kapazitaet)
            anzahl = kapazitaet - 1;
        anhaengen(px, py);
    }
    bool istletzter(double px, double py) const
    {
        return anzahl > 0 && x[anzahl - 1] == px && y[anzahl - 1] == py;
    }
};

// Length of the control polygon through the points px[0..n-1], py[...].
double kontrollpolygonlaenge(const double *px, const double *py, int32_t n);

// Control points: appends the clamped B-spline of order k over the n points
// px[0..n-1] in s steps, starting with the first point; points at exactly
// (0, 0) and repeats of the last appended point are left out. punktanzahl is
// how many points px, py hold (the spline may reach one beyond n).
void kontrollpunktkurve(Kurvenpolylinie &linie, TBspline &rechner, const double *px, const double *py,
                        int32_t punktanzahl, int32_t n, int32_t k, int32_t s);

// Points passed through: appends the natural cubic splines of x and y over
// t = 0..n-1 in s steps, starting with the first point (nothing for n <= 2).
// A value that is not finite ends the sampling; the points so far stay.
void durchlaufkurve(Kurvenpolylinie &linie, const double *px, const double *py, int32_t n, int32_t s);

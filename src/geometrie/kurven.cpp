/*
 * Samples curves at evenly spaced parameter values and appends the points to the caller's
 * polyline. Control points go through the three B-spline routines for each sample; points to be
 * passed through are first turned into spline coefficients, separately for x and y. Once the
 * polyline is full, further samples are dropped.
 */
#include "geometrie/kurven.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "geometrie/spline.h"

// Sums the straight pieces: (0, 0), (3, 4), (3, 10) give 5 + 6 = 11. Fewer than two points give 0.
double kontrollpolygonlaenge(const double *px, const double *py, int32_t n)
{
    double laenge = 0;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const double dx = px[i + 1] - px[i];
        const double dy = py[i + 1] - py[i];
        laenge += std::sqrt(dx * dx + dy * dy);
    }
    return laenge;
}

void kontrollpunktkurve(Kurvenpolylinie &linie, TBspline &rechner, const double *px, const double *py,
                        int32_t punktanzahl, int32_t n, int32_t k, int32_t s)
{
    linie.anhaengen(px[0], py[0]);
    const long double dt = static_cast<long double>(n - k + 2) / s;
    long double t = 0;
    for (int32_t schritt = 0; schritt <= s; ++schritt, t += dt) {
        // With n = 5, k = 3 and s = 8 the step is 0.5, so 3.5 is the last value sampled and the
        // end at 4 is left out.
        if (!(t < n - 1))
            continue;
        // One parameter value for all three routines, so that the knot
        // window, the basis and the point agree on the knot span.
        const double td = static_cast<double>(t);
        knotenvektorerzeugen(rechner, n, k, td);
        basisfunktionenberechnen(rechner, n, k, td);
        const auto [x, y] = splinepunktberechnen(rechner, px, py, punktanzahl, n, k, td);
        if ((x == 0 && y == 0) || linie.istletzter(x, y))
            continue;
        linie.anhaengen(x, y);
    }
}

void durchlaufkurve(Kurvenpolylinie &linie, const double *px, const double *py, int32_t n, int32_t s)
{
    if (n <= 2)
        return;
    std::vector<long double> xwerte(static_cast<std::size_t>(n)), ywerte(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        xwerte[static_cast<std::size_t>(i)] = px[i];
        ywerte[static_cast<std::size_t>(i)] = py[i];
    }
    std::vector<long double> xkoeffizienten, ykoeffizienten;
    splineberechnen(xwerte, xkoeffizienten);
    splineberechnen(ywerte, ykoeffizienten);
    linie.anhaengen(px[0], py[0]);
    const long double dt = static_cast<long double>(n - 1) / s;
    long double t = dt;
    // Starts one step in, since the first point is already stored. For n = 4 and s = 6 it samples
    // 0.5 to 2.5; with s = 1 the flag still lets the single sample at n - 1 through.
    for (bool erster = true; erster || t < n - 1; erster = false, t += dt) {
        const long double x = splinewertberechnen(xkoeffizienten, t);
        const long double y = splinewertberechnen(ykoeffizienten, t);
        if (!std::isfinite(x) || !std::isfinite(y))
            break;
        linie.anhaengen(static_cast<double>(x), static_cast<double>(y));
    }
}

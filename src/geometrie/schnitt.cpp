/*
 * Solves plane line problems in the form y = m x + b, with separate branches for lines that have
 * no usable slope. Both functions take their points by value and keep no state, so the output may
 * be the same variable as an input. One shared tolerance decides when points coincide and when a
 * line is treated as parallel to an axis.
 */
#include "geometrie/schnitt.h"

#include <cmath>

namespace {

// Tolerance of the intersection and the perpendicular: two values closer than
// this count as equal.
constexpr double genauigkeit = 1e-7;

bool nahe(double a, double b) { return std::fabs(a - b) < genauigkeit; }

} // namespace

bool schnittpunktberechnen(Punkt p1, Punkt p2, Punkt p3, Punkt p4, Punkt &s)
{
    // Set before the first check, so each false return leaves (0, 0); sx and sy reach s only after
    // the last check.
    s = {0.0, 0.0};
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double x3 = p3.x, y3 = p3.y, x4 = p4.x, y4 = p4.y;
    for (double wert : {x1, y1, x2, y2, x3, y3, x4, y4})
        if (!std::isfinite(wert))
            return false;
    double sx, sy;
    if (nahe(x2, x3) && nahe(y2, y3)) {
        sx = x2, sy = y2;
    } else if (nahe(x1, x3) && nahe(y1, y3)) {
        sx = x1, sy = y1;
    } else if (nahe(x1, x4) && nahe(y1, y4)) {
        sx = x1, sy = y1;
    } else if (nahe(x2, x4) && nahe(y2, y4)) {
        sx = x2, sy = y2;
    } else if (nahe(x1, x2) && nahe(y3, y4)) {
        sx = x1, sy = y3;
    } else if (nahe(x3, x4) && nahe(y1, y2)) {
        sx = x3, sy = y1;
    } else {
        // A line counts as vertical unless its x extent is above the tolerance.
        const bool senkrecht1 = !(std::fabs(x2 - x1) > genauigkeit);
        const bool senkrecht2 = !(std::fabs(x4 - x3) > genauigkeit);
        double m1 = 0.0, b1 = 0.0, m2 = 0.0, b2 = 0.0;
        if (!senkrecht1) {
            m1 = (y2 - y1) / (x2 - x1);
            b1 = y1 - m1 * x1;
        }
        if (!senkrecht2) {
            m2 = (y4 - y3) / (x4 - x3);
            b2 = y3 - m2 * x3;
        }
        if (senkrecht1 && senkrecht2)
            return false;
        if (senkrecht1 || senkrecht2) {
            if (!senkrecht1)
                sx = x3, sy = m1 * x3 + b1;
            else
                sx = x1, sy = m2 * x1 + b2;
        } else {
            // Only exactly equal slopes stop here; nearly parallel lines go on, and the window
            // check below rejects a crossing that is too far out.
            if (m1 == m2)
                return false;
            // Solves m1 x + b1 = m2 x + b2. Example: (0,0)-(2,2) and (0,4)-(1,3) have slopes 1 and
            // -1 and intercepts 0 and 4, so sx = -4 / -2 = 2 and sy = 2.
            sx = (b1 - b2) / (m2 - m1);
            sy = m1 * sx + b1;
        }
    }
    if (!std::isfinite(sx) || !std::isfinite(sy))
        return false;
    if (sx < -100000000.0 || sx > 100000000.0 || sy < -10000000.0 || sy > 100000000.0)
        return false;
    s = {sx, sy};
    return true;
}

void lotfusspunktberechnen(Punkt p1, Punkt p2, Punkt q, Punkt &f)
{
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, qx = q.x, qy = q.y;
    if (std::fabs(x1 - x2) >= genauigkeit && std::fabs(y1 - y2) >= genauigkeit) {
        const double m = (y2 - y1) / (x2 - x1);
        const double n = -1.0 / m;
        const double b1 = y1 - m * x1;
        const double b2 = qy - n * qx;
        f.x = (b1 - b2) / (n - m);
        f.y = m * f.x + b1;
        if (!std::isfinite(f.x) || !std::isfinite(f.y)) {
            // Slopes beyond the double range: project along the direction instead.
            const double dx = x2 - x1;
            const double dy = y2 - y1;
            // t is the foot's position as a fraction of the way from P1 (0) to P2 (1).
            const double t = ((qx - x1) * dx + (qy - y1) * dy) / (dx * dx + dy * dy);
            f.x = x1 + t * dx;
            f.y = y1 + t * dy;
        }
    }
    if (std::fabs(x1 - x2) < genauigkeit) {
        f.x = x1;
        f.y = qy;
    }
    // Must follow the vertical case: when both differences are below the tolerance, this one
    // overwrites f.
    if (std::fabs(y1 - y2) < genauigkeit) {
        f.x = qx;
        f.y = y1;
    }
}

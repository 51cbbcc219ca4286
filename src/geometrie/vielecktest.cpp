#include "geometrie/vielecktest.h"

#include <cmath>

namespace {

bool gefuellt(int32_t umlauf, Fuellregel regel)
{
    return regel == Fuellregel::geradeungerade ? (umlauf & 1) != 0 : umlauf != 0;
}

// Sign of a + b*e + c*e^2 for an infinitely small e > 0.
int vorzeichen(double a, double b, double c)
{
    if (a > 0)
        return 1;
    if (a < 0)
        return -1;
    if (b > 0)
        return 1;
    if (b < 0)
        return -1;
    if (c > 0)
        return 1;
    if (c < 0)
        return -1;
    return 0;
}

// Winding number at q + e*n + e^2*t for an infinitely small e > 0, where q
// lies on edge `kante` (a -> a + t, q = a + s*t) and n is perpendicular to t.
// The point then lies in the open face next to q on the n side of the edge,
// whatever other edges pass through q, so the answer is exact for that face.
// Horizontal ray to +x; every edge decides by the first non-zero term.
int32_t umlaufnebenkante(const double *x, const double *y, int32_t n, int32_t kante, double s, double nx,
                         double ny)
{
    const int32_t folge = kante + 1 == n ? 0 : kante + 1;
    const double ax = x[kante], ay = y[kante];
    const double tx = x[folge] - ax, ty = y[folge] - ay;
    const double qy = ay + s * ty;
    int32_t umlauf = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = i + 1 == n ? 0 : i + 1;
        const double dx = x[j] - x[i], dy = y[j] - y[i];
        if (dx == 0 && dy == 0)
            continue;
        const int va = vorzeichen(qy - y[i], ny, ty); // sign of p.y - a.y
        const int vb = vorzeichen(qy - y[j], ny, ty); // sign of p.y - b.y
        int richtung;
        if (va > 0 && vb < 0)
            richtung = 1; // upward past p
        else if (va < 0 && vb > 0)
            richtung = -1; // downward past p
        else
            continue;
        // Side of p relative to the edge: cross(d, p - a). On the edge
        // itself q lies exactly on the line; any other edge uses q as
        // computed, written relative to the edge's own start.
        double grund;
        if (i == kante)
            grund = 0;
        else
            grund = dx * (ay - y[i]) - dy * (ax - x[i]) + s * (dx * ty - dy * tx);
        const int seite = vorzeichen(grund, dx * ny - dy * nx, dx * ty - dy * tx);
        if (richtung > 0 && seite > 0)
            umlauf += 1;
        else if (richtung < 0 && seite < 0)
            umlauf -= 1;
    }
    return umlauf;
}

// The open parameter interval (t0, t1) of the segment a + t*d, 0 <= t <= 1,
// that lies strictly inside the open rectangle. False when it is empty.
bool kanteimrechteck(double ax, double ay, double dx, double dy, double xmin, double ymin, double xmax,
                     double ymax, double &t0, double &t1)
{
    t0 = 0;
    t1 = 1;
    // p + t*q > 0 must hold, for each of the four sides.
    const double p[4] = {ax - xmin, xmax - ax, ay - ymin, ymax - ay};
    const double q[4] = {dx, -dx, dy, -dy};
    for (int k = 0; k < 4; ++k) {
        if (q[k] == 0) {
            if (!(p[k] > 0))
                return false;
        } else {
            const double t = -p[k] / q[k];
            if (q[k] > 0) {
                if (t > t0)
                    t0 = t;
            } else if (t < t1) {
                t1 = t;
            }
        }
    }
    return t0 < t1;
}

} // namespace

bool punktimvieleck(const double *x, const double *y, int32_t n, Punkt p, Fuellregel regel)
{
    const double px = p.x, py = p.y;
    if (n < 3 || !x || !y)
        return false;
    // Half-open rule: an edge counts for ymin <= py < ymax when it crosses
    // strictly to the right of the point.
    int32_t umlauf = 0;
    double ax = x[n - 1], ay = y[n - 1];
    for (int32_t i = 0; i < n; ++i) {
        const double bx = x[i], by = y[i];
        if (ay <= py) {
            if (by > py && (bx - ax) * (py - ay) - (by - ay) * (px - ax) > 0)
                ++umlauf;
        } else if (by <= py && (bx - ax) * (py - ay) - (by - ay) * (px - ax) < 0) {
            --umlauf;
        }
        ax = bx;
        ay = by;
    }
    return gefuellt(umlauf, regel);
}

bool vieleckrechteckueberlappen(const double *x, const double *y, int32_t n, const Rechteck &r, Fuellregel regel)
{
    const double xmin = r.xmin, ymin = r.ymin, xmax = r.xmax, ymax = r.ymax;
    if (n < 3 || !x || !y || !(xmin < xmax) || !(ymin < ymax))
        return false;
    bool kantedurch = false;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = i + 1 == n ? 0 : i + 1;
        const double dx = x[j] - x[i], dy = y[j] - y[i];
        if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0 && dy == 0))
            continue;
        double t0, t1;
        if (!kanteimrechteck(x[i], y[i], dx, dy, xmin, ymin, xmax, ymax, t0, t1))
            continue;
        kantedurch = true;
        // An edge through the open rectangle: the faces on its two sides
        // next to the middle of its inside part lie partly in the
        // rectangle. Where only this edge runs, one of them is filled; both
        // are empty only where edges retrace each other and cancel out.
        const double s = (t0 + t1) / 2;
        if (gefuellt(umlaufnebenkante(x, y, n, i, s, -dy, dx), regel)
            || gefuellt(umlaufnebenkante(x, y, n, i, s, dy, -dx), regel))
            return true;
    }
    if (kantedurch)
        return false;
    // No edge enters the rectangle: it lies wholly in one face.
    return punktimvieleck(x, y, n, {xmin + (xmax - xmin) / 2, ymin + (ymax - ymin) / 2}, regel);
}

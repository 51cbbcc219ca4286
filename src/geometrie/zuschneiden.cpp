#include "geometrie/zuschneiden.h"

#include "geometrie/schnitt.h"

#include <algorithm>
#include <cmath>
#include <vector>


namespace {

constexpr uint8_t oben = 8;   // y > ymax
constexpr uint8_t unten = 4;  // y < ymin
constexpr uint8_t rechts = 2; // x > xmax
constexpr uint8_t links = 1;  // x < xmin

// Each cut clears a bit of one end point, so four cuts per point suffice;
// the cap only ends a loop that rounding might keep going.
constexpr int schnittgrenze = 16;

// Stands for infinity in the parameter arithmetic of the polygon clipper.
constexpr double unendlich = 17523.6;

bool endlich(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Shortens an outline that does not fit the point buffer without changing the
// area it encloses: a point equal to its predecessor goes, and so does the
// middle one of three consecutive points on one vertical or horizontal line
// (edges running back along such a line enclose nothing). The clipper's
// turning corners of edges that pass outside the rectangle form such runs on
// its border.
void umrissverdichten(std::vector<double> &x, std::vector<double> &y)
{
    std::size_t m = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double px = x[i], py = y[i];
        if (m >= 1 && x[m - 1] == px && y[m - 1] == py)
            continue;
        while (m >= 2
               && ((x[m - 2] == x[m - 1] && x[m - 1] == px) || (y[m - 2] == y[m - 1] && y[m - 1] == py)))
            --m;
        if (m >= 1 && x[m - 1] == px && y[m - 1] == py)
            continue;
        x[m] = px;
        y[m] = py;
        ++m;
    }
    x.resize(m);
    y.resize(m);
}

} // namespace

uint8_t regionscodeberechnen(Punkt p, const Rechteck &r)
{
    const double x = p.x, y = p.y;
    const double xmin = r.xmin, ymin = r.ymin, xmax = r.xmax, ymax = r.ymax;
    uint8_t code = 0;
    if (y > ymax)
        code |= oben;
    else if (y < ymin)
        code |= unten;
    if (x > xmax)
        code |= rechts;
    else if (x < xmin)
        code |= links;
    return code;
}

bool liniezuschneiden(Punkt &p1, Punkt &p2, const Rechteck &r)
{
    double &x1 = p1.x, &y1 = p1.y, &x2 = p2.x, &y2 = p2.y;
    const double xmin = r.xmin, ymin = r.ymin, xmax = r.xmax, ymax = r.ymax;
    if (!endlich(x1, y1, x2, y2) || !endlich(xmin, ymin, xmax, ymax))
        return false;
    uint8_t c1 = regionscodeberechnen(p1, r);
    uint8_t c2 = regionscodeberechnen(p2, r);
    for (int schnitt = 0; schnitt <= schnittgrenze; ++schnitt) {
        if (c1 == 0 && c2 == 0)
            return true;
        if ((c1 & c2) != 0)
            return false;
        const uint8_t c = c1 != 0 ? c1 : c2;
        double x, y;
        if (c & oben) {
            x = x1 + (x2 - x1) * (ymax - y1) / (y2 - y1);
            y = ymax;
        } else if (c & unten) {
            x = x1 + (x2 - x1) * (ymin - y1) / (y2 - y1);
            y = ymin;
        } else if (c & rechts) {
            y = y1 + (y2 - y1) * (xmax - x1) / (x2 - x1);
            x = xmax;
        } else {
            y = y1 + (y2 - y1) * (xmin - x1) / (x2 - x1);
            x = xmin;
        }
        if (c == c1) {
            x1 = x, y1 = y;
            c1 = regionscodeberechnen(p1, r);
        } else {
            x2 = x, y2 = y;
            c2 = regionscodeberechnen(p2, r);
        }
    }
    return false;
}

void geradezuschneiden(Punkt &p1, Punkt &p2, const Rechteck &r)
{
    const double xmin = r.xmin, ymin = r.ymin, xmax = r.xmax, ymax = r.ymax;
    struct Kante
    {
        double ax, ay, bx, by;
        bool waagerecht;
    };
    const Kante kanten[] = {
        {xmin, ymin, xmax, ymin, true},
        {xmin, ymax, xmax, ymax, true},
        {xmin, ymin, xmin, ymax, false},
        {xmax, ymin, xmax, ymax, false},
    };
    int gezaehlt = 0;
    for (const Kante &k : kanten) {
        Punkt s;
        // An edge parallel to the line has no crossing and contributes nothing.
        if (!schnittpunktberechnen(p1, p2, {k.ax, k.ay}, {k.bx, k.by}, s))
            continue;
        const bool innen = k.waagerecht ? (xmin < s.x && s.x < xmax) : (ymin < s.y && s.y < ymax);
        if (!innen)
            continue;
        if (gezaehlt == 0)
            p1 = s;
        else
            p2 = s;
        ++gezaehlt;
    }
}

bool vieleckzuschneiden(const double *px, const double *py, int32_t n, const Rechteck &r, std::size_t hoechstens,
                        std::vector<double> &lx, std::vector<double> &ly)
{
    const double xmin = r.xmin, ymin = r.ymin, xmax = r.xmax, ymax = r.ymax;
    lx.clear();
    ly.clear();
    bool passt = endlich(xmin, ymin, xmax, ymax);
    const auto anhaengen = [&](double x, double y) {
        lx.push_back(x);
        ly.push_back(y);
    };

    for (int32_t i = 0; i + 1 < n && passt; ++i) {
        const double xi = px[i], yi = py[i];
        const double xn = px[i + 1], yn = py[i + 1];
        if (!endlich(xi, yi, xn, yn)) {
            passt = false;
            break;
        }
        const double dx = xn - xi;
        const double dy = yn - yi;

        double xin, xout, yin, yout;
        if (dx > 0 || (dx == 0 && xi > xmax))
            xin = xmin, xout = xmax;
        else
            xin = xmax, xout = xmin;
        if (dy > 0 || (dy == 0 && yi > ymax))
            yin = ymin, yout = ymax;
        else
            yin = ymax, yout = ymin;

        double toutx, touty;
        if (dx != 0)
            toutx = (xout - xi) / dx;
        else
            toutx = (xmin <= xi && xi <= xmax) ? unendlich : -unendlich;
        if (dy != 0)
            touty = (yout - yi) / dy;
        else
            touty = (ymin <= yi && yi <= ymax) ? unendlich : -unendlich;

        double tout1, tout2;
        if (toutx < touty)
            tout1 = toutx, tout2 = touty;
        else
            tout1 = touty, tout2 = toutx;

        if (tout2 > 0) {
            const double tinx = dx != 0 ? (xin - xi) / dx : -unendlich;
            const double tiny = dy != 0 ? (yin - yi) / dy : -unendlich;
            const double tin2 = tinx >= tiny ? tinx : tiny;

            if (tout1 < tin2) {
                // Nothing of the edge is visible; it may turn round a corner.
                if (0 < tout1 && tout1 <= 1) {
                    if (tinx < tiny)
                        anhaengen(xout, yin);
                    else
                        anhaengen(xin, yout);
                }
            } else if (0 < tout1 && tin2 <= 1) {
                if (0 < tin2) {
                    if (tinx > tiny)
                        anhaengen(xin, yi + tinx * dy);
                    else
                        anhaengen(xi + tiny * dx, yin);
                }
                if (tout1 < 1) {
                    if (toutx < touty)
                        anhaengen(xout, yi + toutx * dy);
                    else
                        anhaengen(xi + touty * dx, yout);
                } else {
                    anhaengen(xn, yn);
                }
            }
            if (0 < tout2 && tout2 <= 1)
                anhaengen(xout, yout);
        }
    }
    if (passt && lx.size() > hoechstens) {
        umrissverdichten(lx, ly);
        passt = lx.size() <= hoechstens;
    }

    return passt;
}

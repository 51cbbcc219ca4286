#include "render/kurvenmaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/bspline.h"
#include "kernel/global.h"
#include "kernel/oberflaeche.h"
#include "kernel/objektspeicher.h"
#include "platform/runden.h"
#include "render/spline.h"

TKurvenmaler kurvenmaler;

namespace {

constexpr int32_t hoechstepunktzahl = 1000; // control points used at most
constexpr int32_t hoechsteschrittzahl = 1000;
constexpr int32_t splinewerkzeug = 25;      // tool number of the spline tool

// Polyline under construction in global.kurvenpunktex/-y. Appending beyond the
// 2048 points of the buffer is refused, so the buffer is never overrun; the
// step limits keep every curve well below it.
struct Polylinie
{
    int32_t anzahl = 0;

    void anhaengen(double x, double y)
    {
        if (anzahl >= kurvenpunktemaximum)
            return;
        ++anzahl;
        global.kurvenpunktex[anzahl] = x;
        global.kurvenpunktey[anzahl] = y;
    }
    // The end point is always kept: when the buffer is full it replaces the
    // point there.
    void endpunktsetzen(double x, double y)
    {
        if (anzahl >= kurvenpunktemaximum)
            anzahl = kurvenpunktemaximum - 1;
        anhaengen(x, y);
    }
    bool istletzter(double x, double y) const
    {
        return anzahl > 0 && global.kurvenpunktex[anzahl] == x && global.kurvenpunktey[anzahl] == y;
    }
};

// Length of the control polygon through points 1..n.
double kontrollpolygonlaenge(int32_t n)
{
    double laenge = 0;
    for (int32_t i = 1; i < n; ++i) {
        const double dx = speicher.punktex[i + 1] - speicher.punktex[i];
        const double dy = speicher.punktey[i + 1] - speicher.punktey[i];
        laenge += std::sqrt(dx * dx + dy * dy);
    }
    return laenge;
}

// Number of steps of the flattening for n points, the length of their control
// polygon and the (effective) style.
int32_t schrittzahl(int32_t n, double laenge, int16_t stil)
{
    int32_t s;
    if (kurvenmaler.kurvenaufloesung == 0) {
        s = n;
    } else {
        // A length beyond every step limit (or not a number) counts as the limit.
        if (!(laenge < 1e9))
            laenge = 1e9;
        s = static_cast<int32_t>(runden(laenge));
        if (kurvenmaler.kurvefein != 1)
            s = (s / 4) / 2;
        if (s > hoechsteschrittzahl)
            s = hoechsteschrittzahl;
        if (kurvenmaler.vorschaumodus == 1 && global.funktion == splinewerkzeug && s > 100)
            s = 100;
        if (s < 2 * n)
            s = 2 * n;
    }
    if (kurvenmaler.exportlaeuft == 1 || kurvenmaler.dwgexportlaeuft == 1)
        s = std::min(kurvenmaler.dxfkurvenexport == 1 ? 9 * n : 27 * n, hoechsteschrittzahl);
    if (stil > 1)
        s = 1024;
    return s;
}

// Control points: the clamped B-spline of order k over the n points and the
// last point once more (point n + 1 of the buffer).
void kontrollpunktkurve(Polylinie &linie, int32_t n, int32_t k, int32_t s)
{
    linie.anhaengen(speicher.punktex[1], speicher.punktey[1]);
    const long double dt = static_cast<long double>(n - k + 2) / s;
    long double t = 0;
    for (int32_t schritt = 0; schritt <= s; ++schritt, t += dt) {
        if (!(t < n - 1))
            continue;
        // One parameter value for all three routines, so that the knot
        // window, the basis and the point agree on the knot span.
        const double td = static_cast<double>(t);
        knotenvektorerzeugen(n, k, td);
        basisfunktionenberechnen(n, k, td);
        double x, y;
        splinepunktberechnen(n, k, x, y, td);
        if ((x == 0 && y == 0) || linie.istletzter(x, y))
            continue;
        linie.anhaengen(x, y);
    }
}

// Points passed through: natural cubic splines of x and y over t = 0..n-1.
void durchlaufkurve(Polylinie &linie, int32_t n, int32_t s)
{
    if (n <= 2)
        return;
    std::vector<long double> xwerte(static_cast<size_t>(n)), ywerte(static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) {
        xwerte[static_cast<size_t>(i - 1)] = speicher.punktex[i];
        ywerte[static_cast<size_t>(i - 1)] = speicher.punktey[i];
    }
    std::vector<long double> xkoeffizienten, ykoeffizienten;
    splineberechnen(xwerte, xkoeffizienten);
    splineberechnen(ywerte, ykoeffizienten);
    linie.anhaengen(speicher.punktex[1], speicher.punktey[1]);
    const long double dt = static_cast<long double>(n - 1) / s;
    long double t = dt;
    for (bool erster = true; erster || t < n - 1; erster = false, t += dt) {
        const long double x = splinewertberechnen(xkoeffizienten, t);
        const long double y = splinewertberechnen(ykoeffizienten, t);
        // An arithmetic fault ends the sampling; the points so far stay.
        if (!std::isfinite(x) || !std::isfinite(y))
            break;
        linie.anhaengen(static_cast<double>(x), static_cast<double>(y));
    }
}

void kurveberechnenundzeichnen([[maybe_unused]] Leinwand *leinwand, int32_t n, int32_t k,
                               [[maybe_unused]] int16_t stift, int16_t stil, [[maybe_unused]] uint32_t farbe,
                               [[maybe_unused]] const QString &schraffurname, [[maybe_unused]] uint8_t rand,
                               [[maybe_unused]] uint32_t randfarbe, [[maybe_unused]] uint8_t transparenz,
                               uint8_t splineart)
{
    const bool nurberechnen = global.kurvennurberechnen == 1;
    if (n > hoechstepunktzahl)
        n = hoechstepunktzahl;
    // Without points there is no curve: an empty polyline.
    if (n < 1) {
        global.kurvenpunktanzahl = 0;
        return;
    }
    if (k < 1)
        k = 1;

    // Pen. In an XOR preview the tool has prepared the pen and every style
    // draws the plain polyline.
    if (kurvenmaler.vorschaumodus == 1)
        stil = 1;
    // Otherwise the painting sets the pen width and colour here (renderer).

    speicher.punktex[n + 1] = speicher.punktex[n];
    speicher.punktey[n + 1] = speicher.punktey[n];

    // A curve shorter than one pixel is not painted, and leaves the previous
    // polyline as it was.
    const double laenge = kurvenmaler.kurvenaufloesung != 0 ? kontrollpolygonlaenge(n) : 0.0;
    if (!nurberechnen && kurvenmaler.kurvenaufloesung != 0 && laenge < 1)
        return;
    const int32_t s = schrittzahl(n, laenge, stil);

    // Flattening: the polyline from the first to the last point.
    Polylinie linie;
    if (splineart == 0)
        kontrollpunktkurve(linie, n, k, s);
    else
        durchlaufkurve(linie, n, s);
    linie.endpunktsetzen(speicher.punktex[n], speicher.punktey[n]);
    const int32_t m = linie.anzahl;

    // Points exactly at (0, 0) are left out, the end point is always kept.
    // The painting of the kept points by style (strokes, dash walk, symbol
    // steps) and the two-colour underlay belong here and consume this list.
    int32_t behalten = 0;
    for (int32_t i = 1; i <= m - 1; ++i) {
        const double x = global.kurvenpunktex[i];
        const double y = global.kurvenpunktey[i];
        if (x == 0 && y == 0)
            continue;
        ++behalten;
        global.kurvenpunktex[behalten] = x;
        global.kurvenpunktey[behalten] = y;
    }
    if (m >= 1) {
        ++behalten;
        global.kurvenpunktex[behalten] = global.kurvenpunktex[m];
        global.kurvenpunktey[behalten] = global.kurvenpunktey[m];
    }
    global.kurvenpunktanzahl = behalten;

    if (stil < 0) {
        // Filled curve: the closed outline goes into the point buffer, the
        // first point repeated at the end.
        for (int32_t i = 1; i <= behalten; ++i) {
            speicher.punktex[i] = global.kurvenpunktex[i];
            speicher.punktey[i] = global.kurvenpunktey[i];
        }
        ++global.kurvenpunktanzahl;
        speicher.punktex[global.kurvenpunktanzahl] = speicher.punktex[1];
        speicher.punktey[global.kurvenpunktanzahl] = speicher.punktey[1];
    }

    if (nurberechnen)
        return;
    // Painting onto the canvas (pen, underlay in the second colour, strokes,
    // dash walk, symbol steps, area filling of negative styles) comes with the
    // renderer; until then the painter only computes.
}

} // namespace

void kurvezeichnen(Leinwand *leinwand, int32_t anzahl, int32_t ordnung, int16_t stift, int16_t stil,
                   uint32_t farbe, const QString &schraffurname, uint8_t rand, uint32_t randfarbe,
                   uint8_t transparenz, uint8_t splineart)
{
    // An error ends the painter: what was done stays, the error goes no
    // further, and pending messages get a moment before the return.
    try {
        kurveberechnenundzeichnen(leinwand, anzahl, ordnung, stift, stil, farbe, schraffurname, rand, randfarbe,
                                  transparenz, splineart);
    } catch (...) {
        oberflaeche().nachrichtenverarbeiten();
    }
}

void kurvelistezeichnen(Leinwand *leinwand, int32_t anzahl, int32_t ordnung, int16_t stift, int16_t stil,
                        uint32_t farbe, const QString &schraffurname, uint8_t rand, uint32_t randfarbe,
                        uint8_t transparenz, uint8_t splineart)
{
    kurvezeichnen(leinwand, anzahl, ordnung, stift, stil, farbe, schraffurname, rand, randfarbe, transparenz,
                  splineart);
}

void bezierzeichnen(Leinwand *leinwand, int16_t stift, double x1, double y1, double x2, double y2, double x3,
                    double y3, double x4, double y4, int16_t stil, uint32_t farbe, const QString &schraffurname,
                    uint8_t rand, uint32_t randfarbe, uint8_t transparenz)
{
    speicher.punktex[1] = x1;
    speicher.punktey[1] = y1;
    speicher.punktex[2] = x2;
    speicher.punktey[2] = y2;
    speicher.punktex[3] = x3;
    speicher.punktey[3] = y3;
    speicher.punktex[4] = x4;
    speicher.punktey[4] = y4;
    kurvezeichnen(leinwand, 4, 3, stift, stil, farbe, schraffurname, rand, randfarbe, transparenz, 0);
}

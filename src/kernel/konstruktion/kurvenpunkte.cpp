#include "kernel/konstruktion/kurvenpunkte.h"

#include <algorithm>

#include "geometrie/kurven.h"
#include "kernel/konstruktion/bspline.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"

TKurvenmaler kurvenmaler;
static const Zustandsanmeldung kurvenmaleranmeldung(kurvenmaler);

namespace {

constexpr int32_t hoechsteschrittzahl = 1000;
constexpr int32_t splinewerkzeug = 25; // tool number of the spline tool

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
    if (kurvenmaler.exportlaeuft == 1 || exportschalter.konverterexport == 1)
        s = std::min(exportschalter.kurvenexportmodus == 1 ? 9 * n : 27 * n, hoechsteschrittzahl);
    if (stil > 1)
        s = 1024;
    return s;
}

} // namespace

bool kurvenpolylinieberechnen(int32_t n, int32_t k, int16_t stil, uint8_t splineart, bool malen, int32_t &m)
{
    speicher.punktex[n + 1] = speicher.punktex[n];
    speicher.punktey[n + 1] = speicher.punktey[n];
    const double *px = &speicher.punktex[1];
    const double *py = &speicher.punktey[1];

    const double laenge = kurvenmaler.kurvenaufloesung != 0 ? kontrollpolygonlaenge(px, py, n) : 0.0;
    if (malen && kurvenmaler.kurvenaufloesung != 0 && laenge < 1)
        return false;
    const int32_t s = schrittzahl(n, laenge, stil);

    // Flattening: the polyline from the first to the last point.
    Kurvenpolylinie linie{&global.kurvenpunktex[1], &global.kurvenpunktey[1], kurvenpunktemaximum};
    if (splineart == 0)
        kontrollpunktkurve(linie, bspline, px, py, static_cast<int32_t>(speicher.punktex.obergrenze()), n, k, s);
    else
        durchlaufkurve(linie, px, py, n, s);
    linie.endpunktsetzen(speicher.punktex[n], speicher.punktey[n]);
    m = linie.anzahl;
    return true;
}

void kurvenpunkteverdichten(int32_t m, int16_t stil)
{
    auto &px = global.kurvenpunktex;
    auto &py = global.kurvenpunktey;
    int32_t behalten = 0;
    for (int32_t i = 1; i <= m - 1; ++i) {
        const double x = px[i];
        const double y = py[i];
        if (x == 0 && y == 0)
            continue;
        ++behalten;
        px[behalten] = x;
        py[behalten] = y;
    }
    if (m >= 1) {
        ++behalten;
        px[behalten] = px[m];
        py[behalten] = py[m];
    }
    global.kurvenpunktanzahl = behalten;

    if (stil < 0) {
        // Filled curve: the closed outline goes into the point buffer, the
        // first point repeated at the end.
        for (int32_t i = 1; i <= behalten; ++i) {
            speicher.punktex[i] = px[i];
            speicher.punktey[i] = py[i];
        }
        ++global.kurvenpunktanzahl;
        speicher.punktex[global.kurvenpunktanzahl] = speicher.punktex[1];
        speicher.punktey[global.kurvenpunktanzahl] = speicher.punktey[1];
    }
}

void kurvenpunkteberechnen(int32_t anzahl, int32_t ordnung, int16_t stil, uint8_t splineart)
{
    // An error ends the computation: what was done stays, the error goes no
    // further, and pending messages get a moment before the return.
    try {
        const int32_t n = std::min(anzahl, kurvenpunktzahlmaximum);
        // Without points there is no curve: an empty polyline.
        if (n < 1) {
            global.kurvenpunktanzahl = 0;
            return;
        }
        // In an XOR preview every style flattens as the plain polyline.
        if (kurvenmaler.vorschaumodus == 1)
            stil = 1;
        int32_t m = 0;
        kurvenpolylinieberechnen(n, std::max(ordnung, 1), stil, splineart, false, m);
        kurvenpunkteverdichten(m, stil);
    } catch (...) {
        meldewege().fortschritt->nachrichtenverarbeiten();
    }
}

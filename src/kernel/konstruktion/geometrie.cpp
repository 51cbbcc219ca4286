#include "kernel/konstruktion/geometrie.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zahlen.h"

namespace {


// A distance as the angle routines hold it (a 32-bit float); false when it
// does not fit, which the routines treat as a failed computation.
bool alsfloat(double wert, float &ergebnis)
{
    if (!std::isfinite(wert) || std::fabs(wert) > static_cast<double>(FLT_MAX))
        return false;
    ergebnis = static_cast<float>(wert);
    return true;
}

// The shared part of the angle routines; false when the computation fails.
// Without werkzeugstreckung the arc tools' stretch never applies.
bool winkelrechnen(double x1, double y1, double x2, double y2, bool kreistrimmen, float &winkel,
                   bool werkzeugstreckung = true)
{
    if (x1 == x2 && y1 == y2) {
        winkel = 0.0f;
        return true;
    }
    float ax = 0.0f, ay = 0.0f;
    if (!alsfloat(std::fabs(x2 - x1), ax) || !alsfloat(std::fabs(y2 - y1), ay))
        return false;
    const uint16_t f = global.funktion;
    const bool ellipse = werkzeugstreckung &&
                         (f == 6 || f == 12 || f == 21 || f == 22 || (kreistrimmen && (f == 105 || f == 106)));
    if (ellipse && global.radiusx != 0.0 && global.radiusy != 0.0) {
        // The stretched distance may pass the float range; arctan of it is still 90.
        const double gestreckt = static_cast<double>(ay) * global.radiusx / global.radiusy;
        if (std::isnan(gestreckt))
            return false;
        ay = std::fabs(gestreckt) > static_cast<double>(FLT_MAX) ? INFINITY : static_cast<float>(gestreckt);
    }
    double w;
    if (ax == 0.0f)
        w = y2 < y1 ? 90.0 : 270.0;
    else
        w = std::atan(static_cast<double>(ay) / static_cast<double>(ax)) * 180.0 / std::numbers::pi;
    if (x2 < x1 && y2 < y1)
        w = 180.0 - w;
    else if (x2 < x1 && y2 > y1)
        w = w + 180.0;
    else if (x2 > x1 && y2 > y1)
        w = 360.0 - w;
    if (ay == 0.0f && x2 < x1)
        w = 180.0;
    if (!std::isfinite(w))
        return false;
    winkel = static_cast<float>(w);
    // A direction just below the x axis rounds to 360 in float; it is 0.
    if (winkel >= 360.0f)
        winkel = 0.0f;
    return true;
}

// Turns P2 back about P1 by the axis angle of the user coordinate system.
void achsenzurueckdrehen(double x1, double y1, double &x2, double &y2)
{
    const double a = static_cast<double>(global.achsenwinkel);
    if (a != 0.0) {
        // Turned back by the axis angle about P1; the angle does not depend on
        // the centre of the turn.
        double c, s;
        kosinussinus(-a, c, s);
        const double dx = x2 - x1;
        const double dy = y2 - y1;
        x2 = x1 + dx * c + dy * s;
        y2 = y1 + dy * c - dx * s;
    }
}

} // namespace

void linienwinkelberechnen(double x1, double y1, double x2, double y2, float &winkel)
{
    achsenzurueckdrehen(x1, y1, x2, y2);
    if (!winkelrechnen(x1, y1, x2, y2, true, winkel))
        winkel = 0.0f;
}

void richtungswinkelberechnen(double x1, double y1, double x2, double y2, float &winkel)
{
    if (!winkelrechnen(x1, y1, x2, y2, false, winkel))
        winkel = 0.0f;
}

float linienwinkel(Punkt a, Punkt b)
{
    float w = 0.0f;
    linienwinkelberechnen(a.x, a.y, b.x, b.y, w);
    return w;
}

float richtungswinkel(Punkt a, Punkt b)
{
    float w = 0.0f;
    richtungswinkelberechnen(a.x, a.y, b.x, b.y, w);
    return w;
}

float freierrichtungswinkel(Punkt a, Punkt b)
{
    float w = 0.0f;
    if (!winkelrechnen(a.x, a.y, b.x, b.y, false, w, false))
        w = 0.0f;
    return w;
}

float freierlinienwinkel(Punkt a, Punkt b)
{
    achsenzurueckdrehen(a.x, a.y, b.x, b.y);
    float w = 0.0f;
    if (!winkelrechnen(a.x, a.y, b.x, b.y, true, w, false))
        w = 0.0f;
    return w;
}

double dezimaltextlesen(const QString &text)
{
    // The separator is learnt from how the platform writes 9.9.
    const QString probe = zahlzutext(9.9);
    QString angepasst = text;
    if (probe.contains(QLatin1Char('.'))) {
        const qsizetype stelle = angepasst.indexOf(QLatin1Char(','));
        if (stelle >= 0)
            angepasst[stelle] = QLatin1Char('.');
    } else if (probe.contains(QLatin1Char(','))) {
        const qsizetype stelle = angepasst.indexOf(QLatin1Char('.'));
        if (stelle >= 0)
            angepasst[stelle] = QLatin1Char(',');
    }
    if (angepasst.isEmpty())
        angepasst = zahlzutext(0.0);
    return textzuzahl(angepasst);
}

bool gdibereichpruefen(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const auto imbereich = [](int32_t v) { return v > -32768 && v < 32767; };
    return imbereich(x1) && imbereich(y1) && imbereich(x2) && imbereich(y2);
}

bool punktinflaechepruefen(int32_t n, double x, double y)
{
    if (n <= 0)
        return false;
    n = std::min<int32_t>(n, static_cast<int32_t>(decltype(speicher.punktex)::obergrenze()));
    const double *px = speicher.punktex.data();
    const double *py = speicher.punktey.data();
    bool innen = false;
    int32_t j = n;
    for (int32_t i = 1; i <= n; ++i) {
        // A point on a vertex is inside at once; the crossing count is then moot.
        if (std::fabs(x - px[i]) < 0.1 && std::fabs(y - py[i]) < 0.1)
            return true;
        const double yi = py[i];
        const double yj = py[j];
        if ((yi <= y && y < yj) || (yj <= y && y < yi)) {
            const double xc = (px[j] - px[i]) * (y - yi) / (yj - yi) + px[i];
            if (xc > x)
                innen = !innen;
        }
        j = i;
    }
    return innen;
}

void metafilepositionlesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3,
                           double &y3)
{
    if (position < 1 || position > speicher.eintraggesamt || speicher.objekttyp[position] != 38)
        return;
    const tmetafiledaten *daten = recordansehen<tmetafiledaten>(position);
    if (!daten)
        return;
    x1 = daten->x1;
    y1 = daten->y1;
    x2 = daten->x2;
    y2 = daten->y2;
    x3 = daten->x3;
    y3 = daten->y3;
}

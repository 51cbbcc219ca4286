#include "kernel/konstruktion/tangenten.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"

namespace {



double richtung(double x1, double y1, double x2, double y2)
{
    float w = 0.0f;
    richtungswinkelberechnen(x1, y1, x2, y2, w);
    return w;
}

double abstand(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

bool endlich(std::initializer_list<double> werte)
{
    for (const double w : werte)
        if (!std::isfinite(w))
            return false;
    return true;
}

// A picked circle: a live arc entry whose two radii are equal (arcs of a
// circle count).
struct Kreis
{
    double cx = 0, cy = 0, r = 0;
};

bool kreislesen(int32_t position, Kreis &k)
{
    if (position < 1 || position > speicher.objektanzahl || objekttyplesen(position) != 2 || !eintraglebt(position)
        || recordansehen<tbogendaten>(position) == nullptr)
        return false;
    double rx = 0, ry = 0;
    float s = 0, e = 0, d = 0;
    bogenlesen(position, k.cx, k.cy, rx, ry, s, e, d);
    if (!endlich({k.cx, k.cy, rx, ry}) || std::fabs(rx - ry) > 1e-9 * std::max(1.0, std::fabs(rx)))
        return false;
    k.r = std::fabs(rx);
    return k.r > 0.0;
}

// Both picked circles, when they are circles at different centres and neither
// lies inside the other: d is the distance of their centres, w the direction
// from a's centre to b's, pa and pb the points of the circles facing each other.
struct Kreispaar
{
    Kreis a, b;
    double d = 0, w = 0;
    Punkt pa, pb;
};

bool kreispaarlesen(Kreispaar &p)
{
    if (!kreislesen(global.gewaehltesobjekt, p.a) || !kreislesen(global.zweitesobjekt, p.b))
        return false;
    const Kreis &a = p.a, &b = p.b;
    p.d = abstand(a.cx, a.cy, b.cx, b.cy);
    if (!(p.d > 0.0 && std::isfinite(p.d) && std::fabs(a.r - b.r) <= p.d))
        return false;
    p.w = richtung(a.cx, a.cy, b.cx, b.cy);
    p.pa = punktinrichtung({a.cx, a.cy}, a.r, p.w);
    p.pb = punktinrichtung({b.cx, b.cy}, b.r, p.w + 180.0);
    return true;
}

// The window pixel of a drawing coordinate, as the creators take them.
bool fensterpunkt(double x, double y, double &fx, double &fy)
{
    const double z = global.zoomfaktor;
    fx = (x - speicher.ursprungx) / z;
    fy = (y - speicher.ursprungy) / z;
    return z > 0.0 && endlich({fx, fy});
}

// Creates the line in a new undo step, stamps and draws it.
int32_t tangentenlinieerzeugen(double x1, double y1, double x2, double y2)
{
    double f1x, f1y, f2x, f2y;
    if (!endlich({x1, y1, x2, y2}) || !fensterpunkt(x1, y1, f1x, f1y) || !fensterpunkt(x2, y2, f2x, f2y))
        return 0;
    undoschrittanlegen();
    const int32_t neu = linieerzeugen(global.farbe, 0, f1x, f1y, f2x, f2y, 0);
    if (neu == 0)
        return 0;
    erstellschrittsetzen(neu, speicher.undoschritt);
    tauschschrittsetzen(neu, 0);
    meldewege().zeichnung->objektzeichnen(neu);
    return neu;
}

// Whether the directions a and b (degrees) lie on one line within one degree.
bool aufeinerlinie(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 1.0 || (d >= 179.0 && d <= 181.0) || (d >= 359.0 && d <= 361.0);
}

} // namespace

bool tangentenpunktberechnen(double cx, double cy, double r, double px, double py, double &tx, double &ty)
{
    const double d = abstand(px, py, cx, cy);
    if (!endlich({d, r}) || d <= r)
        return false;
    const double w = richtung(px, py, cx, cy);
    const double t = std::sqrt(d * d - r * r); // length of the tangent
    // Angle at the centre between CP and the radius to the touching point;
    // r/d lies in [0, 1) here, held there against rounding.
    const double phi = std::acos(std::clamp(r / d, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    const double psi = 90.0 - phi; // angle at P between PC and the tangent
    const auto [t1x, t1y] = punktinrichtung({px, py}, t, w + psi);
    const auto [t2x, t2y] = punktinrichtung({px, py}, t, w - psi);
    if (!endlich({t1x, t1y, t2x, t2y}))
        return false;
    const double kx = global.klickpunkt1x;
    const double ky = global.klickpunkt1y;
    if (abstand(t2x, t2y, kx, ky) <= abstand(t1x, t1y, kx, ky)) {
        tx = t2x, ty = t2y;
    } else {
        tx = t1x, ty = t1y;
    }
    return true;
}

int32_t kreistangenteerzeugen()
{
    Kreispaar paar;
    if (!kreispaarlesen(paar))
        return 0;
    const Kreis &a = paar.a, &b = paar.b;
    const double d = paar.d, w = paar.w;

    // The points of the circles facing each other and the point X between the
    // centres in the ratio of the radii, which both crossing tangents pass.
    const auto [pax, pay] = paar.pa;
    const auto [pbx, pby] = paar.pb;
    const double k = abstand(pax, pay, pbx, pby) / (a.r + b.r);
    const auto [xx, xy] = punktinrichtung({pax, pay}, a.r * k, w);

    // Touching points from X: on the first circle nearer to the first pick,
    // on the second nearer to the second pick, which becomes the first.
    double tax = 0, tay = 0, tbx = 0, tby = 0;
    const bool gefundena = tangentenpunktberechnen(a.cx, a.cy, a.r, xx, xy, tax, tay);
    global.klickpunkt1x = global.klickpunkt2x;
    global.klickpunkt1y = global.klickpunkt2y;
    const bool gefundenb = tangentenpunktberechnen(b.cx, b.cy, b.r, xx, xy, tbx, tby);

    if (gefundena && gefundenb && aufeinerlinie(richtung(xx, xy, tax, tay), richtung(xx, xy, tbx, tby)))
        return tangentenlinieerzeugen(tax, tay, tbx, tby); // the crossing tangent the picks chose

    // The outer tangent, computed with the smaller circle first; the side is
    // chosen by the touching point on the circle picked first.
    const bool getauscht = b.r < a.r;
    const Kreis &klein = getauscht ? b : a;
    const Kreis &gross = getauscht ? a : b;
    const double wk = richtung(klein.cx, klein.cy, gross.cx, gross.cy);
    const double theta = std::asin(std::clamp((gross.r - klein.r) / d, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    const double alpha1 = wk + theta + 90.0;
    const double alpha2 = wk - theta - 90.0;
    const auto [k1x, k1y] = punktinrichtung({klein.cx, klein.cy}, klein.r, alpha1);
    const auto [g1x, g1y] = punktinrichtung({gross.cx, gross.cy}, gross.r, alpha1);
    const auto [k2x, k2y] = punktinrichtung({klein.cx, klein.cy}, klein.r, alpha2);
    const auto [g2x, g2y] = punktinrichtung({gross.cx, gross.cy}, gross.r, alpha2);
    // Touching points on the circle picked first.
    const double e1x = getauscht ? g1x : k1x, e1y = getauscht ? g1y : k1y;
    const double e2x = getauscht ? g2x : k2x, e2y = getauscht ? g2y : k2y;
    const double kx = global.klickpunkt1x, ky = global.klickpunkt1y;
    if (abstand(e1x, e1y, kx, ky) < abstand(e2x, e2y, kx, ky))
        return tangentenlinieerzeugen(k1x, k1y, g1x, g1y);
    return tangentenlinieerzeugen(k2x, k2y, g2x, g2y);
}

int32_t tangentialbogenerzeugen()
{
    Kreispaar paar;
    if (!kreispaarlesen(paar))
        return 0;
    const auto [p1x, p1y] = paar.pa; // point of A facing B
    const auto [p2x, p2y] = paar.pb; // point of B facing A
    const double mx = (p1x + p2x) / 2.0;
    const double my = (p1y + p2y) / 2.0;
    const double r = abstand(mx, my, p1x, p1y);
    if (!endlich({mx, my, r}))
        return 0;
    global.radius = r;
    const float s = static_cast<float>(richtung(mx, my, p1x, p1y));
    float e = static_cast<float>(richtung(mx, my, p2x, p2y));
    if (e < s)
        e += 360.0f;
    double fx, fy;
    const double fr = r / global.zoomfaktor;
    if (!fensterpunkt(mx, my, fx, fy) || !std::isfinite(fr))
        return 0;
    return bogenerzeugen(global.farbe, 0, fx, fy, fr, fr, s, e, 0.0f, 0);
}

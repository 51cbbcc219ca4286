#include "kernel/konstruktion/kreisdreipunkte.h"

#include <cmath>
#include <utility>

#include "kernel/konstruktion/abrunden.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"

TKreisdreipunkte kreisdreipunkte;
static const Zustandsanmeldung kreisdreipunkteanmeldung(kreisdreipunkte);

namespace {

// Centre and radius (distance to P1) of the circle through three points into
// global.mittelpunktx, global.mittelpunkty, global.radius. The perpendicular
// bisectors are taken as y = m x + b; a horizontal chord gets the very steep
// slope of a chord 0.1 high instead of a vertical bisector, and equal slopes
// (collinear points) are nudged apart, which gives a very large circle.
// False, changing nothing, for points on one vertical or horizontal line, or
// when the numbers overflow.
bool mittelpunktberechnen(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if ((x1 == x2 && x2 == x3) || (y1 == y2 && y2 == y3))
        return false;
    double d1 = y2 - y1;
    if (d1 == 0.0)
        d1 = 0.1;
    double m1 = -(x2 - x1) / d1;
    const double m1x = (x1 + x2) / 2.0;
    const double m1y = (y1 + y2) / 2.0;
    double d2 = y3 - y2;
    if (d2 == 0.0)
        d2 = 0.1;
    const double m2 = -(x3 - x2) / d2;
    const double m2x = (x2 + x3) / 2.0;
    const double m2y = (y2 + y3) / 2.0;
    const double b1 = m1y - m1 * m1x;
    const double b2 = m2y - m2 * m2x;
    if (m1 == m2)
        m1 = m1 + 0.1;
    const double mx = (b2 - b1) / (m1 - m2);
    const double my = m1 * mx + b1;
    const double r = std::sqrt((mx - x1) * (mx - x1) + (my - y1) * (my - y1));
    if (!std::isfinite(mx) || !std::isfinite(my) || !std::isfinite(r))
        return false;
    global.mittelpunktx = mx;
    global.mittelpunkty = my;
    global.radius = r;
    return true;
}

double kosinus(float winkel)
{
    return std::cos(static_cast<double>(winkel) * M_PI / 180.0);
}

double sinus(float winkel)
{
    return std::sin(static_cast<double>(winkel) * M_PI / 180.0);
}

// The arc from start to end around (mittex, mittey) with the current colour,
// handed to the arc creator in window pixels.
int32_t bogenanlegen(double mittex, double mittey, double radius, float start, float ende)
{
    const double z = global.zoomfaktor;
    const double mx = (mittex - speicher.ursprungx) / z;
    const double my = (mittey - speicher.ursprungy) / z;
    const double r = radius / z;
    if (!std::isfinite(mx) || !std::isfinite(my) || !std::isfinite(r))
        return 0;
    return bogenerzeugen(global.farbe, 0, mx, my, r, r, start, ende, 0.0f, 0);
}

} // namespace

void bogenwinkelordnen(double x1, double y1, double x2, double y2, double x3, double y3)
{
    float s = 0.0f, e = 0.0f, w = 0.0f;
    richtungswinkelberechnen(global.mittelpunktx, global.mittelpunkty, x1, y1, s);
    richtungswinkelberechnen(global.mittelpunktx, global.mittelpunkty, x2, y2, e);
    richtungswinkelberechnen(global.mittelpunktx, global.mittelpunkty, x3, y3, w);
    if (s < e && e < w) {
        // already in order
    } else if (w < s && s < e) {
        w += 360.0f;
    } else if (e < w && w < s) {
        e += 360.0f;
        w += 360.0f;
    } else {
        // cyclic order s, w, e (or two equal angles): run the other way round
        std::swap(s, w);
    }
    global.startwinkel = s;
    global.endwinkel = e;
    kreisdreipunkte.drittwinkel = w;
}

bool dreipunktkreisberechnen(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (!mittelpunktberechnen(x1, y1, x2, y2, x3, y3))
        return false;
    const uint16_t f = global.funktion;
    if (f == 15 || f == 30 || f == 814)
        return true; // full circle: centre and radius are all the preview needs
    bogenwinkelordnen(x1, y1, x2, y2, x3, y3);
    if (global.startwinkel >= kreisdreipunkte.drittwinkel)
        kreisdreipunkte.drittwinkel += 360.0f;
    // The preview is drawn by the caller through the canvas layer.
    return true;
}

void dreipunktbogenerzeugen(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (!mittelpunktberechnen(x1, y1, x2, y2, x3, y3))
        return;
    const bool abrundung = global.funktion == 102;
    if (abrundung)
        global.radius = abrunden.abrundungsradius; // the points lie on that circle by construction
    bogenwinkelordnen(x1, y1, x2, y2, x3, y3);
    if (global.startwinkel > kreisdreipunkte.drittwinkel)
        kreisdreipunkte.drittwinkel += 360.0f;
    const float s = global.startwinkel;
    const float w = kreisdreipunkte.drittwinkel;

    if (abrundung && abrunden.negativabrunden) {
        // "Negativ abrunden": the complementary arc (w to s) mirrored about the
        // chord P1P3. The mirror of the centre C is 2F - C with F its foot on
        // the chord; a direction t becomes 2A - t, A the chord's direction, so
        // the complementary arc w .. s + 360 becomes 2A - s - 360 .. 2A - w.
        // Only the new arc is mirrored, whatever else is selected.
        const double dx = x3 - x1;
        const double dy = y3 - y1;
        const double nenner = dx * dx + dy * dy;
        if (nenner > 0.0) {
            const double t = ((global.mittelpunktx - x1) * dx + (global.mittelpunkty - y1) * dy) / nenner;
            const double fx = x1 + t * dx;
            const double fy = y1 + t * dy;
            float a = 0.0f;
            richtungswinkelberechnen(x1, y1, x3, y3, a);
            const double cx = 2.0 * fx - global.mittelpunktx;
            const double cy = 2.0 * fy - global.mittelpunkty;
            if (std::isfinite(cx) && std::isfinite(cy)) {
                bogenanlegen(cx, cy, global.radius, 2.0f * a - s - 360.0f, 2.0f * a - w);
                return;
            }
        }
    }
    bogenanlegen(global.mittelpunktx, global.mittelpunkty, global.radius, s, w);
}

void ausschnittbogenerzeugen(double x1, double y1, double x2, double y2, double x3, double y3,
                             Ausschnittpruefung imausschnitt)
{
    if (!mittelpunktberechnen(x1, y1, x2, y2, x3, y3))
        return;
    bogenwinkelordnen(x1, y1, x2, y2, x3, y3);
    const float s = global.startwinkel;
    if (s > kreisdreipunkte.drittwinkel)
        kreisdreipunkte.drittwinkel += 360.0f;
    const float w = kreisdreipunkte.drittwinkel;
    const double bogen = static_cast<double>(w) - static_cast<double>(s);
    if (!(bogen > 0.0001 && std::fabs(bogen) < 180.0))
        return; // arcs of 180 degrees and more are dropped
    const double z = global.zoomfaktor;
    const double r = global.radius;
    for (const float winkel : {s, w, (s + w) / 2.0f}) {
        const double px = (global.mittelpunktx + r * kosinus(winkel) - speicher.ursprungx) / z;
        const double py = (global.mittelpunkty - r * sinus(winkel) - speicher.ursprungy) / z;
        if (!std::isfinite(px) || !std::isfinite(py))
            return;
        if (imausschnitt && !imausschnitt(px, py))
            return;
    }
    bogenanlegen(global.mittelpunktx, global.mittelpunkty, r, s, w);
}

/*
 * Computes figure corners, radii and directions from clicked points and an axis angle, with
 * results going out by return value or reference parameter. The rectangle by two corners, the
 * crosses and the ellipse radii build on achsenecke when the axes are turned. An angle of exactly
 * zero takes plain coordinate arithmetic instead, and 360 counts as turned. None of the functions
 * reads or writes zeichenoptionen, so inner radii must be passed in.
 */
#include "tools/zeichengeometrie.h"

#include <cmath>

#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "kernel/bearbeitung/auswahlausrichten.h"
#include "kernel/konstruktion/geometrie.h"
#include "platform/zustandsanmeldung.h"

TZeichenoptionen zeichenoptionen;
// Stands after zeichenoptionen because static objects of one source file are initialised in order
// of definition.
static const Zustandsanmeldung zeichenoptionenanmeldung(zeichenoptionen);

namespace {

// The helper lines of the tools reach 100 pixels from their point.
constexpr double hilfslaenge = 100.0;

} // namespace

Punkt achsenecke(const Punkt &x, const Punkt &y, float achsenwinkel)
{
    const double c = kosinusberechnen(achsenwinkel);
    const double s = sinusberechnen(achsenwinkel);
    // Line through X along v = (sin a, cos a), line through Y along u = (cos a, −sin a).
    Punkt a;
    if (schnittpunktberechnen(x, {x.x + hilfslaenge * s, x.y + hilfslaenge * c}, y,
                              {y.x + hilfslaenge * c, y.y - hilfslaenge * s}, a))
        return a;
    // The two lines are perpendicular and always meet; only a crossing beyond
    // the intersection's accepted window lands here: project Y − X on v.
    const double t = (y.x - x.x) * s + (y.y - x.y) * c;
    return {x.x + t * s, x.y + t * c};
}

float achsenrichtung(const Punkt &p1, const Punkt &p2, float achsenwinkel)
{
    float t = 0.0f;
    richtungswinkelberechnen(p1.x, p1.y, p2.x, p2.y, t);
    const double a = achsenwinkel;
    if (!std::isfinite(a))
        return achsenwinkel;
    // t into [a, a + 360)
    double w = std::fmod(double(t) - a, 360.0);
    if (w < 0)
        w += 360.0;
    if (w < 45)
        return float(a);
    if (w < 135)
        return float(a + 90);
    if (w < 225)
        return float(a + 180);
    if (w < 315)
        return float(a + 270);
    // The sector from 315 up belongs to a itself; returning a + 360 would leave the promised
    // range.
    return float(a);
}

Punkt lotaufrichtung(const Punkt &p, float w, const Punkt &q)
{
    const Punkt r = punktbeiwinkel(p, hilfslaenge, w);
    Punkt f;
    lotfusspunktberechnen(p, r, q, f);
    return f;
}

std::array<Punkt, 4> rechteckecken(bool ummittelpunkt, const Punkt &p1, const Punkt &p2, float achsenwinkel)
{
    if (!ummittelpunkt) {
        if (achsenwinkel == 0.0f)
            return {p1, Punkt{p2.x, p1.y}, p2, Punkt{p1.x, p2.y}};
        // Near a = 0 the second corner tends to (P1.x, P2.y), while the unturned branch puts
        // (P2.x, P1.y) there, so the two run round the rectangle in opposite directions.
        return {p1, achsenecke(p1, p2, achsenwinkel), p2, achsenecke(p2, p1, achsenwinkel)};
    }
    const Punkt &c = p1;
    if (achsenwinkel == 0.0f)
        return {p2, Punkt{p2.x, 2 * c.y - p2.y}, gespiegelt(p2, c), Punkt{2 * c.x - p2.x, p2.y}};
    // P2 mirrored on the axes through the centre: along v, then along u.
    Punkt k2 = p2;
    const Punkt v = punktbeiwinkel(c, hilfslaenge, achsenwinkel - 90.0f);
    punktspiegeln(k2.x, k2.y, c.x, c.y, v.x, v.y);
    Punkt k4 = p2;
    const Punkt u = punktbeiwinkel(c, hilfslaenge, achsenwinkel);
    punktspiegeln(k4.x, k4.y, c.x, c.y, u.x, u.y);
    // Starts at the corner opposite P2, whereas the unturned branch starts at P2; both go round in
    // the same direction.
    return {gespiegelt(p2, c), k2, p2, k4};
}

Linienkreuz linienkreuz(bool diagonale, const Punkt &p1, const Punkt &p2, float achsenwinkel)
{
    Linienkreuz k;
    k.mitte = diagonale ? mitte(p1, p2) : p1;
    const Punkt &c = k.mitte;
    if (achsenwinkel == 0.0f) {
        if (diagonale) {
            k.anfang1 = {p1.x, c.y};
            k.ende1 = {p2.x, c.y};
            k.anfang2 = {c.x, p1.y};
            k.ende2 = {c.x, p2.y};
            k.rest1 = c;
        } else {
            const Punkt e = gespiegelt(p2, c);
            k.anfang1 = {p2.x, c.y};
            k.ende1 = {e.x, c.y};
            k.anfang2 = {c.x, p2.y};
            k.ende2 = {c.x, e.y};
            k.rest1 = e;
        }
        k.rest2 = p2;
        return k;
    }
    // F lies on the line through the crossing along v and G on the one along u, so here the first
    // line follows the y axis; unturned, the first line is the horizontal one. Both modes share
    // this code because the crossing is the centre of the box.
    const Punkt f = achsenecke(c, p2, achsenwinkel);
    const Punkt g = achsenecke(p2, c, achsenwinkel);
    k.anfang1 = f;
    k.ende1 = gespiegelt(f, c);
    k.anfang2 = g;
    k.ende2 = gespiegelt(g, c);
    k.rest1 = f;
    k.rest2 = g;
    return k;
}

void ellipsenradien(const Punkt &p1, const Punkt &q, float achsenwinkel, double &radiusx, double &radiusy,
                    Punkt &ecke)
{
    // Leaves ecke untouched.
    if (achsenwinkel == 0.0f) {
        radiusx = std::fabs(q.x - p1.x);
        radiusy = std::fabs(q.y - p1.y);
        return;
    }
    ecke = achsenecke(p1, q, achsenwinkel);
    radiusx = abstand(q, ecke);
    radiusy = abstand(p1, ecke);
}

Vieleck vieleckberechnen(uint8_t definition, int n, const Punkt &p1, const Punkt &p2)
{
    Vieleck v;
    if (n < 3)
        return v;
    const double d = abstand(p1, p2);
    float s = 0.0f;
    richtungswinkelberechnen(p1.x, p1.y, p2.x, p2.y, s);
    const double halb = 180.0 / n;
    const double tanhalb = std::tan(halb * M_PI / 180.0);
    const double sinhalb = std::sin(halb * M_PI / 180.0);
    v.mitte = p1;
    v.startwinkel = s;
    if (definition == 1) {
        // d is the distance to a side, and tan / sin equals 1 / cos: n = 4 and d = 10 give 14.14.
        // The half step then turns the first corner away from the side's middle.
        v.radius = d * tanhalb / sinhalb;
        v.startwinkel = s + float(halb);
    } else if (definition == 2 && n % 2 == 1) {
        // d is circumradius plus side distance, and tan(h / 2) / sin h equals 1 / (1 + cos h): n =
        // 3 and d = 30 give radius 20.
        v.radius = d * std::tan(halb / 2 * M_PI / 180.0) / sinhalb;
        v.mitte = punktbeiwinkel(p1, v.radius, s);
        v.startwinkel = s + float(halb);
    } else if (definition == 2) {
        v.mitte = mitte(p1, p2);
        v.radius = d / 2;
    } else {
        v.radius = d;
    }
    v.schritt = float(360.0 / n);
    v.ecken.reserve(n + 1);
    float w = v.startwinkel;
    v.ecken.push_back(punktbeiwinkel(v.mitte, v.radius, w));
    for (int k = 1; k <= n; ++k) {
        w += v.schritt;
        v.ecken.push_back(punktbeiwinkel(v.mitte, v.radius, w));
    }
    return v;
}

std::vector<Punkt> sternecken(int n, const Punkt &c, double aussenradius, double innenradius, float s,
                              float &startwinkel, float &endwinkel)
{
    std::vector<Punkt> punkte;
    if (n < 3)
        return punkte;
    // For n = 5 the half step is 36 and 11 points result; even indices are tips, so the last point
    // closes on the first tip.
    endwinkel = float(360.0 / n) / 2.0f;
    startwinkel = s;
    punkte.reserve(2 * n + 1);
    punkte.push_back(punktbeiwinkel(c, aussenradius, startwinkel));
    for (int i = 1; i <= 2 * n; ++i) {
        startwinkel += endwinkel;
        punkte.push_back(punktbeiwinkel(c, i % 2 == 1 ? innenradius : aussenradius, startwinkel));
    }
    return punkte;
}

Punkt parallelogrammecke(const Punkt &p1, const Punkt &p2, const Punkt &t)
{
    // P1 = (0, 0), P2 = (10, 0), T = (12, 5) give (2, 5), the corner opposite P2.
    return {p1.x - (p2.x - t.x), p1.y - (p2.y - t.y)};
}

Punkt konusecke(const Punkt &p1, const Punkt &p2, const Punkt &t)
{
    float s = 0.0f;
    richtungswinkelberechnen(p1.x, p1.y, p2.x, p2.y, s);
    const Punkt m = mitte(p1, p2);
    // Only the direction of R matters: M and R span the mirror axis. The points of the
    // parallelogram example give (−2, 5) here.
    const Punkt r = punktbeiwinkel(m, hilfslaenge, s + 90.0f);
    Punkt k = t;
    punktspiegeln(k.x, k.y, m.x, m.y, r.x, r.y);
    return k;
}

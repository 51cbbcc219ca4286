/*
 * Turns the girder's working values into a closed outline, together with the key points and arcs
 * that the dimensions are built on. Each girder type fixes its end points, edge lines and
 * cantilever ends first, then rounds the crossing of its inclined edges with a fillet and flattens
 * that arc into one-degree points. The outline runs clockwise with y upward, so upper arcs are
 * walked with falling angles and lower ones from right to left. The steps share one result
 * structure, and the fillet has to come before the arc angles, because those are measured from its
 * centre and tangent points.
 */
#include "building/bindergeometrie.h"

#include <algorithm>
#include <cmath>

#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"

namespace {

constexpr double pi = 3.14159265358979323846;

double cosg(double grad) { return kosinusberechnen(float(grad)); }
double sing(double grad) { return sinusberechnen(float(grad)); }

// The crossing of the infinite lines; (0, 0) when there is none.
Punkt schnitt(Punkt a, Punkt b, Punkt c, Punkt d)
{
    Punkt s;
    schnittpunktberechnen(a, b, c, d, s);
    return s;
}

// The y of the line AB at x (crossing it with the vertical from (x, h) to (x, 0)).
double yanstelle(Punkt a, Punkt b, double x, double h) { return schnitt(a, b, {x, h}, {x, 0}).y; }

// The direction angle of (dx, dy) as the fillet counts it (screen sense).
double richtung(double dx, double dy)
{
    // The angles count as if y pointed down: a direction with dy < 0 gives 90. That is why the
    // fillet later subtracts its sine terms from S.y instead of adding them. A level direction to
    // the right falls through to the last return and gives 0.
    if (dx == 0)
        return dy < 0 ? 90.0 : 270.0;
    if (dy == 0 && dx < 0)
        return 180.0;
    const double a = std::atan(std::fabs(dy) / std::fabs(dx)) * 180.0 / pi;
    if (dx < 0 && dy < 0)
        return 180.0 - a;
    if (dx < 0 && dy > 0)
        return a + 180.0;
    if (dx > 0 && dy > 0)
        return 360.0 - a;
    return a;
}

// Arc points from anfang in steps of 1° (down or up) while the angle stays
// on this side of ende; the first point comes before the test.
void bogenpunkte(std::vector<Punkt> &punkte, Punkt c, double r, float anfang, float ende, bool abwaerts)
{
    // From 100 down to 80 this gives 21 points, both ends included. With a fractional span the
    // last point can lie up to a degree short of ende, so callers put the exact tangent point next
    // to it. An angle that is not a number ends the loop after one point.
    float w = anfang;
    int schritte = 0;
    do {
        punkte.push_back({c.x + r * cosg(w), c.y + r * sing(w)});
        w += abwaerts ? -1.0f : 1.0f;
    } while ((abwaerts ? w >= ende : w <= ende) && ++schritte < 100000);
}

} // namespace

bool kreismittelpunktberechnen(Punkt a, Punkt b, Punkt c, Punkt &zentrum)
{
    if ((a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y))
        return false;
    // The centre is where the perpendicular bisectors of AB and BC cross, each written as y = m *
    // x + b through its chord's midpoint. A level chord has a vertical bisector without a finite
    // slope, so a height difference of 0.1 stands in: A (0, 0) and B (2, 0) give the slope -20, a
    // steep line through (1, 0).
    double d1 = b.y - a.y;
    if (d1 == 0)
        d1 = 0.1;
    double m1 = -(b.x - a.x) / d1;
    const Punkt n1 = mitte(a, b);
    const double b1 = n1.y - m1 * n1.x;
    double d2 = c.y - b.y;
    if (d2 == 0)
        d2 = 0.1;
    const double m2 = -(c.x - b.x) / d2;
    const Punkt n2 = mitte(b, c);
    const double b2 = n2.y - m2 * n2.x;
    // Equal slopes are parted; the intercept stays that of the first slope.
    if (m1 == m2)
        m1 += 0.1;
    const double x = (b2 - b1) / (m1 - m2);
    zentrum = {x, m1 * x + b1};
    return true;
}

bool ausrundungberechnen(Punkt p1, Punkt p2, Punkt p3, Punkt p4, double r, Punkt &t1, Punkt &t2, Punkt &m, Punkt &c)
{
    const Punkt s = schnitt(p1, p2, p3, p4);
    if (s.x == 0 && s.y == 0)
        return false;
    // Each line's direction away from S toward its given points.
    const Punkt z1 = p1 == s ? p2 : p1, z2 = p3 == s ? p4 : p3;
    const double th1 = richtung(z1.x - s.x, z1.y - s.y);
    const double th2 = richtung(z2.x - s.x, z2.y - s.y);
    // The bisector of both directions points to the fillet's centre. When the directions lie more
    // than 180° apart, their plain mean points the opposite way: 10 and 350 give 180, and the
    // added half turn makes it 360.
    double thb = (th1 + th2) / 2;
    if (std::fabs(th1 - th2) > 180)
        thb += 180;
    if (thb > 360)
        thb -= 360;
    // phi is half the angle between the lines, possibly in a form such as 350 for 10, hence the
    // absolute values below. S lies r / sin(phi) from the centre and r / tan(phi) from each
    // tangent point. Two edges falling away at 10° have the directions 170 and 10, so phi is 80; r
    // = 10000 gives d of about 10154 and t of about 1763, and the arc's midpoint lies about 154
    // from S.
    const double phi = std::fabs(th1 - thb);
    const double sp = sing(phi);
    if (!(std::fabs(sp) > 0))
        return false;
    const double d = std::fabs(r * sing(90) / sp);
    const double t = std::fabs(r * sing(90 - phi) / sp);
    t1 = {s.x + t * cosg(th1), s.y - t * sing(th1)};
    t2 = {s.x + t * cosg(th2), s.y - t * sing(th2)};
    m = {s.x + std::fabs(d - r) * cosg(thb), s.y - std::fabs(d - r) * sing(thb)};
    kreismittelpunktberechnen(t1, m, t2, c);
    return true;
}

float bogenwinkelberechnen(Punkt c, Punkt p, int32_t typ)
{
    if (p == c)
        return 0;
    if (p.x == c.x)
        return 0;
    // a is the acute angle to the horizontal and knows no side. Type 6 has its arc below the
    // centre, so 85 becomes 265 on the left and 275 on the right. Type 4 has it above, giving 95
    // on the left and 85 on the right. Type 2 gets the bare 85, and the caller mirrors the left
    // side itself.
    const double a = std::atan(std::fabs(p.y - c.y) / std::fabs(p.x - c.x)) * 180.0 / pi;
    double w = a;
    if (typ == 6)
        w = p.x < c.x ? a + 180.0 : 360.0 - a;
    else if (typ == 4 && p.x < c.x)
        w = 180.0 - a;
    if (p.y == c.y && p.x < c.x)
        w = 180.0;
    return float(w);
}

Binderumriss binderumrissberechnen(const Binderwerte &w)
{
    Binderumriss u;
    const double L = w.L, ha = w.ha, hap = w.hap, hkl = w.hkl, hkr = w.hkr;
    // The girder reaches at least to the outer edge of its support, even without a cantilever.
    // With L = 20000, AL = 200 and KL = 0, xL and aL are both -10100 and iL is -9900; KL = 1500
    // moves xL alone to -11500.
    const double uL = std::max(w.AL / 2, w.KL), uR = std::max(w.AR / 2, w.KR);
    const double xL = -L / 2 - uL, xR = L / 2 + uR;
    const double aL = -L / 2 - w.AL / 2, aR = L / 2 + w.AR / 2;
    const double iL = -L / 2 + w.AL / 2, iR = L / 2 - w.AR / 2;
    u.xL = xL, u.xR = xR, u.aL = aL, u.aR = aR, u.iL = iL, u.iR = iR;
    // V0 without given end heights, V1 with them and horizontal cuts, V2 with
    // them and sloping cuts.
    const int variante = !w.V ? 0 : w.W ? 1 : 2;
    std::vector<Punkt> &p = u.punkte;

    switch (w.typ) {
    case 1: {
        u.yTL = u.yTR = ha;
        // Without end heights this is a plain rectangle. Otherwise the underside beyond the
        // support lies hkl or hkr below the top at the girder's end: variant 1 rises upright at
        // the support's outer edge and runs level from there, variant 2 slopes straight from that
        // edge to the end.
        if (variante == 0)
            p = {{xL, 0}, {xL, ha}, {xR, ha}, {xR, 0}};
        else if (variante == 1)
            p = {{aL, 0}, {aL, ha - hkl}, {xL, ha - hkl}, {xL, ha}, {xR, ha}, {xR, ha - hkr}, {aR, ha - hkr}, {aR, 0}};
        else
            p = {{aL, 0}, {xL, ha - hkl}, {xL, ha}, {xR, ha}, {xR, ha - hkr}, {aR, 0}};
        break;
    }
    case 3:
    case 5: {
        double yTL = ha, yTR = ha;
        if (hap != ha) {
            if (w.typ == 3) {
                // kL and kR are run per rise, so x / k is the height gained from the ridge. With L
                // = 20000, ha = 800 and hap = 1200, kL is 25, and xL = -11500 gives -460 + 1200 =
                // 740: the roof line falls on below ha beyond the support axis.
                const double kL = (-L / 2) / (ha - hap), kR = (L / 2) / (ha - hap);
                yTL = xL / kL + hap;
                yTR = xR / kR + hap;
            } else {
                // One slope across the whole girder, ha at the left support axis and hap at the
                // right one. The same numbers give k = 50, so the ends at -11500 and 11500 get 770
                // and 1230.
                const double k = L / (hap - ha);
                yTL = (xL + L / 2) / k + ha;
                yTR = (xR + L / 2) / k + ha;
            }
        }
        u.yTL = yTL, u.yTR = yTR;
        std::vector<Punkt> mitte;
        if (w.typ == 3)
            mitte = {{0, hap}};
        if (variante == 0)
            p = {{xL, 0}, {xL, yTL}};
        else if (variante == 1)
            p = {{aL, 0}, {aL, yTL - hkl}, {xL, yTL - hkl}, {xL, yTL}};
        else
            p = {{aL, 0}, {xL, yTL - hkl}, {xL, yTL}};
        p.insert(p.end(), mitte.begin(), mitte.end());
        if (variante == 0)
            p.insert(p.end(), {{xR, yTR}, {xR, 0}});
        else if (variante == 1)
            p.insert(p.end(), {{xR, yTR}, {xR, yTR - hkr}, {aR, yTR - hkr}, {aR, 0}});
        else
            p.insert(p.end(), {{xR, yTR}, {xR, yTR - hkr}, {aR, 0}});
        if (w.typ == 3)
            u.F = {0, hap};
        break;
    }
    case 2:
    case 4: {
        const double au = w.alphau, ao = w.alphao;
        // The underside stays level for lwa from the support's outer edge and then rises at
        // alphau. PA2 and PB2 only mark the direction, 1000 mm along each edge. In type 2, when
        // these two runs pass each other, there is no room for the lower arc and the underside
        // stays straight from PA to PB.
        Punkt PA{aL + w.lwa, 0}, PB{aR - w.lwa, 0};
        Punkt PA2 = PA + 1000.0 * Punkt{cosg(au), sing(au)};
        Punkt PB2 = PB + 1000.0 * Punkt{-cosg(au), sing(au)};
        if (w.typ == 2 && PA2.x > PB2.x) {
            u.unterbogen = false;
            PA2 = PA, PB2 = PB;
        } else {
            u.U = schnitt(PA, PA2, PB, PB2);
        }
        // Beyond the supports the underside keeps its inclination and so drops below the bearing
        // level: 1400 mm outside aL at 5° it lies at about -122.
        double yBL = yanstelle({aL, 0}, {aL - 1000 * cosg(au), -1000 * sing(au)}, xL, ha);
        double yBR = yanstelle({aR, 0}, {aR + 1000 * cosg(au), -1000 * sing(au)}, xR, ha);
        const Punkt QL{-L / 2, ha}, QR{L / 2, ha};
        const Punkt QL1 = QL + 1000.0 * Punkt{cosg(ao), sing(ao)};
        const Punkt QR1 = QR + 1000.0 * Punkt{-cosg(ao), sing(ao)};
        Punkt QL2 = QL1, QR2 = QR1;
        if (w.typ == 2 && QL1.x > QR1.x) {
            u.oberbogen = false;
            QL2 = QL, QR2 = QR;
            // Without an apex the top lines run on to the girder's ends.
            u.yTL = yanstelle(QL, QL1, xL, ha);
            u.yTR = yanstelle(QR, QR1, xR, ha);
        } else {
            u.F = schnitt(QL, QL1, QR, QR1);
            u.yTL = yanstelle(u.F, QL, xL, ha);
            u.yTR = yanstelle(u.F, QR, xR, ha);
        }
        // The fillet leaves its outputs untouched when the lines do not cross, so the tangent
        // points start out as the ends of the edge lines and the outline stays usable.
        Punkt T1o = QL2, T2o = QR2, T1u = PA2, T2u = PB2;
        if (w.typ == 2) {
            if (u.oberbogen)
                ausrundungberechnen(QL, QL2, QR, QR2, w.R + hap / 2, T1o, T2o, u.Mo, u.Co);
            if (u.unterbogen)
                ausrundungberechnen(PA, PA2, PB, PB2, w.R - hap / 2, T1u, T2u, u.Mu, u.Cu);
        } else {
            u.oberbogen = false;
            ausrundungberechnen(PA, PA2, PB, PB2, w.R, T1u, T2u, u.Mu, u.Cu);
        }
        u.PA = PA, u.PB = PB, u.T1u = T1u, u.T2u = T2u, u.T1o = T1o, u.T2o = T2o;
        if (variante == 0 && w.W)
            yBL = yBR = 0;
        u.yBL = yBL, u.yBR = yBR;
        const double yTL = u.yTL, yTR = u.yTR;
        p = {T1u, PA, {aL, 0}};
        if (variante == 0)
            p.insert(p.end(), {{xL, yBL}, {xL, yTL}});
        else if (variante == 1)
            p.insert(p.end(), {{aL, yTL - hkl}, {xL, yTL - hkl}, {xL, yTL}});
        else
            p.insert(p.end(), {{xL, yTL - hkl}, {xL, yTL}});
        if (w.typ == 2) {
            p.push_back(T1o);
            if (u.oberbogen) {
                // Type 2 angles come back acute, so the left one is mirrored here. A top
                // inclination of 10° gives 100 for T1o and 80 for T2o, walked downward from left
                // to right.
                const float anfang = 180.0f - bogenwinkelberechnen(u.Co, T1o, 2);
                const float ende = bogenwinkelberechnen(u.Co, T2o, 2);
                bogenpunkte(p, u.Co, w.R + hap / 2, anfang, ende, true);
                u.startwinkel = anfang, u.endwinkel = ende;
            }
            p.push_back(T2o);
        } else {
            p.push_back(u.F);
        }
        if (variante == 0)
            p.insert(p.end(), {{xR, yTR}, {xR, yBR}});
        else if (variante == 1)
            p.insert(p.end(), {{xR, yTR}, {xR, yTR - hkr}, {aR, yTR - hkr}});
        else
            p.insert(p.end(), {{xR, yTR}, {xR, yTR - hkr}});
        p.insert(p.end(), {{aR, 0}, PB, T2u});
        if (w.typ == 2) {
            if (u.unterbogen) {
                // The outline is on its way back from right to left here, so the angle rises, for
                // example from 85 to 95. This pair replaces the one of the upper arc.
                const float anfang = bogenwinkelberechnen(u.Cu, T2u, 2);
                const float ende = 180.0f - bogenwinkelberechnen(u.Cu, T1u, 2);
                bogenpunkte(p, u.Cu, w.R - hap / 2, anfang, ende, false);
                u.startwinkel = anfang, u.endwinkel = ende;
            }
            // Both edges take the pair current now, in ascending order.
            float s = u.startwinkel, e = u.endwinkel;
            // The swap matters when only the upper arc exists, since its pair is stored falling,
            // such as 100 and 80.
            if (s > e)
                std::swap(s, e);
            if (u.oberbogen)
                u.boegen.push_back({u.Co, w.R + hap / 2, s, e});
            if (u.unterbogen)
                u.boegen.push_back({u.Cu, w.R - hap / 2, s, e});
        } else {
            const float anfang = bogenwinkelberechnen(u.Cu, T2u, 4);
            const float ende = bogenwinkelberechnen(u.Cu, T1u, 4);
            bogenpunkte(p, u.Cu, w.R, anfang, ende, false);
            u.startwinkel = anfang, u.endwinkel = ende;
            u.boegen.push_back({u.Cu, w.R, anfang, ende});
        }
        break;
    }
    case 6: {
        const double au = w.alphau;
        u.yTL = u.yTR = ha;
        // The belly starts symmetric to the larger support.
        double bL = iL, bR = iR;
        // The smaller support takes over the larger one's inner edge, mirrored, which keeps the
        // belly centred on mid-span. With L = 20000, AL = 200 and AR = 400, bR is 9800 and bL
        // moves from -9900 to -9800.
        if (w.AR > w.AL)
            bL = -bR;
        else if (w.AL > w.AR)
            bR = -bL;
        const Punkt PA{bL, 0}, PB{bR, 0};
        const Punkt PA2 = PA + 1000.0 * Punkt{cosg(au), -sing(au)};
        const Punkt PB2 = PB + 1000.0 * Punkt{-cosg(au), -sing(au)};
        u.U = schnitt(PA, PA2, PB, PB2);
        // With a hanging belly the inclination is reversed, so the cantilever undersides rise
        // outward from the supports.
        u.yBL = yanstelle({aL, 0}, {aL - 1000 * cosg(au), 1000 * sing(au)}, xL, ha);
        u.yBR = yanstelle({aR, 0}, {aR + 1000 * cosg(au), 1000 * sing(au)}, xR, ha);
        Punkt T1u = PA2, T2u = PB2;
        ausrundungberechnen(PA, PA2, PB, PB2, w.R, T1u, T2u, u.Mu, u.Cu);
        u.oberbogen = false;
        u.PA = PA, u.PB = PB, u.T1u = T1u, u.T2u = T2u;
        p = {T1u, PA, {aL, 0}};
        if (variante == 0)
            p.insert(p.end(), {{xL, u.yBL}, {xL, ha}, {xR, ha}, {xR, u.yBR}});
        else if (variante == 1)
            p.insert(p.end(), {{aL, ha - hkl}, {xL, ha - hkl}, {xL, ha}, {xR, ha}, {xR, ha - hkr}, {aR, ha - hkr}});
        else
            p.insert(p.end(), {{xL, ha - hkl}, {xL, ha}, {xR, ha}, {xR, ha - hkr}});
        p.insert(p.end(), {{aR, 0}, PB, T2u});
        // e belongs to the right tangent point and s to the left one, for example 275 and 265. The
        // outline walks down from e to s, while the stored arc keeps the ascending pair.
        const float e = bogenwinkelberechnen(u.Cu, T2u, 6), s = bogenwinkelberechnen(u.Cu, T1u, 6);
        bogenpunkte(p, u.Cu, w.R, e, s, true);
        u.startwinkel = s, u.endwinkel = e;
        u.boegen.push_back({u.Cu, w.R, s, e});
        break;
    }
    default: break;
    }
    return u;
}

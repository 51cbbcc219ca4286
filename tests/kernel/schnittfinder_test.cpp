// The intersection finders of the trim tools: a line at circles, turned
// ellipses and arcs (only the arc's span, or the whole outline for the circle
// trim), a line at polygons, Bézier curves and splines, two circles or arcs;
// crossings on the axes and at the origin, one crossing seen from
// neighbouring pieces counted once, close crossings kept apart, short arcs
// sampled finely.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "kernel/konstruktion/schnittfinder.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/konstruktion/trimmen.h"
#include "kernel/speicher/undo.h"
#include "layers/ansichten.h"
#include "platform/zustandsanmeldung.h"
#include "render/kurvenmaler.h"
#include "gemeinsam/meldeprotokoll.h"
#include "gemeinsam/zeichnungsbau.h"
#include "gemeinsam/zustandstest.h"

namespace {

// Point of the ellipse around c with radii rx, ry turned by dreh at the
// parameter angle t (degrees, counter-clockwise on the screen, y downward).
Punkt aufellipse(Punkt c, double rx, double ry, double dreh, double t)
{
    const double g = M_PI / 180.0;
    const double u = rx * std::cos(t * g), v = -ry * std::sin(t * g);
    return {c.x + std::cos(dreh * g) * u + std::sin(dreh * g) * v, c.y + std::cos(dreh * g) * v - std::sin(dreh * g) * u};
}

Punkt aufkreis(Punkt c, double r, double t) { return aufellipse(c, r, r, 0, t); }

// (u/rx)² + (v/ry)² of the point in the frame of the turned ellipse: 1 on it.
double ellipsenwert(Punkt p, Punkt c, double rx, double ry, double dreh)
{
    const double g = dreh * M_PI / 180.0;
    const double dx = p.x - c.x, dy = p.y - c.y;
    const double u = std::cos(g) * dx - std::sin(g) * dy;
    const double v = std::sin(g) * dx + std::cos(g) * dy;
    return (u / rx) * (u / rx) + (v / ry) * (v / ry);
}

// Distance of P from the infinite line AB.
double linienabstand(Punkt p, Punkt a, Punkt b)
{
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
}

// The result the finder left: its count and the kept points.
struct Ergebnis
{
    int32_t anzahl = 0;
    std::vector<Punkt> punkte;
};

Ergebnis ergebnis()
{
    Ergebnis e{global.schnittanzahl, {}};
    if (e.anzahl >= 1)
        e.punkte.push_back({global.schnittpunkt1x, global.schnittpunkt1y});
    if (e.anzahl >= 2)
        e.punkte.push_back({global.schnittpunkt2x, global.schnittpunkt2y});
    return e;
}

// The kept points are the expected ones, in any order.
void punkteerwarten(const Ergebnis &ist, const std::vector<Punkt> &soll, double toleranz)
{
    ASSERT_EQ(ist.punkte.size(), soll.size());
    std::vector<bool> vergeben(soll.size(), false);
    for (const Punkt &p : ist.punkte) {
        bool gefunden = false;
        for (std::size_t i = 0; i < soll.size() && !gefunden; ++i)
            if (!vergeben[i] && std::fabs(p.x - soll[i].x) <= toleranz && std::fabs(p.y - soll[i].y) <= toleranz)
                vergeben[i] = gefunden = true;
        EXPECT_TRUE(gefunden) << "unexpected point (" << p.x << ", " << p.y << ")";
    }
}


class SchnittfinderTest : public Zustandstest, public Zeichnungsbau
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        systemkerninitialisieren();
        LoadSystemTexts();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.linienstil = 1;
        global.undotiefe = 50;
        global.funktion = 104;
        undoschrittanlegen();
    }
};

// --- Line at circle, ellipse and arc ------------------------------------------------

struct Liniebogenfall
{
    const char *name;
    Punkt a1, a2;  // the line
    Punkt mitte;
    double rx, ry;
    float start, ende, dreh;
    uint16_t funktion;
    std::vector<Punkt> erwartet;
    double toleranz;
};

void PrintTo(const Liniebogenfall &f, std::ostream *os) { *os << f.name; }

class LinieBogenTabelle : public SchnittfinderTest, public ::testing::WithParamInterface<Liniebogenfall>
{
};

TEST_P(LinieBogenTabelle, FindetDieSchnitte)
{
    const Liniebogenfall &f = GetParam();
    const int32_t l = linie(f.a1, f.a2);
    const int32_t b = bogen(f.mitte, f.rx, f.ry, f.start, f.ende, f.dreh);
    global.funktion = f.funktion;
    global.schnittanzahl = 7;
    liniebogenschneiden(l, b);
    const Ergebnis e = ergebnis();
    EXPECT_EQ(e.anzahl, static_cast<int32_t>(f.erwartet.size()));
    punkteerwarten(e, f.erwartet, f.toleranz);
}

const Punkt o{0, 0};

INSTANTIATE_TEST_SUITE_P(
    Faelle, LinieBogenTabelle,
    ::testing::Values(
        // Crossings on the axes count like any other (no zero test on the coordinates).
        Liniebogenfall{"auf_der_x_achse", {-20, 0}, {20, 0}, o, 10, 10, 0, 0, 0, 104, {{-10, 0}, {10, 0}}, 1e-9},
        Liniebogenfall{"auf_der_y_achse", {0, -20}, {0, 20}, o, 10, 10, 0, 0, 0, 104, {{0, -10}, {0, 10}}, 1e-9},
        // A short line is extended to meet the circle; the crossings lie between samples.
        Liniebogenfall{"kurze_linie_verlaengert", {1, -3}, {2, -3}, o, 10, 10, 0, 0, 0, 104,
                       {{-std::sqrt(91.0), -3}, {std::sqrt(91.0), -3}}, 1e-3},
        // A tangent is met by several neighbouring chords: one crossing, on the circle.
        Liniebogenfall{"tangente", {-20, -10}, {20, -10}, o, 10, 10, 0, 0, 0, 104, {{0, -10}}, 1e-9},
        Liniebogenfall{"verfehlt", {-20, -12}, {20, -12}, o, 10, 10, 0, 0, 0, 104, {}, 0},
        // Two crossings less than one drawing unit apart on a small circle stay two.
        Liniebogenfall{"kleiner_kreis", {90, 50}, {110, 50}, {100, 50}, 0.4, 0.4, 0, 0, 0, 104,
                       {{99.6, 50}, {100.4, 50}}, 1e-9},
        // An ellipse 20 x 10 turned by 90 degrees, cut by y = -10 at the parameter angles 60 and 300.
        Liniebogenfall{"gedrehte_ellipse", {-30, -10}, {30, -10}, o, 20, 10, 0, 0, 90, 104,
                       {{-8.660254037844386, -10}, {8.660254037844386, -10}}, 1e-9},
        // Only the arc's span counts: 0..90 meets x = 5 at 60 degrees only.
        Liniebogenfall{"bogen_nur_seine_spanne", {5, -20}, {5, 20}, o, 10, 10, 0, 90, 0, 104,
                       {aufkreis(o, 10, 60)}, 1e-9},
        Liniebogenfall{"bogen_beide_in_der_spanne", {-20, -5}, {20, -5}, o, 10, 10, 0, 180, 0, 104,
                       {aufkreis(o, 10, 30), aufkreis(o, 10, 150)}, 1e-9},
        Liniebogenfall{"bogen_auf_der_anderen_seite", {-20, -5}, {20, -5}, o, 10, 10, 200, 340, 0, 104, {}, 0},
        // The circle trim at a line (tool 106) cuts the whole outline, whatever the arc's span.
        Liniebogenfall{"kreistrimmen_ganzer_umriss", {5, -20}, {5, 20}, o, 10, 10, 0, 90, 0, 106,
                       {aufkreis(o, 10, 60), aufkreis(o, 10, 300)}, 1e-9},
        // A line without length has no carrying line.
        Liniebogenfall{"linie_ohne_laenge", {5, 0}, {5, 0}, o, 10, 10, 0, 0, 0, 104, {}, 0}),
    [](const auto &info) { return std::string(info.param.name); });

struct Ellipsenfall
{
    const char *name;
    Punkt mitte;
    double rx, ry;
    float dreh;
    Punkt a1, a2;
};

void PrintTo(const Ellipsenfall &f, std::ostream *os) { *os << f.name; }

class LinieEllipseTabelle : public SchnittfinderTest, public ::testing::WithParamInterface<Ellipsenfall>
{
};

// Both crossings lie on the turned ellipse and on the line.
TEST_P(LinieEllipseTabelle, SchnitteLiegenAufBeiden)
{
    const Ellipsenfall &f = GetParam();
    const int32_t l = linie(f.a1, f.a2);
    const int32_t b = bogen(f.mitte, f.rx, f.ry, 0, 0, f.dreh);
    liniebogenschneiden(l, b);
    const Ergebnis e = ergebnis();
    ASSERT_EQ(e.anzahl, 2);
    for (const Punkt &p : e.punkte) {
        EXPECT_NEAR(ellipsenwert(p, f.mitte, f.rx, f.ry, f.dreh), 1.0, 1e-4);
        EXPECT_LT(linienabstand(p, f.a1, f.a2), 1e-6);
    }
    EXPECT_GT(std::hypot(e.punkte[0].x - e.punkte[1].x, e.punkte[0].y - e.punkte[1].y), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LinieEllipseTabelle,
    ::testing::Values(Ellipsenfall{"gedreht_30", {5, 5}, 20, 10, 30, {-30, 0}, {30, 3}},
                      Ellipsenfall{"gedreht_135_steil", {-40, 20}, 30, 8, 135, {-45, -10}, {-38, 50}},
                      Ellipsenfall{"ungedreht_schraeg", {100, 100}, 50, 20, 0, {60, 80}, {140, 125}}),
    [](const auto &info) { return std::string(info.param.name); });

// An arc shorter than 10 degrees is walked in tenth-degree chords, so a
// crossing between whole degrees lies on the arc far closer than a
// whole-degree chord (0.004 away here) would put it.
TEST_F(SchnittfinderTest, KurzerBogenWirdFeinAbgetastet)
{
    const Punkt mitte{0, 0};
    const Punkt ziel = aufkreis(mitte, 100, 42.55);
    const int32_t b = bogen(mitte, 100, 100, 40, 49);
    const int32_t l = linie(mitte, {2 * ziel.x, 2 * ziel.y});
    liniebogenschneiden(l, b);
    const Ergebnis e = ergebnis();
    ASSERT_EQ(e.anzahl, 1);
    EXPECT_NEAR(std::hypot(e.punkte[0].x, e.punkte[0].y), 100.0, 1e-4);
    EXPECT_LT(linienabstand(e.punkte[0], mitte, ziel), 1e-9);
}

TEST_F(SchnittfinderTest, FalscheArtenFindenNichts)
{
    const int32_t l = linie({-20, 0}, {20, 0});
    const int32_t k = kreis({0, 0}, 10);
    const int32_t p = polygon({{-5, -5}, {5, 5}});
    struct Fall
    {
        void (*finder)(int32_t, int32_t);
        int32_t a, b;
    };
    const Fall faelle[] = {{liniebogenschneiden, k, l}, {liniebogenschneiden, l, p}, {liniebogenschneiden, l, 0},
                           {liniebogenschneiden, 99, k}, {liniekurveschneiden, l, k}, {liniekurveschneiden, k, p},
                           {liniekurveschneiden, l, -1}, {boegenschneiden, k, l},    {boegenschneiden, l, k}};
    for (const Fall &f : faelle) {
        global.schnittanzahl = 5;
        f.finder(f.a, f.b);
        EXPECT_EQ(global.schnittanzahl, 0) << f.a << " " << f.b;
    }
}

// --- Line at polygon and curve ----------------------------------------------------------

struct Polygonfall
{
    const char *name;
    Punkt a1, a2;
    std::vector<Punkt> ecken;
    std::vector<Punkt> erwartet;
};

void PrintTo(const Polygonfall &f, std::ostream *os) { *os << f.name; }

class LiniePolygonTabelle : public SchnittfinderTest, public ::testing::WithParamInterface<Polygonfall>
{
};

TEST_P(LiniePolygonTabelle, SchnitteJeKante)
{
    const Polygonfall &f = GetParam();
    const int32_t l = linie(f.a1, f.a2);
    const int32_t p = polygon(f.ecken);
    liniekurveschneiden(l, p);
    const Ergebnis e = ergebnis();
    EXPECT_EQ(e.anzahl, static_cast<int32_t>(f.erwartet.size()));
    punkteerwarten(e, f.erwartet, 1e-9);
}

const std::vector<Punkt> zickzack{{0, 0}, {10, -10}, {20, 0}, {30, -10}};

INSTANTIATE_TEST_SUITE_P(
    Faelle, LiniePolygonTabelle,
    ::testing::Values(
        // Three crossings: the first two are kept.
        Polygonfall{"drei_schnitte", {-5, -5}, {0, -5}, zickzack, {{5, -5}, {15, -5}}},
        // Through a corner: both edges meet it, it counts once.
        Polygonfall{"durch_die_ecken", {-5, -10}, {0, -10}, zickzack, {{10, -10}, {30, -10}}},
        // The closed outline's first corner is met by its first and its closing edge.
        Polygonfall{"geschlossen_erste_ecke", {-20, -20}, {20, 20},
                    {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}, {-10, -10}}, {{-10, -10}, {10, 10}}},
        // A crossing exactly at the drawing origin is a crossing.
        Polygonfall{"im_ursprung", {0, -20}, {0, 20}, {{-10, -10}, {10, 10}}, {{0, 0}}},
        // Crossings within one drawing unit of each other stay two.
        Polygonfall{"nah_beieinander", {-5, -0.5}, {5, -0.5}, {{0, 0}, {0.3, -1}, {0.6, 0}},
                    {{0.15, -0.5}, {0.45, -0.5}}},
        Polygonfall{"parallel", {0, -5}, {10, -5}, {{0, 0}, {10, 0}}, {}},
        Polygonfall{"neben_der_kante", {20, -5}, {20, 5}, {{0, 0}, {10, 0}}, {}},
        Polygonfall{"linie_ohne_laenge", {5, -5}, {5, -5}, zickzack, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// A curve symmetric about x = mitte, cut by a horizontal line: two crossings
// on the line, mirror images of each other.
void symmetrischeschnitteerwarten(double mitte, double y, double linkerrand)
{
    const Ergebnis e = ergebnis();
    ASSERT_EQ(e.anzahl, 2);
    const double links = std::min(e.punkte[0].x, e.punkte[1].x);
    const double rechts = std::max(e.punkte[0].x, e.punkte[1].x);
    EXPECT_GT(links, linkerrand);
    EXPECT_LT(links, mitte - 1);
    EXPECT_NEAR(links + rechts, 2 * mitte, 1e-6);
    for (const Punkt &p : e.punkte)
        EXPECT_NEAR(p.y, y, 1e-9);
}

// Distance of P from the polyline 1..n of the curve painter's buffer.
double polylinienabstand(Punkt p)
{
    double bester = HUGE_VAL;
    for (int32_t i = 1; i < global.kurvenpunktanzahl; ++i) {
        const Punkt a{global.kurvenpunktex[i], global.kurvenpunktey[i]};
        const Punkt b{global.kurvenpunktex[i + 1], global.kurvenpunktey[i + 1]};
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        bester = std::min(bester, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    return bester;
}

// The crossings lie on the curve as the painter flattens it, one on each side.
TEST_F(SchnittfinderTest, LinieAnBezierkurve)
{
    const int32_t l = linie({90, 90}, {95, 90});
    const int32_t k = bezier({100, 100}, {100, 80}, {120, 80}, {120, 100});
    global.kurvennurberechnen = 1;
    liniekurveschneiden(l, k);
    // The curve painter is left painting.
    EXPECT_EQ(global.kurvennurberechnen, 0);
    const Ergebnis e = ergebnis();
    ASSERT_EQ(e.anzahl, 2);
    global.kurvennurberechnen = 1;
    bezierzeichnen(nullptr, 0, 100, 100, 100, 80, 120, 80, 120, 100, 0, 0, QString(), 0, 0, 0);
    ASSERT_GT(global.kurvenpunktanzahl, 4);
    for (const Punkt &p : e.punkte) {
        EXPECT_NEAR(p.y, 90, 1e-9);
        EXPECT_LT(polylinienabstand(p), 1e-9);
    }
    EXPECT_LT(std::min(e.punkte[0].x, e.punkte[1].x), 110);
    EXPECT_GT(std::max(e.punkte[0].x, e.punkte[1].x), 110);
}

TEST_F(SchnittfinderTest, LinieAnSplineDurchPunkte)
{
    const int32_t l = linie({90, 95}, {150, 95});
    const int32_t k = spline({{100, 100}, {110, 90}, {120, 90}, {130, 100}}, 1);
    liniekurveschneiden(l, k);
    EXPECT_EQ(global.kurvennurberechnen, 0);
    symmetrischeschnitteerwarten(115, 95, 100);
}

// --- Two circles and arcs ------------------------------------------------------------

struct Bogenangabe
{
    Punkt mitte;
    double rx, ry;
    float start = 0, ende = 0, dreh = 0;
};

struct Boegenfall
{
    const char *name;
    Bogenangabe a, b;
    std::vector<Punkt> erwartet;
    bool pause;
};

void PrintTo(const Boegenfall &f, std::ostream *os) { *os << f.name; }

class BoegenTabelle : public SchnittfinderTest, public ::testing::WithParamInterface<Boegenfall>
{
};

TEST_P(BoegenTabelle, FindetDieSchnitte)
{
    const Boegenfall &f = GetParam();
    Meldeprotokoll fenster;
    fenster.anmelden();
    const int32_t a = bogen(f.a.mitte, f.a.rx, f.a.ry, f.a.start, f.a.ende, f.a.dreh);
    const int32_t b = bogen(f.b.mitte, f.b.rx, f.b.ry, f.b.start, f.b.ende, f.b.dreh);
    global.schnittanzahl = 9;
    boegenschneiden(a, b);
    const Ergebnis e = ergebnis();
    EXPECT_EQ(e.anzahl, static_cast<int32_t>(f.erwartet.size()));
    punkteerwarten(e, f.erwartet, 1e-9);
    EXPECT_EQ(fenster.zahlen("pause"), f.pause ? std::vector<int>{10} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BoegenTabelle,
    ::testing::Values(
        // Crossings on sample points of both circles: each met by four chord pairs, counted once.
        Boegenfall{"zwei_schnitte", {o, 10, 10}, {{10, 0}, 10, 10}, {aufkreis(o, 10, 60), aufkreis(o, 10, 300)},
                   false},
        Boegenfall{"beruehrend_aussen", {o, 10, 10}, {{20, 0}, 10, 10}, {{10, 0}}, false},
        Boegenfall{"beruehrend_innen", {o, 10, 10}, {{5, 0}, 5, 5}, {{10, 0}}, false},
        Boegenfall{"konzentrisch", {o, 10, 10}, {o, 5, 5}, {}, false},
        Boegenfall{"verfehlt", {o, 10, 10}, {{12, 12}, 3, 3}, {}, false},
        Boegenfall{"bogen_nur_seine_spanne", {o, 10, 10, 0, 180}, {{10, 0}, 10, 10}, {aufkreis(o, 10, 60)}, false},
        // Boxes apart: a short wait, nothing found.
        Boegenfall{"weit_auseinander", {o, 10, 10}, {{50, 0}, 10, 10}, {}, true}),
    [](const auto &info) { return std::string(info.param.name); });

// Crossings between sample points lie on both circles within the chords' sag.
TEST_F(SchnittfinderTest, KreiseZwischenDenAbtastpunkten)
{
    const int32_t a = kreis({0, 0}, 10);
    const int32_t b = kreis({12, 3}, 7);
    boegenschneiden(a, b);
    const Ergebnis e = ergebnis();
    ASSERT_EQ(e.anzahl, 2);
    for (const Punkt &p : e.punkte) {
        EXPECT_NEAR(std::hypot(p.x, p.y), 10.0, 2e-3);
        EXPECT_NEAR(std::hypot(p.x - 12, p.y - 3), 7.0, 2e-3);
    }
    EXPECT_GT(std::hypot(e.punkte[0].x - e.punkte[1].x, e.punkte[0].y - e.punkte[1].y), 1.0);
}

// Two crossed ellipses meet four times: all are counted, the first two kept.
TEST_F(SchnittfinderTest, EllipsenSchneidenSichViermal)
{
    const int32_t a = bogen({0, 0}, 20, 10, 0, 0);
    const int32_t b = bogen({0, 0}, 10, 20, 0, 0);
    boegenschneiden(a, b);
    const Ergebnis e = ergebnis();
    EXPECT_EQ(e.anzahl, 4);
    ASSERT_EQ(e.punkte.size(), 2u);
    const double s = 20.0 / std::sqrt(5.0); // |x| = |y| at the crossings
    for (const Punkt &p : e.punkte) {
        EXPECT_NEAR(std::fabs(p.x), s, 1e-2);
        EXPECT_NEAR(std::fabs(p.y), s, 1e-2);
    }
}

} // namespace

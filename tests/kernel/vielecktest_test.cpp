// Point-in-polygon and polygon-rectangle overlap with both fill rules:
// convex and concave outlines, the pentagram that tells the rules apart,
// touching without overlap, enclosure either way, crossing edges, empty and
// degenerate input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometrie/vielecktest.h"

namespace vielecktest_test {
namespace {

struct Vieleck
{
    std::vector<double> x, y;
    int32_t n() const { return static_cast<int32_t>(x.size()); }
};

Vieleck vieleck(std::initializer_list<std::pair<double, double>> punkte)
{
    Vieleck v;
    for (const auto &[px, py] : punkte) {
        v.x.push_back(px);
        v.y.push_back(py);
    }
    return v;
}

// Square 0..10 counter-clockwise.
const Vieleck quadrat = vieleck({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
// The same square clockwise.
const Vieleck quadratcw = vieleck({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
// An L: the square 0..10 without its upper right quarter 5..10 x 5..10.
const Vieleck lform = vieleck({{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}});
// Pentagram drawn in one stroke around the centre (0, 0), radius 10: the
// inner pentagon is covered twice.
Vieleck pentagramm()
{
    Vieleck v;
    for (int k = 0; k < 5; ++k) {
        const double w = (90.0 + 144.0 * k) * M_PI / 180.0;
        v.x.push_back(10 * std::cos(w));
        v.y.push_back(10 * std::sin(w));
    }
    return v;
}
// Two squares in one outline, the second traversed the other way round:
// a bow tie crossing at (5, 5).
const Vieleck schleife = vieleck({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
// Square 0..10 with a square hole 3..7 cut through a slit along y = 3
// (the hole runs clockwise, the outer ring counter-clockwise).
const Vieleck lochquadrat = vieleck(
    {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 3}, {3, 7}, {7, 7}, {7, 3}, {3, 3}});
// Two overlapping squares in one outline, same direction: the overlap
// 5..10 x 5..10 is covered twice.
const Vieleck doppelquadrat =
    vieleck({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}});

struct Punktfall
{
    const char *name;
    const Vieleck *v;
    double px, py;
    bool geradeungerade, nichtnull;
};

class PunktImVieleck : public ::testing::TestWithParam<Punktfall>
{
};

TEST_P(PunktImVieleck, NachBeidenRegeln)
{
    const Punktfall &f = GetParam();
    EXPECT_EQ(punktimvieleck(f.v->x.data(), f.v->y.data(), f.v->n(), {f.px, f.py}, Fuellregel::geradeungerade),
              f.geradeungerade);
    EXPECT_EQ(punktimvieleck(f.v->x.data(), f.v->y.data(), f.v->n(), {f.px, f.py}, Fuellregel::nichtnull),
              f.nichtnull);
}

const Vieleck stern = pentagramm();

INSTANTIATE_TEST_SUITE_P(
    Tabelle, PunktImVieleck,
    ::testing::Values(Punktfall{"quadratmitte", &quadrat, 5, 5, true, true},
                      Punktfall{"quadratcwmitte", &quadratcw, 5, 5, true, true},
                      Punktfall{"quadratlinksdaneben", &quadrat, -0.001, 5, false, false},
                      Punktfall{"quadratrechtsdaneben", &quadrat, 10.001, 5, false, false},
                      Punktfall{"quadratoben", &quadrat, 5, 10.5, false, false},
                      Punktfall{"quadratueberecke", &quadrat, 20, 20, false, false},
                      Punktfall{"hoehedereckeaussen", &quadrat, -5, 10, false, false},
                      Punktfall{"lformfuss", &lform, 8, 2, true, true},
                      Punktfall{"lformausschnitt", &lform, 8, 8, false, false},
                      Punktfall{"lformschenkel", &lform, 2, 8, true, true},
                      Punktfall{"sternmitte", &stern, 0, 0, false, true},
                      Punktfall{"sternspitze", &stern, 0, 8, true, true},
                      Punktfall{"sternzwischenspitzen", &stern, 0, -8, false, false},
                      Punktfall{"schleifelinks", &schleife, 2, 5, true, true},
                      Punktfall{"schleiferechts", &schleife, 8, 5, true, true},
                      Punktfall{"schleifeoben", &schleife, 5, 8, false, false},
                      Punktfall{"lochring", &lochquadrat, 1, 5, true, true},
                      Punktfall{"lochmitte", &lochquadrat, 5, 5, false, false},
                      Punktfall{"doppeltueberdeckt", &doppelquadrat, 7, 7, false, true},
                      Punktfall{"einfachueberdeckt", &doppelquadrat, 2, 2, true, true},
                      Punktfall{"zweitesquadrat", &doppelquadrat, 12, 12, true, true}),
    [](const ::testing::TestParamInfo<Punktfall> &i) { return std::string(i.param.name); });

TEST(PunktImVieleck, RandfolgtEinerHalboffenenRegel)
{
    // Each boundary point belongs to exactly one of two squares sharing the
    // edge, so a click on a common edge picks one, never both or none.
    const Vieleck rechts = vieleck({{10, 0}, {20, 0}, {20, 10}, {10, 10}});
    for (double py : {0.0, 2.5, 5.0, 9.999}) {
        const bool a = punktimvieleck(quadrat.x.data(), quadrat.y.data(), 4, {10, py}, Fuellregel::nichtnull);
        const bool b = punktimvieleck(rechts.x.data(), rechts.y.data(), 4, {10, py}, Fuellregel::nichtnull);
        EXPECT_NE(a, b) << py;
    }
}

TEST(PunktImVieleck, WenigerAlsDreiPunkteSindLeer)
{
    const Vieleck zwei = vieleck({{0, 0}, {10, 10}});
    EXPECT_FALSE(punktimvieleck(zwei.x.data(), zwei.y.data(), 2, {5, 5}, Fuellregel::nichtnull));
    EXPECT_FALSE(punktimvieleck(zwei.x.data(), zwei.y.data(), 0, {5, 5}, Fuellregel::nichtnull));
    EXPECT_FALSE(punktimvieleck(nullptr, nullptr, 4, {5, 5}, Fuellregel::nichtnull));
    // Three points on one line enclose nothing.
    const Vieleck linie = vieleck({{0, 0}, {5, 5}, {10, 10}});
    EXPECT_FALSE(punktimvieleck(linie.x.data(), linie.y.data(), 3, {5, 5}, Fuellregel::nichtnull));
    EXPECT_FALSE(punktimvieleck(linie.x.data(), linie.y.data(), 3, {2, 3}, Fuellregel::geradeungerade));
}

TEST(PunktImVieleck, NichtEndlicherPunktIstAussen)
{
    EXPECT_FALSE(punktimvieleck(quadrat.x.data(), quadrat.y.data(), 4, {NAN, 5}, Fuellregel::nichtnull));
    EXPECT_FALSE(punktimvieleck(quadrat.x.data(), quadrat.y.data(), 4, {5, NAN}, Fuellregel::nichtnull));
}

struct Rechteckfall
{
    const char *name;
    const Vieleck *v;
    double xmin, ymin, xmax, ymax;
    bool geradeungerade, nichtnull;
};

class VieleckRechteck : public ::testing::TestWithParam<Rechteckfall>
{
};

TEST_P(VieleckRechteck, NachBeidenRegeln)
{
    const Rechteckfall &f = GetParam();
    EXPECT_EQ(vieleckrechteckueberlappen(f.v->x.data(), f.v->y.data(), f.v->n(), {f.xmin, f.ymin, f.xmax, f.ymax},
                                         Fuellregel::geradeungerade),
              f.geradeungerade);
    EXPECT_EQ(vieleckrechteckueberlappen(f.v->x.data(), f.v->y.data(), f.v->n(), {f.xmin, f.ymin, f.xmax, f.ymax},
                                         Fuellregel::nichtnull),
              f.nichtnull);
}

// A kite whose slanted edges cross the rectangle 4..6 x -10..20 while none
// of its points lies in the rectangle and none of the rectangle's corners in it.
const Vieleck raute = vieleck({{-10, 5}, {0, 0}, {20, 5}, {0, 10}});
// A spike: out to (20, 5) and back along the same line, then round a
// square that lies away from it.
const Vieleck stachel = vieleck({{0, 0}, {0, 5}, {20, 5}, {0, 5}, {0, 10}, {-10, 10}, {-10, 0}});

INSTANTIATE_TEST_SUITE_P(
    Tabelle, VieleckRechteck,
    ::testing::Values(
        Rechteckfall{"teilweise", &quadrat, 5, 5, 15, 15, true, true},
        Rechteckfall{"teilweisecw", &quadratcw, 5, 5, 15, 15, true, true},
        Rechteckfall{"getrennt", &quadrat, 11, 11, 20, 20, false, false},
        Rechteckfall{"kanteberuehrt", &quadrat, 10, 0, 20, 10, false, false},
        Rechteckfall{"kanteteilweiseberuehrt", &quadrat, 10, 3, 20, 7, false, false},
        Rechteckfall{"untenberuehrt", &quadrat, 2, -5, 8, 0, false, false},
        Rechteckfall{"eckeberuehrt", &quadrat, 10, 10, 20, 20, false, false},
        Rechteckfall{"knappueberlappt", &quadrat, 9.999, 9.999, 20, 20, true, true},
        Rechteckfall{"rechteckimvieleck", &quadrat, 2, 2, 3, 3, true, true},
        Rechteckfall{"rechteckdecktvieleck", &quadrat, 0, 0, 10, 10, true, true},
        Rechteckfall{"vieleckimrechteck", &quadrat, -100, -100, 100, 100, true, true},
        Rechteckfall{"kreuz", &quadrat, 4, -5, 6, 15, true, true},
        Rechteckfall{"kantenkreuzenohnepunkte", &raute, 4, -10, 6, 20, true, true},
        Rechteckfall{"lformausschnitt", &lform, 6, 6, 9, 9, false, false},
        Rechteckfall{"lformausschnittberuehrt", &lform, 5, 5, 10, 10, false, false},
        Rechteckfall{"lformueberragt", &lform, 4, 4, 9, 9, true, true},
        Rechteckfall{"sternmitte", &stern, -1, -1, 1, 1, false, true},
        Rechteckfall{"sternspitze", &stern, -0.5, 7, 0.5, 8, true, true},
        Rechteckfall{"sternganz", &stern, -20, -20, 20, 20, true, true},
        Rechteckfall{"sternzwischenspitzen", &stern, -0.5, -9, 0.5, -8, false, false},
        Rechteckfall{"schleifekreuzung", &schleife, 4, 4, 6, 6, true, true},
        Rechteckfall{"schleifeoben", &schleife, 4, 7, 6, 9, false, false},
        Rechteckfall{"lochinnen", &lochquadrat, 4, 4, 6, 6, false, false},
        Rechteckfall{"lochgenau", &lochquadrat, 3, 3, 7, 7, false, false},
        Rechteckfall{"lochundring", &lochquadrat, 2, 4, 6, 6, true, true},
        Rechteckfall{"doppeltueberdeckt", &doppelquadrat, 6, 6, 9, 9, false, true},
        Rechteckfall{"doppeltundeinfach", &doppelquadrat, 6, 6, 11, 9, true, true},
        Rechteckfall{"stachelhatkeineflaeche", &stachel, 5, 2, 15, 8, false, false},
        Rechteckfall{"stachelundflaeche", &stachel, -5, 2, 15, 8, true, true},
        Rechteckfall{"leerbreite", &quadrat, 5, 2, 5, 8, false, false},
        Rechteckfall{"leerhoehe", &quadrat, 2, 5, 8, 5, false, false},
        Rechteckfall{"verkehrt", &quadrat, 8, 8, 2, 2, false, false},
        Rechteckfall{"nan", &quadrat, NAN, 2, 8, 8, false, false}),
    [](const ::testing::TestParamInfo<Rechteckfall> &i) { return std::string(i.param.name); });

TEST(VieleckRechteck, WenigerAlsDreiPunkteHabenKeineFlaeche)
{
    const Vieleck zwei = vieleck({{0, 0}, {10, 10}});
    EXPECT_FALSE(vieleckrechteckueberlappen(zwei.x.data(), zwei.y.data(), 2, {2, 2, 8, 8}, Fuellregel::nichtnull));
    EXPECT_FALSE(vieleckrechteckueberlappen(zwei.x.data(), zwei.y.data(), 1, {-5, -5, 5, 5}, Fuellregel::nichtnull));
    EXPECT_FALSE(vieleckrechteckueberlappen(nullptr, nullptr, 0, {2, 2, 8, 8}, Fuellregel::nichtnull));
    const Vieleck linie = vieleck({{0, 0}, {5, 5}, {10, 10}});
    EXPECT_FALSE(vieleckrechteckueberlappen(linie.x.data(), linie.y.data(), 3, {2, 2, 8, 8}, Fuellregel::nichtnull));
    EXPECT_FALSE(
        vieleckrechteckueberlappen(linie.x.data(), linie.y.data(), 3, {2, 2, 8, 8}, Fuellregel::geradeungerade));
}

TEST(VieleckRechteck, WiederholtePunkteStoerenNicht)
{
    // Closing repeat and doubled points, as outlines from the point buffer carry them.
    const Vieleck v = vieleck({{0, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_TRUE(vieleckrechteckueberlappen(v.x.data(), v.y.data(), v.n(), {5, 5, 15, 15}, Fuellregel::nichtnull));
    EXPECT_FALSE(vieleckrechteckueberlappen(v.x.data(), v.y.data(), v.n(), {10, 0, 15, 15}, Fuellregel::nichtnull));
    EXPECT_TRUE(punktimvieleck(v.x.data(), v.y.data(), v.n(), {5, 5}, Fuellregel::geradeungerade));
}

TEST(VieleckRechteck, GrossesVieleck)
{
    // A circle of 32768 points: boxes just inside, across and just outside its rim.
    const int32_t n = 32768;
    std::vector<double> x(n), y(n);
    for (int32_t i = 0; i < n; ++i) {
        x[i] = 1000 * std::cos(2 * M_PI * i / n);
        y[i] = 1000 * std::sin(2 * M_PI * i / n);
    }
    EXPECT_TRUE(vieleckrechteckueberlappen(x.data(), y.data(), n, {-10, -10, 10, 10}, Fuellregel::nichtnull));
    EXPECT_TRUE(vieleckrechteckueberlappen(x.data(), y.data(), n, {990, -1, 1010, 1}, Fuellregel::nichtnull));
    EXPECT_FALSE(vieleckrechteckueberlappen(x.data(), y.data(), n, {1001, -1, 1010, 1}, Fuellregel::nichtnull));
    EXPECT_FALSE(vieleckrechteckueberlappen(x.data(), y.data(), n, {720, 720, 800, 800}, Fuellregel::nichtnull));
    EXPECT_TRUE(punktimvieleck(x.data(), y.data(), n, {999, 0.5}, Fuellregel::geradeungerade));
    EXPECT_FALSE(punktimvieleck(x.data(), y.data(), n, {1000.5, 0}, Fuellregel::geradeungerade));
}

} // namespace

} // namespace vielecktest_test

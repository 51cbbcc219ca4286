// Clipping to a rectangle: segments (edges count as inside), infinite lines,
// and closed polygons in the shared point buffer, with the border stretches,
// the closing repeat, the counts and the bound of the buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "kernel/speicher/objektspeicher.h"
#include "kernel/konstruktion/zuschneiden.h"

namespace zuschneiden_test {
namespace {

using Punkte = std::vector<std::pair<double, double>>;

class ZuschneidenTest : public ::testing::Test
{
protected:
    void SetUp() override { speicher = TObjektspeicher{}; }
    void TearDown() override { speicher = TObjektspeicher{}; }

    // Points 1..n of the buffer; the outline's first point is repeated at the end.
    static int32_t umrisssetzen(const Punkte &punkte)
    {
        int32_t i = 0;
        for (const auto &[x, y] : punkte) {
            ++i;
            speicher.punktex[i] = x;
            speicher.punktey[i] = y;
        }
        ++i;
        speicher.punktex[i] = punkte.front().first;
        speicher.punktey[i] = punkte.front().second;
        speicher.punktanzahl = i;
        return i;
    }
    static Punkte puffer(int32_t von, int32_t bis)
    {
        Punkte p;
        for (int32_t i = von; i <= bis; ++i)
            p.emplace_back(speicher.punktex[i], speicher.punktey[i]);
        return p;
    }
    // Area of points 1..k taken as a closed outline.
    static double flaeche(int32_t k)
    {
        double summe = 0;
        for (int32_t i = 1; i <= k; ++i) {
            const int32_t j = i == k ? 1 : i + 1;
            summe += speicher.punktex[i] * speicher.punktey[j] - speicher.punktex[j] * speicher.punktey[i];
        }
        return std::fabs(summe) / 2;
    }
};

const double keinezahl = std::numeric_limits<double>::quiet_NaN();

} // namespace

// --- Region codes and segments ------------------------------------------------

TEST_F(ZuschneidenTest, Regionscodes)
{
    struct Fall
    {
        double x, y;
        uint8_t code;
    };
    const Fall faelle[] = {
        {2, 4, 0}, {0, 0, 0}, {4, 8, 0}, {2, 9, 8}, {2, -1, 4}, {5, 4, 2}, {-1, 4, 1},
        {5, 9, 10}, {-1, -1, 5}, {5, -1, 6}, {-1, 9, 9},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(regionscodeberechnen({f.x, f.y}, {0, 0, 4, 8}), f.code) << f.x << "," << f.y;
}

TEST_F(ZuschneidenTest, StreckenZuschneiden)
{
    struct Fall
    {
        const char *name;
        double ein[4];
        bool sichtbar;
        double aus[4];
    };
    // Rectangle 0..4 x 0..8.
    const Fall faelle[] = {
        {"innen", {1, 1, 3, 7}, true, {1, 1, 3, 7}},
        {"quer", {-10, 5, 10, 5}, true, {0, 5, 4, 5}},
        {"quer rueckwaerts", {10, 5, -10, 5}, true, {4, 5, 0, 5}},
        {"schraeg durch zwei Kanten", {-2, -2, 6, 10}, true, {0, 1, 4, 7}},
        {"ein Ende innen", {2, 4, 2, 20}, true, {2, 4, 2, 8}},
        {"auf der Kante", {0, 0, 4, 0}, true, {0, 0, 4, 0}},
        {"auf der rechten Kante", {4, -3, 4, 3}, true, {4, 0, 4, 3}},
        {"nur die Ecke", {-2, 2, 2, -2}, true, {0, 0, 0, 0}},
        {"ganz links", {-5, 1, -1, 7}, false, {-5, 1, -1, 7}},
        {"ganz oben", {1, 9, 3, 20}, false, {1, 9, 3, 20}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Punkt a{f.ein[0], f.ein[1]}, b{f.ein[2], f.ein[3]};
        EXPECT_EQ(liniezuschneiden(a, b, {0, 0, 4, 8}), f.sichtbar);
        EXPECT_NEAR(a.x, f.aus[0], 1e-12);
        EXPECT_NEAR(a.y, f.aus[1], 1e-12);
        EXPECT_NEAR(b.x, f.aus[2], 1e-12);
        EXPECT_NEAR(b.y, f.aus[3], 1e-12);
    }
}

TEST_F(ZuschneidenTest, StreckeNebenDerEckeWirdVerworfen)
{
    // Passes the corner (2, 2) outside: neither end shares a side, yet nothing is inside.
    Punkt a{-1, 3}, b{3, -1};
    EXPECT_FALSE(liniezuschneiden(a, b, {2, 2, 10, 10}));
    // Coordinates that are not numbers are refused as they are.
    a = {keinezahl, 1}, b = {2, 2};
    EXPECT_FALSE(liniezuschneiden(a, b, {0, 0, 4, 8}));
    EXPECT_EQ(b.x, 2);
}

// --- Infinite lines ------------------------------------------------------------

TEST_F(ZuschneidenTest, GeradenZuschneiden)
{
    struct Fall
    {
        const char *name;
        double rechteck[4];
        double ein[4];
        double aus[4];
    };
    const Fall faelle[] = {
        {"waagerecht", {0, 0, 100, 50}, {10, 3, 20, 3}, {0, 3, 100, 3}},
        {"senkrecht", {0, 0, 100, 50}, {30, 10, 30, 11}, {30, 0, 30, 50}},
        {"schraeg unten und oben", {0, 0, 100, 50}, {10, -10, 60, 40}, {20, 0, 70, 50}},
        {"schraeg links und rechts", {0, 0, 100, 50}, {-10, 10, 110, 40}, {0, 12.5, 100, 37.5}},
        // Through two corners only: nothing lies strictly inside an edge.
        {"Diagonale", {0, 0, 100, 50}, {0, 0, 100, 50}, {0, 0, 100, 50}},
        {"nur eine Ecke", {0, 0, 100, 50}, {-5, 5, 5, -5}, {-5, 5, 5, -5}},
        {"daneben", {0, 0, 100, 50}, {200, 0, 200, 10}, {200, 0, 200, 10}},
        // A crossing at the origin is a crossing like any other.
        {"durch den Ursprung", {-10, 0, 10, 5}, {0, -5, 0, 20}, {0, 0, 0, 5}},
        {"waagerecht durch den Ursprung", {-10, -5, 10, 5}, {3, 0, 4, 0}, {-10, 0, 10, 0}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Punkt a{f.ein[0], f.ein[1]}, b{f.ein[2], f.ein[3]};
        geradezuschneiden(a, b, {f.rechteck[0], f.rechteck[1], f.rechteck[2], f.rechteck[3]});
        EXPECT_NEAR(a.x, f.aus[0], 1e-9);
        EXPECT_NEAR(a.y, f.aus[1], 1e-9);
        EXPECT_NEAR(b.x, f.aus[2], 1e-9);
        EXPECT_NEAR(b.y, f.aus[3], 1e-9);
    }
}

// --- Polygons ------------------------------------------------------------------

TEST_F(ZuschneidenTest, PolygonUmrisse)
{
    struct Fall
    {
        const char *name;
        Punkte umriss;
        Punkte ergebnis;
    };
    // Rectangle 0..4 x 0..4.
    const Fall faelle[] = {
        // Each edge appends its end point, so the outline starts at the second point.
        {"innen", {{1, 1}, {3, 1}, {3, 3}, {1, 3}}, {{3, 1}, {3, 3}, {1, 3}, {1, 1}}},
        {"links abgeschnitten", {{-2, 1}, {2, 1}, {2, 3}, {-2, 3}}, {{0, 1}, {2, 1}, {2, 3}, {0, 3}}},
        // The rectangle lies wholly inside: its outline runs along the border.
        {"umschliesst", {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, {{4, 0}, {4, 4}, {0, 4}, {0, 0}}},
        // Leaves through the top, returns through the right side: the corner between.
        {"um die Ecke", {{2, 2}, {2, 7}, {7, 2}}, {{2, 4}, {4, 4}, {4, 2}, {2, 2}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const int32_t n = umrisssetzen(f.umriss);
        int32_t anzahl = -1;
        EXPECT_TRUE(polygonzuschneiden(n, anzahl, 0, 0, 4, 4));
        const int32_t k = static_cast<int32_t>(f.ergebnis.size());
        EXPECT_EQ(anzahl, k);
        EXPECT_EQ(speicher.punktanzahl, k + 1);
        EXPECT_EQ(puffer(1, k), f.ergebnis);
        EXPECT_EQ(puffer(k + 1, k + 1), puffer(1, 1));
    }
}

TEST_F(ZuschneidenTest, PolygonFlaechen)
{
    struct Fall
    {
        const char *name;
        Punkte umriss;
        double flaeche;
    };
    // Rectangle 0..10 x 0..10.
    const Fall faelle[] = {
        {"Ecke ueberlappt", {{6, 6}, {14, 6}, {14, 14}, {6, 14}}, 16},
        {"Raute", {{5, -2}, {12, 5}, {5, 12}, {-2, 5}}, 100 - 4 * 4.5},
        {"Raute andersherum", {{-2, 5}, {5, 12}, {12, 5}, {5, -2}}, 100 - 4 * 4.5},
        {"Band mit Kerbe", {{-5, 2}, {15, 2}, {15, 8}, {6, 8}, {6, 5}, {4, 5}, {4, 8}, {-5, 8}}, 60 - 6},
        {"Dreieck mit Spitze auf der Kante", {{0, 5}, {20, -5}, {20, 15}}, 100 - 2 * 0.5 * 10 * 5},
        {"Dreieck durch zwei Ecken", {{-10, 5}, {20, -10}, {20, 20}}, 100},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const int32_t n = umrisssetzen(f.umriss);
        int32_t anzahl = 0;
        ASSERT_TRUE(polygonzuschneiden(n, anzahl, 0, 0, 10, 10));
        EXPECT_NEAR(flaeche(anzahl), f.flaeche, 1e-9);
        for (const auto &[x, y] : puffer(1, anzahl + 1)) {
            EXPECT_TRUE(x >= 0 && x <= 10 && y >= 0 && y <= 10) << x << "," << y;
        }
    }
}

TEST_F(ZuschneidenTest, PolygonDraussenGibtLeerenPuffer)
{
    const int32_t n = umrisssetzen({{10, 10}, {12, 10}, {12, 12}, {10, 12}});
    int32_t anzahl = -1;
    EXPECT_TRUE(polygonzuschneiden(n, anzahl, 0, 0, 4, 4));
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(speicher.punktanzahl, 1);
    // Fewer than two points have no edge.
    EXPECT_TRUE(polygonzuschneiden(1, anzahl, 0, 0, 40, 40));
    EXPECT_EQ(anzahl, 0);
    EXPECT_TRUE(polygonzuschneiden(-5, anzahl, 0, 0, 40, 40));
    EXPECT_EQ(anzahl, 0);
}

TEST_F(ZuschneidenTest, PolygonFuelltDenPufferBisZumRand)
{
    // 32767 edges wholly inside give 32767 points plus the closing repeat: exactly the buffer.
    const int32_t grenze = 32768;
    for (int32_t i = 1; i < grenze; ++i) {
        const double w = 2 * M_PI * i / (grenze - 1);
        speicher.punktex[i] = 50 + 40 * std::cos(w);
        speicher.punktey[i] = 50 + 40 * std::sin(w);
    }
    speicher.punktex[grenze] = speicher.punktex[1];
    speicher.punktey[grenze] = speicher.punktey[1];
    int32_t anzahl = 0;
    EXPECT_TRUE(polygonzuschneiden(grenze, anzahl, 0, 0, 100, 100));
    EXPECT_EQ(anzahl, grenze - 1);
    EXPECT_EQ(speicher.punktanzahl, grenze);
    // A count beyond the buffer is taken as the whole buffer.
    EXPECT_TRUE(polygonzuschneiden(50000, anzahl, 0, 0, 100, 100));
    EXPECT_EQ(anzahl, grenze - 1);
}

TEST_F(ZuschneidenTest, UeberlangerUmrissAmRandWirdVerdichtet)
{
    // 20000 edges running up and down the left side of the rectangle give two
    // points each, more than the buffer holds. They enclose nothing; the rest
    // of the outline covers the whole rectangle.
    const int32_t zacken = 20001;
    for (int32_t i = 1; i <= zacken; ++i) {
        speicher.punktex[i] = 0;
        speicher.punktey[i] = i % 2 ? 11 : -1;
    }
    speicher.punktex[zacken + 1] = 15, speicher.punktey[zacken + 1] = 11;
    speicher.punktex[zacken + 2] = 15, speicher.punktey[zacken + 2] = -1;
    speicher.punktex[zacken + 3] = 0, speicher.punktey[zacken + 3] = -1;
    speicher.punktex[zacken + 4] = 0, speicher.punktey[zacken + 4] = 11;
    int32_t anzahl = 0;
    ASSERT_TRUE(polygonzuschneiden(zacken + 4, anzahl, 0, 0, 10, 10));
    EXPECT_LE(anzahl, 8);
    EXPECT_EQ(speicher.punktanzahl, anzahl + 1);
    EXPECT_NEAR(flaeche(anzahl), 100, 1e-9);
    for (const auto &[x, y] : puffer(1, anzahl + 1))
        EXPECT_TRUE((x == 0 || x == 10) && (y == 0 || y == 10)) << x << "," << y;
}

TEST_F(ZuschneidenTest, ZuGrossesErgebnisWirdAbgewiesen)
{
    // A zigzag whose every edge enters and leaves: two points per edge, 40000 in all.
    const int32_t n = 20001;
    for (int32_t i = 1; i < n; ++i) {
        speicher.punktex[i] = i * 0.001;
        speicher.punktey[i] = i % 2 ? -1 : 11;
    }
    speicher.punktex[n] = speicher.punktex[1];
    speicher.punktey[n] = speicher.punktey[1];
    const Punkte vorher = puffer(1, n);
    int32_t anzahl = -1;
    EXPECT_FALSE(polygonzuschneiden(n, anzahl, 0, 0, 30, 10));
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(speicher.punktanzahl, 1);
    EXPECT_EQ(puffer(1, n), vorher);

    // A point that is no number is refused the same way.
    umrisssetzen({{1, 1}, {3, 1}, {keinezahl, 3}, {1, 3}});
    EXPECT_FALSE(polygonzuschneiden(5, anzahl, 0, 0, 4, 4));
    EXPECT_EQ(anzahl, 0);
}

} // namespace zuschneiden_test

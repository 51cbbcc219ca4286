// The curve flattener (curve painter with painting switched off): Bézier
// curves and control-point splines as clamped B-splines, splines through their
// points as natural cubic splines, the step counts, the closed outline of
// filled curves, the points at (0, 0), the 1000-point input limit and the
// 2048-point polyline buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/konstruktion/bspline.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"
#include "render/kurvenmaler.h"
#include "gemeinsam/zustandstest.h"

namespace {

class KurvenmalerTest : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        global.kurvennurberechnen = 1;
    }
    static void punkte(std::initializer_list<std::pair<double, double>> liste)
    {
        int i = 0;
        for (auto [x, y] : liste) {
            ++i;
            speicher.punktex[i] = x;
            speicher.punktey[i] = y;
        }
    }
    static void kurve(int n, int16_t stil = 0, uint8_t art = 0, int k = 3)
    {
        kurvezeichnen(nullptr, n, k, 0, stil, 0, QString(), 0, 0, 0, art);
    }
    static int anzahl() { return global.kurvenpunktanzahl; }
    static double kx(int i) { return global.kurvenpunktex[i]; }
    static double ky(int i) { return global.kurvenpunktey[i]; }
};

// Control polygon lengths 30 (S = 8 after raising to 2n), 256 (S = 32) and
// 1024 (S = 128): the steps are exact in binary, so the pass at t = 3 is the
// first to fail t < n - 1 and the polyline has S + 1 points.
TEST_F(KurvenmalerTest, BezierEndpunkteExaktUndPunktzahl)
{
    struct Fall { double x1, y1, x2, y2, x3, y3, x4, y4; int punkte; uint8_t fein; };
    const Fall faelle[] = {
        {10, 10, 10, 20, 20, 20, 20, 10, 9, 0},
        {100, 100, 100, 164, 228, 164, 228, 100, 33, 0},
        {100, 100, 100, 356, 612, 356, 612, 100, 129, 0},
        {10, 10, 10, 42, 74, 42, 74, 10, 129, 1}, // length 128, one step per unit
    };
    for (const Fall &f : faelle) {
        kurvenmaler.kurvefein = f.fein;
        bezierzeichnen(nullptr, 0, f.x1, f.y1, f.x2, f.y2, f.x3, f.y3, f.x4, f.y4, 0, 0, QString(), 0, 0, 0);
        ASSERT_EQ(anzahl(), f.punkte) << f.punkte;
        EXPECT_EQ(kx(1), f.x1);
        EXPECT_EQ(ky(1), f.y1);
        EXPECT_EQ(kx(anzahl()), f.x4);
        EXPECT_EQ(ky(anzahl()), f.y4);
        // Point 5 of the buffer is a copy of point 4.
        EXPECT_EQ(speicher.punktex[5], f.x4);
        EXPECT_EQ(speicher.punktey[5], f.y4);
    }
}

TEST_F(KurvenmalerTest, BezierIstQuadratischerBsplineSeinerVierPunkte)
{
    // Knots 0,0,0,1,2,3,3,3 over P1, P2, P3, P4, P4, eight steps of 0.375.
    bezierzeichnen(nullptr, 0, 10, 10, 10, 20, 20, 20, 20, 10, 0, 0, QString(), 0, 0, 0);
    ASSERT_EQ(anzahl(), 9);
    // Pass j computes t = 0.375 j; t = 0.75 is pass 2 (point 3), t = 1.5 pass 4.
    // On [0, 1): B = (1-t)^2 P1 + (2t - 1.5 t^2) P2 + 0.5 t^2 P3.
    const double t = 0.75;
    const double a = (1 - t) * (1 - t), b = 2 * t - 1.5 * t * t, c = 0.5 * t * t;
    EXPECT_NEAR(kx(3), a * 10 + b * 10 + c * 20, 1e-12);
    EXPECT_NEAR(ky(3), a * 10 + b * 20 + c * 20, 1e-12);
    // On [1, 2): B = 0.5 (2-t)^2 P2 + (...) P3 + 0.5 (t-1)^2 P4; at t = 1.5
    // the weights are 1/8, 3/4, 1/8.
    EXPECT_NEAR(kx(5), 0.125 * 10 + 0.75 * 20 + 0.125 * 20, 1e-12);
    EXPECT_NEAR(ky(5), 0.125 * 20 + 0.75 * 20 + 0.125 * 10, 1e-12);
    // Neither control point lies on the polyline.
    for (int i = 1; i <= anzahl(); ++i) {
        EXPECT_FALSE(kx(i) == 10 && ky(i) == 20) << i;
        EXPECT_FALSE(kx(i) == 20 && ky(i) == 20) << i;
    }
}

TEST_F(KurvenmalerTest, Schrittzahlregeln)
{
    // Four points, control polygon 30: S from the length is 3, raised to 8.
    struct Fall { uint8_t aufloesung, export_, dxf; int16_t stil; int punkte; };
    const Fall faelle[] = {
        {1, 0, 0, 0, 9},     // S = 2n = 8
        {0, 0, 0, 0, 5},     // S = n = 4: t = 0, .75, 1.5, 2.25
        {1, 0, 0, 2, 1025},  // styles above 1: S = 1024
        {1, 0, 0, 1, 9},
        {1, 1, 1, 0, 0},     // export, coarse: S = 9n = 36 (checked below)
        {1, 1, 2, 0, 0},     // export, fine: S = 27n = 108
    };
    for (const Fall &f : faelle) {
        kurvenmaler = TKurvenmaler{};
        kurvenmaler.kurvenaufloesung = f.aufloesung;
        kurvenmaler.exportlaeuft = f.export_;
        exportschalter.kurvenexportmodus = f.dxf;
        punkte({{10, 10}, {10, 20}, {20, 20}, {20, 10}});
        kurve(4, f.stil);
        if (f.punkte) {
            EXPECT_EQ(anzahl(), f.punkte) << int(f.aufloesung) << " " << f.stil;
        } else {
            // Inexact steps: S or S + 1 curve points besides the end point.
            const int s = f.dxf == 1 ? 36 : 108;
            EXPECT_GE(anzahl(), s + 1) << int(f.dxf);
            EXPECT_LE(anzahl(), s + 2) << int(f.dxf);
        }
        EXPECT_EQ(kx(anzahl()), 20);
        EXPECT_EQ(ky(anzahl()), 10);
    }
}

TEST_F(KurvenmalerTest, VorschauDesSplinewerkzeugsHoechstensHundertSchritte)
{
    // Control polygon 3 x 2048: 768 steps from the length, 100 in the spline
    // tool's preview, which also draws every style as a plain polyline.
    punkte({{0.5, 0.5}, {0.5, 2048.5}, {2048.5, 2048.5}, {2048.5, 0.5}});
    kurve(4);
    const int normal = anzahl();
    EXPECT_GE(normal, 768);
    kurvenmaler.vorschaumodus = 1;
    global.funktion = 25;
    speicher.punktex[5] = speicher.punktey[5] = -99;
    kurve(4, -1);
    EXPECT_GE(anzahl(), 100);
    EXPECT_LE(anzahl(), 102);
    // No closed outline: the buffer keeps its control points.
    EXPECT_EQ(speicher.punktex[2], 0.5);
    EXPECT_EQ(speicher.punktey[2], 2048.5);
    global.funktion = 24; // another tool: no cap
    kurve(4);
    EXPECT_EQ(anzahl(), normal);
}

TEST_F(KurvenmalerTest, GefuellteKurveLaesstGeschlossenenUmrissImPunktpuffer)
{
    punkte({{10, 10}, {10, 20}, {20, 20}, {20, 10}});
    kurve(4, 0);
    const int m = anzahl();
    std::vector<std::pair<double, double>> linie;
    for (int i = 1; i <= m; ++i)
        linie.emplace_back(kx(i), ky(i));

    kurve(4, -1);
    ASSERT_EQ(anzahl(), m + 1);
    for (int i = 1; i <= m; ++i) {
        EXPECT_EQ(speicher.punktex[i], linie[i - 1].first) << i;
        EXPECT_EQ(speicher.punktey[i], linie[i - 1].second) << i;
    }
    EXPECT_EQ(speicher.punktex[m + 1], 10);
    EXPECT_EQ(speicher.punktey[m + 1], 10);
}

TEST_F(KurvenmalerTest, PunkteImNullpunktEntfallenEndpunktBleibt)
{
    // P1 at (0, 0): left out; the end point stays even at (0, 0).
    punkte({{0, 0}, {0, 16}, {16, 16}, {16, 0}});
    kurve(4);
    const int m = anzahl();
    EXPECT_FALSE(kx(1) == 0 && ky(1) == 0);
    for (int i = 1; i <= m; ++i)
        EXPECT_FALSE(kx(i) == 0 && ky(i) == 0) << i;
    EXPECT_EQ(kx(m), 16);
    EXPECT_EQ(ky(m), 0);

    punkte({{16, 16}, {16, 0}, {0, 16}, {0, 0}});
    kurve(4);
    EXPECT_EQ(kx(anzahl()), 0);
    EXPECT_EQ(ky(anzahl()), 0);
    EXPECT_EQ(kx(1), 16);
}

TEST_F(KurvenmalerTest, KontrollpunktsplineEndetAmLetztenPunkt)
{
    // Order 3 over six points: parameter 0 to 5, last span ending at P6.
    punkte({{10, 10}, {30, 50}, {60, 10}, {90, 50}, {120, 10}, {150, 50}});
    kurve(6);
    EXPECT_EQ(kx(1), 10);
    EXPECT_EQ(ky(1), 10);
    EXPECT_EQ(kx(anzahl()), 150);
    EXPECT_EQ(ky(anzahl()), 50);
    // The point before the end lies close to P6 along the last leg.
    EXPECT_NEAR(kx(anzahl() - 1), 150, 10);
    // Consecutive curve points are never equal (the end point is appended
    // whatever the last curve point was).
    for (int i = 2; i < anzahl(); ++i)
        EXPECT_FALSE(kx(i) == kx(i - 1) && ky(i) == ky(i - 1)) << i;
}

TEST_F(KurvenmalerTest, HoechstensTausendKontrollpunkte)
{
    for (int i = 1; i <= 1200; ++i) {
        speicher.punktex[i] = 5.0 * i;
        speicher.punktey[i] = (i % 2) ? 3.0 : 9.0;
    }
    kurve(1200);
    EXPECT_EQ(kx(anzahl()), 5000);
    EXPECT_EQ(ky(anzahl()), 9);
    EXPECT_EQ(speicher.punktex[1001], 5000); // point n + 1 copies point 1000
    EXPECT_EQ(speicher.punktey[1001], 9);
    EXPECT_EQ(speicher.punktex[1002], 5010); // beyond it nothing changed
    EXPECT_LE(anzahl(), kurvenpunktemaximum);
}

TEST_F(KurvenmalerTest, PolylinieBleibtImPuffer)
{
    // The largest curves: 1000 points with S = 2000, and with style 2 and
    // every resolution switch; through the points as well.
    for (uint8_t art : {0, 1}) {
        for (int16_t stil : {0, -1, 2}) {
            for (uint8_t fein : {0, 1}) {
                kurvenmaler.kurvefein = fein;
                for (int i = 1; i <= 1000; ++i) {
                    speicher.punktex[i] = 1000.0 * i;
                    speicher.punktey[i] = (i % 3) * 700.0;
                }
                kurve(1000, stil, art);
                EXPECT_GT(anzahl(), 1000);
                EXPECT_LE(anzahl(), stil < 0 ? kurvenpunktemaximum + 1 : kurvenpunktemaximum);
                const int ende = stil < 0 ? anzahl() - 1 : anzahl();
                EXPECT_EQ(kx(ende), 1000000.0) << int(art) << " " << stil;
            }
        }
    }
}

TEST_F(KurvenmalerTest, DurchlaufsplineMitEinemOderZweiPunktenIstDerLetztePunkt)
{
    for (int n : {1, 2}) {
        punkte({{5, 6}, {7, 8}});
        kurve(n, 0, 1);
        EXPECT_EQ(anzahl(), 1) << n;
        EXPECT_EQ(kx(1), n == 1 ? 5 : 7);
        EXPECT_EQ(ky(1), n == 1 ? 6 : 8);
    }
}

TEST_F(KurvenmalerTest, DurchlaufsplineDreierPunkteIstDiePolylinie)
{
    // Segment 0 is the straight line P1P2, segment 1 stays at P3.
    punkte({{10, 10}, {50, 10}, {50, 60}});
    kurve(3, 0, 1);
    EXPECT_EQ(kx(1), 10);
    EXPECT_EQ(ky(1), 10);
    EXPECT_EQ(kx(anzahl()), 50);
    EXPECT_EQ(ky(anzahl()), 60);
    bool erreicht = false;
    for (int i = 1; i <= anzahl(); ++i) {
        const bool aufp1p2 = std::fabs(ky(i) - 10) < 1e-12 && kx(i) >= 10 - 1e-12 && kx(i) <= 50 + 1e-12;
        const bool p3 = std::fabs(kx(i) - 50) < 1e-12 && std::fabs(ky(i) - 60) < 1e-12;
        EXPECT_TRUE(aufp1p2 || p3) << i;
        erreicht = erreicht || p3;
    }
    EXPECT_TRUE(erreicht);
}

TEST_F(KurvenmalerTest, DurchlaufsplineTrifftSeinePunkte)
{
    // Four points, control polygon 96: S = 12, dt = 0.25, so t = 1 and t = 2
    // are sampled (points 5 and 9).
    punkte({{10, 10}, {42, 10}, {42, 42}, {74, 42}});
    kurve(4, 0, 1);
    EXPECT_EQ(anzahl(), 13);
    EXPECT_NEAR(kx(5), 42, 1e-9);
    EXPECT_NEAR(ky(5), 10, 1e-9);
    EXPECT_NEAR(kx(9), 42, 1e-9);
    EXPECT_NEAR(ky(9), 42, 1e-9);
    EXPECT_EQ(kx(13), 74);
    EXPECT_EQ(ky(13), 42);
}

TEST_F(KurvenmalerTest, OhnePunkteLeerePolylinie)
{
    global.kurvenpunktanzahl = 17;
    kurve(0);
    EXPECT_EQ(anzahl(), 0);
    kurve(-5);
    EXPECT_EQ(anzahl(), 0);
}

TEST_F(KurvenmalerTest, WinzigeKurveMitMalenLaesstPolylinieStehen)
{
    // Painting on, control polygon under one unit: nothing is done.
    global.kurvennurberechnen = 0;
    global.kurvenpunktanzahl = 3;
    global.kurvenpunktex[1] = 77;
    punkte({{1, 1}, {1.2, 1.2}, {1.3, 1.1}, {1.4, 1.0}});
    kurve(4);
    EXPECT_EQ(anzahl(), 3);
    EXPECT_EQ(kx(1), 77);
    // Point-only callers get the curve whatever its size.
    global.kurvennurberechnen = 1;
    kurve(4);
    EXPECT_EQ(kx(1), 1);
    EXPECT_EQ(kx(anzahl()), 1.4);
}

} // namespace

// Figure geometry of the line tools: corners along the turned axes, the
// axis-bound direction, rectangles, crosses, regular polygons, stars,
// parallelogram and cone, in window pixels (y downward).
#include <gtest/gtest.h>

#include <cmath>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "tools/zeichengeometrie.h"

namespace zeichengeometrie_test {

void erwartenah(const Punkt &ist, const Punkt &soll, double toleranz = 1e-9)
{
    EXPECT_NEAR(ist.x, soll.x, toleranz) << "x";
    EXPECT_NEAR(ist.y, soll.y, toleranz) << "y";
}

struct Eckenfall
{
    float a;
    Punkt x, y, soll;
};

TEST(Zeichengeometrie, AchseneckeHatDasXVonXUndDasYVonY)
{
    const Eckenfall faelle[] = {
        {0.0f, {10, 20}, {50, 70}, {10, 70}},
        // a = 90: the x axis points up the window, the y axis to the right.
        {90.0f, {10, 20}, {50, 70}, {50, 20}},
        {180.0f, {10, 20}, {50, 70}, {10, 70}},
        // Far from the origin the crossing is still found.
        {30.0f, {1e7, -5e6}, {1e7, -5e6}, {1e7, -5e6}},
    };
    for (const Eckenfall &f : faelle) {
        SCOPED_TRACE(f.a);
        erwartenah(achsenecke(f.x, f.y, f.a), f.soll, 1e-6);
    }
    // Turned by 30: A lies on the line through X along v and on the line
    // through Y along u, for any X, Y.
    const float a = 30.0f;
    const Punkt x{3, 4}, y{40, -25};
    const Punkt e = achsenecke(x, y, a);
    const double c = std::cos(a * M_PI / 180), s = std::sin(a * M_PI / 180);
    EXPECT_NEAR((e.x - x.x) * c - (e.y - x.y) * s, 0.0, 1e-9);   // X→A has no u part
    EXPECT_NEAR((e.x - y.x) * s + (e.y - y.y) * c, 0.0, 1e-9);   // Y→A has no v part
}

struct Richtungsfall
{
    float a;
    double richtung; // window direction of P1 → P2, degrees
    float soll;
};

TEST(Zeichengeometrie, RichtungRastetAufDieNaechsteAchse)
{
    const Richtungsfall faelle[] = {
        {20.0f, 80.0, 110.0f},
        {30.0f, 80.0, 120.0f},
        {45.0f, 90.0, 135.0f},     // a + 45 belongs to the next axis
        {30.0f, 74.0, 30.0f},
        {-90.0f, 330.0, 0.0f},
        {370.0f, 5.0, 370.0f},     // the window direction 10
        {-300.0f, 200.0, -120.0f}, // that is 240
        {0.0f, 350.0, 0.0f},
        {0.0f, 200.0, 180.0f},
    };
    const Punkt p1{100, 100};
    for (const Richtungsfall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.a << " / " << f.richtung);
        const double w = f.richtung * M_PI / 180;
        const Punkt p2{p1.x + 50 * std::cos(w), p1.y - 50 * std::sin(w)};
        EXPECT_NEAR(achsenrichtung(p1, p2, f.a), f.soll, 1e-3);
    }
}

TEST(Zeichengeometrie, LotfussAufDerGebundenenRichtung)
{
    // a = 20, P2 at 80 degrees, 50 away: the foot on the 110-degree line lies
    // 50 · cos 30 from P1.
    const Punkt p1{0, 0};
    const Punkt p2{50 * std::cos(80 * M_PI / 180), -50 * std::sin(80 * M_PI / 180)};
    const Punkt f = lotaufrichtung(p1, 110.0f, p2);
    const double d = 50 * std::cos(30 * M_PI / 180);
    erwartenah(f, {d * std::cos(110 * M_PI / 180), -d * std::sin(110 * M_PI / 180)}, 1e-6);
}

struct Rechteckfall
{
    bool mitte;
    float a;
    Punkt p1, p2;
    std::array<Punkt, 4> soll;
};

TEST(Zeichengeometrie, RechteckeckenInZeichenreihenfolge)
{
    const Rechteckfall faelle[] = {
        {false, 0.0f, {10, 10}, {40, 30}, {{{10, 10}, {40, 10}, {40, 30}, {10, 30}}}},
        // A quarter turn spans the same box.
        {false, 90.0f, {10, 10}, {40, 30}, {{{10, 10}, {40, 10}, {40, 30}, {10, 30}}}},
        // Turned by a half the second corner lies beside P1 along the turned x axis.
        {false, 180.0f, {10, 10}, {40, 30}, {{{10, 10}, {10, 30}, {40, 30}, {40, 10}}}},
        {true, 0.0f, {50, 50}, {60, 70}, {{{60, 70}, {60, 30}, {40, 30}, {40, 70}}}},
        {true, 90.0f, {50, 50}, {60, 70}, {{{40, 30}, {60, 30}, {60, 70}, {40, 70}}}},
    };
    for (const Rechteckfall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.mitte << " / " << f.a);
        const auto k = rechteckecken(f.mitte, f.p1, f.p2, f.a);
        for (int i = 0; i < 4; ++i)
            erwartenah(k[i], f.soll[i], 1e-9);
    }
    // Turned by 30 about a centre: a rectangle around the centre with P2 as
    // its third corner and sides along the turned axes.
    const Punkt c{50, 50}, p2{80, 60};
    const auto k = rechteckecken(true, c, p2, 30.0f);
    erwartenah(k[2], p2);
    erwartenah(mitte(k[0], k[2]), c);
    erwartenah(mitte(k[1], k[3]), c);
    EXPECT_NEAR(abstand(k[0], k[2]), abstand(k[1], k[3]), 1e-9);
    float seite = 0.0f;
    const double dx = k[1].x - k[0].x, dy = k[1].y - k[0].y;
    seite = float(std::fmod(std::atan2(-dy, dx) * 180 / M_PI + 360.0, 90.0));
    EXPECT_NEAR(seite, 30.0, 1e-4);
}

TEST(Zeichengeometrie, KreuzeMittelpunktUndDiagonale)
{
    const Linienkreuz m = linienkreuz(false, {100, 100}, {130, 80}, 0.0f);
    erwartenah(m.anfang1, {130, 100});
    erwartenah(m.ende1, {70, 100});
    erwartenah(m.anfang2, {100, 80});
    erwartenah(m.ende2, {100, 120});
    erwartenah(m.rest1, {70, 120});

    const Linienkreuz d = linienkreuz(true, {100, 100}, {140, 60}, 0.0f);
    erwartenah(d.mitte, {120, 80});
    erwartenah(d.anfang1, {100, 80});
    erwartenah(d.ende1, {140, 80});
    erwartenah(d.anfang2, {120, 100});
    erwartenah(d.ende2, {120, 60});

    // Turned: both lines cross at the centre and end on the box of P2.
    const Linienkreuz t = linienkreuz(false, {100, 100}, {130, 80}, 25.0f);
    erwartenah(mitte(t.anfang1, t.ende1), {100, 100});
    erwartenah(mitte(t.anfang2, t.ende2), {100, 100});
    EXPECT_NEAR(abstand(t.anfang1, {130, 80}) * abstand(t.anfang1, {130, 80}) +
                    abstand(t.anfang2, {130, 80}) * abstand(t.anfang2, {130, 80}),
                abstand(t.anfang1, t.anfang2) * abstand(t.anfang1, t.anfang2), 1e-6);
}

TEST(Zeichengeometrie, EllipsenradienLangsDerGedrehtenAchsen)
{
    double rx = 0, ry = 0;
    Punkt ecke{-1, -1};
    ellipsenradien({0, 0}, {30, -20}, 0.0f, rx, ry, ecke);
    EXPECT_DOUBLE_EQ(rx, 30);
    EXPECT_DOUBLE_EQ(ry, 20);
    ellipsenradien({0, 0}, {30, -20}, 90.0f, rx, ry, ecke);
    EXPECT_NEAR(rx, 20, 1e-9);
    EXPECT_NEAR(ry, 30, 1e-9);
    erwartenah(ecke, {30, 0});
}

struct Vieleckfall
{
    uint8_t definition;
    int n;
    Punkt p2;
    double radius;
    Punkt mitte;
    Punkt erste;
};

TEST(Zeichengeometrie, VieleckNachDefinition)
{
    const double innen6 = 10 / std::cos(30 * M_PI / 180);
    const double hoehe5 = 10 / (1 + std::cos(36 * M_PI / 180));
    const Vieleckfall faelle[] = {
        {0, 6, {10, 0}, 10, {0, 0}, {10, 0}},
        {1, 6, {10, 0}, innen6, {0, 0}, {innen6 * std::cos(30 * M_PI / 180), -innen6 * std::sin(30 * M_PI / 180)}},
        {1, 4, {10, 0}, 10 * std::sqrt(2.0), {0, 0}, {10, -10}},
        {2, 6, {10, 0}, 5, {5, 0}, {10, 0}},
        {2, 5, {10, 0}, hoehe5, {hoehe5, 0},
         {hoehe5 + hoehe5 * std::cos(36 * M_PI / 180), -hoehe5 * std::sin(36 * M_PI / 180)}},
    };
    for (const Vieleckfall &f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.definition) << " / " << f.n);
        const Vieleck v = vieleckberechnen(f.definition, f.n, {0, 0}, f.p2);
        ASSERT_EQ(v.ecken.size(), size_t(f.n + 1));
        EXPECT_NEAR(v.radius, f.radius, 1e-9);
        erwartenah(v.mitte, f.mitte, 1e-9);
        erwartenah(v.ecken[0], f.erste, 1e-5);
        // The closing corner is computed again and meets the first.
        erwartenah(v.ecken.back(), v.ecken.front(), 1e-3);
        for (const Punkt &e : v.ecken)
            EXPECT_NEAR(abstand(e, v.mitte), f.radius, 1e-9);
    }
    // "Höhe" with n odd: P1 is a corner.
    const Vieleck h = vieleckberechnen(2, 5, {0, 0}, {10, 0});
    bool p1ecke = false;
    for (const Punkt &e : h.ecken)
        p1ecke = p1ecke || abstand(e, {0, 0}) < 1e-4;
    EXPECT_TRUE(p1ecke);
}

TEST(Zeichengeometrie, ZuWenigEckenGebenKeineFigur)
{
    float s = 0, e = 0;
    for (int n : {0, 1, 2}) {
        EXPECT_TRUE(vieleckberechnen(0, n, {0, 0}, {10, 0}).ecken.empty());
        EXPECT_TRUE(sternecken(n, {0, 0}, 10, 5, 0.0f, s, e).empty());
    }
}

TEST(Zeichengeometrie, SternWechseltSpitzenUndTaeler)
{
    float start = 0, halb = 0;
    const auto p = sternecken(5, {0, 0}, 20, 8, 90.0f, start, halb);
    ASSERT_EQ(p.size(), 11u);
    EXPECT_FLOAT_EQ(halb, 36.0f);
    EXPECT_FLOAT_EQ(start, 90.0f + 360.0f);
    erwartenah(p[0], {0, -20}, 1e-9);
    for (size_t i = 0; i < p.size(); ++i)
        EXPECT_NEAR(abstand(p[i], {0, 0}), i % 2 == 1 ? 8.0 : 20.0, 1e-9) << i;
    erwartenah(p.back(), p.front(), 1e-4);
}

TEST(Zeichengeometrie, ViertePunkteVonParallelogrammUndKonus)
{
    erwartenah(parallelogrammecke({0, 0}, {10, 0}, {14, -5}), {4, -5});
    erwartenah(konusecke({0, 0}, {10, 0}, {8, -5}), {2, -5}, 1e-9);
    // A slanted base: the cone stays symmetric about the bisector, whose
    // direction is a single-precision angle.
    const Punkt k = konusecke({0, 0}, {30, -40}, {20, -60});
    EXPECT_NEAR(abstand(k, {0, 0}), abstand({20, -60}, {30, -40}), 1e-4);
}

} // namespace zeichengeometrie_test

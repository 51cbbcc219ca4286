// The natural cubic spline through a list of values: the coefficients of three
// values (a straight segment and a constant one), the worked example 0, 3, 1, 4
// against the textbook solution of the same spline, continuity at the knots,
// natural ends, and guards for short lists and parameters outside the curve.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometrie/spline.h"

namespace {

double wert(const std::vector<long double> &k, long double t)
{
    return static_cast<double>(splinewertberechnen(k, t));
}

TEST(Splineberechnen, DreiWerteGeradeUndKonstant)
{
    std::vector<long double> k;
    splineberechnen({2, 5, 11}, k);
    ASSERT_EQ(k.size(), 8u);
    // Segment 0: a = 5, b = 3, c = d = 0; segment 1: a = 11, b = c = d = 0.
    const std::vector<long double> erwartet{5, 3, 0, 0, 11, 0, 0, 0};
    EXPECT_EQ(k, erwartet);
    EXPECT_EQ(splinewertberechnen(k, 0), 2);
    EXPECT_EQ(splinewertberechnen(k, 0.5L), 3.5L);
    EXPECT_EQ(splinewertberechnen(k, 1), 11);
    EXPECT_EQ(splinewertberechnen(k, 1.5L), 11);
}

TEST(Splineberechnen, VierWerteWieDieLehrbuchloesung)
{
    // Second derivatives of the natural spline through 0, 3, 1, 4 at unit
    // spacing: M = 0, -10, 10, 0; halved they are the c of the segments.
    std::vector<long double> k;
    splineberechnen({0, 3, 1, 4}, k);
    ASSERT_EQ(k.size(), 12u);
    EXPECT_NEAR(double(k[2]), -5, 1e-15);
    EXPECT_NEAR(double(k[6]), 5, 1e-15);
    EXPECT_EQ(k[10], 0);

    struct Fall
    {
        long double t;
        double s;
    };
    const Fall faelle[] = {
        {0, 0}, {0.5L, 2.125}, {1, 3}, {1.5L, 2}, {2, 1}, {2.5L, 1.875}, {3 - 1e-12L, 4},
    };
    for (const auto &f : faelle)
        EXPECT_NEAR(wert(k, f.t), f.s, 1e-9) << double(f.t);
}

TEST(Splineberechnen, GlattAnDenKnotenUndNatuerlicheEnden)
{
    const std::vector<long double> werte{1, -2, 7, 0.5L, 3, 3, -4};
    std::vector<long double> k;
    splineberechnen(werte, k);
    const size_t n = werte.size() - 1;
    ASSERT_EQ(k.size(), 4 * n);
    // Every knot is hit: knot j (0 < j < n) is segment j at u = -1.
    for (size_t j = 0; j < n; ++j)
        EXPECT_NEAR(wert(k, static_cast<long double>(j)), double(werte[j]), 1e-14) << j;
    EXPECT_NEAR(wert(k, n - 1e-12L), double(werte[n]), 1e-9);
    // Segment i at u = 0 against segment i + 1 at u = -1: value, slope and
    // curvature agree.
    for (size_t i = 0; i + 1 < n; ++i) {
        const long double *l = &k[4 * i], *r = &k[4 * (i + 1)];
        EXPECT_NEAR(double(l[0]), double(r[0] - r[1] + r[2] - r[3]), 1e-14) << i;
        EXPECT_NEAR(double(l[1]), double(r[1] - 2 * r[2] + 3 * r[3]), 1e-14) << i;
        EXPECT_NEAR(double(l[2]), double(r[2] - 3 * r[3]), 1e-14) << i;
    }
    // No curvature at t = 0 (segment 0 at u = -1) nor at t = n.
    EXPECT_NEAR(double(k[2] - 3 * k[3]), 0, 1e-14);
    EXPECT_EQ(k[4 * (n - 1) + 2], 0);
}

TEST(Splineberechnen, GeradeBleibtGerade)
{
    std::vector<long double> k;
    splineberechnen({1, 3, 5, 7, 9}, k);
    for (long double t = 0; t < 4; t += 0.25L)
        EXPECT_NEAR(wert(k, t), double(2 * t + 1), 1e-14) << double(t);
}

TEST(Splineberechnen, ZuWenigeWerteUndParameterAusserhalb)
{
    std::vector<long double> k{9, 9, 9};
    splineberechnen({}, k);
    EXPECT_EQ(k.size(), 8u);
    EXPECT_EQ(splinewertberechnen(k, 0.5L), 0);
    splineberechnen({4}, k);
    EXPECT_EQ(splinewertberechnen(k, 1.5L), 4);
    splineberechnen({1, 4}, k);
    EXPECT_EQ(k.size(), 8u);
    EXPECT_EQ(splinewertberechnen(k, 0), 1);
    EXPECT_EQ(splinewertberechnen(k, 1.5L), 4);
    splineberechnen({0, 3, 1, 4}, k);
    // Outside 0 <= t < 3 the nearest segment answers; nothing is read beyond.
    EXPECT_TRUE(std::isfinite(wert(k, -2)));
    EXPECT_TRUE(std::isfinite(wert(k, 17)));
    EXPECT_EQ(splinewertberechnen({}, 1), 0);
}

} // namespace

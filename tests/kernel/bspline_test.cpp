// B-spline evaluation: the local knot window against the clamped uniform knot
// vector, the basis values against an independent Cox-de Boor evaluation on
// the whole knot vector, the clamped ends, order 1, repeated knots and
// parameters beyond the range.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/konstruktion/bspline.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"

namespace bspline_test {
namespace {

// The clamped uniform knot vector of n + 1 control points and order k.
int knoten(int m, int n, int k)
{
    if (m < k)
        return 0;
    if (m <= n)
        return m - k + 1;
    return n - k + 2;
}

// Basis function j of order d at t on the whole knot vector, 0/0 counted as 0;
// the last non-empty span is closed at the end of the range.
double basis(int j, int d, double t, int n, int k)
{
    const double ende = n - k + 2;
    if (d == 1) {
        const double a = knoten(j, n, k), b = knoten(j + 1, n, k);
        if (a <= t && t < b)
            return 1;
        return (t == ende && a < b && b == ende) ? 1 : 0;
    }
    double wert = 0;
    const double a = knoten(j, n, k), b = knoten(j + d - 1, n, k);
    if (b != a)
        wert += (t - a) / (b - a) * basis(j, d - 1, t, n, k);
    const double c = knoten(j + 1, n, k), e = knoten(j + d, n, k);
    if (e != c)
        wert += (e - t) / (e - c) * basis(j + 1, d - 1, t, n, k);
    return wert;
}

class BsplineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        programmzustandzuruecksetzen();
    }
    void TearDown() override
    {
        programmzustandzuruecksetzen();
    }
    // Control points P0..Pn at buffer positions 1..n+1, not on one line.
    static void kontrollpunkte(int n)
    {
        for (int j = 0; j <= n; ++j) {
            speicher.punktex[j + 1] = 10.0 * j + 3;
            speicher.punktey[j + 1] = (j % 2 ? 25.0 : -7.0) + j * j;
        }
    }
    static void punkt(int n, int k, double t, double &x, double &y)
    {
        knotenvektorerzeugen(n, k, t);
        basisfunktionenberechnen(n, k, t);
        splinepunktberechnen(n, k, x, y, t);
    }
};

struct Kurve { int n, k; };
const Kurve kurven[] = {{4, 3}, {3, 3}, {7, 3}, {6, 4}, {5, 2}, {5, 1}, {9, 5}, {2, 3}};

TEST_F(BsplineTest, KnotenfensterFolgtDemGeklemmtenKnotenvektor)
{
    for (const Kurve &c : kurven) {
        const double ende = c.n - c.k + 2;
        for (double t = 0; t <= ende; t += 0.25) {
            knotenvektorerzeugen(c.n, c.k, t);
            const int i = int(std::trunc(t));
            for (int j = 0; j < 2 * c.k; ++j)
                EXPECT_EQ(bspline.knotenfenster[j], knoten(i + j, c.n, c.k))
                    << "n=" << c.n << " k=" << c.k << " t=" << t << " j=" << j;
        }
    }
}

TEST_F(BsplineTest, KurvenpunktGleichReferenz)
{
    for (const Kurve &c : kurven) {
        kontrollpunkte(c.n);
        const double ende = c.n - c.k + 2;
        // Order 1 has no point at the very end of its range.
        for (double t = 0; c.k == 1 ? t < ende : t <= ende; t += 0.125) {
            double x, y;
            punkt(c.n, c.k, t, x, y);
            double rx = 0, ry = 0;
            for (int j = 0; j <= c.n; ++j) {
                const double b = basis(j, c.k, t, c.n, c.k);
                rx += b * speicher.punktex[j + 1];
                ry += b * speicher.punktey[j + 1];
            }
            EXPECT_NEAR(x, rx, 1e-9) << "n=" << c.n << " k=" << c.k << " t=" << t;
            EXPECT_NEAR(y, ry, 1e-9) << "n=" << c.n << " k=" << c.k << " t=" << t;
        }
    }
}

TEST_F(BsplineTest, GeklemmteEndenTreffenErstenUndLetztenPunktExakt)
{
    for (const Kurve &c : kurven) {
        kontrollpunkte(c.n);
        double x, y;
        punkt(c.n, c.k, 0, x, y);
        EXPECT_EQ(x, speicher.punktex[1]) << c.n << " " << c.k;
        EXPECT_EQ(y, speicher.punktey[1]);
        if (c.k == 1)
            continue; // order 1 has no point at the end of its range
        punkt(c.n, c.k, c.n - c.k + 2, x, y);
        EXPECT_EQ(x, speicher.punktex[c.n + 1]) << c.n << " " << c.k;
        EXPECT_EQ(y, speicher.punktey[c.n + 1]);
    }
}

TEST_F(BsplineTest, OrdnungDreiIstKonvexkombinationDreierPunkte)
{
    const int n = 4, k = 3;
    for (double t = 0; t < n - k + 2; t += 0.05) {
        knotenvektorerzeugen(n, k, t);
        basisfunktionenberechnen(n, k, t);
        long double summe = 0;
        int ungleichnull = 0;
        for (int j = 0; j <= k; ++j) {
            const long double b = bspline.basisfunktionswerte[j];
            EXPECT_GE(b, -1e-15L) << t;
            EXPECT_LE(b, 1 + 1e-15L) << t;
            summe += b;
            ungleichnull += b != 0;
            if (j == k)
                EXPECT_EQ(b, 0) << t; // N(k) takes no part
        }
        EXPECT_NEAR(double(summe), 1.0, 1e-15) << t;
        EXPECT_LE(ungleichnull, 3) << t;
    }
}

TEST_F(BsplineTest, OrdnungEinsGibtDieKontrollpunkte)
{
    const int n = 5;
    kontrollpunkte(n);
    for (double t = 0; t < n + 1; t += 0.5) {
        double x, y;
        punkt(n, 1, t, x, y);
        const int i = int(t);
        EXPECT_EQ(x, speicher.punktex[i + 1]) << t;
        EXPECT_EQ(y, speicher.punktey[i + 1]) << t;
    }
}

TEST_F(BsplineTest, WiederholteKnotenTeilenNieDurchNull)
{
    // Order 5 over three points: the window is nearly all repeated knots.
    const int n = 2, k = 5;
    kontrollpunkte(n);
    for (double t = 0; t <= n - k + 2 + 4; t += 0.25) {
        double x, y;
        punkt(n, k, t, x, y);
        EXPECT_TRUE(std::isfinite(x)) << t;
        EXPECT_TRUE(std::isfinite(y)) << t;
    }
}

TEST_F(BsplineTest, ParameterJenseitsDesBereichsBleibtImPuffer)
{
    // Beyond the range the routines give (0, 0) or points off the curve, but
    // never read or write outside their arrays or the point buffer.
    const int n = 4;
    kontrollpunkte(n);
    for (int k : {1, 3}) {
        for (double t : {-3.5, -0.5, 6.0, 7.25, 50.0, 1e12}) {
            double x = 1, y = 1;
            punkt(n, k, t, x, y);
            EXPECT_TRUE(std::isfinite(x)) << k << " " << t;
            EXPECT_TRUE(std::isfinite(y)) << k << " " << t;
        }
    }
    double x = 1, y = 1;
    punkt(n, 1, 6.0, x, y); // order 1 past its last span
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

} // namespace

} // namespace bspline_test

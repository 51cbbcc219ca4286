// The one-degree arc walk shared by the extents and the area selections:
// how many points a span gives, where the last one lies, the wrap past a
// full turn and the bound that ends a walk over damaged angles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "geometrie/winkel.h"

namespace gradbogen_test {
namespace {

struct Bogenpunkt
{
    double x, y;
};

std::vector<Bogenpunkt> laufen(double alpha, double beta)
{
    std::vector<Bogenpunkt> punkte;
    gradbogenlaufen(10.0, 20.0, 2.0, alpha, beta, [&](double x, double y) { punkte.push_back({x, y}); });
    return punkte;
}

TEST(Gradbogen, SpanneGibtPunkteJeGrad)
{
    struct Fall
    {
        const char *name;
        double alpha, beta;
        size_t anzahl;
        double letzterwinkel;
    };
    const Fall faelle[] = {
        {"Viertelkreis", 0, 90, 89, 89},
        {"unter einem Grad", 0, 0.5, 1, 1},
        {"gleiche Winkel", 30, 30, 1, 31},
        {"ueber Null hinweg", 350, 10, 19, 369},
        {"verdorbene Spanne", 0, 1e9, 1000, 1000},
        {"kein Endwinkel", 0, std::numeric_limits<double>::quiet_NaN(), 1, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<Bogenpunkt> punkte = laufen(f.alpha, f.beta);
        ASSERT_EQ(punkte.size(), f.anzahl);
        const double w = f.letzterwinkel * M_PI / 180.0;
        EXPECT_NEAR(punkte.back().x, 10.0 + 2.0 * std::cos(w), 1e-9);
        EXPECT_NEAR(punkte.back().y, 20.0 - 2.0 * std::sin(w), 1e-9);
    }
}

TEST(Gradbogen, ErsterPunktEinGradNachDemAnfang)
{
    const std::vector<Bogenpunkt> punkte = laufen(90, 180);
    ASSERT_FALSE(punkte.empty());
    const double w = 91 * M_PI / 180.0;
    EXPECT_NEAR(punkte.front().x, 10.0 + 2.0 * std::cos(w), 1e-9);
    EXPECT_NEAR(punkte.front().y, 20.0 - 2.0 * std::sin(w), 1e-9);
}

} // namespace
} // namespace gradbogen_test

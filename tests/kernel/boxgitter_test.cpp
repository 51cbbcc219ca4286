// The box grid of the wall engine's searches: a query returns every box that
// touches the rectangle (ascending, each once), also boxes added after the
// grid was made, boxes outside its span, long boxes and boxes that are no
// numbers; it may return more, never fewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geometrie/boxgitter.h"

namespace {

uint32_t zufall = 4711;
double wuerfel(double bis)
{
    zufall = zufall * 1664525u + 1013904223u;
    return double(zufall >> 8) / double(1u << 24) * bis;
}

Rechteck box(double x, double y, double b, double h) { return {x, y, x + b, y + h}; }

} // namespace

TEST(Boxgitter, FindetJedeBeruehrteBox)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<Rechteck> boxen;
    for (int i = 0; i < 400; ++i)
        boxen.push_back(box(wuerfel(1000), wuerfel(1000), wuerfel(30), wuerfel(30)));
    boxen.push_back(box(-5000, 10, 20000, 1));     // spans every column
    boxen.push_back({nan, 0, 1, 1});               // no number
    boxen.push_back(box(500, 500, 0, 0));          // a point
    Boxgitter gitter(boxen);
    // Later ones, also far outside the span.
    gitter.hinzufuegen(box(5000, 5000, 10, 10));
    gitter.hinzufuegen(box(-300, 400, 5, 5));
    boxen.push_back(box(5000, 5000, 10, 10));
    boxen.push_back(box(-300, 400, 5, 5));

    std::vector<int32_t> ids;
    for (int q = 0; q < 500; ++q) {
        Rechteck r = box(wuerfel(1400) - 200, wuerfel(1400) - 200, wuerfel(60), wuerfel(60));
        if (q == 0)
            r = box(4990, 4990, 5, 5);
        if (q == 1)
            r = box(-310, 395, 8, 8);
        gitter.suchen(r, ids);
        ASSERT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        ASSERT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
        for (int32_t id = 0; id < int32_t(boxen.size()); ++id) {
            const Rechteck &b = boxen[std::size_t(id)];
            const bool beruehrt = b.beruehrt(r) || !std::isfinite(b.xmin);
            if (beruehrt)
                ASSERT_TRUE(std::binary_search(ids.begin(), ids.end(), id)) << q << " " << id;
        }
    }
}

TEST(Boxgitter, LeeresGitterUndUngueltigeAnfrage)
{
    Boxgitter gitter({});
    std::vector<int32_t> ids{9};
    gitter.suchen(box(0, 0, 1, 1), ids);
    EXPECT_TRUE(ids.empty());
    const int32_t id = gitter.hinzufuegen(box(0, 0, 1, 1));
    gitter.suchen({std::numeric_limits<double>::quiet_NaN(), 0, 1, 1}, ids);
    EXPECT_EQ(ids, std::vector<int32_t>{id});
}

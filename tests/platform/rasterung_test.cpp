// The prepared walk of a line (linievorbereiten, linielaufen) visits the
// pixels of the plain walk (linie) that lie in the box, in its order: for
// every direction and length up to 40 pixels, with the box round the whole
// line and cutting it on each side, and for lines of length 0 and far
// outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/rasterung.h"

namespace rasterung_test {
namespace {

struct Box
{
    int32_t links, oben, rechts, unten; // inclusive
};

std::vector<QPoint> linienpixel(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const Box &b)
{
    std::vector<QPoint> p;
    rasterung::linie(x0, y0, x1, y1, [&](int32_t x, int32_t y) {
        if (x >= b.links && x <= b.rechts && y >= b.oben && y <= b.unten)
            p.emplace_back(x, y);
    });
    return p;
}

std::vector<QPoint> laufpixel(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const Box &b)
{
    std::vector<QPoint> p;
    rasterung::Linienlauf lauf;
    if (rasterung::linievorbereiten(x0, y0, x1, y1, b.links, b.oben, b.rechts, b.unten, lauf))
        rasterung::linielaufen(lauf, [&](int32_t x, int32_t y) { p.emplace_back(x, y); });
    return p;
}

TEST(Linienlauf, GibtDiePixelDerLinieImKasten)
{
    const Box kaesten[] = {
        {0, 0, 200, 200},   // round every line
        {0, 0, 60, 200},    // cuts on the right
        {45, 0, 200, 200},  // on the left
        {0, 0, 200, 57},    // at the bottom
        {0, 43, 200, 200},  // at the top
        {48, 47, 53, 52},   // a small box round the start
        {90, 90, 120, 120}, // far from every line
    };
    int faelle = 0;
    for (const Box &b : kaesten) {
        for (int32_t sx = -40; sx <= 40; ++sx) {
            for (int32_t sy = -40; sy <= 40; ++sy) {
                const auto soll = linienpixel(50, 50, 50 + sx, 50 + sy, b);
                const auto ist = laufpixel(50, 50, 50 + sx, 50 + sy, b);
                ASSERT_EQ(ist, soll) << "Richtung " << sx << "," << sy << " Kasten " << b.links << "," << b.oben
                                     << "," << b.rechts << "," << b.unten;
                ++faelle;
            }
        }
    }
    EXPECT_EQ(faelle, 7 * 81 * 81);
}

TEST(Linienlauf, LangeUndFerneLinien)
{
    const Box b{0, 0, 1919, 1079};
    struct Fall
    {
        int32_t x0, y0, x1, y1;
    };
    const Fall faelle[] = {
        {-900000000, 70, 900000000, 80},  // across, from far outside
        {-5000, -5000, -4000, -10},       // wholly outside
        {1919, 1079, 0, 0},               // corner to corner
        {960, -300000, 961, 300000},      // steep, through
        {2000, 500, 1900, 520},           // into the box from the right
        {17, 17, 17, 17},                 // length 0
    };
    for (const Fall &f : faelle) {
        // The plain walk of the longest line would cost its length: it
        // crosses the box's width.
        if (std::max(std::abs(int64_t(f.x1) - f.x0), std::abs(int64_t(f.y1) - f.y0)) > 1000000)
            EXPECT_EQ(laufpixel(f.x0, f.y0, f.x1, f.y1, b).size(), 1920u) << f.x0;
        else
            EXPECT_EQ(laufpixel(f.x0, f.y0, f.x1, f.y1, b), linienpixel(f.x0, f.y0, f.x1, f.y1, b))
                << f.x0 << "," << f.y0;
    }
}

} // namespace
} // namespace rasterung_test

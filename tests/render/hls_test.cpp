// RGB and HLS on the program's hue scale (red 120, green 240, blue 0): the
// worked values, greys, saturation 0, hue 360 = hue 0, and round trips over
// the colour cube.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/hls.h"

namespace {

struct Hls
{
    int h, l, s;
    bool operator==(const Hls &) const = default;
};
struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb &) const = default;
};

Hls hls(int r, int g, int b)
{
    uint16_t h = 999;
    uint8_t l = 77, s = 77;
    hslberechnen(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), h, l, s);
    return {h, l, s};
}

Rgb rgb(int h, int l, int s)
{
    uint8_t r = 7, g = 7, b = 7;
    rgbberechnen(static_cast<uint16_t>(h), static_cast<uint8_t>(l), static_cast<uint8_t>(s), r, g, b);
    return {r, g, b};
}

std::ostream &operator<<(std::ostream &o, const Hls &w)
{
    return o << "H" << w.h << " L" << w.l << " S" << w.s;
}
std::ostream &operator<<(std::ostream &o, const Rgb &w)
{
    return o << "(" << w.r << ", " << w.g << ", " << w.b << ")";
}

TEST(Hslberechnen, BekannteFarben)
{
    struct Fall
    {
        Rgb farbe;
        Hls erwartet;
    };
    const Fall faelle[] = {
        // 0.5 * 255 = 127.5 rounds to the even 128.
        {{255, 0, 0}, {120, 128, 255}},
        {{0, 255, 0}, {240, 128, 255}},
        {{0, 0, 255}, {0, 128, 255}},
        {{255, 255, 0}, {180, 128, 255}},
        {{0, 255, 255}, {300, 128, 255}},
        {{255, 0, 255}, {60, 128, 255}},
        {{255, 255, 255}, {0, 255, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{128, 128, 128}, {0, 128, 0}},
        // Dark red: L = 0.25, S = 1 (the L <= 0.5 branch).
        {{128, 0, 0}, {120, 64, 255}},
        // Light red: L = 0.75, S = 1 (the L > 0.5 branch).
        {{255, 127, 127}, {120, 191, 255}},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(hls(f.farbe.r, f.farbe.g, f.farbe.b), f.erwartet) << f.farbe;
}

TEST(Rgbberechnen, BekannteWerte)
{
    struct Fall
    {
        Hls wert;
        Rgb erwartet;
    };
    const Fall faelle[] = {
        // Lightness 128 is a shade above 0.5: m1 = 1/255, one step off pure red.
        {{120, 128, 255}, {255, 1, 1}},
        {{240, 128, 255}, {1, 255, 1}},
        {{0, 128, 255}, {1, 1, 255}},
        {{360, 128, 255}, {1, 1, 255}},
        {{180, 128, 255}, {255, 255, 1}},
        // Saturation 0: the grey of the lightness, whatever the hue.
        {{0, 128, 0}, {128, 128, 128}},
        {{217, 128, 0}, {128, 128, 128}},
        {{359, 0, 0}, {0, 0, 0}},
        {{45, 255, 0}, {255, 255, 255}},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(rgb(f.wert.h, f.wert.l, f.wert.s), f.erwartet) << f.wert;
}

TEST(Rgbberechnen, Farbton360IstFarbton0)
{
    for (int l : {30, 100, 128, 200})
        for (int s : {1, 90, 255})
            EXPECT_EQ(rgb(360, l, s), rgb(0, l, s)) << l << " " << s;
}

TEST(Hlsumrechnung, RundreiseGibtDieFarbeZurueck)
{
    // Whole degrees of hue (half a degree is up to 2.1 steps of a saturated
    // channel) and bytes of lightness and saturation lose a little; over the
    // whole cube a channel moves by at most three steps.
    int groessterfehler = 0;
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 7) {
                const Hls w = hls(r, g, b);
                ASSERT_LE(w.h, 360);
                const Rgb z = rgb(w.h, w.l, w.s);
                const int fehler = std::max({std::abs(z.r - r), std::abs(z.g - g), std::abs(z.b - b)});
                groessterfehler = std::max(groessterfehler, fehler);
                ASSERT_LE(fehler, 3) << Rgb{r, g, b} << " -> " << w << " -> " << z;
            }
    EXPECT_GT(groessterfehler, 0);
}

TEST(Hlsumrechnung, GrauBleibtGrau)
{
    for (int v = 0; v < 256; ++v) {
        const Hls w = hls(v, v, v);
        EXPECT_EQ(w, (Hls{0, v, 0}));
        EXPECT_EQ(rgb(w.h, w.l, w.s), (Rgb{v, v, v}));
    }
}

} // namespace

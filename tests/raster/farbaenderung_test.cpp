// The colour steps of "Farben bearbeiten" on single colours with the worked
// values of the program's description: lightness, hue, saturation, the
// shares and the contrast table.
#include <gtest/gtest.h>

#include "platform/systemfarben.h"
#include "raster/farbaenderung.h"
#include "raster/pixelbild.h"

namespace farbaenderung_test {

struct Fall
{
    const char *name;
    uint32_t vorher;
    float h, l, s;
    uint32_t nachher;
};

TEST(Farbaenderung, HlsSchritte)
{
    const Fall faelle[] = {
        {"Helligkeit +10%", rgbfarbe(255, 0, 0), 0, 25.5f, 0, rgbfarbe(255, 53, 53)},
        {"Helligkeit -10%", rgbfarbe(255, 0, 0), 0, -25.5f, 0, rgbfarbe(204, 0, 0)},
        {"Farbton +10%", rgbfarbe(255, 0, 0), 36.0f, 0, 0, rgbfarbe(255, 153, 1)},
        {"Farbton -10%", rgbfarbe(255, 0, 0), -36.0f, 0, 0, rgbfarbe(255, 1, 153)},
        {"Grau ohne Farbton", rgbfarbe(128, 128, 128), 36.0f, 0, 0, rgbfarbe(128, 128, 128)},
        {"Reinheit +10% auf Grau", rgbfarbe(128, 128, 128), 0, 0, 25.5f, rgbfarbe(115, 115, 141)},
        {"Weiss bleibt", weissfarbe, 0, 25.5f, 0, weissfarbe},
        {"Schwarz bleibt", schwarzfarbe, 0, -2.55f, 0, schwarzfarbe},
    };
    for (const Fall &f : faelle) {
        uint32_t farbe = f.vorher;
        farbehlsaendern(farbe, f.h, f.l, f.s);
        EXPECT_EQ(farbe, f.nachher) << f.name << std::hex << " " << farbe;
    }
}

TEST(Farbaenderung, RotanteilSchritte)
{
    struct Anteil
    {
        float schritt;
        uint8_t vorher, nachher;
    };
    const Anteil faelle[] = {{25.5f, 0, 26},  {25.5f, 1, 26},  {25.5f, 2, 28},  {25.5f, 240, 255},
                             {-25.5f, 255, 230}, {-25.5f, 254, 228}, {2.55f, 0, 3}, {2.55f, 1, 4},
                             {-2.55f, 1, 0}, {-2.55f, 255, 252}};
    for (const Anteil &f : faelle) {
        uint32_t farbe = rgbfarbe(f.vorher, 7, 9);
        farbergbaendern(farbe, f.schritt, 0, 0);
        EXPECT_EQ(farbe, rgbfarbe(f.nachher, 7, 9)) << f.schritt << " " << int(f.vorher);
    }
}

TEST(Farbaenderung, KontrasttabelleUmDieMitte128)
{
    const auto plus10 = kontrasttabelle(25.5f);
    for (int i = 0; i <= 26; ++i)
        EXPECT_EQ(plus10[i], 0) << i;
    for (int i = 229; i <= 255; ++i)
        EXPECT_EQ(plus10[i], 255) << i;
    EXPECT_EQ(plus10[64], 48);
    EXPECT_EQ(plus10[127], 127);
    EXPECT_EQ(plus10[128], 128);
    EXPECT_EQ(plus10[129], 129);
    EXPECT_EQ(plus10[192], 208);
    const auto minus10 = kontrasttabelle(-25.5f);
    EXPECT_EQ(minus10[0], 33);
    EXPECT_EQ(minus10[64], 80);
    EXPECT_EQ(minus10[128], 128);
    EXPECT_EQ(minus10[192], 176);
    EXPECT_EQ(minus10[255], 223);
    const auto plus1 = kontrasttabelle(2.55f);
    for (int i : {0, 1, 2, 3})
        EXPECT_EQ(plus1[i], 0) << i;
    for (int i : {252, 253, 254, 255})
        EXPECT_EQ(plus1[i], 255) << i;
    const auto minus1 = kontrasttabelle(-2.55f);
    EXPECT_EQ(minus1[0], 3);
    EXPECT_EQ(minus1[255], 252);
}

TEST(Farbaenderung, SystemfarbeWirdReinesRgb)
{
    uint32_t farbe = knopfflaechenfarbe;
    const uint32_t rgb = farbeinrgb(knopfflaechenfarbe);
    farbergbaendern(farbe, 0, 0, 0);
    EXPECT_EQ(farbe, rgb & 0xFFFFFFu);
    EXPECT_FALSE(systemfarbepruefen(farbe));
}

} // namespace farbaenderung_test

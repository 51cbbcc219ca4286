// The pixel rules of the picture commands with the worked values of the
// program's description: grey scale, colour levels, inverting, the
// resolution's new size and the two clean-up passes.
#include <gtest/gtest.h>

#include "raster/bildfilter.h"
#include "raster/pixelbild.h"

namespace bildfilter_test {

constexpr uint32_t rot = rgbfarbe(255, 0, 0);
constexpr uint32_t schwarz = schwarzfarbe;
constexpr uint32_t weiss = weissfarbe;

Pixelbild einpixel(uint32_t farbe)
{
    return Pixelbild(1, 1, farbe);
}

TEST(Tonfilter, GrauWerteDerReinenFarben)
{
    struct Fall
    {
        uint32_t farbe;
        uint8_t grau;
    };
    const Fall faelle[] = {{rgbfarbe(255, 0, 0), 76}, {rgbfarbe(0, 255, 0), 150}, {rgbfarbe(0, 0, 255), 27},
                           {weiss, 255},             {rgbfarbe(77, 77, 77), 77}, {schwarz, 0}};
    for (const Fall &f : faelle) {
        Pixelbild bild = einpixel(f.farbe);
        graustufenbild(bild);
        EXPECT_EQ(bild.farbe(0, 0), rgbfarbe(f.grau, f.grau, f.grau)) << std::hex << f.farbe;
    }
}

TEST(Tonfilter, FarbstufenRundenHalbeZurGeradenStufe)
{
    const std::pair<int, int> faelle[] = {{0, 0},     {8, 16},    {16, 32},   {24, 32},   {32, 32},
                                          {48, 64},   {224, 224}, {239, 240}, {240, 255}, {255, 255}};
    for (const auto &[wert, stufe] : faelle)
        EXPECT_EQ(stufenkanal(uint8_t(wert)), stufe) << wert;
}

TEST(Tonfilter, ZweimalInvertiertIstDasBild)
{
    Pixelbild bild(3, 2, rgbfarbe(10, 200, 37));
    bild.setzen(1, 1, rgbfarbe(0, 128, 255));
    const Pixelbild vorher = Pixelbild(bild.bild().copy());
    invertiertesbild(bild);
    EXPECT_EQ(bild.farbe(0, 0), rgbfarbe(245, 55, 218));
    invertiertesbild(bild);
    EXPECT_EQ(bild, vorher);
}

TEST(Aufloesung, NeueGroesse)
{
    EXPECT_EQ(reduziertegroesse(300, 33), 99);
    EXPECT_EQ(reduziertegroesse(200, 33), 66);
    EXPECT_EQ(reduziertegroesse(300, 67), 201);
    EXPECT_EQ(reduziertegroesse(200, 67), 134);
    EXPECT_EQ(reduziertegroesse(2, 20), 0); // refused by the command
}

// A white picture with the given pixels set.
Pixelbild bildmit(int32_t breite, int32_t hoehe, uint32_t grund, std::initializer_list<std::pair<int, int>> punkte,
                  uint32_t farbe)
{
    Pixelbild bild(breite, hoehe, grund);
    for (const auto &[x, y] : punkte)
        bild.setzen(x, y, farbe);
    return bild;
}

uint32_t nachdurchlauf(const Pixelbild &bild, int x, int y)
{
    return einzelpixelbild(bild).farbe(x, y);
}

TEST(Einzelpixel, EinzelnePunkteNehmenDieUmgebungAn)
{
    EXPECT_EQ(nachdurchlauf(bildmit(10, 10, weiss, {{5, 5}}, schwarz), 5, 5), weiss);
    EXPECT_EQ(nachdurchlauf(bildmit(10, 10, schwarz, {{5, 5}}, weiss), 5, 5), schwarz);
    // Removed at (1, 1) and (1, 5); kept in the outermost row and column.
    EXPECT_EQ(nachdurchlauf(bildmit(10, 10, weiss, {{1, 1}}, schwarz), 1, 1), weiss);
    EXPECT_EQ(nachdurchlauf(bildmit(10, 10, weiss, {{1, 5}}, schwarz), 1, 5), weiss);
    EXPECT_EQ(nachdurchlauf(bildmit(10, 10, weiss, {{0, 5}}, schwarz), 0, 5), schwarz);
    EXPECT_EQ(nachdurchlauf(bildmit(10, 10, weiss, {{9, 5}}, schwarz), 9, 5), schwarz);
    EXPECT_EQ(nachdurchlauf(bildmit(10, 10, weiss, {{5, 9}}, schwarz), 5, 9), schwarz);
}

TEST(Einzelpixel, PaareUndGemischteUmgebungBleiben)
{
    for (const auto &paar : {std::pair{6, 5}, std::pair{6, 6}}) {
        const Pixelbild b = einzelpixelbild(bildmit(10, 10, weiss, {{5, 5}, paar}, schwarz));
        EXPECT_EQ(b.farbe(5, 5), schwarz);
        EXPECT_EQ(b.farbe(paar.first, paar.second), schwarz);
        EXPECT_EQ(einzelpixelbild(b), b);
    }
    Pixelbild gemischt = bildmit(10, 10, weiss, {{5, 5}}, schwarz);
    gemischt.setzen(4, 4, rot);
    EXPECT_EQ(einzelpixelbild(gemischt).farbe(5, 5), schwarz);
}

// Pixels of colour c in the picture.
int anzahl(const Pixelbild &b, uint32_t c)
{
    int n = 0;
    for (int y = 0; y < b.hoehe(); ++y)
        for (int x = 0; x < b.breite(); ++x)
            n += b.farbe(x, y) == c;
    return n;
}

Pixelbild quadrat(int32_t breite, int32_t hoehe, int32_t x0, int32_t y0, int32_t seite)
{
    Pixelbild bild(breite, hoehe, weiss);
    for (int y = y0; y < y0 + seite; ++y)
        for (int x = x0; x < x0 + seite; ++x)
            bild.setzen(x, y, rot);
    return bild;
}

TEST(Umrisse, FlaechenBehaltenIhrenRand)
{
    const Pixelbild zehn = umrissbild(quadrat(20, 20, 5, 5, 10));
    EXPECT_EQ(anzahl(zehn, rot), 36);
    for (int y = 6; y < 14; ++y)
        for (int x = 6; x < 14; ++x)
            EXPECT_EQ(zehn.farbe(x, y), weiss);
    const Pixelbild drei = umrissbild(quadrat(10, 10, 3, 3, 3));
    EXPECT_EQ(anzahl(drei, rot), 8);
    EXPECT_EQ(drei.farbe(4, 4), weiss);
    // A band two pixels thick keeps every pixel.
    Pixelbild band(12, 6, weiss);
    for (int x = 2; x < 10; ++x)
        for (int y = 2; y < 4; ++y)
            band.setzen(x, y, rot);
    EXPECT_EQ(umrissbild(band), band);
    // A picture of one colour keeps its frame.
    EXPECT_EQ(anzahl(umrissbild(Pixelbild(8, 6, rot)), rot), 2 * 8 + 2 * 4);
}

TEST(Umrisse, InnereEckeEinesLWirdWeiss)
{
    // L: a 6 x 6 block without its upper right 3 x 3 quarter.
    Pixelbild l(12, 12, weiss);
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x)
            if (!(x >= 5 && y < 5))
                l.setzen(x, y, rot);
    const Pixelbild u = umrissbild(l);
    EXPECT_EQ(u.farbe(4, 5), weiss); // the inner corner: only its diagonal differs
    EXPECT_EQ(u.farbe(4, 4), rot);   // the two beside it touch diagonally and stay
    EXPECT_EQ(u.farbe(5, 5), rot);
}

} // namespace bildfilter_test

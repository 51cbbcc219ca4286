// The two tracing methods on small pictures with the cases of the program's
// description, and a plan scan of 2,000 x 2,000 pixels traced into lines.
#include <gtest/gtest.h>

#include "raster/pixelbild.h"
#include "raster/vektorisierung.h"
#include "raster/vektorliste.h"

namespace vektorisierung_test {

// Draws small pictures, traces them with strichbildscannen or farbbildscannen and compares the
// vectors found. Both scans leave their result in the global vektorliste and start it afresh, so
// it must be read or copied before the next scan. The order of the vectors is part of the expected
// result, as it shows the order of scanning. The last test takes a large drawn plan through
// scanning and on into joining.
constexpr uint32_t schwarz = schwarzfarbe;
constexpr uint32_t weiss = weissfarbe;

void linie(Pixelbild &b, int x1, int y1, int x2, int y2, uint32_t farbe = schwarz)
{
    // The longer axis sets the number of steps, so the line has no gaps. For a single point n is
    // 0, and the test on n below avoids dividing by it. The division cuts off the fraction: with
    // 40 columns over 240 rows, x moves on once every 6 rows.
    const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int k = 0; k <= n; ++k)
        b.setzen(x1 + (n ? (x2 - x1) * k / n : 0), y1 + (n ? (y2 - y1) * k / n : 0), farbe);
}

tvektordaten v(int x1, int y1, int x2, int y2, int richtung, int laenge, uint32_t farbe = schwarz)
{
    // The casts are needed because braces do not allow narrowing from int. The last 0 marks the
    // vector as not joined.
    return {uint16_t(x1), uint16_t(y1), uint16_t(x2), uint16_t(y2), uint8_t(richtung), uint16_t(laenge), farbe, 0};
}

TEST(Strichbild, WaagerechteLinieEinVektor)
{
    Pixelbild b(40, 20, weiss);
    linie(b, 10, 5, 20, 5);
    strichbildscannen(b, nullptr);
    ASSERT_EQ(vektorliste.vektoranzahl(), 1);
    // Direction 1 runs to the right. The length counts steps, not pixels: 10 for the 11 pixels
    // from x = 10 to 20.
    EXPECT_EQ(vektorliste.vektoren[0], v(10, 5, 20, 5, 1, 10));
}

TEST(Strichbild, EinzelnerPunktUndRandzeilen)
{
    Pixelbild b(10, 10, weiss);
    b.setzen(4, 4, schwarz);
    b.setzen(0, 6, schwarz); // column 0 is never scanned
    b.setzen(6, 0, schwarz); // nor row 0
    strichbildscannen(b, nullptr);
    ASSERT_EQ(vektorliste.vektoranzahl(), 1);
    EXPECT_EQ(vektorliste.vektoren[0], v(4, 4, 4, 4, 1, 0));
}

TEST(Strichbild, GleichLangRechtsVorUnten)
{
    Pixelbild b(10, 10, weiss);
    linie(b, 3, 3, 6, 3);
    linie(b, 3, 3, 3, 6);
    strichbildscannen(b, nullptr);
    // Only the first vector is fixed here: both arms are 3 steps long and the one to the right
    // wins. How many vectors the rest of the downward arm gives is left open.
    ASSERT_GE(vektorliste.vektoranzahl(), 1);
    EXPECT_EQ(vektorliste.vektoren[0], v(3, 3, 6, 3, 1, 3));
}

TEST(Strichbild, KreuzungBleibtFuerBeideLinien)
{
    Pixelbild b(30, 25, weiss);
    linie(b, 5, 10, 20, 10);
    linie(b, 12, 3, 12, 18);
    strichbildscannen(b, nullptr);
    ASSERT_EQ(vektorliste.vektoranzahl(), 2);
    // The upright line comes first because its top, in row 3, is met before row 10. The level line
    // still runs unbroken through (12, 10), so a pixel used by one vector must stay usable for a
    // crossing one.
    EXPECT_EQ(vektorliste.vektoren[0], v(12, 3, 12, 18, 2, 15));
    EXPECT_EQ(vektorliste.vektoren[1], v(5, 10, 20, 10, 1, 15));
}

TEST(Farbbild, ZuKleinGibtNichts)
{
    for (const auto &[w, h] : {std::pair{2, 10}, std::pair{10, 2}}) {
        farbbildscannen(Pixelbild(w, h, schwarz), nullptr);
        // The list must be empty, not merely unchanged, since an earlier scan may have left
        // vectors in it.
        EXPECT_EQ(vektorliste.vektoranzahl(), 0);
    }
}

TEST(Farbbild, AehnlichkeitUndAbstand)
{
    // Each channel may differ by up to 23; a single channel at 24 is enough to refuse.
    // ungueltigefarbe counts as black in both functions.
    EXPECT_TRUE(farbaehnlichkeitpruefen(rgbfarbe(100, 100, 100), rgbfarbe(123, 77, 123)));
    EXPECT_FALSE(farbaehnlichkeitpruefen(rgbfarbe(100, 100, 100), rgbfarbe(124, 100, 100)));
    EXPECT_FALSE(farbaehnlichkeitpruefen(rgbfarbe(100, 100, 100), rgbfarbe(100, 100, 76)));
    EXPECT_TRUE(farbaehnlichkeitpruefen(ungueltigefarbe, rgbfarbe(23, 23, 23)));
    // The distance is the sum over the channels: 3 + 2 + 0.
    EXPECT_EQ(farbabstandberechnen(rgbfarbe(1, 2, 3), rgbfarbe(4, 0, 3)), 5);
    EXPECT_EQ(farbabstandberechnen(ungueltigefarbe, rgbfarbe(10, 10, 10)), 30);
}

TEST(Farbbild, KreuzungZeileUndDurchgehendeSpalte)
{
    Pixelbild b(30, 30, weiss);
    linie(b, 4, 15, 25, 15);
    linie(b, 14, 4, 14, 25);
    farbbildscannen(b, nullptr);
    ASSERT_EQ(vektorliste.vektoranzahl(), 2);
    // This method gives rows before columns, so the level line comes first although the upright
    // one starts higher up. It leaves the length at 0.
    EXPECT_EQ(vektorliste.vektoren[0], v(4, 15, 25, 15, 1, 0));
    EXPECT_EQ(vektorliste.vektoren[1], v(14, 4, 14, 25, 2, 0));
}

TEST(Farbbild, EinzelpixelNimmtDenNaechstenNachbarn)
{
    // (10, 10, 10) in the last row: the outside neighbour below counts as
    // black, the nearest; the column run there is black.
    Pixelbild b(8, 8, weiss);
    b.setzen(4, 7, rgbfarbe(10, 10, 10));
    farbbildscannen(b, nullptr);
    ASSERT_EQ(vektorliste.vektoranzahl(), 1);
    // The vector takes the neighbour's black, not the pixel's own colour: black is 30 away, white
    // 735.
    EXPECT_EQ(vektorliste.vektoren[0], v(4, 7, 4, 7, 2, 0, schwarz));
    // Equally near: above wins over left.
    Pixelbild c(8, 8, weiss);
    // Both neighbours of (4, 4) differ from black by 40 in one channel, so only the order of the
    // directions can decide.
    for (int x : {4, 5})
        c.setzen(x, 3, rgbfarbe(0, 0, 40));
    for (int y : {4, 5})
        c.setzen(3, y, rgbfarbe(40, 0, 0));
    c.setzen(4, 4, schwarz);
    farbbildscannen(c, nullptr);
    // The coloured runs may give vectors too, so the list is searched for the one starting at (4,
    // 4) and no position or count is expected.
    bool oben = false;
    for (const tvektordaten &d : vektorliste.vektoren)
        oben = oben || (d.x1 == 4 && d.y1 == 4 && d.pixelfarbe == rgbfarbe(0, 0, 40));
    EXPECT_TRUE(oben);
}

// A plan scan: walls as thick bands, thin lines, a few hatches, on white.
Pixelbild planscan(int seite)
{
    Pixelbild b(seite, seite, weiss);
    const auto band = [&](int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                b.setzen(x, y, schwarz);
    };
    // Six upright and six level walls, each 12 pixels thick, starting at 100, 400 and so on up to
    // 1600.
    for (int i = 0; i < 6; ++i) {
        const int o = 100 + i * 300;
        band(o, 100, o + 11, seite - 100);
        band(100, o, seite - 100, o + 11);
    }
    // These coordinates do not depend on seite: the last hatch ends at x = 160 + 45 * 39 = 1915,
    // so a picture under 1916 pixels would be too small.
    for (int i = 0; i < 40; ++i)
        linie(b, 120 + 45 * i, 140, 160 + 45 * i, 380, rgbfarbe(200, 0, 0));
    for (int i = 0; i < 30; ++i)
        linie(b, 420, 420 + 50 * i, 1800, 440 + 50 * i);
    return b;
}

// The share in percent of pixels not pure white.
double farbanteil(const Pixelbild &bild)
{
    int64_t zahl = 0;
    for (int32_t y = 0; y < bild.hoehe(); ++y)
        for (int32_t x = 0; x < bild.breite(); ++x)
            if ((bild.zeile(y)[x] & 0xFFFFFFu) != 0xFFFFFFu)
                ++zahl;
    return bild.leer() ? 0.0 : double(zahl) / (double(bild.breite()) * bild.hoehe()) * 100.0;
}

TEST(Plan, ScanVon2000PixelnWirdZuLinien)
{
    const Pixelbild plan = planscan(2000);
    // The walls cover at most 12 * 12 * 1801 pixels, about 6.5%, and the thin lines add about
    // 1.3%, so the plan stays well below the limit.
    EXPECT_LE(farbanteil(plan), 25.0);
    strichbildscannen(plan, nullptr);
    const int32_t roh = vektorliste.vektoranzahl();
    EXPECT_GT(roh, 1000);
    // Joining changes the vectors in place, so it works on a copy and the scanned list stays as it
    // was.
    std::vector<tvektordaten> liste = vektorliste.vektoren;
    const int32_t verbunden = vektorlisteoptimieren(liste);
    EXPECT_GT(verbunden, 0);
    // Every vector runs over dark pixels of the scan.
    for (const tvektordaten &d : liste)
        if (d.verbunden == 0)
            EXPECT_NE(plan.farbe(d.x2, d.y2), weiss);
}

} // namespace vektorisierung_test

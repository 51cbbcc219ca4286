// The alpha steps and the soft edge on masks, with the worked values of the
// program's description.
#include <gtest/gtest.h>

#include "raster/alphamaske.h"
#include "raster/pixelbild.h"

namespace alphamaske_test {

// Pins the number rules for masks, in which the grey value is the alpha: how a step moves a value,
// how wide a soft edge may be and which greys its ramp writes. The first two tests step a single
// value and then a whole mask. The edge tests go from the width that randbreite allows to the
// pixels that randzeichnen writes with it. Results are whole numbers, with halves going to the
// even neighbour.
TEST(Alphaschritte, ZehnSchritteInBeideRichtungen)
{
    // 255 - 25.5 = 229.5 gives 230, but 230 - 25.5 = 204.5 gives 204. At the end 22 - 25.5 stops
    // at 1, not 0, so a visible pixel never steps into the background value.
    const int mehr[] = {230, 204, 178, 152, 126, 100, 74, 48, 22, 1, 1};
    uint8_t wert = 255;
    for (int erwartet : mehr) {
        wert = alphakanal(wert, -25.5f);
        EXPECT_EQ(wert, erwartet);
    }
    const int weniger[] = {26, 52, 78, 104, 130, 156, 182, 208, 234, 255};
    wert = 1;
    for (int erwartet : weniger) {
        wert = alphakanal(wert, 25.5f);
        EXPECT_EQ(wert, erwartet);
    }
    EXPECT_EQ(alphakanal(255, -2.55f), 252);
    EXPECT_EQ(alphakanal(200, -2.55f), 197);
    EXPECT_EQ(alphakanal(200, 2.55f), 203);
    EXPECT_EQ(alphakanal(1, 2.55f), 4);
}

TEST(Alphaschritte, HintergrundBleibtNull)
{
    Pixelbild maske(3, 1, weissfarbe);
    maske.setzen(1, 0, schwarzfarbe);
    // The white pixel goes 255, 230, 255 and then stays at the upper limit, which is why it is
    // white again at the end.
    for (float schritt : {-25.5f, 25.5f, 255.0f}) {
        alphaschrittanwenden(maske, schritt);
        EXPECT_EQ(maske.farbe(1, 0), schwarzfarbe) << schritt;
    }
    EXPECT_EQ(maske.farbe(0, 0), weissfarbe);
}

TEST(WeicherRand, BandbreiteJeBildgroesse)
{
    EXPECT_EQ(randbreite(300, 200, 25), 25);
    // The wish is capped at a third of the shorter side, rounded: 200 / 3 gives 67, 40 / 3 gives
    // 13 and 1 / 3 gives 0, so no edge.
    EXPECT_EQ(randbreite(300, 200, 128), 67);
    EXPECT_EQ(randbreite(300, 200, 255), 67);
    EXPECT_EQ(randbreite(1000, 800, 128), 128);
    EXPECT_EQ(randbreite(1000, 800, 255), 255);
    for (int wunsch : {25, 128, 255})
        EXPECT_EQ(randbreite(50, 40, wunsch), 13);
    EXPECT_EQ(randbreite(1, 200, 25), 0);
}

TEST(WeicherRand, SchmalAuf300x200)
{
    Pixelbild maske(300, 200, rgbfarbe(99, 99, 99));
    randzeichnen(maske, randbreite(300, 200, 25));
    const auto grau = [&](int x, int y) { return int(rotanteil(maske.farbe(x, y))); };
    struct Fall
    {
        int x, y, wert;
    };
    // The grey is distance * 255 / 25: 1 gives 10.2, so 10, and 24 gives 244.8, so 245. On the
    // right and at the bottom the distance is counted from the picture's size, so x = 299 has
    // distance 1, not 0.
    const Fall faelle[] = {{0, 100, 0},   {1, 100, 10},   {24, 100, 245}, {25, 100, 255}, {299, 100, 10},
                           {276, 100, 245}, {275, 100, 255}, {150, 0, 0},   {150, 199, 10}, {150, 100, 99}};
    for (const Fall &f : faelle)
        EXPECT_EQ(grau(f.x, f.y), f.wert) << f.x << "," << f.y;
    // Twice gives the same band.
    const Pixelbild einmal = Pixelbild(maske.bild().copy());
    // The ramp replaces the grey by a value taken from the distance alone. Scaling the grey
    // already there would darken the band on a second call.
    randzeichnen(maske, 25);
    EXPECT_EQ(maske, einmal);
}

TEST(WeicherRand, RampenWerte)
{
    Pixelbild maske(1000, 800, weissfarbe);
    randzeichnen(maske, 128);
    EXPECT_EQ(rotanteil(maske.farbe(64, 400)), 128); // 127.5 to the even neighbour
    EXPECT_EQ(rotanteil(maske.farbe(2, 400)), 4);
    EXPECT_EQ(rotanteil(maske.farbe(127, 400)), 253);
}

} // namespace alphamaske_test

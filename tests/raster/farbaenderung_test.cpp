// The colour steps of "Farben bearbeiten" on single colours with the worked
// values of the program's description: lightness, hue, saturation, the
// shares and the contrast table.
#include <gtest/gtest.h>

#include <functional>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/systemfarben.h"
#include "raster/farbaenderung.h"
#include "raster/pixelbild.h"

namespace farbaenderung_test {

// Checks colour changes at two levels: first the functions that change one colour or build a
// table, then the commands that apply them to the selected objects of a drawing. Steps are parts
// of the full range, so 10% is 25.5 for a channel, lightness or saturation and 36 for the hue. The
// command tests build a small drawing, run a command, find the objects again and read their stored
// colours, then undo. The drawing lives in the global speicher, so it is built anew for each case.
struct Fall
{
    const char *name;
    uint32_t vorher;
    float h, l, s;
    uint32_t nachher;
};

TEST(Farbaenderung, HlsSchritte)
{
    // Red has lightness 127.5, taken as 128. Adding 25.5 gives 153.5, so 154, and the low channels
    // become 2 * 154 - 255 = 53. Subtracting gives 102.5, so 102, and red becomes 2 * 102 = 204.
    // The same rounding explains the 1 in the hue cases: 2 * 128 - 255. A grey has no hue to turn,
    // yet more saturation tints it blue.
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
    // Halves go to the even neighbour: 0 + 25.5 gives 26, and 1 + 25.5 = 26.5 gives 26 as well.
    // Results are held within 0 to 255, so 240 + 25.5 ends at 255 and 1 - 2.55 at 0.
    const Anteil faelle[] = {{25.5f, 0, 26},  {25.5f, 1, 26},  {25.5f, 2, 28},  {25.5f, 240, 255},
                             {-25.5f, 255, 230}, {-25.5f, 254, 228}, {2.55f, 0, 3}, {2.55f, 1, 4},
                             {-2.55f, 1, 0}, {-2.55f, 255, 252}};
    for (const Anteil &f : faelle) {
        // Green and blue carry small odd values, so a step that spills into another channel shows
        // up.
        uint32_t farbe = rgbfarbe(f.vorher, 7, 9);
        farbergbaendern(farbe, f.schritt, 0, 0);
        EXPECT_EQ(farbe, rgbfarbe(f.nachher, 7, 9)) << f.schritt << " " << int(f.vorher);
    }
}

TEST(Farbaenderung, KontrasttabelleUmDieMitte128)
{
    // The step rounds to 26, and the table is flat up to 26 and from 255 - 26 = 229 on. Between
    // them the distance from 128 grows by a quarter: 64 lies 64 below the middle and moves to 80
    // below, which is 48.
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
    // A negative step pulls values towards 128: 64 and 192 end 48 away from it instead of 64. The
    // ends move inwards, so neither pure black nor pure white is left.
    const auto minus10 = kontrasttabelle(-25.5f);
    EXPECT_EQ(minus10[0], 33);
    EXPECT_EQ(minus10[64], 80);
    EXPECT_EQ(minus10[128], 128);
    EXPECT_EQ(minus10[192], 176);
    EXPECT_EQ(minus10[255], 223);
    const auto plus1 = kontrasttabelle(2.55f);
    // Here the step of 2.55 rounds to 3, which gives the flat ends 0 to 3 and 252 to 255.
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
    // Even a step of zero rewrites the colour: the system colour is replaced by the RGB value it
    // has now and no longer follows the system.
    farbergbaendern(farbe, 0, 0, 0);
    EXPECT_EQ(farbe, rgb & 0xFFFFFFu);
    EXPECT_FALSE(systemfarbepruefen(farbe));
}

// The commands on the stored colours of the selected objects: a line's
// colour, a polygon's colour and second colour; an unselected line keeps its
// colour, and one undo brings all back.
class Farbbefehle : public Zeichnungstest
{
protected:
    // Entry numbers hold only until the first command, so the tests look the objects up with
    // lebend afterwards. andere has the same colour as linie, so a command that went by colour
    // instead of selection would be caught.
    int32_t linie = 0, polygon = 0, andere = 0;

    void SetUp() override
    {
        Zeichnungstest::SetUp();
        linie = Zeichnungsbau::gestempelt(Zeichnungsbau::linie({0, 0}, {10, 0}, rgbfarbe(64, 128, 192)));
        polygon = Zeichnungsbau::gestempelt(
            Zeichnungsbau::polygon({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, rgbfarbe(255, 0, 0)));
        zweitfarbesetzen(polygon, rgbfarbe(0, 0, 255));
        andere = Zeichnungsbau::gestempelt(Zeichnungsbau::linie({0, 5}, {10, 5}, rgbfarbe(64, 128, 192)));
        auswahlsetzen(linie, 1);
        auswahlsetzen(polygon, 1);
        speicher.auswahlvorhanden = 1;
    }
    // The live entry of the kind whose first point lies at height y: the
    // undo snapshot of a command moves entries.
    static int32_t lebend(uint8_t typ, double y)
    {
        // Entries count from 1, which leaves 0 free to mean that nothing was found. Dead entries
        // are skipped because an old copy may have the same kind and place.
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && speicher.objekttyp[i] == typ && Zeichnungsbau::koordinaten(i).at(1) == y)
                return i;
        return 0;
    }
    static uint32_t farbe(int32_t e)
    {
        // This value stays if there is no entry, so the comparison with an expected colour fails
        // instead of reading entry 0.
        uint32_t f = 0xFFFFFFFFu;
        if (e > 0)
            objektfarbelesen(e, f);
        return f;
    }
};

TEST_F(Farbbefehle, SchritteAendernDieGespeichertenFarbenDerAuswahl)
{
    // A 0 for linie or zweit means that the colour is not checked in that case, so black cannot be
    // expected there. With contrast, 64, 128 and 192 become 48, 128 and 208 as in the table test.
    // With the red share, 64 + 25.5 = 89.5 gives 90.
    const struct
    {
        const char *name;
        std::function<void()> befehl;
        uint32_t linie, polygon, zweit;
    } faelle[] = {
        {"Kontrast +10%", [] { kontrastaendern(25.5f); }, rgbfarbe(48, 128, 208), rgbfarbe(255, 0, 0),
         rgbfarbe(0, 0, 255)},
        {"Rotanteil +10%", [] { rgbanteileaendern(25.5f, 0, 0); }, rgbfarbe(90, 128, 192), rgbfarbe(255, 0, 0),
         rgbfarbe(26, 0, 255)},
        {"Helligkeit +10%", [] { hlswerteaendern(0, 25.5f, 0); }, 0, rgbfarbe(255, 53, 53), 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // The fixture has already run SetUp once for the test. Calling it again gives each case
        // the starting colours and selection, whatever the case before left behind.
        SetUp();
        f.befehl();
        if (f.linie)
            EXPECT_EQ(farbe(lebend(1, 0)), f.linie) << std::hex << farbe(lebend(1, 0));
        EXPECT_EQ(farbe(lebend(3, 0)), f.polygon) << std::hex << farbe(lebend(3, 0));
        if (f.zweit)
            EXPECT_EQ(zweitfarbelesen(lebend(3, 0)), f.zweit);
        EXPECT_EQ(farbe(lebend(1, 5)), rgbfarbe(64, 128, 192));
        undoausfuehren();
        EXPECT_EQ(farbe(lebend(1, 0)), rgbfarbe(64, 128, 192));
        EXPECT_EQ(farbe(lebend(3, 0)), rgbfarbe(255, 0, 0));
        EXPECT_EQ(zweitfarbelesen(lebend(3, 0)), rgbfarbe(0, 0, 255));
    }
}

} // namespace farbaenderung_test

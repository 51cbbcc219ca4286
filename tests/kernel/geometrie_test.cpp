// Plane geometry: direction angles (plain, against rotated axes, elliptic
// stretch), line intersection with its found/parallel answer and acceptance
// window, feet of perpendiculars, the point-in-area test on the shared point
// buffer, the device range test, the decimal text reader and the metafile
// corner reader.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"

namespace geometrie_test {
namespace {

class GeometrieTest : public Zustandstest
{
protected:
    // Writes points 1..n of the shared buffer.
    static void punktesetzen(const std::vector<std::pair<double, double>> &punkte)
    {
        int32_t i = 0;
        for (const auto &[x, y] : punkte) {
            ++i;
            speicher.punktex[i] = x;
            speicher.punktey[i] = y;
        }
        speicher.punktanzahl = i;
    }
    static float linienwinkel(double x1, double y1, double x2, double y2)
    {
        float w = -1.0f;
        linienwinkelberechnen(x1, y1, x2, y2, w);
        return w;
    }
    static float richtungswinkel(double x1, double y1, double x2, double y2)
    {
        float w = -1.0f;
        richtungswinkelberechnen(x1, y1, x2, y2, w);
        return w;
    }
};

const double keinezahl = std::numeric_limits<double>::quiet_NaN();
const double unendlich = std::numeric_limits<double>::infinity();

} // namespace

// --- Direction angles --------------------------------------------------------

TEST_F(GeometrieTest, RichtungswinkelInAllenQuadranten)
{
    struct Fall
    {
        double x2, y2;
        float winkel;
    };
    // y grows downward: up on the screen is 90.
    const Fall faelle[] = {
        {10, 0, 0},      {0, -10, 90},     {-10, 0, 180},  {0, 10, 270}, {10, 10, 315},
        {-10, -10, 135}, {10, -10, 45},    {-10, 10, 225}, {0, 0, 0},    {10, -5.7735026918962576, 30},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.x2) + "," + std::to_string(f.y2));
        EXPECT_NEAR(richtungswinkel(0, 0, f.x2, f.y2), f.winkel, 1e-4);
        EXPECT_NEAR(linienwinkel(0, 0, f.x2, f.y2), f.winkel, 1e-4);
        // The angle does not depend on where the segment lies.
        EXPECT_NEAR(richtungswinkel(500, -300, 500 + f.x2, -300 + f.y2), f.winkel, 1e-4);
    }
}

TEST_F(GeometrieTest, LinienwinkelMisstGegenGedrehteAchsen)
{
    struct Fall
    {
        float achsenwinkel;
        double x2, y2;
        float linien, richtung;
    };
    const Fall faelle[] = {
        {30, 10, 0, 330, 0},   {30, 0, -10, 60, 90},  {90, 10, 0, 270, 0},
        {90, 0, -10, 0, 90},   {-90, 10, 0, 90, 0},   {180, 10, 0, 180, 0},
        {45, 10, -10, 0, 45},  {270, -10, 0, 270, 180},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.achsenwinkel) + ": " + std::to_string(f.x2) + "," + std::to_string(f.y2));
        global.achsenwinkel = f.achsenwinkel;
        EXPECT_NEAR(linienwinkel(7, 3, 7 + f.x2, 3 + f.y2), f.linien, 1e-3);
        EXPECT_NEAR(richtungswinkel(7, 3, 7 + f.x2, 3 + f.y2), f.richtung, 1e-3);
        EXPECT_EQ(linienwinkel(7, 3, 7, 3), 0.0f);
    }
}

TEST_F(GeometrieTest, ElliptischeWerkzeugeStreckenDieHoehe)
{
    global.radiusx = 2;
    global.radiusy = 1;
    const float gestreckt = static_cast<float>(std::atan(2.0) * 180.0 / M_PI); // 63.43
    for (uint16_t werkzeug : {6, 12, 21, 22}) {
        SCOPED_TRACE(werkzeug);
        global.funktion = werkzeug;
        EXPECT_NEAR(richtungswinkel(0, 0, 1, -1), gestreckt, 1e-4);
        EXPECT_NEAR(linienwinkel(0, 0, 1, -1), gestreckt, 1e-4);
        EXPECT_NEAR(linienwinkel(0, 0, -1, 1), 180 + gestreckt, 1e-4);
    }
    // The circle trim tools stretch only the angle against the user axes.
    for (uint16_t werkzeug : {105, 106}) {
        global.funktion = werkzeug;
        EXPECT_NEAR(linienwinkel(0, 0, 1, -1), gestreckt, 1e-4);
        EXPECT_NEAR(richtungswinkel(0, 0, 1, -1), 45.0f, 1e-4);
    }
    // Without both radii, or in other tools, nothing is stretched.
    global.funktion = 6;
    global.radiusy = 0;
    EXPECT_NEAR(richtungswinkel(0, 0, 1, -1), 45.0f, 1e-4);
    global.radiusy = 1;
    global.funktion = 7;
    EXPECT_NEAR(richtungswinkel(0, 0, 1, -1), 45.0f, 1e-4);
}

TEST_F(GeometrieTest, FreieWinkelHaengenVomWerkzeugNichtAb)
{
    global.radiusx = 2;
    global.radiusy = 1;
    global.achsenwinkel = 30;
    for (uint16_t werkzeug : {0, 6, 12, 21, 22, 105, 106}) {
        SCOPED_TRACE(werkzeug);
        global.funktion = werkzeug;
        EXPECT_NEAR(freierrichtungswinkel({0, 0}, {1, -1}), 45.0f, 1e-4);
        // Against the user axes, turned by 30 degrees.
        EXPECT_NEAR(freierlinienwinkel({0, 0}, {1, -1}), 15.0f, 1e-3);
        EXPECT_EQ(freierrichtungswinkel({4, 4}, {4, 4}), 0.0f);
    }
}

TEST_F(GeometrieTest, WinkelBleibtUnter360UndEndlich)
{
    // Just below the x axis the float result would round up to 360.
    for (float w : {richtungswinkel(0, 0, 10, 1e-6), linienwinkel(0, 0, 10, 1e-6)}) {
        EXPECT_GE(w, 0.0f);
        EXPECT_LT(w, 360.0f);
    }
    // Failed computations give 0, never NaN or infinity.
    const double faelle[][4] = {
        {0, 0, keinezahl, 1}, {0, 0, 1, unendlich}, {-1e300, 0, 1e300, 5}, {0, 0, 3, -1e300}, {keinezahl, keinezahl, keinezahl, keinezahl},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(richtungswinkel(f[0], f[1], f[2], f[3]), 0.0f);
        EXPECT_EQ(linienwinkel(f[0], f[1], f[2], f[3]), 0.0f);
    }
    global.achsenwinkel = 30;
    EXPECT_EQ(linienwinkel(0, 0, keinezahl, 1), 0.0f);
}

// --- Line intersection -------------------------------------------------------

TEST_F(GeometrieTest, SchnittpunktFaelle)
{
    struct Fall
    {
        const char *name;
        double l[8];
        bool gefunden;
        double x, y;
    };
    const Fall faelle[] = {
        {"Kreuz", {0, 0, 10, 10, 0, 10, 10, 0}, true, 5, 5},
        {"im Ursprung", {-1, -1, 1, 1, -1, 1, 1, -1}, true, 0, 0},
        {"senkrecht und waagerecht", {3, -5, 3, 5, -5, 2, 5, 2}, true, 3, 2},
        {"waagerecht und senkrecht", {-5, 2, 5, 2, 3, -5, 3, 5}, true, 3, 2},
        {"erste senkrecht", {2, 0, 2, 10, 0, 0, 10, 5}, true, 2, 1},
        {"zweite senkrecht", {0, 0, 10, 5, 2, 0, 2, 10}, true, 2, 1},
        {"Verlaengerung", {0, 0, 1, 1, 10, 0, 11, -1}, true, 5, 5},
        {"parallel", {0, 0, 10, 0, 0, 5, 10, 5}, false, 0, 0},
        {"beide senkrecht", {1, 0, 1, 9, 4, 0, 4, 9}, false, 0, 0},
        {"schraeg parallel", {0, 0, 10, 5, 0, 3, 10, 8}, false, 0, 0},
        // Touching end points (P2 = P3, P1 = P3, P1 = P4, P2 = P4), even collinear.
        {"P2 an P3", {0, 0, 5, 0, 5 + 5e-8, 0, 10, 0}, true, 5, 0},
        {"P1 an P3", {2, 2, 5, 7, 2, 2 - 5e-8, 9, 1}, true, 2, 2},
        {"P1 an P4", {2, 2, 5, 7, 9, 1, 2, 2}, true, 2, 2},
        {"P2 an P4", {0, 0, 4, 4, 9, 1, 4, 4 + 9e-8}, true, 4, 4},
        // 1e-7 apart is not touching: collinear horizontals are parallel.
        {"knapp getrennt", {-5, 0, 0, 0, 1e-7, 0, 5, 0}, false, 0, 0},
        // The acceptance window: x from -1e8 to 1e8, y from -1e7 to 1e8.
        {"y unter Fenster", {0, -5, 0, 5, -5, -2e7, 5, -2e7}, false, 0, 0},
        {"y am Fensterrand", {0, -5, 0, 5, -5, -1e7, 5, -1e7}, true, 0, -1e7},
        {"y knapp darunter", {0, -5, 0, 5, -5, -1e7 - 1, 5, -1e7 - 1}, false, 0, 0},
        {"y oben am Rand", {0, -5, 0, 5, -5, 1e8, 5, 1e8}, true, 0, 1e8},
        {"x weit links", {-5e7, -5, -5e7, 50, -1, 5, 1, 5}, true, -5e7, 5},
        {"x im Fenster", {-2e7, -5, -2e7, 50, -1, 0, 1, 0}, true, -2e7, 0},
        {"x am Rand", {1e8, -5, 1e8, 50, -1, 3, 1, 3}, true, 1e8, 3},
        {"x ueber Fenster", {1e8 + 1, -5, 1e8 + 1, 50, -1, 3, 1, 3}, false, 0, 0},
        {"fast parallel", {0, 0, 1e6, 1, 0, 1, 1e6, 2.000001}, false, 0, 0},
        {"nicht endlich", {0, 0, keinezahl, 1, 0, 10, 10, 0}, false, 0, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Punkt s{-99, -99};
        const bool gefunden =
            schnittpunktberechnen({f.l[0], f.l[1]}, {f.l[2], f.l[3]}, {f.l[4], f.l[5]}, {f.l[6], f.l[7]}, s);
        EXPECT_EQ(gefunden, f.gefunden);
        EXPECT_NEAR(s.x, f.x, 1e-9 * std::max(1.0, std::fabs(f.x)));
        EXPECT_NEAR(s.y, f.y, 1e-9 * std::max(1.0, std::fabs(f.y)));
    }
}

TEST_F(GeometrieTest, BeruehrendeEndpunkteWerdenUnveraendertGeliefert)
{
    // The touching end point is returned as it is, not a computed crossing.
    Punkt s;
    ASSERT_TRUE(schnittpunktberechnen({0.1, 0.2}, {3.3, 4.7}, {3.3 + 9e-8, 4.7 - 9e-8}, {-8, 1}, s));
    EXPECT_EQ(s.x, 3.3);
    EXPECT_EQ(s.y, 4.7);
}

// --- Foot of the perpendicular -----------------------------------------------

TEST_F(GeometrieTest, Lotfusspunkte)
{
    struct Fall
    {
        const char *name;
        double l[6];
        double x, y;
    };
    const Fall faelle[] = {
        {"senkrechte Linie", {5, 0, 5, 10, 9, 3}, 5, 3},
        {"fast senkrecht", {5, 0, 5 + 5e-8, 10, 9, 3}, 5, 3},
        {"waagerechte Linie", {0, 2, 10, 2, 9, 7}, 9, 2},
        {"fast waagerecht", {0, 2, 10, 2 + 5e-8, 9, 7}, 9, 2},
        {"Diagonale", {0, 0, 10, 10, 10, 0}, 5, 5},
        {"Punkt auf der Linie", {0, 0, 4, 2, 8, 4}, 8, 4},
        {"schraeg", {0, 0, 2, 1, 0, 5}, 2, 1},
        // Coincident points: the horizontal rule is applied last.
        {"gleiche Punkte", {1, 1, 1, 1, 4, 7}, 4, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Punkt fuss{-99, -99};
        lotfusspunktberechnen({f.l[0], f.l[1]}, {f.l[2], f.l[3]}, {f.l[4], f.l[5]}, fuss);
        EXPECT_NEAR(fuss.x, f.x, 1e-9);
        EXPECT_NEAR(fuss.y, f.y, 1e-9);
    }
}

// --- Point in area -----------------------------------------------------------

TEST_F(GeometrieTest, PunktInFlaeche)
{
    struct Fall
    {
        const char *name;
        double x, y;
        bool innen;
    };
    // A U-shaped outline: square 0..10 with the notch x 4..6, y 0..6 cut from the top (y down).
    punktesetzen({{0, 0}, {4, 0}, {4, 6}, {6, 6}, {6, 0}, {10, 0}, {10, 10}, {0, 10}});
    const Fall faelle[] = {
        {"Mitte unten", 5, 8, true},
        {"linker Schenkel", 2, 3, true},
        {"in der Kerbe", 5, 3, false},
        {"draussen", 15, 5, false},
        {"links draussen", -3, 5, false},
        {"nahe Ecke aussen", 10.05, 10.05, true},
        {"Ecke knapp verfehlt", 10.15, 10.05, false},
        {"Kante links", 0, 5, true},
        {"Kante rechts", 10, 5, false},
        // Half-open rule on horizontal edges: the lower-y edge is inside, the upper-y one not.
        {"obere Kante bei y 0", 2, 0, true},
        {"untere Kante bei y 10", 2, 10, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(punktinflaechepruefen(8, f.x, f.y), f.innen);
    }
}

TEST_F(GeometrieTest, PunktInFlaecheZaehltEckpunkteEinmal)
{
    // A diamond: the level y = 5 runs through the left and right vertices.
    punktesetzen({{5, 0}, {10, 5}, {5, 10}, {0, 5}});
    EXPECT_TRUE(punktinflaechepruefen(4, 2, 5));
    EXPECT_TRUE(punktinflaechepruefen(4, 8, 5));
    EXPECT_FALSE(punktinflaechepruefen(4, 12, 5));
    EXPECT_FALSE(punktinflaechepruefen(4, -2, 5));
    // A closing repeat of the first point changes nothing.
    punktesetzen({{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}});
    EXPECT_TRUE(punktinflaechepruefen(5, 2, 5));
    EXPECT_FALSE(punktinflaechepruefen(5, -2, 5));
}

TEST_F(GeometrieTest, PunktInFlaecheOhnePunkte)
{
    punktesetzen({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_FALSE(punktinflaechepruefen(0, 0, 0));
    EXPECT_FALSE(punktinflaechepruefen(-3, 5, 5));
    // Only the first n points count: the triangle of the first three.
    EXPECT_FALSE(punktinflaechepruefen(3, 2, 8));
    EXPECT_TRUE(punktinflaechepruefen(4, 2, 8));
    // A count beyond the buffer reads the whole buffer and nothing past it.
    EXPECT_TRUE(punktinflaechepruefen(100000, 5, 5));
}

// --- Device range ------------------------------------------------------------

TEST_F(GeometrieTest, GdiBereich)
{
    EXPECT_TRUE(gdibereichpruefen(-32767, 32766, 0, 0));
    EXPECT_TRUE(gdibereichpruefen(0, 0, -32767, 32766));
    const int32_t grenzen[] = {-32768, 32767, -100000, 100000};
    for (int32_t g : grenzen) {
        SCOPED_TRACE(g);
        EXPECT_FALSE(gdibereichpruefen(g, 0, 0, 0));
        EXPECT_FALSE(gdibereichpruefen(0, g, 0, 0));
        EXPECT_FALSE(gdibereichpruefen(0, 0, g, 0));
        EXPECT_FALSE(gdibereichpruefen(0, 0, 0, g));
    }
}

// --- Decimal text --------------------------------------------------------------

TEST_F(GeometrieTest, DezimaltextMitPunktOderKomma)
{
    for (QChar t : {QLatin1Char('.'), QLatin1Char(',')}) {
        SCOPED_TRACE(std::string(1, char(t.unicode())));
        dezimaltrennersetzen(t);
        EXPECT_DOUBLE_EQ(dezimaltextlesen("1,5"), 1.5);
        EXPECT_DOUBLE_EQ(dezimaltextlesen("1.5"), 1.5);
        EXPECT_DOUBLE_EQ(dezimaltextlesen(""), 0.0);
        EXPECT_THROW(dezimaltextlesen("zwei"), Konvertierungsfehler);
    }
    dezimaltrennersetzen(QLatin1Char('.'));
    EXPECT_THROW(dezimaltextlesen("1,234,5"), Konvertierungsfehler);
}

// --- Metafile corners ------------------------------------------------------------

TEST_F(GeometrieTest, MetafileEckenAusserhalbDerZeichnungBleibenUnberuehrt)
{
    systemkerninitialisieren();
    const int32_t slot = freienplatzsuchen(Recordart::metafile);
    ASSERT_TRUE(eintrageinfuegen(38, slot, false));
    tmetafiledaten &m = recordanlegen<tmetafiledaten>(slot);
    m.x1 = 10, m.y1 = 20, m.x2 = 110, m.y2 = 25, m.x3 = 5, m.y3 = 80;
    double w[6] = {-1, -1, -1, -1, -1, -1};
    metafilepositionlesen(1, w[0], w[1], w[2], w[3], w[4], w[5]);
    EXPECT_EQ(std::vector<double>(w, w + 6), (std::vector<double>{10, 20, 110, 25, 5, 80}));

    // Positions outside the drawing order, the unused position 0 included.
    for (int32_t position : {0, 2, -4, 1000000}) {
        SCOPED_TRACE(position);
        double v[6] = {7, 7, 7, 7, 7, 7};
        metafilepositionlesen(position, v[0], v[1], v[2], v[3], v[4], v[5]);
        EXPECT_EQ(std::vector<double>(v, v + 6), std::vector<double>(6, 7.0));
    }
}

} // namespace geometrie_test

// The direction constraints after snapping: angle grid rounding, when the
// angle grid applies, the length grid, sliding along a snapped edge, the arc
// tools about their centre and the masonry module of the wall tool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fangumgebung.h"
#include "input/richtungsbindung.h"

namespace richtungsbindung_test {

// The point at distance r in direction w (degrees, counter-clockwise on the
// screen) from q.
Punkt polar(Punkt q, double r, double w)
{
    return {q.x + r * std::cos(w * M_PI / 180), q.y - r * std::sin(w * M_PI / 180)};
}

// The previous click at (100, 100) window pixels, the angle grid in 15 degree
// steps switched on, the tool past its first point.
class Richtungstest : public Fangtest
{
protected:
    void SetUp() override
    {
        Fangtest::SetUp();
        global.cursorx = global.cursory = 100;
        zeichenhilfeneinstellungen.winkelraster = 1;
        zeichenhilfeneinstellungen.winkelschritt = 15;
        global.ersterpunkt = 0;
        global.zweiterpunkt = 1;
    }
};

// --- Rounding to the angle grid --------------------------------------------

struct Rundungsfall
{
    const char *name;
    float achse, schritt, winkel;
    double erwartet;
};

class Winkelrundung : public Richtungstest, public ::testing::WithParamInterface<Rundungsfall>
{
};

TEST_P(Winkelrundung, HalbeSchritteVonNullWeg)
{
    const Rundungsfall &f = GetParam();
    global.achsenwinkel = f.achse;
    zeichenhilfeneinstellungen.winkelschritt = f.schritt;
    EXPECT_DOUBLE_EQ(winkelrasterrunden(f.winkel), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Winkelrundung,
    ::testing::Values(Rundungsfall{"w37", 0, 15, 37, 30}, Rundungsfall{"w38", 0, 15, 38, 45},
                      Rundungsfall{"halbaufwaerts", 0, 15, 7.5, 15},
                      Rundungsfall{"halbnegativ", 0, 15, -7.5, -15},
                      Rundungsfall{"achse30w20", 30, 15, 20, 15}, Rundungsfall{"achse30w10", 30, 15, 10, 15},
                      Rundungsfall{"achse30w0", 30, 15, 0, 0},
                      // Exactly half a step below the axis: away from zero.
                      Rundungsfall{"achse30halbunter", 30, 15, 22.5, 15},
                      Rundungsfall{"achse90ost", 90, 90, 0, 0}, Rundungsfall{"achse90w50", 90, 90, 50, 90},
                      // Not brought back into 0..360.
                      Rundungsfall{"ueber360", 0, 15, 358, 360}),
    [](const ::testing::TestParamInfo<Rundungsfall> &i) { return std::string(i.param.name); });

// --- When the angle grid applies ----------------------------------------------

struct Anwendungsfall
{
    const char *name;
    uint8_t winkelraster, ersterpunkt;
    bool gefangen;      // an end point lies at (180, 40)
    uint8_t immer, rastersichtbar, orthogonal;
    uint16_t funktion;
    int32_t x, y;       // pointer; the search gives (180, 40) in every case
    bool angewandt;
};

class Winkelraster : public Richtungstest, public ::testing::WithParamInterface<Anwendungsfall>
{
};

TEST_P(Winkelraster, AnwendenOderNicht)
{
    const Anwendungsfall &f = GetParam();
    zeichenhilfeneinstellungen.winkelraster = f.winkelraster;
    global.ersterpunkt = f.ersterpunkt;
    zeichenhilfeneinstellungen.winkelrasterimmer = f.immer;
    zeichenhilfeneinstellungen.orthogonal = f.orthogonal;
    global.rastersichtbar = f.rastersichtbar;
    global.funktion = f.funktion;
    if (f.gefangen) {
        Zeichnungsbau::linie({180, 40}, {300, 40});
        einschalten({fangendpunkte});
    }
    // 100 pixels at 36.87 degrees from the previous click: 30 degrees on the grid.
    EXPECT_TRUE(punktnahe(fangen(f.x, f.y), f.angewandt ? polar({100, 100}, 100, 30) : Punkt{180, 40}));
}

// A snapped point (found at a distance) keeps its direction unless "auch bei
// gefangenen Punkten" is on; a grid node under the pointer counts as no
// search, one beside it as a snapped point.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Winkelraster,
    ::testing::Values(Anwendungsfall{"nichtsgefangen", 1, 0, false, 0, 0, 0, 1, 180, 40, true},
                      Anwendungsfall{"winkelrasteraus", 0, 0, false, 0, 0, 0, 1, 180, 40, false},
                      Anwendungsfall{"ersterpunkt", 1, 1, false, 0, 0, 0, 1, 180, 40, false},
                      Anwendungsfall{"gefangenohneimmer", 1, 0, true, 0, 0, 0, 1, 181, 41, false},
                      Anwendungsfall{"gefangenmitimmer", 1, 0, true, 1, 0, 0, 1, 181, 41, true},
                      Anwendungsfall{"rastersichtbar", 1, 0, false, 0, 1, 0, 1, 180, 40, false},
                      Anwendungsfall{"rasterknotenmitimmer", 1, 0, false, 1, 1, 0, 1, 181, 41, true},
                      Anwendungsfall{"rasterknotenunterzeigerorthogonal", 1, 0, false, 0, 1, 1, 1, 180, 40, true},
                      Anwendungsfall{"rasterknotendanebenorthogonal", 1, 0, false, 0, 1, 1, 1, 181, 41, false},
                      Anwendungsfall{"bemassung", 1, 0, false, 0, 0, 0, 300, 180, 40, false},
                      Anwendungsfall{"bemassung317zweiterpunkt", 1, 0, false, 0, 0, 0, 317, 180, 40, true},
                      Anwendungsfall{"auswahlziehen", 1, 0, false, 0, 0, 0, 119, 180, 40, false}),
    [](const ::testing::TestParamInfo<Anwendungsfall> &i) { return std::string(i.param.name); });

// --- Length grid ----------------------------------------------------------------

struct Laengenfall
{
    const char *name;
    int32_t x, y;
    uint8_t orthogonal;
    Punkt erwartet;
};

class Laengenraster : public Richtungstest, public ::testing::WithParamInterface<Laengenfall>
{
};

// Grid spacing 10 at 0.5 drawing units per pixel: lengths in steps of 20 pixels.
TEST_P(Laengenraster, AufRasterabstand)
{
    const Laengenfall &f = GetParam();
    global.zoomfaktor = 0.5;
    zeichenhilfeneinstellungen.rasterabstandx = 10;
    zeichenhilfeneinstellungen.laengenraster = 1;
    zeichenhilfeneinstellungen.orthogonal = f.orthogonal;
    EXPECT_TRUE(punktnahe(fangen(f.x, f.y), f.erwartet));
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Laengenraster,
                         ::testing::Values(Laengenfall{"l29", 129, 100, 0, {120, 100}},
                                           Laengenfall{"l30", 130, 100, 0, {140, 100}},
                                           Laengenfall{"l29westen", 71, 100, 0, {80, 100}},
                                           Laengenfall{"orthogonalohnelaengen", 129, 100, 1, {129, 100}}),
                         [](const ::testing::TestParamInfo<Laengenfall> &i) { return std::string(i.param.name); });

// --- Sliding along the snapped edge -----------------------------------------------

struct Kantenfall
{
    const char *name;
    Punkt a, b; // the edge
    int32_t x, y;
    Punkt erwartet;
};

class Kantengleiten : public Richtungstest, public ::testing::WithParamInterface<Kantenfall>
{
};

// The grid direction from the previous click meets the snapped edge; a meeting
// on an axis or at the origin counts like any other.
TEST_P(Kantengleiten, WoRasterrichtungKanteTrifft)
{
    const Kantenfall &f = GetParam();
    Zeichnungsbau::linie(f.a, f.b);
    einschalten({fangkanten});
    zeichenhilfeneinstellungen.winkelrasterimmer = 1;
    EXPECT_TRUE(punktnahe(fangen(f.x, f.y), f.erwartet));
    EXPECT_EQ(fang.kantenfanggetroffen, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Kantengleiten,
    ::testing::Values(Kantenfall{"senkrecht", {150, 0}, {150, 300}, 152, 70, {150, 100 - 50 * std::tan(M_PI / 6)}},
                      Kantenfall{"aufderachse", {0, -100}, {0, 300}, 2, 60, {0, 100 - 100 * std::tan(M_PI / 12)}},
                      Kantenfall{"imursprung", {-50, 50}, {50, -50}, 3, -1, {0, 0}}),
    [](const ::testing::TestParamInfo<Kantenfall> &i) { return std::string(i.param.name); });

// --- Arc tools about their centre ----------------------------------------------------

struct Bogenfall
{
    const char *name;
    uint16_t funktion;
    uint8_t dritterpunkt;
    uint8_t winkelraster;
    Punkt mitte;  // about which the direction is turned
    double winkel; // to which it is turned
    double laenge;
};

class Bogenwerkzeug : public Richtungstest, public ::testing::WithParamInterface<Bogenfall>
{
};

TEST_P(Bogenwerkzeug, RichtungUmDasZentrum)
{
    const Bogenfall &f = GetParam();
    global.funktion = f.funktion;
    global.dritterpunkt = f.dritterpunkt;
    zeichenhilfeneinstellungen.winkelraster = f.winkelraster;
    global.bogenzentrumx = global.bogenzentrumy = 200;
    const Punkt p = fangen(240, 170);
    EXPECT_TRUE(punktnahe(p, f.laenge == 0 ? Punkt{240, 170} : polar(f.mitte, f.laenge, f.winkel)));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Bogenwerkzeug,
    ::testing::Values(Bogenfall{"kreisbogendritterpunkt", 5, 1, 1, {200, 200}, 30, 50},
                      Bogenfall{"ellipsenbogenflaeche", 19, 1, 1, {200, 200}, 30, 50},
                      Bogenfall{"ohnewinkelrasterunveraendert", 5, 1, 0, {}, 0, 0},
                      // Before its third point the arc tool turns about the previous click.
                      Bogenfall{"zweiterpunktumletztenklick", 5, 0, 1, {100, 100}, 330, std::hypot(140.0, 70.0)}),
    [](const ::testing::TestParamInfo<Bogenfall> &i) { return std::string(i.param.name); });

// --- Masonry module of the wall tool --------------------------------------------------

struct Mauerfall
{
    const char *name;
    uint8_t richtmas;
    double planteilmassstab;
    int32_t x, y;
    Punkt erwartet;
};

class Mauermass : public Richtungstest, public ::testing::WithParamInterface<Mauerfall>
{
};

// Scale 1:50 at 0.2 mm per pixel: a module of 12.5 cm is 12.5 pixels, 1 cm is
// 1 pixel; 100 pixels are 1.00 m of the building.
TEST_P(Mauermass, ModulUndNennmass)
{
    const Mauerfall &f = GetParam();
    zeichenhilfeneinstellungen.winkelraster = 0;
    global.funktion = 701;
    global.zoomfaktor = 0.2;
    global.massstab = 50;
    global.planteilmassstab[1] = f.planteilmassstab;
    fang.richtmas = f.richtmas;
    EXPECT_TRUE(punktnahe(fangen(f.x, f.y), f.erwartet));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Mauermass,
    ::testing::Values(Mauerfall{"aussen", 0, 0, 200, 100, {199, 100}},
                      Mauerfall{"innen", 1, 0, 200, 100, {201, 100}},
                      Mauerfall{"anbau", 2, 0, 200, 100, {200, 100}},
                      Mauerfall{"ohne", 3, 0, 205, 97, {205, 97}},
                      Mauerfall{"ganzemoduleabgerundet", 2, 0, 211, 100, {200, 100}},
                      Mauerfall{"richtungfuenfgrad", 2, 0, 200, 96, {200, 100}},
                      Mauerfall{"richtung45", 2, 0, 172, 29, polar({100, 100}, 100, 45)},
                      // The active layer's own scale 1:100: modules of 6.25 pixels, 1 cm = 0.5.
                      Mauerfall{"ebenenmassstab", 0, 100, 200, 100, {199.5, 100}}),
    [](const ::testing::TestParamInfo<Mauerfall> &i) { return std::string(i.param.name); });

} // namespace richtungsbindung_test

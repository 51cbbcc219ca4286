// The intersection searches of the snap engine: which pairs cross, a crossing
// at the origin, a polygon of far more points than an arc has chords, and the
// abort once the pointer has moved on.
#include <gtest/gtest.h>

#include <QPoint>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "fangumgebung.h"
#include "input/schnittsuche.h"
#include "kernel/speicher/attributzugriff.h"

namespace schnittsuche_test {

using Bau = void (*)();

struct Schnittfall
{
    const char *name;
    Bau bau;
    std::vector<tfangart> arten;
    int32_t x, y;    // pointer
    bool gefunden;
    Punkt erwartet;  // when found
};

class Schnitte : public Fangtest, public ::testing::WithParamInterface<Schnittfall>
{
};

TEST_P(Schnitte, PaareNachSchalter)
{
    const Schnittfall &f = GetParam();
    f.bau();
    for (const tfangart art : f.arten)
        einschalten({art});
    const Punkt p = fangen(f.x, f.y);
    EXPECT_EQ(fang.fanggefunden, f.gefunden ? 1 : 0);
    // Arcs are crossed as chord polygons of 0.1 degree: within a chord's sagitta.
    EXPECT_TRUE(punktnahe(p, f.gefunden ? f.erwartet : Punkt{double(f.x), double(f.y)}, 1e-3));
}

// The second line stops 0.5 short of the first.
void kurzvorbei()
{
    Zeichnungsbau::linie({100, 100}, {200, 100});
    Zeichnungsbau::linie({150, 100.5}, {150, 200});
}
// The line stops 0.5 short of the circle (centre 300, 300, radius 50).
void linievorkreis()
{
    Zeichnungsbau::kreis({300, 300}, 50);
    Zeichnungsbau::linie({200, 300}, {249.5, 300});
}
void liniedurchkreis()
{
    Zeichnungsbau::kreis({300, 300}, 50);
    Zeichnungsbau::linie({200, 300}, {300, 300});
}
void kreisdurchlinie()
{
    Zeichnungsbau::linie({200, 300}, {300, 300});
    Zeichnungsbau::kreis({300, 300}, 50);
}
void zweikreise()
{
    Zeichnungsbau::kreis({300, 300}, 50);
    Zeichnungsbau::kreis({380, 300}, 50);
}
void konzentrischekreise()
{
    Zeichnungsbau::kreis({300, 300}, 50);
    Zeichnungsbau::kreis({300, 300}, 52);
}
void konzentrischeellipsen()
{
    Zeichnungsbau::bogen({300, 300}, 50, 30, 0, 0);
    Zeichnungsbau::bogen({300, 300}, 30, 50, 0, 0);
}
// The small circle crosses the large one near (324.1, 343.8), but its box
// lies inside the large one's.
void kleinerkreisinnen()
{
    Zeichnungsbau::kreis({300, 300}, 50);
    Zeichnungsbau::kreis({335, 335}, 14);
}
void rechteck(int16_t stil)
{
    global.flaechensichtbar = 1;
    global.linienstil = stil;
    Zeichnungsbau::polygon({{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}});
    global.linienstil = 0;
    Zeichnungsbau::linie({150, 50}, {250, 150});
}
void umrissrechteck() { rechteck(0); }
void gefuelltesrechteck() { rechteck(-1); }
// A steep line crossing the vertical edge x = 200 of the polygon.
void senkrechtekante()
{
    Zeichnungsbau::polygon({{100, 100}, {200, 100}, {200, 200}});
    Zeichnungsbau::linie({199.9, 100}, {200.1, 200});
}
void zweirechtecke(int16_t stil1, int16_t stil2)
{
    global.flaechensichtbar = 1;
    global.linienstil = stil1;
    Zeichnungsbau::polygon({{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}});
    global.linienstil = stil2;
    Zeichnungsbau::polygon({{150, 150}, {250, 150}, {250, 250}, {150, 250}, {150, 150}});
}
void gefuelltundumriss() { zweirechtecke(-1, 0); }
void zweigefuellte() { zweirechtecke(-1, -1); }

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Schnitte,
    ::testing::Values(
        // Lines may miss each other by up to 1 drawing unit.
        Schnittfall{"linienknappvorbei", kurzvorbei, {fanglinienschnitt}, 151, 102, true, {150, 100}},
        // A line and an arc must really meet.
        Schnittfall{"linieknappvorkreis", linievorkreis, {fanglinienkreisschnitt}, 250, 300, false, {}},
        Schnittfall{"liniekreis", liniedurchkreis, {fanglinienkreisschnitt}, 252, 301, true, {250, 300}},
        Schnittfall{"kreislinie", kreisdurchlinie, {fanglinienkreisschnitt}, 252, 301, true, {250, 300}},
        Schnittfall{"liniekreisnurlinienschalter", liniedurchkreis, {fanglinienschnitt}, 252, 301, false, {}},
        Schnittfall{"zweikreise", zweikreise, {fangkreisschnitt}, 341, 270, true, {340, 300 - 30}},
        Schnittfall{"konzentrischekreisenie", konzentrischekreise, {fangkreisschnitt}, 351, 300, false, {}},
        // Equal ellipses turned a quarter cross where |x - 300| = |y - 300|.
        Schnittfall{"konzentrischeellipsen", konzentrischeellipsen, {fangkreisschnitt}, 326, 275, true,
                    {300 + 25.724787771376323, 300 - 25.724787771376323}},
        Schnittfall{"kleinerkreisinnen", kleinerkreisinnen, {fangkreisschnitt}, 324, 344, false, {}},
        Schnittfall{"umrissmitlinienschalter", umrissrechteck, {fanglinienschnitt}, 202, 101, true, {200, 100}},
        Schnittfall{"gefuelltmitlinienschalter", gefuelltesrechteck, {fanglinienschnitt}, 202, 101, false, {}},
        Schnittfall{"gefuelltmitpolygonkante", gefuelltesrechteck, {fanglinienpolygonschnitt}, 202, 101, true,
                    {200, 100}},
        Schnittfall{"gefuelltundumriss", gefuelltundumriss, {fanglinienpolygonschnitt}, 202, 151, true,
                    {200, 150}},
        Schnittfall{"zweigefuelltenurlinien", zweigefuellte, {fanglinienschnitt}, 202, 151, false, {}},
        Schnittfall{"zweigefuellte", zweigefuellte, {fangpolygonschnitt}, 202, 151, true, {200, 150}}),
    [](const ::testing::TestParamInfo<Schnittfall> &i) { return std::string(i.param.name); });

// A crossing with a vertical polygon edge takes the edge's x exactly.
TEST_F(Fangtest, SenkrechteKanteGibtIhrXGenau)
{
    senkrechtekante();
    einschalten({fanglinienschnitt});
    EXPECT_EQ(fangen(201, 151).x, 200.0);
}

// The polygon search asks every entry while a selection is dragged: the
// dragged line is no snap candidate, but its crossing with a polygon is.
TEST_F(Fangtest, GezogeneLinieSchneidetVieleck)
{
    umrissrechteck();
    speicher.objektmarkiert[Zeichnungsbau::letztes()] = 1;
    global.funktion = 119;
    einschalten({fanglinienschnitt});
    EXPECT_TRUE(punktnahe(fangen(202, 101), Punkt{200, 100}));
    EXPECT_EQ(speicher.objektfangkandidat[Zeichnungsbau::letztes()], 0);
}

// Polygons are read whole, far beyond the 3601 points of an arc's chord
// polygon: a crossing near vertex 15,000 of a zigzag of 20,000 points.
TEST_F(Fangtest, VieleckMitZwanzigtausendPunkten)
{
    std::vector<Punkt> zickzack;
    for (int k = 1; k <= 20000; ++k)
        zickzack.push_back({2.0 * k, 100.0 + (k % 2) * 10});
    Zeichnungsbau::polygon(zickzack);
    // Vertex 15,000 lies at (30000, 100), vertex 15,001 at (30002, 110).
    Zeichnungsbau::linie({30001, 90}, {30001, 120});
    einschalten({fanglinienschnitt});
    EXPECT_TRUE(punktnahe(fangen(30001, 104), Punkt{30001, 105}));
    EXPECT_EQ(fang.fanggefunden, 1);
}

// --- Abort when the pointer has moved on ----------------------------------

// 120 short lines at y = 103 cross the line x = 100 at (100, 103); a line at
// y = 100.5 after them gives the nearer crossing (100, 100.5) only when the
// search gets that far.
void spaeterernaechsterschnitt()
{
    for (int k = 0; k < 120; ++k)
        Zeichnungsbau::linie({95, 103}, {105, 103});
    Zeichnungsbau::linie({100, 95}, {100, 106});
    Zeichnungsbau::linie({95, 100.5}, {105, 100.5});
}

struct Abbruchfall
{
    const char *name;
    int64_t uhrstart;  // the clock's reading at the start of the search
    int32_t zeigerweg; // how far the screen pointer moves during it
    Punkt erwartet;
};

class Abbruch : public Fangtest, public ::testing::WithParamInterface<Abbruchfall>
{
};

TEST_P(Abbruch, ZeigerWeitergezogen)
{
    const Abbruchfall &f = GetParam();
    spaeterernaechsterschnitt();
    einschalten({fanglinienschnitt});
    // Each reading of the clock finds a millisecond passed; the pointer
    // stands at the first reading (the start of the search) and has moved
    // by zeigerweg at every later one.
    int64_t uhr = f.uhrstart;
    int lesungen = 0;
    const Fangquellen quellen([&] { return uhr++; },
                              [&] { return QPoint(500 + (lesungen++ > 0 ? f.zeigerweg : 0), 300); });
    EXPECT_TRUE(punktnahe(fangen(100, 100), f.erwartet));
    EXPECT_GT(lesungen, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Abbruch,
    ::testing::Values(Abbruchfall{"zeigersteht", 0, 0, {100, 100.5}},
                      Abbruchfall{"zeigerinnerhalbradius", 0, 5, {100, 100.5}},
                      Abbruchfall{"zeigerweiter", 0, 6, {100, 103}},
                      // A clock reading past the 32-bit range changes nothing.
                      Abbruchfall{"uhrueber32bit", std::numeric_limits<int32_t>::max() - 2, 6, {100, 103}},
                      Abbruchfall{"uhrnegativ", std::numeric_limits<int64_t>::min() / 2, 6, {100, 103}},
                      Abbruchfall{"uhrueber32bitzeigersteht", std::numeric_limits<int32_t>::max() - 2, 0,
                                  {100, 100.5}}),
    [](const ::testing::TestParamInfo<Abbruchfall> &i) { return std::string(i.param.name); });

// --- The chord test of the capture box --------------------------------------

struct Sehnenfall
{
    const char *name;
    double x1, y1, x2, y2;
    bool erwartet;
};

class Sehnenpruefung : public Fangtest, public ::testing::WithParamInterface<Sehnenfall>
{
};

TEST_P(Sehnenpruefung, GegenFangbox)
{
    const Sehnenfall &f = GetParam();
    fang.fangxmin = 0;
    fang.fangymin = 0;
    fang.fangxmax = 10;
    fang.fangymax = 10;
    EXPECT_EQ(fangbereichsehnepruefen(f.x1, f.y1, f.x2, f.y2), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Sehnenpruefung,
                         ::testing::Values(Sehnenfall{"beiderechts", 11, 0, 12, 5, false},
                                           Sehnenfall{"beideoben", 0, -1, 10, -2, false},
                                           Sehnenfall{"waagerechtdurch", -5, 5, 15, 5, true},
                                           Sehnenfall{"durchobereseite", 4, -1, 6, 11, true},
                                           Sehnenfall{"steigenddurchlinkeseite", -1, 3, 2, 6, true},
                                           Sehnenfall{"fallenddurchrechteseite", 9, 6, 11, 4, true},
                                           Sehnenfall{"anderlinkenuntereneckevorbei", -3, 8, 2, 13, false}),
                         [](const ::testing::TestParamInfo<Sehnenfall> &i) { return std::string(i.param.name); });

} // namespace schnittsuche_test

// The snap engine: which candidate wins, the capture radius at other zoom
// factors, when no search is made, and the scope of the candidates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fangumgebung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/objektspeicher.h"

namespace fangen_test {

using Bau = void (*)();

// One row of the table: a setup function, the snap kinds to switch on, the pointer and the point
// that must come back. Where nothing is to be found, the expected point is the pointer itself.
struct Gewinnerfall
{
    const char *name;
    Bau bau;
    // May be empty: the grid rows switch on no kind and rely on what the setup function sets.
    std::vector<tfangart> arten;
    int32_t x, y;   // pointer
    Punkt erwartet;
    bool gefunden;
};

class Gewinner : public Fangtest, public ::testing::WithParamInterface<Gewinnerfall>
{
};

// Builds the drawing first, then adds the snap kinds one after the other. The rows with two kinds
// need both active at once, because they test which of the two candidates wins.
TEST_P(Gewinner, NaechsterKandidatNachRegel)
{
    const Gewinnerfall &f = GetParam();
    f.bau();
    for (const tfangart art : f.arten)
        einschalten({art});
    EXPECT_TRUE(punktnahe(fangen(f.x, f.y), f.erwartet));
    // The flag is left behind by the fangen() call above, so it must be read after it.
    EXPECT_EQ(fang.fanggefunden, f.gefunden ? 1 : 0);
}

void waagerecht() { Zeichnungsbau::linie({100, 100}, {200, 100}); }
// With the pointer at (150, 103) the first line is 3 pixels away and the second only 1, yet the
// first is expected: edges within the radius do not compete by distance.
void zweiparallele()
{
    Zeichnungsbau::linie({100, 100}, {200, 100});
    Zeichnungsbau::linie({100, 104}, {200, 104});
}
// From (100, 100) both right ends are exactly 3 pixels away, so only the drawing order can decide.
void zweienden()
{
    Zeichnungsbau::linie({0, 97}, {100, 97});
    Zeichnungsbau::linie({0, 103}, {100, 103});
}
void kreuz()
{
    Zeichnungsbau::linie({100, 100}, {200, 200});
    Zeichnungsbau::linie({100, 200}, {200, 100});
}
// The lines cross at (0, 0), so a hit whose coordinates are both zero must still count as found.
void kreuzimursprung()
{
    Zeichnungsbau::linie({-50, -50}, {50, 50});
    Zeichnungsbau::linie({-50, 50}, {50, -50});
}
void kreis() { Zeichnungsbau::kreis({300, 300}, 50); }
// Quadrant points are counted from the start angle: 30 + 90 gives 120 degrees, which is found,
// while the top of the circle at 90 degrees is not, although the pointer is 1 pixel from it.
void bogen30bis200() { Zeichnungsbau::bogen({300, 300}, 50, 50, 30, 200); }
void vieleck() { Zeichnungsbau::polygon({{100, 100}, {200, 100}, {200, 200}}); }
void konstruktionslinie()
{
    global.hilfsliniensichtbar = 1;
    // The line is only 10 units long but is expected to snap at (800, 100), so its two points
    // merely give the direction.
    const int32_t p = Zeichnungsbau::linie({100, 100}, {110, 100});
    linienstilsetzen(p, 65);
}
// The node (120, 120) lies 7 pixels from the pointer (113, 127) on each axis, well outside the
// capture radius.
void raster40()
{
    global.rastersichtbar = 1;
    zeichenhilfeneinstellungen.rasterabstandx = zeichenhilfeneinstellungen.rasterabstandy = 40;
}
void raster40letzterklick()
{
    raster40();
    // Kept within reach of the pointer (113, 115): the last click is 3.2 pixels away, the grid
    // node (120, 120) 8.6, and the click must win.
    global.cursorx = global.cursory = 116;
}
// One setup serves three rows: the sheet corner (297, 210), the frame corner (5, 20) and the
// sheet's edge at y = 0. No object is drawn, so the hits can only come from the sheet.
void blattlayout()
{
    global.layoutansicht = 1;
    global.blattrandanzeigen = 1;
    global.blattbreite = 297;
    global.blatthoehe = 210;
}
void nullpunkt400() { global.nullpunktx = global.nullpunkty = 400; }
void letzterklick500() { global.cursorx = global.cursory = 500; }
// The polygon is still being drawn: its first point exists only in the point buffer, at index 1,
// and not as an entry of the drawing.
void vieleckwerkzeug()
{
    global.funktion = 9;
    speicher.punktanzahl = 1;
    speicher.punktex[1] = 600;
    speicher.punktey[1] = 600;
}
// The frame runs from 700 to 800, so the middle of its upper edge is (750, 700). The row finds it
// with end-point snapping alone.
void auswahlrahmen()
{
    global.funktion = 100;
    speicher.auswahlvorhanden = 1;
    global.auswahlxmin = global.auswahlymin = 700;
    global.auswahlxmax = global.auswahlymax = 800;
}
void leer() {}

// A point of the circle (300, 300), radius 50, at the angle t (degrees).
Punkt kreispunkt(double t)
{
    // The sine is subtracted because y grows downwards while angles run counterclockwise: 120
    // degrees give about (275, 256.7).
    return {300 + 50 * std::cos(t * M_PI / 180), 300 - 50 * std::sin(t * M_PI / 180)};
}

// The distances are chosen around the limits. In "kanteschlaegtfernenendpunkt" the pointer (104,
// 103) is exactly 5 from the end point and 3 from the edge, so the end point is in reach but still
// loses. The row names become test names and must therefore be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Gewinner,
    ::testing::Values(
        Gewinnerfall{"endpunkt", waagerecht, {fangendpunkte}, 102, 103, {100, 100}, true},
        Gewinnerfall{"mittelpunkt", waagerecht, {fangmittelpunkte}, 151, 102, {150, 100}, true},
        Gewinnerfall{"kante", waagerecht, {fangkanten}, 150, 103, {150, 100}, true},
        // The edge 1 pixel away counts as radius - 1 = 4, the end point 2.2 away wins.
        Gewinnerfall{"endpunktschlaegtkante", waagerecht, {fangendpunkte, fangkanten}, 102, 101, {100, 100}, true},
        // An end point farther than radius - 1 loses to the edge found before it.
        Gewinnerfall{"kanteschlaegtfernenendpunkt", waagerecht, {fangendpunkte, fangkanten}, 104, 103, {104, 100},
                     true},
        // Both edges within the radius: the first in drawing order stays.
        Gewinnerfall{"ersteskanteingewinnt", zweiparallele, {fangkanten}, 150, 103, {150, 100}, true},
        // Two end points at the same distance: the earlier stays.
        Gewinnerfall{"gleicherabstandfrueherer", zweienden, {fangendpunkte}, 100, 100, {100, 97}, true},
        Gewinnerfall{"linienschnitt", kreuz, {fanglinienschnitt}, 152, 151, {150, 150}, true},
        // The crossing 1.4 away beats the edge (measured as 4).
        Gewinnerfall{"schnittschlaegtkante", kreuz, {fanglinienschnitt, fangkanten}, 151, 151, {150, 150}, true},
        Gewinnerfall{"schnittimursprung", kreuzimursprung, {fanglinienschnitt}, 1, 2, {0, 0}, true},
        Gewinnerfall{"quadrant", kreis, {fangquadranten}, 351, 301, {350, 300}, true},
        Gewinnerfall{"vollkreisohneendpunkte", kreis, {fangendpunkte}, 350, 300, {350, 300}, false},
        Gewinnerfall{"kreismitte", kreis, {fangmittelpunkte}, 302, 297, {300, 300}, true},
        // Arc samples nearer than radius - 1 replace each other; at 4 pixels the
        // sample at 0 degrees alone qualifies.
        Gewinnerfall{"kreiskante", kreis, {fangkanten}, 354, 300, {350, 300}, true},
        Gewinnerfall{"kreiskantenaheletzteprobe", kreis, {fangkanten}, 353, 300, kreispunkt(359), true},
        Gewinnerfall{"bogenquadrantab30", bogen30bis200, {fangquadranten}, 275, 257, kreispunkt(120), true},
        Gewinnerfall{"bogenohnequadrantbei90", bogen30bis200, {fangquadranten}, 300, 251, {300, 251}, false},
        Gewinnerfall{"bogenendpunkt", bogen30bis200, {fangendpunkte}, 253, 318, kreispunkt(200), true},
        Gewinnerfall{"vieleckecke", vieleck, {fangendpunkte}, 197, 198, {200, 200}, true},
        Gewinnerfall{"vieleckkantenmitte", vieleck, {fangmittelpunkte}, 203, 151, {200, 150}, true},
        Gewinnerfall{"vieleckkante", vieleck, {fangkanten}, 198, 130, {200, 130}, true},
        // An infinite construction line ends where it leaves the 800-pixel canvas.
        Gewinnerfall{"konstruktionslinieamrand", konstruktionslinie, {fangendpunkte}, 797, 101, {800, 100}, true},
        // The grid node wins although it lies beyond the radius.
        Gewinnerfall{"rasterknotenohneradius", raster40, {}, 113, 127, {120, 120}, true},
        Gewinnerfall{"letzterklickvorraster", raster40letzterklick, {}, 113, 115, {116, 116}, true},
        Gewinnerfall{"blattecke", blattlayout, {fangendpunkte}, 295, 208, {297, 210}, true},
        Gewinnerfall{"rahmenecke", blattlayout, {fangendpunkte}, 6, 22, {5, 20}, true},
        Gewinnerfall{"blattkante", blattlayout, {fangkanten}, 150, 3, {150, 0}, true},
        Gewinnerfall{"nullpunkt", nullpunkt400, {fangendpunkte}, 402, 401, {400, 400}, true},
        Gewinnerfall{"letzterklick", letzterklick500, {fangendpunkte}, 502, 500, {500, 500}, true},
        Gewinnerfall{"vieleckwerkzeugerstpunkt", vieleckwerkzeug, {fangendpunkte}, 603, 600, {600, 600}, true},
        Gewinnerfall{"auswahlkantenmitte", auswahlrahmen, {fangendpunkte}, 751, 702, {750, 700}, true},
        Gewinnerfall{"nichtsinreichweite", waagerecht, {fangendpunkte, fangkanten}, 150, 120, {150, 120}, false}),
    [](const ::testing::TestParamInfo<Gewinnerfall> &i) { return std::string(i.param.name); });

// --- Capture radius at other zoom factors ------------------------------------

enum class Ziel { endpunkt, nullpunkt, schnitt };

// One distance between pointer and target, given in window pixels so that the same limit of 5 can
// be checked at every zoom.
struct Radiusfall
{
    const char *name;
    double zoom;
    Ziel ziel;
    double abstand; // window pixels from the pointer
    bool gefunden;
};

class Fangradius : public Fangtest, public ::testing::WithParamInterface<Radiusfall>
{
};

// Places a single target at a known pixel distance and checks only whether it is caught. At zoom
// 0.5 and distance 4.9 the target is at x = 104.9 * 0.5 + 1000 = 1052.45 in drawing units.
TEST_P(Fangradius, GrenzeInFensterpixeln)
{
    const Radiusfall &f = GetParam();
    global.zoomfaktor = f.zoom;
    // Two different origins away from zero, so that a forgotten origin or swapped axes would move
    // the target out of reach.
    speicher.ursprungx = 1000;
    speicher.ursprungy = 2000;
    // The target lies 'abstand' pixels right of the pointer at (100, 100).
    const double zx = (100 + f.abstand) * f.zoom + 1000, zy = 100 * f.zoom + 2000;
    switch (f.ziel) {
    case Ziel::endpunkt:
        // The far end lies another 100 pixels to the right and cannot be caught in place of the
        // near one.
        Zeichnungsbau::linie({zx, zy}, {zx + 100 * f.zoom, zy});
        einschalten({fangendpunkte});
        break;
    case Ziel::nullpunkt:
        // The user origin is kept in drawing units and needs no entry in the drawing.
        global.nullpunktx = zx;
        global.nullpunkty = zy;
        einschalten({fangendpunkte});
        break;
    case Ziel::schnitt:
        // The arms reach 20 pixels from the crossing at every zoom, and the crossing falls on the
        // target itself.
        Zeichnungsbau::linie({zx - 20 * f.zoom, zy - 20 * f.zoom}, {zx + 20 * f.zoom, zy + 20 * f.zoom});
        Zeichnungsbau::linie({zx - 20 * f.zoom, zy + 20 * f.zoom}, {zx + 20 * f.zoom, zy - 20 * f.zoom});
        einschalten({fanglinienschnitt});
        break;
    }
    // The result is in window pixels, so the expected point contains neither the zoom nor the
    // origin.
    const Punkt p = fangen(100, 100);
    EXPECT_EQ(fang.fanggefunden, f.gefunden ? 1 : 0);
    if (f.gefunden)
        EXPECT_TRUE(punktnahe(p, Punkt{100 + f.abstand, 100}));
}

// The rows on the rim use zoom 0.5, where 105 * 0.5 + 1000 = 1052.5 is exact in binary, so
// rounding does not shift the target off the distance 5.0.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Fangradius,
    ::testing::Values(Radiusfall{"endpunktinnenhalb", 0.5, Ziel::endpunkt, 4.9, true},
                      Radiusfall{"endpunktaufdemrand", 0.5, Ziel::endpunkt, 5.0, true},
                      Radiusfall{"endpunktausserhalb", 0.5, Ziel::endpunkt, 5.1, false},
                      Radiusfall{"endpunktinnenhalbgross", 2.0, Ziel::endpunkt, 4.9, true},
                      Radiusfall{"endpunktausserhalbgross", 2.0, Ziel::endpunkt, 5.1, false},
                      Radiusfall{"nullpunktinnenhalb", 0.5, Ziel::nullpunkt, 4.9, true},
                      Radiusfall{"nullpunktausserhalb", 2.0, Ziel::nullpunkt, 5.1, false},
                      Radiusfall{"schnittinnenhalb", 2.0, Ziel::schnitt, 4.9, true},
                      // Intersections must lie strictly inside the radius.
                      Radiusfall{"schnittaufdemrand", 0.5, Ziel::schnitt, 5.0, false},
                      Radiusfall{"schnittausserhalb", 0.5, Ziel::schnitt, 5.1, false}),
    [](const ::testing::TestParamInfo<Radiusfall> &i) { return std::string(i.param.name); });

// --- No search: snapping off, tools without snapping, ruler rounding ---------

struct Ohnesuchefall
{
    const char *name;
    // Switches snapping as a whole; at 0 even an enabled end point within reach must be ignored.
    uint8_t fangaktiv;
    bool artan;        // end-point snapping on
    uint16_t funktion;
    uint8_t lineal;    // rulers shown, finest tick 25 pixels
    int32_t x, y;
    Punkt erwartet;
};

class Ohnesuche : public Fangtest, public ::testing::WithParamInterface<Ohnesuchefall>
{
};

// Checks that the pointer comes back unchanged or rounded to the ruler step, and that neither a
// hit nor a distance is reported.
TEST_P(Ohnesuche, ZeigerOderLinealschritt)
{
    const Ohnesuchefall &f = GetParam();
    // The end point (100, 100) is 2.2 pixels from the pointer (101, 102), so a search made by
    // mistake would return it and fail the row.
    Zeichnungsbau::linie({100, 100}, {200, 100});
    zeichenhilfeneinstellungen.fangaktiv = f.fangaktiv;
    if (f.artan)
        einschalten({fangendpunkte});
    global.funktion = f.funktion;
    global.linealsichtbar = f.lineal;
    global.linealteilungklein = 25;
    // With the origin at zero the steps are multiples of 2.5: 102 / 2.5 = 40.8 rounds to 41 and
    // gives 102.5, while -101 / 2.5 = -40.4 rounds to -40 and gives -100.
    global.nullpunktx = global.nullpunkty = 0;
    EXPECT_TRUE(punktnahe(fangen(f.x, f.y), f.erwartet));
    EXPECT_EQ(fang.fanggefunden, 0);
    EXPECT_EQ(fang.fangabstand, 0.0);
}

// Tool 140 skips the search but still rounds to the ruler, while tool 100 without a selection
// leaves the pointer as it is even with the rulers shown.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Ohnesuche,
    ::testing::Values(Ohnesuchefall{"fangenaus", 0, true, 1, 0, 101, 102, {101, 102}},
                      Ohnesuchefall{"allesaus", 1, false, 1, 0, 101, 102, {101, 102}},
                      Ohnesuchefall{"werkzeug104", 1, true, 104, 0, 101, 102, {101, 102}},
                      // The ruler step 25 becomes 2.5, counted from the user origin.
                      Ohnesuchefall{"linealschritt", 1, false, 1, 1, 102, 103, {102.5, 102.5}},
                      Ohnesuchefall{"linealschrittnegativ", 1, false, 1, 1, -102, -101, {-102.5, -100}},
                      Ohnesuchefall{"werkzeug140mitlineal", 1, true, 140, 1, 101, 102, {100, 102.5}},
                      Ohnesuchefall{"pfeilohneauswahlohnelineal", 1, true, 100, 1, 101, 102, {101, 102}}),
    [](const ::testing::TestParamInfo<Ohnesuchefall> &i) { return std::string(i.param.name); });

// --- Which entries take part ---------------------------------------------------

TEST_F(Fangtest, OhneFangbereichKeinObjekt)
{
    Zeichnungsbau::linie({100, 100}, {200, 100});
    einschalten({fangendpunkte});
    // With all three scope switches off no entry may take part, although its end is 2 pixels away.
    zeichenhilfeneinstellungen.fangenafap = 0;
    zeichenhilfeneinstellungen.fangensfap = 0;
    zeichenhilfeneinstellungen.fangensfsp = 0;
    fangen(102, 100);
    EXPECT_EQ(fang.fanggefunden, 0);
    // A single switch brings the same end back at the same pointer, which shows that the miss came
    // from the scope and not from the distance.
    zeichenhilfeneinstellungen.fangenafap = 1;
    EXPECT_TRUE(punktnahe(fangen(102, 100), Punkt{100, 100}));
}

// The marked line's end is 3.2 pixels from the pointer, the other line's 4.1. The farther one must
// win, because under tool 119 a marked entry is no candidate.
TEST_F(Fangtest, GezogeneAuswahlFaengtSichNichtSelbst)
{
    const int32_t gezogen = Zeichnungsbau::linie({100, 100}, {200, 100});
    Zeichnungsbau::linie({100, 107}, {200, 107});
    speicher.objektmarkiert[gezogen] = 1;
    global.funktion = 119;
    einschalten({fangendpunkte});
    EXPECT_TRUE(punktnahe(fangen(101, 103), Punkt{100, 107}));
    EXPECT_EQ(speicher.objektfangkandidat[gezogen], 0);
}

TEST_F(Fangtest, UndoneObjekteZaehlenNicht)
{
    Zeichnungsbau::linie({100, 100}, {200, 100});
    einschalten({fangendpunkte});
    // The line has already been stamped with its undo step; going back to step 0 leaves it stored
    // but undone.
    speicher.undoschritt = 0;
    fangen(101, 100);
    EXPECT_EQ(fang.fanggefunden, 0);
}

// A line whose record is missing lies at the origin for the candidate pass,
// never where the line walked before it lies.
TEST_F(Fangtest, LinieOhneRecordLiegtImUrsprung)
{
    // Both lines lie in the same place on purpose: if the one without a record took over the
    // coordinates of the line before it, it would become a candidate too.
    Zeichnungsbau::linie({100, 100}, {200, 100});
    const int32_t ohne = Zeichnungsbau::linie({100, 100}, {200, 100});
    // The record is released through the index, so the index may be cleared only afterwards.
    recordfreigeben(Recordart::linie, speicher.objektindex[ohne]);
    speicher.objektindex[ohne] = 0;
    einschalten({fangendpunkte});
    EXPECT_TRUE(punktnahe(fangen(101, 100), Punkt{100, 100}));
    EXPECT_EQ(speicher.objektfangkandidat[ohne], 0);
}

// Only the grid switch on: the candidate pass does not run, the candidate
// bytes keep what the last pass left.
TEST_F(Fangtest, NurRasterLaesstKandidatenStehen)
{
    const int32_t p = Zeichnungsbau::linie({100, 100}, {200, 100});
    einschalten({fangendpunkte});
    fangen(101, 100);
    EXPECT_EQ(speicher.objektfangkandidat[p], 1);
    // Clears every snap kind, so that only the grid switched on below is left.
    zeichenhilfeneinstellungen.fangenbuttonsunten.fill(0);
    global.rastersichtbar = 1;
    // The pointer is now far from the line. A new candidate pass would clear its byte, so the 1
    // still found there shows that none ran.
    const Punkt q = fangen(400, 400);
    EXPECT_EQ(speicher.objektfangkandidat[p], 1);
    EXPECT_TRUE(punktnahe(q, Punkt{400, 400}));
}

// From the grid origin (3, 4) the pointer (14, 16) is (11, 12) away, which rounds to (10, 10) and
// gives the node (13, 14).
TEST_F(Fangtest, GedrehtesRasterUmSeinenUrsprung)
{
    global.rastersichtbar = 1;
    zeichenhilfeneinstellungen.rasterabstandx = zeichenhilfeneinstellungen.rasterabstandy = 10;
    global.rasterwinkel = 90;
    global.rasterursprungx = 3;
    global.rasterursprungy = 4;
    // Turned by a quarter the nodes stay on the same lattice about (3, 4).
    EXPECT_TRUE(punktnahe(fangen(14, 16), Punkt{13, 14}));
    global.rasterwinkel = 45;
    // One step of 10 along an axis turned by 45 degrees is about 7.07 in x and in y, so the node
    // is near (10.07, -3.07). An unturned grid would give (13, -6) instead.
    const double h = 10 / std::sqrt(2.0);
    EXPECT_TRUE(punktnahe(fangen(10, -3), Punkt{3 + h, 4 - h}));
}

// A view without scale or with an extreme one never breaks the search.
TEST_F(Fangtest, ExtremerZoom)
{
    // Drawn before the zoom changes, because the builder itself divides by the zoom.
    Zeichnungsbau::linie({100, 100}, {200, 100});
    einschalten({fangendpunkte, fangkanten, fanglinienschnitt, fanglinienpolygonschnitt});
    global.rastersichtbar = 1;
    // Zero would divide by zero, and at 1e-300 a length of 100 units becomes 1e302 pixels, whose
    // square overflows a double.
    for (const double zoom : {0.0, 1e-300, 1e300, -1.0}) {
        global.zoomfaktor = zoom;
        const Punkt p = fangen(150, 100);
        // Without a positive scale the pointer must come back unchanged; for the extreme positive
        // ones only a finite result is required.
        if (zoom <= 0.0)
            EXPECT_TRUE(punktnahe(p, Punkt{150, 100}));
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << zoom;
    }
}

} // namespace fangen_test

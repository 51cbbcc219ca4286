// Snappability by snap scope, layer display and display switches; recognising
// auxiliary and construction lines and clipping construction lines (and a
// dragged line grip) to the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "kernel/auswahl/hilfslinieclip.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "layers/ansichten.h"
#include "platform/feld.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"
#include "gemeinsam/zeichnungsbau.h"

namespace {

// Chooses the creator that objekt() calls. Lines and wall outlines both get a record in
// linienliste, circles get one in bogenliste, so border and hatch only take effect for kreis.
enum class Art { linie, wandkante, kreis };

// Gives each test a freshly initialised kernel with layer 1 and sub-layer 1 active and one undo
// step open, so a new entry has a step to belong to.
class HilfslinieclipTest : public Zustandstest
{
protected:
    void SetUp() override
    {
        // The globals are assigned after both initialisations, so the values below are the ones
        // the tests start from.
        Zustandstest::SetUp();
        systemkerninitialisieren();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.linienstil = 1;
        global.undotiefe = 50;
        undoschrittanlegen();
    }

    // A live entry of the kind on layer / sub-layer with the line style
    // (and, for circles, border and hatch).
    static int32_t objekt(Art art, int16_t stil, uint8_t planteil = 1, uint8_t folie = 1, uint8_t rand = 0,
                          const char *schraffur = "")
    {
        int32_t p = 0;
        // The creators run with the same global style every time; the style under test is then
        // written straight into the new record, reached through objektindex.
        global.linienstil = 1;
        switch (art) {
        case Art::linie:
            p = linieerzeugen(0, 0, 0, 0, 10, 10, 0);
            speicher.linienliste[speicher.objektindex[p]]->linienstil = stil;
            break;
        case Art::wandkante:
            p = wandkanteerzeugen(0, 0, 0, 10, 10);
            speicher.linienliste[speicher.objektindex[p]]->linienstil = stil;
            break;
        case Art::kreis: {
            p = bogenerzeugen(0, 0, 50, 50, 10, 10, 0.0f, 0.0f, 0.0f, 0);
            auto &b = *speicher.bogenliste[speicher.objektindex[p]];
            b.linienstil = stil;
            b.mitrand = rand;
            b.schraffurname = QString::fromUtf8(schraffur);
            break;
        }
        }
        // EXPECT instead of ASSERT, because a fatal assertion can only be used in a function
        // returning void. Positions count from 1, so 0 means that nothing was created.
        EXPECT_GT(p, 0);
        // Layer and sub-layer are set on the finished entry, so it can lie away from the active 1
        // / 1 without the active ones being changed.
        planteilsetzen(p, planteil);
        foliesetzen(p, folie);
        return Zeichnungsbau::gestempelt(p);
    }

    // Snap scope "der aktiven Unterebene" alone.
    static void nuraktiveunterebenefangen()
    {
        // All three switches are written, so the scope does not depend on their earlier values.
        zeichenhilfeneinstellungen.fangenafap = 1;
        zeichenhilfeneinstellungen.fangensfap = 0;
        zeichenhilfeneinstellungen.fangensfsp = 0;
    }
};

// --- Snap scope and layer display ---------------------------------------------

struct Bereichsfall
{
    // Becomes part of the test name, so it must be unique within the table and use only characters
    // gtest accepts there.
    const char *name;
    // In the table afap admits objects on the active sub-layer of the active layer, sfap those on
    // its other sub-layers, and sfsp those on other layers. They do not include each other: with
    // sfsp alone an object on 1 / 1 is refused.
    uint8_t afap, sfap, sfsp; // the three scope switches
    // allessichtbar overrides the display settings but not the scope switches. For other layers
    // planteilmodus 0 shows none, 1 shows them without asking planteilsichtbar, and 2 lets
    // planteilsichtbar decide.
    uint8_t allessichtbar, planteilmodus;
    uint8_t planteil, folie; // of the object; the active ones are 1 / 1
    int16_t stil;
    // On the active layer 0 shows no sub-layer but the active one, 1 shows all of them, and 2 asks
    // foliesichtbar. So 1 / 2 with value 0 is refused even when its foliesichtbar is 1.
    uint8_t anzeige1;        // planteilanzeige of the active layer 1
    // On another layer 0 shows that layer's own current sub-layer and also those marked in
    // foliesichtbar; 1 shows them all.
    uint8_t anzeige2;        // planteilanzeige of layer 2
    uint8_t foliegezeigt;    // foliesichtbar of the object's sub-layer
    uint8_t planteilgezeigt; // planteilsichtbar of the object's layer
    bool erwartet;
};

class Fangbereich : public HilfslinieclipTest, public ::testing::WithParamInterface<Bereichsfall>
{
};

TEST_P(Fangbereich, EbenenUndUnterebenen)
{
    const Bereichsfall &f = GetParam();
    // Auxiliary lines are switched on, so the rows with styles 55 and 65 are decided by the scope
    // alone.
    global.hilfsliniensichtbar = 1;
    // Makes sub-layer 1 the current one of layer 2. That is why 2 / 1 is snappable with every
    // display value at 0, while 2 / 3 needs its own flag or planteilanzeige 1.
    global.planteilfolie[2] = 1;
    global.planteilanzeige[1] = f.anzeige1;
    global.planteilanzeige[2] = f.anzeige2;
    const int32_t p = objekt(Art::linie, f.stil, f.planteil, f.folie);
    // The flag array is flat; folienindex turns the pair of layer and sub-layer into one index.
    // Both flags are written once the object exists, so the check sees the values of the row.
    global.foliesichtbar[folienindex(f.planteil, f.folie)] = f.foliegezeigt;
    global.planteilsichtbar[f.planteil] = f.planteilgezeigt;
    zeichenhilfeneinstellungen.fangenafap = f.afap;
    zeichenhilfeneinstellungen.fangensfap = f.sfap;
    zeichenhilfeneinstellungen.fangensfsp = f.sfsp;
    global.allessichtbar = f.allessichtbar;
    global.planteilmodus = f.planteilmodus;
    EXPECT_EQ(fangbarkeitpruefen(p), f.erwartet);
}

// Neighbouring rows mostly differ in one deciding value. The last five show that auxiliary and
// construction lines follow afap wherever they lie: style 55 on 3 / 4 is snappable with afap
// although nothing there is displayed, is refused with sfap alone, and style 1 in the same place
// is refused too.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Fangbereich,
    ::testing::Values(
        // name                      afap sfap sfsp alle modus L  S stil anz1 anz2 fz pz erwartet
        Bereichsfall{"allesaus", 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, false},
        Bereichsfall{"aktiveunterebene", 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, true},
        Bereichsfall{"andereunterebeneohnesfap", 1, 0, 0, 0, 0, 1, 2, 1, 1, 0, 1, 0, false},
        Bereichsfall{"unterebenenalleangezeigt", 0, 1, 0, 0, 0, 1, 2, 1, 1, 0, 0, 0, true},
        Bereichsfall{"unterebenegewaehltunsichtbar", 0, 1, 0, 0, 0, 1, 2, 1, 2, 0, 0, 0, false},
        Bereichsfall{"unterebenegewaehltsichtbar", 0, 1, 0, 0, 0, 1, 2, 1, 2, 0, 1, 0, true},
        Bereichsfall{"unterebenenuraktive", 0, 1, 0, 0, 0, 1, 2, 1, 0, 0, 1, 0, false},
        Bereichsfall{"nursfspaktiveebene", 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, false},
        Bereichsfall{"nursfspandereebene", 0, 0, 1, 0, 1, 2, 1, 1, 0, 0, 0, 0, true},
        Bereichsfall{"nursfspunterebeneverborgen", 0, 0, 1, 0, 1, 2, 3, 1, 0, 0, 0, 0, false},
        Bereichsfall{"nursfspunterebenesichtbar", 0, 0, 1, 0, 1, 2, 3, 1, 0, 0, 1, 0, true},
        Bereichsfall{"nursfspunterebenenalle", 0, 0, 1, 0, 1, 2, 3, 1, 0, 1, 0, 0, true},
        Bereichsfall{"nursfspnuraktiveebenegezeigt", 0, 0, 1, 0, 0, 2, 1, 1, 0, 0, 1, 1, false},
        Bereichsfall{"gewaehlteebenesichtbar", 0, 0, 1, 0, 2, 2, 1, 1, 0, 0, 0, 1, true},
        Bereichsfall{"gewaehlteebeneverborgen", 0, 0, 1, 0, 2, 2, 1, 1, 0, 0, 0, 0, false},
        Bereichsfall{"allessichtbarandere", 0, 0, 1, 1, 0, 2, 3, 1, 0, 0, 0, 0, true},
        Bereichsfall{"allessichtbaraktiveebene", 0, 1, 0, 1, 0, 1, 3, 1, 0, 0, 0, 0, true},
        Bereichsfall{"allessichtbaraktiveohnesfap", 0, 0, 1, 1, 0, 1, 3, 1, 0, 0, 0, 0, false},
        Bereichsfall{"hilfslinieverborgeneebene", 1, 0, 0, 0, 0, 3, 4, 55, 0, 0, 0, 0, true},
        Bereichsfall{"konstruktionslinieverborgen", 1, 0, 0, 0, 0, 3, 4, 65, 0, 0, 0, 0, true},
        Bereichsfall{"hilfsliniennursfap", 0, 1, 0, 0, 0, 3, 4, 55, 0, 0, 0, 0, false},
        Bereichsfall{"normalelinieverborgeneebene", 1, 0, 0, 0, 0, 3, 4, 1, 0, 0, 0, 0, false}),
    [](const ::testing::TestParamInfo<Bereichsfall> &i) { return std::string(i.param.name); });

// --- Display switches ---------------------------------------------------------

struct Anzeigefall
{
    const char *name;
    Art art;
    // Here 1 is an ordinary line, 55 and 60 fall under hilfsliniensichtbar, and -1 makes the
    // circle a filled area.
    int16_t stil;
    // A border only helps together with randanzeigen; then a filled circle stays snappable
    // although its fill or hatch is hidden.
    uint8_t rand;
    // With a named hatch schraffurensichtbar decides in place of flaechensichtbar: "Beton" is
    // snappable with areas off and hatches on, and refused the other way round.
    const char *schraffur;
    uint8_t liniensichtbar, hilfsliniensichtbar, flaechensichtbar, schraffurensichtbar, randanzeigen;
    bool erwartet;
};

class Fanganzeige : public HilfslinieclipTest, public ::testing::WithParamInterface<Anzeigefall>
{
};

TEST_P(Fanganzeige, AnzeigeschalterSperren)
{
    const Anzeigefall &f = GetParam();
    const int32_t p = objekt(f.art, f.stil, 1, 1, f.rand, f.schraffur);
    // The object lies on 1 / 1, which this scope admits, so a refusal can only come from the
    // display switches.
    nuraktiveunterebenefangen();
    global.liniensichtbar = f.liniensichtbar;
    global.hilfsliniensichtbar = f.hilfsliniensichtbar;
    global.flaechensichtbar = f.flaechensichtbar;
    global.schraffurensichtbar = f.schraffurensichtbar;
    global.randanzeigen = f.randanzeigen;
    EXPECT_EQ(fangbarkeitpruefen(p), f.erwartet);
}

// liniensichtbar does not lock plain lines: the first row has every switch at 0 and is still
// snappable, while an unfilled circle needs the switch. For the filled circle with areas hidden,
// rand and randanzeigen are tried together and each alone; only both give true.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Fanganzeige,
    ::testing::Values(
        // name                     art  stil rand schraffur lin hilf flae schr rand erwartet
        Anzeigefall{"linieohnelinienanzeige", Art::linie, 1, 0, "", 0, 0, 0, 0, 0, true},
        Anzeigefall{"hilfslinieverborgen", Art::linie, 55, 0, "", 1, 0, 1, 1, 0, false},
        Anzeigefall{"hilfsliniegezeigt", Art::linie, 55, 0, "", 0, 1, 0, 0, 0, true},
        Anzeigefall{"wandkantehilfsstilverborgen", Art::wandkante, 60, 0, "", 1, 0, 1, 1, 0, false},
        Anzeigefall{"kreisliniengezeigt", Art::kreis, 1, 0, "", 1, 0, 0, 0, 0, true},
        Anzeigefall{"kreislinienverborgen", Art::kreis, 1, 0, "", 0, 1, 1, 1, 1, false},
        Anzeigefall{"gefuelltflaechenverborgen", Art::kreis, -1, 0, "", 1, 1, 0, 1, 0, false},
        Anzeigefall{"gefuelltflaechengezeigt", Art::kreis, -1, 0, "", 0, 0, 1, 0, 0, true},
        Anzeigefall{"gefuelltmitrandundoption", Art::kreis, -1, 1, "", 1, 1, 0, 1, 1, true},
        Anzeigefall{"gefuelltoptionohnerand", Art::kreis, -1, 0, "", 1, 1, 0, 1, 1, false},
        Anzeigefall{"gefuelltrandohneoption", Art::kreis, -1, 1, "", 1, 1, 0, 1, 0, false},
        Anzeigefall{"schraffurgezeigt", Art::kreis, -1, 0, "Beton", 1, 1, 0, 1, 0, true},
        Anzeigefall{"schraffurverborgen", Art::kreis, -1, 0, "Beton", 1, 1, 1, 0, 0, false},
        Anzeigefall{"schraffurverborgenmitrand", Art::kreis, -1, 1, "Beton", 1, 1, 1, 0, 1, true}),
    [](const ::testing::TestParamInfo<Anzeigefall> &i) { return std::string(i.param.name); });

TEST_F(HilfslinieclipTest, NurLebendeEintraegeSindFangbar)
{
    nuraktiveunterebenefangen();
    const int32_t p = objekt(Art::linie, 1);
    EXPECT_TRUE(fangbarkeitpruefen(p));
    // Undone: created in a step above the current one; redo brings it back.
    const int8_t schritt = speicher.undoschritt;
    // Lowering the current step by one imitates an undo without touching the entry; its stamp now
    // lies above the current step.
    speicher.undoschritt = static_cast<int8_t>(schritt - 1);
    EXPECT_FALSE(fangbarkeitpruefen(p));
    speicher.undoschritt = schritt;
    EXPECT_TRUE(fangbarkeitpruefen(p));
    // Deleted in an undo step.
    erstellschrittsetzen(p, static_cast<int8_t>(-schritt));
    // The current step is back at its old value here, so the refusal comes from the negative stamp
    // alone.
    EXPECT_FALSE(fangbarkeitpruefen(p));
}

TEST_F(HilfslinieclipTest, GruppenklammernUndFremdePositionenNie)
{
    // With every scope switch on and everything visible, only the type or the position can cause a
    // refusal below.
    zeichenhilfeneinstellungen.fangenafap = 1;
    zeichenhilfeneinstellungen.fangensfap = 1;
    zeichenhilfeneinstellungen.fangensfsp = 1;
    zeichenhilfeneinstellungen.fangenbuttonsunten[fangkanten] = 0;
    global.allessichtbar = 1;
    const int32_t p = objekt(Art::linie, 1);
    for (uint8_t typ : {uint8_t{8}, uint8_t{9}}) {
        // Only the type byte changes, to group start (8) and group end (9); the line record stays
        // in place, so restoring type 1 makes the entry snappable again.
        speicher.objekttyp[p] = typ;
        EXPECT_FALSE(fangbarkeitpruefen(p)) << int(typ);
    }
    speicher.objekttyp[p] = 1;
    EXPECT_TRUE(fangbarkeitpruefen(p));
    EXPECT_FALSE(fangbarkeitpruefen(0));
    // p is the only entry, so p + 1 lies just past the end. Together with 0 and -3 this requires
    // the position to be checked before it is used as an index.
    EXPECT_FALSE(fangbarkeitpruefen(p + 1));
    EXPECT_FALSE(fangbarkeitpruefen(-3));
}

// --- Construction-line clip ---------------------------------------------------

// Canvas 800 x 600 pixels, 2 drawing units per pixel, origin (100, 50).
class Konstruktionslinie : public HilfslinieclipTest
{
protected:
    void SetUp() override
    {
        // Must run first, because the base sets zoomfaktor to 1.0, which is replaced by 2.0 below.
        HilfslinieclipTest::SetUp();
        global.zeichenflaechenbreite = 800;
        global.zeichenflaechenhoehe = 600;
        global.zoomfaktor = 2.0;
        speicher.ursprungx = 100;
        speicher.ursprungy = 50;
    }
    // Turns canvas pixels into drawing units with the zoom and origin from SetUp, and must be
    // changed together with them. The view spans x from 100 to 1700 and y from 50 to 1250.
    static double zeichnungx(double px) { return px * 2.0 + 100; }
    static double zeichnungy(double py) { return py * 2.0 + 50; }
};

TEST_F(Konstruktionslinie, WeitAusserhalbGezeichnetKommtAnDenRaendernZurueck)
{
    const int32_t p = objekt(Art::linie, 65);
    // The line y = x / 2 + 100 in pixels, given by two points far left of
    // and above the view; it crosses the left edge at y 100 and the right
    // edge at y 500.
    double x1 = zeichnungx(-4000), y1 = zeichnungy(-1900), x2 = zeichnungx(-3000), y2 = zeichnungy(-1400);
    // The ends are passed by reference and overwritten. Both lie outside the view on the same
    // side, so the clip has to treat the line as infinite; cutting the segment would leave
    // nothing.
    hilfslinieclip(p, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, zeichnungx(0));
    EXPECT_DOUBLE_EQ(y1, zeichnungy(100));
    EXPECT_DOUBLE_EQ(x2, zeichnungx(800));
    EXPECT_DOUBLE_EQ(y2, zeichnungy(500));
    EXPECT_EQ(global.hilfslinieerkannt, 1);
    EXPECT_EQ(global.konstruktionslinie, 1);
    EXPECT_EQ(global.konstruktionsliniegekappt, 1);

    // A horizontal one through the whole view.
    x1 = -1e9, y1 = zeichnungy(300), x2 = 1e9, y2 = zeichnungy(300);
    // At 1e9 neighbouring doubles are about 1e-7 apart, far more than EXPECT_DOUBLE_EQ allows near
    // 1700, so the new ends must not carry over the rounding of the old ones.
    hilfslinieclip(p, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, zeichnungx(0));
    EXPECT_DOUBLE_EQ(x2, zeichnungx(800));
    EXPECT_DOUBLE_EQ(y1, zeichnungy(300));
    EXPECT_DOUBLE_EQ(y2, zeichnungy(300));
}

struct Clipfall
{
    const char *name;
    int16_t stil;
    // Keeps the ends of a construction line, which is still recognised as one. It does not hold
    // back the clip of a dragged grip.
    uint8_t ungeschnitten;
    bool griffzug; // the line is the picked one, its grip dragged with edge snapping
    // Three separate results: a style 55 line is recognised but not clipped, and a dragged
    // ordinary line is clipped and recognised but is no construction line.
    bool gekappt, erkannt, konstruktion;
};

class Clipflags : public Konstruktionslinie, public ::testing::WithParamInterface<Clipfall>
{
};

TEST_P(Clipflags, ErkennenUndKappen)
{
    const Clipfall &f = GetParam();
    const int32_t p = objekt(Art::linie, f.stil);
    global.hilfslinienungeschnitten = f.ungeschnitten;
    if (f.griffzug) {
        // These four settings and the line type together make a grip drag;
        // GriffzugBrauchtAlleBedingungen takes them away one at a time.
        global.gewaehltesobjekt = p;
        zeichenhilfeneinstellungen.fangenbuttonsunten[fangkanten] = 1;
        global.funktion = 606;
        global.markensichtbar = 1;
    }
    // Flags of an earlier line must not stick.
    global.hilfslinieerkannt = 1;
    global.konstruktionslinie = 1;
    // Starts at 0 because hilfslinieclip only ever raises this flag, whereas it must clear the two
    // above by itself.
    global.konstruktionsliniegekappt = 0;
    // Both ends lie inside the view, at drawing x 300 and 500, so here a clip lengthens the line,
    // to 100 and 1700.
    const double ax = zeichnungx(100), ay = zeichnungy(100), bx = zeichnungx(200), by = zeichnungy(100);
    double x1 = ax, y1 = ay, x2 = bx, y2 = by;
    hilfslinieclip(p, x1, y1, x2, y2);
    EXPECT_EQ(global.konstruktionsliniegekappt, f.gekappt ? 1 : 0);
    EXPECT_EQ(global.hilfslinieerkannt, f.erkannt ? 1 : 0);
    EXPECT_EQ(global.konstruktionslinie, f.konstruktion ? 1 : 0);
    if (f.gekappt) {
        EXPECT_DOUBLE_EQ(x1, zeichnungx(0));
        EXPECT_DOUBLE_EQ(x2, zeichnungx(800));
    } else {
        // Compared exactly, since untouched ends must come back bit for bit.
        EXPECT_EQ(x1, ax);
        EXPECT_EQ(x2, bx);
    }
    // The line is horizontal, so its height holds whether or not it was clipped.
    EXPECT_DOUBLE_EQ(y1, ay);
    EXPECT_DOUBLE_EQ(y2, by);
}

// The styles probe the range limits: 49 is ordinary, 50 is auxiliary, 60 and 69 are construction
// lines.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Clipflags,
    ::testing::Values(Clipfall{"konstruktion", 65, 0, false, true, true, true},
                      Clipfall{"konstruktion60", 60, 0, false, true, true, true},
                      Clipfall{"konstruktion69", 69, 0, false, true, true, true},
                      Clipfall{"zoomgrenzenbehaltenenden", 65, 1, false, false, true, true},
                      Clipfall{"hilfslinie", 55, 0, false, false, true, false},
                      Clipfall{"hilfslinie50", 50, 0, false, false, true, false},
                      Clipfall{"normal", 1, 0, false, false, false, false},
                      Clipfall{"normal49", 49, 0, false, false, false, false},
                      Clipfall{"griffzug", 1, 0, true, true, true, false},
                      Clipfall{"griffzugauchbeimzoom", 1, 1, true, true, true, false}),
    [](const ::testing::TestParamInfo<Clipfall> &i) { return std::string(i.param.name); });

TEST_F(Konstruktionslinie, GriffzugBrauchtAlleBedingungen)
{
    const int32_t p = objekt(Art::linie, 1);
    // Sets up the complete grip drag again before each disturbance, so exactly one condition is
    // missing per round.
    const auto griffzug = [&] {
        global.gewaehltesobjekt = p;
        zeichenhilfeneinstellungen.fangenbuttonsunten[fangkanten] = 1;
        global.funktion = 606;
        global.markensichtbar = 1;
    };
    // Each lambda has a type of its own; std::function lets them share one array.
    const std::function<void()> stoerungen[] = {
        [&] { global.gewaehltesobjekt = 0; },
        [&] { zeichenhilfeneinstellungen.fangenbuttonsunten[fangkanten] = 0; },
        [&] { global.funktion = 100; },
        [&] { global.markensichtbar = 0; },
        [&] { speicher.objekttyp[p] = 12; },
    };
    for (const auto &stoerung : stoerungen) {
        griffzug();
        stoerung();
        global.konstruktionsliniegekappt = 0;
        double x1 = zeichnungx(100), y1 = zeichnungy(100), x2 = zeichnungx(200), y2 = zeichnungy(100);
        hilfslinieclip(p, x1, y1, x2, y2);
        EXPECT_EQ(global.konstruktionsliniegekappt, 0);
        EXPECT_EQ(global.hilfslinieerkannt, 0);
        EXPECT_EQ(x1, zeichnungx(100));
        // griffzug() does not restore the type, so the change to 12 has to be taken back here.
        speicher.objekttyp[p] = 1;
    }
}

TEST_F(Konstruktionslinie, GekapptWirdNieZurueckgesetzt)
{
    const int32_t k = objekt(Art::linie, 65);
    const int32_t n = objekt(Art::linie, 1);
    // Drawing y 200 is pixel row 75, inside the canvas, so this construction line is certain to be
    // clipped.
    double x1 = 0, y1 = 200, x2 = 10, y2 = 200;
    hilfslinieclip(k, x1, y1, x2, y2);
    ASSERT_EQ(global.konstruktionsliniegekappt, 1);
    x1 = 0, y1 = 200, x2 = 10, y2 = 200;
    hilfslinieclip(n, x1, y1, x2, y2);
    // The flag survives the ordinary line while konstruktionslinie falls back to 0. Code that
    // wants the result for a single line must clear the flag before the call.
    EXPECT_EQ(global.konstruktionsliniegekappt, 1);
    EXPECT_EQ(global.konstruktionslinie, 0);
}

TEST_F(Konstruktionslinie, OhneZoomfaktorBleibenDieEnden)
{
    const int32_t p = objekt(Art::linie, 65);
    // With a factor of 0 all pixels fall on the origin, so the canvas has no extent to clip to and
    // the ends must stay as given.
    global.zoomfaktor = 0;
    double x1 = 1, y1 = 2, x2 = 3, y2 = 4;
    hilfslinieclip(p, x1, y1, x2, y2);
    EXPECT_EQ(x1, 1);
    EXPECT_EQ(y1, 2);
    EXPECT_EQ(x2, 3);
    EXPECT_EQ(y2, 4);
    // Recognition depends on the style only and still works without a usable zoom.
    EXPECT_EQ(global.konstruktionslinie, 1);
}

TEST_F(Konstruktionslinie, FremdePositionAendertNichts)
{
    objekt(Art::linie, 65);
    // Raised beforehand to show that an invalid position still clears the flags of an earlier line
    // instead of returning with them set.
    global.hilfslinieerkannt = 1;
    global.konstruktionslinie = 1;
    double x1 = 1, y1 = 2, x2 = 3, y2 = 4;
    hilfslinieclip(0, x1, y1, x2, y2);
    // The position just past the last entry, the upper counterpart to 0.
    hilfslinieclip(speicher.objektanzahl + 1, x1, y1, x2, y2);
    EXPECT_EQ(x1, 1);
    EXPECT_EQ(x2, 3);
    EXPECT_EQ(global.hilfslinieerkannt, 0);
    EXPECT_EQ(global.konstruktionslinie, 0);
    EXPECT_EQ(global.konstruktionsliniegekappt, 0);
}

} // namespace

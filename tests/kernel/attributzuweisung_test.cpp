// Giving the selection one attribute: which kinds take it, auxiliary lines
// and high pens kept, filled figures kept filled, the colour panel's rules,
// the closing steps, and each edit being one undo step.
#include <gtest/gtest.h>

#include <QImage>
#include <utility>
#include <vector>

#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/speicher/bildobjekte.h"
#include "platform/zustandsanmeldung.h"
#include "zuweisungspruefung.h"

using namespace zuweisungspruefung;

namespace {

// Results are read through lebend(k) or record<T>(k), not through the index objekt() returned. An
// assignment may take a snapshot first, and the entry that holds the edited record can then have
// another index.
class AttributzuweisungTest : public Auswahlzeichnung
{
protected:
    // Lets a table test start each row on a fresh drawing. Without it the object of the first row
    // would stay lebend(1), and every later row would check that one instead of its own.
    void neu()
    {
        TearDown();
        SetUp();
    }

    // Line style and pen of the first live entry.
    static int16_t stil1()
    {
        int16_t stil = 0;
        const int32_t p = lebend(1);
        // The record type has to match the kind, since recordlesen is told the type by its caller.
        // Lines, wall sides and wall outlines (1, 11, 12) share one layout. Kinds not named here
        // are read as polygons, which suits 3, 5 and 6 but would misread a text or a dimension.
        if (speicher.objekttyp[p] == 1 || speicher.objekttyp[p] == 11 || speicher.objekttyp[p] == 12)
            stil = recordlesen<tliniendaten>(p)->linienstil;
        else if (speicher.objekttyp[p] == 2)
            stil = recordlesen<tbogendaten>(p)->linienstil;
        else if (speicher.objekttyp[p] == 4)
            stil = recordlesen<Tbezierdaten>(p)->linienstil;
        else
            stil = recordlesen<Tpolygondaten>(p)->linienstil;
        return stil;
    }
    // Picks the record by kind as stil1 does. It returns int, like the expected column, so a pen
    // such as 200 is compared and printed as a number.
    static int stift1()
    {
        const int32_t p = lebend(1);
        switch (speicher.objekttyp[p]) {
        case 1: case 11: case 12: return recordlesen<tliniendaten>(p)->stift;
        case 2: return recordlesen<tbogendaten>(p)->stift;
        case 4: return recordlesen<Tbezierdaten>(p)->stift;
        default: return recordlesen<Tpolygondaten>(p)->stift;
        }
    }

    // Two colours of the first live entry (colour, second colour).
    static std::pair<uint32_t, uint32_t> farben1()
    {
        const int32_t p = lebend(1);
        switch (speicher.objekttyp[p]) {
        case 1: case 11: case 12: {
            auto *r = recordlesen<tliniendaten>(p);
            return {r->farbe, r->zweitfarbe};
        }
        case 2: {
            auto *r = recordlesen<tbogendaten>(p);
            return {r->farbe, r->zweitfarbe};
        }
        case 4: {
            auto *r = recordlesen<Tbezierdaten>(p);
            return {r->farbe, r->zweitfarbe};
        }
        // A dimension yields just one colour here. The 0 is a filler, so a row for kind 7 must
        // expect 0 as second colour and proves nothing about it.
        case 7: return {recordlesen<tmessdaten>(p)->farbe, 0};
        case 17: case 18: {
            auto *r = recordlesen<Tfliestextdaten>(p);
            return {r->farbe, r->zweitfarbe};
        }
        default: {
            auto *r = recordlesen<Tpolygondaten>(p);
            return {r->farbe, r->zweitfarbe};
        }
        }
    }
};

// The protection of high pens depends on the kind: a line with pen 200 takes the new pen 7, while
// an arc or a polygon with pen 200 keeps it. Style 55 keeps its pen for lines and arcs, and for a
// line tool 120 does not lift that. A gradient keeps its pen too.
TEST_F(AttributzuweisungTest, StiftNachArt)
{
    struct Fall
    {
        const char *name;
        uint8_t typ;
        int16_t stil;
        uint8_t stift;
        uint16_t funktion;
        // 7 means the new pen arrived. Any other value equals the row's own stift, so the object
        // must have been left alone.
        int erwartet;
    };
    const Fall faelle[] = {
        {"Linie", 1, 1, 2, 0, 7},
        {"Linie mit hohem Stift", 1, 1, 200, 0, 7},
        {"Hilfslinie", 1, 55, 2, 0, 2},
        {"Hilfslinie im Infodialog", 1, 55, 2, 120, 2},
        {"Wandseite", 11, 1, 2, 0, 7},
        {"Bogen", 2, 1, 2, 0, 7},
        {"Hilfsbogen", 2, 55, 2, 0, 2},
        {"Bogen mit Stift 200", 2, 1, 200, 0, 200},
        {"Polygon", 3, -3, 2, 0, 7},
        {"Polygon mit Stift 200", 3, 1, 200, 0, 200},
        {"Spline", 5, 1, 2, 0, 7},
        {"Bezierkurve", 4, 1, 2, 0, 7},
        {"Verlauf", 6, 1, 2, 0, 2},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        neu();
        objekt(fall.typ, {.stil = fall.stil, .stift = fall.stift});
        alleauswaehlen();
        // stiftzuweisen has no parameter and takes the pen from global.stift, so this must be set
        // before the call.
        global.stift = 7;
        global.funktion = fall.funktion;
        stiftzuweisen();
        EXPECT_EQ(stift1(), fall.erwartet);
    }
}

// The sign of the style carries the filling: zero or below is filled, above zero is open. The
// assignment normally changes the number and keeps the sign, while the information dialog writes
// the style as given and so can open a filled figure or restyle an auxiliary line.
TEST_F(AttributzuweisungTest, LinienstilNachArt)
{
    struct Fall
    {
        const char *name;
        uint8_t typ;
        int16_t vorher;
        int16_t stil;
        uint16_t funktion;
        int16_t erwartet;
    };
    // Style 5 on a polygon with -3 gives -5, and so does 5 on a polygon with 0, since 0 counts as
    // filled. Under tool 120 the same polygon gets plain 5. Style 55 survives with tool 0 and is
    // replaced with tool 120.
    const Fall faelle[] = {
        {"Linie", 1, 1, 5, 0, 5},
        {"Hilfslinie behält", 1, 55, 5, 0, 55},
        {"Hilfslinie im Infodialog", 1, 55, 5, 120, 5},
        {"gefülltes Polygon bleibt gefüllt", 3, -3, 5, 0, -5},
        {"gefülltes Polygon im Infodialog", 3, -3, 5, 120, 5},
        {"Stil 0 wird gefüllt", 3, 0, 5, 0, -5},
        {"offenes Polygon", 3, 2, 5, 0, 5},
        {"gefüllter Spline", 5, -2, 7, 0, -7},
        {"Bezierkurve", 4, 3, 5, 0, 5},
        {"gefüllter Bogen", 2, -1, 5, 0, -5},
        {"Hilfsbogen behält", 2, 55, 5, 0, 55},
        {"Hilfsbogen im Infodialog", 2, 55, 5, 120, 5},
        // A negative current style keeps a filled figure filled and never
        // reaches a line.
        {"negativer Stil auf gefülltes Polygon", 3, -3, -4, 0, -4},
        {"negativer Stil auf Linie", 1, 2, -4, 0, 2},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        neu();
        objekt(fall.typ, {.stil = fall.vorher});
        alleauswaehlen();
        global.linienstil = fall.stil;
        global.funktion = fall.funktion;
        linienstilzuweisen();
        EXPECT_EQ(stil1(), fall.erwartet);
        // The information dialog opened from the context menu (arrow tool,
        // dialog open) writes what the pick's dialog writes.
        if (fall.funktion == 120) {
            // The first call has already changed the style, so the second way in needs an object
            // with the old style again.
            neu();
            objekt(fall.typ, {.stil = fall.vorher});
            alleauswaehlen();
            global.linienstil = fall.stil;
            // With the arrow tool set, infodialogaktiv is all that tells the assignment that the
            // dialog is writing.
            global.funktion = 100;
            global.infodialogaktiv = 1;
            undokopieanlegen(); // the dialog's own step
            linienstilzuweisen();
            // The flag is cleared before the check so that nothing after this call runs as if the
            // dialog were still open.
            global.infodialogaktiv = 0;
            EXPECT_EQ(stil1(), fall.erwartet) << "über das Kontextmenü";
        }
    }
}

// One table serves three routines because their rules differ mainly in which of the two colour
// fields they write. A field that shows 99 was written; one that still shows 1 or 2 was left
// alone.
TEST_F(AttributzuweisungTest, FarbeUndZweitfarbeNachArtUndWerkzeug)
{
    // (colour, second colour) before: (1, 2); C = 99.
    struct Fall
    {
        const char *name;
        int routine; // 0 farbezuweisen, 1 sekundaerfarbezuweisen, 2 zweitfarbezuweisen
        uint8_t typ;
        int16_t stil;
        // Matters to zweitfarbezuweisen, which passes over an arc that has 0 here. A wall side
        // (11) is passed over even with 1.
        uint8_t zweifarbig;
        uint16_t funktion;
        uint32_t farbe;
        uint32_t zweitfarbe;
    };
    // At the colour panel (901) the two fields change roles for filled figures: farbezuweisen
    // turns (1, 2) into (1, 99) on a filled polygon, and sekundaerfarbezuweisen turns (1, 2) into
    // (99, 2) on a filled curve. On open figures the main colour goes to the first field and the
    // secondary call changes nothing.
    const Fall faelle[] = {
        {"Farbe: Hilfslinie", 0, 1, 55, 0, 0, 99, 2},
        {"Farbe: Wandlinie", 0, 12, 1, 0, 0, 99, 2},
        {"Farbe: gefülltes Polygon", 0, 3, -1, 0, 0, 99, 2},
        {"Farbe: gefülltes Polygon am Farbpanel", 0, 3, -1, 0, 901, 1, 99},
        {"Farbe: offener Bogen am Farbpanel", 0, 2, 1, 0, 901, 99, 2},
        {"Farbe: Text", 0, 17, 1, 0, 0, 99, 2},
        {"Farbe: Kommentar", 0, 18, 1, 0, 0, 99, 2},
        {"Farbe: Bemaßung", 0, 7, 1, 0, 0, 99, 0},
        {"Farbe: Verlauf bleibt", 0, 6, 1, 0, 0, 1, 2},
        {"Sekundär: Wandseite", 1, 11, 1, 0, 0, 99, 2},
        {"Sekundär: Linie bleibt", 1, 1, 1, 0, 0, 1, 2},
        {"Sekundär: Polygon", 1, 3, 1, 0, 0, 1, 99},
        {"Sekundär am Farbpanel: gefüllte Kurve", 1, 4, -1, 0, 901, 99, 2},
        {"Sekundär am Farbpanel: offene Kurve bleibt", 1, 4, 1, 0, 901, 1, 2},
        {"Zweitfarbe: zweifarbige Wandseite bleibt", 2, 11, 1, 1, 0, 1, 2},
        {"Zweitfarbe: zweifarbige Wandumrisslinie", 2, 12, 1, 1, 0, 1, 99},
        {"Zweitfarbe: zweifarbige Linie", 2, 1, 1, 1, 0, 1, 99},
        {"Zweitfarbe: einfarbiger Bogen bleibt", 2, 2, 1, 0, 0, 1, 2},
        {"Zweitfarbe: zweifarbiger Spline", 2, 5, -1, 1, 0, 1, 99},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        neu();
        objekt(fall.typ, {.stil = fall.stil, .farbe = 1, .zweitfarbe = 2, .zweifarbig = fall.zweifarbig});
        alleauswaehlen();
        global.funktion = fall.funktion;
        // Feeds farbezuweisen, which takes its colour from here. The other two routines get the
        // same 99 as an argument, so one expected value fits all rows.
        global.farbe = 99;
        if (fall.routine == 0)
            farbezuweisen();
        else if (fall.routine == 1)
            sekundaerfarbezuweisen(99);
        else
            zweitfarbezuweisen(99);
        EXPECT_EQ(farben1(), std::make_pair(fall.farbe, fall.zweitfarbe));
    }
}

// The flag that permits the exchange depends on the filling: a filled figure needs rand, an open
// curve or a line needs zweifarbig. The wall outline (12) is not exchanged even when it is
// two-coloured.
TEST_F(AttributzuweisungTest, FarbentauschenNachArt)
{
    struct Fall
    {
        const char *name;
        uint8_t typ;
        int16_t stil;
        uint8_t rand;
        uint8_t zweifarbig;
        bool getauscht;
    };
    // In the rows for figures and curves the two flags are set to opposite values. A filled
    // polygon with zweifarbig 1 but rand 0 must stay (1, 2), which shows that the wrong flag is
    // not consulted.
    const Fall faelle[] = {
        {"gefülltes Polygon mit Rand", 3, -1, 1, 0, true},
        {"gefülltes Polygon ohne Rand", 3, -1, 0, 1, false},
        {"gefüllter Bogen mit Rand", 2, -1, 1, 0, true},
        {"offene Kurve zweifarbig", 4, 1, 0, 1, true},
        {"offene Kurve einfarbig", 4, 1, 1, 0, false},
        {"Linie zweifarbig", 1, 1, 0, 1, true},
        {"Wandumrisslinie zweifarbig", 12, 1, 0, 1, false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        neu();
        objekt(fall.typ, {.stil = fall.stil, .farbe = 1, .zweitfarbe = 2, .zweifarbig = fall.zweifarbig, .rand = fall.rand});
        alleauswaehlen();
        farbentauschen();
        // The u suffixes make both branches pairs of unsigned values, matching what farben1
        // returns.
        EXPECT_EQ(farben1(), fall.getauscht ? std::make_pair(2u, 1u) : std::make_pair(1u, 2u));
    }

    // A gradient exchanges its start and end colour as the gradient accessors read them.
    neu();
    // This index is good for preparing the gradient, but after the exchange the gradient is looked
    // up again with lebend(1).
    const int32_t verlauf = objekt(6);
    verlauffarbensetzen(verlauf, 10, 20);
    alleauswaehlen();
    farbentauschen();
    uint32_t anfang = 0, ende = 0;
    verlauffarbenlesen(lebend(1), anfang, ende);
    EXPECT_EQ(anfang, 20u);
    EXPECT_EQ(ende, 10u);
}

// The secondary colour tints a bitmap pixel by pixel here: pure white stays as paper, and the
// other pixel takes the new colour.
TEST_F(AttributzuweisungTest, FuellbitmapBehaeltWeissAmFarbpanel)
{
    QImage bild(2, 1, QImage::Format_RGB888);
    bild.setPixel(0, 0, qRgb(255, 255, 255));
    // A grey of 250 looks almost white but must still be coloured, so nearness to white is not
    // enough to be spared.
    bild.setPixel(1, 0, qRgb(250, 250, 250));
    const int32_t p = objekt(39);
    recordlesen<tbilddaten>(p)->pngstrom = pngkodieren(bild, 9);
    alleauswaehlen();
    global.funktion = 901;
    // Drawing colours hold red in the lowest byte, while QImage's pixels hold it in the third.
    // That is why 0x0000FF is compared with qRgb(255, 0, 0) below.
    sekundaerfarbezuweisen(0x0000FF); // red

    double x1, y1, x2, y2, x3, y3;
    QImage neuesbild;
    uint8_t transparent = 0;
    // The test must stop if decoding fails, since the pixel reads that follow would have no image
    // to read from. The coordinates and the transparency are needed for the call alone and are not
    // checked.
    ASSERT_TRUE(bitmaplesen(lebend(1), x1, y1, x2, y2, x3, y3, neuesbild, transparent));
    EXPECT_EQ(neuesbild.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(neuesbild.pixel(1, 0), qRgb(255, 0, 0));
}

// Polygon (3) and spline (5) are read through the same record type, so the background fields exist
// in both. The choice must therefore rest on objekttyp and not on the record.
TEST_F(AttributzuweisungTest, HintergrundNurPolygone)
{
    objekt(3);
    objekt(5);
    alleauswaehlen();
    hintergrundzuweisen(1);
    hintergrundfarbezuweisen(4711);
    EXPECT_EQ(record<Tpolygondaten>(1).mithintergrund, 1);
    EXPECT_EQ(record<Tpolygondaten>(1).hintergrundfarbe, 4711u);
    EXPECT_EQ(record<Tpolygondaten>(2).mithintergrund, 0);
    EXPECT_EQ(record<Tpolygondaten>(2).hintergrundfarbe, 0u);
}

TEST_F(AttributzuweisungTest, TexteUndFolie)
{
    objekt(17);
    objekt(18);
    gruppenanfang(QStringLiteral("G"));
    objekt(1);
    gruppenende();
    alleauswaehlen();
    global.textausrichtung = 2;
    textausrichtungzuweisen();
    zeilenabstandzuweisen(150);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(record<Tfliestextdaten>(k).ausrichtung, 2);
        EXPECT_EQ(record<Tfliestextdaten>(k).zeilenabstand, 150);
    }

    global.aktivefolie = 7;
    // Set to a value other than the objects' own, so that the check for planteil 1 below shows
    // that the sheet changes and the plan part does not.
    global.aktiverplanteil = 3;
    foliezuweisen();
    EXPECT_EQ(record<tgruppendaten>(3).folie, 7);
    EXPECT_EQ(record<tgruppendaten>(3).planteil, 1);
    EXPECT_EQ(record<tliniendaten>(4).folie, 7);
    // The group end is told by type 9 with index 0. Both must survive the assignment, or the group
    // would lose its closing entry.
    EXPECT_EQ(speicher.objekttyp[lebend(5)], 9);
    EXPECT_EQ(speicher.objektindex[lebend(5)], 0);
}

TEST_F(AttributzuweisungTest, SchraffurNachKontrollkaestchen)
{
    struct Fall
    {
        const char *name;
        // -1 and 2 exchange a hatch where there is one and add none. 1 gives the hatch to both
        // filled figures, and 0 removes it.
        int8_t schalter;
        const char *mit;   // figure that had a hatch
        const char *ohne;  // figure that had none
    };
    const Fall faelle[] = {
        {"verborgen", -1, "Neu", ""},
        {"unentschieden", 2, "Neu", ""},
        {"angehakt", 1, "Neu", "Neu"},
        {"nicht angehakt", 0, "", ""},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        neu();
        // The three objects cover a figure with a hatch, a filled figure without one, and a line
        // that is selected along with them.
        objekt(3, {.stil = -1, .schraffur = QStringLiteral("Alt")});
        objekt(2, {.stil = -1});
        objekt(1);
        alleauswaehlen();
        attributzuweisung.schraffurmuster = QStringLiteral("Neu");
        attributzuweisung.mitschraffur = fall.schalter;
        schraffurzuweisen();
        EXPECT_EQ(record<Tpolygondaten>(1).schraffurname, QString::fromUtf8(fall.mit));
        EXPECT_EQ(record<tbogendaten>(2).schraffurname, QString::fromUtf8(fall.ohne));
        // The redraw comes once per assignment, not once per object, although three objects are
        // selected.
        EXPECT_EQ(protokoll.anzahl("figurzeichnen"), 1);
    }
}

TEST_F(AttributzuweisungTest, TransparenzVerlaufUndTextur)
{
    objekt(1);
    objekt(3, {.stil = -1, .textur = 4, .texturparameter = 50});
    objekt(6);
    objekt(17);
    objekt(18);
    objekt(2, {.stil = -1});
    verlauffarbensetzen(lebend(3), 10, 20);
    alleauswaehlen();

    // The closed figures 2, 3 and 6 must take the value while a line and two texts are selected
    // with them.
    transparenzzuweisen(128);
    EXPECT_EQ(transparenzlesen(lebend(2)), 128);
    EXPECT_EQ(transparenzlesen(lebend(3)), 128);
    EXPECT_EQ(transparenzlesen(lebend(6)), 128);

    // -1 leaves the start colour as it is: the gradient goes from (10, 20) to (10, 255). A text
    // takes the end colour as its second colour.
    verlauffarbenzuweisen(-1, 255);
    uint32_t f1 = 0, f2 = 0;
    verlauffarbenlesen(lebend(3), f1, f2);
    EXPECT_EQ(f1, 10u);
    EXPECT_EQ(f2, 255u);
    EXPECT_EQ(record<Tfliestextdaten>(4).zweitfarbe, 255u);
    EXPECT_EQ(record<Tfliestextdaten>(5).zweitfarbe, 0u); // comments are not treated

    // Only the textured figure takes the texture; 40000 changes its scale alone.
    texturzuweisen(9, 70, 0);
    EXPECT_EQ(record<Tpolygondaten>(2).texturnummer, 9);
    EXPECT_EQ(record<Tpolygondaten>(2).texturparameter, 70);
    EXPECT_EQ(record<tbogendaten>(6).texturnummer, 0);
    texturzuweisen(40000, 80, 0);
    EXPECT_EQ(record<Tpolygondaten>(2).texturnummer, 9);
    EXPECT_EQ(record<Tpolygondaten>(2).texturparameter, 80);
    // With 1 as last argument the texture also goes to figures that had none: the arc's number
    // changes from 0 to 3, where the call with 0 had passed it over.
    texturzuweisen(3, 0, 1);
    EXPECT_EQ(record<tbogendaten>(6).texturnummer, 3);
    EXPECT_EQ(record<tbogendaten>(6).texturparameter, 0); // scale 0 is not stored
}

// The closing steps run even when nothing is selected: the crosshair is drawn once more at its
// last place, its position is reset to -1, and the area to redraw is set. The drawing and the undo
// history must not change.
TEST_F(AttributzuweisungTest, SchlussschritteOhneAuswahl)
{
    objekt(1);
    global.gummibandx = 10.5;
    global.gummibandy = 3.2;
    global.zoomfaktor = 2.0;
    global.auswahlxmin = 41;
    global.auswahlymin = 20;
    global.auswahlxmax = 100;
    global.auswahlymax = 60;
    // Describes the drawing without the view fields. gummibandx goes from 10.5 to -1 before the
    // second reading, and the two strings must still be equal.
    const std::string vorher = zustand();
    stiftzuweisen();
    EXPECT_EQ(protokoll.zeilen({"fadenkreuzzeichnen"}), std::vector<std::string>{"fadenkreuzzeichnen 10 3"}); // halves to even
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_EQ(global.gummibandy, -1.0);
    // The selection box is divided by the zoom and widened by 10 on each side. Top: 20 / 2 - 10 =
    // 0. Right: 100 / 2 + 10 = 60. Bottom: 60 / 2 + 10 = 40. Left: 41 / 2 - 10 = 10.5, which
    // becomes 10.
    EXPECT_EQ(global.neuzeichenbereich, (Pixelrechteck{10, 0, 60, 40}));
    EXPECT_EQ(global.teilbild, 1);
    EXPECT_EQ(zustand(), vorher);
    EXPECT_EQ(speicher.undoschritt, 1); // nothing to act on: no undo step

    // Without a crosshair on screen, none is drawn.
    stiftzuweisen();
    // The count covers both calls. It stays at 1 because the first call left the position at -1.
    EXPECT_EQ(protokoll.anzahl("fadenkreuzzeichnen"), 1);
}

TEST_F(AttributzuweisungTest, NichtsZuTunOeffnetKeinenSchritt)
{
    objekt(1);
    objekt(17);
    // The line alone is marked, by hand, so auswahlvorhanden has to be set by hand as well. The
    // text stays unselected on purpose for the alignment call.
    speicher.objektmarkiert[1] = 1;
    speicher.auswahlvorhanden = 1;
    hintergrundzuweisen(1);   // no polygon
    transparenzzuweisen(5);   // no closed figure
    textausrichtungzuweisen(); // the text is not selected
    EXPECT_EQ(speicher.undoschritt, 1);
    // No entry was added, so no copies were made for a step that would then hold nothing.
    EXPECT_EQ(speicher.objektanzahl, 2);
}

TEST_F(AttributzuweisungTest, ToteAusgewaehlteEintraegeBleiben)
{
    // After an undo the edited original is the history's copy for redo; it
    // may still be selected, and an assignment without a snapshot of its own
    // must not change it behind the history's back.
    objekt(1, {.zweitfarbe = 2, .zweifarbig = 1});
    alleauswaehlen();
    // The snapshot keeps second colour 2, the next line gives the live entry 3, and the undo makes
    // 2 live again. The entry with 3 is then dead but needed for the redo.
    undokopieanlegen();
    record<tliniendaten>(1).zweitfarbe = 3;
    undoausfuehren();
    int32_t tot = 0;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (!eintraglebt(i) && speicher.objektmarkiert[i] == 1)
            tot = i;
    // Entries count from 1, so 0 means that no dead entry is still selected. The test would then
    // prove nothing and has to stop.
    ASSERT_GT(tot, 0);
    speicher.objektmarkiert[lebend(1)] = 1;
    // Chosen because it takes no snapshot of its own and so meets the live and the dead entry side
    // by side in the selection.
    zweitfarbezuweisen(99);
    EXPECT_EQ(record<tliniendaten>(1).zweitfarbe, 99u);
    EXPECT_EQ(recordlesen<tliniendaten>(tot)->zweitfarbe, 3u);
    redoausfuehren();
    // Had the dead entry been written too, the redo would bring back 99 here instead of 3.
    EXPECT_EQ(record<tliniendaten>(1).zweitfarbe, 3u);
}

// While the dialog is open its caller owns the undo step, so the assignments must change the
// objects without opening one.
TEST_F(AttributzuweisungTest, InfodialogNimmtKeinenEigenenSchritt)
{
    objekt(3, {.stil = 1});
    objekt(6);
    alleauswaehlen();
    global.infodialogaktiv = 1;
    global.stift = 5;
    stiftzuweisen();
    farbezuweisen();
    foliezuweisen();
    verlauffarbenzuweisen(3, 4);
    texturzuweisen(2, 0, 1);
    EXPECT_EQ(speicher.undoschritt, 1);
    global.infodialogaktiv = 0;
    // For gradient colours and texture infodialogmodus has the same effect alone, with
    // infodialogaktiv already back at 0.
    global.infodialogmodus = 1;
    verlauffarbenzuweisen(5, 6);
    texturzuweisen(3, 0, 1);
    EXPECT_EQ(speicher.undoschritt, 1);
}

TEST_F(AttributzuweisungTest, FarbpanelEinSchritt)
{
    // The colour panel's action: the first call takes the snapshot, the rest
    // run under infodialogaktiv; one undo takes all of it back.
    objekt(3, {.stil = -1, .farbe = 1, .zweitfarbe = 2, .zweifarbig = 1});
    objekt(6);
    alleauswaehlen();
    einschrittpruefen([] {
        global.funktion = 901;
        global.farbe = 50;
        farbezuweisen();
        // The place of this line matters. Set before farbezuweisen, it would suppress the one
        // snapshot the action needs; left out, the calls below could open further steps.
        global.infodialogaktiv = 1;
        verlauffarbenzuweisen(50, 60);
        sekundaerfarbezuweisen(70);
        zweitfarbezuweisen(70);
        global.infodialogaktiv = 0;
    });
}

// Runs each assignment on the same mixed selection, which holds something to change for the narrow
// ones too: a text for alignment and spacing, a polygon for the background, a gradient for the
// gradient colours.
TEST_F(AttributzuweisungTest, JedeZuweisungEinUndoschritt)
{
    struct Fall
    {
        const char *name;
        // A plain function pointer, so the lambdas in the table cannot capture anything. Values
        // travel through global, attributzuweisung or literals.
        void (*bearbeitung)();
    };
    const Fall faelle[] = {
        {"stiftzuweisen", [] { global.stift = 9; stiftzuweisen(); }},
        {"schraffurzuweisen", [] { attributzuweisung.schraffurmuster = "S"; attributzuweisung.mitschraffur = 1; schraffurzuweisen(); }},
        {"linienstilzuweisen", [] { global.linienstil = 8; linienstilzuweisen(); }},
        {"hintergrundzuweisen", [] { hintergrundzuweisen(1); }},
        {"hintergrundfarbezuweisen", [] { hintergrundfarbezuweisen(77); }},
        {"farbezuweisen", [] { global.farbe = 33; farbezuweisen(); }},
        {"sekundaerfarbezuweisen", [] { sekundaerfarbezuweisen(44); }},
        {"farbentauschen", [] { farbentauschen(); }},
        {"textausrichtungzuweisen", [] { global.textausrichtung = 1; textausrichtungzuweisen(); }},
        {"zeilenabstandzuweisen", [] { zeilenabstandzuweisen(120); }},
        {"foliezuweisen", [] { global.aktivefolie = 4; foliezuweisen(); }},
        {"transparenzzuweisen", [] { transparenzzuweisen(100); }},
        {"verlauffarbenzuweisen", [] { verlauffarbenzuweisen(11, 12); }},
        {"texturzuweisen", [] { texturzuweisen(6, 90, 1); }},
        // Takes no snapshot of its own: the caller's sequence.
        {"zweitfarbezuweisen", [] { undokopieanlegen(); zweitfarbezuweisen(55); }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        neu();
        objekt(1, {.stift = 2, .farbe = 1, .zweitfarbe = 2, .zweifarbig = 1});
        objekt(3, {.stil = 2, .stift = 2, .farbe = 1, .zweitfarbe = 2, .zweifarbig = 1});
        objekt(12, {.farbe = 1});
        objekt(17);
        objekt(6);
        objekt(1); // not selected
        // Marking by hand leaves out the sixth object, which alleauswaehlen would have taken as
        // well. It stands in the drawing as an unselected neighbour while the edit is done.
        for (int32_t i = 1; i <= 5; ++i)
            speicher.objektmarkiert[i] = 1;
        speicher.auswahlvorhanden = 1;
        einschrittpruefen(fall.bearbeitung);
    }
}

} // namespace

// Replacing one value of a property by another in the selection: the kinds
// each category treats, auxiliary lines and filled figures kept, hatch codes,
// textures registered once, text heights compared to three decimals, and each
// replacement undone and redone as the caller's one step.
#include <gtest/gtest.h>

#include <cmath>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "kernel/bearbeitung/eigenschaftenersetzen.h"
#include "kernel/speicher/musterlisten.h"
#include "zuweisungspruefung.h"

using namespace zuweisungspruefung;

namespace {

// Fixture for the replacement tests. A test places entries, marks them, calls one replacement and
// then reads the record back through the static helpers. These ask for the first live entry
// instead of position 1, so they do not depend on where that entry sits in the arrays.
class EigenschaftenersetzenTest : public Auswahlzeichnung
{
protected:
    void SetUp() override
    {
        Auswahlzeichnung::SetUp();
        // The code that a hatch name without one of its own receives: replacing by "Beton" is
        // expected to store "Beton()12345678".
        global.schraffurkennzahl = QStringLiteral("12345678");
    }
    // Starts a fresh drawing inside a running test, so that one table row cannot influence the
    // next. The calls stay paired with those of gtest: the first TearDown closes gtest's own
    // SetUp, and the SetUp of the last row is closed by gtest after the test body.
    void neu()
    {
        TearDown();
        SetUp();
    }
    // Pen, line style and colours of the first live entry through the
    // kind-independent accessors and the record.
    static int stift1()
    {
        const int32_t p = lebend(1);
        // The kind decides which record type may be read. Kinds 1, 11 and 12 share the line
        // record, and everything not named falls to the polygon record. That fits 3 and 5, the
        // other kinds the tables pass; a text (17) or dimension (7) must not come here, since its
        // record is of another type.
        switch (speicher.objekttyp[p]) {
        case 1: case 11: case 12: return recordlesen<tliniendaten>(p)->stift;
        case 2: return recordlesen<tbogendaten>(p)->stift;
        case 4: return recordlesen<Tbezierdaten>(p)->stift;
        default: return recordlesen<Tpolygondaten>(p)->stift;
        }
    }
    static int stil1()
    {
        const int32_t p = lebend(1);
        switch (speicher.objekttyp[p]) {
        case 1: case 11: case 12: return recordlesen<tliniendaten>(p)->linienstil;
        case 2: return recordlesen<tbogendaten>(p)->linienstil;
        case 4: return recordlesen<Tbezierdaten>(p)->linienstil;
        default: return recordlesen<Tpolygondaten>(p)->linienstil;
        }
    }
    static uint32_t farbe1()
    {
        // Starts at a colour no table row expects, so a read that leaves the variable untouched
        // shows up as a failure.
        uint32_t farbe = 0xFFFFFF;
        objektfarbelesen(lebend(1), farbe);
        return farbe;
    }
    // Marks position 1 only, so it has to follow the objekt call that creates the entry there.
    static void einsauswaehlen()
    {
        speicher.objektmarkiert[1] = 1;
        speicher.auswahlvorhanden = 1;
    }
};

// One bit for each kind switch, so that a table row can hold a combination in one byte. B | K | W
// is 14: masked with L it gives 0 and passes false, while the other three masks pass true.
enum Schalter : uint8_t { L = 1, B = 2, K = 4, W = 8 };

// Pen 3 becomes 5. A row changes only if its kind is switched on and, unless alle is set, its old
// pen is 3. Pens from 128 on count as negative: lines and Bezier curves still take the new pen
// under alle, arcs and splines keep theirs. Polygons keep their pen even with every switch on.
TEST_F(EigenschaftenersetzenTest, StifteNachArt)
{
    struct Fall
    {
        const char *name;
        uint8_t typ;
        int16_t stil;
        uint8_t stift;
        uint8_t schalter;
        bool alle;
        int erwartet;
    };
    // The value 131 is 128 + 3, so a comparison that dropped the top bit would take it for pen 3;
    // the row expects it to stay. A wall line (12) follows its own switch and not that of the
    // lines, although both use the same record.
    const Fall faelle[] = {
        {"Linie", 1, 1, 3, L, false, 5},
        {"Hilfslinie bleibt", 1, 55, 3, L, false, 3},
        {"Linie nicht gewählt", 1, 1, 3, B | K | W, false, 3},
        {"Wandlinie unter Linien", 12, 1, 3, L, false, 3},
        {"Wandlinie", 12, 1, 3, W, false, 5},
        {"Linie negativer Stift gleicht nie", 1, 1, 131, L, false, 131},
        {"Linie negativer Stift unter Alle", 1, 1, 200, L, true, 5},
        {"Bogen", 2, 1, 3, B, false, 5},
        {"Bogen unter Alle", 2, 1, 7, B, true, 5},
        {"Bogen negativer Stift unter Alle", 2, 1, 200, B, true, 200},
        {"Bezierkurve negativer Stift unter Alle", 4, 1, 200, K, true, 5},
        {"Spline", 5, 1, 3, K, false, 5},
        {"Spline negativer Stift unter Alle", 5, 1, 200, K, true, 200},
        {"Polygon nie", 3, 1, 3, L | B | K | W, true, 3},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        neu();
        objekt(fall.typ, {.stil = fall.stil, .stift = fall.stift});
        einsauswaehlen();
        // Each mask converts to bool, so 8 from the last one counts as true just like 1 from the
        // first.
        stiftersetzen(3, 5, fall.alle, fall.schalter & L, fall.schalter & B, fall.schalter & K, fall.schalter & W);
        EXPECT_EQ(stift1(), fall.erwartet);
    }
}

TEST_F(EigenschaftenersetzenTest, LinienstileAusListenpositionen)
{
    // The pairs lie at the edges where the offset between list position and line style changes: +1
    // up to position 30, +40 from 31 to 79, -39 for 80 and 81, +38 from 82 to 90. Whoever moves a
    // block in the list has to move its edge pairs here too.
    const std::pair<uint8_t, int16_t> umrechnung[] = {{0, 1},   {30, 31},  {31, 71}, {79, 119},
                                                      {80, 41}, {81, 42}, {82, 120}, {90, 128}};
    // The position is an 8-bit type, which a stream would print as a character; the cast makes a
    // failure show the number.
    for (const auto &[position, stil] : umrechnung)
        EXPECT_EQ(linienstilauslistenposition(position), stil) << int(position);

    // Positions 2 and 4 are line styles 3 and 5.
    struct Fall
    {
        const char *name;
        uint8_t typ;
        int16_t stil;
        uint8_t schalter;
        bool alle;
        int erwartet;
    };
    // Negative styles mark filled figures. The style -3 has the magnitude of the searched style 3
    // and still must not match, nor may alle overwrite it, because a positive style would turn the
    // filled figure into an open one. Auxiliary style 55 is kept under alle for a similar reason:
    // the line would stop being an auxiliary line.
    const Fall faelle[] = {
        {"Linie", 1, 3, L, false, 5},
        {"andere Linie", 1, 4, L, false, 4},
        {"Hilfslinie unter Alle", 1, 55, L, true, 55},
        {"Wandlinie unter Alle", 12, 9, W, true, 5},
        {"gefüllter Bogen unter Alle bleibt gefüllt", 2, -3, B, true, -3},
        {"gefüllter Bogen gleicht nicht", 2, -3, B, false, -3},
        {"offener Bogen unter Alle", 2, 7, B, true, 5},
        {"gefüllte Bezierkurve unter Alle", 4, -3, K, true, -3},
        {"gefüllter Spline unter Alle", 5, -2, K, true, -2},
        {"Spline", 5, 3, K, false, 5},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        neu();
        objekt(fall.typ, {.stil = fall.stil});
        einsauswaehlen();
        // The first two arguments are list positions, whereas the records hold styles: 2 and 4
        // stand for 3 and 5, as the mapping above gives them.
        linienstilersetzen(2, 4, fall.alle, fall.schalter & L, fall.schalter & B, fall.schalter & K, fall.schalter & W);
        EXPECT_EQ(stil1(), fall.erwartet);
    }
}

// An auxiliary style is made of a tens part and a pattern digit, and only the digit is exchanged:
// 52 becomes 54 and 62 becomes 64, both for pattern 2 to 4. With alle the old digit does not
// matter, so 67 becomes 64. Ordinary style 2 and the wall line with style 52 stay as they are,
// even under alle.
TEST_F(EigenschaftenersetzenTest, Hilfslinienmuster)
{
    struct Fall
    {
        uint8_t typ;
        int16_t stil;
        uint8_t alt, neu;
        bool alle;
        int erwartet;
    };
    // In the last row 62 equals 50 + 12, so a match found by simply adding the old pattern to 50
    // would wrongly hit it.
    const Fall faelle[] = {
        {1, 52, 2, 4, false, 54}, {1, 62, 2, 4, false, 64}, {2, 52, 2, 4, false, 54},
        {1, 53, 2, 4, false, 53}, {1, 53, 2, 4, true, 54},  {1, 67, 2, 4, true, 64},
        {1, 2, 2, 4, true, 2},    {12, 52, 2, 4, true, 52},
        // A pattern beyond 9 would leave the auxiliary range; an old one
        // beyond 9 never matches another pattern.
        {1, 52, 2, 12, true, 52}, {1, 62, 12, 4, false, 62},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(::testing::Message() << int(fall.typ) << " " << fall.stil << " " << int(fall.neu));
        neu();
        objekt(fall.typ, {.stil = fall.stil});
        einsauswaehlen();
        hilfslinienstilersetzen(fall.alt, fall.neu, fall.alle);
        EXPECT_EQ(stil1(), fall.erwartet);
    }
}

// Colour 1 becomes 9 with exactly one category switched on in each row. The category always has to
// fit; alle lifts only the comparison with the old colour. That is why the open arc with colour 4
// stays unchanged under the filled arcs, while the filled one becomes 9.
TEST_F(EigenschaftenersetzenTest, FarbenNachKategorie)
{
    using F = Farbkategorie;
    struct Fall
    {
        const char *name;
        uint8_t typ;
        int16_t stil;
        // A name here makes a filled figure count as hatched, which moves it from the fill
        // categories to the hatch categories: with "S" the polygon ignores gefuelltepolygone and
        // answers to alleschraffuren.
        const char *schraffur;
        uint32_t farbe;
        F kategorie;
        bool alle;
        uint32_t erwartet;
        uint32_t zweitfarbe; // expected; the start value is 1
    };
    // The row "Rand" tells the two colours apart: the border category works on the second colour,
    // which goes from 1 to 9, while the main colour 4 is neither compared nor changed.
    const Fall faelle[] = {
        {"Linie", 1, 1, "", 1, F::linien, false, 9, 1},
        {"Hilfslinie unter Linien", 1, 55, "", 1, F::linien, false, 1, 1},
        {"Hilfslinie", 1, 55, "", 1, F::hilfslinien, false, 9, 1},
        {"Wandlinie", 12, 1, "", 1, F::wandlinien, false, 9, 1},
        {"Wandlinie unter Linien", 12, 1, "", 1, F::linien, false, 1, 1},
        {"offener Bogen", 2, 1, "", 1, F::ungefuelltebogen, false, 9, 1},
        {"gefüllter Bogen unter ungefüllten", 2, -1, "", 1, F::ungefuelltebogen, false, 1, 1},
        {"offener Spline", 5, 1, "", 1, F::ungefuelltekurven, false, 9, 1},
        {"gefülltes Polygon", 3, -1, "", 1, F::gefuelltepolygone, false, 9, 1},
        {"schraffiertes Polygon unter gefüllten", 3, -1, "S", 1, F::gefuelltepolygone, false, 1, 1},
        {"schraffiertes Polygon", 3, -1, "S", 1, F::alleschraffuren, false, 9, 1},
        {"gefüllte Bezierkurve", 4, -1, "", 1, F::gefuelltekurven, false, 9, 1},
        {"gefüllter Bogen unter allen Füllungen", 2, -1, "", 1, F::allefuellungen, false, 9, 1},
        {"Rand", 3, -1, "", 4, F::alleraender, false, 4, 9},
        {"Text", 17, 1, "", 1, F::texte, false, 9, 0},
        {"Bemaßung", 7, 1, "", 1, F::bemassungen, false, 9, 0},
        {"andere Farbe", 1, 1, "", 4, F::linien, false, 4, 1},
        {"andere Farbe unter Alle", 1, 1, "", 4, F::linien, true, 9, 1},
        {"offener Bogen unter Alle der gefüllten", 2, 1, "", 4, F::gefuelltebogen, true, 4, 1},
        {"gefüllter Bogen unter Alle", 2, -1, "", 4, F::gefuelltebogen, true, 9, 1},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        neu();
        objekt(fall.typ, {.stil = fall.stil, .farbe = fall.farbe, .zweitfarbe = 1, .schraffur = QString::fromUtf8(fall.schraffur)});
        einsauswaehlen();
        // The braces set every category to false before the single one is switched on; without
        // them the array could hold leftover values.
        Farbkategorien kategorien{};
        kategorie(kategorien, fall.kategorie) = true;
        farbeersetzen(1, 9, kategorien, fall.alle);
        EXPECT_EQ(farbe1(), fall.erwartet);
        // Texts and dimensions are left out, as their rows carry no second colour. For the other
        // kinds a reading of 0 is taken as the start value 1, so that kinds for which the accessor
        // yields 0 fit the same column.
        if (fall.typ != 7 && fall.typ != 17)
            EXPECT_EQ(zweitfarbelesen(lebend(1)) == 0 ? 1u : zweitfarbelesen(lebend(1)), fall.zweitfarbe);
    }
}

// The old name is compared without the code behind "()", so "Ziegel" also finds
// "Ziegel()87654321". A new name without a code gets the drawing's code, a new name that brings
// one, such as "Beton()1", is stored as it stands, and the entry for solid filling stores an empty
// name.
TEST_F(EigenschaftenersetzenTest, Schraffuren)
{
    struct Fall
    {
        const char *name;
        const char *alt;
        const char *neu;
        int16_t stil;
        uint8_t typ;
        const char *vorher;
        const char *nachher;
        // Defaults to true so that only the row about arcs not chosen has to name it.
        bool boegen = true;
    };
    const QString ohne = ohneschraffur;
    const Fall faelle[] = {
        {"mit fremder Kennung", "Ziegel", "Beton", -1, 3, "Ziegel()87654321", "Beton()12345678"},
        {"ohne Kennung", "Ziegel", "Beton", -1, 5, "Ziegel", "Beton()12345678"},
        {"anderer Name", "Ziegel", "Beton", -1, 3, "Holz()1", "Holz()1"},
        {"neuer Name mit Kennung", "Ziegel", "Beton()1", -1, 3, "Ziegel", "Beton()1"},
        {"auf massiv gefüllt", "Ziegel", "ohne Schraffur (massiv gefüllt)", -1, 2, "Ziegel", ""},
        {"von massiv gefüllt", "ohne Schraffur (massiv gefüllt)", "Beton", -1, 4, "", "Beton()12345678"},
        // No hatch matches only figures without one.
        {"von massiv gefüllt trifft keine Schraffur", "ohne Schraffur (massiv gefüllt)", "Beton", -1, 4, "Ziegel()1",
         "Ziegel()1"},
        {"ungefüllt bleibt", "Ziegel", "Beton", 1, 3, "Ziegel", "Ziegel"},
        {"Bögen nicht gewählt", "Ziegel", "Beton", -1, 2, "Ziegel", "Ziegel", false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        neu();
        objekt(fall.typ, {.stil = fall.stil, .schraffur = QString::fromUtf8(fall.vorher)});
        einsauswaehlen();
        schraffurersetzen(QString::fromUtf8(fall.alt), QString::fromUtf8(fall.neu), true, true, fall.boegen, false);
        QString name;
        schraffurnamelesen(lebend(1), name);
        EXPECT_EQ(name, QString::fromUtf8(fall.nachher));
        EXPECT_EQ(stil1(), fall.stil); // the fill stays
    }
}

// A name in the list of missing hatches is replaced throughout the drawing: nothing is selected
// here, all switches are off and the second figure is not even filled, yet both uses of "Alt"
// change. Afterwards the name leaves the list, which is reported once, and the other missing name
// stays in it.
TEST_F(EigenschaftenersetzenTest, FehlendeSchraffurInDerGanzenZeichnung)
{
    musterlisten.fehlendeschraffuren = {QStringLiteral("Alt"), QStringLiteral("Kies")};
    objekt(3, {.stil = -1, .schraffur = QStringLiteral("Alt()87654321")});
    objekt(2, {.stil = 1, .schraffur = QStringLiteral("Alt")}); // unselected, unfilled
    objekt(4, {.stil = -1, .schraffur = QStringLiteral("Anders")});
    schraffurersetzen(QStringLiteral("Alt"), QStringLiteral("Neu"), false, false, false, false);
    EXPECT_EQ(protokoll.texte("fehlendeschraffurentfernt"), QStringList{QStringLiteral("Alt")});
    EXPECT_EQ(musterlisten.fehlendeschraffuren, QStringList{QStringLiteral("Kies")});
    EXPECT_EQ(record<Tpolygondaten>(1).schraffurname, QStringLiteral("Neu()12345678"));
    EXPECT_EQ(record<tbogendaten>(2).schraffurname, QStringLiteral("Neu()12345678"));
    EXPECT_EQ(record<Tbezierdaten>(3).schraffurname, QStringLiteral("Anders"));
}

// Follows one drawing through several calls, so each step builds on the numbers the previous one
// left. The old texture is given as a position in the drawing, the new one as a position in the
// library, both from 0, while records hold numbers from 1 and use 0 for no texture.
TEST_F(EigenschaftenersetzenTest, TexturenUndTransparenz)
{
    objekt(3, {.stil = -1, .textur = 4, .texturparameter = 50, .transparenz = 10});
    objekt(3, {.stil = -1, .textur = 5, .transparenz = 11});
    objekt(3, {.stil = 1, .textur = 4, .transparenz = 10}); // unfilled
    objekt(2, {.stil = -1, .transparenz = 10});
    objekt(3, {.stil = -1, .textur = 4, .transparenz = 10}); // not selected
    objekt(3, {.stil = -1});                                  // filled without a texture
    for (int32_t i : {1, 2, 3, 4, 6})
        speicher.objektmarkiert[i] = 1;

    // The drawing has two textures; the library's third picture is new to it.
    QTemporaryDir ordner;
    // Real picture files are needed, because a texture new to the drawing is loaded from disk
    // before it is registered.
    for (const char *name : {"Holz.png", "Kies.png", "Ziegel.png"}) {
        QImage bild(8, 8, QImage::Format_RGB32);
        bild.fill(Qt::gray);
        ASSERT_TRUE(bild.save(ordner.filePath(QString::fromLatin1(name))));
        musterlisten.texturbibliothek << ordner.filePath(QString::fromLatin1(name));
    }
    // Names, pictures and count describe the same textures and have to agree; the call below is
    // expected to extend all three together.
    global.bildtexturnamen = {QStringLiteral("Kies.PNG"), QStringLiteral("Sand.PNG")};
    global.texturbilder = {QImage(8, 8, QImage::Format_RGB32), QImage(8, 8, QImage::Format_RGB32)};
    global.texturanzahl = 2;

    // Old position 3 means texture number 4. Library position 2 is Ziegel.png, which joins the two
    // existing textures as number 3. Of the entries only the first is selected, filled and carries
    // number 4, so it alone changes.
    texturersetzen(3, 2, true, true, false, false);
    EXPECT_EQ(protokoll.zahlen("zeichnungstexturangemeldet"), std::vector<int>{2});
    EXPECT_EQ(global.bildtexturnamen.value(2), QStringLiteral("Ziegel.png"));
    EXPECT_EQ(global.texturbilder.size(), 3);
    EXPECT_EQ(global.texturanzahl, 3);
    EXPECT_EQ(record<Tpolygondaten>(1).texturnummer, 3);
    // Only the number is exchanged; the parameter set for the old texture carries over to the new
    // one.
    EXPECT_EQ(record<Tpolygondaten>(1).texturparameter, 50);
    EXPECT_EQ(record<Tpolygondaten>(2).texturnummer, 5);
    EXPECT_EQ(record<Tpolygondaten>(3).texturnummer, 4);
    EXPECT_EQ(record<Tpolygondaten>(5).texturnummer, 4);
    EXPECT_EQ(record<Tpolygondaten>(6).texturnummer, 0);

    // "ohne Textur" (the position past the drawing's three textures) takes
    // only the figures without one.
    texturersetzen(3, 2, true, false, false, false);
    EXPECT_EQ(record<Tpolygondaten>(6).texturnummer, 3);
    EXPECT_EQ(record<Tpolygondaten>(1).texturnummer, 3);
    EXPECT_EQ(record<Tpolygondaten>(2).texturnummer, 5);
    // Ziegel.png was registered by the first call, so the second one finds it by name and the
    // count stays at 3.
    EXPECT_EQ(global.texturanzahl, 3);

    // A picture the drawing has already (its name in another case) is not added again.
    texturersetzen(0, 1, true, true, true, true);
    // The log still holds the single registration from the first call, which shows that the later
    // calls added nothing.
    EXPECT_EQ(protokoll.zahlen("zeichnungstexturangemeldet"), std::vector<int>{2});
    EXPECT_EQ(record<Tpolygondaten>(2).texturnummer, 1);
    EXPECT_EQ(record<tbogendaten>(4).texturnummer, 1);
    EXPECT_EQ(record<Tpolygondaten>(3).texturnummer, 4);

    // A position past the library, or a picture that does not load, changes nothing.
    texturersetzen(1, 3, true, true, true, true);
    // Cut to three bytes the file is no longer a readable picture. Holz.png is used because the
    // drawing does not have it yet, so the call cannot succeed by finding the name and has to load
    // it.
    QFile(musterlisten.texturbibliothek[0]).resize(3);
    texturersetzen(1, 0, true, true, true, true);
    EXPECT_EQ(record<Tpolygondaten>(2).texturnummer, 1);
    EXPECT_EQ(global.bildtexturnamen.size(), 3);

    transparenzersetzen(10, 20, true, false, false, false);
    EXPECT_EQ(record<Tpolygondaten>(1).transparenz, 20);
    EXPECT_EQ(record<Tpolygondaten>(2).transparenz, 11);
    EXPECT_EQ(record<Tpolygondaten>(3).transparenz, 10);
    EXPECT_EQ(record<tbogendaten>(4).transparenz, 10);
    EXPECT_EQ(record<Tpolygondaten>(5).transparenz, 10);
    // With alle set the old value 0 plays no part: the arc goes from 10 to 30. Only the third kind
    // switch is on, which is the one for arcs.
    transparenzersetzen(0, 30, false, false, true, true);
    EXPECT_EQ(record<tbogendaten>(4).transparenz, 30);
}

// The entries lie on both sides of the rounding: 2.4999 counts as 2.500 and matches 2.5, while
// 2.51 does not. Kind 18 has the searched height and font but is never changed, although it shares
// the record type of kind 17.
TEST_F(EigenschaftenersetzenTest, SchrifthoehenUndSchriftarten)
{
    const int32_t a = objekt(17);
    recordlesen<Tfliestextdaten>(a)->hoehe = 2.4999f;
    recordlesen<Tfliestextdaten>(a)->breite = 10.0f;
    recordlesen<Tfliestextdaten>(a)->schriftart = QStringLiteral("Arial");
    const int32_t b = objekt(17);
    recordlesen<Tfliestextdaten>(b)->hoehe = 2.51f;
    const int32_t c = objekt(18);
    recordlesen<Tfliestextdaten>(c)->hoehe = 2.5f;
    recordlesen<Tfliestextdaten>(c)->schriftart = QStringLiteral("Arial");
    const int32_t d = objekt(7);
    recordlesen<tmessdaten>(d)->texthoehe = 2.5f;
    recordlesen<tmessdaten>(d)->schriftart = QStringLiteral("Arial");
    const int32_t e = objekt(7);
    recordlesen<tmessdaten>(e)->texthoehe = 2.4f;
    const int32_t f = objekt(17);
    recordlesen<Tfliestextdaten>(f)->hoehe = 0.0f;
    recordlesen<Tfliestextdaten>(f)->breite = 10.0f;
    alleauswaehlen();

    schrifthoeheersetzen(2.5, 5.0, true, true, false);
    EXPECT_FLOAT_EQ(recordlesen<Tfliestextdaten>(a)->hoehe, 5.0f);
    // The width grows by the ratio to the stored height and not to the searched one: 10 * 5 /
    // 2.4999 is about 20.0008, where dividing by 2.5 would give exactly 20.
    EXPECT_FLOAT_EQ(recordlesen<Tfliestextdaten>(a)->breite, float(10.0f * (5.0 / double(2.4999f))));
    EXPECT_FLOAT_EQ(recordlesen<Tfliestextdaten>(b)->hoehe, 2.51f);
    EXPECT_FLOAT_EQ(recordlesen<Tfliestextdaten>(c)->hoehe, 2.5f);
    EXPECT_FLOAT_EQ(recordlesen<tmessdaten>(d)->texthoehe, 5.0f);

    // The stored float 2.4f differs slightly from the double 2.4, so an exact comparison would
    // miss this entry.
    schrifthoeheersetzen(2.4, 3.0, false, true, false);
    EXPECT_FLOAT_EQ(recordlesen<tmessdaten>(e)->texthoehe, 3.0f);

    // A text of height 0 takes the height, its width stays finite.
    schrifthoeheersetzen(0.0, 4.0, true, false, true);
    EXPECT_FLOAT_EQ(recordlesen<Tfliestextdaten>(f)->hoehe, 4.0f);
    EXPECT_FLOAT_EQ(recordlesen<Tfliestextdaten>(f)->breite, 10.0f);

    schriftartersetzen(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), true, true, false);
    EXPECT_EQ(recordlesen<Tfliestextdaten>(a)->schriftart, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(recordlesen<tmessdaten>(d)->schriftart, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(recordlesen<Tfliestextdaten>(c)->schriftart, QStringLiteral("Arial"));
}

// Runs every replacement on the same mixed drawing and has each one checked as a single undo step.
// The arguments are chosen to hit something in that drawing, for instance pattern 5 for the
// auxiliary line of style 55 or hatch "S" for the polygon; a replacement that changed nothing
// would prove nothing.
TEST_F(EigenschaftenersetzenTest, EinUndoschrittMitDerSicherungDesAufrufers)
{
    struct Fall
    {
        const char *name;
        // A plain function pointer is enough, as the lambdas capture nothing and work on the
        // global state.
        void (*ersetzen)();
    };
    const Fall faelle[] = {
        {"stiftersetzen", [] { stiftersetzen(2, 6, true, true, true, true, true); }},
        {"linienstilersetzen", [] { linienstilersetzen(0, 5, true, true, true, true, true); }},
        {"hilfslinienstilersetzen", [] { hilfslinienstilersetzen(5, 3, false); }},
        {"farbeersetzen", [] { Farbkategorien k; k.fill(true); farbeersetzen(1, 8, k, false); }},
        {"schraffurersetzen", [] { schraffurersetzen("S", "T", true, true, true, false); }},
        {"texturersetzen",
         [] {
             // The library's picture is the drawing's third texture already.
             musterlisten.texturbibliothek = {"Texturen/Holz.png", "Texturen/Kies.png", "Texturen/Sand.png"};
             global.bildtexturnamen = {"Holz.PNG", "Kies.PNG", "Sand.PNG"};
             texturersetzen(0, 2, true, true, true, true);
         }},
        {"transparenzersetzen", [] { transparenzersetzen(0, 40, true, true, true, false); }},
        {"schrifthoeheersetzen", [] { schrifthoeheersetzen(2.5, 3.5, true, true, false); }},
        {"schriftartersetzen", [] { schriftartersetzen("", "Arial", true, true, false); }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        neu();
        objekt(1, {.stil = 1, .stift = 2, .farbe = 1});
        objekt(1, {.stil = 55});
        objekt(3, {.stil = -1, .stift = 2, .farbe = 1, .schraffur = "S"});
        objekt(17);
        objekt(7);
        objekt(1, {.stift = 2, .farbe = 1}); // not selected
        for (int32_t i = 1; i <= 5; ++i)
            speicher.objektmarkiert[i] = 1;
        speicher.auswahlvorhanden = 1;
        einschrittpruefen([&] {
            // The copy has to come before the replacement, as it must hold the values from before
            // the change.
            undokopieanlegen();
            fall.ersetzen();
        });
    }
}

} // namespace

// Attribute access by kind: sub-layer, layer, line style and pen with their
// defaults, the line-style remaps of the information dialogs and the view,
// the closed-figure setters that must leave other kinds alone, texture and
// transparency rules, the gradient byte, the hatch-name cleaner hook, the
// text background and the two-colour setters.
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"

namespace {

class AttributzugriffTest : public Zustandstest
{
protected:
    void SetUp() override
    {
        // The base class prepares its state first and the kernel is initialised on top of it. The
        // step is set last, since anlegen and gruppenende stamp their entries with it.
        Zustandstest::SetUp();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
    }

    // A live entry of the kind with a fresh record, as a creator leaves it.
    template <class R> R &anlegen(uint8_t typ, int32_t *position = nullptr)
    {
        // The slot is looked up by record type and not by kind, because several kinds share a
        // table: 1, 11 and 12 all use tliniendaten.
        const int32_t slot = freienplatzsuchen(Recordtabelle<R>::art);
        // EXPECT is used rather than ASSERT because the function returns a value, and the ASSERT
        // macros work only in functions returning void. A failure is reported but the code runs
        // on.
        EXPECT_GT(slot, 0);
        EXPECT_TRUE(eintrageinfuegen(typ, slot, false));
        // The new entry is the last one, and positions count from 1, so objektanzahl is its
        // position.
        erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
        if (position)
            *position = speicher.objektanzahl;
        // The record is created after its entry and handed out by reference, so tests can write
        // raw field values past the setters and their rules.
        return recordanlegen<R>(slot);
    }
    int32_t gruppenende()
    {
        // A group end has no record, hence slot 0.
        EXPECT_TRUE(eintrageinfuegen(9, 0, false));
        erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
        return speicher.objektanzahl;
    }
    // One entry of a kind, its fields set to recognisable values.
    int32_t mitwerten(uint8_t typ)
    {
        int32_t p = 0;
        // A generic lambda, because the record types are unrelated and merely share field names. 7
        // and 9 differ from each other and from the default 1, so a mixed-up getter shows.
        auto fuellen = [](auto &r) {
            r.folie = 7;
            r.planteil = 9;
        };
        auto strich = [&](auto &r) {
            fuellen(r);
            // 42 lies outside the auxiliary range 50 to 69, so setters that spare auxiliary lines
            // still act on these entries.
            r.linienstil = 42;
            r.stift = 5;
        };
        switch (typ) {
        case 1: case 11: case 12: strich(anlegen<tliniendaten>(typ, &p)); break;
        case 2: strich(anlegen<tbogendaten>(typ, &p)); break;
        // Kind 6 gets a style and pen in its record too, although its getters return 1. That way
        // the test can tell a default from a value that happens to be stored.
        case 3: case 5: case 6: strich(anlegen<Tpolygondaten>(typ, &p)); break;
        case 4: strich(anlegen<Tbezierdaten>(typ, &p)); break;
        case 7: {
            auto &m = anlegen<tmessdaten>(typ, &p);
            fuellen(m);
            m.linienstil = 42;
            // The dimension record keeps its pen under another field name, so strich cannot fill
            // it.
            m.masslinienstift = 5;
            break;
        }
        case 8: fuellen(anlegen<tgruppendaten>(typ, &p)); break;
        case 16: case 39: fuellen(anlegen<tbilddaten>(typ, &p)); break;
        case 17: case 18: fuellen(anlegen<Tfliestextdaten>(typ, &p)); break;
        case 38: fuellen(anlegen<tmetafiledaten>(typ, &p)); break;
        // An unknown kind fails the test and returns position 0 instead of passing unnoticed.
        default: ADD_FAILURE() << "Art " << int(typ);
        }
        return p;
    }
};

// --- Sub-layer, layer, line style and pen by kind ------------------------

TEST_F(AttributzugriffTest, FolieEbeneStilStiftJeArt)
{
    struct Fall
    {
        uint8_t typ;
        int16_t linienstil;
        int8_t stift;
    };
    // Gradients, dimensions (style), groups, pictures, texts and metafiles
    // have no line style or pen of their own and read 1; a dimension's pen is
    // its dimension-line pen.
    const std::vector<Fall> faelle = {
        {1, 42, 5}, {11, 42, 5}, {12, 42, 5}, {2, 42, 5}, {3, 42, 5}, {5, 42, 5}, {4, 42, 5},
        {6, 1, 1},  {7, 1, 5},   {8, 1, 1},   {16, 1, 1}, {39, 1, 1}, {17, 1, 1}, {18, 1, 1},
        {38, 1, 1},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(int(fall.typ));
        // The entries pile up in one drawing, and p is the newest one.
        const int32_t p = mitwerten(fall.typ);
        EXPECT_EQ(folielesen(p), 7);
        EXPECT_EQ(planteillesen(p), 9);
        EXPECT_EQ(linienstillesen(p), fall.linienstil);
        EXPECT_EQ(stiftlesen(p), fall.stift);
    }
}

TEST_F(AttributzugriffTest, GruppenendeUndNullbytes)
{
    // Without a record, a group end takes both values from the active settings. 4 and 6 are chosen
    // so that they cannot be confused with the default 1.
    global.aktivefolie = 4;
    global.aktiverplanteil = 6;
    const int32_t ende = gruppenende();
    EXPECT_EQ(folielesen(ende), 4);
    EXPECT_EQ(planteillesen(ende), 6);
    EXPECT_EQ(linienstillesen(ende), 1);
    EXPECT_EQ(stiftlesen(ende), 1);
    planteilsetzen(ende, 20); // a group end has nothing to change
    EXPECT_EQ(planteillesen(ende), 6);

    int32_t linie = 0;
    anlegen<tliniendaten>(1, &linie); // sub-layer and layer bytes 0
    EXPECT_EQ(folielesen(linie), 1);
    EXPECT_EQ(planteillesen(linie), 1);
}

TEST_F(AttributzugriffTest, PlanteilsetzenAnGruppenanfangTrifftNurDieGruppe)
{
    int32_t anfang = 0;
    auto &gruppe = anlegen<tgruppendaten>(8, &anfang);
    auto &linie = anlegen<tliniendaten>(1);
    // The line inside the group has a layer of its own, so a setter that passed the group's new
    // layer on to its members would show.
    linie.planteil = 3;
    gruppenende();
    planteilsetzen(anfang, 12);
    EXPECT_EQ(gruppe.planteil, 12);
    EXPECT_EQ(linie.planteil, 3);
    foliesetzen(anfang, 8);
    EXPECT_EQ(gruppe.folie, 8);
}

TEST_F(AttributzugriffTest, StifteBis199LesenSichSelbstDarueberDenBetrag)
{
    // Pens 101..199 carry real-world widths; a byte above 199 is a negative
    // pen and reads as its absolute value.
    const struct
    {
        // Bytes from 200 up are read as signed: 200 is 200 - 256 = -56 and gives 56, 255 is -1 and
        // gives 1. 128 and 199 would be negative as signed bytes too, yet read as themselves.
        uint8_t gespeichert;
        int stift;
    } faelle[] = {{3, 3}, {101, 101}, {127, 127}, {128, 128}, {150, 150}, {199, 199},
                  {200, 56}, {static_cast<uint8_t>(-3), 3}, {255, 1}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(int(f.gespeichert));
        int32_t p = 0;
        anlegen<tliniendaten>(1, &p).stift = f.gespeichert;
        EXPECT_EQ(stiftlesen(p), f.stift);
        // The same bytes are run through an arc, since lines and arcs keep the pen in different
        // records.
        anlegen<tbogendaten>(2, &p).stift = f.gespeichert;
        EXPECT_EQ(stiftlesen(p), f.stift);
    }
}

TEST_F(AttributzugriffTest, LinienstilImInfodialog)
{
    struct Fall
    {
        // The remap takes 39 off the amount and keeps the sign: 75 gives 36, -80 gives -41, 180
        // gives 141. It begins at 70 and ends at 99, then begins again at 170, while 69, 100 and
        // 169 stay.
        int16_t gespeichert;
        int16_t gelesen;
    };
    const std::vector<Fall> faelle = {
        {75, 36}, {-80, -41}, {150, 150}, {180, 141}, {-180, -141}, {69, 69}, {70, 31},
        {99, 60}, {-69, -69}, {-70, -31}, {100, 100}, {169, 169}, {170, 131}, {-100, -100},
        {7, 7},   {-4, -4},
    };
    int32_t p = 0;
    auto &polygon = anlegen<Tpolygondaten>(3, &p);
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.gespeichert);
        // Written straight into the record, because linienstilsetzen has rules of its own that
        // would get in the way of some values.
        polygon.linienstil = fall.gespeichert;
        global.infodialogaktiv = 1;
        attributzugriff.zeichenlauf = 0;
        EXPECT_EQ(linienstillesen(p), fall.gelesen);
        // Painting, or no dialog open: the stored value.
        attributzugriff.zeichenlauf = 1;
        // The dialog is still open here, so painting takes precedence over it.
        EXPECT_EQ(linienstillesen(p), fall.gespeichert);
        attributzugriff.zeichenlauf = 0;
        global.infodialogaktiv = 0;
        EXPECT_EQ(linienstillesen(p), fall.gespeichert);
    }
}

TEST_F(AttributzugriffTest, AnzeigelinienstilOhneLinienstilanzeige)
{
    struct Fall
    {
        int16_t gespeichert;
        // Styles 50 to 69 stay as they are. Others collapse to 1, or to -1 when negative, so a
        // filled figure remains filled: 7 gives 1, -4 gives -1, and 0 gives 1.
        int16_t ohneanzeige;
    };
    const std::vector<Fall> faelle = {
        {7, 1}, {1, 1}, {55, 55}, {50, 50}, {69, 69}, {49, 1}, {70, 1}, {-4, -1}, {-1, -1}, {0, 1},
    };
    int32_t p = 0;
    auto &bogen = anlegen<tbogendaten>(2, &p);
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.gespeichert);
        bogen.linienstil = fall.gespeichert;
        global.linienstilanzeige = 0;
        EXPECT_EQ(anzeigelinienstillesen(p), fall.ohneanzeige);
        global.linienstilanzeige = 1;
        EXPECT_EQ(anzeigelinienstillesen(p), fall.gespeichert);
    }
}

TEST_F(AttributzugriffTest, Hilfsliniepruefen)
{
    int32_t p = 0;
    auto &linie = anlegen<tliniendaten>(1, &p);
    // The values sit on both sides of the limits 50 and 69. -55 shows that the sign counts and the
    // amount alone does not make an auxiliary line.
    for (int16_t stil : {49, 50, 55, 59, 60, 69, 70, 1, -55}) {
        SCOPED_TRACE(stil);
        linie.linienstil = stil;
        EXPECT_EQ(hilfsliniepruefen(p), stil >= 50 && stil <= 69);
    }
    // Kinds without a line style read 1: never an auxiliary line.
    EXPECT_FALSE(hilfsliniepruefen(mitwerten(17)));
    EXPECT_FALSE(hilfsliniepruefen(gruppenende()));
}

// --- Setters of pen, line style, colour --------------------------------------

TEST_F(AttributzugriffTest, StiftsetzenSchontHilfslinienUndNegativeStifte)
{
    int32_t hilfslinie = 0, linie = 0, polygon = 0, bogen = 0, verlauf = 0;
    auto &h = anlegen<tliniendaten>(1, &hilfslinie);
    h.linienstil = 55;
    h.stift = 2;
    anlegen<tliniendaten>(12, &linie).linienstil = 1;
    auto &poly = anlegen<Tpolygondaten>(3, &polygon);
    // Stored as byte 254. The setter has to recognise it as negative and leave it, while the
    // positive pens of line and arc are replaced.
    poly.stift = static_cast<uint8_t>(-2);
    auto &b = anlegen<tbogendaten>(2, &bogen);
    b.stift = 1;
    auto &v = anlegen<Tpolygondaten>(6, &verlauf);
    v.stift = 1;
    // One call with the same pen for each entry, so the differences below come from kind, style
    // and old pen alone.
    for (int32_t p : {hilfslinie, linie, polygon, bogen, verlauf})
        stiftsetzen(p, 7);
    EXPECT_EQ(h.stift, 2);
    EXPECT_EQ(recordlesen<tliniendaten>(linie)->stift, 7);
    EXPECT_EQ(static_cast<int8_t>(poly.stift), -2);
    EXPECT_EQ(b.stift, 7);
    EXPECT_EQ(v.stift, 1); // gradient polygons have no pen to set
}

TEST_F(AttributzugriffTest, StiftsetzenInLeererZeichnungTutNichts)
{
    int32_t p = 0;
    auto &linie = anlegen<tliniendaten>(1, &p);
    linie.stift = 2;
    speicher.objektanzahl = 0; // the drawing order counts as empty
    // p still names the old position, but it now lies beyond objektanzahl, so the record behind it
    // must not be written.
    stiftsetzen(p, 7);
    EXPECT_EQ(linie.stift, 2);
}

TEST_F(AttributzugriffTest, LinienstilsetzenRegeln)
{
    int32_t linie = 0, hilfslinie = 0, gefuellt = 0, offen = 0;
    auto &l = anlegen<tliniendaten>(1, &linie);
    l.linienstil = 1;
    auto &h = anlegen<tliniendaten>(1, &hilfslinie);
    // 62 lies in the auxiliary range, so the later attempt to set 4 must leave it.
    h.linienstil = 62;
    auto &g = anlegen<Tpolygondaten>(3, &gefuellt);
    g.linienstil = -1;
    auto &o = anlegen<Tbezierdaten>(4, &offen);
    o.linienstil = 3;

    linienstilsetzen(linie, -5); // lines never become filled
    EXPECT_EQ(l.linienstil, 1);
    linienstilsetzen(linie, 4);
    EXPECT_EQ(l.linienstil, 4);
    linienstilsetzen(hilfslinie, 4);
    EXPECT_EQ(h.linienstil, 62);
    // A figure with a positive style takes a new one without regard to the tool; the tool matters
    // for the filled polygon below.
    linienstilsetzen(offen, 6);
    EXPECT_EQ(o.linienstil, 6);

    // A filled figure keeps its fill unless tool 120 or 140 is active. 119 and 121 are the direct
    // neighbours of 120 and must not count.
    for (uint16_t werkzeug : {0, 119, 121}) {
        global.funktion = werkzeug;
        linienstilsetzen(gefuellt, 5);
        EXPECT_EQ(g.linienstil, -1) << werkzeug;
    }
    for (uint16_t werkzeug : {120, 140}) {
        // Reset in each pass, because the pass before stored 5 and the check would otherwise hold
        // even if the setter did nothing.
        g.linienstil = -1;
        global.funktion = werkzeug;
        linienstilsetzen(gefuellt, 5);
        EXPECT_EQ(g.linienstil, 5) << werkzeug;
    }
}

TEST_F(AttributzugriffTest, ObjektfarbesetzenJeArt)
{
    const uint32_t neu = 0x123456;
    struct Fall
    {
        uint8_t typ;
        bool gesetzt;
    };
    // A gradient polygon is the one kind here that refuses the call; its colours go through
    // verlauffarbensetzen instead.
    const std::vector<Fall> faelle = {
        {1, true},  {11, true},  {12, true},  {2, true},   {3, true},  {5, true},
        {4, true},  {7, true},   {17, true},  {18, true},  {6, false},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(int(fall.typ));
        const int32_t p = mitwerten(fall.typ);
        objektfarbesetzen(p, neu);
        uint32_t farbe = 0, zweite = 0;
        switch (fall.typ) {
        case 1: case 11: case 12: farbe = recordlesen<tliniendaten>(p)->farbe; break;
        case 2: farbe = recordlesen<tbogendaten>(p)->farbe; break;
        case 3: case 5: case 6: farbe = recordlesen<Tpolygondaten>(p)->farbe; break;
        case 4: farbe = recordlesen<Tbezierdaten>(p)->farbe; break;
        case 7: farbe = recordlesen<tmessdaten>(p)->farbe; break;
        // Text kinds 17 and 18 are read through the two-colour getter, whose first value is the
        // object colour.
        default: verlauffarbenlesen(p, farbe, zweite); break;
        }
        EXPECT_EQ(farbe == neu, fall.gesetzt);
    }
}

TEST_F(AttributzugriffTest, HilfslinienBehaltenIhreFarbeOhneSchalter)
{
    int32_t p = 0;
    auto &linie = anlegen<tliniendaten>(1, &p);
    // 51 makes this an auxiliary line. The same call is made twice, so the switch set in between
    // is the only reason the second one gets through.
    linie.linienstil = 51;
    linie.farbe = 0xAA;
    objektfarbesetzen(p, 0xBB);
    EXPECT_EQ(linie.farbe, 0xAAu);
    attributzugriff.hilfslinienfaerbbar = 1;
    objektfarbesetzen(p, 0xBB);
    EXPECT_EQ(linie.farbe, 0xBBu);
}

// --- Closed-figure attributes ----------------------------------------------

// Kinds whose records carry a field of the same name but that do not have
// the attribute: the setters must leave them alone and the getters give the
// fixed default. A gradient polygon shares the polygon record; a line has a
// second colour of its own.
TEST_F(AttributzugriffTest, FigurensetzerIgnorierenAndereArten)
{
    for (uint8_t typ : {1, 11, 12, 6, 7, 8, 16, 39, 17, 18, 38}) {
        SCOPED_TRACE(int(typ));
        const int32_t p = mitwerten(typ);
        randsetzen(p, 1);
        zweitfarbesetzen(p, 0x777777);
        schraffurnamesetzen(p, "Beton");
        schraffurwinkelsetzen(p, 45.0f);
        texturwertesetzen(p, 12, 30, 80);
        // These two getters return a value and therefore give 0 for a foreign kind. The others
        // below write to their arguments and must leave them as they were.
        EXPECT_EQ(randlesen(p), 0);
        EXPECT_EQ(zweitfarbelesen(p), 0u);
        // The starting value is one the getter could not produce here, so an overwritten argument
        // is noticed. -1 and 9 serve the same purpose below.
        QString name = "unverändert";
        schraffurnamelesen(p, name);
        EXPECT_EQ(name, "unverändert");
        float winkel = -1.0f;
        schraffurwinkellesen(p, winkel);
        EXPECT_EQ(winkel, -1.0f);
        uint16_t nummer = 9;
        int16_t drehung = 9;
        uint8_t parameter = 9;
        texturwertelesen(p, nummer, drehung, parameter);
        EXPECT_EQ(nummer, 9);
        EXPECT_EQ(drehung, 9);
        EXPECT_EQ(parameter, 9);
        // Looks into the record itself, because the getter returns 0 for these kinds in either
        // case and would hide a value that was stored after all.
        if (typ == 1 || typ == 11 || typ == 12)
            EXPECT_EQ(recordlesen<tliniendaten>(p)->zweitfarbe, 0u);
        if (typ == 6) {
            // The gradient polygon has the full set of polygon fields, so each one a setter could
            // have reached is checked directly.
            const auto *verlauf = recordlesen<Tpolygondaten>(p);
            EXPECT_EQ(verlauf->mitrand, 0);
            EXPECT_EQ(verlauf->zweitfarbe, 0u);
            EXPECT_TRUE(verlauf->schraffurname.isEmpty());
            EXPECT_EQ(verlauf->texturnummer, 0);
        }
    }
}

TEST_F(AttributzugriffTest, FigurenattributeJeArt)
{
    // The counterpart to the test above: for these four kinds the values set must come back
    // unchanged.
    for (uint8_t typ : {3, 5, 2, 4}) {
        SCOPED_TRACE(int(typ));
        const int32_t p = mitwerten(typ);
        randsetzen(p, 1);
        zweitfarbesetzen(p, 0x777777);
        schraffurwinkelsetzen(p, 45.0f);
        transparenzsetzen(p, 128);
        EXPECT_EQ(randlesen(p), 1);
        EXPECT_EQ(zweitfarbelesen(p), 0x777777u);
        float winkel = 0;
        schraffurwinkellesen(p, winkel);
        EXPECT_EQ(winkel, 45.0f);
        EXPECT_EQ(transparenzlesen(p), 128);
    }
}

TEST_F(AttributzugriffTest, Texturwerte)
{
    int32_t p = 0;
    auto &bogen = anlegen<tbogendaten>(2, &p);
    uint16_t nummer = 0;
    int16_t drehung = 0;
    uint8_t parameter = 0;
    texturwertelesen(p, nummer, drehung, parameter);
    EXPECT_EQ(parameter, 100); // a stored 0 reads as 100
    // The 100 arises while reading; the stored 0 is not replaced by it.
    EXPECT_EQ(bogen.texturparameter, 0);

    texturwertesetzen(p, 12, 30, 80);
    texturwertelesen(p, nummer, drehung, parameter);
    EXPECT_EQ(nummer, 12);
    EXPECT_EQ(drehung, 30);
    EXPECT_EQ(parameter, 80);

    // A number of 32768 or more and a parameter of 0 are not stored; the
    // rotation always is.
    for (int32_t zuviel : {40000, 32768, -1}) {
        // -1 is refused as a number as well. After these calls 12 and 80 remain from the call
        // above while the rotation has become 90, so the three values are decided separately.
        texturwertesetzen(p, zuviel, 90, 0);
        texturwertelesen(p, nummer, drehung, parameter);
        EXPECT_EQ(nummer, 12) << zuviel;
        EXPECT_EQ(drehung, 90);
        EXPECT_EQ(parameter, 80);
    }
    // The highest number and the lowest parameter that are accepted.
    texturwertesetzen(p, 32767, 0, 1);
    texturwertelesen(p, nummer, drehung, parameter);
    EXPECT_EQ(nummer, 32767);
    EXPECT_EQ(parameter, 1);
}

TEST_F(AttributzugriffTest, Transparenz)
{
    int32_t polygon = 0, verlauf = 0, linie = 0;
    auto &poly = anlegen<Tpolygondaten>(3, &polygon);
    // Unlike edge and hatch, transparency is also available to gradient polygons.
    anlegen<Tpolygondaten>(6, &verlauf);
    anlegen<tliniendaten>(1, &linie);
    for (uint8_t wert : {0, 1, 128, 254}) {
        transparenzsetzen(polygon, wert);
        EXPECT_EQ(transparenzlesen(polygon), wert);
    }
    transparenzsetzen(polygon, 255);
    // The setter stores 255 as given; it is the getter that turns it into 0.
    EXPECT_EQ(poly.transparenz, 255);
    EXPECT_EQ(transparenzlesen(polygon), 0); // above 254 reads as opaque
    transparenzsetzen(verlauf, 77);
    EXPECT_EQ(transparenzlesen(verlauf), 77);
    // A line has no transparency, so the value is dropped and 0 is read.
    transparenzsetzen(linie, 77);
    EXPECT_EQ(transparenzlesen(linie), 0);
}

TEST_F(AttributzugriffTest, TransparenzbyteAusProzent)
{
    struct Fall
    {
        // The rows follow 256 - 2.55 * percent: 30 gives 179.5 and becomes 180, 10 gives 230.5 and
        // becomes 230, both to the even neighbour. 0 and below give byte 0, and values above 100
        // count as 100.
        int32_t prozent;
        uint8_t wert;
    };
    // Exact integers, halves to even: 90 % is 26.5 -> 26 (doubles give 27).
    const std::vector<Fall> faelle = {
        {0, 0},    {5, 243},  {10, 230}, {30, 180}, {50, 128}, {90, 26},
        {95, 14},  {100, 1},  {-5, 0},   {120, 1},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(transparenzbyteberechnen(fall.prozent), fall.wert) << fall.prozent;
}

TEST_F(AttributzugriffTest, TransparenzprozentAusByte)
{
    struct Fall
    {
        // The way back is (256 - byte) / 2.55, rounded: 128 gives 50.2 and so 50, 254 gives 0.8
        // and so 1. Bytes 0 and 255 both mean 0 percent.
        uint8_t wert;
        int32_t prozent;
    };
    const std::vector<Fall> faelle = {{0, 0}, {1, 100}, {128, 50}, {230, 10}, {26, 90}, {255, 0}, {254, 1}};
    for (const auto &fall : faelle)
        EXPECT_EQ(transparenzprozentberechnen(fall.wert), fall.prozent) << int(fall.wert);
    // Every percentage the dialogs store shows as itself again.
    for (int32_t p = 0; p <= 100; ++p)
        EXPECT_EQ(transparenzprozentberechnen(transparenzbyteberechnen(p)), p) << p;
}

// --- Hatch name and the main window's hatch list --------------------------

TEST_F(AttributzugriffTest, SchraffurnameWirdBereinigtUndEingetragen)
{
    // The list starts with one name, so the test can tell a name that is added from one that is
    // already known.
    global.bildschraffurnamen = {"Beton()1"};
    int32_t a = 0, b = 0, linie = 0;
    anlegen<Tpolygondaten>(5, &a);
    anlegen<Tbezierdaten>(4, &b);
    anlegen<tliniendaten>(1, &linie);

    // The slash becomes a hyphen before the name is stored, and the cleaned form is what enters
    // the list.
    schraffurnamesetzen(a, "Ziegel/alt");
    QString name;
    schraffurnamelesen(a, name);
    EXPECT_EQ(name, "Ziegel-alt");
    EXPECT_EQ(global.bildschraffurnamen, QStringList({"Beton()1", "Ziegel-alt"}));

    // The comparison with the list uses the cleaned name, so a second Ziegel/alt adds nothing.
    // Parentheses survive the cleaning, otherwise Beton()1 would show up as a new name.
    schraffurnamesetzen(b, "Ziegel/alt"); // already in the list
    schraffurnamesetzen(b, "Beton()1");
    // The point becomes an underscore and the asterisk an x.
    schraffurnamesetzen(b, "Kies.1*");
    EXPECT_EQ(global.bildschraffurnamen, QStringList({"Beton()1", "Ziegel-alt", "Kies_1x"}));

    schraffurnamesetzen(a, ""); // no hatch, nothing registered
    schraffurnamelesen(a, name);
    EXPECT_TRUE(name.isEmpty());
    // A line takes no hatch, so the name is not registered either and the list stays at three.
    schraffurnamesetzen(linie, "Sand");
    EXPECT_EQ(global.bildschraffurnamen.size(), 3);
}

// --- Gradients -----------------------------------------------------------------

TEST_F(AttributzugriffTest, Verlaufsbyte)
{
    struct Fall
    {
        // Up to 50 the byte is the type itself. From 51 to 150 it is type + 50 with HLS, above
        // that type + 150 with HLS and counter-clockwise: 57 is 7 + 50, 157 is 7 + 150, and 150 is
        // still type 100.
        uint8_t byte;
        uint8_t art, hls, gegen;
    };
    const std::vector<Fall> faelle = {
        {0, 0, 0, 0},    {7, 7, 0, 0},    {50, 50, 0, 0},  {51, 1, 1, 0}, {57, 7, 1, 0},
        {150, 100, 1, 0}, {151, 1, 1, 1}, {157, 7, 1, 1},  {200, 50, 1, 1},
    };
    int32_t p = 0;
    auto &verlauf = anlegen<Tpolygondaten>(6, &p);
    for (const auto &fall : faelle) {
        SCOPED_TRACE(int(fall.byte));
        verlauf.verlaufart = fall.byte;
        // Set to 99 in each pass, so a value left over from the row before cannot satisfy the
        // checks.
        uint8_t art = 99, hls = 99, gegen = 99;
        verlaufartlesen(p, art, hls, gegen);
        EXPECT_EQ(art, fall.art);
        EXPECT_EQ(hls, fall.hls);
        EXPECT_EQ(gegen, fall.gegen);
    }

    verlaufartsetzen(p, 7, 1, 1);
    EXPECT_EQ(verlauf.verlaufart, 157);
    // The byte goes from 157 to 57 and then to 7, so the call without HLS is carried out and
    // merely drops the direction. Type 60 is refused as a whole, which leaves the 7.
    verlaufartsetzen(p, 7, 1, 0);
    EXPECT_EQ(verlauf.verlaufart, 57);
    verlaufartsetzen(p, 7, 0, 1); // counter-clockwise without HLS is not stored
    EXPECT_EQ(verlauf.verlaufart, 7);
    verlaufartsetzen(p, 60, 0, 0); // would read back as type 10 with HLS
    EXPECT_EQ(verlauf.verlaufart, 7);

    // A plain polygon has no gradient byte: outputs stay.
    int32_t polygon = 0;
    anlegen<Tpolygondaten>(3, &polygon).verlaufart = 57;
    uint8_t art = 99, hls = 99, gegen = 99;
    verlaufartlesen(polygon, art, hls, gegen);
    EXPECT_EQ(art, 99);
    EXPECT_EQ(hls, 99);
    EXPECT_EQ(gegen, 99);
}

TEST_F(AttributzugriffTest, Verlauffarben)
{
    int32_t verlauf = 0, text = 0, kommentar = 0, polygon = 0;
    anlegen<Tpolygondaten>(6, &verlauf);
    auto &t = anlegen<Tfliestextdaten>(17, &text);
    // This second colour has to survive the call with two equal colours and be replaced by the one
    // with different colours.
    t.zweitfarbe = 0x55;
    auto &k = anlegen<Tfliestextdaten>(18, &kommentar);
    k.farbe = 1;
    k.zweitfarbe = 2;
    anlegen<Tpolygondaten>(3, &polygon);

    verlauffarbensetzen(verlauf, 10, 20);
    uint32_t f1 = 0, f2 = 0;
    verlauffarbenlesen(verlauf, f1, f2);
    EXPECT_EQ(f1, 10u);
    EXPECT_EQ(f2, 20u);

    verlauffarbensetzen(text, 30, 30); // equal colours: only colour 1
    EXPECT_EQ(t.farbe, 30u);
    EXPECT_EQ(t.zweitfarbe, 0x55u);
    verlauffarbensetzen(text, 30, 40);
    EXPECT_EQ(t.zweitfarbe, 40u);

    // Kind 18 is treated unevenly: the getter returns both its colours, but the setter does not
    // change them.
    verlauffarbensetzen(kommentar, 30, 40); // comments are left alone
    EXPECT_EQ(k.farbe, 1u);
    EXPECT_EQ(k.zweitfarbe, 2u);
    verlauffarbenlesen(kommentar, f1, f2);
    EXPECT_EQ(f1, 1u);
    EXPECT_EQ(f2, 2u);

    // A plain polygon is not a two-colour kind for the getter, so the 99 must remain.
    f1 = f2 = 99;
    verlauffarbensetzen(polygon, 30, 40);
    verlauffarbenlesen(polygon, f1, f2);
    EXPECT_EQ(f1, 99u);
    EXPECT_EQ(f2, 99u);
}

// --- Two colours --------------------------------------------------------------

TEST_F(AttributzugriffTest, ZweifarbigsetzenDerPipette)
{
    for (uint8_t typ : {1, 12, 3, 5, 2, 4, 11, 6, 17}) {
        SCOPED_TRACE(int(typ));
        const int32_t p = mitwerten(typ);
        // This overload works on one position and takes flag and colour as arguments; the
        // selection plays no part.
        zweifarbigsetzen(p, 1, 0x4242);
        uint32_t farbe = 0;
        uint8_t flag = 0;
        // Takes the record as a pointer to any type that has both fields, since the line, arc,
        // polygon and curve records are unrelated.
        auto holen = [&](const auto *r) {
            farbe = r->zweitfarbe;
            flag = r->zweifarbig;
        };
        switch (typ) {
        case 1: case 11: case 12: holen(recordlesen<tliniendaten>(p)); break;
        case 2: holen(recordlesen<tbogendaten>(p)); break;
        case 3: case 5: case 6: holen(recordlesen<Tpolygondaten>(p)); break;
        case 4: holen(recordlesen<Tbezierdaten>(p)); break;
        default: farbe = recordlesen<Tfliestextdaten>(p)->zweitfarbe; break;
        }
        // Wall sides, gradients and texts are the kinds in the list that must not take the flag
        // together with the colour.
        const bool gesetzt = typ != 11 && typ != 6 && typ != 17;
        EXPECT_EQ(flag == 1 && farbe == 0x4242, gesetzt);
    }
}

TEST_F(AttributzugriffTest, ZweifarbigkeitDerAuswahl)
{
    int32_t linie = 0, wandseite = 0, bogen = 0, unmarkiert = 0;
    auto &l = anlegen<tliniendaten>(1, &linie);
    auto &w = anlegen<tliniendaten>(11, &wandseite);
    auto &b = anlegen<tbogendaten>(2, &bogen);
    auto &u = anlegen<Tbezierdaten>(4, &unmarkiert);
    // The curve is left out, so it stands for an entry of a suitable kind that is not selected.
    for (int32_t p : {linie, wandseite, bogen})
        auswahlsetzen(p, 1);
    EXPECT_EQ(zweifarbigpruefen(), 0);

    global.zweifarbig = 1;
    // Without arguments the setter applies global.zweifarbig to the selected entries, in contrast
    // to the overload for one position.
    zweifarbigsetzen();
    EXPECT_EQ(l.zweifarbig, 1);
    EXPECT_EQ(w.zweifarbig, 0); // wall sides are not two-coloured
    EXPECT_EQ(b.zweifarbig, 1);
    EXPECT_EQ(u.zweifarbig, 0); // not selected
    EXPECT_EQ(zweifarbigpruefen(), 1);

    global.zweifarbig = 0;
    // Clears line and arc first. The flags then set by hand on the curve and the wall side are the
    // only ones left, and neither may make the query return 1.
    zweifarbigsetzen();
    u.zweifarbig = 1; // two-coloured but not selected
    w.zweifarbig = 1; // selected but of a kind that does not count
    EXPECT_EQ(zweifarbigpruefen(), 0);
}

// --- Texts and metafiles -----------------------------------------------------

TEST_F(AttributzugriffTest, Texthintergrund)
{
    int32_t p = 0;
    auto &text = anlegen<Tfliestextdaten>(18, &p);
    // Lines and their formats are counted from 1, with one format character for each character of
    // text.
    text.zeilenanzahl = 2;
    text.zeilen[1] = "abc";
    // A format character is a digit that continues with letters after 9, so A is 10 and G is 16.
    // The background adds 16 to it, and a value that already has it is not raised again.
    text.formate[1] = "0A9";
    text.zeilen[2] = "xy";
    text.formate[2] = "GQ";
    text.formate[3] = "1"; // beyond zeilenanzahl: untouched

    texthintergrundsetzen(p, true, 0xABCDEF);
    EXPECT_EQ(text.formate[1], "GQP"); // 0 -> 16, 10 -> 26, 9 -> 25
    EXPECT_EQ(text.formate[2], "GQ");  // already on
    EXPECT_EQ(text.formate[3], "1");
    EXPECT_EQ(text.zweitfarbe, 0xABCDEFu);

    // Taking the background off subtracts 16 wherever it is present: G gives 0, Q gives A, P gives
    // 9. The second line had it from the start and loses it as well, and the colour is written in
    // this direction too.
    texthintergrundsetzen(p, false, 7);
    EXPECT_EQ(text.formate[1], "0A9");
    EXPECT_EQ(text.formate[2], "0A");
    EXPECT_EQ(text.zweitfarbe, 7u);
}

TEST_F(AttributzugriffTest, Metafileecken)
{
    int32_t p = 0, bild = 0;
    auto &meta = anlegen<tmetafiledaten>(38, &p);
    // Six different values, so two swapped coordinates cannot go unnoticed.
    meta.x1 = 1, meta.y1 = 2, meta.x2 = 3, meta.y2 = 4, meta.x3 = 5, meta.y3 = 6;
    meta.metafilestrom = QByteArray("EMF-Daten");
    anlegen<tbilddaten>(16, &bild);

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    QByteArray strom;
    metafilelesen(p, x1, y1, x2, y2, x3, y3, strom);
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2, x3, y3}), std::vector<double>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(strom, QByteArray("EMF-Daten"));

    // Zeroed first, because the values of the full getter would otherwise still be there and pass
    // for the result of the position getter.
    x1 = y1 = x2 = y2 = x3 = y3 = 0;
    metafilepositionlesen(p, x1, y1, x2, y2, x3, y3);
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2, x3, y3}), std::vector<double>({1, 2, 3, 4, 5, 6}));

    x1 = -1;
    strom.clear();
    // A picture is not a metafile, so the corner keeps its -1 and the stream stays empty.
    metafilelesen(bild, x1, y1, x2, y2, x3, y3, strom);
    EXPECT_EQ(x1, -1);
    EXPECT_TRUE(strom.isEmpty());
}

} // namespace

// Dimension records of the plan file: the setting records before each
// dimension, the main records "M" and "e", and write -> read round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "files/planzeichnung.h"
#include "files/plandatei.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"
#include "gemeinsam/zeichnungsbau.h"

namespace {

// Builds dimensions in memory, lets the plan writer turn them into bytes, and hands those bytes,
// or hand-made ones, to the record dispatcher. Writer and reader work on shared globals: speicher
// holds the objects, massvorgaben the settings that records such as "6", "l" and "#" change,
// plaspeichern and plaladen the two streams. A round trip therefore empties speicher and calls
// systemkerninitialisieren between writing and reading, or the loaded dimensions would be added to
// the written ones. Tests of single records skip the writer: massdaten lays out an "M" or "e"
// payload by hand, and some tests then patch it at fixed byte offsets.
class Planmasse : public Zeichnungstest
{
protected:
    Meldungsskript skript;

    void SetUp() override
    {
        Zeichnungstest::SetUp();
        global.farbe = 255;
    }

    // The records through the loader's dispatcher, up to the first damaged one.
    static planzeichnung::Recordlauf lesen(const QByteArray &daten, uint16_t unterversion = 11,
                                           const char *signatur = signaturzei01)
    {
        // By default the bytes are read as sub-version 11 under signaturzei01, where each record
        // must close with its end mark. Tests of older or unframed records pass their own
        // sub-version and signature.
        return planzeichnung::recordslaufen(daten, unterversion, signatur);
    }

    // A dimension made by the creator, then given the record values the test wants.
    static tmessdaten &bemassunganlegen(uint8_t typ)
    {
        bemassungerzeugen(typ, global.farbe, 10, 20, 110, 20, 110, 40, 10, 40, 0, 0);
        // Objects are numbered from 1, so objektanzahl is the number of the dimension just made.
        // The reference points into speicher itself: changes through it reach the writer, and it
        // must not be used once a test has emptied speicher.
        return *recordlesen<tmessdaten>(speicher.objektanzahl);
    }

    static QByteArray schreiben()
    {
        // Starting from a fresh plaspeichern keeps the bytes of an earlier call out of the result,
        // so two calls on the same drawing can be compared byte for byte.
        plaspeichern = TPlanspeichern{};
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            plamassschreiben(i);
        return plaspeichern.strom.daten();
    }

    // Leaves speicher holding the reread drawing, so pointers to the written dimensions are dead
    // after the call. A damaged record ends the run early, which shortens the tags and makes the
    // caller's comparison fail too.
    static std::string geschriebenetags()
    {
        // The writer's own bytes read back give the tag order.
        const QByteArray daten = schreiben();
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        return lesen(daten).tags;
    }
};

// Compares with EXPECT rather than ASSERT, so one run lists every differing field of a dimension.
// Numbers are compared exactly, without a tolerance: the coordinates and sizes must come back
// unchanged, not just close. A new field in tmessdaten is covered only after it is added both here
// and in werteeinsetzen.
void feldergleich(const tmessdaten &a, const tmessdaten &b, int nummer)
{
    // Puts the object number into each failure message, since the same lines run for every
    // dimension of the drawing.
    SCOPED_TRACE(nummer);
    EXPECT_EQ(a.x1, b.x1);
    EXPECT_EQ(a.y1, b.y1);
    EXPECT_EQ(a.x2, b.x2);
    EXPECT_EQ(a.y2, b.y2);
    EXPECT_EQ(a.x3, b.x3);
    EXPECT_EQ(a.y3, b.y3);
    EXPECT_EQ(a.x4, b.x4);
    EXPECT_EQ(a.y4, b.y4);
    EXPECT_EQ(a.textx, b.textx);
    EXPECT_EQ(a.texty, b.texty);
    EXPECT_EQ(a.masstyp, b.masstyp);
    EXPECT_EQ(a.farbe, b.farbe);
    EXPECT_EQ(a.folie, b.folie);
    EXPECT_EQ(a.planteil, b.planteil);
    EXPECT_EQ(a.masszahl, b.masszahl);
    EXPECT_EQ(a.toleranzoben, b.toleranzoben);
    EXPECT_EQ(a.toleranzunten, b.toleranzunten);
    EXPECT_EQ(a.begrenzungsart, b.begrenzungsart);
    EXPECT_EQ(a.textlage, b.textlage);
    EXPECT_EQ(a.schriftart, b.schriftart);
    EXPECT_EQ(a.texthoehe, b.texthoehe);
    EXPECT_EQ(a.toleranzhoehe, b.toleranzhoehe);
    EXPECT_EQ(a.nachkommastellen, b.nachkommastellen);
    EXPECT_EQ(a.masslinienstift, b.masslinienstift);
    EXPECT_EQ(a.hilfslinienstift, b.hilfslinienstift);
    EXPECT_EQ(a.linienstil, b.linienstil);
    EXPECT_EQ(a.begrenzungsgroesse, b.begrenzungsgroesse);
    EXPECT_EQ(a.begrenzungsstift, b.begrenzungsstift);
    EXPECT_EQ(a.masslinienueberstand, b.masslinienueberstand);
    EXPECT_EQ(a.hilfslinienueberstand, b.hilfslinienueberstand);
    EXPECT_EQ(a.hilfslinienlaenge, b.hilfslinienlaenge);
    EXPECT_EQ(a.platzmangelrechts, b.platzmangelrechts);
    EXPECT_EQ(a.keinenullen, b.keinenullen);
    EXPECT_EQ(a.masslinieausblenden, b.masslinieausblenden);
    EXPECT_EQ(a.darstellungsart, b.darstellungsart);
    EXPECT_EQ(a.begrenzunggefuellt, b.begrenzunggefuellt);
    EXPECT_EQ(a.zeichenr, b.zeichenr);
    EXPECT_EQ(a.zeichend, b.zeichend);
    EXPECT_EQ(a.zeichenm, b.zeichenm);
    EXPECT_EQ(a.zeichendurchmesser, b.zeichendurchmesser);
    EXPECT_EQ(a.einheitanzeigen, b.einheitanzeigen);
    EXPECT_EQ(a.gradzeichen, b.gradzeichen);
    EXPECT_EQ(a.zeichenplusminus, b.zeichenplusminus);
    EXPECT_EQ(a.toleranznichthochstellen, b.toleranznichthochstellen);
    EXPECT_EQ(a.zeichentilde, b.zeichentilde);
    EXPECT_EQ(a.dezimalenglisch, b.dezimalenglisch);
    EXPECT_EQ(a.vortext, b.vortext);
    EXPECT_EQ(a.nachtext, b.nachtext);
    EXPECT_EQ(a.bezugsgroesse, b.bezugsgroesse);
    EXPECT_EQ(a.textstil, b.textstil);
    EXPECT_EQ(a.kotengroesse, b.kotengroesse);
    EXPECT_EQ(a.kotenbezug, b.kotenbezug);
    EXPECT_EQ(a.hintergrundfarbe, b.hintergrundfarbe);
}

// Every field a dimension of the type can carry, all different from the
// defaults; n varies the values from one dimension to the next.
void werteeinsetzen(tmessdaten &m, uint8_t typ, int n)
{
    m.x1 = 10.25 + n, m.y1 = -20.5, m.x2 = 130.125, m.y2 = 20.75 + n;
    // Type 10 gets its own fourth point, 12.0 and 0 instead of 9.5 and 44.25.
    m.x3 = 131.5, m.y3 = 45.0625, m.x4 = typ == 10 ? 12.0 : 9.5, m.y4 = typ == 10 ? 0 : 44.25;
    // Even n leaves the text position at 0, 0 and odd n sets one, so both forms pass through the
    // file.
    m.textx = n % 2 ? 70.5 : 0, m.texty = n % 2 ? 33.25 : 0;
    m.masstyp = typ;
    // In the seven dimensions of the round trip, n == 3 is the type 12 height mark; it alone
    // carries a stored value text, the others an empty one.
    m.masszahl = n == 3 ? QStringLiteral("1234.5") : QString();
    m.toleranzoben = QStringLiteral("+0,%1").arg(n);
    m.toleranzunten = n == 2 ? QString() : QStringLiteral("-0,2");
    m.begrenzungsart = uint8_t(n % 4);
    m.textlage = uint8_t(n % 3);
    // The second name has letters outside ASCII, so a wrong text encoding would show up in the
    // comparison.
    m.schriftart = n == 1 ? QStringLiteral("Liberation Sans Narrow") : QStringLiteral("Größe Schrift");
    // Steps of whole numbers on 2.75 stay exact in a float (n = 3 gives 5.75), which the
    // comparison without tolerance relies on.
    m.texthoehe = 2.75f + float(n);
    m.toleranzhoehe = 1.75f;
    m.nachkommastellen = uint8_t(n % 5);
    m.masslinienstift = uint8_t(5 + n);
    m.hilfslinienstift = uint8_t(7 + n);
    // Gives 2, 3, 4, 5, 1, 7, 8 for n = 0 to 6. The style changes with each dimension, so a style
    // wrongly carried over from the one before would be noticed.
    m.linienstil = uint8_t(n == 4 ? 1 : 2 + n);
    m.begrenzungsgroesse = 2.5f;
    m.begrenzungsstift = uint8_t(11 + n);
    m.masslinienueberstand = 1.25f;
    m.hilfslinienueberstand = 3.5f;
    // n == 2 tries a negative length, which must survive as it is and not be clamped.
    m.hilfslinienlaenge = n == 2 ? -1.0f : 4.5f;
    m.platzmangelrechts = uint8_t(n % 2);
    m.keinenullen = 1;
    m.masslinieausblenden = uint8_t(n % 2);
    // Only type 2 and height marks keep their display value.
    m.darstellungsart = (typ == 2 || typ >= 12) ? 1 : 0;
    m.begrenzunggefuellt = 1;
    // zeichenr and zeichenm get opposite values (0 and 1 for even n, 1 and 0 for odd n), so a
    // mix-up of the two cannot pass unnoticed.
    m.zeichenr = uint8_t(n % 2);
    m.zeichend = 1;
    m.zeichenm = uint8_t((n + 1) % 2);
    m.zeichendurchmesser = 1;
    m.einheitanzeigen = uint8_t(n % 2);
    m.gradzeichen = 1;
    m.zeichenplusminus = uint8_t((n + 1) % 2);
    m.toleranznichthochstellen = 1;
    m.zeichentilde = uint8_t(n % 2);
    m.dezimalenglisch = 1;
    m.vortext = n == 1 ? QStringLiteral("ca.") : QString();
    m.nachtext = n == 3 ? QStringLiteral("über") : QString();
    const bool kote = typ == 12 || typ == 13;
    // Other types must keep 0 here, because the round trip expects these values back as 0 for
    // them. With n = 3 and 4 the two height marks get 5.5 and 6.5.
    m.bezugsgroesse = kote ? 2.5 + n : 0;
    // n == 0 keeps style 0, the later ones get 17 to 22, so values above 16 are stored as well.
    m.textstil = uint8_t(n == 0 ? 0 : 16 + n);
    m.kotengroesse = kote ? 3.0 : 0;
    m.kotenbezug = kote ? uint8_t(n % 2) : 0;
    m.hintergrundfarbe = 0x00A0B0C0u + uint32_t(n);
}

TEST_F(Planmasse, EveryTypeComesBackFieldByField)
{
    // The order matters: types 5 and 1 follow the height marks 12 and 13, so height mark values
    // that leak into later dimensions are caught. Type 1 comes twice, with n = 0 and n = 6.
    const uint8_t typen[] = {1, 2, 10, 12, 13, 5, 1};
    std::vector<tmessdaten> erwartet;
    int n = 0;
    for (uint8_t typ : typen) {
        tmessdaten &m = bemassunganlegen(typ);
        werteeinsetzen(m, typ, n++);
        // Stores a copy, because the record behind m is gone once speicher is emptied below.
        erwartet.push_back(m);
    }
    const QByteArray daten = schreiben();

    speicher = TObjektspeicher{};
    systemkerninitialisieren();
    // A step different from the 1 used elsewhere shows that loaded objects take the current undo
    // step, as checked in the loop.
    speicher.undoschritt = 3;
    // Resetting the settings makes sure that the values read come from the records and not from
    // what the creator or writer left behind.
    massvorgaben = TMassvorgaben{};
    const planzeichnung::Recordlauf lauf = lesen(daten);
    ASSERT_FALSE(lauf.beschaedigt) << lauf.tags;
    ASSERT_EQ(speicher.objektanzahl, int32_t(erwartet.size()));
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        ASSERT_EQ(speicher.objekttyp[i], 7);
        EXPECT_EQ(speicher.objektschritt[i], 3);
        feldergleich(erwartet[size_t(i - 1)], *recordlesen<tmessdaten>(i), i);
    }
    // Written again, the drawing gives the same bytes.
    EXPECT_EQ(schreiben(), daten);
}

// Each case lists the exact tags in file order. "#", "a", "A", "l" and "e" come with every
// dimension here, while "7" appears for the first dimension and again only when the line style
// changes. "8" accompanies height marks. In the third dimension of "#7aAle#86aAle#76aAle", "7"
// belongs to the new style 5, and "6" is written again after the height mark.
TEST_F(Planmasse, SettingRecordsAreWrittenOnlyWhenNeeded)
{
    struct Fall
    {
        const char *name;
        std::vector<uint8_t> typen;
        void (*einstellen)(std::vector<tmessdaten *> &);
        std::string tags;
    };
    const Fall faelle[] = {
        {"two linear dimensions of one line style", {1, 1}, [](std::vector<tmessdaten *> &) {}, "#7aAle#aAle"},
        {"text before the value, then none",
         {1, 1},
         [](std::vector<tmessdaten *> &m) { m[0]->vortext = QStringLiteral("ca."); },
         "#7uaAle#aAle"},
        {"height mark",
         {12},
         [](std::vector<tmessdaten *> &m) {
             m[0]->bezugsgroesse = 2.5;
             m[0]->kotengroesse = 3.0;
             m[0]->textstil = 1;
         },
         "#876aAle"},
        {"height mark between two line styles",
         {1, 13, 1},
         [](std::vector<tmessdaten *> &m) { m[2]->linienstil = 5; },
         "#7aAle#86aAle#76aAle"},
        {"height mark of its own line style",
         {1, 13},
         [](std::vector<tmessdaten *> &m) { m[1]->linienstil = 4; },
         "#7aAle#876aAle"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Called by hand because the fixture runs it once per test only; each case needs an empty
        // drawing, or its tags would include the dimensions of the case before.
        SetUp();
        // These pointers are collected while further dimensions are still being created, so
        // creating an object must not move the records of earlier ones.
        std::vector<tmessdaten *> masse;
        for (uint8_t typ : fall.typen)
            masse.push_back(&bemassunganlegen(typ));
        fall.einstellen(masse);
        EXPECT_EQ(geschriebenetags(), fall.tags);
    }
}

// Only the first dimension has a text and only the third has height mark values. The second,
// without a text, must not inherit "ca." from the first.
TEST_F(Planmasse, TextsAndHeightMarkValuesBelongToOneDimension)
{
    tmessdaten &a = bemassunganlegen(1);
    a.vortext = QStringLiteral("ca.");
    bemassunganlegen(1);
    tmessdaten &kote = bemassunganlegen(12);
    kote.bezugsgroesse = 2.5;
    kote.kotengroesse = 3.0;
    kote.kotenbezug = 1;
    const QByteArray daten = schreiben();

    speicher = TObjektspeicher{};
    systemkerninitialisieren();
    massvorgaben = TMassvorgaben{};
    ASSERT_FALSE(lesen(daten).beschaedigt);
    ASSERT_EQ(speicher.objektanzahl, 3);
    EXPECT_EQ(recordlesen<tmessdaten>(1)->vortext, QStringLiteral("ca."));
    EXPECT_EQ(recordlesen<tmessdaten>(1)->nachtext, QString());
    EXPECT_EQ(recordlesen<tmessdaten>(2)->vortext, QString());
    const tmessdaten &gelesen = *recordlesen<tmessdaten>(3);
    EXPECT_EQ(gelesen.bezugsgroesse, 2.5);
    EXPECT_EQ(gelesen.kotengroesse, 3.0);
    EXPECT_EQ(gelesen.kotenbezug, 1);
    // The loader's pending text must be used up by its dimension, or it would reach the next one
    // read.
    EXPECT_TRUE(plaladen.massvortext.isEmpty());
}

// Hand-made "e" payload of a linear dimension.
QByteArray massdaten(char tag, const QString &schrift, bool mitschaltern, bool spaeteschalter, bool endmarke = true)
{
    // Offsets that tests patch: the tag is byte 0, the eight coordinates fill bytes 1 to 64, the
    // type is byte 65, and the length byte of the value text is byte 82. With the font "Arial" the
    // decimals are byte 95; a longer font name or value text moves them.
    Planschreiber s;
    s.u8(uint8_t(tag));
    const double punkte[8] = {0, 0, 50, 0, 50, 10, 0, 10};
    for (double p : punkte)
        s.f64(p);
    s.u8(1);
    s.f64(0);
    s.f64(0);
    s.kurztext(QString());
    s.u8(2);
    s.u8(1);
    s.kurztext(schrift);
    s.f32(3.0f);
    s.u8(2);
    s.f32(1.5f);
    s.u8(4);
    s.f32(1.0f);
    s.f32(2.0f);
    s.f32(3.0f);
    if (mitschaltern) {
        s.kurztext(QStringLiteral("+1"));
        s.kurztext(QStringLiteral("-1"));
        s.f32(2.0f);
        // All ten switches are set to 1, so a test can tell a switch that was read from one left
        // at 0.
        for (int i = 0; i < 10; ++i)
            s.u8(1);
        // The three late switches belong only to newer records; sub-version 7 must be built
        // without them, or the reader would not find the end mark where it expects it.
        if (spaeteschalter) {
            s.u8(1);
            s.u8(1);
            s.u8(1);
        }
    }
    if (endmarke)
        s.endmarke();
    else
        s.bytes("{|X", 3);
    return s.daten();
}

TEST_F(Planmasse, OlderRecordsLeaveTheirDefaults)
{
    {
        SCOPED_TRACE("\"e\" of sub-version 7 has no late switches");
        // Set to 1 first, so the zeros checked below prove that reading the older record clears
        // them.
        massvorgaben.masskeinenullen = massvorgaben.masslinieausblenden = massvorgaben.masskotendarstellung = 1;
        ASSERT_FALSE(lesen(massdaten('e', QStringLiteral("Verdana"), true, false), 7).beschaedigt);
        EXPECT_EQ(massvorgaben.masskeinenullen, 0);
        EXPECT_EQ(massvorgaben.masslinieausblenden, 0);
        EXPECT_EQ(massvorgaben.masskotendarstellung, 0);
        EXPECT_EQ(massvorgaben.massschriftart, QStringLiteral("Verdana"));
        ASSERT_EQ(speicher.objektanzahl, 1);
        EXPECT_EQ(recordlesen<tmessdaten>(1)->keinenullen, 0);
        EXPECT_EQ(recordlesen<tmessdaten>(1)->toleranzoben, QStringLiteral("+1"));
    }
    {
        SCOPED_TRACE("\"M\" with an empty font name");
        ASSERT_FALSE(lesen(massdaten('M', QString(), false, false)).beschaedigt);
        EXPECT_EQ(massvorgaben.massschriftart, QStringLiteral("Arial"));
        // The blocks share one drawing: the dimension of the first block is still there, so this
        // one is number 2.
        ASSERT_EQ(speicher.objektanzahl, 2);
        EXPECT_EQ(recordlesen<tmessdaten>(2)->schriftart, QStringLiteral("Arial"));
        EXPECT_EQ(recordlesen<tmessdaten>(2)->texthoehe, 3.0f);
    }
    {
        SCOPED_TRACE("\"6\" without symbol size, then \"ä\"");
        Planschreiber s;
        s.u8('6');
        s.f64(1.5);
        s.u8(3);
        s.endmarke();
        // The tag byte 0xE4 is listed as "a" in the tags, hence "6a" below.
        s.u8(0xE4);
        s.u8(1);
        s.endmarke();
        // With 7.0 set beforehand, the 4.0 expected below can only come from reading a "6" that
        // lacks the symbol size.
        massvorgaben.kotengroesse = 7.0;
        const planzeichnung::Recordlauf lauf = lesen(s.daten());
        EXPECT_FALSE(lauf.beschaedigt);
        EXPECT_EQ(lauf.tags, "6a");
        EXPECT_EQ(massvorgaben.bezugsgroesse, 1.5);
        EXPECT_EQ(massvorgaben.masstextstil, 3);
        EXPECT_EQ(massvorgaben.kotengroesse, 4.0);
        EXPECT_EQ(massvorgaben.massmzeichen, 1);
    }
}

TEST_F(Planmasse, BoldLinearDimensionReadsBackWithoutDamage)
{
    // Its "6" carries the symbol size 0.0, outside the range of height marks.
    tmessdaten &m = bemassunganlegen(1);
    m.textstil = 1;
    const QByteArray daten = schreiben();
    speicher = TObjektspeicher{};
    systemkerninitialisieren();
    const planzeichnung::Recordlauf lauf = lesen(daten);
    EXPECT_FALSE(lauf.beschaedigt);
    EXPECT_EQ(lauf.tags, "#76aAle");
    // The 0.0 is not taken over as symbol size; the setting stands at 4.0 after reading, while the
    // text style from the same record is kept.
    EXPECT_EQ(massvorgaben.kotengroesse, 4.0);
    ASSERT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(recordlesen<tmessdaten>(1)->textstil, 1);
}

TEST_F(Planmasse, HeightMarkDisplayOfTypeTwoOnly)
{
    struct Fall
    {
        uint8_t typ;
        uint8_t gespeichert;
    };
    for (const Fall fall : {Fall{2, 1}, Fall{1, 0}, Fall{5, 0}}) {
        SCOPED_TRACE(int(fall.typ));
        SetUp();
        QByteArray daten = massdaten('e', QStringLiteral("Arial"), true, true);
        // Byte 65 is the type. The last switch of the payload is 1 in all three cases, yet only
        // type 2 may store it; types 1 and 5 must end with 0.
        daten[65] = char(fall.typ);
        ASSERT_FALSE(lesen(daten).beschaedigt);
        ASSERT_EQ(speicher.objektanzahl, 1);
        EXPECT_EQ(recordlesen<tmessdaten>(1)->darstellungsart, fall.gespeichert);
        EXPECT_EQ(bemassung.massfestwert, 0);
    }
}

// A stored value text of any size (a damaged or foreign file) gives the
// dimension's display values without rounding outside the integers: the
// shown value and the architectural value of a type 2 dimension with its
// display value kept.
TEST_F(Planmasse, StoredValueOfAnySizeGivesItsDisplay)
{
    for (const char *wert : {"-1e300", "1e300", "-5e12", "5e18", "12,5"}) {
        SCOPED_TRACE(wert);
        SetUp();
        QByteArray daten = massdaten('e', QStringLiteral("Arial"), true, true);
        daten[65] = 2;  // type 2, its display value kept by the last switch
        daten[95] = 4;  // four decimals: the architectural value
        ASSERT_EQ(daten[82], 0);
        // Replaces the zero length byte at 82 by the new length and text, e.g. 4 and "5e18", and
        // continues with the old byte 83. This has to come after the patches above, since
        // everything behind byte 82 moves, the decimals from 95 to 99 in this example.
        daten = daten.left(82) + char(std::strlen(wert)) + QByteArray(wert) + daten.mid(83);
        ASSERT_FALSE(lesen(daten).beschaedigt);
        ASSERT_EQ(speicher.objektanzahl, 1);
        double x1, y1, x2, y2, x3, y3, x4, y4;
        uint8_t masstyp = 0;
        bemassungberechnen(1, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, masstyp);
        EXPECT_EQ(masstyp, 2);
        EXPECT_FALSE(bemassung.masszahlanzeige.isEmpty());
    }
}

TEST_F(Planmasse, DamagedRecordsCreateAndChangeNothing)
{
    const QString schriftvorher = massvorgaben.massschriftart;
    {
        SCOPED_TRACE("wrong end mark");
        const planzeichnung::Recordlauf lauf = lesen(massdaten('e', QStringLiteral("Verdana"), true, true, false));
        EXPECT_TRUE(lauf.beschaedigt);
        // After damage the stream stands just behind the tag byte, not at the point where reading
        // failed.
        EXPECT_EQ(plaladen.strom.position(), 1);
        EXPECT_EQ(speicher.objektanzahl, 0);
        // The payload names "Verdana", so an unchanged font shows that settings are taken over
        // only after the end mark has been checked.
        EXPECT_EQ(massvorgaben.massschriftart, schriftvorher);
    }
    {
        SCOPED_TRACE("record cut short");
        // 40 bytes end inside the fifth coordinate, which would need bytes 33 to 40.
        EXPECT_TRUE(lesen(massdaten('M', QStringLiteral("Verdana"), false, false).left(40)).beschaedigt);
        EXPECT_EQ(speicher.objektanzahl, 0);
    }
    {
        SCOPED_TRACE("\"l\" and \"#\" with wrong end marks");
        // The first mark is wrong in its last byte, the second in its middle byte; both have the
        // full three bytes.
        for (const QByteArray &bytes : {QByteArray("l\x05\x06{|X", 6), QByteArray("#\x01\x02\x03\x04{X}", 8)}) {
            const planzeichnung::Recordlauf lauf = lesen(bytes);
            EXPECT_TRUE(lauf.beschaedigt);
            EXPECT_EQ(plaladen.strom.position(), 1);
        }
        EXPECT_EQ(massvorgaben.masslinienstift, TMassvorgaben{}.masslinienstift);
        EXPECT_EQ(massvorgaben.masshintergrundfarbe, TMassvorgaben{}.masshintergrundfarbe);
    }
    {
        SCOPED_TRACE("unframed files have no end marks");
        QByteArray daten = massdaten('M', QStringLiteral("Verdana"), false, false);
        // Removes the three bytes of the end mark, which sub-version 0 with signaturte101 does not
        // expect.
        daten.chop(3);
        EXPECT_FALSE(lesen(daten, 0, signaturte101).beschaedigt);
        EXPECT_EQ(speicher.objektanzahl, 1);
    }
}

} // namespace

// Plan records of texts and comments: "d" + "D" / "o" as written and read,
// the older "T", and damaged records.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "files/planzeichnung.h"
#include "files/plandatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"

namespace {

// Takes texts and comments through the plan record readers and writers and compares bytes and
// stored entries. A text made by text() is written by neuschreiben() into the shared plaspeichern
// stream, and textrecordslesen() splits those bytes and feeds them through lesen() into the shared
// plaladen state. The entry read back is appended behind the first one, so it is entry 2 in round
// trips and entry 1 where only hand-made bytes from textnutzdaten() are read. Because store,
// globals and both streams are program-wide, state is reset around each test and again between the
// cases of a loop.
class Plantexte : public ::testing::Test
{
protected:
    void SetUp() override { zuruecksetzen(); }
    void TearDown() override { zuruecksetzen(); }

    // Empties the program state first and puts the few values the text records depend on over it;
    // in the other order they would be lost. Step 1 and colour 0x0000FF come back in the checks of
    // the entries read.
    static void zuruecksetzen()
    {
        planzeichnung::zustandleeren();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.farbe = 0x0000FF;
    }

    // Takes the payload without its tag byte, since the reader is chosen by the caller. The error
    // flag is cleared before the record starts, so afterwards it speaks for this record alone. A
    // Lesefehler passes through to the caller.
    static void lesen(void (*leser)(), const QByteArray &nutzdaten, uint16_t unterversion = 11,
                      const char *signatur = signaturzei01)
    {
        plaladen.strom.datensetzen(nutzdaten);
        plaladen.plasignatur = QString::fromLatin1(signatur);
        plaladen.plaunterversion = unterversion;
        plaladen.plalesefehler = 0;
        plarecordbeginn();
        leser();
    }

    // A text (or comment) as the text tool makes it.
    static int32_t text(const QStringList &zeilen, const QStringList &formate = {}, bool kommentar = false)
    {
        // Lines and formats count from 1. A line without a given format gets an empty one, so
        // nothing of an earlier text stays in its slot.
        for (int i = 0; i < zeilen.size(); ++i) {
            global.textzeilen[i + 1] = zeilen[i];
            global.textformate[i + 1] = i < formate.size() ? formate[i] : QString();
        }
        const auto erzeugen = kommentar ? kommentarerzeugen : texterzeugen;
        return erzeugen(QStringLiteral("Arial"), uint8_t(zeilen.size()), 100.5, 200.25, 40.0f, 3.5f, 90.0f, 2,
                        global.farbe, 0xC0C0C0, 1, 2, 30, 120);
    }
    // The position must hold a text or comment record, as the cast is not checked; the reference
    // points into the store.
    static Tfliestextdaten &eintrag(int32_t p) { return *recordlesen<Tfliestextdaten>(p); }

    // The stream is emptied first, so the result holds this text's records alone and starts with
    // its "d".
    static QByteArray neuschreiben(int32_t p)
    {
        plaspeichern.strom.leeren();
        platextschreiben(p);
        return plaspeichern.strom.daten();
    }

    // Reads "d" and the main record that follow each other in the bytes.
    static void textrecordslesen(const QByteArray &bytes)
    {
        ASSERT_EQ(bytes.at(0), 'd');
        // Tag 1, second colour 4, four style bytes 4 and end mark 3 make 12: bytes 1 to 11 are the
        // payload of "d", byte 12 is the next tag and its payload starts at 13.
        const int haupt = 1 + 4 + 4 + 3;
        lesen(platextattributelesen, bytes.mid(1, haupt - 1));
        ASSERT_EQ(plaladen.plalesefehler, 0);
        const char tag = bytes.at(haupt);
        lesen(tag == 'o' ? plakommentarlesen : plafliestextlesen, bytes.mid(haupt + 1));
        ASSERT_EQ(plaladen.plalesefehler, 0);
        // A record read too short would still give a plausible entry; the empty rest shows that
        // the end mark was consumed too.
        EXPECT_EQ(plaladen.strom.rest(), 0);
    }

    // The payload of "D" / "o" for hand-made records.
    static QByteArray textnutzdaten(uint8_t ausrichtung, const QStringList &zeilen)
    {
        // Two f64 and three f32 take 28 bytes, so the alignment lies at offset 28 and the number
        // of lines at 29; the damage test relies on these offsets.
        Planschreiber s;
        s.f64(1);
        s.f64(2);
        s.f32(3.0f);
        s.f32(10.0f);
        s.f32(0.0f);
        s.u8(ausrichtung);
        s.u8(uint8_t(zeilen.size()));
        s.kurztext(QStringLiteral("Arial"));
        for (const QString &z : zeilen) {
            s.kurztext(z);
            s.kurztext(QString(z.size(), QLatin1Char('0')));
        }
        s.endmarke();
        return s.daten();
    }
};

TEST_F(Plantexte, DreiZeilenMitLeererZeileHinUndZurueck)
{
    // Only the first line has a format. The third, with six characters, is therefore expected as
    // "000000" in the bytes, while the empty second line keeps an empty format.
    const int32_t p = text({QStringLiteral("Eins"), QString(), QStringLiteral("Drei ä")}, {QStringLiteral("0120")});
    const QByteArray bytes = neuschreiben(p);

    Planschreiber erwartet;
    erwartet.u8('d');
    erwartet.u32(0xC0C0C0);
    for (uint8_t b : {1, 2, 30, 120})
        erwartet.u8(b);
    erwartet.endmarke();
    erwartet.u8('D');
    erwartet.f64(100.5);
    erwartet.f64(200.25);
    erwartet.f32(3.5f);
    // The file has 3.5 before 40, the reverse of the order in which text() hands them to the
    // creating function.
    erwartet.f32(40.0f);
    erwartet.f32(90.0f);
    erwartet.u8(2);
    erwartet.u8(3);
    erwartet.kurztext(QStringLiteral("Arial"));
    erwartet.kurztext(QStringLiteral("Eins"));
    erwartet.kurztext(QStringLiteral("0120"));
    erwartet.u8(0); // the empty line
    erwartet.u8(0); // and its empty format
    erwartet.kurztext(QStringLiteral("Drei ä"));
    erwartet.kurztext(QStringLiteral("000000"));
    erwartet.endmarke();
    EXPECT_EQ(bytes, erwartet.daten());

    textrecordslesen(bytes);
    // The text made above is still stored as entry 1; reading adds a second one.
    ASSERT_EQ(speicher.objektanzahl, 2);
    const Tfliestextdaten &t = eintrag(2);
    EXPECT_EQ(speicher.objekttyp[2], 17);
    EXPECT_EQ(t.zeilenanzahl, 3);
    EXPECT_EQ(t.zeilen[1], QStringLiteral("Eins"));
    EXPECT_EQ(t.zeilen[2], QString());
    EXPECT_EQ(t.zeilen[3], QStringLiteral("Drei ä"));
    EXPECT_EQ(t.formate[1], QStringLiteral("0120"));
    EXPECT_EQ(t.x, 100.5);
    EXPECT_EQ(t.zweitfarbe, 0xC0C0C0u);
    EXPECT_EQ(t.textoption, 1);
    EXPECT_EQ(t.schattenrichtung, 2);
    EXPECT_EQ(t.schattenabstand, 30);
    EXPECT_EQ(t.zeilenabstand, 120);
    EXPECT_EQ(t.farbe, 0x0000FFu);
    EXPECT_EQ(speicher.objektschritt[2], 1);
    // Writing the entry that was read gives the same bytes again, so the zeros filled in for the
    // third line's format are stable.
    EXPECT_EQ(neuschreiben(2), bytes);
}

TEST_F(Plantexte, JederTextBekommtSeinD)
{
    // Two texts with the same attributes: the second must not leave out its "d" because nothing
    // changed.
    const int32_t a = text({QStringLiteral("A")});
    const int32_t b = text({QStringLiteral("A")});
    EXPECT_EQ(neuschreiben(a).at(0), 'd');
    EXPECT_EQ(neuschreiben(b).at(0), 'd');
}

TEST_F(Plantexte, KommentarWirdAlsOGeschriebenUndGelesen)
{
    const int32_t p = text({QStringLiteral("Hinweis")}, {}, true);
    const QByteArray bytes = neuschreiben(p);
    EXPECT_EQ(bytes.at(12), 'o');
    textrecordslesen(bytes);
    ASSERT_EQ(speicher.objektanzahl, 2);
    EXPECT_EQ(speicher.objekttyp[2], 18);
    EXPECT_EQ(eintrag(2).zeilen[1], QStringLiteral("Hinweis"));
}

TEST_F(Plantexte, AusrichtungAlterDateien)
{
    struct Fall
    {
        uint16_t unterversion;
        uint8_t gelesen, erwartet;
    };
    // The value 0 becomes 4 for sub-version 4 but stays 0 from 5 on; the 2 of an old file is kept.
    for (const Fall fall : {Fall{4, 0, 4}, Fall{4, 2, 2}, Fall{5, 0, 0}}) {
        zuruecksetzen();
        lesen(plafliestextlesen, textnutzdaten(fall.gelesen, {QStringLiteral("x")}), fall.unterversion);
        ASSERT_EQ(speicher.objektanzahl, 1);
        EXPECT_EQ(eintrag(1).ausrichtung, fall.erwartet) << fall.unterversion << " " << int(fall.gelesen);
    }
}

TEST_F(Plantexte, LangeZeileKommtMit255ZeichenZurueck)
{
    const QString lang(300, QLatin1Char('x'));
    const int32_t p = text({lang});
    textrecordslesen(neuschreiben(p));
    ASSERT_EQ(speicher.objektanzahl, 2);
    // The length is a single byte, so 300 characters are cut to 255, and the format made for the
    // line is cut with them.
    EXPECT_EQ(eintrag(2).zeilen[1], lang.left(255));
    EXPECT_EQ(eintrag(2).formate[1].size(), 255);
}

TEST_F(Plantexte, FormatzeichenBleibenBytegenau)
{
    // Style characters carry their value + 55 as character code: bold +
    // background (17) is "H", value 127 is code 182, value 80 code 135.
    const QString format = QStringLiteral("0H") + QChar(182) + QChar(135);
    const int32_t p = text({QStringLiteral("abcd")}, {format});
    const QByteArray bytes = neuschreiben(p);
    // Length byte 4, then one byte per character: 182 is 0xB6 and 135 is 0x87. In UTF-8 the last
    // two would take two bytes each.
    EXPECT_TRUE(bytes.contains(QByteArray("\x04" "0H\xB6\x87", 5)));
    textrecordslesen(bytes);
    ASSERT_EQ(speicher.objektanzahl, 2);
    EXPECT_EQ(eintrag(2).formate[1], format);
}

TEST_F(Plantexte, TextOhneZeilenEntstehtNicht)
{
    // No lines is not damage: the payload is read to its end without an error, but no entry is
    // made.
    lesen(plafliestextlesen, textnutzdaten(0, {}));
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_EQ(plaladen.strom.rest(), 0);
}

TEST_F(Plantexte, AlterEinzeiligerTextT)
{
    plaladen.textzweitfarbe = 0x123456; // a "d" does not apply to "T"
    plaladen.textoption = 3;
    Planschreiber s;
    s.f64(5);
    s.f64(6);
    s.f32(2.5f);
    s.f32(99.0f);
    s.f32(45.0f);
    // Six bytes other than zero, so that a value wrongly taken from them would show in the checks
    // below.
    s.bytes(QByteArray(6, '\x07'));
    s.kurztext(QStringLiteral("Alt"));
    s.kurztext(QStringLiteral("Courier"));
    s.endmarke();
    lesen(platextlesen, s.daten());
    ASSERT_EQ(speicher.objektanzahl, 1);
    const Tfliestextdaten &t = eintrag(1);
    EXPECT_EQ(speicher.objekttyp[1], 17);
    EXPECT_EQ(t.zeilenanzahl, 1);
    EXPECT_EQ(t.zeilen[1], QStringLiteral("Alt"));
    // "T" carries no format; one "0" for each of the three characters is filled in.
    EXPECT_EQ(t.formate[1], QStringLiteral("000"));
    EXPECT_EQ(t.schriftart, QStringLiteral("Courier"));
    EXPECT_EQ(t.hoehe, 2.5f);
    EXPECT_EQ(t.drehwinkel, 45.0f);
    EXPECT_EQ(t.ausrichtung, 4);
    EXPECT_EQ(t.zweitfarbe, 0u);
    EXPECT_EQ(t.textoption, 0);
    EXPECT_GT(t.breite, 0.0f);
    EXPECT_EQ(plaladen.strom.rest(), 0);
}

TEST_F(Plantexte, BeschaedigteRecordsLegenNichtsAn)
{
    struct Fall
    {
        const char *name;
        void (*leser)();
        QByteArray daten;
    };
    QByteArray ohneende = textnutzdaten(0, {QStringLiteral("a"), QStringLiteral("b")});
    // The end mark is replaced by as many wrong bytes, so the length still fits and only the mark
    // can give the damage away.
    ohneende.chop(3);
    ohneende.append("xyz");
    QByteArray zukurz = textnutzdaten(0, {QStringLiteral("a"), QStringLiteral("b")});
    zukurz[29] = char(200); // 200 lines announced
    const std::vector<Fall> faelle = {
        {"D ohne Endmarke", plafliestextlesen, ohneende},
        {"D zu viele Zeilen", plafliestextlesen, zukurz},
        {"o abgeschnitten", plakommentarlesen, zukurz.left(30)},
        {"T abgeschnitten", platextlesen, QByteArray(10, '\0')},
        {"d ohne Endmarke", platextattributelesen, QByteArray("\1\2\3\4\5\6\7\10abc", 11)},
    };
    for (const Fall &fall : faelle) {
        zuruecksetzen();
        bool geworfen = false;
        try {
            lesen(fall.leser, fall.daten);
        } catch (const Lesefehler &) {
            geworfen = true;
        }
        // Running out of bytes throws, a wrong end mark may only set the flag; either counts as
        // noticed.
        EXPECT_TRUE(geworfen || plaladen.plalesefehler == 1) << fall.name;
        EXPECT_EQ(speicher.objektanzahl, 0) << fall.name;
        // The colour bytes 1 to 4 of the damaged "d" must not become the running second colour, or
        // the next text would take it.
        EXPECT_EQ(plaladen.textzweitfarbe, 0u) << fall.name;
    }
}

} // namespace

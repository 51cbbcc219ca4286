// Plan records of lines, wall lines, arcs and group brackets: written bytes,
// readers with their layouts by signature and sub-version, the range test,
// damaged records and the group balance.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "files/planzeichnung.h"
#include "files/plandatei.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "gemeinsam/zeichnungsbau.h"

namespace {

// Checks plan records from both sides: objects are created in the store and their written bytes
// compared, or bytes are built by hand, handed to a reader and the resulting object inspected.
// Writers append to the stream in plaspeichern, readers take theirs from plaladen, and both work
// with running attributes held there and in global. A reader starts behind the tag byte, so a test
// either passes a bare record body or lets verteilen consume the tag first. The state is shared
// and global, hence cases within one test start over with SetUp or compare against the object
// count before the call.
class Planlinien : public Zeichnungstest
{
protected:
    // Tests also call this between cases: afterwards the store is empty and the streams, error
    // count and running values are back at their start, so the next created object has number 1
    // again. The base class has to run first, as the values set here build on its reset state.
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        global.planteilnamen[1] = QStringLiteral("Ebene 1");
        global.folienamen[folienindex(1, 1)] = QStringLiteral("Unterebene 1");
        global.schraffurkennzahl = QStringLiteral("12345678");
        global.linienstil = 1;
        global.stift = 1;
    }

    // Replaces only the input and the three values that select a record layout. Error count, group
    // counters and running attributes in plaladen survive, which lets a test feed several records
    // one after the other and see the effect of an earlier one.
    static void lesen(const QByteArray &bytes, const char *signatur = signaturzei01, uint16_t unterversion = 11,
                      uint8_t altrahmen = 0)
    {
        plaladen.strom.datensetzen(bytes);
        plaladen.plasignatur = QString::fromLatin1(signatur);
        plaladen.plaunterversion = unterversion;
        plaladen.altrahmen = altrahmen;
    }

    // Everything written since the last reset, not just the latest record; tests with several
    // writes remember the size before a call and look from there.
    static QByteArray geschrieben() { return plaspeichern.strom.daten(); }

    // Body of a line without its tag: four doubles make 32 bytes, the end mark "{|}" three more.
    // Without the mark a test can append a damaged one, or imitate the unframed layout.
    static QByteArray linienbytes(double x1, double y1, double x2, double y2, bool endmarke = true)
    {
        Planschreiber s;
        s.f64(x1);
        s.f64(y1);
        s.f64(x2);
        s.f64(y2);
        if (endmarke)
            s.endmarke();
        return s.daten();
    }

    // Four doubles and three floats make 44 bytes, the transparency byte 45, the end mark 48 in
    // the full form. Without both options the result also serves as the common front part of the
    // extended arc record, to which the fill block is appended.
    static QByteArray bogenbytes(bool transparenz, bool endmarke)
    {
        Planschreiber s;
        s.f64(100);
        s.f64(50);
        s.f64(20);
        s.f64(10);
        s.f32(0);
        s.f32(90);
        s.f32(15);
        if (transparenz)
            s.u8(200);
        if (endmarke)
            s.endmarke();
        return s.daten();
    }

    // A record stream as the loop dispatches it, for the records of this unit
    // and the attribute records between them ("{" consumes an end mark). The
    // open-group count is kept as the loop keeps it.
    static void verteilen(const QByteArray &bytes)
    {
        lesen(bytes);
        Planleser &s = plaladen.strom;
        // A failed assertion in here leaves only this function, not the calling test, so the
        // checks after the call still run.
        while (!s.amende()) {
            const uint8_t tag = s.u8();
            plaladen.resyncposition = s.position();
            switch (tag) {
            // The first byte of "{|}" was already taken as the tag, so two remain.
            case '{': s.ueberspringen(2); break;
            case 'L': plalinielesen(); break;
            case 'G':
                // Counted before the reader runs, because the reader takes the count back itself
                // if the record turns out to be damaged.
                ++plaladen.offenegruppen;
                plagruppenanfanglesen();
                break;
            case 'Y':
                // With no group open neither the count nor the stream moves. The end mark behind
                // the stray "Y" then arrives as the next tag and is swallowed by the "{" case.
                if (plaladen.offenegruppen > 0) {
                    --plaladen.offenegruppen;
                    plagruppenendelesen();
                }
                break;
            default: FAIL() << "Kennung " << int(tag);
            }
            ASSERT_EQ(plaladen.plalesefehler, 0);
        }
    }

    // Object kinds in store order; numbering starts at 1, so element 0 of the result belongs to
    // object 1.
    static std::vector<uint8_t> arten()
    {
        std::vector<uint8_t> a;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            a.push_back(speicher.objekttyp[i]);
        return a;
    }
};

// ---------------------------------------------------------------- writing

TEST_F(Planlinien, LinieOhneHoehenIstLMitHoehenDrei)
{
    struct Fall
    {
        double z1, z2;
        char tag;
        int laenge;
    };
    // Lengths are tag, doubles and end mark: 1 + 4 * 8 + 3 = 36 without heights, 1 + 6 * 8 + 3 =
    // 52 with them. One height other than zero, at either end and of either sign, is enough for
    // the long form.
    const std::vector<Fall> faelle = {{0.0, 0.0, 'L', 36}, {0.5, 0.0, '3', 52}, {0.0, -2.0, '3', 52}};
    for (const Fall &f : faelle) {
        SetUp();
        linie3derzeugen(0, 1, 2, f.z1, 3, 4, f.z2);
        plalinieschreiben(1);
        const QByteArray b = geschrieben();
        ASSERT_EQ(b.size(), f.laenge) << f.z1;
        EXPECT_EQ(b.at(0), f.tag);
        EXPECT_TRUE(b.endsWith("{|}"));
        Planleser r(b.mid(1));
        EXPECT_EQ(r.f64(), 1.0);
        EXPECT_EQ(r.f64(), 2.0);
        // Heights stand between the coordinate pairs, so in an "L" record the third double is
        // already x2.
        if (f.tag == '3') {
            EXPECT_EQ(r.f64(), f.z1);
        }
        EXPECT_EQ(r.f64(), 3.0);
    }
}

// The writer remembers the arrows last written and puts a "q" record in front only when the next
// line differs. Line b shares the arrows 3 and 0 of line a and gets none; line c has no arrows,
// which must be written out too, or a reader would carry the 3 on.
TEST_F(Planlinien, PfeileNurBeiAenderung)
{
    const int32_t a = linieerzeugen(0, 0, 0, 0, 10, 0, 0);
    pfeilesetzen(a, 3, 0);
    const int32_t b = linieerzeugen(0, 0, 0, 0, 10, 0, 0);
    pfeilesetzen(b, 3, 0);
    const int32_t c = linieerzeugen(0, 0, 0, 0, 10, 0, 0);

    plalinieschreiben(a);
    // The explicit length is needed because the data contains a zero byte, at which a plain C
    // string would end.
    EXPECT_TRUE(geschrieben().startsWith(QByteArray("q\x03\x00{|}L", 7)));
    const qsizetype n = geschrieben().size();
    plalinieschreiben(b);
    EXPECT_EQ(geschrieben().at(n), 'L');
    const qsizetype m = geschrieben().size();
    plalinieschreiben(c);
    EXPECT_EQ(geschrieben().mid(m, 7), QByteArray("q\x00\x00{|}L", 7));
}

TEST_F(Planlinien, WandlinienAlsWUndO)
{
    const int32_t kante = wandkanteerzeugen(0, 1, 2, 3, 4);
    const int32_t seite = wandlinieerzeugen(0, 5, 6, 7, 8);
    pfeilesetzen(kante, 3, 3); // kind 12 keeps no arrows on writing
    plawandlinieschreiben(kante);
    plawandlinieschreiben(seite);
    QByteArray erwartet;
    // No "q" record is expected before the "W", although the edge was given arrows.
    erwartet.append('W').append(linienbytes(1, 2, 3, 4)).append('O').append(linienbytes(5, 6, 7, 8));
    EXPECT_EQ(geschrieben(), erwartet);
}

// An arc without fill data goes out as "B", its tag and 48 body bytes making 49. Each of the three
// fill properties is tried alone, so that a condition dropped from the choice between "B" and "b"
// shows up.
TEST_F(Planlinien, BogenEinfachOderMitFuellblock)
{
    global.texturanzahl = 3;
    const int32_t einfach = bogendatenerzeugen(1, 0, 100, 50, 20, 10, 0, 90, 15, 0, 0, 0, 0, QString(), 0, 200, 0);
    plabogenschreiben(einfach);
    QByteArray erwartet;
    erwartet.append('B').append(bogenbytes(true, true));
    EXPECT_EQ(geschrieben(), erwartet);
    EXPECT_EQ(geschrieben().size(), 49);

    // Hatch, border and texture each make the extended record.
    struct Fall
    {
        QString name;
        uint8_t rand;
        uint16_t textur;
    };
    for (const Fall &f : std::vector<Fall>{{"Ziegel()1", 0, 0}, {"", 1, 0}, {"", 0, 2}}) {
        // A fresh writer state makes byte 0 the tag of this case. The store is not emptied, so
        // each arc is written by its returned number.
        plaspeichern = TPlanspeichern{};
        const int32_t p = bogendatenerzeugen(1, f.rand, 100, 50, 20, 10, 0, 90, 15, 0, f.textur, 0, 0, f.name, 0, 0, 0);
        plabogenschreiben(p);
        EXPECT_EQ(geschrieben().at(0), 'b') << f.name.toStdString() << int(f.rand) << f.textur;
    }
}

// Round trip through the store: the arc read back becomes object 2 and is compared with object 1.
// Hatch angle and texture rotation are not part of the "b" record but travel ahead in records of
// their own.
TEST_F(Planlinien, BogenMitFuellblockKommtGleichZurueck)
{
    global.texturanzahl = 2;
    const int32_t p = bogendatenerzeugen(0x00102030, 1, 100, 50, 20, 10, 30, 120, 15, 0x00AABBCC, 2, 60, 45,
                                         QStringLiteral("Ziegel()12345678"), 30.0f, 128, 0);
    plabogenschreiben(p);
    const QByteArray bytes = geschrieben();
    // "w" and "y" come first since both rotations differ from the start values.
    ASSERT_EQ(bytes.at(0), 'w');
    // Offsets follow from the record sizes: "w" takes 1 + 4 + 3 = 8 bytes, "y" takes 1 + 2 + 3 =
    // 6, so "b" stands at 14 and its body starts at 15.
    ASSERT_EQ(bytes.at(8), 'y');
    ASSERT_EQ(bytes.at(14), 'b');

    // Only the four bytes of the angle are passed on, without the end mark: attribute readers
    // leave the mark to the loop. Both rotations must be read before the arc, which picks them up
    // from the running state.
    lesen(bytes.mid(1, 4));
    plaschraffurwinkellesen();
    lesen(bytes.mid(9, 2));
    platexturwinkellesen();
    // Colour is not in the arc record either; the reader takes the running one.
    global.farbe = 0x00102030;
    lesen(bytes.mid(15));
    plabogendatenlesen();
    ASSERT_EQ(plaladen.plalesefehler, 0);
    EXPECT_TRUE(plaladen.strom.amende());
    ASSERT_EQ(speicher.objektanzahl, 2);

    const tbogendaten &a = *recordlesen<tbogendaten>(1);
    const tbogendaten &b = *recordlesen<tbogendaten>(2);
    EXPECT_EQ(b.mittex, a.mittex);
    EXPECT_EQ(b.radiusy, a.radiusy);
    EXPECT_EQ(b.startwinkel, a.startwinkel);
    EXPECT_EQ(b.endwinkel, a.endwinkel);
    EXPECT_EQ(b.drehwinkel, a.drehwinkel);
    EXPECT_EQ(b.schraffurname, a.schraffurname);
    EXPECT_EQ(b.schraffurwinkel, 30.0f);
    EXPECT_EQ(b.mitrand, 1);
    EXPECT_EQ(b.zweitfarbe, 0x00AABBCCu);
    EXPECT_EQ(b.texturnummer, 2);
    EXPECT_EQ(b.texturparameter, 60);
    EXPECT_EQ(b.texturdrehung, 45);
    EXPECT_EQ(b.transparenz, 128);
    EXPECT_EQ(erstellschrittlesen(2), 1);
    // The drawing's hatch list learns the name.
    EXPECT_TRUE(global.bildschraffurnamen.contains(QStringLiteral("Ziegel()12345678")));
}

// The frame comes from the selection rectangle and the name from neuergruppenname at the moment
// the start object is created. The end bracket carries no data, just tag and end mark.
TEST_F(Planlinien, GruppenklammernSchreiben)
{
    global.auswahlxmin = 1, global.auswahlymin = 2, global.auswahlxmax = 3, global.auswahlymax = 4;
    global.neuergruppenname = QStringLiteral("Tür");
    const int32_t g = gruppenanfangerzeugen();
    const int32_t y = gruppenendeerzeugen();
    plagruppenanfangschreiben(g);
    plagruppenendeschreiben(y);
    Planschreiber e;
    e.u8('G');
    e.f64(1);
    e.f64(2);
    e.f64(3);
    e.f64(4);
    e.kurztext(QStringLiteral("Tür"));
    e.endmarke();
    e.u8('Y');
    e.endmarke();
    EXPECT_EQ(geschrieben(), e.daten());
}

// ---------------------------------------------------------------- reading lines

TEST_F(Planlinien, LinieNimmtDieLaufendenAttribute)
{
    global.farbe = 0x00112233;
    global.linienstil = 4;
    global.stift = 6;
    global.planteilnamen[2] = QStringLiteral("Zwei");
    global.folienamen[folienindex(2, 3)] = QStringLiteral("Drei");
    global.aktiverplanteil = 2;
    global.aktivefolie = 3;
    plaladen.objektzweitfarbe = 0x00445566;
    plaladen.objektzweifarbig = 1;
    speicher.undoschritt = 4;
    lesen(linienbytes(1.5, 2.5, -3.5, 4.5));
    plalinielesen();
    ASSERT_EQ(speicher.objektanzahl, 1);
    EXPECT_TRUE(plaladen.strom.amende());
    const tliniendaten &l = *recordlesen<tliniendaten>(1);
    EXPECT_EQ(l.x1, 1.5);
    EXPECT_EQ(l.y1, 2.5);
    EXPECT_EQ(l.x2, -3.5);
    EXPECT_EQ(l.y2, 4.5);
    EXPECT_EQ(l.farbe, 0x00112233u);
    EXPECT_EQ(l.zweitfarbe, 0x00445566u);
    EXPECT_EQ(l.zweifarbig, 1);
    EXPECT_EQ(l.linienstil, 4);
    EXPECT_EQ(l.stift, 6);
    EXPECT_EQ(l.planteil, 2);
    EXPECT_EQ(l.folie, 3);
    EXPECT_EQ(erstellschrittlesen(1), 4);
    EXPECT_EQ(tauschschrittlesen(1), 0);
}

// Limits are exclusive and differ by axis: x must stay below 100,000,000 in magnitude, y below
// 10,000,000. A line beyond them, or with a NaN, is dropped without counting as an error, and its
// record is still consumed to the end so that the next tag is found.
TEST_F(Planlinien, BereichstestInZeichnungseinheiten)
{
    struct Fall
    {
        double x1, y1, x2, y2;
        double zoom;
        bool erzeugt;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Fall> faelle = {
        {99999999, 9999999, -99999999, -9999999, 1.0, true},
        {100000000, 0, 0, 0, 1.0, false},
        {0, 0, -100000000, 0, 1.0, false},
        {0, 10000000, 0, 0, 1.0, false},
        {0, 0, 0, -2e7, 1.0, false},
        {2e8, 0, 0, 0, 1.0, false},
        {nan, 0, 0, 0, 1.0, false},
        // The same drawing units at any zoom: 50,000 mm at 0.0001 mm per pixel.
        {50000, 0, 0, 0, 0.0001, true},
    };
    for (const Fall &f : faelle) {
        SetUp();
        global.zoomfaktor = f.zoom;
        lesen(linienbytes(f.x1, f.y1, f.x2, f.y2));
        plalinielesen();
        EXPECT_EQ(speicher.objektanzahl, f.erzeugt ? 1 : 0) << f.x1 << " " << f.y1 << " " << f.x2 << " " << f.y2;
        EXPECT_EQ(plaladen.plalesefehler, 0);
        EXPECT_TRUE(plaladen.strom.amende());
    }
}

// The end mark is checked before anything is created. A wrong mark counts one error and leaves the
// position at the start of the body, from where the search for the next record can begin.
TEST_F(Planlinien, FehlendeEndmarkeErzeugtNichts)
{
    QByteArray b = linienbytes(1, 2, 3, 4, false);
    b.append("{|X");
    lesen(b);
    plalinielesen();
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(plaladen.plalesefehler, 1);
    EXPECT_EQ(plaladen.strom.position(), 0);

    // Unframed files have no end marks at all.
    SetUp();
    // The appended "L" stands for the next record's tag and must be the one byte left over.
    lesen(linienbytes(1, 2, 3, 4, false) + "L", signaturte102, 5);
    plalinielesen();
    EXPECT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(plaladen.strom.rest(), 1);

    // A short record throws for the loop to resynchronise; nothing is created.
    SetUp();
    // Twenty bytes end in the middle of the third double.
    lesen(linienbytes(1, 2, 3, 4, false).left(20));
    EXPECT_THROW(plalinielesen(), Lesefehler);
    EXPECT_EQ(speicher.objektanzahl, 0);
}

// All three readers share the plain line body and differ in the kind they give the object. Running
// arrows are set beforehand to show that none of them takes these over.
TEST_F(Planlinien, WandlinienUndAlteLinienBekommenIhreArtOhnePfeile)
{
    plaladen.linienpfeilanfang = 3;
    plaladen.linienpfeilende = 4;
    struct Fall
    {
        void (*leser)();
        uint8_t art;
    };
    const std::vector<Fall> faelle = {{plawandkantelesen, 12}, {plawandlinielesen, 11}, {plaeinzellinielesen, 1}};
    for (const Fall &f : faelle) {
        const int32_t vorher = speicher.objektanzahl;
        lesen(linienbytes(1, 2, 3, 4));
        f.leser();
        ASSERT_EQ(speicher.objektanzahl, vorher + 1);
        EXPECT_EQ(objekttyplesen(speicher.objektanzahl), f.art);
        const tliniendaten &l = *recordlesen<tliniendaten>(speicher.objektanzahl);
        EXPECT_EQ(l.pfeilanfang, 0);
        EXPECT_EQ(l.pfeilende, 0);
    }
    // Outside the range nothing is created and no entry changes its kind.
    const int32_t vorher = speicher.objektanzahl;
    // The newest object is of kind 1 at this point. A reader that set kind 12 on the last entry
    // without checking that a line was created would turn it into a wall edge.
    lesen(linienbytes(3e8, 2, 3, 4));
    plawandkantelesen();
    EXPECT_EQ(speicher.objektanzahl, vorher);
    EXPECT_EQ(objekttyplesen(vorher), 1);
}

// Unlike the flat line, this one ignores the running second colour and two-colour flag. Heights
// are stored as read, not shifted by zursprung, which keeps its value of 1000.
TEST_F(Planlinien, LinieMitHoehen)
{
    erzeugung.zursprung = 1000;
    plaladen.objektzweitfarbe = 0x00FF00FF;
    plaladen.objektzweifarbig = 1;
    Planschreiber s;
    for (double v : {1.0, 2.0, 0.5, 3.0, 4.0, -7.25})
        s.f64(v);
    s.endmarke();
    lesen(s.daten());
    plalinie3dlesen();
    ASSERT_EQ(speicher.objektanzahl, 1);
    const tliniendaten &l = *recordlesen<tliniendaten>(1);
    EXPECT_EQ(l.z1, 0.5);
    EXPECT_EQ(l.z2, -7.25);
    EXPECT_EQ(l.x2, 3.0);
    EXPECT_EQ(l.zweitfarbe, 0u);
    EXPECT_EQ(l.zweifarbig, 0);
    EXPECT_EQ(erzeugung.zursprung, 1000);
    EXPECT_EQ(erstellschrittlesen(1), 1);
}

// ---------------------------------------------------------------- reading arcs

TEST_F(Planlinien, BogenLayoutNachSignaturUndUnterversion)
{
    struct Fall
    {
        const char *signatur;
        uint16_t unterversion;
        uint8_t altrahmen;
        bool transparenz, endmarke;
    };
    // The signature alone does not decide: signaturmt100 appears both with and without the
    // transparency byte, depending on sub-version and altrahmen.
    const std::vector<Fall> faelle = {
        {signaturzei01, 11, 0, true, true},   // 48 bytes
        {signaturmt100, 1, 1, true, true},    // old framed layout flag
        {signaturmt100, 3, 0, false, true},   // 44 bytes and the end mark
        {signaturte102, 5, 0, false, false},  // unframed: 44 bytes
    };
    for (const Fall &f : faelle) {
        SetUp();
        plaladen.objektzweitfarbe = 0x00123456;
        plaladen.plaschraffurwinkel = 12.0f;
        QByteArray b = bogenbytes(f.transparenz, f.endmarke);
        // One foreign byte behind the record: if exactly this byte remains, the reader took
        // neither too much nor too little. An arc without the transparency byte must come out with
        // 0.
        b.append('Z');
        lesen(b, f.signatur, f.unterversion, f.altrahmen);
        plabogenlesen();
        ASSERT_EQ(speicher.objektanzahl, 1) << f.signatur << f.unterversion;
        EXPECT_EQ(plaladen.strom.rest(), 1) << f.signatur << f.unterversion;
        const tbogendaten &a = *recordlesen<tbogendaten>(1);
        EXPECT_EQ(a.transparenz, f.transparenz ? 200 : 0);
        EXPECT_EQ(a.mittex, 100.0);
        EXPECT_EQ(a.radiusx, 20.0);
        EXPECT_EQ(a.drehwinkel, 15.0f);
        EXPECT_EQ(a.zweitfarbe, 0x00123456u);
        EXPECT_EQ(a.schraffurwinkel, 12.0f);
        EXPECT_TRUE(a.schraffurname.isEmpty());
        EXPECT_EQ(erstellschrittlesen(1), 1);
    }
}

TEST_F(Planlinien, BogenOhneEndmarkeErzeugtNichts)
{
    QByteArray b = bogenbytes(true, false);
    // Three bytes are present, so the reader fails on their content and not on the length.
    b.append("}}}");
    lesen(b);
    plabogenlesen();
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(plaladen.plalesefehler, 1);
    EXPECT_EQ(plaladen.strom.position(), 0);
}

// The second colour has two sources: with the two-colour flag off, the arc takes the one in the
// record, otherwise the running one.
TEST_F(Planlinien, ErweiterterBogenZweitfarbeNachZweifarbigkeit)
{
    struct Fall
    {
        uint8_t zweifarbig;
        uint32_t erwartet;
    };
    for (const Fall &f : std::vector<Fall>{{0, 0x00000A0B}, {1, 0x00FFEEDD}}) {
        SetUp();
        plaladen.objektzweitfarbe = 0x00FFEEDD;
        plaladen.objektzweifarbig = f.zweifarbig;
        Planschreiber s;
        s.bytes(bogenbytes(false, false));
        s.kurztext(QStringLiteral("Ziegel"));
        s.u8(1);
        s.u32(0x00000A0B);
        s.u16(0);
        s.u8(0);
        s.u8(0);
        s.endmarke();
        lesen(s.daten());
        plabogendatenlesen();
        ASSERT_EQ(speicher.objektanzahl, 1);
        const tbogendaten &a = *recordlesen<tbogendaten>(1);
        EXPECT_EQ(a.zweitfarbe, f.erwartet) << int(f.zweifarbig);
        EXPECT_EQ(a.zweifarbig, f.zweifarbig);
        // The bare name from the record is completed with "()" and the running schraffurkennzahl.
        // A name that already has this ending stays as it is, as the round trip above shows.
        EXPECT_EQ(a.schraffurname, QStringLiteral("Ziegel()12345678"));
        EXPECT_EQ(a.mitrand, 1);
    }
}

// At sub-version 3 a running style of -105 reaches the arc as -5. The translation must not leak
// into global.linienstil, or the following objects would be read with the wrong style.
TEST_F(Planlinien, AlteFuellkodierungGiltNurFuerDenEinenBogen)
{
    global.linienstil = -105;
    Planschreiber s;
    s.bytes(bogenbytes(false, false));
    s.kurztext(QStringLiteral("Ziegel"));
    s.u8(0);
    s.u32(0);
    s.u16(0);
    // One byte fewer than at sub-version 11, as this layout has no transparency.
    s.u8(0);
    s.endmarke();
    lesen(s.daten(), signaturzei01, 3);
    plabogendatenlesen();
    ASSERT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(recordlesen<tbogendaten>(1)->linienstil, -5);
    EXPECT_FALSE(recordlesen<tbogendaten>(1)->schraffurname.isEmpty());
    EXPECT_EQ(global.linienstil, -105);

    // Also a damaged record leaves the running style as it was.
    SetUp();
    global.linienstil = -105;
    QByteArray kaputt = s.daten();
    // The three bytes of the end mark are swapped for others, so the record fails only at its very
    // end, after the fill data has been read.
    kaputt.chop(3);
    kaputt.append("xxx");
    lesen(kaputt, signaturzei01, 3);
    plabogendatenlesen();
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(plaladen.plalesefehler, 1);
    EXPECT_EQ(global.linienstil, -105);
}

// ---------------------------------------------------------------- groups

QByteArray gruppenanfang(double xmin, double ymin, double xmax, double ymax, const QString &name)
{
    Planschreiber s;
    s.u8('G');
    s.f64(xmin);
    s.f64(ymin);
    s.f64(xmax);
    s.f64(ymax);
    s.kurztext(name);
    s.endmarke();
    return s.daten();
}

QByteArray linienrecord(double x1, double y1, double x2, double y2)
{
    Planschreiber s;
    s.u8('L');
    s.f64(x1);
    s.f64(y1);
    s.f64(x2);
    s.f64(y2);
    s.endmarke();
    return s.daten();
}

// The frames in the records are wrong on purpose. Closing a group recomputes its frame from its
// contents: the inner one becomes 50, 60 to 70, 80, and the outer one spans both lines, 10, 20 to
// 70, 80.
TEST_F(Planlinien, VerschachtelteGruppenMitNeuBerechnetenRahmen)
{
    QByteArray b;
    b.append(gruppenanfang(0, 0, 1, 1, QStringLiteral("außen")));
    b.append(linienrecord(10, 20, 30, 40));
    b.append(gruppenanfang(-5, -5, -4, -4, QStringLiteral("innen")));
    b.append(linienrecord(50, 60, 70, 80));
    b.append("Y{|}Y{|}");
    verteilen(b);

    // Kind 8 is a group start, 9 a group end, 1 a line; the inner start is therefore object 3.
    EXPECT_EQ(arten(), (std::vector<uint8_t>{8, 1, 8, 1, 9, 9}));
    EXPECT_EQ(plaladen.plagruppenbilanz, 0);
    EXPECT_EQ(plaladen.offenegruppen, 0);
    for (int32_t i = 1; i <= 6; ++i)
        EXPECT_EQ(erstellschrittlesen(i), 1) << i;

    double xmin, ymin, xmax, ymax;
    // The name is returned by way of global.gruppenname, so it has to be checked before the next
    // call overwrites it.
    gruppendatenlesen(3, xmin, ymin, xmax, ymax);
    EXPECT_EQ(global.gruppenname, QStringLiteral("innen"));
    EXPECT_DOUBLE_EQ(xmin, 50);
    EXPECT_DOUBLE_EQ(ymin, 60);
    EXPECT_DOUBLE_EQ(xmax, 70);
    EXPECT_DOUBLE_EQ(ymax, 80);
    gruppendatenlesen(1, xmin, ymin, xmax, ymax);
    EXPECT_EQ(global.gruppenname, QStringLiteral("außen"));
    EXPECT_DOUBLE_EQ(xmin, 10);
    EXPECT_DOUBLE_EQ(ymin, 20);
    EXPECT_DOUBLE_EQ(xmax, 70);
    EXPECT_DOUBLE_EQ(ymax, 80);
}

TEST_F(Planlinien, VerirrtesGruppenendeWirdUebergangen)
{
    QByteArray b;
    b.append("Y{|}");
    b.append(linienrecord(1, 2, 3, 4));
    verteilen(b);
    EXPECT_EQ(arten(), (std::vector<uint8_t>{1}));
    EXPECT_EQ(plaladen.plagruppenbilanz, 0);

    // Called directly without an open group, the reader reads nothing.
    SetUp();
    // Even a valid end mark stays unread, since the reader checks the balance itself and does not
    // rely on the loop.
    lesen(QByteArray("{|}"));
    plagruppenendelesen();
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(plaladen.strom.position(), 0);
}

// Two counters are involved: offenegruppen belongs to the loop and drops before the reader is
// called, plagruppenbilanz belongs to the readers and changes only when a bracket object is really
// created. After a damaged end they differ, 0 against 1.
TEST_F(Planlinien, GruppenendeOhneEndmarke)
{
    verteilen(gruppenanfang(0, 0, 1, 1, QStringLiteral("g")) + linienrecord(1, 2, 3, 4));
    ASSERT_EQ(plaladen.offenegruppen, 1);
    ASSERT_EQ(plaladen.plagruppenbilanz, 1);
    lesen(QByteArray("{|Z"));
    --plaladen.offenegruppen;
    plagruppenendelesen();
    EXPECT_EQ(plaladen.plalesefehler, 1);
    EXPECT_EQ(plaladen.offenegruppen, 0);
    EXPECT_EQ(plaladen.strom.position(), 0);
    EXPECT_EQ(arten(), (std::vector<uint8_t>{8, 1}));
    // The start stays open in the balance; the loader closes it at the end.
    EXPECT_EQ(plaladen.plagruppenbilanz, 1);
}

// The loop has counted the group before its record is read, so a failed start must undo that
// count. Otherwise a later "Y" would be taken as the end of a group that does not exist.
TEST_F(Planlinien, GruppenanfangOhneEndmarkeIstKeineOffeneGruppe)
{
    QByteArray b = gruppenanfang(0, 0, 1, 1, QStringLiteral("g")).mid(1);
    b.chop(1);
    b.append('X');
    lesen(b);
    plaladen.offenegruppen = 1; // counted by the loop as it passed "G" on
    plagruppenanfanglesen();
    EXPECT_EQ(plaladen.plalesefehler, 1);
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(plaladen.offenegruppen, 0);
    EXPECT_EQ(plaladen.plagruppenbilanz, 0);

    // A short record likewise.
    SetUp();
    lesen(gruppenanfang(0, 0, 1, 1, QStringLiteral("g")).mid(1, 20));
    plaladen.offenegruppen = 1;
    // The count must be taken back on this way out as well, before the exception reaches the loop.
    EXPECT_THROW(plagruppenanfanglesen(), Lesefehler);
    EXPECT_EQ(plaladen.offenegruppen, 0);
    EXPECT_EQ(speicher.objektanzahl, 0);
}

TEST_F(Planlinien, GruppenanfangAufDenLaufendenPlanteilen)
{
    global.planteilnamen[4] = QStringLiteral("Vier");
    global.aktiverplanteil = 4;
    global.aktivefolie = 2;
    // Creating a group start takes its name from this variable, so the reader must leave the
    // user's value in place once the record's name has been used.
    global.neuergruppenname = QStringLiteral("bleibt");
    verteilen(gruppenanfang(1, 2, 3, 4, QStringLiteral("Fenster")));
    ASSERT_EQ(speicher.objektanzahl, 1);
    const tgruppendaten &g = *recordlesen<tgruppendaten>(1);
    EXPECT_EQ(g.name, QStringLiteral("Fenster"));
    EXPECT_EQ(g.planteil, 4);
    EXPECT_EQ(g.folie, 2);
    // The group is never closed here, so the frame is still the one from the record.
    EXPECT_EQ(g.xmax, 3.0);
    EXPECT_EQ(global.neuergruppenname, QStringLiteral("bleibt"));
}

} // namespace

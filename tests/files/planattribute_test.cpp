// The running attribute state of the plan file: the attribute records the
// reader keeps, the writer's attribute step that emits them only on change,
// the line-style conversions of older files and the fill block.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "files/plandatei.h"
#include "files/planzeichnung.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "gemeinsam/zeichnungsbau.h"

namespace {

// Fixture for single attribute records. Reading tests set up the stream through lesen and call one
// reader; writing tests add lines and compare the writer's stream, which grows over the whole
// test.
class Planattribute : public Zeichnungstest
{
protected:
    // Several tests call this again inside their case loop, to get back to an empty stream, a
    // fresh attribute state and the three default layers.
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        // The reader appends this number to pattern names that lack one, so "Ziegel" becomes
        // "Ziegel()12345678".
        global.schraffurkennzahl = QStringLiteral("12345678");
        // Layers and sub-layers count as existing through their names. The readers replace a
        // number without a name by 1, so the tests need this small named set.
        planteilebenennen(3, 3);
    }

    // Layers 1..planteile named, each with sub-layers 1..folien.
    static void planteilebenennen(int planteile, int folien)
    {
        for (int l = 1; l <= planteile; ++l) {
            global.planteilnamen[l] = QStringLiteral("Ebene %1").arg(l);
            for (int f = 1; f <= folien; ++f)
                global.folienamen[folienindex(l, f)] = QStringLiteral("Unterebene %1").arg(f);
        }
    }

    // The reader's stream holds the bytes after the tag.
    static void lesen(const QByteArray &bytes, const char *signatur = signaturzei01, uint16_t unterversion = 11,
                      uint8_t altrahmen = 0)
    {
        plaladen.strom.datensetzen(bytes);
        plaladen.plasignatur = QString::fromLatin1(signatur);
        plaladen.plaunterversion = unterversion;
        plaladen.altrahmen = altrahmen;
    }

    static int32_t linie(uint32_t farbe, uint8_t planteil, uint8_t folie, uint8_t stift, int16_t stil)
    {
        // The free record slot must be found first, because both the new entry and its record are
        // tied to it. The entry goes to the end of the list, so the functions that follow address
        // it through speicher.objektanzahl.
        const int32_t slot = freienplatzsuchen(Recordart::linie);
        EXPECT_TRUE(eintrageinfuegen(1, slot, false));
        erstellschrittsetzen(speicher.objektanzahl, 1);
        tliniendaten &l = recordanlegen<tliniendaten>(slot);
        l.farbe = farbe;
        l.planteil = planteil;
        l.folie = folie;
        l.stift = stift;
        l.linienstil = stil;
        l.x2 = 10;
        // Returns the entry number, not the record slot; the attribute functions take the entry
        // number.
        return speicher.objektanzahl;
    }

    static QByteArray geschrieben() { return plaspeichern.strom.daten(); }
};

// The attribute records in front of one entry, as the writer emits them.
struct Erwartet
{
    // Each method appends one record and returns the object, so a chain gives the expected bytes
    // in call order. The order matters, since the result is compared byte by byte with the
    // writer's stream.
    Planschreiber s;
    Erwartet &farbe(uint32_t f) { s.u8('C'); s.u32(f); return *this; }
    Erwartet &zweitfarbe(uint32_t f, uint8_t flag)
    {
        // Among the records built here, only the second colour ends with an end mark; the others
        // are the bare tag and its value.
        s.u8('-'); s.u32(f); s.u8(flag); s.endmarke();
        return *this;
    }
    Erwartet &planteil(uint8_t l) { s.u8('H'); s.u8(l); return *this; }
    Erwartet &folie(uint8_t f) { s.u8('E'); s.u8(f); return *this; }
    Erwartet &stift(uint8_t p) { s.u8('P'); s.u8(p); return *this; }
    Erwartet &stil(int8_t v) { s.u8('S'); s.i8(v); return *this; }
    QByteArray bytes() const { return s.daten(); }
};

// ---------------------------------------------------------------- writing

TEST_F(Planattribute, ZweiGleicheLinienTragenDieAttributeNurVorDerErsten)
{
    const int32_t a = linie(0x00336699, 2, 3, 5, 1);
    const int32_t b = linie(0x00336699, 2, 3, 5, 1);
    plaattributeschreiben(a);
    plalinieschreiben(a);
    // Kept as a separate copy, because the stream goes on growing with the second line.
    const QByteArray nachersterlinie = geschrieben();
    plaattributeschreiben(b);
    plalinieschreiben(b);

    Erwartet e;
    // The full set takes 22 bytes: 5 for the colour, 9 for the second colour with its end mark and
    // 2 each for layer, sub-layer, pen and style. The line record of 36 bytes follows.
    e.farbe(0x00336699).zweitfarbe(0, 0).planteil(2).folie(3).stift(5).stil(1);
    ASSERT_TRUE(nachersterlinie.startsWith(e.bytes()));
    EXPECT_EQ(nachersterlinie.size(), e.bytes().size() + 36);
    // The second line's record follows directly.
    const QByteArray zweite = geschrieben().mid(nachersterlinie.size());
    EXPECT_EQ(zweite.size(), 36);
    EXPECT_EQ(zweite.at(0), 'L');
}

TEST_F(Planattribute, StifteUeber127WerdenUnveraendertGeschrieben)
{
    // Pens 101..199 go to the file as they are; a negative pen as its absolute value.
    const struct
    {
        // The pen is held in one byte. 253 is -3 as a signed value and is written as 3, whereas
        // 150 would be -106 but has to stay 150. Taking the absolute value of each byte from 128
        // upwards would therefore spoil pens 128 to 199.
        uint8_t gespeichert, geschrieben;
    } faelle[] = {{150, 150}, {199, 199}, {128, 128}, {253, 3}};
    for (const auto &f : faelle) {
        // Without the reset the stream would still hold the previous case, and unchanged
        // attributes would not be written again.
        SetUp();
        plaattributeschreiben(linie(0, 1, 1, f.gespeichert, 1));
        Erwartet e;
        e.farbe(0).zweitfarbe(0, 0).planteil(1).folie(1).stift(f.geschrieben).stil(1);
        EXPECT_EQ(geschrieben(), e.bytes()) << int(f.gespeichert);
    }
}

TEST_F(Planattribute, LinienstilAlsByteOderWort)
{
    struct Fall
    {
        int16_t stil;
        QByteArray erwartet;
    };
    // "S" carries one signed byte for -127 to 127, "s" a little-endian word for the rest. -128
    // would fit into a byte but is written as a word, 0xFF80.
    const std::vector<Fall> faelle = {
        {150, QByteArray("s\x96\x00", 3)},
        {-5, QByteArray("S\xFB", 2)},
        {127, QByteArray("S\x7F", 2)},
        {-127, QByteArray("S\x81", 2)},
        {128, QByteArray("s\x80\x00", 3)},
        {-128, QByteArray("s\x80\xFF", 3)},
    };
    for (const Fall &f : faelle) {
        SetUp();
        const int32_t p = linie(0, 1, 1, 1, f.stil);
        plaattributeschreiben(p);
        // The style is the last attribute record, so the end of the stream is enough to check it.
        EXPECT_TRUE(geschrieben().endsWith(f.erwartet)) << f.stil;
    }
}

TEST_F(Planattribute, ErsterEintragBekommtStiftUndStilAuchBeiDenStartwerten)
{
    // Pen and style must stand in front of the first entry even at 127. The second line has the
    // same values and adds nothing, so the stream must still equal the same expected bytes.
    const int32_t a = linie(0, 1, 1, 127, 127);
    const int32_t b = linie(0, 1, 1, 127, 127);
    plaattributeschreiben(a);
    Erwartet e;
    e.farbe(0).zweitfarbe(0, 0).planteil(1).folie(1).stift(127).stil(127);
    EXPECT_EQ(geschrieben(), e.bytes());
    plaattributeschreiben(b);
    EXPECT_EQ(geschrieben(), e.bytes());
}

TEST_F(Planattribute, ExporteSchreibenKeinePlanteileOderFolien)
{
    struct Fall
    {
        uint8_t planteilexport, folieexport;
        bool mitplanteil, mitfolie;
    };
    // A layer export leaves out the layer record but keeps the sub-layer; a sub-layer export
    // leaves out both. Colour, pen and style are written in each case.
    const std::vector<Fall> faelle = {
        {0, 0, true, true},
        {1, 0, false, true},
        {0, 1, false, false},
    };
    for (const Fall &f : faelle) {
        SetUp();
        darstellbarkeit.exportnurebene = f.planteilexport;
        darstellbarkeit.exportnurfolie = f.folieexport;
        const int32_t p = linie(7, 3, 2, 1, 1);
        plaattributeschreiben(p);
        Erwartet e;
        e.farbe(7).zweitfarbe(0, 0);
        if (f.mitplanteil)
            e.planteil(3);
        if (f.mitfolie)
            e.folie(2);
        e.stift(1).stil(1);
        EXPECT_EQ(geschrieben(), e.bytes()) << int(f.planteilexport) << int(f.folieexport);
    }
}

TEST_F(Planattribute, ArtenOhneFarbeBehaltenDieWerteDesVorigenEintrags)
{
    // The active layer and sub-layer match those of the line. The group end takes them over, so no
    // layer or sub-layer record can appear between the two entries.
    global.aktiverplanteil = 2;
    global.aktivefolie = 3;
    const int32_t l = linie(0x00FF00, 2, 3, 1, 1);
    {
        tliniendaten *r = recordlesen<tliniendaten>(l);
        // The flag set here must fall back to 0 at the group end while the colour 0x1234 stays.
        // This change alone forces the one record expected below.
        r->zweitfarbe = 0x1234;
        r->zweifarbig = 1;
    }
    ASSERT_TRUE(eintrageinfuegen(9, 0, false));
    erstellschrittsetzen(speicher.objektanzahl, 1);
    plaattributeschreiben(l);
    const QByteArray vorher = geschrieben();
    // The group end: no colour, the second colour stays with flag 0, the
    // active layer and sub-layer, pen 1 and style 1.
    plaattributeschreiben(speicher.objektanzahl);
    Erwartet e;
    e.zweitfarbe(0x1234, 0);
    EXPECT_EQ(geschrieben().mid(vorher.size()), e.bytes());
}

TEST_F(Planattribute, SperreWirdNurBeiAenderungGeschrieben)
{
    const int32_t a = linie(0, 1, 1, 1, 1);
    const int32_t b = linie(0, 1, 1, 1, 1);
    const int32_t c = linie(0, 1, 1, 1, 1);
    fixierungsetzen(a, 1);
    fixierungsetzen(b, 1);
    plaattributeschreiben(a);
    // The lock record comes before the other attributes, ahead of the colour.
    EXPECT_TRUE(geschrieben().startsWith(QByteArray("N\x01", 2)));
    const qsizetype n = geschrieben().size();
    plaattributeschreiben(b);
    EXPECT_EQ(geschrieben().size(), n);
    plaattributeschreiben(c);
    // Line c differs from b only in the lock, so the two bytes that release it must be all that is
    // added.
    EXPECT_EQ(geschrieben().mid(n), QByteArray("N\x00", 2));
}

// ---------------------------------------------------------------- reading

TEST_F(Planattribute, SperrbyteNullEinsOderKeinePayload)
{
    struct Fall
    {
        uint8_t byte;
        uint8_t vorher;
        uint8_t flag;
        int64_t position;
    };
    // A byte of 0 or 1 is the payload and is consumed. Other bytes, such as the "C" of a following
    // colour record, belong to what comes next: they stay in the stream and the flag keeps its
    // earlier value.
    const std::vector<Fall> faelle = {{1, 0, 1, 1}, {0, 1, 0, 1}, {'C', 1, 1, 0}, {7, 0, 0, 0}};
    for (const Fall &f : faelle) {
        plaladen = TPlanladen{};
        plaladen.plasperrflag = f.vorher;
        lesen(QByteArray(1, char(f.byte)));
        plasperrelesen();
        EXPECT_EQ(plaladen.plasperrflag, f.flag) << int(f.byte);
        EXPECT_EQ(plaladen.strom.position(), f.position) << int(f.byte);
    }
}

TEST_F(Planattribute, PlanteilPruefungBeimOeffnenUndEinfuegen)
{
    struct Fall
    {
        uint8_t einfuegen, versatz;
        int benannt;
        uint8_t byte;
        uint8_t erwartet;
    };
    // When opening, a layer without a name becomes 1. When inserting, the offset is added first: 2
    // + 3 gives 5, 4 + 3 gives the unnamed 7 and so 1. Sums above 250 are held at 250: 248 + 255
    // is 503 and must not wrap round to 247 in a byte.
    const std::vector<Fall> faelle = {
        {0, 0, 3, 2, 2},       {0, 0, 3, 0, 1},      {0, 0, 3, 7, 1},   {0, 0, 3, 251, 1},
        {0, 0, 250, 250, 250}, {1, 3, 5, 2, 5},      {1, 3, 5, 0, 3},   {1, 3, 5, 4, 1},
        {1, 248, 250, 5, 250}, {1, 248, 250, 255, 250},
    };
    for (const Fall &f : faelle) {
        // Names are only added by planteilebenennen, so the case with 250 layers has to be cleared
        // away before a later case expects layer 7 to be missing.
        SetUp();
        planteilebenennen(f.benannt, 1);
        plandatei.einfuegemodus = f.einfuegen;
        plandatei.planteilversatz = f.versatz;
        lesen(QByteArray(1, char(f.byte)));
        plaplanteillesen();
        EXPECT_EQ(global.aktiverplanteil, f.erwartet) << int(f.einfuegen) << " " << int(f.byte);
    }
}

TEST_F(Planattribute, FolieDieEsNichtGibtWirdEins)
{
    struct Fall
    {
        uint8_t planteil, byte, erwartet;
    };
    // Layer 1..3 have sub-layers 1..3; layer 250 none but sub-layer 250.
    global.planteilnamen[250] = QStringLiteral("Letzte");
    global.folienamen[folienindex(250, 250)] = QStringLiteral("Letzte");
    const std::vector<Fall> faelle = {
        {1, 2, 2}, {1, 7, 1}, {1, 0, 1}, {3, 3, 3}, {250, 250, 250}, {250, 255, 1}, {250, 3, 1},
    };
    for (const Fall &f : faelle) {
        // The sub-layer is checked against the active layer, so this must be set before the read.
        // Byte 3 is valid in layer 3 but becomes 1 in layer 250. The fallback 1 is used even
        // there, where sub-layer 1 has no name.
        global.aktiverplanteil = f.planteil;
        lesen(QByteArray(1, char(f.byte)));
        plafolielesen();
        EXPECT_EQ(global.aktivefolie, f.erwartet) << int(f.planteil) << " " << int(f.byte);
    }
}

TEST_F(Planattribute, StiftUebersetzungBeimEinfuegen)
{
    struct Fall
    {
        uint8_t einfuegen, byte;
        int8_t erwartet;
    };
    // The table applies only when inserting: byte 3 becomes 7 then, but stays 3 when opening. Byte
    // 200 ends up as -56, since the current pen is a signed byte.
    plaladen.plastiftzuordnung[3] = 7;
    plaladen.plastiftzuordnung[24] = 2;
    const std::vector<Fall> faelle = {
        {0, 3, 3}, {1, 3, 7}, {1, 24, 2}, {1, 0, 0}, {1, 30, 30}, {0, 200, int8_t(-56)},
    };
    for (const Fall &f : faelle) {
        plandatei.einfuegemodus = f.einfuegen;
        plaladen.strom.datensetzen(QByteArray(1, char(f.byte)));
        plastiftlesen();
        EXPECT_EQ(global.stift, f.erwartet) << int(f.einfuegen) << " " << int(f.byte);
    }
}

TEST_F(Planattribute, AlteLinienstileNachUnterversion)
{
    struct Fall
    {
        uint16_t unterversion;
        uint8_t altrahmen;
        bool breit;
        int16_t wert;
        int16_t erwartet;
    };
    // At subversion 5 the values 12 and 20 move up by 59, to 71 and 79, and -20 becomes -79, while
    // 11 stays. 32 gives 91 and from there -9, and 99 becomes 127. At subversion 8, 20 stays, but
    // a wide 105 loses 100 unless altrahmen is set. From 9 on the listed values pass unchanged.
    const std::vector<Fall> faelle = {
        {5, 0, false, 20, 79},    {5, 0, false, 12, 71},    {5, 0, false, -20, -79},
        {5, 0, false, 11, 11},    {5, 0, false, 32, -9},    {5, 0, false, 99, 127},
        {8, 0, false, 99, 127},   {8, 0, true, 105, 5},     {8, 0, false, 20, 20},
        {8, 1, true, 105, 105},   {9, 0, true, 105, 105},   {11, 0, true, 150, 150},
        {11, 0, false, -5, -5},   {6, 0, false, 91, -9},    {1, 1, false, 20, 79},
    };
    for (const Fall &f : faelle) {
        // The width written must match the flag handed to the reader, since the tag that tells
        // byte from word is not in this stream.
        Planschreiber s;
        if (f.breit)
            s.i16(f.wert);
        else
            s.i8(int8_t(f.wert));
        lesen(s.daten(), signaturmt100, f.unterversion, f.altrahmen);
        plalinienstillesen(f.breit);
        EXPECT_EQ(global.linienstil, f.erwartet)
            << f.unterversion << " " << int(f.altrahmen) << " " << f.breit << " " << f.wert;
    }
}

TEST_F(Planattribute, ZustandsrecordsLassenIhreEndmarkeDemVerteiler)
{
    Planschreiber s;
    s.u32(0x00ABCDEF);
    s.u8(1);
    s.bytes("xyz", 3); // read, not compared
    lesen(s.daten());
    plazweitfarbelesen();
    EXPECT_EQ(plaladen.objektzweitfarbe, 0x00ABCDEFu);
    EXPECT_EQ(plaladen.objektzweifarbig, 1);
    // Colour, flag and three closing bytes make 4 + 1 + 3 = 8, so this reader takes the closing
    // bytes itself. The arrow readers below stop after their two values and leave the end mark.
    EXPECT_EQ(plaladen.strom.position(), 8);

    lesen(QByteArray("\x03\x05{|}", 5));
    plalinienpfeilelesen();
    EXPECT_EQ(plaladen.linienpfeilanfang, 3);
    EXPECT_EQ(plaladen.linienpfeilende, 5);
    EXPECT_EQ(plaladen.strom.position(), 2);

    lesen(QByteArray("\x04\x06{|}", 5));
    plapolygonpfeilelesen();
    EXPECT_EQ(plaladen.polygonpfeilanfang, 4);
    EXPECT_EQ(plaladen.polygonpfeilende, 6);

    Planschreiber w;
    w.f32(12.5f);
    w.u16(270);
    lesen(w.daten());
    // Two readers run on one stream: the first takes the four bytes of the float, the second the
    // two of the word, which ends at position 6.
    plaschraffurwinkellesen();
    platexturwinkellesen();
    EXPECT_EQ(plaladen.plaschraffurwinkel, 12.5f);
    EXPECT_EQ(plaladen.platexturwinkel, 270);
    EXPECT_EQ(plaladen.strom.position(), 6);

    Planschreiber h;
    h.u32(0x00112233);
    h.u8(1);
    lesen(h.daten());
    plahintergrundlesen();
    // The background goes into the defaults for new objects, not into the loading state like the
    // other values here.
    EXPECT_EQ(erzeugung.hintergrundfarbevorgabe, 0x00112233u);
    EXPECT_EQ(erzeugung.hintergrundvorgabe, 1);
    EXPECT_EQ(plaladen.plalesefehler, 0);
}

TEST_F(Planattribute, AbgeschnittenerHintergrundIstEinLesefehler)
{
    erzeugung.hintergrundfarbevorgabe = 9;
    // The record needs five bytes but gets two. It must not be taken in part: the error flag is
    // set, the stream stands at the start again and the earlier default 9 remains.
    lesen(QByteArray("\x01\x02", 2));
    plahintergrundlesen();
    EXPECT_EQ(plaladen.plalesefehler, 1);
    EXPECT_EQ(plaladen.strom.position(), 0);
    EXPECT_EQ(erzeugung.hintergrundfarbevorgabe, 9u);
}

// ---------------------------------------------------------------- fill block

QByteArray fuellblock(const QString &name, uint8_t rand, uint32_t zweitfarbe, bool textur, uint16_t nummer,
                      uint8_t parameter, bool transparenz, uint8_t wert)
{
    // Texture and transparency are optional because older files lack them. The block has no marker
    // for missing fields, so the flags must match what the reader expects for the signature and
    // subversion, or it would read into the bytes behind. With an empty name the full block is 10
    // bytes long.
    Planschreiber s;
    s.kurztext(name);
    s.u8(rand);
    s.u32(zweitfarbe);
    if (textur) {
        s.u16(nummer);
        s.u8(parameter);
    }
    if (transparenz)
        s.u8(wert);
    return s.daten();
}

TEST_F(Planattribute, SchraffurnamenWerdenErgaenztUndBereinigt)
{
    struct Fall
    {
        QString gelesen, erwartet;
    };
    // A name without "()" gets it together with the number; one that already has it keeps its own.
    // Slash, backslash and question mark become "-", a dot "_" and an asterisk "x". An empty name
    // stays empty and gets no number.
    const std::vector<Fall> faelle = {
        {"Ziegel", "Ziegel()12345678"},
        {"Beton()87654321", "Beton()87654321"},
        {"a/b\\c?d.e*f", "a-b-c-d_exf()12345678"},
        {"Muster.ZSC", "Muster.ZSC()12345678"},
        {"", ""},
    };
    for (const Fall &f : faelle) {
        lesen(fuellblock(f.gelesen, 1, 5, true, 0, 100, true, 0));
        const Plafuellblock b = plafuellblocklesen();
        EXPECT_EQ(b.schraffurname, f.erwartet) << f.gelesen.toStdString();
    }
}

TEST_F(Planattribute, BereinigerSchreibtDieNamenRegeln)
{
    QString name = QStringLiteral("x/y\\z?.*_ZSC");
    // Changes the string in place. A closing "_ZSC" turns into ".ZSC", so the extension keeps its
    // dot although other dots become "_". The number is not added here but by the block reader.
    schraffurbezeichnungbereinigen(name);
    EXPECT_EQ(name, QStringLiteral("x-y-z-_x.ZSC"));
}

TEST_F(Planattribute, FuellblockFelderNachSignaturUndUnterversion)
{
    struct Fall
    {
        const char *signatur;
        uint16_t unterversion;
        uint8_t altrahmen;
        bool textur, transparenz;
    };
    // In these cases the texture fields come with the first signature only, even at subversion 3.
    // Transparency is missing there, yet present at subversion 1 of the second signature with
    // altrahmen set.
    const std::vector<Fall> faelle = {
        {signaturzei01, 11, 0, true, true},
        {signaturzei01, 3, 0, true, false},
        {signaturmt100, 11, 0, false, true},
        {signaturmt100, 1, 1, false, true},
        {signaturte102, 2, 0, false, false},
    };
    // Five textures must exist for number 4 to be accepted; a number above the count would be read
    // as 0.
    global.texturanzahl = 5;
    for (const Fall &f : faelle) {
        global.linienstil = 1;
        QByteArray bytes = fuellblock("", 1, 0x00445566, f.textur, 4, 50, f.transparenz, 77);
        // Four foreign bytes behind the block. If exactly these are left, the reader took neither
        // a field too many nor one too few; fields the file lacks must come out as 0.
        bytes.append("REST");
        lesen(bytes, f.signatur, f.unterversion, f.altrahmen);
        const Plafuellblock b = plafuellblocklesen();
        EXPECT_EQ(b.mitrand, 1);
        EXPECT_EQ(b.zweitfarbe, 0x00445566u);
        EXPECT_EQ(b.texturnummer, f.textur ? 4 : 0) << f.signatur << f.unterversion;
        EXPECT_EQ(b.texturparameter, f.textur ? 50 : 0);
        EXPECT_EQ(b.transparenz, f.transparenz ? 77 : 0);
        EXPECT_EQ(plaladen.strom.rest(), 4) << f.signatur << f.unterversion;
    }
}

TEST_F(Planattribute, TexturnummerUeberDerAnzahlWirdNull)
{
    global.texturanzahl = 2;
    // The limit itself is valid: with two textures number 2 stays, while 3 and 0xFFFF become 0.
    const std::vector<std::pair<uint16_t, uint16_t>> faelle = {{0, 0}, {2, 2}, {3, 0}, {0xFFFF, 0}};
    for (const auto &[nummer, erwartet] : faelle) {
        lesen(fuellblock("", 0, 0, true, nummer, 100, true, 0));
        EXPECT_EQ(plafuellblocklesen().texturnummer, erwartet) << nummer;
    }
}

TEST_F(Planattribute, AlteFuellkodierungImLinienstil)
{
    struct Fall
    {
        uint16_t unterversion;
        int16_t stil;
        bool nameda;
        int16_t stildanach;
    };
    // At subversion 8 the style also tells how the fill is meant. -5 and -99 drop the pattern
    // name, -105 keeps it and is reduced to -5, and -100 and 1 leave both alone. From subversion 9
    // on, name and style pass unchanged.
    const std::vector<Fall> faelle = {
        {8, -5, false, -5}, {8, -99, false, -99}, {8, -105, true, -5}, {8, -100, true, -100},
        {8, 1, true, 1},    {9, -5, true, -5},    {9, -105, true, -105},
    };
    for (const Fall &f : faelle) {
        // The style has to be in place before the block is read, because the reader evaluates it
        // and may change it.
        global.linienstil = f.stil;
        lesen(fuellblock("Ziegel", 0, 0, true, 0, 100, true, 0), signaturzei01, f.unterversion);
        const Plafuellblock b = plafuellblocklesen();
        EXPECT_EQ(!b.schraffurname.isEmpty(), f.nameda) << f.unterversion << " " << f.stil;
        EXPECT_EQ(global.linienstil, f.stildanach) << f.unterversion << " " << f.stil;
    }
}

// ---------------------------------------------------------------- through the record loop

class Planattributrundlauf : public Planzeichnung
{
protected:
    static int32_t neuelinie(double y)
    {
        // The new line takes the attributes current at the moment of stamping, so a pen set
        // between two calls affects only the later line.
        const int32_t p = linieerzeugen(0, 0, 0, y, 10, y, 0);
        plastempeln(p);
        return p;
    }
};

TEST_F(Planattributrundlauf, SperreGiltBisZurNaechstenSperre)
{
    for (int i = 1; i <= 4; ++i)
        neuelinie(i);
    fixierungsetzen(1, 1);
    fixierungsetzen(2, 1);
    fixierungsetzen(3, 1);
    speichernnach(QStringLiteral("sperre.ZEZ"));
    neuladen(pfad(QStringLiteral("sperre.ZEZ")));
    ASSERT_EQ(speicher.objektanzahl, 4);
    EXPECT_EQ(fixierunglesen(1), 1);
    EXPECT_EQ(fixierunglesen(2), 1);
    EXPECT_EQ(fixierunglesen(3), 1);
    EXPECT_EQ(fixierunglesen(4), 0);
}

TEST_F(Planattributrundlauf, EbenenexportLaedtAufDieAktiveEbene)
{
    planzeichnung::planteileanlegen(3);
    // The active sub-layer needs a name, because on loading a number without one would be replaced
    // by 1.
    global.folienamen[folienindex(2, 2)] = QStringLiteral("Zwei");
    global.aktiverplanteil = 2;
    global.aktivefolie = 2;
    neuelinie(1);
    global.stift = 4;
    neuelinie(2);
    // The layer record is left out of the file, so after loading both lines lie on the layer
    // active at that time, while sub-layer 2 is still read from its own record.
    darstellbarkeit.exportnurebene = 1;
    speichernnach(QStringLiteral("export.ZEZ"));
    neuladen(pfad(QStringLiteral("export.ZEZ")));
    ASSERT_EQ(speicher.objektanzahl, 2);
    // The exported layer is the file's only layer, read as layer 1; the
    // sub-layer number comes from the file.
    EXPECT_EQ(planteillesen(1), 1);
    EXPECT_EQ(planteillesen(2), 1);
    EXPECT_EQ(folielesen(1), 2);
    EXPECT_EQ(stiftlesen(2), 4);
}

} // namespace

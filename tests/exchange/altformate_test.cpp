// The DVG drawings and symbols and the VVG drawings of the older vector
// program, built byte by byte from their record tables: the header's sheet,
// scale, unit, pens and layers, every kind of record, the repair of open
// groups, embedded pictures read from memory, and files that are refused or
// damaged leave nothing behind and keep the current colour, pen and style.
#include <QBuffer>
#include <QImage>
#include <cmath>

#include "exchange/cadhilfen.h"
#include "exchange/dvglesen.h"
#include "exchange/vvglesen.h"
#include "geometrie/winkel.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/geometriezugriff.h"
#include "platform/meldung.h"

namespace altformatetest {

// --- DVG -----------------------------------------------------------------

struct Dvg
{
    // Header lines, layer names and binary records all go into this one buffer. Every method but
    // kopf appends and returns the object, so the order of the calls is the order in the file.
    QByteArray b;
    Dvg &zeile(const QByteArray &t)
    {
        b += t + "\r\n";
        return *this;
    }
    // Twelve significant digits keep 123456789 whole, where the default of six would write an
    // exponent. The decimal sign becomes a comma, so 0.0001 is written as "0,0001".
    Dvg &zahl(double v) { return zeile(QByteArray::number(v, 'g', 12).replace('.', ',')); }
    Dvg &roh(std::initializer_list<int> bytes)
    {
        // Only the low byte of each value is kept, so values from 0 to 255 arrive unchanged.
        for (int x : bytes)
            b += char(x);
        return *this;
    }
    // A C value (micrometres, 3 bytes, lowest first).
    Dvg &c(int v)
    {
        // 12000 (12 mm) is 0x2EE0 and is written as E0 2E 00.
        return roh({v & 255, (v >> 8) & 255, (v >> 16) & 255});
    }
    // High byte first, unlike c: 900 is written as 03 84.
    Dvg &u16(int v) { return roh({(v >> 8) & 255, v & 255}); }

    // stiftzeilen: 14 (as the block's list gives them) or 15 lines behind
    // pen selector 8.
    static Dvg kopf(int format = 104, int ausrichtung = 0, int stiftzeilen = 15)
    {
        Dvg d;
        // The number 2 is the font count, and exactly that many name lines must follow. The first
        // name stands in quotes, and the test still expects it to be mapped to Arial.
        d.zeile("Vellumcrafts 2.0 DVG").zeile("x").zahl(2).zeile("\"STANDARD.FNT\"").zeile("helvetic.fnt");
        d.zahl(format).zahl(ausrichtung);
        if ((format - 100 >= 6 && format - 100 <= 11) || format - 100 >= 17)
            d.zahl(500).zahl(400);
        // The four margins take 20 off each direction: 500 by 400 leaves the sheet of 480 by 380
        // that the tests expect.
        d.zahl(10).zahl(10).zahl(15).zahl(5); // margins
        d.zahl(1).zahl(0).zahl(0.0001).zeile("").zahl(0).zahl(2).zahl(0).zahl(0).zahl(8);
        // Pen widths in micrometres: 100 to 800 are read back as 0.1 to 0.8 mm. These eight lines
        // and the six behind them make up the block of 14; the optional zero is the 15th.
        for (int k = 1; k <= 8; ++k)
            d.zahl(k * 100);
        // Pen selector 8: the check value, line width, text and tolerance
        // height, then two (or three) lines not used.
        d.zahl(123456789).zahl(350).zahl(5000).zahl(3000).zahl(0).zahl(0);
        if (stiftzeilen == 15)
            d.zahl(0);
        // This zero follows the pen block in both variants. A reader that takes the wrong number
        // of lines for the block would start the layer names at the wrong place.
        d.zahl(0);
        // The names end with byte 255 and not with a line break. The file says "Name" for all 250
        // layers, yet the tests expect "Ebene 250" for the last one.
        for (int k = 0; k < 250; ++k)
            d.b += QByteArray("Name") + char(255);
        return d;
    }
};

class Dvgtest : public Importtest
{
public:
    bool lesen(const QByteArray &daten)
    {
        return dvgzeichnunglesen(bytesschreiben(QStringLiteral("plan.dvg"), daten));
    }
};

// Only values above 8388608 are reduced: 0x800001 becomes 1 and 0xFFFFFF becomes 8388607, while
// 0x800000 itself stays 8388608.
TEST_F(Dvgtest, CoordinateValuesSubtractTheHalfRange)
{
    const uchar a[] = {1, 0, 0x80}, b[] = {0, 0, 0x80}, c[] = {0xFF, 0xFF, 0xFF};
    EXPECT_EQ(dvgkoordinate(a), 1);
    EXPECT_EQ(dvgkoordinate(b), 8388608);
    EXPECT_EQ(dvgkoordinate(c), 8388607);
}

// The lookup depends on upper and lower case but not on the extension. A name it doesn't know
// comes back without its extension, and a name without a dot gives an empty string.
TEST_F(Dvgtest, FontNamesMapToSystemFonts)
{
    EXPECT_EQ(MapDvgFontName(QStringLiteral("HELVETIC.FNT")), QStringLiteral("Arial"));
    EXPECT_EQ(MapDvgFontName(QStringLiteral("helvetic.fnt")), QStringLiteral("helvetic"));
    EXPECT_EQ(MapDvgFontName(QStringLiteral("ohnepunkt")), QString());
    EXPECT_EQ(MapDvgFontName(QStringLiteral("DRAFT.X")), QStringLiteral("Courier New"));
}

// The records follow one another without separators, so a wrong length for one kind would spoil
// everything behind it. Colour and layer hold for the records that follow them. The checks below
// take the results kind by kind, then the state that must be restored.
TEST_F(Dvgtest, ReadsHeaderAndEveryRecordKind)
{
    Dvg d = Dvg::kopf();
    // The file gives red first and the store keeps red in the lowest byte, so 255, 0, 0 is
    // expected below as 0x0000FF.
    d.roh({0x64, 255, 0, 0});                               // colour red
    d.roh({0x45, 3});                                        // layer 3
    d.roh({0x4C}).c(0).c(0).c(1000).c(0);                    // line 0..1 mm
    d.roh({0x4B}).c(10000).c(10000).c(5000).c(5000).u16(0).u16(900); // arc
    d.roh({0x57}).u16(5).roh({0x57}).u16(3);                 // third angle 35
    d.roh({0x4D}).c(0).c(0).c(0).c(50000).c(7).c(20000).c(0).c(0); // dimension kind 7
    // Both a text block and a group open with 0xC8 and close with 0xC9. Here nine zero bytes stand
    // where the group further down has its name, and the result must be one text and no group of
    // its own.
    d.roh({0xC8}).c(0).c(0).c(0).c(0).c(100).roh({0, 0, 0, 0, 0, 0, 0, 0, 0}); // text block
    // Only the first character has a place of its own. If the text took its position from 'b' or
    // 'c', it would land at the sheet's corner and not 2 mm beside it.
    d.roh({0x54}).c(2000).c(3000).roh({'a'}).roh({0x54}).c(0).c(0).roh({'b'}).roh({0x54}).c(0).c(0).roh({'c'});
    d.roh({0xC9});
    // The name field is nine bytes wide: eight characters and a closing zero.
    d.roh({0xC8}).c(0).c(0).c(1000).c(1000).c(500).roh({'D', 'O', 'O', 'R', '.', 'S', 'Y', 'M', 0}); // group
    d.roh({0x4C}).c(0).c(0).c(0).c(1000);
    d.roh({0xC9});
    d.roh({0x45, 0});                                        // layer 0 is held at 1
    d.roh({0x6A}).c(0).c(0).c(0).c(0).roh({11, 0, 0}).c(0).roh({1, 2, 3}); // gradient "j", 12 points
    // The 11 in the record above is the highest index, so twelve points of eight bytes each must
    // follow.
    for (int k = 0; k < 12; ++k)
        d.roh({k, 0, 0, 0, 0, 0, 0, 0});
    // Values that differ from those in the file, so that the checks at the end can tell whether
    // the reader has put them back.
    global.farbe = 0x123456;
    global.linienstil = 3;
    global.stift = 2;
    ASSERT_TRUE(lesen(d.b));
    // Format 104 is 297 by 210 before the margins: 297 - 20 = 277 and 210 - 20 = 190.
    EXPECT_EQ(global.blattbreite, 277);
    EXPECT_EQ(global.blatthoehe, 190);
    EXPECT_DOUBLE_EQ(global.massstab, 100.0);
    EXPECT_EQ(global.einheit, 3);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[1], 0.1);
    EXPECT_FLOAT_EQ(massvorgaben.bemassungtexthoehe, 5.0f);
    EXPECT_EQ(dvglesen.dvgschriften[0], QStringLiteral("Arial"));
    EXPECT_EQ(dvglesen.dvgschriften[1], QStringLiteral("helvetic"));
    EXPECT_EQ(global.planteilnamen[250], QStringLiteral("Ebene 250"));
    // The line moved onto the sheet's corner, in the record's colour and layer.
    const std::vector<int32_t> linien = eintraege(1);
    // One line stands alone and the other lies inside the group; the first in drawing order is the
    // one checked here.
    ASSERT_EQ(linien.size(), 2u);
    const tliniendaten *l = recordansehen<tliniendaten>(linien[0]);
    EXPECT_DOUBLE_EQ(l->x1, global.blattx);
    EXPECT_DOUBLE_EQ(l->y1, global.blatty);
    EXPECT_DOUBLE_EQ(l->x2, global.blattx + 1);
    EXPECT_EQ(l->farbe, 0x0000FFu);
    EXPECT_EQ(l->planteil, 3);
    const std::vector<int32_t> boegen = eintraege(2);
    ASSERT_EQ(boegen.size(), 1u);
    const tbogendaten *b = recordansehen<tbogendaten>(boegen[0]);
    // The file's arc runs from 0 to 90 degrees. The sense of rotation is reversed on reading, so
    // it starts at -90, which is 270, and still sweeps 90. Adding 360 before fmod accepts either
    // way of storing the start.
    EXPECT_NEAR(std::fmod(b->startwinkel + 360.0, 360.0), 270.0, 1e-4);
    EXPECT_NEAR(b->endwinkel - b->startwinkel, 90.0, 1e-4);
    // The dimension of kind 7 is of type 3.
    ASSERT_EQ(eintraege(7).size(), 1u);
    EXPECT_EQ(bemassungstyplesen(eintraege(7)[0]), 3);
    // The text block's three characters at its first character's place.
    const std::vector<int32_t> texte = eintraege(17);
    ASSERT_EQ(texte.size(), 1u);
    double tx = 0, ty = 0;
    uint8_t zeilen = 0;
    textzeilenlesen(texte[0], tx, ty, zeilen);
    EXPECT_EQ(global.textzeilen[1], QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(tx, global.blattx + 2.0);
    // The group with its nine-character name, closed.
    EXPECT_EQ(eintraege(8).size(), 1u);
    EXPECT_EQ(eintraege(9).size(), 1u);
    // The gradient polygon "j" drops its 5th and 10th points.
    bool verlauf = false;
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
        if (const Tpolygondaten *v = speicher.objekttyp[p] == 6 ? recordansehen<Tpolygondaten>(p) : nullptr) {
            // Without this flag a drawing that holds no gradient at all would pass, since the
            // check on the points would never run.
            verlauf = true;
            EXPECT_EQ(v->punktzahl, 10);
        }
    EXPECT_TRUE(verlauf);
    // All imported entries belong to the current undo step and none is selected, unlike those of a
    // symbol, which arrives as the selection.
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p) {
        EXPECT_EQ(speicher.objektschritt[p], speicher.undoschritt);
        EXPECT_EQ(speicher.objektmarkiert[p], 0);
    }
    // The current attributes are back.
    EXPECT_EQ(global.farbe, 0x123456u);
    EXPECT_EQ(global.linienstil, 3);
    EXPECT_EQ(global.stift, 2);
}

TEST_F(Dvgtest, RefusedAndDamagedFilesAreReportedAndKeepTheAttributes)
{
    // Each damaged file is made from this good one by a single change, so a refusal can be put
    // down to that change. The cut after 40 bytes falls inside the first font name.
    const QByteArray gut = Dvg::kopf().roh({0x4C}).c(0).c(0).c(1000).c(0).b;
    QByteArray falschezahl = gut;
    falschezahl.replace("\r\n104\r\n", "\r\nx4\r\n");
    const std::vector<std::pair<const char *, QByteArray>> faelle = {
        {"signatur mit blank", QByteArray("Vellumcrafts DVG \r\n") + gut.mid(gut.indexOf('\n') + 1)},
        {"keine zahl", falschezahl},
        {"abgeschnitten", gut.left(40)},
        {"leer", QByteArray()},
    };
    for (const auto &[name, daten] : faelle) {
        SCOPED_TRACE(name);
        global.farbe = 0x654321;
        global.linienstil = 5;
        global.stift = 4;
        // A new script for each case, so that exactly one message is counted per file.
        Meldungsskript skript;
        EXPECT_FALSE(lesen(daten));
        ASSERT_EQ(skript.meldungen().size(), 1u);
        EXPECT_EQ(skript.meldungen()[0].text, QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!"));
        EXPECT_EQ(speicher.objektanzahl, 0);
        EXPECT_EQ(global.farbe, 0x654321u);
        EXPECT_EQ(global.linienstil, 5);
        EXPECT_EQ(global.stift, 4);
    }
}

TEST_F(Dvgtest, SheetSizesFollowFormatAndOrientation)
{
    struct Fall
    {
        int format, ausrichtung, breite, hoehe;
    };
    // The orientation swaps the two sides after the margins are taken off. Only format 108 lies in
    // the custom range, so it alone has the two size lines. A header without any record behind it
    // counts as a valid drawing.
    for (const Fall &f : std::vector<Fall>{{104, 0, 277, 190}, {104, 1, 190, 277}, {108, 0, 480, 380}, {112, 0, 259, 196}}) {
        ASSERT_TRUE(lesen(Dvg::kopf(f.format, f.ausrichtung).b)) << f.format;
        EXPECT_EQ(global.blattbreite, f.breite) << f.format;
        EXPECT_EQ(global.blatthoehe, f.hoehe) << f.format;
    }
}

TEST_F(Dvgtest, PenBlocksOfFourteenAndFifteenLinesBothRead)
{
    for (const int zeilen : {14, 15}) {
        SCOPED_TRACE(zeilen);
        // The second round starts from the fixture's state again. The pen is set to 1 so that the
        // expected 3 can only come from the file.
        SetUp();
        massvorgaben.masslinienstift = 1;
        ASSERT_TRUE(lesen(Dvg::kopf(104, 0, zeilen).roh({0x4C}).c(0).c(0).c(1000).c(0).b));
        EXPECT_DOUBLE_EQ(global.stiftbreiten[8], 0.8);
        EXPECT_FLOAT_EQ(massvorgaben.bemassungtexthoehe, 5.0f);
        EXPECT_FLOAT_EQ(massvorgaben.bemassungtoleranzhoehe, 3.0f);
        // 0.35 mm lies midway between pens 3 and 4, and the lower one is expected.
        EXPECT_EQ(massvorgaben.masslinienstift, 3); // 0.35 mm: pen 3 (0.3 mm)
        EXPECT_EQ(global.planteilnamen[250], QStringLiteral("Ebene 250"));
        // The record behind the layer names arrives whole.
        ASSERT_EQ(eintraege(1).size(), 1u);
        EXPECT_DOUBLE_EQ(recordansehen<tliniendaten>(eintraege(1)[0])->x2, global.blattx + 1);
    }
}

TEST_F(Dvgtest, HeaderNumbersBeyondTheIntegerRangeAreHeld)
{
    // A font count beyond 2^32 is too many fonts, not the count it wraps to.
    QByteArray schriften = Dvg::kopf().b;
    // 4294967298 is 2^32 + 2 and would wrap to the true count of 2. The lines in front belong to
    // the search text because another line of the header also holds a 2.
    schriften.replace("DVG\r\nx\r\n2\r\n", "DVG\r\nx\r\n4294967298\r\n");
    // replace leaves the data unchanged when it finds nothing; this check keeps a changed header
    // from turning the test into one of the undamaged file.
    ASSERT_NE(schriften, Dvg::kopf().b);
    {
        Meldungsskript skript;
        EXPECT_FALSE(lesen(schriften));
    }
    // A format code just beyond 2^31 is a custom size (the two sizes follow).
    QByteArray format = Dvg::kopf(108).b;
    // 2147483698 is 2^31 + 50, which is negative as a signed 32-bit number. The base is format 108
    // because its header already holds the two size lines that a custom format needs.
    format.replace("\r\n108\r\n", "\r\n2147483698\r\n");
    ASSERT_NE(format, Dvg::kopf(108).b);
    ASSERT_TRUE(lesen(format));
    EXPECT_EQ(global.blattbreite, 480);
    EXPECT_EQ(global.blatthoehe, 380);
}

TEST_F(Dvgtest, ASymbolLandsAtTheOriginAsTheSelection)
{
    Dvg d;
    // A symbol has a short header of its own: the signature, the font count with its names, eight
    // numbers and the scale. The records behind it are built as in a drawing.
    d.zeile("DESIGN SYMBOL").zahl(1).zeile("STANDARD.FNT");
    for (int k = 0; k < 8; ++k)
        d.zahl(k);
    d.zahl(50);
    d.roh({0x4C}).c(12000).c(5000).c(40000).c(9000);
    const QString datei = bytesschreiben(QStringLiteral("baum.sym"), d.b);
    ASSERT_TRUE(sy2symbollesen(datei));
    EXPECT_DOUBLE_EQ(dvglesen.symbolmassstab, 50);
    ASSERT_EQ(eintraege(1).size(), 1u);
    const tliniendaten *l = recordansehen<tliniendaten>(eintraege(1)[0]);
    // The smallest corner, 12 and 5 mm, is taken off both points: 40 - 12 = 28 and 9 - 5 = 4.
    EXPECT_DOUBLE_EQ(l->x1, 0);
    EXPECT_DOUBLE_EQ(l->y1, 0);
    EXPECT_DOUBLE_EQ(l->x2, 28);
    EXPECT_DOUBLE_EQ(l->y2, 4);
    EXPECT_EQ(speicher.objektmarkiert[eintraege(1)[0]], 1);
    Meldungsskript skript;
    // The signature must match the whole line, so one letter too many is refused. The symbol read
    // before stays in the store.
    EXPECT_FALSE(sy2symbollesen(bytesschreiben(QStringLiteral("kein.sym"), QByteArray("DESIGN SYMBOLX\r\n"))));
    EXPECT_EQ(speicher.objektanzahl, 1);
}

// --- VVG -----------------------------------------------------------------

struct Vvg
{
    QByteArray b;
    Vvg &u8(int v)
    {
        b += char(v);
        return *this;
    }
    // Low byte first, the opposite of the DVG builder's u16.
    Vvg &u16(int v) { return u8(v & 255).u8((v >> 8) & 255); }
    Vvg &u32(uint32_t v) { return u16(int(v & 0xFFFF)).u16(int(v >> 16)); }
    Vvg &f64(double v)
    {
        // The bytes are copied as the machine holds them, so they agree with the low-first order
        // of u16 and u32 on a little-endian machine.
        b += QByteArray(reinterpret_cast<const char *>(&v), 8);
        return *this;
    }
    Vvg &f32(float v)
    {
        b += QByteArray(reinterpret_cast<const char *>(&v), 4);
        return *this;
    }
    // One length byte stands in front, so a text may have at most 255 bytes. The comma operator
    // makes sure the length is written before the characters.
    Vvg &text(const QByteArray &t) { return u8(int(t.size())), b += t, *this; }
    Vvg &p(double x, double y) { return f64(x).f64(y); }

    // The header; masslinie and hilfslinie are the two line widths of the
    // dimension display (millimetres).
    static Vvg kopf(double masslinie = 1.0, double hilfslinie = 1.0)
    {
        Vvg v;
        v.u8(3);
        v.b += "VVG";
        v.b += QByteArray(5, 'x');
        v.text("");
        // The sides change places on reading: the width is 297 - (20 + 5) = 272 and the height 420
        // - (5 + 5) = 410.
        v.u16(420).u16(297).u8(1).u16(5).u16(5).u16(20).u16(5);
        v.u8(11);
        for (int k = 1; k <= 11; ++k)
            v.f64(k * 0.1);
        // Seven layers, the last without a name: it must become "Ebene 7", while layer 8, which
        // the file doesn't have, stays empty.
        v.u16(7);
        for (int k = 1; k <= 7; ++k)
            v.text(k == 7 ? "" : QByteArray("Schicht") + QByteArray::number(k)).u16(0);
        v.u8(2).u16(0);
        v.b += QByteArray(72, '\0');
        // 0.001 is the unit factor. These eight bytes may occur only once in the header, because
        // the test of the unit factor finds and replaces them by their value.
        v.u8(3).f64(0.001);
        for (int k = 0; k < 6; ++k)
            v.u8(k % 2);
        v.f64(50).u16(0);
        for (int k = 0; k < 6; ++k)
            v.u8(0);
        v.f64(masslinie).f64(hilfslinie);
        // Five more values complete the seven of the dimension display; the first of them, 3.0, is
        // the text height.
        for (int k = 2; k < 7; ++k)
            v.f64(k == 2 ? 3.0 : 1.0);
        v.u8(1).u8(0);
        return v;
    }
};

class Vvgtest : public Importtest
{
public:
    bool lesen(const QByteArray &daten) { return vvgzeichnunglesen(bytesschreiben(QStringLiteral("plan.vvg"), daten)); }
};

TEST_F(Vvgtest, ReadsHeaderRecordsAndRepairsOpenGroups)
{
    // The picture is encoded in memory, so the test needs no picture file.
    QImage bild(4, 3, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");

    Vvg v = Vvg::kopf();
    v.u8('C').u32(0x00FF00);
    v.u8('L').p(0, 0).p(10, 5);
    v.u8('S').u8(255).u8('F').u16(3).p(0, 0).p(10, 0).p(0, 10);
    v.u8('S').u8(3).u8('F').u16(3).p(0, 0).p(10, 0).p(0, 10);
    // The file gives both end points first and then the two control points; the store keeps them
    // in drawing order, so the 10 moves to x2 and the 30 to x4.
    v.u8('K').p(0, 0).p(30, 0).p(10, 10).p(20, 10);
    v.u8('M').p(0, 0).p(10, 0).p(0, 5).p(10, 5).u8(10).f64(0).text("").text("").text("");
    v.u8('T').p(1, 1).f32(2.5f).f32(0).f32(0).u8(1).u8(0).u8(1).u8(0).u8(0).u8(0).text("abc").text("Arial");
    // Three groups are opened and only one 'Y' follows, which leaves two open at the end of the
    // file.
    v.u8('G').p(0, 0).p(1, 1).text("a").u8('G').p(0, 0).p(1, 1).text("b").u8('G').p(0, 0).p(1, 1).text("c");
    v.u8('L').p(1, 1).p(2, 2);
    v.u8('Y');
    // With an empty name the picture's bytes follow in the file. The length must be exact, as the
    // next record begins right behind them.
    v.u8('I').p(0, 0).p(4, 3).text("").u32(uint32_t(png.size()));
    v.b += png;
    v.u8('Z');
    global.farbe = 0x777777;
    Meldungsskript skript;
    ASSERT_TRUE(lesen(v.b));
    EXPECT_EQ(global.blattbreite, 272);
    EXPECT_EQ(global.blatthoehe, 410);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[8], 0.8);
    EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Schicht1"));
    EXPECT_EQ(global.planteilnamen[7], QStringLiteral("Ebene 7"));
    EXPECT_TRUE(global.planteilnamen[8].isEmpty());
    EXPECT_EQ(global.aktiverplanteil, 2);
    EXPECT_DOUBLE_EQ(global.massstab, 50);
    EXPECT_FLOAT_EQ(massvorgaben.bemassungtexthoehe, 3.0f);
    // The line on the sheet.
    const tliniendaten *l = recordansehen<tliniendaten>(eintraege(1)[0]);
    EXPECT_DOUBLE_EQ(l->x1, global.blattx);
    EXPECT_DOUBLE_EQ(l->y2, global.blatty + 5);
    EXPECT_EQ(l->farbe, 0x00FF00u);
    // Line style 255 makes the next polygon filled; 3 leaves it open.
    const std::vector<int32_t> polygone = eintraege(3);
    ASSERT_EQ(polygone.size(), 2u);
    EXPECT_EQ(recordansehen<Tpolygondaten>(polygone[0])->linienstil, -1);
    EXPECT_EQ(recordansehen<Tpolygondaten>(polygone[1])->linienstil, 3);
    // The curve S, C1, C2, E.
    const std::vector<int32_t> kurven = eintraege(4);
    ASSERT_EQ(kurven.size(), 1u);
    const Tbezierdaten *k = recordansehen<Tbezierdaten>(kurven[0]);
    EXPECT_DOUBLE_EQ(k->x2 - global.blattx, 10);
    EXPECT_DOUBLE_EQ(k->x4 - global.blattx, 30);
    // The bold underlined text: format digit 5 per character.
    const std::vector<int32_t> texte = eintraege(17);
    ASSERT_EQ(texte.size(), 1u);
    double tx, ty;
    uint8_t zeilen;
    textzeilenlesen(texte[0], tx, ty, zeilen);
    EXPECT_EQ(global.textformate[1], QStringLiteral("555"));
    // Three group starts, one end: two ends added, after the two messages.
    ASSERT_GE(skript.meldungen().size(), 2u);
    EXPECT_TRUE(skript.meldungen()[0].text.contains(QStringLiteral("Anzahl: 2")));
    EXPECT_EQ(skript.meldungen()[1].text, QStringLiteral("Es wird versucht, die Zeichnung zu reparieren!"));
    EXPECT_EQ(eintraege(8).size(), 3u);
    EXPECT_EQ(eintraege(9).size(), 3u);
    // The added ends are placed behind everything else, so the last entry closes a group.
    EXPECT_EQ(speicher.objekttyp[speicher.objektanzahl], 9);
    // The embedded picture decoded from memory.
    EXPECT_EQ(eintraege(16).size(), 1u);
    EXPECT_EQ(global.farbe, 0x777777u);
}

TEST_F(Vvgtest, RefusedDamagedAndHostileFilesLeaveNothing)
{
    const QByteArray kopf = Vvg::kopf().b;
    // Some cases read a line before the damage, so the empty store shows that entries already made
    // are removed again. The cut after 60 bytes falls in the middle of the fifth pen width, and
    // the last case announces 60000 points but holds one.
    const std::vector<std::pair<const char *, QByteArray>> faelle = {
        {"signatur", QByteArray("\x04VVGxxxxx")},
        {"abgeschnitten", kopf.left(60)},
        {"bildname ausserhalb", (Vvg::kopf().u8('L').p(0, 0).p(1, 1).u8('I').p(0, 0).p(1, 1).text("../x.png").u32(0)).b},
        {"leeres bild", (Vvg::kopf().u8('L').p(0, 0).p(1, 1).u8('I').p(0, 0).p(1, 1).text("").u32(0)).b},
        {"kaputtes bild", (Vvg::kopf().u8('I').p(0, 0).p(1, 1).text("").u32(4).u32(0x474E5089)).b},
        {"riesige zahl", (Vvg::kopf().u8('F').u16(60000).p(0, 0)).b},
    };
    for (const auto &[name, daten] : faelle) {
        SCOPED_TRACE(name);
        global.farbe = 0x111111;
        global.stift = 6;
        Meldungsskript skript;
        EXPECT_FALSE(lesen(daten));
        EXPECT_EQ(speicher.objektanzahl, 0);
        // back() needs at least one message. Others may come before it, so only the last is
        // compared.
        ASSERT_FALSE(skript.meldungen().empty());
        EXPECT_EQ(skript.meldungen().back().text, QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!"));
        EXPECT_EQ(global.farbe, 0x111111u);
        EXPECT_EQ(global.stift, 6);
    }
}

TEST_F(Vvgtest, DimensionLineWidthsChooseTheNearestPens)
{
    // Pens 1 to 8 from the header (0.1 to 0.8 mm), pens 9 to 24 as before
    // (0.9 to 2.4 mm); a width 0 is the hairline.
    struct Fall
    {
        double masslinie, hilfslinie;
        int massstift, hilfsstift;
    };
    // 0.26 lies closer to 0.3 than to 0.2 and gives pen 3, 0.74 gives pen 7. 9.0 is wider than
    // every pen and takes the widest, 24.
    for (const Fall &f : std::vector<Fall>{{0.5, 1.3, 5, 13}, {0.26, 0.74, 3, 7}, {0.0, 9.0, 0, 24}}) {
        SCOPED_TRACE(f.masslinie);
        massvorgaben.masslinienstift = 1;
        massvorgaben.hilfslinienstift = 1;
        ASSERT_TRUE(lesen(Vvg::kopf(f.masslinie, f.hilfslinie).u8('Z').b));
        EXPECT_EQ(massvorgaben.masslinienstift, f.massstift);
        EXPECT_EQ(massvorgaben.hilfslinienstift, f.hilfsstift);
    }
}

TEST_F(Vvgtest, FarTextAndArcAnglesAndHugeHeightsStayDefined)
{
    // A text angle of 3e9 degrees is 3e10 tenths, beyond 32 bits; a height of
    // 1e30 mm is beyond every pixel height.
    Vvg v = Vvg::kopf();
    v.u8('T').p(1, 1).f32(1e30f).f32(0).f32(3e9f).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).text("abc").text("Arial");
    v.u8('D').p(1, 1).f32(2.5f).f32(10).f32(-7.5e12f).u8(0).u8(1).text("Arial").text("x").text("");
    // Angles far beyond a full turn in all three fields; reading must bring them back into range
    // without an undefined conversion.
    v.u8('B').p(10, 10).f64(5).f64(3).f32(1e30f).f32(-1e30f).f32(1e20f);
    v.u8('Z');
    ASSERT_TRUE(lesen(v.b));
    const std::vector<int32_t> texte = eintraege(17);
    ASSERT_EQ(texte.size(), 2u);
    for (const int32_t t : texte) {
        QString schrift;
        float h = 0, b = 0, w = 0;
        uint8_t a = 0, o = 0, sr = 0, sa = 0, za = 0;
        textattributelesen(t, schrift, h, b, w, a, o, sr, sa, za);
        EXPECT_LE(std::fabs(w), 360.0f);
        // The angle is reduced with its sign kept: 3e9 leaves 120 degrees, and the negative one
        // stays at or below zero. fmod is exact, so the values may be compared for equality.
        EXPECT_EQ(w, std::fmod(t == texte[0] ? 3e9f : -7.5e12f, 360.0f));
    }
    const std::vector<int32_t> boegen = eintraege(2);
    ASSERT_EQ(boegen.size(), 1u);
    const tbogendaten *bogen = recordansehen<tbogendaten>(boegen[0]);
    EXPECT_LE(std::fabs(bogen->drehwinkel), 360.0f);
    EXPECT_LE(std::fabs(bogen->startwinkel), 360.0f);
    EXPECT_LE(bogen->endwinkel - bogen->startwinkel, 360.0f);
}

TEST_F(Vvgtest, AUnitFactorOfZeroOrBelowKeepsTheDrawingsFactor)
{
    const double tausendstel = 0.001;
    const QByteArray faktor(reinterpret_cast<const char *>(&tausendstel), 8);
    for (const double falsch : {0.0, -2.0}) {
        SCOPED_TRACE(falsch);
        QByteArray datei = Vvg::kopf().u8('Z').b;
        ASSERT_EQ(datei.count(faktor), 1);
        // The length 8 has to be given because 0.0 consists of zero bytes only. Taken as a C
        // string it would be empty, and the file would lose eight bytes.
        datei.replace(faktor, QByteArray(reinterpret_cast<const char *>(&falsch), 8));
        // A value other than the file's 0.001 and both wrong factors, so that only an untouched
        // setting can pass.
        global.einheitenfaktor = 0.01;
        ASSERT_TRUE(lesen(datei));
        EXPECT_DOUBLE_EQ(global.einheitenfaktor, 0.01);
    }
}

TEST_F(Vvgtest, AFileWithoutTheEndRecordEndsAtItsEnd)
{
    // The data stops exactly behind a complete record, which counts as a regular end; a record
    // that breaks off in the middle is refused in the test of damaged files.
    ASSERT_TRUE(lesen((Vvg::kopf().u8('L').p(0, 0).p(1, 1)).b));
    EXPECT_EQ(eintraege(1).size(), 1u);
}

} // namespace altformatetest

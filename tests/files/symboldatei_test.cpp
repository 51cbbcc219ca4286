// Symbol files: the head of every signature, pixel rows with padding, pen and
// line-style mapping, a round trip of a selection with every kind, group
// repair, the clipboard copy, and damaged or foreign input refused without
// touching the drawing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "files/plandatei.h"
#include "files/planstrom.h"
#include "files/symboldatei.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "planzeichnung.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/meldeprotokoll.h"
#include "gemeinsam/zeichnungsbau.h"

namespace {

// The tests work in both directions: files put together byte by byte with Planschreiber go through
// symboldatenlesen into the drawing, and selections written by symboldatenerzeugen are taken apart
// with Planleser or read again. The drawing, its selection and the attributes are program-wide
// state, so tests that loop over cases reset or rebuild it between them and compare descriptions
// of the store taken before and after. Reading marks the new entries as the selection, which is
// why a symbol just read can be written again directly.
class Symboldatei : public Planzeichnung
{
protected:
    void TearDown() override
    {
        // The program state is reset first, while the base fixture is still set up.
        programmzustandzuruecksetzen();
        Planzeichnung::TearDown();
    }

    // Selects every live entry.
    static void allesmarkieren()
    {
        // Entries count from 1 up to and including objektanzahl, and deleted ones keep their
        // number, so each is checked before it is marked.
        for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
            if (eintraglebt(p))
                auswahlsetzen(p, 1);
        // Marking entries one by one is not enough here: the flag that a selection exists is kept
        // separately and is set by hand.
        speicher.auswahlvorhanden = 1;
    }
    // The numbers come in ascending order, so the result can be compared directly with a list.
    static std::vector<int> ausgewaehlte()
    {
        std::vector<int> liste;
        for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
            if (auswahllesen(p))
                liste.push_back(p);
        return liste;
    }
};

// The head of a file of the given signature as the format lays it out: the
// preview block where the signature has one, P pen widths, the dash table
// from "Zeravin400Sym" on, the scale.
struct Kopf
{
    QByteArray signatur = "Zeravin900Sym";
    // The two switches must suit the signature; kopfschreiben follows them blindly and does not
    // look at the signature itself.
    bool vorschau = true;
    bool muster = true;
    std::vector<double> stiftbreiten = std::vector<double>(24, 0.25);
    Feld<Feld<uint8_t, 12>, 20> dateimuster;
    double massstab = 50.0;
};

// Writes just the head: the caller adds the records and, for a complete file, the closing 'Z'.
// With the default values the head is 14 + 4 + 4 + 1 bytes up to the pens, 1 + 24 * 8 for the
// pens, 240 for the dash table and 8 for the scale, 464 in all.
Planschreiber kopfschreiben(const Kopf &k)
{
    Planschreiber s;
    // Strings are stored as one length byte followed by the characters, so a signature of 13
    // characters takes 14 bytes.
    s.u8(uint8_t(k.signatur.size()));
    s.bytes(k.signatur);
    if (k.vorschau) {
        // Four bytes that are no real bitmap are enough, since symboldatenlesen passes over the
        // preview by its length; symbolvorschaulesen, which decodes it, reports the same four
        // bytes as damaged.
        s.i32(4);
        s.bytes("BMxx", 4);
        s.u8(0);
    }
    // The number of pens is part of the file, so the list may have another length than 24.
    s.u8(uint8_t(k.stiftbreiten.size()));
    for (double b : k.stiftbreiten)
        s.f64(b);
    if (k.muster)
        for (int i = 1; i <= 20; ++i)
            for (int j = 1; j <= 12; ++j)
                s.u8(k.dateimuster[i][j]);
    s.f64(k.massstab);
    return s;
}

void linieschreiben(Planschreiber &s, double x1, double y1, double x2, double y2)
{
    // One line record is 33 bytes: the letter and four doubles. Tests that cut 5 bytes off the end
    // rely on this to land inside the last coordinate.
    s.u8('L');
    s.f64(x1);
    s.f64(y1);
    s.f64(x2);
    s.f64(y2);
}

// ---------------------------------------------------------------- head layout

struct Signaturfall
{
    const char *signatur;
    const char *endung;
    // The two switches say which head blocks the signature has. Six of the seven rows' layouts
    // need both; the Detail files, the SY2 file and the two oldest formats leave out one or both.
    bool vorschau;
    bool muster;
};

TEST_F(Symboldatei, JedeSignaturLiestIhrenKopfUndEineLinie)
{
    const Signaturfall faelle[] = {
        {"ZeravinSymbol", ".ZES", true, false}, {"Zeravin300Sym", ".DET", true, false},
        {"Zeravin400Sym", ".SY1", true, true},  {"Zeravin450Sym", ".TMP", true, true},
        {"Zeravin500Sym", ".zes", true, true},  {"Zeravin550Sym", ".ZES", true, true},
        {"Zeravin600Sym", ".ZES", true, true},  {"Zeravin650Sym", ".ZES", true, true},
        {"Zeravin800Sym", ".ZES", true, true},  {"Zeravin850Sym", ".ZES", true, true},
        {"Zeravin900Sym", ".ZES", true, true},  {"ZeravinXIVSym", ".ZES", true, true},
        {"Tepona Detail", ".DET", false, false}, {"krelia Detail", ".DET", true, false},
        {"VLM97 2D SYMBOL", ".SY2", false, false},
    };
    for (const Signaturfall &f : faelle) {
        SCOPED_TRACE(f.signatur);
        // With an empty drawing for each signature the line just read is entry 1.
        planzeichnung::zuruecksetzen(ordner->path());
        Kopf k;
        k.signatur = f.signatur;
        k.vorschau = f.vorschau;
        k.muster = f.muster;
        k.massstab = 0.0; // read as 100
        Planschreiber s = kopfschreiben(k);
        linieschreiben(s, 1, 2, 3, 4);
        // 'Z' closes the list of records.
        s.u8('Z');
        // The file ending is handed over beside the bytes and is checked too; the rows use it in
        // capitals and, once, in small letters.
        ASSERT_TRUE(symboldatenlesen(s.daten(), QString::fromLatin1(f.endung)));
        ASSERT_EQ(speicher.objektanzahl, 1);
        const tliniendaten &l = *recordlesen<tliniendaten>(1);
        EXPECT_DOUBLE_EQ(l.x1, 1);
        EXPECT_DOUBLE_EQ(l.y2, 4);
        EXPECT_EQ(symboldatei.symbolmassstab, 100.0);
        // A symbol just read waits to be placed; symbolhinsetzen clears this flag.
        EXPECT_EQ(symboldatei.symbolunplatziert, 1);
        EXPECT_EQ(global.gewaehltesobjekt, 1);
    }
}

TEST_F(Symboldatei, GeschriebenerKopfLiegtAnDenFestenOffsets)
{
    Zeichnungsbau::gestempelt(linieerzeugen(0x123456, 0, 10, 20, 30, 40, 0));
    allesmarkieren();
    global.massstab = 50.0;
    const QByteArray d = symboldatenerzeugen();
    // Makes sure the signature and the length field are there before bytes are taken at fixed
    // positions.
    ASSERT_GE(d.size(), 14 + 4);
    EXPECT_EQ(uint8_t(d[0]), 13);
    EXPECT_EQ(d.mid(1, 13), QByteArray("Zeravin900Sym"));
    Planleser r(d);
    r.ueberspringen(14);
    // The reader now stands at byte 18, where the preview begins. The check for "BM" looks into
    // the array itself and does not move it, so skipping n bytes ends exactly behind the picture.
    const int32_t n = r.i32(); // the preview size at byte 14
    EXPECT_EQ(d.mid(18, 2), QByteArray("BM"));
    r.ueberspringen(n);
    EXPECT_EQ(r.u8(), 0);  // reserved
    EXPECT_EQ(r.u8(), 24); // pens
    for (int k = 1; k <= 24; ++k)
        EXPECT_EQ(r.f64(), global.stiftbreiten[k]);
    // The dash table: 20 patterns of 12 bytes each.
    r.ueberspringen(240);
    EXPECT_EQ(r.f64(), 50.0);
    // The first entry gets colour, pen and line style (starts: none, 127, 127).
    EXPECT_EQ(r.u8(), 'C');
    EXPECT_EQ(r.u32(), 0x123456u);
    EXPECT_EQ(r.u8(), 'P');
    EXPECT_EQ(r.u8(), 1);
    EXPECT_EQ(r.u8(), 'S');
    EXPECT_EQ(r.i16(), 1);
    EXPECT_EQ(r.u8(), 'L');
    // Positions relative to the selection's minimum corner.
    EXPECT_EQ(r.f64(), 0.0);
    EXPECT_EQ(r.f64(), 0.0);
    EXPECT_EQ(r.f64(), 20.0);
    EXPECT_EQ(r.f64(), 20.0);
    // Nothing may follow the closing 'Z'.
    EXPECT_EQ(r.u8(), 'Z');
    EXPECT_TRUE(r.amende());
}

TEST_F(Symboldatei, VorschauZeigtDieAuswahlOhneSieZuVeraendern)
{
    // A level line has a box 10 wide and 0 high, so the scale of the picture must not depend on
    // the height alone.
    Zeichnungsbau::gestempelt(linieerzeugen(0x000000, 0, 1000, 1000, 1010, 1000, 0));
    allesmarkieren();
    // Drawing the preview must leave the entries as they are; the description taken here is
    // compared after the call.
    const QStringList vorher = planzeichnung::speicherbeschreibung();
    const QImage bild = symbolvorschauzeichnen();
    EXPECT_EQ(bild.size(), QSize(64, 64));
    EXPECT_EQ(planzeichnung::speicherbeschreibung(), vorher);
    int dunkel = 0;
    // Counts pixels darker than middle grey, so softened edges of the line do not decide the
    // result.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (qGray(bild.pixel(x, y)) < 128)
                ++dunkel;
    EXPECT_GT(dunkel, 20); // the line spans most of the picture
}

// ---------------------------------------------------------------- pixel rows

TEST_F(Symboldatei, PixelzeilenLaufenDurchDieZeilenauffuellung)
{
    // W = 3, H = 2: memory rows of 12 bytes, 18 bytes stored: the bottom row,
    // its 3 padding bytes, then the first 6 bytes of the top row.
    Planschreiber s = kopfschreiben(Kopf{});
    s.u8('I');
    for (double v : {0.0, 0.0, 30.0, 20.0})
        s.f64(v);
    // Width and height in pixels. The file stores 3 * 2 * 3 = 18 bytes for them, while two padded
    // rows would need 24, so the last 6 bytes of the top row are lost.
    s.u16(3);
    s.u16(2);
    // 1 to 9 are the bottom row's three pixels and 0xAA to 0xCC its padding. 11 to 16 are the
    // first two pixels of the top row; a reader that skipped no padding would put 0xAA into a
    // pixel.
    const uint8_t zeilen[18] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xAA, 0xBB, 0xCC, 11, 12, 13, 14, 15, 16};
    s.bytes(reinterpret_cast<const char *>(zeilen), 18);
    s.u8(0); // transparent
    s.u8(0); // fill flag
    s.u8('Z');
    ASSERT_TRUE(symboldatenlesen(s.daten(), QStringLiteral(".ZES")));
    ASSERT_EQ(speicher.objektanzahl, 1);
    double x1, y1, x2, y2, x3, y3;
    QImage bild;
    uint8_t transparent = 0;
    ASSERT_TRUE(bitmaplesen(1, x1, y1, x2, y2, x3, y3, bild, transparent));
    ASSERT_EQ(bild.size(), QSize(3, 2));
    // Bytes are blue, green, red; the bottom row is picture row 1.
    EXPECT_EQ(bild.pixel(0, 1), qRgb(3, 2, 1));
    EXPECT_EQ(bild.pixel(2, 1), qRgb(9, 8, 7));
    EXPECT_EQ(bild.pixel(0, 0), qRgb(13, 12, 11));
    EXPECT_EQ(bild.pixel(1, 0), qRgb(16, 15, 14));
    EXPECT_EQ(bild.pixel(2, 0), qRgb(0, 0, 0)); // not stored: zero

    // Written back: 18 bytes again; the padding of a new bitmap is zero.
    allesmarkieren();
    const QByteArray d = symboldatenerzeugen();
    const qsizetype i = d.indexOf(QByteArray("I", 1), 14 + 4 + 1);
    ASSERT_GT(i, 0);
    // The pixels start behind the letter (1 byte), four doubles (32) and the two sizes (2 + 2).
    const QByteArray gespeichert = d.mid(i + 1 + 32 + 4, 18);
    // The padding bytes 0xAA, 0xBB and 0xCC are not carried along with the picture, so zeros stand
    // in their place.
    const uint8_t erwartet[18] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 11, 12, 13, 14, 15, 16};
    EXPECT_EQ(gespeichert, QByteArray(reinterpret_cast<const char *>(erwartet), 18));
}

// ---------------------------------------------------------------- pens and styles

TEST_F(Symboldatei, StifteUndLinienstileWerdenZugeordnet)
{
    struct Fall
    {
        const char *signatur;
        const char *endung;
        uint8_t stift;     // "P" value in the file
        int16_t stil;      // "S" value in the file
        uint8_t stifterwartet;
        int16_t stilerwartet;
    };
    // The values run from 1 * 3 + 1 = 4 to 20 * 3 + 12 = 72. Neighbouring patterns share values
    // but no two are equal.
    for (int k = 1; k <= 20; ++k)
        for (int j = 1; j <= 12; ++j)
            global.strichmuster[k][j] = uint8_t(k * 3 + j);
    const Fall faelle[] = {
        {"Zeravin900Sym", ".ZES", 3, 12, 7, 15},     // pen 3 has the width of pen 7; pattern 1 = running 4
        {"Zeravin900Sym", ".ZES", 200, 32, 200, 32}, // 200 stays; 32 stays
        {"Zeravin900Sym", ".ZES", 0, 13, 0, 11},     // pattern 2 matches nothing sharing a value: 11
        {"Zeravin300Sym", ".ZES", 1, 12, 1, 71},     // old files: 12..32 raised by 59
        {"VLM97 2D SYMBOL", ".SY2", 1, 32, 1, 91},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.signatur) + " " + std::to_string(f.stift) + "/" + std::to_string(f.stil));
        planzeichnung::zuruecksetzen(ordner->path());
        // Filled again after the reset, so the table is known whatever the reset does to it; the
        // head below copies one pattern from it.
        for (int k = 1; k <= 20; ++k)
            for (int j = 1; j <= 12; ++j)
                global.strichmuster[k][j] = uint8_t(k * 3 + j);
        Kopf k;
        k.signatur = f.signatur;
        k.vorschau = QByteArray(f.signatur) != "VLM97 2D SYMBOL";
        k.muster = QByteArray(f.signatur) == "Zeravin900Sym";
        // The other file pens get width 0, so they cannot be taken for pen 1 or 3 by their width.
        k.stiftbreiten = std::vector<double>(24, 0.0);
        // The list counts from 0, so index 2 is file pen 3. It has the width of running pen 7,
        // hence "P" 3 becomes pen 7.
        k.stiftbreiten[2] = global.stiftbreiten[7]; // file pen 3
        k.stiftbreiten[0] = global.stiftbreiten[1];
        // 250 lies above the largest running value, 72, so these file patterns find no partner.
        for (int i = 1; i <= 20; ++i)
            for (int j = 1; j <= 12; ++j)
                k.dateimuster[i][j] = 250; // shares no value with the running table
        // File pattern 1 equals running pattern 4. Style 12 stands for file pattern 1 and becomes
        // 11 + 4 = 15; style 13 stands for pattern 2, which gets assignment 0, and becomes 11 + 0
        // = 11.
        for (int j = 1; j <= 12; ++j)
            k.dateimuster[1][j] = global.strichmuster[4][j];
        Planschreiber s = kopfschreiben(k);
        s.u8('P');
        s.u8(f.stift);
        s.u8('S');
        // In these cases the signature with a dash table stores the style in two bytes and the two
        // without one store it in a single byte. A wrong width would shift all records that
        // follow.
        if (k.muster)
            s.i16(f.stil);
        else
            s.i8(int8_t(f.stil));
        linieschreiben(s, 0, 0, 10, 0);
        s.u8('Z');
        ASSERT_TRUE(symboldatenlesen(s.daten(), QString::fromLatin1(f.endung)));
        ASSERT_EQ(speicher.objektanzahl, 1);
        EXPECT_EQ(uint8_t(recordlesen<tliniendaten>(1)->stift), f.stifterwartet);
        EXPECT_EQ(recordlesen<tliniendaten>(1)->linienstil, f.stilerwartet);
        // The user's attributes are back.
        EXPECT_EQ(global.stift, 1);
        EXPECT_EQ(global.linienstil, 1);
    }
}

// ---------------------------------------------------------------- round trip

TEST_F(Symboldatei, AuswahlMitJederArtUeberlebtDenRundlauf)
{
    planzeichnung::texturenundschraffurenanlegen();
    // Texture pictures narrower than 8 pixels are not taken over.
    global.texturbilder[1] = QImage(8, 8, QImage::Format_RGB32);
    global.texturbilder[1].fill(qRgb(200, 40, 10));
    planzeichnung::linienanlegen();
    planzeichnung::wandlinienanlegen();
    planzeichnung::boegenanlegen();
    planzeichnung::polygoneanlegen();
    planzeichnung::splinesanlegen();
    planzeichnung::bezieranlegen();
    planzeichnung::verlaeufeanlegen();
    planzeichnung::masseanlegen();
    planzeichnung::texteanlegen();
    planzeichnung::bilderanlegen();
    planzeichnung::metafileanlegen();
    planzeichnung::gruppenanlegen();
    // A symbol lands on the active layer: put everything there first.
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p) {
        planteilsetzen(p, 1);
        foliesetzen(p, 1);
    }
    allesmarkieren();
    // The extents of an arc dimension (type 10) do not move with it, so a
    // selection holding one would get another origin after every round trip.
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
        if (speicher.objekttyp[p] == 7 && recordlesen<tmessdaten>(p)->masstyp == 10)
            auswahlsetzen(p, 0);
    // The box is worked out after the arc dimensions are deselected, so that its corner is the
    // origin the writer uses.
    auswahlauswerten();
    const double ox = global.auswahlxmin, oy = global.auswahlymin;
    // A copy and not a reference, because the drawing is emptied before the values are compared.
    const tliniendaten linie = *recordlesen<tliniendaten>(1);
    const QByteArray erste = symboldatenerzeugen();
    EXPECT_EQ(erste.mid(1, 13), QByteArray("ZeravinXIVSym")); // two-coloured lines are in it
    std::vector<int> arten;
    // Lists the types of the written entries in store order. Type 18 is left out, as it is not
    // expected to come back from the file.
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
        if (eintraglebt(p) && auswahllesen(p) && speicher.objekttyp[p] != 18)
            arten.push_back(speicher.objekttyp[p]);

    // Into an empty drawing.
    planzeichnung::zuruecksetzen(ordner->path());
    ASSERT_TRUE(symboldatenlesen(erste, QStringLiteral(".ZES")));
    std::vector<int> gelesen;
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p) {
        // Dead entries are passed over here as in the list before, so the two lists can be
        // compared by order and number.
        if (!eintraglebt(p))
            continue;
        gelesen.push_back(speicher.objekttyp[p]);
        EXPECT_EQ(auswahllesen(p), 1) << p;
    }
    EXPECT_EQ(gelesen, arten);
    // Placed relative to the selection's minimum corner, attributes kept.
    const tliniendaten &gelesenelinie = *recordlesen<tliniendaten>(1);
    // Coordinates in the file are relative to the origin, so the line comes back moved by (-ox,
    // -oy).
    EXPECT_DOUBLE_EQ(gelesenelinie.x1, linie.x1 - ox);
    EXPECT_DOUBLE_EQ(gelesenelinie.y2, linie.y2 - oy);
    EXPECT_EQ(gelesenelinie.farbe, linie.farbe);
    EXPECT_EQ(gelesenelinie.stift, linie.stift);
    // The texture of the polygon comes back under its name (the textured arc
    // has a line style of 0: arcs carry fill values only when filled).
    EXPECT_EQ(global.bildtexturnamen, QStringList{QStringLiteral("Stein.PNG")});

    // Written again and read into an empty drawing once more: the same
    // drawing, and a third file byte for byte the second (the preview aside).
    // The first file may differ in "-" records: a figure that is not
    // two-coloured keeps no second colour of its own once read.
    const QByteArray zweite = symboldatenerzeugen();
    // Described before the drawing is emptied for the second reading.
    const QStringList einmal = planzeichnung::lebendebeschreibung();
    planzeichnung::zuruecksetzen(ordner->path());
    ASSERT_TRUE(symboldatenlesen(zweite, QStringLiteral(".ZES")));
    const QStringList nochmal = planzeichnung::lebendebeschreibung();
    // Stops the test when the numbers differ, since the loop below uses the index of one list for
    // the other.
    ASSERT_EQ(nochmal.size(), einmal.size());
    for (qsizetype i = 0; i < einmal.size(); ++i)
        EXPECT_EQ(nochmal[i].toStdString(), einmal[i].toStdString());
    const QByteArray dritte = symboldatenerzeugen();
    // Cuts a file behind its preview: 14 bytes of signature, 4 bytes of length and n bytes of
    // picture. What remains starts at the reserved byte and holds pens, dash table, scale and
    // records.
    auto nachvorschau = [](const QByteArray &d) {
        Planleser r(d);
        r.ueberspringen(14);
        const int32_t n = r.i32();
        return d.mid(18 + n);
    };
    EXPECT_EQ(nachvorschau(dritte), nachvorschau(zweite));
}

TEST_F(Symboldatei, GruppenWerdenRepariert)
{
    struct Fall
    {
        const char *folge;
        int anfaenge, enden;
    };
    // 'G' opens a group and 'Y' closes one. In "GGY" one end is lacking and is added, giving 2 and
    // 2; a lone "Y" has no start and is dropped; in "GYY" the second end is dropped, giving 1 and
    // 1.
    const Fall faelle[] = {{"GGY", 2, 2}, {"Y", 0, 0}, {"GYY", 1, 1}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.folge);
        planzeichnung::zuruecksetzen(ordner->path());
        Planschreiber s = kopfschreiben(Kopf{});
        for (const char *c = f.folge; *c; ++c) {
            if (*c == 'G') {
                s.u8('G');
                // The two corners of the group's frame, followed by its name.
                for (double v : {0.0, 0.0, 10.0, 10.0})
                    s.f64(v);
                s.kurztext(QStringLiteral("TÜR.ZES"));
                // Each group gets one line, so that none is empty.
                linieschreiben(s, 0, 0, 10, 10);
            } else {
                s.u8('Y');
            }
        }
        s.u8('Z');
        ASSERT_TRUE(symboldatenlesen(s.daten(), QStringLiteral(".ZES")));
        int anfaenge = 0, enden = 0;
        for (int32_t p = 1; p <= speicher.objektanzahl; ++p) {
            // Type 8 is a group start and 9 a group end; the comparison adds 1 or 0.
            anfaenge += speicher.objekttyp[p] == 8;
            enden += speicher.objekttyp[p] == 9;
            // Ends added by the repair must carry the current undo step like the entries read, or
            // one undo would take back only part of the symbol.
            EXPECT_EQ(erstellschrittlesen(p), speicher.undoschritt);
        }
        EXPECT_EQ(anfaenge, f.anfaenge);
        EXPECT_EQ(enden, f.enden);
    }
}

// ---------------------------------------------------------------- clipboard

TEST_F(Symboldatei, ZwischenablagekopieLaesstAllesWieEsWar)
{
    planzeichnung::linienanlegen();
    planzeichnung::boegenanlegen();
    planzeichnung::polygoneanlegen();
    // Marks entries 2, 4, 6 and so on, so the selection has gaps and a copy of neighbouring
    // entries would be noticed.
    for (int32_t p = 2; p <= speicher.objektanzahl; p += 2)
        auswahlsetzen(p, 1);
    speicher.auswahlvorhanden = 1;
    const QStringList vorher = planzeichnung::speicherbeschreibung();
    const std::vector<int> auswahl = ausgewaehlte();
    const int32_t anzahl = speicher.objektanzahl;

    // The caller owns the returned object, so it is put into a unique_ptr at once.
    std::unique_ptr<QMimeData> mime(symbolmimedatenerzeugen());
    ASSERT_TRUE(mime->hasFormat(QStringLiteral("application/x-zeravin-symbol")));
    // Writing to a file puts the selection into a group; the clipboard copy must not do that, and
    // so adds no entries.
    EXPECT_EQ(speicher.objektanzahl, anzahl); // no group made
    EXPECT_EQ(planzeichnung::speicherbeschreibung(), vorher);
    EXPECT_EQ(ausgewaehlte(), auswahl);
    // The mark for a running clipboard copy must be down again, or later calls would still behave
    // as if copying.
    EXPECT_EQ(darstellbarkeit.zwischenablagekopie, 0);

    // Pasting appends the copied objects as the new selection.
    ASSERT_TRUE(symboldatenlesen(mime->data(QStringLiteral("application/x-zeravin-symbol")), QStringLiteral(".TMP")));
    // Exactly as many entries are added as were marked, with no group start or end among them.
    EXPECT_EQ(speicher.objektanzahl, anzahl + int32_t(auswahl.size()));
    std::vector<int> neu;
    for (int32_t p = anzahl + 1; p <= speicher.objektanzahl; ++p)
        neu.push_back(p);
    // The old marks are gone: only the pasted entries are selected.
    EXPECT_EQ(ausgewaehlte(), neu);
    EXPECT_EQ(global.gewaehltesobjekt, anzahl + 1);
}

// A symbol just read goes with the point of its box the insertion point
// names onto the given point (an unknown number takes the centre); then it
// counts as placed, its area is redrawn with the frame and the arrow tool
// takes over.
TEST_F(Symboldatei, SymbolLiegtMitSeinemEinfuegepunktAufDemPunkt)
{
    Meldeprotokoll fenster;
    // Just the redraw calls and the start of a tool are recorded.
    fenster.anmelden({Meldeweg::zeichnung, Meldeweg::werkzeugstart});
    // The line's box is 40 wide and 60 high. With unequal sides, a mix-up of width and height
    // would show in the results.
    auswahlsetzen(Zeichnungsbau::linie({10, 20}, {50, 80}), 1);
    speicher.auswahlvorhanden = 1;
    struct Fall
    {
        int einfuegepunkt;
        double anteilx, anteily; // where on the box the point lies, from its top-left corner
    };
    // Worked out for the point (200, 300): number 3, the top right corner, puts the left edge at
    // 200 - 1 * 40 = 160 and the top at 300; number 1, the centre, gives 180 and 270. 0 and 6 are
    // outside 1 to 5 and take the centre.
    const Fall faelle[] = {{1, 0.5, 0.5}, {2, 0, 0}, {3, 1, 0}, {4, 1, 1}, {5, 0, 1}, {0, 0.5, 0.5}, {6, 0.5, 0.5}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.einfuegepunkt);
        // The symbol has been moved by the case before, so the box is worked out anew; its size
        // must stay the same through all cases.
        auswahlauswerten();
        const double breite = global.auswahlxmax - global.auswahlxmin;
        const double hoehe = global.auswahlymax - global.auswahlymin;
        ASSERT_GT(breite, 0.0);
        ASSERT_GT(hoehe, breite);
        // Set back for each case, because the call clears the one flag and sets the other.
        symboldatei.symbolunplatziert = 1;
        global.teilbild = 0;
        fenster.aufrufe.clear();
        symbolhinsetzen(f.einfuegepunkt, 200.0, 300.0);
        EXPECT_DOUBLE_EQ(global.auswahlxmin, 200.0 - f.anteilx * breite);
        EXPECT_DOUBLE_EQ(global.auswahlymin, 300.0 - f.anteily * hoehe);
        EXPECT_DOUBLE_EQ(global.auswahlxmax - global.auswahlxmin, breite);
        EXPECT_EQ(symboldatei.symbolunplatziert, 0);
        EXPECT_EQ(speicher.auswahlvorhanden, 1);
        EXPECT_EQ(global.teilbild, 1);
        // The order counts too: the figure is redrawn first, then the frame, and the arrow tool
        // starts last.
        EXPECT_EQ(fenster.zeilen({"figurzeichnen", "rahmenzeichnen", "pfeilaktiv"}),
                  (std::vector<std::string>{"figurzeichnen", "rahmenzeichnen", "pfeilaktiv"}));
    }
}

TEST_F(Symboldatei, SchreibenGruppiertUnterDemDateinamen)
{
    Zeichnungsbau::gestempelt(linieerzeugen(0, 0, 0, 0, 10, 0, 0));
    Zeichnungsbau::gestempelt(linieerzeugen(0, 0, 0, 5, 10, 5, 0));
    allesmarkieren();
    // A name in small letters with its folder. The group gets the file name alone, in capitals.
    symboldatei.speicherdateiname = pfad(QStringLiteral("tuer.zes"));
    ASSERT_TRUE(symboldateischreiben());
    int32_t gruppe = 0;
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
        if (eintraglebt(p) && speicher.objekttyp[p] == 8)
            gruppe = p;
    // 0 would mean that no group start was found, and the name could not be read from it.
    ASSERT_GT(gruppe, 0);
    QString name;
    gruppennamelesen(gruppe, name);
    EXPECT_EQ(name, QStringLiteral("TUER.ZES"));

    // Reading happens in an empty drawing, so the count shows what the file holds, including the
    // group made while writing.
    planzeichnung::zuruecksetzen(ordner->path());
    symboldatei.oeffnendateiname = pfad(QStringLiteral("tuer.zes"));
    ASSERT_TRUE(symboldateilesen());
    EXPECT_EQ(speicher.objektanzahl, 4); // group start, two lines, group end
}

// ---------------------------------------------------------------- refusals

TEST_F(Symboldatei, FalscheOderBeschaedigteDateienAendernNichts)
{
    // Puts a good head before the given records but no closing 'Z', so a case must not be mistaken
    // for a complete file apart from its fault.
    auto mitkopf = [](auto records) {
        Planschreiber s = kopfschreiben(Kopf{});
        records(s);
        return s.daten();
    };
    // Two messages are told apart: an ending or signature that is not accepted is a wrong format,
    // while a known signature with unusable contents is a damaged file.
    const QString falsch = QStringLiteral("Falsches Dateiformat");
    const QString defekt = QStringLiteral("Die Symboldatei ist beschädigt und kann nicht gelesen werden.");
    struct Fall
    {
        const char *name;
        QByteArray daten;
        QString endung;
        QString meldung;
    };
    QByteArray abgeschnitten = mitkopf([](Planschreiber &s) {
        linieschreiben(s, 0, 0, 1, 1);
        linieschreiben(s, 0, 0, 1, 1);
    });
    // Takes 5 of the last coordinate's 8 bytes; the first line is still whole and must not remain
    // in the drawing either.
    abgeschnitten.chop(5);
    const Fall faelle[] = {
        {"Endung TXT", mitkopf([](Planschreiber &s) { linieschreiben(s, 0, 0, 1, 1); }), QStringLiteral(".TXT"),
         falsch},
        {"fremde Signatur", QByteArray("\x0dZeravin999Sym") + QByteArray(300, 'L'), QStringLiteral(".ZES"), falsch},
        {"leer", QByteArray(), QStringLiteral(".ZES"), falsch},
        {"Record abgeschnitten", abgeschnitten, QStringLiteral(".ZES"), defekt},
        {"Kopf abgeschnitten", mitkopf([](Planschreiber &) {}).left(100), QStringLiteral(".ZES"), defekt},
        {"Vorschau zu groß", [] {
             Planschreiber s;
             s.u8(13);
             s.bytes("Zeravin900Sym", 13);
             // The file is 18 bytes long and claims a preview of more than 2 billion, so the
             // length has to be held against the bytes left before it is used.
             s.i32(0x7FFFFFF0);
             return s.daten();
         }(), QStringLiteral(".ZES"), defekt},
        {"Bild unmöglich groß", mitkopf([](Planschreiber &s) {
             // A good record comes first, so the refusal also has to take back what was already
             // read.
             linieschreiben(s, 0, 0, 1, 1);
             s.u8('I');
             for (int i = 0; i < 4; ++i)
                 s.f64(0);
             // 65535 * 65535 * 3 is about 12.9 thousand million bytes, more than fits in 32 bits,
             // so a size worked out in 32 bits would come out too small.
             s.u16(65535);
             s.u16(65535);
             s.bytes(QByteArray(64, '\0'));
         }), QStringLiteral(".ZES"), defekt},
        {"Punktanzahl über dem Puffer", mitkopf([](Planschreiber &s) {
             s.u8('F');
             s.u16(40000);
             // All 40000 points of 16 bytes are there, so the file is refused because of the count
             // itself and not because its data ends early.
             s.bytes(QByteArray(40000 * 16, '\0'));
         }), QStringLiteral(".ZES"), defekt},
        {"Metafile länger als die Datei", mitkopf([](Planschreiber &s) {
             s.u8('J');
             for (int i = 0; i < 4; ++i)
                 s.f64(0);
             // Claims 1000 bytes where the file ends.
             s.i32(1000);
         }), QStringLiteral(".ZES"), defekt},
        {"negative Maskengröße", mitkopf([](Planschreiber &s) {
             s.u8(220);
             // A negative size must be refused before it is used as a length.
             s.i32(-5);
         }), QStringLiteral(".ZES"), defekt},
    };
    // The drawing holds lines and entry 2 is selected, so a refused file that dropped the
    // selection or changed an entry would be noticed.
    planzeichnung::linienanlegen();
    auswahlsetzen(2, 1);
    speicher.auswahlvorhanden = 1;
    const QStringList vorher = planzeichnung::speicherbeschreibung();
    const int8_t schritt = speicher.undoschritt;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // A new script for each case, so exactly one message is counted per refusal.
        Meldungsskript meldungen;
        EXPECT_FALSE(symboldatenlesen(f.daten, f.endung));
        ASSERT_EQ(meldungen.texte().size(), 1);
        EXPECT_EQ(meldungen.texte().front(), f.meldung);
        EXPECT_EQ(planzeichnung::speicherbeschreibung(), vorher);
        EXPECT_EQ(ausgewaehlte(), std::vector<int>{2});
        // A refused file must not open an undo step, or the next undo would have nothing to take
        // back.
        EXPECT_EQ(speicher.undoschritt, schritt);
        EXPECT_EQ(symboldatei.symbolunplatziert, 0);
    }
}

// Points and sizes outside the drawing (huge, infinite, not a number) make
// the file damaged: it is refused and the drawing keeps what it had. The same
// record with an ordinary value is read, and the selection it gives writes
// back (the writer rounds picture corners to integers).
TEST_F(Symboldatei, WerteAusserhalbDerZeichnungMachenDieDateiUnbrauchbar)
{
    using planzeichnung::punkteschreiben;
    // The dimension record of a "Zeravin900Sym" file: the shared fields, then
    // switches, texts, the height-mark reference (10: 'wert'), size, style, reference.
    auto mass = [](Planschreiber &s, double wert, int schlecht) {
        // The number 'schlecht' picks the one value that receives 'wert'. The shared fields take
        // it here; 10 lies outside them and is handled below at the height-mark reference.
        planzeichnung::massgrundschreiben(s, wert, schlecht);
        s.bytes(QByteArray(3, 0));
        s.kurztext(QString());
        s.kurztext(QString());
        s.f64(schlecht == 10 ? wert : 0.0);
        s.u8(0);
        s.kurztext(QString());
        s.kurztext(QString());
        s.f64(4.0);
        s.u8(1);
        s.u8(0);
    };
    struct Fall
    {
        const char *name;
        // Writes one record in which the given value stands at a single place and the rest is
        // ordinary, so a refusal can be traced to that value.
        std::function<void(Planschreiber &, double)> schreiben;
    };
    const std::vector<Fall> faelle = {
        {"Linie", [&](Planschreiber &s, double w) { s.u8('L'); punkteschreiben(s, 2, w, 3); }},
        {"Bogenmitte", [&](Planschreiber &s, double w) { s.u8('B'); punkteschreiben(s, 2, w, 0); s.f32(0); s.f32(90); s.f32(0); s.u8(0); }},
        {"Bogenradius", [&](Planschreiber &s, double w) { s.u8('B'); punkteschreiben(s, 2, w, 3); s.f32(0); s.f32(90); s.f32(0); s.u8(0); }},
        {"Bezierkurve", [&](Planschreiber &s, double w) { s.u8('K'); punkteschreiben(s, 4, w, 5); s.u8(0); }},
        {"Polygon", [&](Planschreiber &s, double w) { s.u8('F'); s.u16(3); punkteschreiben(s, 3, w, 4); s.u8(0); s.u32(0); s.u8(0); }},
        {"Bemassungspunkt", [&](Planschreiber &s, double w) { mass(s, w, 2); }},
        {"Bemassungstext", [&](Planschreiber &s, double w) { mass(s, w, 8); }},
        {"Bemassungstexthoehe", [&](Planschreiber &s, double w) { mass(s, w, 9); }},
        {"Kotenbezug", [&](Planschreiber &s, double w) { mass(s, w, 10); }},
        {"Text", [&](Planschreiber &s, double w) {
             s.u8('D'); punkteschreiben(s, 1, w, 0); s.f32(3.5f); s.f32(10.0f); s.f32(0); s.u8(4); s.u8(1);
             s.kurztext(QStringLiteral("Arial")); s.kurztext(QStringLiteral("a")); s.u8(1); s.bytes("0", 1); }},
        {"Einzeltext", [&](Planschreiber &s, double w) {
             s.u8('T'); punkteschreiben(s, 1, w, 1); s.f32(3.5f); s.f32(0); s.f32(0); s.bytes(QByteArray(6, 0));
             s.kurztext(QStringLiteral("a")); s.kurztext(QStringLiteral("Arial")); }},
        {"Gruppenrahmen", [&](Planschreiber &s, double w) { s.u8('G'); punkteschreiben(s, 2, w, 2); s.kurztext(QStringLiteral("g")); linieschreiben(s, 1, 2, 3, 4); s.u8('Y'); }},
        {"Bild kurz", [&](Planschreiber &s, double w) { s.u8('I'); punkteschreiben(s, 2, w, 2); s.u16(1); s.u16(1); s.bytes("abc", 3); s.u8(0); s.u8(0); }},
        {"Bild voll", [&](Planschreiber &s, double w) { s.u8(214); punkteschreiben(s, 3, w, 5); s.u16(1); s.u16(1); s.bytes("abc", 3); s.u8(0); s.u8(0); }},
        {"Metafile", [&](Planschreiber &s, double w) { s.u8('j'); punkteschreiben(s, 3, w, 1); s.i32(2); s.bytes("xy", 2); }},
    };
    planzeichnung::linienanlegen();
    const QStringList vorher = planzeichnung::speicherbeschreibung();
    const int32_t anzahl = speicher.objektanzahl;
    // The ordinary value for the counter-check: it shows that the record itself is well formed and
    // that the others are refused for the value alone.
    const double gut = 20.0;
    for (const Fall &fall : faelle) {
        for (const double wert : {gut, 1.0e300, -1.0e9, std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()}) {
            SCOPED_TRACE(std::string(fall.name) + " " + std::to_string(wert));
            Planschreiber s = kopfschreiben(Kopf{});
            fall.schreiben(s, wert);
            s.u8('Z');
            Meldungsskript meldungen;
            // Not a number compares unequal to everything, so it takes the refusal branch like the
            // huge and infinite values.
            if (wert == gut) {
                ASSERT_TRUE(symboldatenlesen(s.daten(), QStringLiteral(".ZES")));
                EXPECT_GT(speicher.objektanzahl, anzahl);
                EXPECT_FALSE(symboldatenerzeugen().isEmpty());
                // The good case has changed the drawing. It is built anew in the same way, so that
                // the refusals after it can be compared with the description taken at the start.
                planzeichnung::zuruecksetzen(ordner->path());
                planzeichnung::linienanlegen();
                // Also clears the note that a symbol waits to be placed.
                symboldatei = TSymboldatei{};
            } else {
                EXPECT_FALSE(symboldatenlesen(s.daten(), QStringLiteral(".ZES")));
                EXPECT_EQ(planzeichnung::speicherbeschreibung(), vorher);
            }
        }
    }
}

// ---------------------------------------------------------------- catalogue preview

// A Windows bitmap of the size given, filled with one colour.
QByteArray bmpbytes(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    bild.fill(QColor(200, 40, 40));
    QByteArray bytes;
    // The picture is written into the byte array through the buffer, with no file involved.
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "BMP");
    return bytes;
}

// The head of a catalogue file: signature, the length field as given, then
// the bytes that follow.
QByteArray vorschaukopf(const QByteArray &signatur, int32_t laenge, const QByteArray &rest)
{
    Planschreiber s;
    s.u8(uint8_t(signatur.size()));
    s.bytes(signatur);
    // The length is written as given and not taken from the bytes that follow, so a case can claim
    // too much, too little or a negative size.
    s.i32(laenge);
    s.bytes(rest);
    return s.daten();
}

TEST_F(Symboldatei, KatalogvorschauWirdGegenDieDateigroesseGeprueft)
{
    planzeichnung::linienanlegen();
    auswahlsetzen(1, 1);
    speicher.auswahlvorhanden = 1;
    const QByteArray geschrieben = symboldatenerzeugen();
    // The picture of 256 x 128 is to be shrunk by 4 to 64 x 32, keeping its proportions. The one
    // 2000 pixels wide counts as too large although it is only one row high.
    const QByteArray bmp = bmpbytes(64, 64), gross = bmpbytes(256, 128), zubreit = bmpbytes(2000, 1);
    using A = Symbolvorschauart;
    struct Fall
    {
        const char *name;
        QByteArray daten;
        A art;
        QSize groesse; // of the picture, when there is one
    };
    // Length 0 means no preview and is no error. A length one above the bytes present, a negative
    // one, or a length field cut after 2 of its 4 bytes makes the file damaged. The Detail and SY2
    // signatures without a preview block count here as no symbol, although symboldatenlesen reads
    // such files.
    const Fall faelle[] = {
        {"vom Schreiber", geschrieben, A::vorschau, {64, 64}},
        {"Detail mit Vorschau", vorschaukopf("krelia Detail", int32_t(bmp.size()), bmp + "rest"), A::vorschau,
         {64, 64}},
        {"ältestes Format", vorschaukopf("ZeravinSymbol", int32_t(bmp.size()), bmp), A::vorschau, {64, 64}},
        {"großes Bild eingepasst", vorschaukopf("Zeravin900Sym", int32_t(gross.size()), gross), A::vorschau, {64, 32}},
        {"Länge 0", vorschaukopf("Zeravin900Sym", 0, "rest"), A::ohnevorschau, {}},
        {"Länge über das Dateiende", vorschaukopf("Zeravin900Sym", int32_t(bmp.size()) + 1, bmp), A::beschaedigt, {}},
        {"Länge 2^31 - 1", vorschaukopf("ZeravinXIVSym", 0x7FFFFFFF, bmp), A::beschaedigt, {}},
        {"negative Länge", vorschaukopf("Zeravin900Sym", -1, bmp), A::beschaedigt, {}},
        {"Längenfeld abgeschnitten", vorschaukopf("Zeravin900Sym", 0, {}).left(16), A::beschaedigt, {}},
        {"kein Bitmap", vorschaukopf("Zeravin900Sym", 4, "BMxx"), A::beschaedigt, {}},
        {"Bitmap zu groß", vorschaukopf("Zeravin900Sym", int32_t(zubreit.size()), zubreit), A::beschaedigt, {}},
        {"Detail ohne Vorschau", vorschaukopf("Tepona Detail", int32_t(bmp.size()), bmp), A::keinsymbol, {}},
        {"fremde Signatur", vorschaukopf("Zeravin999Sym", int32_t(bmp.size()), bmp), A::keinsymbol, {}},
        {"SY2-Signatur", QByteArray("\x0fVLM97 2D SYMBOL") + bmp, A::keinsymbol, {}},
        {"leer", QByteArray(), A::keinsymbol, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const Symbolvorschau v = symbolvorschaulesen(f.daten);
        EXPECT_EQ(v.art, f.art);
        // The other three kinds of result must come with a null picture, so a caller can go by
        // either.
        if (f.art == A::vorschau)
            EXPECT_EQ(v.bild.size(), f.groesse);
        else
            EXPECT_TRUE(v.bild.isNull());
        // A file gives the same as its bytes; only its head is read.
        const QString datei = pfad(QStringLiteral("vorschau.zes"));
        // The same bytes are written to one file again and again; each case replaces the contents
        // of the one before.
        ASSERT_TRUE(planzeichnung::dateischreiben(datei, f.daten));
        EXPECT_EQ(symbolvorschaudateilesen(datei).art, f.art);
    }
    // A file that does not exist is reported as damaged, not as a foreign file.
    EXPECT_EQ(symbolvorschaudateilesen(pfad(QStringLiteral("gibtsnicht.zes"))).art, A::beschaedigt);
    // The bitmap is decoded in memory: it is what the writer drew.
    const QImage bild = symbolvorschaulesen(geschrieben).bild;
    // The selection has not changed since the file was written, so drawing the preview again gives
    // the picture to compare with. Both are brought to one pixel format first, because images of
    // different formats do not compare equal.
    EXPECT_EQ(bild.convertToFormat(QImage::Format_RGB32),
              symbolvorschauzeichnen().convertToFormat(QImage::Format_RGB32));
}

TEST_F(Symboldatei, AbgelehnteDateiWirdMitIhremNamenGemeldet)
{
    Planschreiber s = kopfschreiben(Kopf{});
    linieschreiben(s, 0, 0, 1, 1);
    // The first file has a good head but ends inside the line's last coordinate. The third holds a
    // proper head and record, but its ending is not accepted.
    const struct
    {
        const char *datei;
        QByteArray daten;
        const char *anfang;
    } faelle[] = {
        {"abgeschnitten.zes", s.daten().chopped(5), "Die Symboldatei "},
        {"fremd.zes", QByteArray("kein Symbol"), "Falsches Dateiformat: Die Datei "},
        {"text.txt", s.daten(), "Falsches Dateiformat: Die Datei "},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.datei);
        const QString datei = pfad(QString::fromLatin1(f.datei));
        ASSERT_TRUE(planzeichnung::dateischreiben(datei, f.daten));
        symboldatei.oeffnendateiname = datei;
        Meldungsskript meldungen;
        EXPECT_FALSE(symboldateilesen());
        ASSERT_EQ(meldungen.texte().size(), 1);
        // The message must name the file with its full path directly after the opening words.
        EXPECT_TRUE(meldungen.texte().front().startsWith(QString::fromUtf8(f.anfang) + datei));
        EXPECT_EQ(speicher.objektanzahl, 0);
    }
}

TEST_F(Symboldatei, DateiDieFehltWirdGemeldet)
{
    symboldatei.oeffnendateiname = pfad(QStringLiteral("gibtsnicht.zes"));
    EXPECT_FALSE(symboldateilesen());
    // The message is taken from the script of the base fixture; one message and no more may
    // appear.
    ASSERT_EQ(skript->texte().size(), 1);
    EXPECT_TRUE(skript->texte().front().startsWith(QStringLiteral("Die Symboldatei ")));
    EXPECT_EQ(speicher.objektanzahl, 0);
}

} // namespace

// Picture and metafile records of the plan file: short and full corner
// forms, fill pictures, alpha masks, legacy raw pictures, metafiles in
// memory, pictures named by older files, and damaged sizes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "files/planzeichnung.h"
#include "files/plandatei.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"
#include "gemeinsam/zeichnungsbau.h"

namespace {

// Gives each pixel a colour made from its position, so that flipped rows or swapped columns show
// up in a comparison. In the default 4 x 3 picture the pixel (3, 2) becomes (30, 40, 200). Colour
// components end at 255, so the formula holds up to 26 x 13 pixels.
QImage testbild(int breite = 4, int hoehe = 3)
{
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixelColor(x, y, QColor(10 * x, 20 * y, 200));
    return bild;
}

// Encodes the picture as a BMP in memory, header included, because the mask tests damage single
// header bytes. The buffer writes straight into bmp, which is declared first and so outlives it.
QByteArray bmpstrom(const QImage &bild)
{
    QByteArray bmp;
    QBuffer puffer(&bmp);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "BMP");
    return bmp;
}

class Planbilder : public Zeichnungstest
{
protected:
    Meldungsskript skript;

    // Puts a fresh store in place of the old one, so that objects found afterwards can only come
    // from the bytes being loaded. The undo step 2 is the value the loaded objects must carry in
    // objektschritt.
    static void leeren()
    {
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        speicher.undoschritt = 2;
    }

    // The records through the loader's dispatcher, up to the first damaged one.
    static planzeichnung::Recordlauf lesen(const QByteArray &daten, uint16_t unterversion = 11,
                                           const char *signatur = signaturzei01)
    {
        return planzeichnung::recordslaufen(daten, unterversion, signatur);
    }

    // Writes the store from position 1 upwards. The saving state is renewed first, so two calls on
    // equal stores can be compared byte for byte. Type 38 goes to the metafile writer and all else
    // to the picture writer, so a test may keep only pictures and metafiles in the store when it
    // calls this.
    static QByteArray schreiben()
    {
        plaspeichern = TPlanspeichern{};
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            const uint8_t typ = speicher.objekttyp[i];
            if (typ == 38)
                plametafileschreiben(i);
            else
                plabildschreiben(i);
        }
        return plaspeichern.strom.daten();
    }

    static int32_t bildanlegen(double x1, double y1, double x2, double y2, double x3, double y3,
                               uint8_t transparent = 0)
    {
        return bitmaperzeugen(testbild(), x1, y1, x2, y2, x3, y3, transparent);
    }

    // Compares with exact equality, since corners travel as unrounded doubles; a tolerance would
    // hide a rounded value. The array reference makes the compiler insist on six values.
    static void eckenpruefen(int32_t position, const double (&ecken)[6])
    {
        double e[6];
        bildeckenlesen(position, e[0], e[1], e[2], e[3], e[4], e[5]);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(e[i], ecken[i]) << "corner value " << i;
    }
};

// The short form holds x1, y1, x2 and y3; on reading, y2 is taken from y1 and x3 from x1. It is
// chosen when y1 and y2 as well as x1 and x3 agree after rounding to whole numbers. Otherwise the
// full form keeps all six values.
TEST_F(Planbilder, CornersChooseTheShortOrTheFullForm)
{
    struct Fall
    {
        const char *name;
        double ecken[6];
        char tag;
        double gelesen[6];
    };
    // In the third case 20.3 rounds to 20 and 10.2 to 10, so the short form is used and the small
    // rotation is gone after loading. In the fourth, 20.5 and 19.5 both round to the even 20;
    // rounding halves away from zero would give 21 and 20 and so the full form. The value read is
    // y1 itself, 20.5, not the rounded 20.
    const Fall faelle[] = {
        {"parallel to the axes", {10, 20, 110, 20, 10, 70}, 'I', {10, 20, 110, 20, 10, 70}},
        {"rotated", {10, 20, 110, 40, 0, 70}, 'O', {10, 20, 110, 40, 0, 70}},
        {"rotated less than a rounding step", {10, 20, 110, 20.3, 10.2, 70}, 'I', {10, 20, 110, 20, 10, 70}},
        {"a half rounds to even", {10, 20.5, 110, 19.5, 10, 70}, 'I', {10, 20.5, 110, 20.5, 10, 70}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Starts each case from the fixture's initial state; the picture has to land at position
        // 1, which is read right after.
        SetUp();
        const double *e = fall.ecken;
        ASSERT_GT(bildanlegen(e[0], e[1], e[2], e[3], e[4], e[5], 1), 0);
        // Held in a variable of its own, because leeren() below discards the record it comes from.
        const QByteArray png = recordlesen<tbilddaten>(1)->pngstrom;
        const QByteArray daten = schreiben();
        // The full form has the byte 0xD6 in the file, while the loader's run reports it as 'O'.
        // The cast is needed because a plain char may be signed and would then compare as a
        // negative number.
        EXPECT_EQ(uint8_t(daten.at(0)), fall.tag == 'O' ? 0xD6 : 'I');
        leeren();
        const planzeichnung::Recordlauf lauf = lesen(daten);
        ASSERT_FALSE(lauf.beschaedigt);
        EXPECT_EQ(lauf.tags, std::string(1, fall.tag));
        ASSERT_EQ(speicher.objektanzahl, 1);
        EXPECT_EQ(speicher.objekttyp[1], 16);
        EXPECT_EQ(speicher.objektschritt[1], 2);
        EXPECT_EQ(plaladen.letztesbild, 1);
        eckenpruefen(1, fall.gelesen);
        const tbilddaten &bild = *recordlesen<tbilddaten>(1);
        EXPECT_EQ(bild.pngstrom, png);
        EXPECT_EQ(bild.transparent, 1);
        // Saving what was loaded has to reproduce the file, also where the first save dropped a
        // small rotation.
        EXPECT_EQ(schreiben(), daten);
    }
}

TEST_F(Planbilder, FillPictureNeedsSubVersionSix)
{
    // This flag turns the next created picture into type 39 instead of 16. It has to be 0 again
    // after loading, or pictures created later would become fill pictures too.
    erzeugung.fuellbitmap = 1;
    ASSERT_GT(bildanlegen(0, 0, 40, 0, 0, 30), 0);
    ASSERT_EQ(speicher.objekttyp[1], 39);
    const QByteArray daten = schreiben();
    leeren();
    ASSERT_FALSE(lesen(daten).beschaedigt);
    ASSERT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(speicher.objekttyp[1], 39);
    EXPECT_EQ(erzeugung.fuellbitmap, 0);

    // Sub-version 5: the record ends at its first end mark, without the fill byte.
    leeren();
    // The four bytes cut off are the fill byte and the second end mark of three bytes. What
    // remains ends with the transparent byte and the first end mark, and loads as an ordinary
    // picture of type 16.
    const QByteArray alt = daten.left(daten.size() - 4);
    ASSERT_FALSE(lesen(alt, 5).beschaedigt);
    ASSERT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(speicher.objekttyp[1], 16);
}

// The mask record, byte 0xDC and reported as 'U', adds no object of its own: it is attached to the
// picture loaded before it, so the count stays at 1.
TEST_F(Planbilder, MaskFollowsItsPicture)
{
    ASSERT_GT(bildanlegen(0, 0, 40, 0, 0, 30), 0);
    // One black pixel on white, away from the edges, shows both that the mask arrived and that its
    // pixels kept their places.
    QImage maske(4, 3, QImage::Format_RGB888);
    maske.fill(Qt::white);
    maske.setPixelColor(1, 1, Qt::black);
    alphamaskesetzen(1, maske);
    const QByteArray daten = schreiben();
    leeren();
    const planzeichnung::Recordlauf lauf = lesen(daten);
    ASSERT_FALSE(lauf.beschaedigt);
    EXPECT_EQ(lauf.tags, "IU");
    ASSERT_EQ(speicher.objektanzahl, 1);
    EXPECT_TRUE(alphamaskepruefen(1));
    QImage gelesen;
    ASSERT_TRUE(alphamaskelesen(1, gelesen));
    EXPECT_EQ(gelesen.pixelColor(1, 1), QColor(Qt::black));
    EXPECT_EQ(gelesen.pixelColor(0, 0), QColor(Qt::white));

    // A picture written without transparency gets it with its mask.
    leeren();
    ASSERT_GT(bildanlegen(0, 0, 40, 0, 0, 30, 0), 0);
    QByteArray ohnemaske = schreiben();
    Planschreiber s;
    s.u8(0xDC);
    const QByteArray bmp = bmpstrom(maske);
    s.u32(12345); // the stored size is not used
    s.bytes(bmp);
    s.endmarke();
    leeren();
    ASSERT_FALSE(lesen(ohnemaske + s.daten()).beschaedigt);
    EXPECT_EQ(recordlesen<tbilddaten>(1)->mitmaske, 1);
    EXPECT_EQ(recordlesen<tbilddaten>(1)->transparent, 1);
}

TEST_F(Planbilder, SubVersionTwoHasNoTransparentByte)
{
    const QByteArray png = pngkodieren(testbild(), 1);
    Planschreiber s;
    s.u8('I');
    // The four values of the short form: x1 = 5, y1 = 6, x2 = 45, y3 = 36. They come back as the
    // corners (5, 6), (45, 6) and (5, 36).
    for (double w : {5.0, 6.0, 45.0, 36.0})
        s.f64(w);
    s.u32(uint32_t(png.size()));
    s.bytes(png);
    s.endmarke();
    const planzeichnung::Recordlauf lauf = lesen(s.daten(), 2);
    ASSERT_FALSE(lauf.beschaedigt);
    ASSERT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(recordlesen<tbilddaten>(1)->transparent, 0);
    eckenpruefen(1, {5, 6, 45, 6, 5, 36});
}

// Raw pictures are stored without row padding but are copied straight into memory whose rows are
// padded to four bytes. At 3 pixels a row has 9 bytes in the file and 12 in memory, so bytes 10 to
// 12 vanish in the padding and the 18 bytes end before the last pixel of the top row.
TEST_F(Planbilder, LegacyRawPictureFillsThePaddedMemoryFromTheBottomRow)
{
    for (const uint8_t tag : {uint8_t('i'), uint8_t(0xF6)}) {
        SCOPED_TRACE(int(tag));
        SetUp();
        Planschreiber s;
        s.u8(tag);
        const int ecken = tag == 'i' ? 4 : 6;
        const double werte[6] = {1, 2, 31, 2, 1, 22};
        // Both tags describe the same corners. The short form has y3 = 22 as its fourth value,
        // where the full form has y2 = 2.
        for (int i = 0; i < ecken; ++i)
            s.f64(tag == 'i' && i == 3 ? 22 : werte[i]);
        s.u16(3);
        s.u16(2);
        for (int b = 1; b <= 18; ++b)
            s.u8(uint8_t(b));
        s.endmarke();
        ASSERT_FALSE(lesen(s.daten()).beschaedigt);
        ASSERT_EQ(speicher.objektanzahl, 1);
        double e[6];
        QImage bild;
        // Starts at a value the reader does not give, so that the 0 checked below must have been
        // written by it.
        uint8_t transparent = 9;
        ASSERT_TRUE(bitmaplesen(1, e[0], e[1], e[2], e[3], e[4], e[5], bild, transparent));
        ASSERT_EQ(bild.size(), QSize(3, 2));
        EXPECT_EQ(transparent, 0);
        // Bottom row: bytes 1..9 as blue, green, red; three padding bytes;
        // top row: bytes 13..18, its third pixel left black.
        EXPECT_EQ(bild.pixelColor(0, 1), QColor(3, 2, 1));
        EXPECT_EQ(bild.pixelColor(2, 1), QColor(9, 8, 7));
        EXPECT_EQ(bild.pixelColor(0, 0), QColor(15, 14, 13));
        EXPECT_EQ(bild.pixelColor(1, 0), QColor(18, 17, 16));
        EXPECT_EQ(bild.pixelColor(2, 0), QColor(0, 0, 0));
        EXPECT_EQ(e[4], 1);
        EXPECT_EQ(e[5], 22);
    }
}

TEST_F(Planbilder, MetafilesTravelInMemory)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    plandatei.speicherdateiname = ordner.filePath(QStringLiteral("plan.zez"));
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end.
    QByteArray wmf1("\xD7\xCD\xC6\x9A\x00\x00metafile eins", 19);
    // 70000 bytes do not fit a 16-bit length, so this one shows that the size is carried in full.
    QByteArray wmf2(70000, '\x5A');
    wmf2[0] = 1;
    ASSERT_GT(metafileerzeugen(0, wmf1, 0, 0, 50, 0, 0, 20), 0);
    ASSERT_GT(metafileerzeugen(0, wmf2, 0, 0, 50, 10, -5, 20), 0);
    const QByteArray daten = schreiben();
    EXPECT_EQ(plaspeichern.metafilezaehler, 2);

    leeren();
    plaladen.dateiname = plandatei.speicherdateiname;
    const int8_t schritt = speicher.undoschritt;
    const planzeichnung::Recordlauf lauf = lesen(daten);
    ASSERT_FALSE(lauf.beschaedigt);
    EXPECT_EQ(lauf.tags, "Jj");
    ASSERT_EQ(speicher.objektanzahl, 2);
    EXPECT_EQ(speicher.undoschritt, schritt); // the load's own undo step, no new one
    EXPECT_EQ(recordlesen<tmetafiledaten>(1)->metafilestrom, wmf1);
    EXPECT_EQ(recordlesen<tmetafiledaten>(2)->metafilestrom, wmf2);
    eckenpruefen(2, {0, 0, 50, 10, -5, 20});
    EXPECT_EQ(schreiben(), daten);
    // The folder of the plan must stay empty after saving and loading: the metafiles pass through
    // memory, without files beside the plan.
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// With this signature the record carries a file name instead of picture bytes. The name is looked
// up beside the plan, regardless of case. A name leading out of that folder gives no object,
// although ../Bild.png exists here. A picture not found is no damage: the record is still read to
// its end.
TEST_F(Planbilder, OlderFilesNamePictureFilesInThePlansFolder)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("unter")));
    ASSERT_TRUE(testbild().save(ordner.filePath(QStringLiteral("Bild.png")), "PNG"));
    ASSERT_TRUE(testbild().save(ordner.filePath(QStringLiteral("unter/bild2.png")), "PNG"));
    plaladen.dateiname = ordner.filePath(QStringLiteral("unter/alt.pla"));

    struct Fall
    {
        const char *name;
        int anzahl;
    };
    for (const Fall fall : {Fall{"bild2.png", 1}, Fall{"BILD2.PNG", 1}, Fall{"../Bild.png", 0},
                            Fall{"..\\Bild.png", 0}, Fall{"fehlt.png", 0}, Fall{"", 0}}) {
        SCOPED_TRACE(fall.name);
        // Renews the store alone, since plaladen.dateiname set above must stay for all the cases.
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        Planschreiber s;
        s.u8('I');
        for (double w : {0.0, 0.0, 40.0, 30.0})
            s.f64(w);
        s.kurztext(QString::fromUtf8(fall.name));
        const QByteArray daten = s.daten();
        EXPECT_FALSE(lesen(daten, 0, signaturte101).beschaedigt);
        EXPECT_EQ(speicher.objektanzahl, fall.anzahl);
        EXPECT_TRUE(plaladen.strom.amende());
    }
}

TEST_F(Planbilder, DamagedSizesGiveADamagedRecord)
{
    const QByteArray png = pngkodieren(testbild(), 1);
    // A complete record of sub-version 11 in which only the stored size can be wrong. With a size
    // 3 too small, the last PNG bytes are taken for the transparent byte and the end mark, which
    // then does not match.
    auto bildrecord = [&](uint32_t groesse) {
        Planschreiber s;
        s.u8('I');
        for (double w : {0.0, 0.0, 40.0, 30.0})
            s.f64(w);
        s.u32(groesse);
        s.bytes(png);
        s.u8(0);
        s.endmarke();
        s.u8(0);
        s.endmarke();
        return s.daten();
    };
    auto rohrecord = [](uint8_t tag, uint16_t w, uint16_t h, int bytes) {
        Planschreiber s;
        s.u8(tag);
        for (int i = 0; i < (tag == 'i' ? 4 : 6); ++i)
            s.f64(0);
        s.u16(w);
        s.u16(h);
        s.bytes(QByteArray(bytes, '\x01'));
        s.endmarke();
        return s.daten();
    };
    auto maskenrecord = [](const QByteArray &bmp) {
        Planschreiber s;
        s.u8(0xDC);
        s.u32(uint32_t(bmp.size()));
        s.bytes(bmp);
        s.endmarke();
        return s.daten();
    };
    QByteArray bmp = bmpstrom(testbild());
    QByteArray riesig = bmp;
    // Bytes 2 to 5 of a BMP hold its file size, low byte first. The mask reader goes by this field
    // and not by the size stored in the record, so the damage has to be made here.
    riesig[2] = riesig[3] = riesig[4] = riesig[5] = char(0xFF);
    QByteArray keinbmp = bmp;
    keinbmp[0] = 'X';
    QByteArray zukurz = bmp;
    // Claims 10 bytes more than the bitmap has, while only the three bytes of the end mark follow
    // it.
    zukurz[2] = char(bmp.size() + 10);
    zukurz[3] = char((bmp.size() + 10) >> 8);
    QByteArray metafile;
    {
        Planschreiber s;
        s.u8('J');
        for (int i = 0; i < 4; ++i)
            s.f64(0);
        s.u32(0xFFFFFFF0u);
        s.bytes("abc", 3);
        metafile = s.daten();
    }

    struct Fall
    {
        const char *name;
        QByteArray daten;
    };
    // The two wide raw pictures come with all their bytes, 11012 * 3 = 33036 and 10924 * 3 =
    // 32772. Both are multiples of four, so neither missing data nor padding is involved and the
    // width alone must be refused. The tall one brings 300 bytes, just one of its 65535 rows.
    const Fall faelle[] = {
        {"PNG size bigger than the data", bildrecord(uint32_t(png.size()) + 100)},
        {"PNG size absurd", bildrecord(0xFFFFFFF0u)},
        {"PNG size too small", bildrecord(uint32_t(png.size()) - 3)},
        {"raw picture wider than its rows allow", rohrecord('i', 11012, 1, 33036)},
        {"raw picture wider in the full form", rohrecord(0xF6, 10924, 1, 32772)},
        {"raw picture taller than the data", rohrecord('i', 100, 65535, 300)},
        {"mask with a huge header size", bildrecord(uint32_t(png.size())) + maskenrecord(riesig)},
        {"mask that is no bitmap", bildrecord(uint32_t(png.size())) + maskenrecord(keinbmp)},
        {"mask header longer than the data", bildrecord(uint32_t(png.size())) + maskenrecord(zukurz)},
        {"metafile size absurd", metafile},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        const planzeichnung::Recordlauf lauf = lesen(fall.daten);
        EXPECT_TRUE(lauf.beschaedigt);
        // The count is checked first so that the mask is asked for only when there is an object 1.
        // In the mask cases the intact picture before the damaged record may remain, but without a
        // mask.
        EXPECT_FALSE(speicher.objektanzahl == 1 && alphamaskepruefen(1));
        EXPECT_LE(speicher.objektanzahl, 1);
        EXPECT_EQ(erzeugung.fuellbitmap, 0);
    }
}

} // namespace

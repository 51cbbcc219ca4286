// Picture objects: PNG compression levels on creation and replacement, the
// decoded copy used until the picture changes, streams that do not decode,
// alpha masks, corner points.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>

#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"

namespace {

// zlib FLEVEL (0 fastest .. 3 maximum) from the header of the first IDAT
// chunk; -1 when the stream is no PNG. Level 1 gives 0, levels 7..9 give 3.
int zlibstufe(const QByteArray &png)
{
    // Checks the eight signature bytes first, so the chunk walk below starts at a known offset.
    if (!png.startsWith("\x89PNG\r\n\x1a\n"))
        return -1;
    qsizetype pos = 8;
    while (pos + 8 <= png.size()) {
        // Each chunk starts with a big-endian length and a four-byte type. The length counts the
        // data only.
        const quint32 laenge = qFromBigEndian<quint32>(png.constData() + pos);
        const QByteArray typ = png.mid(pos + 4, 4);
        // The data begins at pos + 8 with the two-byte zlib header. Its second byte, at pos + 9,
        // holds FLEVEL in the top two bits, hence the shift by 6 and the minimum length of 2.
        if (typ == "IDAT" && laenge >= 2)
            return (uchar(png[pos + 9]) >> 6) & 3;
        // The 12 covers length, type and the trailing CRC, four bytes each. An IHDR with 13 data
        // bytes at position 8 moves pos to 33.
        pos += 12 + qsizetype(laenge);
    }
    return -1;
}

// A picture with enough variation that the levels compress differently.
QImage testbild(QRgb grund, int breite = 64, int hoehe = 48)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(grund);
    // Only columns 0, 3, 6 and so on are overwritten. The columns between keep grund, which is why
    // the tests look at pixel (1, 0) to recognise a picture by its colour.
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; x += 3)
            bild.setPixel(x, y, qRgb((x * 7) & 255, (y * 13) & 255, (x * y) & 255));
    return bild;
}

// Fixture that gives every test the same global state. The zoom factor of 0.5 matters for the
// expected numbers: corners passed to bitmaperzeugen are stored halved, so 6 becomes 3.0.
class BildobjekteTest : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        systemkerninitialisieren();
        // Set after the base set-up and the kernel initialisation, so neither of them can
        // overwrite these values.
        global.zoomfaktor = 0.5;
        global.aktivefolie = 2;
        global.aktiverplanteil = 3;
    }
    // Returns a reference to the record itself, so a test can change fields as well as read them.
    // The pointer is dereferenced unchecked, so p must name an existing bitmap object.
    static tbilddaten &record(int32_t p) { return *recordlesen<tbilddaten>(p); }
};

TEST_F(BildobjekteTest, PngStufeEinsBeimErzeugenUndNeunBeimErsetzen)
{
    const QImage bild = testbild(qRgb(10, 20, 30));
    const int32_t p = bitmaperzeugen(bild, 0, 0, 100, 0, 0, 100, 0);
    ASSERT_NE(p, 0);
    EXPECT_EQ(zlibstufe(record(p).pngstrom), 0);
    // Comparing whole streams works because the same picture and level encode to the same bytes.
    EXPECT_EQ(record(p).pngstrom, pngkodieren(bild, 1));

    ASSERT_TRUE(bitmapersetzen(p, testbild(qRgb(200, 100, 0))));
    EXPECT_EQ(zlibstufe(record(p).pngstrom), 3);
    EXPECT_EQ(record(p).pngstrom, pngkodieren(testbild(qRgb(200, 100, 0)), 9));
    // Shows that levels 1 and 9 really produce different bytes for this picture, so the stream
    // comparison above can tell them apart.
    EXPECT_NE(pngkodieren(bild, 1), pngkodieren(bild, 9));
}

// The PNG writer keeps every pixel, whatever the picture's format, size and
// compression level.
TEST_F(BildobjekteTest, PngKodierungBewahrtJedesPixel)
{
    const QImage::Format formate[] = {QImage::Format_RGB32,     QImage::Format_ARGB32,
                                      QImage::Format_RGB888,    QImage::Format_Indexed8,
                                      QImage::Format_Grayscale8, QImage::Format_Mono,
                                      QImage::Format_RGB16,     QImage::Format_ARGB32_Premultiplied};
    for (QImage::Format format : formate) {
        // With 24 bits per pixel a row of 7 pixels takes 21 bytes, which QImage pads to 24, while
        // 300 pixels fill 900 bytes without padding. Both row layouts have to be encoded
        // correctly.
        for (QSize groesse : {QSize(1, 1), QSize(7, 5), QSize(300, 3)}) {
            QImage bild = testbild(qRgb(90, 60, 30), groesse.width(), groesse.height()).convertToFormat(format);
            // testbild is opaque, so this pixel is the one that checks whether partial alpha
            // survives.
            if (format == QImage::Format_ARGB32)
                bild.setPixel(0, 0, qRgba(10, 20, 30, 40));
            // Taken from the converted picture, not from the original, so colours already lost by
            // going to Mono or RGB16 are not blamed on the encoder.
            const QImage erwartet = bild.convertToFormat(QImage::Format_ARGB32);
            for (int stufe : {0, 1, 6, 9}) {
                const QByteArray png = pngkodieren(bild, stufe);
                const QImage gelesen = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
                // Fatal on purpose: the pixel loop below uses the size of bild and would read
                // outside a smaller or null result.
                ASSERT_EQ(gelesen.size(), bild.size()) << format << " " << stufe;
                // Collects all pixels into one flag, so a bad case reports once instead of once
                // per pixel.
                bool gleich = true;
                for (int y = 0; y < bild.height(); ++y)
                    for (int x = 0; x < bild.width(); ++x)
                        gleich = gleich && gelesen.pixel(x, y) == erwartet.pixel(x, y);
                EXPECT_TRUE(gleich) << format << " " << groesse.width() << "x" << groesse.height() << " " << stufe;
            }
        }
    }
    EXPECT_TRUE(pngkodieren(QImage(), 1).isEmpty());
}

// Reads after the first come from the decoded copy: a stream damaged after
// the first read does not change what is shown until the picture changes.
TEST_F(BildobjekteTest, DekodierteKopieGiltBisZurNaechstenAenderung)
{
    const int32_t p = bitmaperzeugen(testbild(qRgb(255, 0, 0)), 2, 4, 6, 8, 10, 12, 1);
    // Creating the object does not decode anything; the first read fills the copy.
    EXPECT_EQ(record(p).cachegueltig, 0);

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    QImage gelesen;
    uint8_t transparent = 0;
    ASSERT_TRUE(bitmaplesen(p, x1, y1, x2, y2, x3, y3, gelesen, transparent));
    EXPECT_EQ(record(p).cachegueltig, 1);
    EXPECT_EQ(gelesen.format(), QImage::Format_RGB888);
    EXPECT_EQ(gelesen.size(), QSize(64, 48));
    EXPECT_EQ(gelesen.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(transparent, 1);
    // Corners come back with the zoom factor applied at creation: 2 * 0.5 = 1 and, for y3, 12 *
    // 0.5 = 6.
    EXPECT_EQ(x1, 1.0);
    EXPECT_EQ(y3, 6.0);

    // Written straight into the record, bypassing bitmapersetzen, so cachegueltig stays 1. The
    // next read can only succeed from the decoded copy, which bitmaplesen and bitmapbildlesen
    // share.
    record(p).pngstrom = QByteArray("beschädigt");
    QImage zweites;
    ASSERT_TRUE(bitmapbildlesen(p, zweites, transparent));
    EXPECT_EQ(zweites.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(zweites.format(), QImage::Format_RGB888);

    // The replaced picture is shown at once, never the old decoded copy.
    ASSERT_TRUE(bitmapersetzen(p, testbild(qRgb(0, 0, 255))));
    EXPECT_EQ(record(p).cachegueltig, 0);
    EXPECT_FALSE(record(p).bildcache.has_value());
    QImage drittes;
    ASSERT_TRUE(bitmapbildlesen(p, drittes, transparent));
    EXPECT_EQ(drittes.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(record(p).cachegueltig, 1);
}

TEST_F(BildobjekteTest, ErsetzenLaesstEckenMaskeUndTransparenz)
{
    // Created with transparency 0; setting the mask below is what raises it to 1, and the
    // replacement must keep that value.
    const int32_t p = bitmaperzeugen(testbild(qRgb(1, 2, 3)), 2, 4, 6, 8, 10, 12, 0);
    QImage maske(8, 8, QImage::Format_Grayscale8);
    maske.fill(128);
    alphamaskesetzen(p, maske);
    const QByteArray maskenstrom = record(p).maskenstrom;
    ASSERT_TRUE(bitmapersetzen(p, testbild(qRgb(4, 5, 6))));
    EXPECT_EQ(record(p).maskenstrom, maskenstrom);
    EXPECT_EQ(record(p).mitmaske, 1);
    EXPECT_EQ(record(p).transparent, 1);
    EXPECT_EQ(record(p).x2, 3.0);

    // A picture that cannot be encoded changes nothing.
    const QByteArray png = record(p).pngstrom;
    EXPECT_FALSE(bitmapersetzen(p, QImage()));
    EXPECT_EQ(record(p).pngstrom, png);
}

// A stream that does not decode shows nothing, leaves no decoded copy and
// keeps the record with its stream; a copy keeps it too.
TEST_F(BildobjekteTest, NichtDekodierbarerStromZeigtNichtsUndBleibt)
{
    // Three kinds of damage: no bytes at all, a valid signature followed by junk, and a real PNG
    // cut off after 60 bytes. The explicit 16 is the 8 signature bytes, 7 characters of text and
    // the terminating zero.
    const QByteArray kaputt[] = {QByteArray(), QByteArray("\x89PNG\r\n\x1a\n kaputt", 16),
                                 pngkodieren(testbild(0), 1).left(60)};
    for (const QByteArray &strom : kaputt) {
        const int32_t p = bitmapstromerzeugen(strom, 0, 0, 1, 0, 0, 1, 0);
        ASSERT_NE(p, 0);
        // The outputs start with values that differ from the expected ones, so the checks prove
        // that a failed read still writes them: the picture becomes null, transparent 0 and x2 1 *
        // 0.5.
        QImage bild(3, 3, QImage::Format_RGB32);
        uint8_t transparent = 9;
        double x1 = 5, y1 = 5, x2 = 5, y2 = 5, x3 = 5, y3 = 5;
        EXPECT_FALSE(bitmaplesen(p, x1, y1, x2, y2, x3, y3, bild, transparent));
        EXPECT_TRUE(bild.isNull());
        EXPECT_EQ(x2, 0.5);
        EXPECT_EQ(transparent, 0);
        bild = QImage(3, 3, QImage::Format_RGB32);
        EXPECT_FALSE(bitmapbildlesen(p, bild, transparent));
        EXPECT_TRUE(bild.isNull());
        EXPECT_EQ(record(p).cachegueltig, 0);
        EXPECT_FALSE(record(p).bildcache.has_value());
        EXPECT_EQ(record(p).pngstrom, strom);

        const int32_t kopie = bitmapkopieren(p);
        ASSERT_NE(kopie, 0);
        EXPECT_EQ(record(kopie).pngstrom, strom);
        EXPECT_FALSE(bitmapbildlesen(kopie, bild, transparent));
    }
}

TEST_F(BildobjekteTest, AlphamaskeSetzenLesenKopierenAbschalten)
{
    const int32_t bitmap = bitmaperzeugen(testbild(0), 0, 0, 1, 0, 0, 1, 0);
    // Switches the creation mode, so the same call now yields an object of type 39. The plain
    // bitmap therefore has to be created before this line.
    erzeugung.fuellbitmap = 1;
    const int32_t fuellung = bitmaperzeugen(testbild(0), 0, 0, 1, 0, 0, 1, 0);
    ASSERT_EQ(objekttyplesen(fuellung), 39);

    // Without a mask: flag 0 and the empty mask stream.
    QByteArray ziel("alter Inhalt");
    // Neither 0 nor 1, so the check below shows that the flag was really written.
    uint8_t mitmaske = 7;
    alphamaskekopieren(bitmap, ziel, mitmaske);
    EXPECT_EQ(mitmaske, 0);
    EXPECT_TRUE(ziel.isEmpty());
    EXPECT_FALSE(alphamaskepruefen(bitmap));
    QImage gelesen;
    EXPECT_FALSE(alphamaskelesen(bitmap, gelesen));

    QImage maske(5, 4, QImage::Format_RGB32);
    maske.fill(qRgb(40, 40, 40));
    maske.setPixel(2, 1, qRgb(255, 255, 255));
    for (int32_t p : {bitmap, fuellung})
        alphamaskesetzen(p, maske);
    EXPECT_TRUE(alphamaskepruefen(bitmap));
    EXPECT_FALSE(alphamaskepruefen(fuellung)); // fill bitmaps never count
    EXPECT_EQ(record(bitmap).transparent, 1);
    // "BM" is the BMP signature: masks are stored as BMP, unlike the picture itself, which is PNG.
    EXPECT_TRUE(record(bitmap).maskenstrom.startsWith("BM"));

    ASSERT_TRUE(alphamaskelesen(bitmap, gelesen));
    EXPECT_EQ(gelesen.size(), QSize(5, 4));
    EXPECT_EQ(gelesen.pixel(2, 1), qRgb(255, 255, 255));
    alphamaskekopieren(bitmap, ziel, mitmaske);
    EXPECT_EQ(mitmaske, 1);
    EXPECT_EQ(ziel, record(bitmap).maskenstrom);

    // Switched off: flags 0, the stream is kept and still loads.
    alphamaskesetzen(bitmap, QImage());
    EXPECT_FALSE(alphamaskepruefen(bitmap));
    EXPECT_EQ(record(bitmap).mitmaske, 0);
    EXPECT_EQ(record(bitmap).transparent, 0);
    EXPECT_FALSE(record(bitmap).maskenstrom.isEmpty());
    QImage wieder;
    // alphamaskelesen goes by the stored stream, whereas alphamaskepruefen reports the mask as
    // off.
    ASSERT_TRUE(alphamaskelesen(bitmap, wieder));
    EXPECT_EQ(wieder.pixel(2, 1), qRgb(255, 255, 255));
    alphamaskekopieren(bitmap, ziel, mitmaske);
    EXPECT_EQ(mitmaske, 0);
    // Flag and stream are copied independently, so here a non-empty stream arrives with flag 0.
    // Whether a mask is active must be read from the flag, not from the stream being non-empty.
    EXPECT_EQ(ziel, record(bitmap).maskenstrom);
}

TEST_F(BildobjekteTest, EckenUndTransparenzLesenUndSetzen)
{
    const int32_t p = bitmaperzeugen(testbild(0), 2, 4, 6, 8, 10, 12, 0);
    // Unlike creation, this setter stores the corners unscaled: -1 is read back as -1, not -0.5.
    bitmappositionsetzen(p, -1, -2, -3, -4, -5, -6);
    bitmaptransparentsetzen(p, 1);
    double w[6] = {};
    uint8_t transparent = 0;
    bitmapattributelesen(p, w[0], w[1], w[2], w[3], w[4], w[5], transparent);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w[i], -(i + 1.0)) << i;
    EXPECT_EQ(transparent, 1);
    EXPECT_EQ(record(p).cachegueltig, 0); // the picture was not touched
    double v[6] = {};
    bitmappositionlesen(p, v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(v[5], -6.0);

    const int32_t m = metafileerzeugen(0, QByteArray("EMF"), 1, 2, 3, 4, 5, 6);
    metafilepositionsetzen(m, 7, 8, 9, 10, 11, 12);
    const tmetafiledaten &meta = *recordlesen<tmetafiledaten>(m);
    // Metafile corners are likewise stored as given, so 7 stays 7.0 despite the zoom factor.
    EXPECT_EQ(meta.x1, 7.0);
    EXPECT_EQ(meta.y3, 12.0);
}

// Pictures with an alpha channel come out in 24 bits per pixel, drawn onto
// white where they are transparent.
TEST_F(BildobjekteTest, BildMitAlphakanalKommtAuf24BitUeberWeiss)
{
    QImage bild(4, 4, QImage::Format_ARGB32);
    // Qt::transparent is black with alpha 0. Merely dropping the alpha channel would turn pixel
    // (0, 0) black, so the white expected below proves the blending, while the opaque black pixel
    // (1, 1) must stay black.
    bild.fill(Qt::transparent);
    bild.setPixel(1, 1, qRgba(0, 0, 0, 255));
    const int32_t p = bitmaperzeugen(bild, 0, 0, 1, 0, 0, 1, 0);
    QImage gelesen;
    uint8_t transparent = 0;
    ASSERT_TRUE(bitmapbildlesen(p, gelesen, transparent));
    EXPECT_EQ(gelesen.format(), QImage::Format_RGB888);
    EXPECT_EQ(gelesen.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(gelesen.pixel(1, 1), qRgb(0, 0, 0));
}

} // namespace

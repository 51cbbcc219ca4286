// Gradient polygons, metafile objects and the exact copies of bitmap and
// metafile entries.
#include <gtest/gtest.h>

#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"

namespace {

// Creates gradient polygons, metafiles and bitmaps through the kernel's creators, then reads the
// stored records back to check scaling, point counts and copies. SetUp fixes the global state the
// creators draw on: zoom 4, origin (-10, 30), active folie 6 and planteil 9. Polygon points go
// through zoom and origin, so x = 1 is stored as 1 * 4 - 10 = -6, while the corners of bitmaps and
// metafiles take the zoom alone. A copy lands at speicher.objektanzahl + 1, so that counter is
// also the insertion point, which a test can move back to insert in the middle.
class ObjektkopienTest : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        // Has to come before the assignments below, so that nothing the initialisation clears can
        // undo them.
        systemkerninitialisieren();
        global.zoomfaktor = 4.0;
        speicher.ursprungx = -10;
        speicher.ursprungy = 30;
        global.aktivefolie = 6;
        global.aktiverplanteil = 9;
        global.linienstil = 5;
        global.stift = 3;
    }
    static void punktefuellen(int32_t anzahl)
    {
        // Starts at 1 because the input points are 1-based, while xwerte and ywerte in the record
        // start at 0: point 20 ends up at index 19.
        for (int32_t i = 1; i <= anzahl; ++i) {
            speicher.punktex[i] = i;
            speicher.punktey[i] = -i;
        }
    }
    static QImage bild(QRgb farbe)
    {
        QImage b(6, 5, QImage::Format_RGB32);
        b.fill(farbe);
        return b;
    }
};

TEST_F(ObjektkopienTest, VerlaufUeberZweiPolygoneNimmtBeidePunktzahlen)
{
    // For these three kinds punktzahl comes from verlaufpunktanzahl (20) and teilpunktzahl from
    // punktanzahl (12). Both the points and the count are set again in each round because a
    // successful creation resets punktanzahl to 0.
    for (uint8_t art : {7, 57, 107}) {
        punktefuellen(20);
        speicher.punktanzahl = 12;
        erzeugung.verlaufpunktanzahl = 20;
        const int32_t p = verlaufpolygonerzeugen(art, 0x01, 0x02, 0, 0);
        ASSERT_NE(p, 0);
        const Tpolygondaten &v = *recordlesen<Tpolygondaten>(p);
        EXPECT_EQ(objekttyplesen(p), 6);
        EXPECT_EQ(v.punktzahl, 20) << int(art);
        EXPECT_EQ(v.teilpunktzahl, 12) << int(art);
        EXPECT_EQ(v.xwerte.size(), 21u);
        // Point 20 is (20, -20), so x = 20 * 4 - 10 = 70 and y = -20 * 4 + 30 = -50.
        EXPECT_EQ(v.xwerte[19], 20 * 4.0 - 10);
        EXPECT_EQ(v.ywerte[19], -20 * 4.0 + 30);
        EXPECT_EQ(speicher.punktanzahl, 0);
    }
}

TEST_F(ObjektkopienTest, VerlaufNimmtSonstPunktanzahlUndKodiertDieArt)
{
    struct Fall
    {
        uint8_t art, hls, gegenuhrzeigersinn;
        uint8_t erwartet;
    };
    // The stored kind carries the two flags: hls alone adds 50 (3 becomes 53), hls with
    // gegenuhrzeigersinn adds 150 (3 becomes 153, 1 becomes 151). Without hls the direction has no
    // effect, so 3 stays 3.
    const Fall faelle[] = {{3, 0, 0, 3}, {3, 0, 1, 3}, {3, 1, 0, 53}, {3, 1, 1, 153}, {1, 1, 1, 151}};
    for (const Fall &fall : faelle) {
        punktefuellen(5);
        speicher.punktanzahl = 5;
        // A decoy: kinds 1 and 3 count their points by punktanzahl, so punktzahl has to come out
        // as 5 and not 99.
        erzeugung.verlaufpunktanzahl = 99;
        const int32_t p = verlaufpolygonerzeugen(fall.art, 0x112233, 0x445566, fall.hls, fall.gegenuhrzeigersinn);
        ASSERT_NE(p, 0);
        const Tpolygondaten &v = *recordlesen<Tpolygondaten>(p);
        EXPECT_EQ(v.verlaufart, fall.erwartet);
        EXPECT_EQ(v.punktzahl, 5);
        EXPECT_EQ(v.teilpunktzahl, 0);
        EXPECT_EQ(v.farbe, 0x112233u);
        EXPECT_EQ(v.verlaufendfarbe, 0x445566u);
        EXPECT_EQ(v.folie, 6);
        EXPECT_EQ(v.planteil, 9);
        EXPECT_EQ(v.transparenz, 0);
        EXPECT_EQ(v.xwerte[0], -6.0);
        EXPECT_EQ(speicher.punktanzahl, 0);
    }
}

TEST_F(ObjektkopienTest, VerlaufOhnePunkteErzeugtNichts)
{
    speicher.punktanzahl = 0;
    EXPECT_EQ(verlaufpolygonerzeugen(2, 0, 0, 0, 0), 0);
    // Kind 7 is counted by verlaufpunktanzahl, so the zero has to sit in the other counter this
    // time. A refused creation keeps the 5 collected points, unlike a successful one, which resets
    // punktanzahl.
    speicher.punktanzahl = 5;
    erzeugung.verlaufpunktanzahl = 0;
    EXPECT_EQ(verlaufpolygonerzeugen(7, 0, 0, 0, 0), 0);
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(speicher.geaendert, 0);
    EXPECT_EQ(speicher.punktanzahl, 5);
}

TEST_F(ObjektkopienTest, MetafileWirdSkaliertUndKopieGleichtDerQuelle)
{
    // The length is given because the data holds zero bytes, at which a length-less construction
    // would stop. The 14 bytes are 4 binary ones, 9 characters of text and the literal's closing
    // zero.
    const QByteArray strom("\x01\x00\x00\x00 metafile", 14);
    const int32_t m = metafileerzeugen(0, strom, 1, 2, 3, 4, 5, 6);
    ASSERT_EQ(m, 1);
    EXPECT_EQ(objekttyplesen(m), 38);
    tmetafiledaten &quelle = *recordlesen<tmetafiledaten>(m);
    EXPECT_EQ(quelle.x1, 4.0); // no origin
    EXPECT_EQ(quelle.y3, 24.0);
    EXPECT_EQ(quelle.metafilestrom, strom);
    EXPECT_EQ(quelle.folie, 6);
    EXPECT_EQ(quelle.planteil, 9);

    // Corners that do not survive a trip through the zoom and back.
    quelle.x2 = 0.1;
    quelle.y2 = 1.0 / 3.0;
    // Differs from the active folie 6 and planteil 9, so the copy shows whether it took these
    // values from the source or from the global state.
    quelle.folie = 1;
    quelle.planteil = 2;
    global.zoomfaktor = 3.0;
    const int32_t k = metafilekopieren(m);
    ASSERT_EQ(k, 2);
    EXPECT_EQ(objekttyplesen(k), 38);
    const tmetafiledaten &kopie = *recordlesen<tmetafiledaten>(k);
    EXPECT_EQ(kopie.x2, 0.1);
    EXPECT_EQ(kopie.y2, 1.0 / 3.0);
    EXPECT_EQ(kopie.y3, 24.0);
    EXPECT_EQ(kopie.metafilestrom, strom);
    EXPECT_EQ(kopie.folie, 1);
    EXPECT_EQ(kopie.planteil, 2);
    EXPECT_NE(recordlesen<tmetafiledaten>(m), recordlesen<tmetafiledaten>(k));
}

TEST_F(ObjektkopienTest, BitmapkopieBehaeltArtStroemeUndLaesstDenCacheLeer)
{
    // Makes bitmaperzeugen store kind 39; without it the same call stores kind 16, as the
    // insertion test below shows.
    erzeugung.fuellbitmap = 1;
    const int32_t p = bitmaperzeugen(bild(qRgb(9, 8, 7)), 1, 2, 3, 4, 5, 6, 1);
    ASSERT_EQ(objekttyplesen(p), 39);
    QImage maske(3, 3, QImage::Format_RGB32);
    maske.fill(Qt::white);
    alphamaskesetzen(p, maske);
    QImage gelesen;
    uint8_t transparent = 0;
    ASSERT_TRUE(bitmapbildlesen(p, gelesen, transparent)); // source has a decoded copy
    const tbilddaten &quelle = *recordlesen<tbilddaten>(p);
    // Held as separate values, since quelle refers to the live record and comparing it with itself
    // later would prove nothing.
    const QByteArray png = quelle.pngstrom;
    const QByteArray maskenstrom = quelle.maskenstrom;

    const int32_t k = bitmapkopieren(p);
    ASSERT_EQ(k, 2);
    EXPECT_EQ(objekttyplesen(k), 39);
    const tbilddaten &kopie = *recordlesen<tbilddaten>(k);
    EXPECT_EQ(kopie.pngstrom, png);
    EXPECT_EQ(kopie.maskenstrom, maskenstrom);
    EXPECT_EQ(kopie.mitmaske, 1);
    EXPECT_EQ(kopie.transparent, 1);
    EXPECT_EQ(kopie.x1, 4.0);
    EXPECT_EQ(kopie.y3, 24.0);
    EXPECT_EQ(kopie.folie, 6);
    EXPECT_EQ(kopie.planteil, 9);
    EXPECT_EQ(kopie.cachegueltig, 0);
    EXPECT_FALSE(kopie.bildcache.has_value());
    // The source is unchanged, and changing the copy leaves the source alone.
    EXPECT_EQ(quelle.cachegueltig, 1);
    EXPECT_EQ(quelle.pngstrom, png);
    ASSERT_TRUE(bitmapersetzen(k, bild(qRgb(1, 1, 1))));
    EXPECT_EQ(quelle.pngstrom, png);
    ASSERT_TRUE(bitmapbildlesen(p, gelesen, transparent));
    EXPECT_EQ(gelesen.pixel(0, 0), qRgb(9, 8, 7));
}

// Inserting in the middle puts the new entry at objektanzahl + 1 and moves the
// stored entries behind it up with their kind, slot, stamps and flags.
TEST_F(ObjektkopienTest, EinfuegenInDerMitteSchiebtDenRest)
{
    const int32_t a = bitmaperzeugen(bild(qRgb(1, 2, 3)), 0, 0, 1, 0, 0, 1, 0);
    const int32_t b = metafileerzeugen(0, QByteArray("M"), 0, 0, 1, 0, 0, 1);
    for (int32_t p : {a, b}) {
        erstellschrittsetzen(p, 2);
        tauschschrittsetzen(p, 0);
    }
    auswahlsetzen(b, 1);
    fixierungsetzen(b, 1);
    // Moves the insertion point behind the bitmap while eintraggesamt stays 2, so the next
    // creation pushes the metafile from position 2 to 3.
    speicher.objektanzahl = 1;
    const int32_t k = bitmapkopieren(a);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(speicher.eintraggesamt, 3);
    EXPECT_EQ(objekttyplesen(2), 16);
    EXPECT_EQ(objekttyplesen(3), 38);
    // This is the slot in the metafile table, not a position. The entry moved, its record did not,
    // so the slot is still 1.
    EXPECT_EQ(speicher.objektindex[3], 1);
    EXPECT_EQ(erstellschrittlesen(3), 2);
    EXPECT_EQ(auswahllesen(3), 1);
    EXPECT_EQ(fixierunglesen(3), 1);
    EXPECT_EQ(recordlesen<tbilddaten>(2)->pngstrom, recordlesen<tbilddaten>(1)->pngstrom);

    speicher.objektanzahl = 1;
    // The source itself moves during this call: the copy takes position 2, the bitmap copy goes to
    // 3 and the source from 3 to 4. The copy must still hold the source's stream "M".
    const int32_t m = metafilekopieren(3);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(objekttyplesen(2), 38);
    EXPECT_EQ(objekttyplesen(3), 16);
    EXPECT_EQ(objekttyplesen(4), 38);
    EXPECT_EQ(recordlesen<tmetafiledaten>(2)->metafilestrom, QByteArray("M"));
}

TEST_F(ObjektkopienTest, KopieEinesFalschenEintragsErzeugtNichts)
{
    // The line's slot 1 is an index into the line table. bitmapkopieren has to go by the entry's
    // kind, because the slot number alone does not tell the tables apart.
    const int32_t linie = linieerzeugen(0, 0, 0, 0, 1, 1, 0);
    EXPECT_EQ(bitmapkopieren(linie), 0);
    EXPECT_EQ(speicher.objektanzahl, 1);
}

} // namespace

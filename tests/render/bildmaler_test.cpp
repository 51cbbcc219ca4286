// The raster-image painter: where the straight path puts an upright picture
// (one pixel left of its corner, cropped to the surface), the turned and
// mirrored pictures through the working image, the key colour by canvas and
// transparency, the working image's budget, the alpha mask, the tint of
// selected and the grey of inactive pictures, and pictures that cannot be
// drawn in the walk.
#include <gtest/gtest.h>

#include <QImage>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"
#include "render/bildmaler.h"

namespace bildmaler_test {

constexpr uint32_t weiss = 0xFFFFFF;

// Colour value (red low) of a canvas pixel.
uint32_t farbe(const QImage &bild, int x, int y)
{
    return qrgbinfarbe(bild.pixel(x, y) & 0xFFFFFFu);
}

// A picture of 4 x 2 pixels, each of its own colour: column j, row r has red
// 10 + 40 j, green 20 + 100 r, blue 7.
QImage musterbild()
{
    QImage b(4, 2, QImage::Format_RGB888);
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < 4; ++j)
            b.setPixel(j, r, qRgb(10 + 40 * j, 20 + 100 * r, 7));
    return b;
}
uint32_t musterfarbe(int j, int r)
{
    return uint32_t(10 + 40 * j) | (uint32_t(20 + 100 * r) << 8) | (7u << 16);
}

class BildmalerTest : public Zeichnungstest
{
protected:
    QImage flaeche{100, 80, QImage::Format_RGB32};

    void SetUp() override
    {
        Zeichnungstest::SetUp();
        flaeche.fill(Qt::white);
        global.transparenzanzeigen = 1;
        global.bitmapssichtbar = 1;
        global.planteilfolie[1] = 1;
        global.liniensichtbar = 1;
    }
    void malen(double p1x, double p1y, double p2x, double p2y, double p3x, double p3y, QImage bild = musterbild(),
               uint8_t transparent = 0, Zeichenziel ziel = Zeichenziel::bildpuffer, int32_t position = 0)
    {
        Leinwandbild l(&flaeche);
        DrawBitmapObject(l, ziel, position, p1x, p1y, p2x, p2y, p3x, p3y, bild, transparent);
    }
};

// --- Where the picture lands -----------------------------------------------------

TEST_F(BildmalerTest, BildpixelLandenAnIhremPlatz)
{
    struct Fall
    {
        const char *name;
        double p1x, p1y, p2x, p2y, p3x, p3y;
        // canvas pixel -> picture pixel (j, r), or -1: white
        std::vector<std::tuple<int, int, int, int>> erwartet;
    };
    const Fall faelle[] = {
        // Straight: one pixel left of the rounded corner.
        {"aufrecht", 10, 10, 14, 10, 10, 12, {{9, 10, 0, 0}, {12, 11, 3, 1}, {13, 10, -1, 0}, {10, 12, -1, 0}}},
        {"gestreckt", 20, 20, 28, 20, 20, 24, {{19, 20, 0, 0}, {20, 22, 0, 1}, {26, 23, 3, 1}, {27, 20, -1, 0}}},
        // Less than half a pixel off upright is still upright.
        {"fastaufrecht", 10.4, 10, 14, 10.3, 10.2, 12, {{9, 10, 0, 0}, {12, 11, 3, 1}}},
        // Left part outside: the picture starts at -2; column 0 is scaled x 3.
        {"linksbeschnitten", -2, 30, 6, 30, -2, 34, {{0, 30, 1, 0}, {4, 33, 3, 1}, {5, 30, -1, 0}}},
        // Right and bottom beyond the surface.
        {"rechtsuntenbeschnitten", 96, 76, 104, 76, 96, 84, {{95, 76, 0, 0}, {99, 79, 2, 0}}},
        // Turned by 90 degrees: rows run to the left, columns downward.
        {"gedreht", 30, 40, 30, 44, 28, 40,
         {{29, 40, 0, 0}, {29, 43, 3, 0}, {28, 40, 0, 1}, {28, 43, 3, 1}, {30, 40, -1, 0}, {27, 40, -1, 0}}},
        // Mirrored left to right: the turned path, no shift by one pixel.
        {"gespiegelt", 54, 50, 50, 50, 54, 52, {{53, 50, 0, 0}, {50, 50, 3, 0}, {53, 51, 0, 1}, {54, 50, -1, 0}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        flaeche.fill(Qt::white);
        malen(f.p1x, f.p1y, f.p2x, f.p2y, f.p3x, f.p3y);
        for (const auto &[x, y, j, r] : f.erwartet)
            EXPECT_EQ(farbe(flaeche, x, y), j < 0 ? weiss : musterfarbe(j, r)) << x << "," << y;
    }
}

// A turned picture half outside the surface is cut before the blit; the part
// on the surface looks as without the cuts.
TEST_F(BildmalerTest, BeschnittenesGedrehtesBildSiehtAusWieUnbeschnitten)
{
    QImage bild(100, 100, QImage::Format_RGB888);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            bild.setPixel(x, y, qRgb(x < 50 ? 200 : 20, y < 50 ? 180 : 40, (x / 25 + y / 25) % 2 ? 90 : 240));
    // A square of 300 px turned by about 37 degrees, reaching far beyond the
    // top-left of the 100 x 80 surface. Drawn again onto a large surface
    // shifted by 500 px, where nothing is cut.
    const double p[6] = {-150, -40, 90, -220, 30, 200};
    malen(p[0], p[1], p[2], p[3], p[4], p[5], bild);
    QImage gross(1000, 1000, QImage::Format_RGB32);
    gross.fill(Qt::white);
    {
        Leinwandbild l(&gross);
        QImage kopie = bild;
        DrawBitmapObject(l, Zeichenziel::bildpuffer, 0, p[0] + 500, p[1] + 500, p[2] + 500, p[3] + 500, p[4] + 500,
                         p[5] + 500, kopie, 0);
    }
    int abweichend = 0;
    for (int y = 0; y < flaeche.height(); ++y)
        for (int x = 0; x < flaeche.width(); ++x)
            abweichend += farbe(flaeche, x, y) != farbe(gross, x + 500, y + 500) ? 1 : 0;
    EXPECT_LT(abweichend, flaeche.width() * flaeche.height() * 3 / 100);
    EXPECT_NE(farbe(flaeche, 50, 40), weiss); // the surface is covered
}

// --- Key colour and budget, seen in the copy the painter makes -------------------

TEST_F(BildmalerTest, SchluesselfarbeNachLeinwandUndTransparenz)
{
    QImage bild = musterbild();
    struct Fall
    {
        const char *name;
        bool gedreht;
        uint8_t transparent;
        Zeichenziel ziel;
        std::optional<uint32_t> schluessel;
        std::optional<uint32_t> erwartet; // nothing: an opaque copy
    };
    const Fall faelle[] = {
        {"aufrecht deckend", false, 0, Zeichenziel::rueckpuffer, {}, {}},
        {"aufrecht transparent", false, 1, Zeichenziel::rueckpuffer, {}, musterfarbe(0, 1)},
        {"gedreht deckend", true, 0, Zeichenziel::rueckpuffer, {}, bildschluesselfarbe},
        {"gedreht deckend im Bildpuffer", true, 0, Zeichenziel::bildpuffer, {}, bildschluesselfarbe},
        // The printer gets the turned picture opaque, clipped to its parallelogram.
        {"gedreht deckend auf dem Drucker", true, 0, Zeichenziel::drucker, {}, {}},
        {"gedreht transparent", true, 1, Zeichenziel::rueckpuffer, {}, musterfarbe(0, 1)},
        {"gedreht mit Schluessel", true, 1, Zeichenziel::rueckpuffer, weiss, weiss},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Leinwandaufzeichnung l(QSize(200, 200));
        QImage kopie = bild;
        if (f.gedreht)
            DrawBitmapObject(l, f.ziel, 0, 50, 10, 90, 40, 20, 50, kopie, f.transparent, f.schluessel);
        else
            DrawBitmapObject(l, f.ziel, 0, 10, 10, 50, 10, 10, 30, kopie, f.transparent, f.schluessel);
        if (f.erwartet) {
            ASSERT_EQ(l.anzahl(Aufrufart::bildtransparentkopieren), 1);
            EXPECT_EQ(l.letzter(Aufrufart::bildtransparentkopieren)->farbe, *f.erwartet);
            EXPECT_EQ(l.anzahl(Aufrufart::bildkopieren), 0);
        } else {
            EXPECT_EQ(l.anzahl(Aufrufart::bildtransparentkopieren), 0);
            EXPECT_EQ(l.anzahl(Aufrufart::bildkopieren), 1);
        }
    }
}

// The metafile export takes the whole picture as one blit through the three
// rounded corners.
TEST_F(BildmalerTest, MetafileExportNimmtEinenParallelogrammBlit)
{
    Leinwandaufzeichnung l(QSize(200, 200));
    QImage bild = musterbild();
    DrawBitmapObject(l, Zeichenziel::metafile, 0, 10.5, 10, 50, 20, 11.5, 30, bild, 1);
    ASSERT_EQ(l.folge(), QStringList{"parallelogrammkopieren"});
    const auto *a = l.letzter(Aufrufart::parallelogrammkopieren);
    EXPECT_EQ(a->punkte, (std::vector<QPoint>{{10, 10}, {50, 20}, {12, 30}}));
    EXPECT_EQ(a->quellgroesse, QSize(4, 2));
}

// The working image stays within 7,168,000 bytes: larger boxes are blitted
// at 1 / f and stretched back.
TEST_F(BildmalerTest, ArbeitsbildBleibtImSpeicherrahmen)
{
    struct Fall
    {
        double kante;     // the diamond's bounding box is kante x kante
        int arbeitsgroesse; // width and height of the working image
        int ziel;         // width and height it is drawn at
    };
    const Fall faelle[] = {{1000, 1001, 1001}, {1545, 1546, 1546}, {1546, 1406, 1547}, {2000, 1539, 2001}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.kante);
        Leinwandaufzeichnung l(QSize(2100, 2100));
        QImage bild(50, 50, QImage::Format_RGB888);
        bild.fill(Qt::darkGreen);
        const double h = f.kante / 2;
        DrawBitmapObject(l, Zeichenziel::rueckpuffer, 0, h, 0, f.kante, h, 0, h, bild, 0);
        ASSERT_EQ(l.anzahl(Aufrufart::bildtransparentkopieren), 1);
        const auto *a = l.letzter(Aufrufart::bildtransparentkopieren);
        EXPECT_EQ(a->quellgroesse, QSize(f.arbeitsgroesse, f.arbeitsgroesse));
        EXPECT_EQ(a->rechteck, (Pixelrechteck{0, 0, f.ziel, f.ziel}));
    }
}

// A turned picture so large that even the cut box is beyond the integer
// range draws its frame instead, and nothing else.
TEST_F(BildmalerTest, GedrehtesBildJenseitsDesRahmensZeichnetNurDenRahmen)
{
    Leinwandaufzeichnung l(QSize(100, 80));
    QImage bild(100, 100, QImage::Format_RGB888);
    bild.fill(Qt::red);
    DrawBitmapObject(l, Zeichenziel::rueckpuffer, 0, -1e11, 40, 1e11, 40, -1e11 + 1e9, 1e11, bild, 0);
    EXPECT_EQ(l.anzahl(Aufrufart::bildtransparentkopieren), 0);
    EXPECT_EQ(l.anzahl(Aufrufart::bildkopieren), 0);
    EXPECT_EQ(l.anzahl(Aufrufart::liniezu), 1); // the top edge crosses the surface
    EXPECT_EQ(l.stift().farbe, Stift{}.farbe);
}

// --- Alpha mask ----------------------------------------------------------------------

TEST_F(BildmalerTest, AlphaAusDemRotkanalDerMaske)
{
    QImage bild(2, 1, QImage::Format_RGB888);
    bild.fill(Qt::black);
    QImage maske(2, 1, QImage::Format_RGB888);
    maske.setPixel(0, 0, qRgb(255, 0, 0)); // opaque
    maske.setPixel(1, 0, qRgb(0, 255, 255)); // transparent, whatever green and blue say
    const int32_t p = bitmaperzeugen(bild, 0, 0, 2, 0, 0, 1, 1);
    ASSERT_GT(p, 0);
    alphamaskesetzen(p, maske);

    struct Fall
    {
        const char *name;
        uint8_t transparent;
        uint8_t transparenzanzeigen;
        uint8_t art;
        uint32_t links, rechts; // the canvas pixels under the picture
    };
    const Fall faelle[] = {
        // Opacity 255 of black over white: Round(255 * 0 / 256) = 0; opacity 0:
        // Round(255 * 255 / 256) = 254.
        {"mit Maske", 1, 1, 16, 0x000000, 0xFEFEFE},
        // Without the mask the bottom-left colour, black, is transparent.
        {"Transparenz ausgeschaltet", 1, 0, 16, weiss, weiss},
        {"Fuellbild", 1, 1, 39, weiss, weiss},
        {"nicht transparent", 0, 1, 16, 0x000000, 0x000000},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        flaeche.fill(Qt::white);
        global.transparenzanzeigen = f.transparenzanzeigen;
        objekttypsetzen(p, f.art);
        // The straight path and a mirrored one through the working image.
        malen(11, 5, 13, 5, 11, 6, bild, f.transparent, Zeichenziel::bildpuffer, p);
        EXPECT_EQ(farbe(flaeche, 10, 5), f.links);
        EXPECT_EQ(farbe(flaeche, 11, 5), f.rechts);
        malen(32, 5, 30, 5, 32, 6, bild, f.transparent, Zeichenziel::bildpuffer, p);
        EXPECT_EQ(farbe(flaeche, 31, 5), f.links);
        EXPECT_EQ(farbe(flaeche, 30, 5), f.rechts);
    }
}

// --- Tint and grey --------------------------------------------------------------------

TEST_F(BildmalerTest, EinfaerbenUndAusgrauenNachHelligkeit)
{
    struct Fall
    {
        int8_t modus; // markierungsfarbe; -1: grey-out
        QRgb vorher;
        QRgb nachher;
    };
    const Fall faelle[] = {
        {0, qRgb(255, 255, 255), qRgb(255, 254, 254)}, {0, qRgb(100, 100, 100), qRgb(200, 0, 0)},
        {1, qRgb(100, 100, 100), qRgb(0, 200, 0)},     {2, qRgb(200, 200, 200), qRgb(144, 144, 255)},
        {3, qRgb(100, 100, 100), qRgb(100, 100, 100)}, {0, qRgb(0, 0, 0), qRgb(0, 0, 0)},
        // 127 + Round(L / 2): 100 -> 177, 101 -> 177 (half to even), 103 -> 179.
        {-1, qRgb(100, 100, 100), qRgb(177, 177, 177)}, {-1, qRgb(101, 101, 101), qRgb(177, 177, 177)},
        {-1, qRgb(103, 103, 103), qRgb(179, 179, 179)}, {-1, qRgb(255, 0, 0), qRgb(165, 165, 165)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.modus) << " " << std::hex << f.vorher);
        QImage b(1, 1, QImage::Format_RGB888);
        b.setPixel(0, 0, f.vorher);
        if (f.modus < 0) {
            bildausgrauen(b);
        } else {
            global.markierungsfarbe = f.modus;
            bildeinfaerben(b);
        }
        EXPECT_EQ(b.pixel(0, 0) & 0xFFFFFFu, f.nachher & 0xFFFFFFu);
    }
}

TEST_F(BildmalerTest, AuswahlToentUndInaktiveEbeneGrautNurAufDemBildschirm)
{
    QImage grauesbild(2, 2, QImage::Format_RGB888);
    grauesbild.fill(QColor(100, 100, 100));
    const int32_t p = bitmaperzeugen(grauesbild, 0, 0, 2, 0, 0, 2, 0);
    ASSERT_GT(p, 0);
    global.planteilnamen[2] = QStringLiteral("Ebene 2");

    constexpr uint32_t eigen = 0x646464;   // its own grey 100
    constexpr uint32_t getoent = 0x0000C8; // 2 L in the red ramp
    constexpr uint32_t grau = 0xB1B1B1;    // 127 + Round(L / 2)
    struct Fall
    {
        const char *name;
        Zeichenziel ziel;
        uint8_t markiert;
        uint8_t bitmapbefehleaktiv;
        int8_t markierungsfarbe;
        uint8_t planteil;
        uint8_t grauplanteile;
        uint32_t erwartet;
    };
    const Fall faelle[] = {
        {"markiert mit anderen", Zeichenziel::rueckpuffer, 1, 0, 0, 1, 0, getoent},
        {"einzig markiertes Bild", Zeichenziel::rueckpuffer, 1, 1, 0, 1, 0, eigen},
        {"Markierfarbe keine", Zeichenziel::rueckpuffer, 1, 0, 3, 1, 0, eigen},
        {"markiert auf dem Drucker", Zeichenziel::drucker, 1, 0, 0, 1, 0, eigen},
        {"markiert im Bildpuffer", Zeichenziel::bildpuffer, 1, 0, 0, 1, 0, eigen},
        {"inaktive Ebene grau", Zeichenziel::zeichenflaeche, 0, 0, 0, 2, 1, grau},
        {"aktive Ebene", Zeichenziel::rueckpuffer, 0, 0, 0, 1, 1, eigen},
        {"inaktive Ebene ohne Grau", Zeichenziel::rueckpuffer, 0, 0, 0, 2, 0, eigen},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        speicher.objektmarkiert[p] = f.markiert;
        speicher.auswahlvorhanden = f.markiert;
        objektfarben.bitmapbefehleaktiv = f.bitmapbefehleaktiv;
        global.markierungsfarbe = f.markierungsfarbe;
        objektfarben.grauplanteile = f.grauplanteile;
        recordlesen<tbilddaten>(p)->planteil = f.planteil;
        QImage bild = grauesbild;
        Leinwandaufzeichnung l(QSize(100, 80));
        DrawBitmapObject(l, f.ziel, p, 10, 10, 12, 10, 10, 12, bild, 0);
        EXPECT_EQ(qrgbinfarbe(bild.pixel(0, 0) & 0xFFFFFFu), f.erwartet);
    }
    // The grey of a dark pixel is visibly grey.
    QImage dunkel(1, 1, QImage::Format_RGB888);
    dunkel.fill(Qt::black);
    bildausgrauen(dunkel);
    EXPECT_EQ(dunkel.pixel(0, 0) & 0xFFFFFFu, 0x7F7F7Fu);
}

// --- In the walk -----------------------------------------------------------------------

// A picture whose stream does not decode shows its frame; the redraw goes on
// with the next entry. Hidden pictures draw nothing.
TEST_F(BildmalerTest, UnlesbaresBildZeigtSeinenRahmenUndDerAufbauGehtWeiter)
{
    const int32_t kaputt = bitmapstromerzeugen(QByteArray("\x89PNG kaputt", 11), 10, 10, 30, 10, 10, 20, 0);
    ASSERT_GT(kaputt, 0);
    Zeichnungsbau::gestempelt(kaputt);
    const int32_t gut = bitmaperzeugen(musterbild(), 50, 10, 54, 10, 50, 12, 0);
    Zeichnungsbau::gestempelt(gut);
    Leinwandbild l(&flaeche);
    bildaufbauen(l, Zeichenziel::bildpuffer, 1, speicher.objektanzahl, 0, 0, 100, 80, 0, 0, 100, 80, 1.0, 100);
    EXPECT_EQ(farbe(flaeche, 20, 10), 0u); // top edge of the frame
    EXPECT_EQ(farbe(flaeche, 10, 15), 0u); // left edge
    EXPECT_EQ(farbe(flaeche, 20, 15), weiss);
    EXPECT_EQ(farbe(flaeche, 49, 10), musterfarbe(0, 0)); // the next picture

    flaeche.fill(Qt::white);
    bildaufbau.bitmapsausblenden = 1;
    bildaufbauen(l, Zeichenziel::bildpuffer, 1, speicher.objektanzahl, 0, 0, 100, 80, 0, 0, 100, 80, 1.0, 100);
    EXPECT_EQ(farbe(flaeche, 20, 10), weiss);
    EXPECT_EQ(farbe(flaeche, 49, 10), weiss);
}

} // namespace bildmaler_test

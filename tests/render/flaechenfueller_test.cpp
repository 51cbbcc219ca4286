// The area filler: outline only, the clip to the target with its exceptions,
// the border width and the pens beyond the table, the transparent blend, the
// texture tile with its size and quarter turns, textures that name no
// picture, the hatch with background, visibility and size rules, the
// pattern held between figures and reloaded, damaged pattern files, a
// polygon of 20,000 points, and a golden image of the fills together.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>
#include <vector>

#include "gemeinsam/vergleichsbild.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/konstruktion/kurvenpunkte.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"
#include "render/flaechenfueller.h"
#include "render/linienmaler.h"
#include "malerleinwand.h"

namespace flaechenfueller_test {
namespace {

constexpr uint32_t gruen = 0x00FF00;
constexpr uint32_t weiss = 0xFFFFFF;
const QString kennzahl = QStringLiteral("12345678");

// 26 lines: family 1 with one line of the given direction and spacing, and
// family 2 the same when richtung2 is given.
QByteArray musterdatei(int richtung, const char *abstand, int richtung2 = -1)
{
    // abstand is text with a decimal comma and goes into the file as given, so a test can also
    // write a spacing that is no number. A second direction that is not given is written as -1.
    QByteArray d = "0\r\n" + QByteArray::number(richtung) + ";" + QByteArray::number(richtung2) +
                   ";90;135;30;60;\r\n";
    for (int f = 1; f <= 6; ++f) {
        // Family 1 is always switched on, family 2 only with a direction of 0 or more; both get
        // the same spacing. Six blocks of four lines and the two lines before them make the 26.
        const bool aktiv = f == 1 || (f == 2 && richtung2 >= 0);
        d += aktiv ? "1;0;0;0;0;\r\n" + QByteArray(abstand) + ";5,00;5,00;5,00;5,00;\r\n"
                   : QByteArray("0;0;0;0;0;\r\n5,00;5,00;5,00;5,00;5,00;\r\n");
        d += "0;0;0;0;0;\r\n0;0;0;0;0;\r\n";
    }
    return d;
}

class Flaechenfueller : public Malertest
{
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with a folder of its
    // own, and a pattern rewritten in one test does not reach the next. The folder is deleted with
    // the object.
    QTemporaryDir ordner;

    void SetUp() override
    {
        Malertest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        global.schraffurkennzahl = kennzahl;
        // Both pattern folders are the same directory. The slash at the end is needed because
        // ablegen appends the file name directly, and the path must be set before the first
        // ablegen below.
        global.schraffurstandardpfad = ordner.path() + QLatin1Char('/');
        global.schraffurzeichnungspfad = ordner.path() + QLatin1Char('/');
        global.schraffurensichtbar = 1;
        darstellbarkeit.bildbreite = 200;
        darstellbarkeit.bildhoehe = 200;
        // 0.25 mm per pixel, so a pattern spacing of 2,50 mm comes out as 10 pixels.
        bildaufbau.bildmassstab = 0.25;
        bildaufbau.figurmassstab = 1;
        global.stiftfarbenanzeigen = 1;
        ablegen("Waagerecht", musterdatei(0, "2,50"));
        ablegen("Senkrecht", musterdatei(90, "2,50"));
    }
    void ablegen(const char *name, const QByteArray &inhalt)
    {
        QFile datei(global.schraffurstandardpfad + name + "()" + kennzahl + ".ZSC");
        // Truncation lets a test replace a pattern under the same name. A failed assertion here
        // leaves only this helper, not the test that calls it.
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
    }
    // The filler takes its points from the shared arrays in speicher, which are filled from index
    // 1: punkte[0] goes to index 1. Each call overwrites the figure before it, and the returned
    // count includes the closing point.
    static int32_t puffern(const std::vector<QPointF> &punkte)
    {
        for (size_t i = 0; i < punkte.size(); ++i) {
            speicher.punktex[static_cast<long long>(i) + 1] = punkte[i].x();
            speicher.punktey[static_cast<long long>(i) + 1] = punkte[i].y();
        }
        return static_cast<int32_t>(punkte.size());
    }
    // Left, top, right and bottom in pixels, y downwards. The first corner is repeated to close
    // the figure, which gives five points; some tests recognise the outline by that number.
    static std::vector<QPointF> rechteck(double l, double o, double r, double u)
    {
        return {{l, o}, {r, o}, {r, u}, {l, u}, {l, o}};
    }
    // Buffers the points and calls the filler, with blau as border colour throughout. A style of
    // -1 or 0 fills, one above 0 draws the outline only. The pen number comes last here but before
    // the style in the real call.
    static void fuellen(Leinwand &l, const std::vector<QPointF> &punkte, int16_t stil = -1, uint32_t farbe = rot,
                        const QString &schraffur = QString(), uint8_t rand = 0, uint8_t transparenz = 0,
                        int16_t stift = 0)
    {
        flaechefuellen(l, puffern(punkte), stift, stil, farbe, schraffur, rand, blau, transparenz);
    }
    // The form in which a figure names its hatch: "Waagerecht" becomes Waagerecht()12345678, which
    // is the file name used by ablegen without folder and ending.
    static QString name(const char *n) { return QString::fromUtf8(n) + QStringLiteral("()") + kennzahl; }
    // Texture 1 of the drawing: a green source of the size, unturned.
    static void gruenetextur(int breite, int hoehe)
    {
        QImage quelle(breite, hoehe, QImage::Format_RGB32);
        quelle.fill(Qt::green);
        // The list is replaced, and texture numbers count from 1, so number 1 is its first
        // picture.
        global.texturbilder = {quelle};
        bildaufbau.texturnummer = 1;
        bildaufbau.texturdrehung = 0;
    }
    // Hatch lines: the two-point strokes.
    static int schraffurlinien(const Leinwandaufzeichnung &l)
    {
        int n = 0;
        for (const auto *a : l.alle(Aufrufart::linienzug))
            n += a->punkte.size() == 2;
        return n;
    }
};

TEST_F(Flaechenfueller, UmrissNurMitStilUeberNull)
{
    Leinwandaufzeichnung l;
    // A texture and a hatch are both set to show that a style above 0 overrides them: only the
    // five-point outline in the figure's colour is left.
    bildaufbau.texturnummer = 1;
    global.texturbilder.append(QImage(4, 4, QImage::Format_RGB32));
    fuellen(l, rechteck(10, 10, 90, 90), 3, rot, name("Waagerecht"));
    EXPECT_EQ(l.anzahl(Aufrufart::vieleck), 0);
    ASSERT_EQ(l.anzahl(Aufrufart::linienzug), 1);
    const auto *zug = l.letzter(Aufrufart::linienzug);
    EXPECT_EQ(zug->punkte.size(), 5u);
    EXPECT_EQ(zug->stift.farbe, rot);
}

TEST_F(Flaechenfueller, ZuschnittAufDasZielMitSaum)
{
    struct Fall
    {
        const char *name;
        uint8_t makro, export_, liste;
        int32_t zielbreite; // 0: no render gave a target size yet
        bool geschnitten;
    } const faelle[] = {
        {"Bildschirm", 0, 0, 0, 200, true},
        {"Makromalmodus", 1, 0, 0, 200, false},
        {"Export", 0, 1, 0, 200, false},
        {"Schraffurliste", 0, 0, 1, 200, false},
        {"vor jedem Bildaufbau", 0, 0, 0, 0, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        bildaufbau.objektzeichnenaus = f.makro;
        kurvenmaler.exportlaeuft = f.export_;
        linienmaler.schraffurvorschau = f.liste;
        darstellbarkeit.bildbreite = f.zielbreite;
        Leinwandaufzeichnung l;
        fuellen(l, rechteck(-1000, 20, 3000, 5000), 0);
        const auto *v = l.letzter(Aufrufart::vieleck);
        ASSERT_NE(v, nullptr);
        int32_t links = 0, rechts = 0, unten = 0;
        for (QPoint p : v->punkte) {
            links = std::min(links, p.x());
            rechts = std::max(rechts, p.x());
            unten = std::max(unten, p.y());
        }
        // The clip leaves a margin of 50 pixels round the target of 200, hence -50 and 250.
        // Without the clip the figure keeps its own extent.
        EXPECT_EQ(links, f.geschnitten ? -50 : -1000);
        EXPECT_EQ(rechts, f.geschnitten ? 250 : 3000);
        EXPECT_EQ(unten, f.geschnitten ? 250 : 5000);
    }
}

TEST_F(Flaechenfueller, RandbreiteUndStifteAusserhalbDerTabelle)
{
    bildaufbau.stiftpixelbreiten[0] = 1;
    bildaufbau.stiftpixelbreiten[5] = 4;
    struct Fall
    {
        int16_t stift;
        uint8_t farbenanzeigen, pixelfuellung;
        int32_t breite;
    } const faelle[] = {
        {5, 1, 0, 4}, {5, 0, 0, 1}, {500, 1, 0, 1}, {-3, 1, 0, 1}, {0, 0, 1, 2}, {5, 1, 1, 4},
    };
    // Pen 5 takes its 4 pixels from the table only when pen colours are shown; otherwise, and for
    // pens 500 and -3 outside the table, the width is 1. With pixel filling on, 1 becomes 2 but 4
    // stays 4, so it works as a lower limit.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.stift);
        global.stiftfarbenanzeigen = f.farbenanzeigen;
        linienmaler.pixelfuellungaktiv = f.pixelfuellung;
        Leinwandaufzeichnung l;
        fuellen(l, rechteck(10, 10, 90, 90), -1, rot, QString(), 1, 0, f.stift);
        const auto *v = l.letzter(Aufrufart::vieleck);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->stift.breite, f.breite);
        EXPECT_EQ(v->stift.farbe, blau);
    }
}

TEST_F(Flaechenfueller, TransparenteFuellungMischtMitDemZiel)
{
    struct Fall
    {
        const char *name;
        uint32_t grund;
        uint8_t t;
        bool kratzbild; // the render's scratch picture exists (a render runs)
        QRgb innen;
    } const faelle[] = {
        // round((255 * 128 + 255 * 127) / 256) = 254, round(255 * 127 / 256) = 127
        {"halb auf weiss", weiss, 128, true, qRgb(254, 127, 127)},
        {"voll auf schwarz", 0, 255, true, qRgb(254, 0, 0)},
        {"schwach auf weiss", weiss, 1, true, qRgb(254, 253, 253)},
        {"ausserhalb eines Bildaufbaus deckend", weiss, 128, false, qRgb(255, 0, 0)},
    };
    // The weights t and 255 - t are divided by 256, not 255, so even a channel equal in figure and
    // ground drops from 255 to 254. With t = 1 on white, green and blue are 255 * 254 / 256,
    // rounded to 253.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        QImage bild(100, 100, QImage::Format_RGB32);
        bild.fill(farbeinqcolor(f.grund));
        // The blend needs this scratch picture; with an empty one the figure is filled opaquely,
        // as the last row expects.
        bildaufbau.transparenzbild = f.kratzbild ? QImage(100, 100, QImage::Format_BGR888) : QImage();
        Leinwandbild l(&bild);
        // A triangle: its box holds pixels outside it.
        fuellen(l, {{10, 10}, {90, 10}, {10, 90}, {10, 10}}, -1, rot, QString(), 0, f.t);
        // (20, 20) lies in the triangle. (80, 80) lies in its box but beyond the slanted edge x +
        // y = 100, and (95, 20) lies beside the box; both must keep the ground.
        EXPECT_EQ(bild.pixel(20, 20), f.innen);
        EXPECT_EQ(bild.pixel(80, 80), farbeinqcolor(f.grund).rgb());
        EXPECT_EQ(bild.pixel(95, 20), farbeinqcolor(f.grund).rgb());
    }
}

TEST_F(Flaechenfueller, TransparenteFigurLinksOderObenAusserhalbLaesstDasZiel)
{
    QImage bild(100, 100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const QImage vorher = bild;
    bildaufbau.transparenzbild = QImage(100, 100, QImage::Format_BGR888);
    Leinwandbild l(&bild);
    linienmaler.schraffurvorschau = 1; // no clip
    // The boxes end at x = -5 and y = -5, so no pixel of either figure lies on the picture. With
    // the clip off, the negative coordinates reach the blending itself.
    fuellen(l, rechteck(-40, 10, -5, 60), -1, rot, QString(), 0, 128);
    fuellen(l, rechteck(10, -40, 60, -5), -1, rot, QString(), 0, 128);
    EXPECT_EQ(bild, vorher);
}

TEST_F(Flaechenfueller, TexturKachelGroesseUndVierteldrehungen)
{
    // Source 2 x 1: left half green, right half red.
    QImage quelle(2, 1, QImage::Format_RGB32);
    quelle.setPixel(0, 0, qRgb(0, 255, 0));
    quelle.setPixel(1, 0, qRgb(255, 0, 0));
    global.texturbilder = {quelle};
    bildaufbau.texturnummer = 1;
    bildaufbau.bildmassstab = 1.0;
    bildaufbau.texturfaktor = 25; // 64 mm x 25 % = 16 pixels wide, 8 high
    const QRgb g = qRgb(0, 255, 0), r = qRgb(255, 0, 0);
    struct Fall
    {
        int16_t drehung;
        int breite, hoehe; // tile
        QRgb obenlinks, obenrechts, untenlinks;
    } const faelle[] = {
        {0, 16, 8, g, r, g},    {45, 8, 16, g, g, r},  {-270, 8, 16, g, g, r}, {135, 16, 8, r, g, r},
        {200, 8, 16, r, r, g},  {-90, 8, 16, r, r, g}, {90, 8, 16, g, g, r},
    };
    // Angles between the quarters go up to the next one: 45 is drawn as 90, 135 as 180, and 200 as
    // 270 although 180 is nearer. Negative angles count the other way, so -270 equals 90 and -90
    // equals 270. At odd quarters the tile's sides swap, from 16 x 8 to 8 x 16.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.drehung);
        bildaufbau.texturdrehung = f.drehung;
        QImage bild(64, 64, QImage::Format_RGB32);
        bild.fill(Qt::white);
        Leinwandbild l(&bild);
        fuellen(l, rechteck(0, 0, 64, 64));
        // Tiled from the canvas origin: the same pixel one tile further.
        for (QPoint p : {QPoint(1, 1), QPoint(f.breite - 2, 1), QPoint(1, f.hoehe - 2)}) {
            EXPECT_EQ(bild.pixel(p), bild.pixel(p + QPoint(f.breite, 0)));
            EXPECT_EQ(bild.pixel(p), bild.pixel(p + QPoint(0, f.hoehe)));
        }
        EXPECT_EQ(bild.pixel(1, 1), f.obenlinks);
        EXPECT_EQ(bild.pixel(f.breite - 2, 1), f.obenrechts);
        EXPECT_EQ(bild.pixel(1, f.hoehe - 2), f.untenlinks);
    }
}

TEST_F(Flaechenfueller, TexturKachelGrenzen)
{
    struct Fall
    {
        int breite, hoehe;   // source
        double massstab;
        uint8_t faktor;
        // Width after all limits. Before them it is 64 mm times the factor in percent, divided by
        // the scale: 64 / 0.01 = 6400 in the second row. That source is four times as high as
        // wide, so the height is held at 4096 and the width follows as 1024.
        int kachelbreite;
    } const faelle[] = {
        {10, 10, 0.001, 100, 4096}, // 64,000 pixels wide: held at 4096
        {1, 4, 0.01, 100, 1024},    // 6400 wide, 25,600 high: narrowed to 4096 x 1/4
        {10, 10, 1000.0, 1, 2},     // below 2 pixels
        {10, 10, 0.0, 100, 4096},   // no scale: the largest tile
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.kachelbreite);
        gruenetextur(f.breite, f.hoehe);
        bildaufbau.bildmassstab = f.massstab;
        bildaufbau.texturfaktor = f.faktor;
        Leinwandaufzeichnung l(QSize(100, 100));
        l.zustandaufzeichnen(true);
        fuellen(l, rechteck(0, 0, 50, 50));
        const auto *p = l.letzter(Aufrufart::vieleck);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->pinsel.bild.width(), f.kachelbreite);
        EXPECT_EQ(p->stift.stil, Stiftstil::keiner);
    }
}

// "Texturen auf 64 KB begrenzen" holds printer tiles at 147 pixels and fills
// the polygon's box (widened by a border wider than 1) through a clip of the
// polygon, then sets the clip box from before again. Other targets, and the
// printer without the limit, keep 4096 and draw the polygon with the brush.
TEST_F(Flaechenfueller, TexturgrenzeAufDemDrucker)
{
    struct Fall
    {
        const char *name;
        Zeichenziel ziel;
        uint8_t grenze;
        int quellbreite, quellhoehe;
        uint8_t rand;
        // For the source of 1 x 4 the height is held at 147, and the width follows as 147 / 4 =
        // 36.75, rounded to 37.
        int kachelbreite;
        bool geklippt;
    } const faelle[] = {
        {"Drucker", Zeichenziel::drucker, 1, 10, 10, 0, 147, true},
        {"Drucker, hohe Quelle", Zeichenziel::drucker, 1, 1, 4, 0, 37, true},
        {"Drucker mit breitem Rand", Zeichenziel::drucker, 1, 10, 10, 1, 147, true},
        {"Drucker ohne Grenze", Zeichenziel::drucker, 0, 10, 10, 0, 4096, false},
        {"Bildschirm", Zeichenziel::rueckpuffer, 1, 10, 10, 0, 4096, false},
    };
    // Pen 2 is the one passed to fuellen below. With the border on, its 3 pixels widen the
    // triangle's box from 20, 20, 80, 70 to 17, 17, 83, 73.
    bildaufbau.stiftpixelbreiten[2] = 3;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        gruenetextur(f.quellbreite, f.quellhoehe);
        bildaufbau.texturfaktor = 100;
        bildaufbau.bildmassstab = 0.01; // 6400 pixels wide before the limits
        bildaufbau.zeichenziel = f.ziel;
        bildaufbau.texturgrenze = f.grenze;
        Leinwandaufzeichnung l(QSize(100, 100));
        l.clipregionsetzen(Leinwandregion::rechteck(5, 5, 95, 95));
        l.zustandaufzeichnen(true);
        // The clip set for the test is removed from the record, so the two clip calls expected
        // below are the filler's own: one for the polygon and one to restore the box.
        l.leeren();
        fuellen(l, {{20, 20}, {80, 20}, {50, 70}, {20, 20}}, -1, rot, QString(), f.rand, 0, 2);
        const auto *box = l.letzter(Aufrufart::rechteckfuellen);
        const auto *vieleck = l.letzter(Aufrufart::vieleck);
        ASSERT_EQ(box != nullptr, f.geklippt);
        ASSERT_EQ(vieleck != nullptr, !f.geklippt);
        const Leinwandaufruf *fuellung = f.geklippt ? box : vieleck;
        EXPECT_EQ(fuellung->pinsel.bild.width(), f.kachelbreite);
        if (f.geklippt) {
            const int saum = f.rand == 1 ? 3 : 0;
            EXPECT_EQ(box->rechteck, (Pixelrechteck{20 - saum, 20 - saum, 80 + saum, 70 + saum}));
            EXPECT_TRUE(box->clipvorhanden);
            const auto clips = l.alle(Aufrufart::clipregionsetzen);
            ASSERT_EQ(clips.size(), 2u);
        }
        EXPECT_EQ(l.clipbox(), (Pixelrechteck{5, 5, 95, 95}));
    }

    // On a picture the box fills only the polygon.
    bildaufbau.zeichenziel = Zeichenziel::drucker;
    bildaufbau.texturgrenze = 1;
    gruenetextur(4, 4);
    QImage bild(100, 100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild l(&bild);
    fuellen(l, {{20, 20}, {80, 20}, {50, 70}, {20, 20}});
    EXPECT_EQ(bild.pixel(50, 30), qRgb(0, 255, 0));
    // At y = 60 the triangle runs only from x = 44 to 56.
    EXPECT_EQ(bild.pixel(22, 60), qRgb(255, 255, 255)); // in the box, beside the triangle
    ASSERT_TRUE(l.clipregion());
    EXPECT_TRUE(l.clipregion()->enthaelt(22, 60)); // the clip is the whole picture again
}

TEST_F(Flaechenfueller, TexturnummerOhneBildFuelltSchlicht)
{
    global.texturbilder = {QImage(4, 4, QImage::Format_RGB32), QImage()};
    // The list has two entries: 2 names the empty picture, 3 is the first number beyond the end,
    // 32767 is the largest int16_t, and -5 lies below the list.
    for (int16_t nummer : {int16_t(2), int16_t(3), int16_t(32767), int16_t(-5)}) {
        SCOPED_TRACE(nummer);
        bildaufbau.texturnummer = nummer;
        Leinwandaufzeichnung l;
        fuellen(l, rechteck(10, 10, 90, 90));
        const auto *v = l.letzter(Aufrufart::vieleck);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->pinsel.bild.isNull());
        EXPECT_EQ(v->pinsel.farbe, rot);
        EXPECT_EQ(v->pinsel.stil, Pinselstil::voll);
    }
}

TEST_F(Flaechenfueller, SchraffurMitHintergrundUndRand)
{
    geometriezugriff.ausgabehintergrund = 1;
    geometriezugriff.ausgabehintergrundfarbe = gruen;
    struct Fall
    {
        const char *name;
        std::vector<QPointF> punkte;
        uint8_t sichtbar, raender;
        Zeichenziel ziel;
        uint8_t export_;
        // Hidden hatches lose their lines and their border unless borders are shown, the target is
        // the printer or a file export runs. A figure only two pixels high gets neither as well,
        // while with exportlaeuft set a width of two pixels is enough.
        bool schraffiert; // lines and border drawn
        uint8_t dateiexport = 0;
    } const faelle[] = {
        {"sichtbar", rechteck(10, 10, 90, 90), 1, 0, Zeichenziel::rueckpuffer, 0, true},
        {"ausgeblendet", rechteck(10, 10, 90, 90), 0, 0, Zeichenziel::rueckpuffer, 0, false},
        {"ausgeblendet mit Rändern", rechteck(10, 10, 90, 90), 0, 1, Zeichenziel::rueckpuffer, 0, true},
        {"ausgeblendet auf dem Drucker", rechteck(10, 10, 90, 90), 0, 0, Zeichenziel::drucker, 0, true},
        {"zwei Pixel hoch", rechteck(10, 10, 90, 12), 1, 0, Zeichenziel::rueckpuffer, 0, false},
        {"zwei Pixel breit im Export", rechteck(10, 10, 12, 90), 1, 0, Zeichenziel::rueckpuffer, 1, true},
        {"ausgeblendet im Dateiexport", rechteck(10, 10, 90, 90), 0, 0, Zeichenziel::rueckpuffer, 0, true, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        global.schraffurensichtbar = f.sichtbar;
        global.randanzeigen = f.raender;
        bildaufbau.zeichenziel = f.ziel;
        kurvenmaler.exportlaeuft = f.export_;
        bildaufbau.dateiexportlaeuft = f.dateiexport;
        Leinwandaufzeichnung l;
        fuellen(l, f.punkte, -1, rot, name("Waagerecht"), 1);
        // The background always.
        const auto *v = l.letzter(Aufrufart::vieleck);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->pinsel.farbe, gruen);
        EXPECT_EQ(schraffurlinien(l) > 0, f.schraffiert);
        const auto *zug = l.letzter(Aufrufart::linienzug);
        // The border must be the last polyline: five points in blau, drawn after the hatch lines.
        // Where no hatch is expected, the last polyline must not be such a border.
        EXPECT_EQ(zug != nullptr && zug->punkte.size() == 5 && zug->stift.farbe == blau, f.schraffiert);
    }
}

TEST_F(Flaechenfueller, MusterBleibtUndWirdNeuGelesen)
{
    // Draws the figure with the given hatch and tells from the two-point strokes whether
    // horizontal and vertical lines appeared, in this order. This shows which content of a pattern
    // file is in use.
    const auto richtungen = [&](const QString &schraffur) {
        Leinwandaufzeichnung l;
        fuellen(l, rechteck(10, 10, 90, 90), -1, rot, schraffur);
        int waagerecht = 0, senkrecht = 0;
        for (const auto *a : l.alle(Aufrufart::linienzug)) {
            waagerecht += a->punkte.size() == 2 && a->punkte[0].y() == a->punkte[1].y();
            senkrecht += a->punkte.size() == 2 && a->punkte[0].x() == a->punkte[1].x();
        }
        return std::pair(waagerecht > 0, senkrecht > 0);
    };
    EXPECT_EQ(richtungen(name("Waagerecht")), std::pair(true, false));
    // A single blank draws with the pattern held.
    EXPECT_EQ(richtungen(QStringLiteral(" ")), std::pair(true, false));
    // The file changes: read again only when the redraw asks for it.
    ablegen("Waagerecht", musterdatei(90, "2,50"));
    EXPECT_EQ(richtungen(name("Waagerecht")), std::pair(true, false));
    // The flag works once: the next fill reads the file again and sets it back to 0.
    flaechenfueller.schraffurneuladen = 1;
    EXPECT_EQ(richtungen(name("Waagerecht")), std::pair(false, true));
    EXPECT_EQ(flaechenfueller.schraffurneuladen, 0);
    // Figures alternating between patterns read each file once per render.
    EXPECT_EQ(richtungen(name("Senkrecht")), std::pair(false, true));
    // The file now holds horizontal lines. Going to the other pattern and back still gives
    // vertical ones, so the contents of both are kept, not just those of the last one used.
    ablegen("Senkrecht", musterdatei(0, "2,50"));
    richtungen(name("Waagerecht"));
    EXPECT_EQ(richtungen(name("Senkrecht")), std::pair(false, true));
    // Forgetting drops what was kept, so the following fills read the files again and the new
    // content of Senkrecht appears.
    schraffurenvergessen(); // the next render
    richtungen(name("Waagerecht"));
    EXPECT_EQ(richtungen(name("Senkrecht")), std::pair(true, false));
}

TEST_F(Flaechenfueller, DrehungInGanzenGrad)
{
    bildaufbau.schraffurwinkel = 12.7f; // 13 degrees
    Leinwandaufzeichnung l;
    fuellen(l, rechteck(10, 10, 190, 190), -1, rot, name("Waagerecht"));
    int gezaehlt = 0;
    for (const auto *a : l.alle(Aufrufart::linienzug)) {
        if (a->punkte.size() != 2)
            continue;
        const QPoint d = a->punkte[1] - a->punkte[0];
        // Strokes cut short at the figure's edge are left out: their ends are whole pixels, and an
        // error of one pixel turns a line of 100 pixels by about 0.6 degrees, a shorter one by
        // more.
        if (std::hypot(d.x(), d.y()) < 100)
            continue;
        // y grows downwards, hence the minus. The remainder by 180 in the next step makes both
        // drawing directions equal: -167 becomes 193 and then 13.
        const double winkel = std::atan2(-d.y(), d.x()) * 180 / std::numbers::pi;
        EXPECT_NEAR(std::fmod(winkel + 360, 180), 13.0, 1.0);
        ++gezaehlt;
    }
    // Without this count the test would also pass if no line were long enough to be measured.
    EXPECT_GT(gezaehlt, 5);
    // The pattern object keeps its stored direction.
    EXPECT_EQ(flaechenfueller.fuellschraffur->muster[1].richtung, 0);
}

TEST_F(Flaechenfueller, BeschaedigteMusterdateiFuelltSchlicht)
{
    QByteArray gekuerzt = musterdatei(0, "2,50");
    // The first two lines take 23 bytes and the switch line of family 1 another 12, so 40 bytes
    // end within its spacing line, just after the first value.
    gekuerzt.truncate(40);
    QByteArray keinezahl = musterdatei(0, "zwei");
    // The 26 lines are intact here; only the mass of characters after them makes the filler refuse
    // the pattern.
    QByteArray riesig = musterdatei(0, "2,50") + QByteArray(100000, ';');
    ablegen("Gekuerzt", gekuerzt);
    ablegen("Keinezahl", keinezahl);
    ablegen("Riesig", riesig);
    ablegen("Leer", QByteArray());
    ablegen("Winzig", musterdatei(0, "0,0000000001"));
    // Fehlt is never written, and the name with ../ points out of the pattern folder.
    for (const char *n : {"Gekuerzt", "Keinezahl", "Riesig", "Leer", "Fehlt", "../Waagerecht"}) {
        SCOPED_TRACE(n);
        for (int mal = 0; mal < 2; ++mal) { // the second time from the pattern held
            Leinwandaufzeichnung l;
            fuellen(l, rechteck(10, 10, 90, 90), -1, rot, name(n));
            EXPECT_EQ(schraffurlinien(l), 0);
            const auto *v = l.letzter(Aufrufart::vieleck);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->pinsel.farbe, rot);
        }
        // A good pattern after the damaged one hatches again.
        Leinwandaufzeichnung l;
        fuellen(l, rechteck(10, 10, 90, 90), -1, rot, name("Waagerecht"));
        EXPECT_GT(schraffurlinien(l), 0);
    }
    // A spacing far below a pixel is read but draws no lines.
    Leinwandaufzeichnung l;
    fuellen(l, rechteck(10, 10, 90, 90), -1, rot, name("Winzig"));
    EXPECT_EQ(schraffurlinien(l), 0);
}

TEST_F(Flaechenfueller, ZwanzigtausendPunkteFuellenUndSchraffieren)
{
    // A circle of 20,000 points reaching beyond the target on every side:
    // more than 8,192 points survive the clip.
    darstellbarkeit.bildbreite = 1000;
    darstellbarkeit.bildhoehe = 1000;
    std::vector<QPointF> kreis;
    for (int i = 0; i < 20000; ++i) {
        const double a = 2 * std::numbers::pi * i / 20000.0;
        // The circle runs from -60 to 1060. The clip at 50 pixels beyond the target cuts off four
        // caps and leaves roughly 15,000 of the points.
        kreis.emplace_back(500 + 560 * std::cos(a), 500 + 560 * std::sin(a));
    }
    kreis.push_back(kreis.front());
    for (const QString &schraffur : {QString(), name("Waagerecht")}) {
        SCOPED_TRACE(schraffur.toStdString());
        QImage bild(1000, 1000, QImage::Format_RGB32);
        bild.fill(Qt::white);
        Leinwandbild ziel(&bild);
        // The recorder passes the calls on to the picture, so strokes and pixels of the same fill
        // can both be checked.
        Leinwandaufzeichnung l(&ziel);
        fuellen(l, kreis, -1, rot, schraffur);
        // The filler leaves the number of points after the clip in this shared count.
        EXPECT_GT(speicher.punktanzahl, 8193);
        if (schraffur.isEmpty()) {
            EXPECT_EQ(bild.pixel(500, 500), qRgb(255, 0, 0));
            EXPECT_EQ(bild.pixel(5, 5), qRgb(255, 255, 255));
        } else {
            // 1000 pixels of height at a spacing of 10 give about 100 lines.
            EXPECT_GT(schraffurlinien(l), 90);
            EXPECT_EQ(bild.pixel(500, 10), qRgb(255, 0, 0)); // the first line: 2.5 mm at 4 px/mm
        }
    }
}

TEST_F(Flaechenfueller, Vergleichsbild)
{
    // The directions 45 and 135 cross at right angles; 2,00 mm are 8 pixels at the fixture's
    // scale.
    ablegen("Kreuz", musterdatei(45, "2,00", 135));
    QImage bild(240, 160, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild l(&bild);
    darstellbarkeit.bildbreite = 240;
    darstellbarkeit.bildhoehe = 160;
    // Needed for the last figure, which would otherwise come out opaque.
    bildaufbau.transparenzbild = QImage(240, 160, QImage::Format_BGR888);
    // Solid with a border.
    fuellen(l, {{10, 10}, {100, 10}, {70, 70}, {10, 60}, {10, 10}}, -1, 0xC08000, QString(), 1);
    // Hatched crosswise over a light background.
    geometriezugriff.ausgabehintergrund = 1;
    geometriezugriff.ausgabehintergrundfarbe = 0xE0F0FF;
    fuellen(l, {{130, 10}, {230, 10}, {230, 70}, {130, 70}, {130, 10}}, -1, 0x000080, name("Kreuz"), 1);
    geometriezugriff.ausgabehintergrund = 0;
    // Textured, turned a quarter.
    QImage ziegel(4, 2, QImage::Format_RGB32);
    ziegel.fill(qRgb(180, 60, 40));
    // The two light pixels sit unevenly in the source, so a wrong turn of the tile changes the
    // picture.
    ziegel.setPixel(3, 0, qRgb(230, 230, 230));
    ziegel.setPixel(1, 1, qRgb(230, 230, 230));
    global.texturbilder = {ziegel};
    bildaufbau.texturnummer = 1;
    bildaufbau.texturfaktor = 25;
    bildaufbau.texturdrehung = 90;
    // The change of scale must come after the hatch, whose spacing in pixels depends on it. The
    // tile is 16 pixels wide and 8 high before the turn, 8 x 16 after it.
    bildaufbau.bildmassstab = 1.0;
    fuellen(l, {{10, 90}, {100, 90}, {100, 150}, {10, 150}, {10, 90}});
    // Number 0 switches the texture off, so the next figure blends its own colour.
    bildaufbau.texturnummer = 0;
    // Transparent green across the texture's edge and the white.
    fuellen(l, {{80, 100}, {150, 80}, {180, 150}, {80, 100}}, -1, gruen, QString(), 0, 128);
    vergleichsbildpruefen(bild, QStringLiteral("flaechenfueller_vorlage.png"), 0, 0);
}

} // namespace
} // namespace flaechenfueller_test

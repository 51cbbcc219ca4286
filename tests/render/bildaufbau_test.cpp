// The picture build-up: which painter each kind reaches, what the draw test
// and the culling keep away from the painters, construction lines, end marks,
// anchor lines of polygons, a failing entry that is skipped with the canvas
// and shared values restored, the pen widths in pixels, the frame and the
// progress of the back buffer, sine and cosine in degrees, and a golden image
// of a fixture drawing.
#include <gtest/gtest.h>

#include "gemeinsam/vergleichsbild.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "render/bogenmaler.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "render/kurvenmaler.h"
#include "render/linienmaler.h"
#include "styles/linienstile.h"
#include "gemeinsam/meldeprotokoll.h"

namespace {

using Z = Zeichenziel;

constexpr int breite = 400;
constexpr int hoehe = 300;
constexpr double massstab = 0.25; // millimetres per pixel: 100 x 75 mm on the canvas

void zustandzuruecksetzen()
{
    programmzustandzuruecksetzen();
}

class BildaufbauTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zustandzuruecksetzen();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.zoomfaktor = 1.0;
        global.massstab = 100;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        for (int p = 1; p <= planteilmaximum; ++p)
            global.planteilfolie[p] = 1;
        global.liniensichtbar = 1;
        global.hilfsliniensichtbar = 1;
        global.markerpunktesichtbar = 1;
        global.flaechensichtbar = 1;
        global.schraffurensichtbar = 1;
        global.bemassungensichtbar = 1;
        global.bitmapssichtbar = 1;
        global.textesichtbar = 1;
        global.verlaeufesichtbar = 1;
        global.symbolesichtbar = 1;
        global.linienstilanzeige = 1;
        global.transparenzanzeigen = 1;
        global.stiftbreiten[1] = 0.25; // 1 pixel
        global.stiftbreiten[2] = 0.5;  // 2 pixels
        global.stiftbreiten[3] = 1.0;  // 4 pixels
        strichmusterruecksetzen();
    }
    void TearDown() override
    {
        meldewegezuruecksetzen();
        zustandzuruecksetzen();
    }

    static void stempeln(int32_t p, uint8_t stift, int16_t stil, uint8_t planteil = 1)
    {
        ASSERT_GT(p, 0);
        erstellschrittsetzen(p, 1);
        auto setzen = [&](auto *r) {
            ASSERT_NE(r, nullptr);
            r->stift = stift;
            r->linienstil = stil;
            r->planteil = planteil;
            r->folie = 1;
        };
        switch (objekttyplesen(p)) {
        case 1: case 11: case 12: setzen(recordlesen<tliniendaten>(p)); break;
        case 2: setzen(recordlesen<tbogendaten>(p)); break;
        case 4: setzen(recordlesen<Tbezierdaten>(p)); break;
        case 3: case 5: case 6: setzen(recordlesen<Tpolygondaten>(p)); break;
        default: break;
        }
    }
    // Coordinates in millimetres of the drawing.
    static int32_t linie(double x1, double y1, double x2, double y2, uint8_t stift = 1, int16_t stil = 1,
                         uint32_t farbe = 0, uint8_t planteil = 1)
    {
        const int32_t p = linieerzeugen(farbe, 0, x1, y1, x2, y2, 0);
        stempeln(p, stift, stil, planteil);
        return p;
    }
    static int32_t bogen(double mx, double my, double rx, double ry, float s, float e, float d, uint8_t stift = 1,
                         int16_t stil = 1, uint32_t farbe = 0)
    {
        const int32_t p = bogenerzeugen(farbe, 0, mx, my, rx, ry, s, e, d, 0);
        stempeln(p, stift, stil);
        return p;
    }
    static int32_t bezier(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          uint8_t stift = 1, int16_t stil = 1, uint32_t farbe = 0)
    {
        const int32_t p = beziererzeugen(farbe, 0, x1, y1, x2, y2, x3, y3, x4, y4, 0);
        stempeln(p, stift, stil);
        return p;
    }
    static void punktesetzen(std::initializer_list<std::pair<double, double>> punkte)
    {
        int i = 0;
        for (const auto &[x, y] : punkte) {
            ++i;
            speicher.punktex[i] = x;
            speicher.punktey[i] = y;
        }
        speicher.punktanzahl = i;
    }
    static int32_t spline(std::initializer_list<std::pair<double, double>> punkte, uint8_t art, uint8_t stift = 1,
                          int16_t stil = 1, uint32_t farbe = 0)
    {
        punktesetzen(punkte);
        global.linienstil = stil;
        const int32_t p = splineerzeugen(farbe, 0);
        stempeln(p, stift, stil);
        splineartsetzen(p, art);
        return p;
    }
    static int32_t polygon(std::initializer_list<std::pair<double, double>> punkte, uint8_t stift = 1,
                           int16_t stil = 1, uint32_t farbe = 0)
    {
        punktesetzen(punkte);
        global.linienstil = stil;
        const int32_t p = polygonerzeugen(farbe, 0);
        stempeln(p, stift, stil);
        return p;
    }

    static void rendern(Leinwand &leinwand, Z ziel = Z::bildpuffer, int32_t erster = 1, int32_t letzter = -1,
                        double mst = massstab, int32_t ursprungx = 0, int32_t ursprungy = 0)
    {
        if (letzter < 0)
            letzter = speicher.objektanzahl;
        bildaufbauen(leinwand, ziel, erster, letzter, ursprungx, ursprungy, breite, hoehe, 0, 0, breite, hoehe, mst,
                     global.massstab);
    }
    static int zeichenaufrufe(const Leinwandaufzeichnung &l)
    {
        int n = 0;
        for (const auto &a : l.aufrufe())
            n += zeichenaufruf(a.art) ? 1 : 0;
        return n;
    }
    // Drawing calls of the render of one entry alone.
    int aufrufevon(int32_t p, Z ziel = Z::bildpuffer)
    {
        Leinwandaufzeichnung l(QSize(breite, hoehe));
        rendern(l, ziel, p, p);
        return zeichenaufrufe(l);
    }
};

// --- Dispatch ---------------------------------------------------------------

TEST_F(BildaufbauTest, JedeArtErreichtIhrenMalerOderNichts)
{
    const int32_t l = linie(10, 10, 50, 10);
    const int32_t w = linie(10, 20, 50, 20);
    objekttypsetzen(w, 12);
    const int32_t s = linie(10, 30, 50, 30);
    objekttypsetzen(s, 11);
    const int32_t b = bogen(50, 40, 10, 10, 0, 360, 0);
    const int32_t p = polygon({{10, 50}, {30, 50}, {30, 60}});
    const int32_t fp = polygon({{40, 50}, {60, 50}, {60, 60}}, 1, -1, 255);

    struct Fall
    {
        const char *name;
        int32_t position;
        bool zeichnet;
    } faelle[] = {
        {"Linie", l, true},         {"Wandkante", w, true},        {"Wandlinie", s, false},
        {"Bogen", b, true},         {"Polygon", p, true},          {"Flaeche", fp, true},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(aufrufevon(f.position) > 0, f.zeichnet) << f.name;

    // Kinds whose painters come with later units draw nothing yet; unknown
    // kinds never; a text or comment entry without a text record neither,
    // nor a gradient entry whose record gives no gradient type.
    for (uint8_t typ : {uint8_t(6), uint8_t(7), uint8_t(17), uint8_t(18), uint8_t(99)}) {
        objekttypsetzen(l, typ);
        EXPECT_EQ(aufrufevon(l), 0) << int(typ);
    }
}

TEST_F(BildaufbauTest, KurvenGehenDurchDieEineKurvenroutine)
{
    const int32_t bz = bezier(10, 10, 20, 40, 60, 40, 80, 10, 2);
    const int32_t sp = spline({{10, 50}, {30, 70}, {50, 50}, {70, 70}}, 1, 2);
    for (int32_t p : {bz, sp}) {
        global.kurvenpunktanzahl = 0;
        Leinwandaufzeichnung l(QSize(breite, hoehe));
        rendern(l, Z::bildpuffer, p, p);
        EXPECT_GT(global.kurvenpunktanzahl, 4) << p;
        // The curve lies where its points were: from the first pixel point to the last.
        EXPECT_NEAR(global.kurvenpunktex[1], 40, 1e-9);
        EXPECT_EQ(global.kurvennurberechnen, 0);
    }
}

TEST_F(BildaufbauTest, ZurueckgenommeneUndVerborgeneEintraegeZeichnenNichts)
{
    global.planteilnamen[2] = "Zwei";
    const int32_t rueck = linie(10, 10, 50, 10);
    erstellschrittsetzen(rueck, 2); // created in a step above the current one
    const int32_t verborgen = linie(10, 20, 50, 20, 1, 1, 0, 2); // layer 2, only layer 1 shown
    const int32_t sichtbar = linie(10, 30, 50, 30);
    EXPECT_EQ(aufrufevon(rueck), 0);
    EXPECT_EQ(aufrufevon(verborgen), 0);
    EXPECT_GT(aufrufevon(sichtbar), 0);
    global.planteilmodus = 1;
    EXPECT_GT(aufrufevon(verborgen), 0);
}

TEST_F(BildaufbauTest, AusserhalbDesClipsNurAufDemDrucker)
{
    const int32_t p = linie(-50, -10, -20, -10); // left of and above the canvas
    EXPECT_EQ(aufrufevon(p, Z::bildpuffer), 0);
    EXPECT_EQ(aufrufevon(p, Z::multibild), 0);
    EXPECT_GT(aufrufevon(p, Z::drucker), 0);
    const int32_t b = bogen(-50, -50, 10, 10, 0, 360, 0);
    EXPECT_EQ(aufrufevon(b, Z::drucker), 0); // arcs are culled on every canvas
}

TEST_F(BildaufbauTest, KonstruktionslinieWirdZugeschnittenHilfslinieNicht)
{
    // Both ends beyond the left edge: a construction line (60..69) is still
    // drawn across the target, an auxiliary line (50..59) is culled.
    const int32_t konstruktion = linie(-40, 10, -20, 30, 3, 60, 0);
    const int32_t hilfslinie = linie(-40, 10, -20, 30, 3, 50, 0);
    EXPECT_EQ(aufrufevon(hilfslinie), 0);
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild ziel(&bild);
    Leinwandaufzeichnung l(&ziel);
    rendern(l, Z::bildpuffer, konstruktion, konstruktion);
    ASSERT_GT(zeichenaufrufe(l), 0);
    // The line y = x + 200 (pixels) crosses the canvas from (0, 200) to (100, 300).
    int getroffen = 0;
    for (int x = 0; x < 100; ++x)
        for (int d = -1; d <= 1; ++d)
            if ((bild.pixel(x, x + 200 + d) & 0xFFFFFF) != 0xFFFFFF) {
                ++getroffen;
                break;
            }
    EXPECT_GT(getroffen, 30);
}

// A target rendered in bands of 36 rows, each from the target's origin with
// the rows above it counted (zeilenversatz) and the target's whole height,
// gives the whole target's rows pixel for pixel: lines ending on half
// pixels just above the seams (at 0.3 mm per pixel, where a band's own
// origin would round them either way), a construction line cut to the
// target, a filled polygon reaching far beyond the bands (cut to the target
// and its margin, as the whole target cuts it), a circle and a curve across
// the seams. The bands are an even number of rows: halves round to the even
// neighbour, which an odd shift would move.
TEST_F(BildaufbauTest, BaenderSindDieZeilenDesGanzenZiels)
{
    constexpr double mst = 0.3;
    constexpr int band = 36;
    for (int j = 0; j < 8; ++j)
        linie(5 + 10 * j, 0.15 * (2 * (band * j + 35) + 1), 30 + 10 * j, 0.15 * (2 * (band * j + 49) + 1), 1, 1,
              0x2040A0);
    linie(-40, 10, -20, 30, 1, 60, 0x00A000);
    polygon({{60, 2}, {115, 30}, {100, 88}, {70, 60}}, 1, -1, 0x3050C0);
    bogen(60, 45, 20, 20, 0, 0, 0, 2);
    bezier(10, 80, 40, 10, 70, 150, 110, 20, 1, 1, 0xA02060);
    const auto zeichnen = [&](int zeilen, int versatz) {
        QImage bild(breite, zeilen, QImage::Format_RGB888);
        bild.fill(Qt::white);
        Leinwandbild l(&bild);
        bildaufbauen(l, Z::multibild, 1, speicher.objektanzahl, 0, 0, breite, hoehe, 0, -100, breite, zeilen + 100,
                     mst, global.massstab, versatz);
        return bild.convertToFormat(QImage::Format_RGB32);
    };
    const QImage ganz = zeichnen(hoehe, 0);
    int anders = 0, gemalt = 0;
    for (int k = 0; k * band < hoehe; ++k) {
        const QImage teil = zeichnen(band, k * band);
        for (int y = 0; y < band && k * band + y < hoehe; ++y)
            for (int x = 0; x < breite; ++x) {
                anders += teil.pixel(x, y) != ganz.pixel(x, k * band + y);
                gemalt += ganz.pixel(x, k * band + y) != qRgb(255, 255, 255);
            }
    }
    EXPECT_EQ(anders, 0);
    EXPECT_GT(gemalt, 5000);
}

TEST_F(BildaufbauTest, LinienendenAusserBeiMarkerpunkten)
{
    struct Fall
    {
        uint8_t anfang, ende;
        bool enden;
    } faelle[] = {{0, 0, false}, {0, 3, true}, {3, 0, true}, {25, 3, false}, {20, 5, false}};
    const int32_t ohne = linie(10, 40, 80, 40, 1);
    const int ohneaufrufe = aufrufevon(ohne);
    for (const auto &f : faelle) {
        const int32_t p = linie(10, 40, 80, 40, 1);
        pfeilesetzen(p, f.anfang, f.ende);
        EXPECT_EQ(aufrufevon(p) > ohneaufrufe, f.enden) << int(f.anfang) << "/" << int(f.ende);
    }
}

TEST_F(BildaufbauTest, AnkerlinienDesPolygonsWerdenAusgelassen)
{
    // Outline 10..90 x 10..70 mm, a hole 40..60 x 30..50 mm joined by the
    // anchor (10, 10) - (40, 30) there and back.
    const int32_t p = polygon({{10, 10}, {90, 10}, {90, 70}, {10, 70}, {10, 10}, {40, 30}, {40, 50}, {60, 50},
                               {60, 30}, {40, 30}, {10, 10}},
                              1, 1, 0);
    auto anker = [&](bool anzeigen) {
        global.funktion = anzeigen ? 144 : 0;
        bildaufbau.ankerlinienanzeigen = anzeigen ? 1 : 0;
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        bild.fill(Qt::white);
        Leinwandbild l(&bild);
        rendern(l, Z::bildpuffer, p, p);
        // Middle of the anchor: (25, 20) mm = (100, 80) px; an outline edge at (200, 40) px.
        EXPECT_NE(bild.pixel(200, 40) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_NE(bild.pixel(200, 200) & 0xFFFFFF, 0xFFFFFFu); // the hole's bottom edge
        return (bild.pixel(100, 80) & 0xFFFFFF) != 0xFFFFFF;
    };
    EXPECT_FALSE(anker(false));
    EXPECT_TRUE(anker(true));
}

TEST_F(BildaufbauTest, ZweifarbigesPolygonLaesstDenSchalterAus)
{
    const int32_t p = polygon({{10, 10}, {50, 10}, {50, 40}, {10, 40}});
    recordlesen<Tpolygondaten>(p)->zweifarbig = 1;
    recordlesen<Tpolygondaten>(p)->zweitfarbe = 255;
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    rendern(l, Z::bildpuffer, p, p);
    EXPECT_GT(zeichenaufrufe(l), 0);
    EXPECT_EQ(objektfarben.ausgabezweifarbig, 0);
}

// --- Style, colour and fill by canvas ------------------------------------------

std::set<uint32_t> stiftfarben(const Leinwandaufzeichnung &l)
{
    std::set<uint32_t> farben;
    for (const auto &a : l.aufrufe())
        if (zeichenaufruf(a.art))
            farben.insert(a.stift.farbe);
    return farben;
}

TEST_F(BildaufbauTest, BildschirmregelnNurAufDemBildschirm)
{
    const int32_t p = linie(10, 10, 80, 10, 1, 2, 0x0000FF);
    bildaufbau.blinkphase = 1;
    global.linienstilanzeige = 0; // every style but the auxiliary ones solid on screen
    Leinwandaufzeichnung schirm(QSize(breite, hoehe));
    rendern(schirm, Z::zeichenflaeche, p, p);
    Leinwandaufzeichnung papier(QSize(breite, hoehe));
    rendern(papier, Z::drucker, p, p);
    EXPECT_EQ(stiftfarben(schirm), std::set<uint32_t>{0xFFFFFF});
    EXPECT_EQ(stiftfarben(papier), std::set<uint32_t>{0x0000FF});
    // The dashes exist only on paper.
    auto punktzahl = [](const Leinwandaufzeichnung &l) {
        size_t n = 0;
        for (const auto &a : l.aufrufe())
            n += zeichenaufruf(a.art) ? a.punkte.size() : 0;
        return n;
    };
    EXPECT_GT(punktzahl(schirm), 0u);
    EXPECT_LT(punktzahl(schirm), punktzahl(papier));
}

TEST_F(BildaufbauTest, GefuellteFigurMitRandUndFuellungsschalter)
{
    const int32_t p = polygon({{10, 10}, {50, 10}, {50, 40}, {10, 40}}, 1, -1, 0x0000FF);
    auto *r = recordlesen<Tpolygondaten>(p);
    r->mitrand = 1;
    r->zweitfarbe = 0x00FF00;
    global.stiftfarbenanzeigen = 1; // the stored border colour, not the pen's
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    rendern(l, Z::multibild, p, p);
    const auto farben = stiftfarben(l);
    EXPECT_TRUE(farben.count(0x0000FF)) << "Füllung";
    EXPECT_TRUE(farben.count(0x00FF00)) << "Rand";

    // "Flächen" off with "Objektränder anzeigen": the border alone.
    global.flaechensichtbar = 0;
    global.randanzeigen = 1;
    Leinwandaufzeichnung m(QSize(breite, hoehe));
    rendern(m, Z::multibild, p, p);
    EXPECT_EQ(stiftfarben(m), std::set<uint32_t>{0x00FF00});
    // Without a border nothing is left.
    r->mitrand = 0;
    EXPECT_EQ(aufrufevon(p, Z::multibild), 0);
}

// Notes at its first drawing call whether the scratch picture exists and its size.
class Transparenzspion : public Leinwandaufzeichnung
{
public:
    using Leinwandaufzeichnung::Leinwandaufzeichnung;
    std::optional<QSize> groesse;

protected:
    void protokoll(Leinwandaufruf &&aufruf) override
    {
        if (!groesse && zeichenaufruf(aufruf.art))
            groesse = bildaufbau.transparenzbild.isNull() ? QSize() : bildaufbau.transparenzbild.size();
        Leinwandaufzeichnung::protokoll(std::move(aufruf));
    }
};

TEST_F(BildaufbauTest, HilfsbildNurWennTransparenzMoeglichIst)
{
    const int32_t deckend = polygon({{10, 10}, {50, 10}, {50, 40}}, 1, -1, 0x0000FF);
    const int32_t durchsichtig = polygon({{10, 50}, {50, 50}, {50, 70}}, 1, -1, 0x0000FF);
    recordlesen<Tpolygondaten>(durchsichtig)->transparenz = 128;
    struct Fall
    {
        const char *name;
        int32_t erster, letzter;
        Z ziel;
        QSize erwartet;
    } faelle[] = {
        {"einzeln deckend", deckend, deckend, Z::bildpuffer, QSize()},
        {"einzeln transparent", durchsichtig, durchsichtig, Z::bildpuffer, QSize(breite, hoehe)},
        {"Bereich", deckend, durchsichtig, Z::rueckpuffer, QSize(breite, hoehe)},
        {"Drucker", deckend, durchsichtig, Z::drucker, QSize(2, 2)},
        {"Metafile", deckend, durchsichtig, Z::metafile, QSize(2, 2)},
        {"sonstige", deckend, durchsichtig, Z::sonstiges, QSize(1, 1)},
    };
    for (const auto &f : faelle) {
        objektfarben.transparenzvorhanden = 1;
        Transparenzspion l(QSize(breite, hoehe));
        rendern(l, f.ziel, f.erster, f.letzter);
        ASSERT_TRUE(l.groesse) << f.name;
        EXPECT_EQ(*l.groesse, f.erwartet) << f.name;
        EXPECT_TRUE(bildaufbau.transparenzbild.isNull()) << f.name;
        EXPECT_EQ(objektfarben.transparenzvorhanden, f.ziel == Z::drucker ? 0 : 1) << f.name;
    }
}

// --- A failing entry ----------------------------------------------------------

// Fails the first drawing call in the colour to fail, after leaving the
// canvas in an XOR pen of width 9 and a hatched brush, as a painter broken
// half-way would.
class Bruchleinwand : public Leinwandaufzeichnung
{
public:
    using Leinwandaufzeichnung::Leinwandaufzeichnung;
    uint32_t bruchfarbe = 0x123456;
    int brueche = 0;

protected:
    void protokoll(Leinwandaufruf &&aufruf) override
    {
        const bool brechen = !innen_ && zeichenaufruf(aufruf.art) && aufruf.stift.farbe == bruchfarbe;
        Leinwandaufzeichnung::protokoll(std::move(aufruf));
        if (!brechen)
            return;
        innen_ = true;
        stiftsetzen(Stift{0x00FF00, 9, Stiftstil::strich, Stiftmodus::xoder});
        Pinsel p;
        p.stil = Pinselstil::kreuz;
        p.farbe = 0x00FF00;
        pinselsetzen(p);
        fuellmodussetzen(Fuellmodus::umlaufend);
        pfadbeginnen();
        innen_ = false;
        ++brueche;
        throw std::runtime_error("Malfehler");
    }

private:
    bool innen_ = false;
};

TEST_F(BildaufbauTest, FehlerhafterEintragWirdUebersprungenUndZustandWiederhergestellt)
{
    linie(10, 10, 50, 10, 2, 1, 0x0000FF);
    const int32_t kaputt = linie(10, 20, 50, 20, 3, 1, 0x123456);
    recordlesen<tliniendaten>(kaputt)->zweifarbig = 1;
    linie(10, 30, 50, 30, 1, 1, 0xFF0000);
    Bruchleinwand l(QSize(breite, hoehe));
    l.zustandaufzeichnen(true);
    rendern(l);
    EXPECT_EQ(l.brueche, 1);
    // The entry after the failing one draws in its own colour with a plain pen.
    std::vector<const Leinwandaufruf *> danach;
    for (const auto &a : l.aufrufe())
        if (zeichenaufruf(a.art) && a.stift.farbe == 0xFF0000)
            danach.push_back(&a);
    ASSERT_FALSE(danach.empty());
    for (const auto *a : danach) {
        EXPECT_EQ(a->stift.modus, Stiftmodus::kopieren);
        EXPECT_EQ(a->stift.breite, 1);
        EXPECT_EQ(a->stift.stil, Stiftstil::durchgezogen);
        EXPECT_FALSE(a->pfadoffen);
    }
    EXPECT_EQ(objektfarben.ausgabezweifarbig, 0);
    EXPECT_EQ(attributzugriff.zeichenlauf, 0);
    EXPECT_EQ(darstellbarkeit.ausgabemassstab, 0.0);
}

TEST_F(BildaufbauTest, LetzterFehlerhafterEintragHinterlaesstDenZustandDavor)
{
    linie(10, 10, 50, 10, 2, 1, 0x0000FF);
    linie(10, 20, 50, 20, 3, 1, 0x123456);
    Bruchleinwand l(QSize(breite, hoehe));
    rendern(l, Z::bildpuffer, 1, 1);
    const Stift vorher = l.stift();
    const Pinsel pinselvorher = l.pinsel();
    rendern(l, Z::bildpuffer, 2, 2);
    EXPECT_EQ(l.brueche, 1);
    EXPECT_EQ(l.stift(), vorher);
    EXPECT_TRUE(l.pinsel() == pinselvorher);
    EXPECT_EQ(l.fuellmodus(), Fuellmodus::alternierend);
    EXPECT_FALSE(l.pfadoffen());
}

// The state a failing entry found is kept from the last entry that changed
// it, past entries that were culled without touching the canvas.
TEST_F(BildaufbauTest, ZustandVorDemFehlerUeberVerworfeneEintraegeHinweg)
{
    linie(10, 10, 50, 10, 2, 1, 0x0000FF);
    linie(100000, 100000, 100050, 100000, 1, 1, 0x00FF00); // far outside: culled
    linie(10, 20, 50, 20, 3, 1, 0x123456);
    Bruchleinwand vorlage(QSize(breite, hoehe));
    rendern(vorlage, Z::bildpuffer, 1, 2);
    Bruchleinwand l(QSize(breite, hoehe));
    rendern(l, Z::bildpuffer, 1, 3);
    EXPECT_EQ(l.brueche, 1);
    EXPECT_EQ(l.stift(), vorlage.stift());
    EXPECT_TRUE(l.pinsel() == vorlage.pinsel());
    EXPECT_EQ(l.fuellmodus(), Fuellmodus::alternierend);
    EXPECT_FALSE(l.pfadoffen());
}

// Starts a second render from inside the first one's painting, as a painter
// that lets pending window messages run could.
class Wiedereintritt : public Leinwandaufzeichnung
{
public:
    using Leinwandaufzeichnung::Leinwandaufzeichnung;
    int innereaufrufe = -1;

protected:
    void protokoll(Leinwandaufruf &&aufruf) override
    {
        const bool zeichnen = zeichenaufruf(aufruf.art);
        Leinwandaufzeichnung::protokoll(std::move(aufruf));
        if (zeichnen && innereaufrufe < 0) {
            Leinwandaufzeichnung innen(QSize(::breite, ::hoehe));
            bildaufbauen(innen, Z::rueckpuffer, 1, speicher.objektanzahl, 0, 0, ::breite, ::hoehe, 0, 0,
                         ::breite, ::hoehe, 1.0, 100);
            innereaufrufe = static_cast<int>(innen.aufrufe().size());
        }
    }
};

TEST_F(BildaufbauTest, VerschachtelterBildaufbauWirdAbgewiesen)
{
    linie(10, 10, 50, 10, 1, 1, 0x0000FF);
    linie(10, 20, 50, 20, 1, 1, 0xFF0000);
    Wiedereintritt l(QSize(breite, hoehe));
    rendern(l);
    EXPECT_EQ(l.innereaufrufe, 0);
    // The outer render went on with its own scale and drew both lines.
    EXPECT_EQ(bildaufbau.bildmassstab, massstab);
    EXPECT_EQ(stiftfarben(l), (std::set<uint32_t>{0x0000FF, 0xFF0000}));
    EXPECT_EQ(attributzugriff.zeichenlauf, 0);
    // Afterwards a render runs again.
    EXPECT_GT(aufrufevon(1), 0);
}

// --- Render state -------------------------------------------------------------

TEST_F(BildaufbauTest, StiftpixelbreitenJeStift)
{
    global.stiftbreiten[4] = 0.625;  // 2.5 px: halves to even
    global.stiftbreiten[5] = 0.875;  // 3.5 px
    global.stiftbreiten[24] = 2.0;
    global.stiftbreiten[30] = 5.0;   // 25..100 are never written
    global.stiftbreiten[101] = 50.0; // real-world 50 mm at 1:100 = 0.5 mm
    global.stiftbreiten[199] = 0.0;
    bildaufbau.stiftpixelbreiten[30] = 0;
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    rendern(l);
    const auto &b = bildaufbau.stiftpixelbreiten;
    struct Fall
    {
        int stift, normal;
    } faelle[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 2}, {5, 4}, {24, 8}, {30, 0}, {101, 2}, {199, 0}};
    for (const auto &f : faelle)
        EXPECT_EQ(b[f.stift], f.normal) << f.stift;
    EXPECT_EQ(bildaufbau.bildmassstab, massstab);
    EXPECT_EQ(darstellbarkeit.bildbreite, breite);

    bildaufbau.druckhochaufloesend = 1;
    rendern(l);
    for (const auto &f : faelle)
        EXPECT_EQ(b[f.stift], f.stift == 30 ? 0 : std::max(3, f.normal)) << f.stift;
}

TEST_F(BildaufbauTest, MassstabsstifteUeber127ZeichnenMitIhrerBreite)
{
    // Real-world 200 mm at 1:100: pens of 101..199 draw wider than pen 1.
    global.stiftfarbenanzeigen = 1;
    const auto punkte = [](uint8_t stift) {
        if (stift > 100)
            global.stiftbreiten[stift] = 200.0;
        const int32_t p = linie(10, 30, 50, 30, stift);
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        bild.fill(Qt::white);
        Leinwandbild leinwand(&bild);
        rendern(leinwand, Z::bildpuffer, p, p);
        int anzahl = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                anzahl += bild.pixel(x, y) != qRgb(255, 255, 255);
        return anzahl;
    };
    const int duenn = punkte(1);
    const int breit = punkte(101);
    EXPECT_GT(breit, duenn);
    for (uint8_t stift : {127, 128, 150, 199})
        EXPECT_EQ(punkte(stift), breit) << int(stift);
}

TEST_F(BildaufbauTest, UnbrauchbarerMassstabZeichnetNichtsUndStuerztNicht)
{
    linie(10, 10, 50, 10);
    bogen(50, 40, 10, 10, 0, 360, 0);
    for (double mst : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        Leinwandaufzeichnung l(QSize(breite, hoehe));
        rendern(l, Z::bildpuffer, 1, -1, mst);
        EXPECT_EQ(zeichenaufrufe(l), 0) << mst;
    }
    // A drawing scale of 0 leaves the scale-true pens at 0 pixels.
    global.massstab = 0;
    global.stiftbreiten[101] = 50;
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    rendern(l);
    EXPECT_EQ(bildaufbau.stiftpixelbreiten[101], 0);
}

TEST_F(BildaufbauTest, NichtEndlicheKoordinatenZeichnenNichts)
{
    const int32_t p = linie(10, 10, 50, 10);
    recordlesen<tliniendaten>(p)->x2 = std::numeric_limits<double>::infinity();
    EXPECT_EQ(aufrufevon(p, Z::drucker), 0);
    const int32_t q = polygon({{10, 10}, {50, 10}, {50, 40}});
    recordlesen<Tpolygondaten>(q)->ywerte[1] = std::nan("");
    EXPECT_EQ(aufrufevon(q), 0);
}

TEST_F(BildaufbauTest, BereichUeberDasEndeHinausWirdBegrenzt)
{
    linie(10, 10, 50, 10);
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    bildaufbauen(l, Z::bildpuffer, 0, speicher.objektanzahl + 100000, 0, 0, breite, hoehe, 0, 0, breite, hoehe,
                 massstab, 100);
    EXPECT_GT(zeichenaufrufe(l), 0);
}

// --- Screen canvas: painted marks, frame, progress ---------------------------

TEST_F(BildaufbauTest, ZeichenvermerkNurAufDemBildschirm)
{
    const int32_t drin = linie(10, 10, 50, 10);
    const int32_t draussen = linie(-50, -10, -20, -10);
    const int32_t rueck = linie(10, 20, 50, 20);
    erstellschrittsetzen(rueck, 2);
    for (Z ziel : {Z::rueckpuffer, Z::zeichenflaeche, Z::drucker, Z::multibild}) {
        for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
            zeichenvermerksetzen(p, 0);
        Leinwandaufzeichnung l(QSize(breite, hoehe));
        rendern(l, ziel);
        const bool schirm = ziel == Z::rueckpuffer || ziel == Z::zeichenflaeche;
        EXPECT_EQ(speicher.objektgezeichnet[drin], schirm ? 1 : 0) << int(ziel);
        // The mark follows the draw test, not the culling.
        EXPECT_EQ(speicher.objektgezeichnet[draussen], schirm ? 1 : 0) << int(ziel);
        EXPECT_EQ(speicher.objektgezeichnet[rueck], 0) << int(ziel);
    }
}

TEST_F(BildaufbauTest, LeererBereichZeichnetNurDenRahmen)
{
    linie(10, 10, 50, 10);
    Meldeprotokoll anzeige;
    anzeige.anmelden();
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    rendern(l, Z::rueckpuffer, 5, 2);
    ASSERT_EQ(zeichenaufrufe(l), 1);
    const Leinwandaufruf *rahmen = l.letzter(Aufrufart::rechteck);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->rechteck, (Pixelrechteck{0, 0, breite, hoehe}));
    EXPECT_EQ(rahmen->stift.farbe, 0u);
    EXPECT_EQ(rahmen->stift.modus, Stiftmodus::kopieren);
    EXPECT_EQ(rahmen->pinsel.stil, Pinselstil::leer);
    EXPECT_EQ(anzeige.anzahl("fortschrittbeenden"), 1);

    // Elsewhere no frame.
    Leinwandaufzeichnung m(QSize(breite, hoehe));
    rendern(m, Z::bildpuffer, 5, 2);
    EXPECT_EQ(zeichenaufrufe(m), 0);
}

TEST_F(BildaufbauTest, FortschrittUndSchrittweiseAnzeige)
{
    for (int i = 0; i < 10; ++i)
        linie(10, 5 + 5 * i, 50, 5 + 5 * i);
    Meldeprotokoll anzeige;
    anzeige.anmelden();
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    rendern(l, Z::rueckpuffer);
    // Step Round(9 / 5) = 2: the back buffer is shown after every third entry.
    EXPECT_EQ(anzeige.anzahl("rueckpufferzeigen"), 3);
    EXPECT_EQ(anzeige.anzahl("fortschrittbeginnen"), 1);
    EXPECT_EQ(anzeige.letzte("bildaufbaufortschrittsetzen"), 100);
    EXPECT_EQ(anzeige.anzahl("fortschrittbeenden"), 1);

    // One entry: no progress at all; another canvas: no copies.
    Meldeprotokoll einzeln;
    einzeln.anmelden();
    rendern(l, Z::rueckpuffer, 3, 3);
    EXPECT_EQ(einzeln.anzahl("bildaufbaufortschrittsetzen") + einzeln.anzahl("fortschrittbeenden") + einzeln.anzahl("rueckpufferzeigen"), 0);
    rendern(l, Z::multibild);
    EXPECT_EQ(einzeln.anzahl("rueckpufferzeigen"), 0);
    EXPECT_EQ(einzeln.anzahl("fortschrittbeenden"), 1);
    // Macro paint mode: no progress bar.
    Meldeprotokoll makro;
    makro.anmelden();
    bildaufbau.objektzeichnenaus = 1;
    rendern(l, Z::rueckpuffer);
    EXPECT_EQ(makro.anzahl("bildaufbaufortschrittsetzen"), 0);
}

TEST_F(BildaufbauTest, MakromalmodusBeginntBeiBildaufbaustart)
{
    linie(10, 10, 50, 10, 1, 1, 0x0000FF);
    linie(10, 20, 50, 20, 1, 1, 0xFF0000);
    bildaufbau.bildaufbaustart = 2;
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    rendern(l);
    for (const auto &a : l.aufrufe())
        if (zeichenaufruf(a.art))
            EXPECT_EQ(a.stift.farbe, 0xFF0000u);
    EXPECT_GT(zeichenaufrufe(l), 0);
}

// --- Sine and cosine ---------------------------------------------------------

TEST(Winkelfunktionen, SinusUndKosinusInGrad)
{
    EXPECT_EQ(sinusberechnen(0), 0.0);
    EXPECT_EQ(kosinusberechnen(0), 1.0);
    EXPECT_LT(std::fabs(sinusberechnen(30) - 0.5), 1e-15);
    EXPECT_LT(std::fabs(kosinusberechnen(60) - 0.5), 1e-15);
    EXPECT_NEAR(sinusberechnen(-90), -1.0, 1e-18);
    EXPECT_NEAR(kosinusberechnen(180), -1.0, 1e-18);
    for (float w : {1e30f, -1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        EXPECT_EQ(sinusberechnen(w), 0.0) << w;
        EXPECT_EQ(kosinusberechnen(w), 0.0) << w;
    }
}

// --- Golden image -------------------------------------------------------------

// Lines in several styles and pens, arcs, circles, rotated ellipses, Bézier
// curves and splines, in millimetres of a 100 x 75 mm sheet.
void vorlagezeichnung()
{
    auto l = [](double x1, double y1, double x2, double y2, uint8_t stift, int16_t stil, uint32_t farbe) {
        const int32_t p = linieerzeugen(farbe, 0, x1, y1, x2, y2, 0);
        erstellschrittsetzen(p, 1);
        auto *r = recordlesen<tliniendaten>(p);
        r->stift = stift;
        r->linienstil = stil;
        r->planteil = r->folie = 1;
        return p;
    };
    // Pens 1, 2, 3 solid, in black, red, blue.
    l(5, 5, 45, 5, 1, 1, 0x000000);
    l(5, 9, 45, 9, 2, 1, 0x0000FF);
    l(5, 14, 45, 14, 3, 1, 0xFF0000);
    // Dash patterns, a complex pattern, an auxiliary line, a symbol pattern.
    l(5, 19, 45, 19, 1, 2, 0x000000);
    l(5, 23, 45, 23, 2, 5, 0x008000);
    l(5, 27, 45, 27, 1, 12, 0x800080);
    l(5, 31, 45, 31, 1, 50, 0x808080);
    l(5, 36, 45, 36, 2, 95, 0x000000);
    // A diagonal with end marks, a construction line across the sheet.
    const int32_t pfeil = l(5, 40, 45, 55, 1, 1, 0x000000);
    pfeilesetzen(pfeil, 3, 3);
    l(0, 70, 10, 60, 1, 60, 0xC0C0C0);

    auto b = [](double mx, double my, double rx, double ry, float s, float e, float d, uint8_t stift, int16_t stil,
                uint32_t farbe) {
        const int32_t p = bogenerzeugen(farbe, 0, mx, my, rx, ry, s, e, d, 0);
        erstellschrittsetzen(p, 1);
        auto *r = recordlesen<tbogendaten>(p);
        r->stift = stift;
        r->linienstil = stil;
        r->planteil = r->folie = 1;
    };
    b(60, 12, 8, 8, 0, 360, 0, 1, 1, 0x000000);       // circle
    b(82, 12, 8, 8, 30, 210, 0, 2, 1, 0xFF0000);      // arc
    b(60, 32, 10, 5, 0, 360, 30, 1, 1, 0x0000FF);     // rotated ellipse
    b(84, 32, 9, 4, 45, 315, -20, 2, 2, 0x008000);    // rotated elliptic arc, dashed
    b(90, 62, 6, 6, 0, 360, 0, 1, -1, 0x00C0FF);      // filled circle

    auto bz = [](std::array<double, 8> k, uint8_t stift, int16_t stil, uint32_t farbe) {
        const int32_t p = beziererzeugen(farbe, 0, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], 0);
        erstellschrittsetzen(p, 1);
        auto *r = recordlesen<Tbezierdaten>(p);
        r->stift = stift;
        r->linienstil = stil;
        r->planteil = r->folie = 1;
    };
    bz({50, 70, 55, 45, 70, 70, 75, 48}, 2, 1, 0x000000);
    bz({52, 50, 60, 42, 66, 58, 78, 44}, 1, 2, 0xFF00FF);

    auto sp = [](std::initializer_list<std::pair<double, double>> punkte, uint8_t art, uint8_t stift, int16_t stil,
                 uint32_t farbe) {
        int i = 0;
        for (const auto &[x, y] : punkte) {
            ++i;
            speicher.punktex[i] = x;
            speicher.punktey[i] = y;
        }
        speicher.punktanzahl = i;
        global.linienstil = stil;
        const int32_t p = splineerzeugen(farbe, 0);
        erstellschrittsetzen(p, 1);
        auto *r = recordlesen<Tpolygondaten>(p);
        r->stift = stift;
        r->linienstil = stil;
        r->planteil = r->folie = 1;
        r->splineart = art;
    };
    sp({{12, 60}, {20, 48}, {28, 72}, {36, 50}, {44, 68}}, 0, 2, 1, 0x004080);
    sp({{14, 66}, {22, 58}, {30, 70}, {40, 60}}, 1, 1, 1, 0x0080FF);
}

TEST_F(BildaufbauTest, GoldenesBildDerVorlagezeichnung)
{
    vorlagezeichnung();
    global.stiftfarbenanzeigen = 1; // pens in their pixel widths
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    rendern(leinwand, Z::bildpuffer);

    // At most 0.5 % of the pixels may differ by more than 16 in a channel.
    vergleichsbildpruefen(bild, QStringLiteral("bildaufbau_vorlage.png"));
}

} // namespace

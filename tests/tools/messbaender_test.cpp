// The measuring tools' pointer moves: every band leaves the screen image as
// it found it once erased, and the values the moves settle for the clicks
// (whole distances, shoulders in steps of 10, chain members, label outlines).
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "gemeinsam/zustandstest.h"
#include "input/fangen.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "gemeinsam/rauschbild.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "tools/messbaender.h"
#include "input/werkzeugoptionen.h"
#include "tools/messzustand.h"

namespace messbaender_test {

// A screen image of noise behind a recording canvas; the crosshair goes in
// XOR straight onto the image (not recorded), as the main window does it.
class Flaeche : public Zeichnungsanzeige
{
public:
    QImage bild;
    Leinwandbild bildleinwand{&bild};
    Leinwandaufzeichnung aufzeichnung{&bildleinwand};
    bool zeigerinnen = true;
    std::vector<QPoint> fadenkreuze;
    std::vector<bool> cursormodi;

    Flaeche() : bild(rauschbild(400, 300)) {}
    Leinwand *flaechenleinwand() override { return &aufzeichnung; }
    void fadenkreuzzeichnen(int32_t x, int32_t y) override
    {
        fadenkreuze.emplace_back(x, y);
        bildleinwand.stiftsetzen(Stift{0xFF00FF, 1, Stiftstil::durchgezogen, Stiftmodus::xoder});
        bildleinwand.bewegezu(x - 5, y);
        bildleinwand.liniezu(x + 6, y);
        bildleinwand.bewegezu(x, y - 5);
        bildleinwand.liniezu(x, y + 6);
        aufzeichnung.stiftsetzen(Stift{0x00C0FF, 1, Stiftstil::durchgezogen, Stiftmodus::xoder});
        aufzeichnung.pinselstilsetzen(Pinselstil::leer);
    }
    void cursorclip(bool an) override { cursormodi.push_back(an); }
    bool zeigerimcursorbereich() override { return zeigerinnen; }
};

void (*const bewegen[])(int32_t, int32_t) = {nullptr, messschritt1bewegen, messschritt2bewegen,
                                             messschritt3bewegen, messschritt4bewegen, messschritt5bewegen};
void (*const radieren[])() = {nullptr, messvorschau1zeichnen, messvorschau2zeichnen, messvorschau3zeichnen,
                              messvorschau4zeichnen, messvorschau5zeichnen};

class Messbaender : public Zustandstest
{
protected:
    Flaeche flaeche;
    QImage vorher;

    void SetUp() override
    {
        Zustandstest::SetUp();
        meldewege().zeichnung = &flaeche;
        vorher = flaeche.bild.copy();
        flaeche.aufzeichnung.leeren();
        flaeche.fadenkreuze.clear();
        flaeche.cursormodi.clear();
        flaeche.zeigerinnen = true;
        global.zoomfaktor = 1.0;
        global.gummibandx = global.gummibandy = -1.0;
        massvorgaben.masslinienueberstand = 3.0f;
        massvorgaben.hilfslinienueberstand = 2.0f;
        massvorgaben.hilfslinienlaenge = 4.0f;
        massvorgaben.winkelsymbolgroesse = 20.0;
    }

    // A typed point: the move takes the pixel point as it stands.
    static void getippt(int schritt, double x, double y)
    {
        global.tastatureingabe = 1;
        double *ziel[][2] = {{nullptr, nullptr},
                             {&global.klickpunkt1x, &global.klickpunkt1y},
                             {&global.klickpunkt2x, &global.klickpunkt2y},
                             {&messzustand.klickpunkt3x, &messzustand.klickpunkt3y},
                             {&messzustand.klickpunkt4x, &messzustand.klickpunkt4y},
                             {&messzustand.klickpunkt5x, &messzustand.klickpunkt5y}};
        *ziel[schritt][0] = x;
        *ziel[schritt][1] = y;
    }
    void ziehen(int schritt, double x, double y)
    {
        getippt(schritt, x, y);
        bewegen[schritt](int32_t(x), int32_t(y));
    }
    // Line calls of the band, as (from, to) pairs in pixels.
    std::vector<std::pair<QPoint, QPoint>> strecken() const
    {
        std::vector<std::pair<QPoint, QPoint>> s;
        QPoint stand;
        for (const Leinwandaufruf &a : flaeche.aufzeichnung.aufrufe())
            if (a.art == Aufrufart::bewegezu && !a.punkte.empty())
                stand = a.punkte.back();
            else if (a.art == Aufrufart::liniezu && !a.punkte.empty()) {
                s.emplace_back(stand, a.punkte.back());
                stand = a.punkte.back();
            } else if (a.art == Aufrufart::linienzug)
                for (size_t i = 1; i < a.punkte.size(); ++i)
                    s.emplace_back(a.punkte[i - 1], a.punkte[i]);
        return s;
    }
};

// A measured segment (10, 10)-(110, 10) and the values the clicks leave.
void streckevorbereiten()
{
    global.klickpunkt1x = 10;
    global.klickpunkt1y = 10;
    global.klickpunkt2x = 110;
    global.klickpunkt2y = 10;
}

struct Fall
{
    uint16_t funktion;
    int schritt;
    uint8_t variante = 0; // 311: 1 horizontal, 2 vertical; 313: 1 rectangle; 316: 1 frame
};

// Two moves and the drawer once more leave every pixel as it was, for every
// figure of every step.
TEST_F(Messbaender, JedesBandErloeschtSpurlos)
{
    const std::vector<Fall> faelle = {
        {301, 1}, {316, 1}, {301, 2}, {304, 2}, {305, 2}, {306, 2}, {307, 2}, {308, 2}, {310, 2}, {311, 2, 0},
        {311, 2, 1}, {311, 2, 2}, {312, 2}, {313, 2, 0}, {313, 2, 1}, {316, 2, 0}, {316, 2, 1}, {318, 2},
        {319, 2}, {301, 3}, {307, 3}, {308, 3}, {310, 3}, {311, 3}, {312, 3}, {313, 3}, {318, 3}, {319, 3},
        {311, 4}, {312, 4}, {301, 5}, {304, 5}, {305, 5}, {306, 5}, {307, 5}, {309, 5}, {310, 5}, {311, 5},
        {312, 5}, {313, 5}, {318, 5},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << "Werkzeug " << fall.funktion << ", Schritt " << fall.schritt
                                        << ", Variante " << int(fall.variante));
        SetUp();
        TMesszustand &m = messzustand;
        global.funktion = fall.funktion;
        streckevorbereiten();
        messzustand.klickpunkt3x = 60;
        messzustand.klickpunkt3y = 40;
        m.linie1x1 = 20;
        m.linie1y1 = 200;
        m.linie1x2 = 120;
        m.linie1y2 = 150;
        m.linie2x1 = 30;
        m.linie2y1 = 60;
        m.linie2x2 = 150;
        m.linie2y2 = 60;
        m.linienpunktx1 = 0;
        m.linienpunkty1 = 250;
        m.linienpunktx2 = 300;
        m.linienpunkty2 = 200;
        m.lotpunktx = 100;
        m.lotpunkty = 233.33;
        m.bogenmittex = 200;
        m.bogenmittey = 150;
        m.bogenradiusx = 40;
        m.bogenradiusy = 55;
        m.bogenstartwinkel = 20;
        m.bogenendwinkel = 140;
        m.bogendrittwinkel = 10;
        m.abstandswert = 30;
        messzustand.kettenabstand = 26;
        messzustand.kettenwinkel = 3.14159f;
        m.masstextbreite = 40;
        m.masstexthoehe = 12;
        werkzeugoptionen.kettehorizontal = fall.variante == 1;
        werkzeugoptionen.kettevertikal = fall.variante == 2;
        werkzeugoptionen.flaechenwahlmodus = fall.variante == 1;
        m.summenrahmen = fall.variante == 1;
        speicher.punktanzahl = 3;
        speicher.punktex[1] = 50, speicher.punktey[1] = 50;
        speicher.punktex[2] = 90, speicher.punktey[2] = 70;
        speicher.punktex[3] = 80, speicher.punktey[3] = 120;

        ziehen(fall.schritt, 170, 93);
        EXPECT_NE(flaeche.bild, vorher);
        ziehen(fall.schritt, 233, 181);
        EXPECT_NE(flaeche.bild, vorher);
        radieren[fall.schritt]();
        EXPECT_EQ(flaeche.bild, vorher);
        for (const Leinwandaufruf &a : flaeche.aufzeichnung.aufrufe())
            if (zeichenaufruf(a.art))
                EXPECT_EQ(a.stift.modus, Stiftmodus::xoder);
    }
}

// A band whose point lies left of and above the drawing origin (both drawing
// coordinates negative) is erased all the same: only (-1, -1) means none.
TEST_F(Messbaender, BandVorDemUrsprungErlischt)
{
    for (const int schritt : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "Schritt " << schritt);
        SetUp();
        global.funktion = 301;
        speicher.ursprungx = -1000;
        speicher.ursprungy = -1000;
        global.klickpunkt1x = -990;
        global.klickpunkt1y = -990;
        global.klickpunkt2x = -890;
        global.klickpunkt2y = -990;
        ziehen(schritt, 170, 93);
        ziehen(schritt, 233, 181);
        EXPECT_LT(global.gummibandx, 0.0);
        EXPECT_LT(global.gummibandy, 0.0);
        EXPECT_NE(flaeche.bild, vorher);
        radieren[schritt]();
        EXPECT_EQ(flaeche.bild, vorher);
    }
}

// Without a band on the screen the drawers draw nothing.
TEST_F(Messbaender, OhneBandZeichnenDieRadiererNichts)
{
    global.funktion = 301;
    streckevorbereiten();
    for (int n = 1; n <= 5; ++n)
        radieren[n]();
    EXPECT_EQ(flaeche.bild, vorher);
    EXPECT_TRUE(flaeche.fadenkreuze.empty());
}

// Step 1 follows the pointer only on the canvas; outside no crosshair, the
// cursor mode off and no band remembered; back inside it shows again.
TEST_F(Messbaender, Schritt1NurAufDerFlaeche)
{
    global.funktion = 301;
    ziehen(1, 40, 50);
    EXPECT_EQ(flaeche.fadenkreuze, std::vector<QPoint>({{40, 50}}));
    EXPECT_EQ(QPointF(global.gummibandx, global.gummibandy), QPointF(40, 50));
    flaeche.zeigerinnen = false;
    ziehen(1, 60, 70);
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_EQ(global.gummibandy, -1.0);
    EXPECT_EQ(flaeche.bild, vorher);
    EXPECT_EQ(flaeche.cursormodi.back(), false);
    flaeche.zeigerinnen = true;
    ziehen(1, 61, 71);
    EXPECT_EQ(flaeche.cursormodi.back(), true);
    EXPECT_EQ(QPointF(global.gummibandx, global.gummibandy), QPointF(61, 71));
}

// 304: the dimension line keeps a whole distance from the measured line,
// halves going to the even neighbour; the crosshair sits at the moved point.
TEST_F(Messbaender, DurchmesserbandGanzeAbstaende)
{
    struct
    {
        int pixely;
        double abstand, punkty;
    } const faelle[] = {{226, 13, 230}, {225, 12, 220}, {100, 0, 100}, {235, 14, 240}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.pixely);
        SetUp();
        global.funktion = 304;
        global.zoomfaktor = 0.1;
        TMesszustand &m = messzustand;
        m.linie1x1 = 10, m.linie1y1 = 10, m.linie1x2 = 20, m.linie1y2 = 10;
        ziehen(2, 150, fall.pixely);
        EXPECT_DOUBLE_EQ(m.abstandswert, fall.abstand);
        EXPECT_NEAR(global.klickpunkt2y * 10, fall.punkty, 1e-9);
        EXPECT_EQ(flaeche.fadenkreuze.back(), QPoint(150, int(fall.punkty)));
        EXPECT_DOUBLE_EQ(m.massversatz1x, -5);
        EXPECT_DOUBLE_EQ(m.massversatz2x, 5);
        const auto s = strecken();
        if (fall.abstand == 0) {
            // On the measured line: no extension lines, the dimension line
            // over AB with both overshoots (3 units = 30 pixels).
            ASSERT_EQ(s.size(), 1u);
            EXPECT_EQ(s[0], std::make_pair(QPoint(70, 100), QPoint(230, 100)));
        } else {
            ASSERT_EQ(s.size(), 3u);
            const int y = int(fall.punkty);
            EXPECT_EQ(s[0], std::make_pair(QPoint(100, y + 20), QPoint(100, y - 40)));
            EXPECT_EQ(s[2], std::make_pair(QPoint(70, y), QPoint(230, y)));
        }
    }
}

// 304 edge cases: two measured points on one pixel give a horizontal stroke
// of twice the overshoot; an extension-line length of -1 ends the preview's
// extension lines one unit beyond the dimension line.
TEST_F(Messbaender, DurchmesserbandGrenzfaelle)
{
    global.funktion = 304;
    TMesszustand &m = messzustand;
    m.linie1x1 = m.linie1x2 = 50, m.linie1y1 = m.linie1y2 = 50;
    ziehen(2, 50, 50);
    auto s = strecken();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], std::make_pair(QPoint(47, 50), QPoint(53, 50)));

    SetUp();
    global.funktion = 304;
    massvorgaben.hilfslinienlaenge = -1.0f;
    m.linie1x1 = 10, m.linie1y1 = 10, m.linie1x2 = 110, m.linie1y2 = 10;
    ziehen(2, 60, 40);
    s = strecken();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0], std::make_pair(QPoint(10, 42), QPoint(10, 41)));
    EXPECT_EQ(s[1], std::make_pair(QPoint(110, 42), QPoint(110, 41)));
}

// 318: the second point is held on the perpendicular to the reference line
// through the first point's foot, at its own distance from the line.
TEST_F(Messbaender, SenkrechtZurReferenzlinie)
{
    global.funktion = 318;
    TMesszustand &m = messzustand;
    m.linienpunktx1 = 0, m.linienpunkty1 = 200, m.linienpunktx2 = 300, m.linienpunkty2 = 200;
    m.lotpunktx = 100, m.lotpunkty = 200;
    for (const QPoint p : {QPoint(170, 120), QPoint(20, 260), QPoint(100, 90)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        ziehen(2, p.x(), p.y());
        EXPECT_DOUBLE_EQ(global.klickpunkt2x, 100);
        EXPECT_DOUBLE_EQ(global.klickpunkt2y, p.y());
        EXPECT_DOUBLE_EQ(m.messlotx, 100);
        EXPECT_DOUBLE_EQ(m.messloty, 200);
    }
    EXPECT_EQ(strecken().back(), std::make_pair(QPoint(100, 90), QPoint(100, 200)));
}

// Step 5 of the chains and arrows drops the label text of the last member;
// the other tools keep it.
TEST_F(Messbaender, Schritt5LeertKettentext)
{
    for (const uint16_t f : {301, 307, 311, 312}) {
        SCOPED_TRACE(f);
        SetUp();
        global.funktion = f;
        bemassung.masszahltext = QStringLiteral("2,50");
        ziehen(5, 100, 100);
        EXPECT_EQ(bemassung.masszahltext.isEmpty(), f != 301);
    }
}

// 301 step 3: rounded to whole units, except with Ctrl held or a snapped
// object point; a cursor on the segment's extension has distance 0.
TEST_F(Messbaender, StreckenbandRundetNurOhneStrgUndFang)
{
    struct
    {
        uint8_t strg, gefunden;
        double y, abstand;
    } const faelle[] = {{0, 0, 17.4, 7}, {1, 0, 17.4, 7.4}, {0, 1, 17.4, 7.4}, {0, 0, 2.6, 7}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << int(fall.strg) << int(fall.gefunden) << " " << fall.y);
        SetUp();
        global.funktion = 301;
        streckevorbereiten();
        global.strgtaste = fall.strg;
        fang.fanggefunden = fall.gefunden;
        ziehen(3, 50, fall.y);
        TMesszustand &m = messzustand;
        EXPECT_NEAR(m.abstandswert, fall.abstand, 1e-9);
        const double richtung = fall.y > 10 ? 1 : -1;
        EXPECT_NEAR(messzustand.klickpunkt3y, 10 + richtung * fall.abstand, 1e-9);
        EXPECT_NEAR(messzustand.klickpunkt3x, 50, 1e-4); // the direction is a 32-bit float
        EXPECT_NEAR(global.gummibandy, messzustand.klickpunkt3y, 1e-12);
    }
    SetUp();
    global.funktion = 301;
    streckevorbereiten();
    ziehen(3, 200, 10);
    EXPECT_EQ(messzustand.abstandswert, 0.0);
    const auto s = strecken();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], std::make_pair(QPoint(7, 10), QPoint(113, 10)));
}

// 307: the shoulder is a multiple of 10 units, halves to even, both sides.
TEST_F(Messbaender, SchulterInZehnerschritten)
{
    struct
    {
        double dx, schulter;
    } const faelle[] = {{26, 30}, {24, 20}, {25, 20}, {-26, -30}, {35, 40}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.dx);
        SetUp();
        global.funktion = 307;
        streckevorbereiten();
        ziehen(3, 110 + fall.dx, 70);
        EXPECT_EQ(messzustand.abstandswert, fall.schulter);
        EXPECT_EQ(messzustand.klickpunkt3x, 110 + fall.schulter);
        EXPECT_EQ(messzustand.klickpunkt3y, 70);
        EXPECT_EQ(flaeche.fadenkreuze.back(), QPoint(int(110 + fall.schulter), 70));
    }
}

// 319: the angle arc's radius is the whole distance to the centre.
TEST_F(Messbaender, WinkelbogenRadius)
{
    global.funktion = 319;
    TMesszustand &m = messzustand;
    m.bogenmittex = 100, m.bogenmittey = 100, m.bogenstartwinkel = 0, m.bogenendwinkel = 90;
    ziehen(3, 130, 140.2);
    EXPECT_EQ(m.abstandswert, 50);
    ziehen(3, 100, 100);
    EXPECT_EQ(m.abstandswert, 0);
}

// Step 4 of 312 measures from the first point, 311 from the last one; the
// member's dimension line lies at the chain's distance along its direction.
TEST_F(Messbaender, KettengliedZumLotfusspunkt)
{
    for (const uint16_t f : {311, 312}) {
        SCOPED_TRACE(f);
        SetUp();
        global.funktion = f;
        streckevorbereiten();
        TMesszustand &m = messzustand;
        // The dimension line 20 units below (y grows downward): direction
        // (sin k, cos k) = (0, 1).
        messzustand.kettenwinkel = 0.0f;
        m.abstandswert = 20;
        messzustand.kettenabstand = 16;
        ziehen(4, 170, 55);
        EXPECT_EQ(m.messlotx, 170);
        EXPECT_EQ(m.messloty, 10);
        EXPECT_EQ(m.linie2x1, f == 312 ? 10 : 110);
        EXPECT_EQ(m.linie2y1, 30);
        EXPECT_EQ(m.linie2x2, 170);
        EXPECT_EQ(m.linie2y2, 30);
        const auto s = strecken();
        ASSERT_EQ(s.size(), f == 312 ? 3u : 1u);
        EXPECT_EQ(s.back(), std::make_pair(QPoint(f == 312 ? 10 : 110, 30), QPoint(170, 30)));
        if (f == 312) {
            EXPECT_EQ(s[0], std::make_pair(QPoint(170, 30), QPoint(170, 26)));
            EXPECT_EQ(s[1], std::make_pair(QPoint(10, 26), QPoint(10, 30)));
        }
    }
}

// Step 5: the label outline of a horizontal dimension line has its upper
// left corner at the cursor and reads left to right whichever way the line
// was drawn; only directions strictly between 90 and 271 degrees turn.
TEST_F(Messbaender, TextrahmenLiestNieKopfueber)
{
    struct
    {
        double ax, ay, bx, by;
        float lese;
    } const faelle[] = {
        {10, 10, 110, 10, 0}, {110, 10, 10, 10, 360}, {50, 110, 50, 10, 90}, {50, 10, 50, 110, 450},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.ax << "," << fall.ay << " -> " << fall.bx << "," << fall.by);
        SetUp();
        global.funktion = 305;
        TMesszustand &m = messzustand;
        m.linie1x1 = fall.ax, m.linie1y1 = fall.ay, m.linie1x2 = fall.bx, m.linie1y2 = fall.by;
        m.masstextbreite = 40;
        m.masstexthoehe = 12;
        ziehen(5, 200, 150);
        EXPECT_NEAR(m.bogenstartwinkel, fall.lese, 1e-3);
        const auto s = strecken();
        ASSERT_EQ(s.size(), 5u);
        if (fall.lese == 0 || fall.lese == 360) {
            EXPECT_EQ(s[1], std::make_pair(QPoint(200, 150), QPoint(240, 150)));
            EXPECT_EQ(s[2], std::make_pair(QPoint(240, 150), QPoint(240, 162)));
        }
        EXPECT_EQ(QPointF(global.gummibandx, global.gummibandy), QPointF(200, 150));
    }
}

// Step 5 of a leader: the box sits on the shoulder at its foot, above,
// centred on or below the line by the label position setting.
TEST_F(Messbaender, FuehrungstextNachTextlage)
{
    struct
    {
        uint8_t lage;
        int oben;
    } const faelle[] = {{0, 100 - 13}, {1, 100 - 6}, {2, 100 + 1}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(int(fall.lage));
        SetUp();
        global.funktion = 308;
        massvorgaben.masstextlage = fall.lage;
        TMesszustand &m = messzustand;
        m.linie1x2 = 20, m.linie1y2 = 20;
        global.klickpunkt2x = 50, global.klickpunkt2y = 100;
        messzustand.klickpunkt3x = 150, messzustand.klickpunkt3y = 100;
        m.masstextbreite = 40;
        m.masstexthoehe = 12;
        ziehen(5, 90, 130);
        EXPECT_EQ(m.fusspunktx, 90);
        EXPECT_EQ(messzustand.fusspunkty, 100);
        const auto s = strecken();
        // Arrow line, shoulder, leader, then the box from its corner at the foot.
        ASSERT_EQ(s.size(), 7u);
        EXPECT_EQ(s[3].first, QPoint(90, fall.oben));
        EXPECT_EQ(s[3].second, QPoint(130, fall.oben));
    }
}

// Step 5 of the angle symbol: the label box is centred on the radial
// through the cursor, 0.1 label heights outside the arc, or inside it when
// the label would otherwise read upside down; on the arc for other positions.
TEST_F(Messbaender, WinkeltextAmBogen)
{
    struct
    {
        uint8_t lage;
        QPoint zeiger;
        std::pair<QPoint, QPoint> kante, seite;
    } const faelle[] = {
        {0, {100, 20}, {{80, 39}, {120, 39}}, {{120, 39}, {120, 49}}},
        {0, {100, 180}, {{120, 149}, {80, 149}}, {{80, 149}, {80, 139}}},
        {1, {100, 20}, {{80, 45}, {120, 45}}, {{120, 45}, {120, 55}}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << int(fall.lage) << " " << fall.zeiger.y());
        SetUp();
        global.funktion = 310;
        massvorgaben.masstextlage = fall.lage;
        TMesszustand &m = messzustand;
        m.bogenmittex = 100, m.bogenmittey = 100, m.abstandswert = 50;
        m.bogenstartwinkel = 0, m.bogenendwinkel = 180;
        m.masstextbreite = 40, m.masstexthoehe = 10;
        ziehen(5, fall.zeiger.x(), fall.zeiger.y());
        // The arc comes as a polyline; the radial and the box follow it.
        const auto alle = strecken();
        ASSERT_GT(alle.size(), 5u);
        const std::vector<std::pair<QPoint, QPoint>> s(alle.end() - 5, alle.end());
        EXPECT_EQ(s[0], std::make_pair(QPoint(100, 100), fall.zeiger));
        EXPECT_EQ(s[1], fall.kante);
        EXPECT_EQ(s[2], fall.seite);
        radieren[5]();
        EXPECT_EQ(flaeche.bild, vorher);
    }
}

} // namespace messbaender_test

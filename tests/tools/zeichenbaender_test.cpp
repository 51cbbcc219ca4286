// The line tools' pointer tracking and rubber bands: every band leaves the
// screen image exactly as it found it once erased, the figures and the
// values they leave for the clicks, and gummibandx/y telling whether a band
// is on the screen.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <utility>
#include <vector>

#include "gemeinsam/zustandstest.h"
#include "input/werkzeugoptionen.h"
#include "kernel/konstruktion/kurvenpunkte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "gemeinsam/rauschbild.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "tools/zeichenfunktionen.h"
#include "tools/zeichengeometrie.h"

namespace zeichenbaender_test {

// The drawing surface as the bands see it: a screen image of noise behind a
// recording canvas, a crosshair and a point marker drawn in XOR straight
// onto the image (not recorded) as the main window does, and a pointer that
// is on the canvas or not.
class Flaeche : public Zeichnungsanzeige
{
public:
    QImage bild;
    Leinwandbild bildleinwand{&bild};
    Leinwandaufzeichnung aufzeichnung{&bildleinwand};
    bool zeigerinnen = true;
    std::vector<QPoint> fadenkreuze;
    std::vector<QPointF> markierungen;
    std::vector<bool> cursormodi;
    int anzeigen = 0;

    Flaeche() : bild(rauschbild(400, 300, 12345)) {}

    Leinwand *flaechenleinwand() override { return &aufzeichnung; }
    void flaecheanzeigen() override { ++anzeigen; }
    void fadenkreuzzeichnen(int32_t x, int32_t y) override
    {
        fadenkreuze.emplace_back(x, y);
        bildleinwand.stiftsetzen(Stift{0xFF00FF, 1, Stiftstil::durchgezogen, Stiftmodus::xoder});
        bildleinwand.bewegezu(x - 5, y);
        bildleinwand.liniezu(x + 6, y);
        bildleinwand.bewegezu(x, y - 5);
        bildleinwand.liniezu(x, y + 6);
        // The pen the bands draw with: XOR in the preview colour.
        aufzeichnung.stiftsetzen(Stift{0x00C0FF, 1, Stiftstil::durchgezogen, Stiftmodus::xoder});
        aufzeichnung.pinselstilsetzen(Pinselstil::leer);
    }
    void cursorclip(bool an) override { cursormodi.push_back(an); }
    bool zeigerimcursorbereich() override { return zeigerinnen; }
    void marker(double x, double y) override
    {
        markierungen.emplace_back(x, y);
        const int px = int(std::lround(x / global.zoomfaktor)), py = int(std::lround(y / global.zoomfaktor));
        bildleinwand.stiftsetzen(Stift{0x00FFFF, 1, Stiftstil::durchgezogen, Stiftmodus::xoder});
        bildleinwand.bewegezu(px - 5, py - 5);
        bildleinwand.liniezu(px + 6, py + 6);
        bildleinwand.bewegezu(px + 6, py - 5);
        bildleinwand.liniezu(px - 5, py + 6);
    }
};

// The move of step n and the band of step n drawn once more.
void bewegen(int n, int32_t x, int32_t y)
{
    zeichenfamilie().schrittbewegen(n, x, y);
}
void radieren(int n)
{
    zeichenfamilie().vorschauzeichnen(n);
}

class Baendertest : public Zustandstest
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
        flaeche.markierungen.clear();
        flaeche.cursormodi.clear();
        flaeche.zeigerinnen = true;
        global.zoomfaktor = 1.0;
        global.gummibandx = -1.0;
        global.gummibandy = -1.0;
        global.punkt1x = 200;
        global.punkt1y = 150;
    }

    void schritt(int n)
    {
        global.ersterpunkt = n == 1;
        global.zweiterpunkt = n == 2;
        global.dritterpunkt = n == 3;
        global.vierterpunkt = n == 4;
    }

    // The band of step n erased as a click or the reset would, and the
    // recording started afresh.
    void wegradieren(int n)
    {
        radieren(n);
        global.gummibandx = global.gummibandy = -1;
        flaeche.aufzeichnung.leeren();
    }

    // The pending point of step n.
    static QPointF schwebend(int n)
    {
        switch (n) {
        case 1:
            return {global.punkt1x, global.punkt1y};
        case 2:
            return {global.punkt2x, global.punkt2y};
        case 3:
            return {global.fangpunktx, global.fangpunkty};
        default:
            return {global.punkt3x, global.punkt3y};
        }
    }

    // The drawing calls of the band (the crosshair is not recorded).
    int figuraufrufe() const
    {
        int n = 0;
        for (const Leinwandaufruf &a : flaeche.aufzeichnung.aufrufe())
            n += zeichenaufruf(a.art);
        return n;
    }
    // Every point the band's lines went to, in order (moves and line ends).
    std::vector<QPoint> linienpunkte() const
    {
        std::vector<QPoint> p;
        for (const Leinwandaufruf &a : flaeche.aufzeichnung.aufrufe())
            if (a.art == Aufrufart::linienzug)
                p.insert(p.end(), a.punkte.begin(), a.punkte.end());
            else if ((a.art == Aufrufart::bewegezu || a.art == Aufrufart::liniezu) && !a.punkte.empty())
                p.push_back(a.punkte.back());
        return p;
    }
    const Leinwandaufruf *ellipse() const { return flaeche.aufzeichnung.letzter(Aufrufart::ellipse); }
};

struct Bandfall
{
    uint16_t funktion;
    int schritt;
    float achse = 0.0f;
    uint8_t hilfsgeraden = 0;
    uint8_t definition = 0;
};

// Two moves and the band routine once more leave every pixel as it was: the
// second move erased the first band, the band routine the second; every
// call of the band is drawn in XOR with a thin pen and a hollow brush.
TEST_F(Baendertest, JederBandErloeschtSpurlos)
{
    const std::vector<Bandfall> faelle = {
        {1, 2}, {7, 2}, {7, 2, 30}, {42, 2}, {2, 2}, {26, 2}, {55, 1}, {3, 2}, {3, 2, 30}, {47, 2}, {47, 2, 30},
        {4, 2}, {4, 2, 30}, {28, 2}, {28, 2, 30}, {5, 2}, {11, 2}, {6, 2}, {12, 2, 45}, {14, 2}, {15, 2},
        {8, 2}, {10, 2}, {25, 2}, {36, 2, 0, 0, 0}, {36, 2, 0, 0, 1}, {36, 2, 0, 0, 2}, {43, 2}, {43, 2, 30},
        {53, 2}, {53, 2, 30}, {44, 2}, {44, 2, 60}, {45, 2}, {46, 2}, {135, 2}, {800, 1, 0, 1}, {801, 1, 20, 1},
        {800, 2}, {801, 2, 20}, {802, 2}, {802, 2, 20, 1}, {810, 2}, {813, 2}, {814, 2}, {815, 2}, {815, 2, 30},
        {816, 2}, {816, 2, 0, 1}, {816, 2, 30, 1},
        {5, 3}, {6, 3, 30}, {11, 3}, {12, 3}, {10, 3}, {14, 3}, {15, 3}, {814, 3}, {44, 3}, {45, 3}, {46, 3},
        {5, 4}, {6, 4, 30}, {11, 4}, {12, 4}, {10, 4},
    };
    for (const Bandfall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << "Werkzeug " << fall.funktion << ", Schritt " << fall.schritt
                                        << ", Achse " << fall.achse << ", Hilfsgeraden " << int(fall.hilfsgeraden)
                                        << ", Definition " << int(fall.definition));
        SetUp();
        global.funktion = fall.funktion;
        global.achsenwinkel = fall.achse;
        global.hilfsgeraden = fall.hilfsgeraden;
        werkzeugoptionen.vieleckdefinition = fall.definition;
        werkzeugoptionen.festerradius = 25.0;
        global.einheitenfaktor = 1.0;
        global.massstab = 1.0;
        schritt(fall.schritt);
        global.punkt2x = 260;
        global.punkt2y = 190;
        global.fangpunktx = 230;
        global.fangpunkty = 110;
        global.radiusx = 60;
        global.radiusy = 35;
        global.bogenradius = 70;
        global.startwinkel = 40;
        global.eckenanzahl = 5;
        speicher.punktanzahl = 3;
        for (int i = 1; i <= 3; ++i) {
            speicher.punktex[i] = 100 + 50 * i;
            speicher.punktey[i] = 200 - 40 * (i % 2);
        }

        bewegen(fall.schritt, 300, 220);
        EXPECT_TRUE(figuraufrufe() > 0 || !flaeche.markierungen.empty());
        EXPECT_NE(flaeche.bild, vorher);
        bewegen(fall.schritt, 150, 80);
        EXPECT_EQ(QPointF(global.gummibandx, global.gummibandy), schwebend(fall.schritt));
        radieren(fall.schritt);
        EXPECT_EQ(flaeche.bild, vorher);
        for (const Leinwandaufruf &a : flaeche.aufzeichnung.aufrufe())
            if (zeichenaufruf(a.art)) {
                EXPECT_EQ(a.stift.modus, Stiftmodus::xoder) << aufrufname(a.art);
                EXPECT_EQ(a.stift.breite, 1) << aufrufname(a.art);
                EXPECT_EQ(a.pinsel.stil, Pinselstil::leer) << aufrufname(a.art);
            }
        EXPECT_EQ(kurvenmaler.vorschaumodus, 0);
        TearDown();
    }
}

// The figures through the recording canvas and the values they leave for
// the click of the same step.
TEST_F(Baendertest, LinieVomErstenPunktZumZeiger)
{
    global.funktion = 1;
    schritt(2);
    zeichenfamilie().schrittbewegen(2, 250, 170);
    EXPECT_EQ(linienpunkte(), (std::vector<QPoint>{{200, 150}, {250, 170}}));
    EXPECT_EQ(flaeche.fadenkreuze, (std::vector<QPoint>{{250, 170}}));
}

TEST_F(Baendertest, RechteckImGedrehtenSystemLaesstSeineEckenZurueck)
{
    // Diagonal straight down in a system turned by 45 degrees: a diamond.
    global.funktion = 3;
    global.achsenwinkel = 45;
    global.punkt1x = 100;
    global.punkt1y = 100;
    schritt(2);
    zeichenfamilie().schrittbewegen(2, 100, 140);
    EXPECT_EQ(linienpunkte(), (std::vector<QPoint>{{100, 100}, {120, 120}, {100, 140}, {80, 120}, {100, 100}}));
    EXPECT_NEAR(global.fangpunktx, 120, 1e-9);
    EXPECT_NEAR(global.fangpunkty, 120, 1e-9);
    EXPECT_NEAR(global.punkt3x, 80, 1e-9);
    EXPECT_NEAR(global.punkt3y, 120, 1e-9);
}

TEST_F(Baendertest, RechteckUmDenMittelpunkt)
{
    global.funktion = 47;
    global.punkt1x = 50;
    global.punkt1y = 50;
    schritt(2);
    zeichenfamilie().schrittbewegen(2, 60, 70);
    EXPECT_EQ(linienpunkte(), (std::vector<QPoint>{{60, 70}, {60, 30}, {40, 30}, {40, 70}, {60, 70}}));
    // Turned by 90 degrees the same rectangle, walked from the opposite corner.
    wegradieren(2);
    global.achsenwinkel = 90;
    zeichenfamilie().schrittbewegen(2, 60, 70);
    EXPECT_EQ(linienpunkte(), (std::vector<QPoint>{{40, 30}, {60, 30}, {60, 70}, {40, 70}, {40, 30}}));
}

TEST_F(Baendertest, KreiseUndEllipsen)
{
    struct Fall
    {
        uint16_t funktion;
        float achse;
        QPointF p1, q;
        Pixelrechteck box;
        double radiusx, radiusy;
        QPointF mitte; // (0, 0): not written
    };
    const std::vector<Fall> faelle = {
        {2, 0, {100, 100}, {130, 100}, {70, 70, 130, 130}, 30, 30, {}},
        {810, 0, {100, 100}, {100, 60}, {60, 60, 140, 140}, 40, 40, {}},
        {26, 0, {0, 0}, {40, 30}, {-5, -10, 45, 40}, 25, 25, {20, 15}},
        {813, 0, {0, 0}, {40, 30}, {-5, -10, 45, 40}, 25, 25, {20, 15}},
        {4, 0, {100, 100}, {140, 120}, {60, 80, 140, 120}, 40, 20, {}},
        {28, 0, {100, 100}, {140, 120}, {100, 100, 140, 120}, 20, 10, {120, 110}},
        {28, 30, {100, 100}, {140, 120}, {100, 100, 140, 120}, 20, 10, {120, 110}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << "Werkzeug " << fall.funktion << ", Achse " << fall.achse);
        SetUp();
        global.funktion = fall.funktion;
        global.achsenwinkel = fall.achse;
        global.punkt1x = fall.p1.x();
        global.punkt1y = fall.p1.y();
        schritt(2);
        zeichenfamilie().schrittbewegen(2, int(fall.q.x()), int(fall.q.y()));
        ASSERT_NE(ellipse(), nullptr);
        EXPECT_EQ(ellipse()->rechteck, fall.box);
        EXPECT_DOUBLE_EQ(global.radiusx, fall.radiusx);
        EXPECT_DOUBLE_EQ(global.radiusy, fall.radiusy);
        EXPECT_EQ(QPointF(global.mittelpunktx, global.mittelpunkty), fall.mitte);
        if (fall.radiusx == fall.radiusy)
            EXPECT_DOUBLE_EQ(global.bogenradius, fall.radiusx);
        TearDown();
    }
}

TEST_F(Baendertest, EllipseImGedrehtenSystemHatIhreHalbachsenEntlangDerAchsen)
{
    // Turned by 90 degrees: x along the window's up, y along its right.
    global.funktion = 4;
    global.achsenwinkel = 90;
    global.punkt1x = 100;
    global.punkt1y = 100;
    schritt(2);
    zeichenfamilie().schrittbewegen(2, 140, 120);
    EXPECT_EQ(ellipse(), nullptr);
    EXPECT_NEAR(global.radiusx, 20, 1e-9);
    EXPECT_NEAR(global.radiusy, 40, 1e-9);
    EXPECT_NEAR(global.fangpunktx, 140, 1e-9);
    EXPECT_NEAR(global.fangpunkty, 100, 1e-9);
    // The outline stays within the turned box and reaches its ends.
    const std::vector<QPoint> p = linienpunkte();
    ASSERT_FALSE(p.empty());
    int xmin = 1000, xmax = -1000, ymin = 1000, ymax = -1000;
    for (const QPoint &q : p) {
        xmin = std::min(xmin, q.x()), xmax = std::max(xmax, q.x());
        ymin = std::min(ymin, q.y()), ymax = std::max(ymax, q.y());
    }
    EXPECT_NEAR(xmin, 60, 1);
    EXPECT_NEAR(xmax, 140, 1);
    EXPECT_NEAR(ymin, 80, 1);
    EXPECT_NEAR(ymax, 120, 1);
}

TEST_F(Baendertest, KreisMitFestemRadiusFolgtDemZeiger)
{
    // 2 m at 1:100 in a zoom of 0.5 mm per pixel: 40 pixels; the active
    // layer's own scale 1:50 doubles it.
    global.funktion = 55;
    global.einheitenfaktor = 0.001;
    global.massstab = 100;
    global.zoomfaktor = 0.5;
    global.aktiverplanteil = 1;
    werkzeugoptionen.festerradius = 2;
    schritt(1);
    zeichenfamilie().schrittbewegen(1, 200, 150);
    EXPECT_DOUBLE_EQ(global.aktmassstab, 100);
    EXPECT_DOUBLE_EQ(global.bogenradius, 40);
    ASSERT_NE(ellipse(), nullptr);
    EXPECT_EQ(ellipse()->rechteck, (Pixelrechteck{160, 110, 240, 190}));
    global.planteilmassstab[1] = 50;
    zeichenfamilie().schrittbewegen(1, 100, 100);
    EXPECT_DOUBLE_EQ(global.bogenradius, 80);
    EXPECT_EQ(ellipse()->rechteck, (Pixelrechteck{20, 20, 180, 180}));
    // The first circle went with the move: both drawn twice leave the picture.
    zeichenfamilie().vorschauzeichnen(1);
    EXPECT_EQ(flaeche.bild, vorher);
}

TEST_F(Baendertest, HilfsgeradeVorDemErstenKlickReichtUeberDieFlaeche)
{
    global.funktion = 801;
    global.hilfsgeraden = 1;
    schritt(1);
    zeichenfamilie().schrittbewegen(1, 120, 130);
    // Along the turned y axis (90 degrees): twice the surface's width each way.
    EXPECT_EQ(linienpunkte(), (std::vector<QPoint>{{120, 930}, {120, -670}}));
    // Without the infinite guide lines the move draws only the crosshair.
    wegradieren(1);
    global.hilfsgeraden = 0;
    zeichenfamilie().schrittbewegen(1, 120, 130);
    EXPECT_EQ(figuraufrufe(), 0);
    EXPECT_EQ(flaeche.fadenkreuze.back(), QPoint(120, 130));
}

TEST_F(Baendertest, BogenSchritteDreiUndVier)
{
    global.funktion = 5;
    global.punkt1x = 100;
    global.punkt1y = 100;
    global.radiusx = global.radiusy = 30;
    schritt(3);
    zeichenfamilie().schrittbewegen(3, 100, 70);
    EXPECT_FLOAT_EQ(global.startwinkel, 90);
    EXPECT_EQ(QPointF(global.punkt3x, global.punkt3y), QPointF(130, 100));
    // The radius line ends the band.
    const std::vector<QPoint> p = linienpunkte();
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(std::vector<QPoint>(p.end() - 2, p.end()), (std::vector<QPoint>{{100, 100}, {100, 70}}));
    zeichenfamilie().vorschauzeichnen(3);
    EXPECT_EQ(flaeche.bild, vorher);

    // Step 4: the end angle always lies on the running side of the start.
    global.fangpunktx = 100;
    global.fangpunkty = 70;
    global.gummibandx = global.gummibandy = -1;
    schritt(4);
    struct Fall
    {
        uint16_t funktion;
        QPoint zeiger;
        float ende;
    };
    for (const Fall &fall : std::vector<Fall>{{5, {130, 100}, 360}, {5, {70, 100}, 180}, {11, {130, 100}, 0},
                                              {11, {70, 100}, -180}, {6, {100, 130}, 270}, {12, {100, 40}, 90}}) {
        SCOPED_TRACE(testing::Message() << "Werkzeug " << fall.funktion << " zu " << fall.zeiger.x() << ","
                                        << fall.zeiger.y());
        global.funktion = fall.funktion;
        flaeche.aufzeichnung.leeren();
        zeichenfamilie().schrittbewegen(4, fall.zeiger.x(), fall.zeiger.y());
        EXPECT_FLOAT_EQ(global.endwinkel, fall.ende);
        const std::vector<QPoint> q = linienpunkte();
        ASSERT_GE(q.size(), 4u);
        EXPECT_EQ(std::vector<QPoint>(q.end() - 4, q.end()),
                  (std::vector<QPoint>{{100, 100}, {100, 70}, {100, 100}, fall.zeiger}));
        zeichenfamilie().vorschauzeichnen(4);
        global.gummibandx = global.gummibandy = -1;
        EXPECT_EQ(flaeche.bild, vorher);
    }
}

TEST_F(Baendertest, BezierkurveMitIhremStuetzpolygon)
{
    global.funktion = 10;
    global.punkt1x = 0;
    global.punkt1y = 100;
    global.punkt2x = 200;
    global.punkt2y = 100;
    schritt(3);
    zeichenfamilie().schrittbewegen(3, 50, 50);
    // Step 3: the second control point is the cursor mirrored through the chord's middle.
    EXPECT_EQ(QPointF(global.punkt3x, global.punkt3y), QPointF(150, 150));
    std::vector<QPoint> p = linienpunkte();
    ASSERT_GT(p.size(), 4u);
    EXPECT_EQ(std::vector<QPoint>(p.end() - 4, p.end()), (std::vector<QPoint>{{0, 100}, {50, 50}, {150, 150}, {200, 100}}));
    // The curve runs from end to end before its control polygon.
    EXPECT_EQ(p.front(), QPoint(0, 100));
    EXPECT_EQ(p[p.size() - 5], QPoint(200, 100));

    wegradieren(3);
    global.fangpunktx = 50;
    global.fangpunkty = 50;
    schritt(4);
    zeichenfamilie().schrittbewegen(4, 120, 30);
    p = linienpunkte();
    ASSERT_GT(p.size(), 4u);
    EXPECT_EQ(std::vector<QPoint>(p.end() - 4, p.end()), (std::vector<QPoint>{{0, 100}, {50, 50}, {120, 30}, {200, 100}}));
}

TEST_F(Baendertest, VieleckNachSeinerDefinition)
{
    struct Fall
    {
        uint8_t definition;
        uint8_t ecken;
        QPoint q;
        double umkreis;
        QPoint ecke; // one of the corners
    };
    // P1 = (200, 150) throughout.
    const std::vector<Fall> faelle = {
        // A corner at the pointer.
        {0, 6, {210, 150}, 10, {210, 150}},
        // The middle of a side at the pointer: circumradius 10 / cos 30.
        {1, 6, {210, 150}, 10 / std::cos(M_PI / 6), {210, 144}},
        // Odd height: P1 a corner, the pointer the middle of the opposite side.
        {2, 5, {200, 200}, 50.0 / (1.0 + std::cos(M_PI / 5)), {200, 150}},
        // Even height: P1 and the pointer opposite corners.
        {2, 6, {200, 200}, 25, {200, 150}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << "Definition " << int(fall.definition) << ", Ecken " << int(fall.ecken));
        SetUp();
        global.funktion = 36;
        global.eckenanzahl = fall.ecken;
        werkzeugoptionen.vieleckdefinition = fall.definition;
        schritt(2);
        zeichenfamilie().schrittbewegen(2, fall.q.x(), fall.q.y());
        EXPECT_NEAR(global.bogenradius, fall.umkreis, 1e-4);
        EXPECT_DOUBLE_EQ(global.radiusx, global.bogenradius);
        EXPECT_FLOAT_EQ(global.endwinkel, 360.0f / fall.ecken);
        const std::vector<QPoint> p = linienpunkte();
        // n sides; the outline closes on its first corner.
        ASSERT_EQ(p.size(), fall.ecken + 1u);
        EXPECT_EQ(p.back(), p.front());
        EXPECT_TRUE(std::find(p.begin(), p.end(), fall.ecke) != p.end());
        TearDown();
    }
}

TEST_F(Baendertest, SternMitSpitzenUndTaelern)
{
    // Tips at the distance of P2, valleys at the cursor's.
    global.funktion = 46;
    global.eckenanzahl = 5;
    global.punkt1x = 200;
    global.punkt1y = 150;
    global.punkt2x = 260;
    global.punkt2y = 150;
    global.bogenradius = 60;
    schritt(3);
    zeichenfamilie().schrittbewegen(3, 200, 120);
    EXPECT_DOUBLE_EQ(zeichenoptionen.bogenradius2, 30);
    EXPECT_EQ(QPointF(global.radiusx, global.radiusy), QPointF(0, -30));
    EXPECT_FLOAT_EQ(global.endwinkel, 36);
    EXPECT_FLOAT_EQ(global.startwinkel, 360);
    const std::vector<QPoint> p = linienpunkte();
    ASSERT_EQ(p.size(), 11u);
    EXPECT_EQ(p.front(), QPoint(260, 150));
    EXPECT_EQ(p.back(), QPoint(260, 150));
    for (size_t i = 1; i < p.size(); ++i)
        EXPECT_NEAR(std::hypot(p[i].x() - 200, p[i].y() - 150), i % 2 == 1 ? 30 : 60, 1) << i;
}

TEST_F(Baendertest, DreiPunkteZeigenMarkenUndDenKreis)
{
    global.funktion = 15;
    global.zoomfaktor = 2;
    global.punkt1x = 100;
    global.punkt1y = 150;
    schritt(2);
    zeichenfamilie().schrittbewegen(2, 150, 100);
    EXPECT_EQ(flaeche.markierungen, (std::vector<QPointF>{{200, 300}}));
    EXPECT_EQ(figuraufrufe(), 0);
    zeichenfamilie().vorschauzeichnen(2);
    global.gummibandx = global.gummibandy = -1;
    global.punkt2x = 200;
    global.punkt2y = 150;

    schritt(3);
    flaeche.markierungen.clear();
    zeichenfamilie().schrittbewegen(3, 150, 100);
    EXPECT_EQ(flaeche.markierungen, (std::vector<QPointF>{{200, 300}, {400, 300}}));
    EXPECT_NEAR(global.mittelpunktx, 150, 1e-9);
    EXPECT_NEAR(global.mittelpunkty, 150, 1e-9);
    EXPECT_NEAR(global.bogenradius, 50, 1e-9);
    ASSERT_NE(ellipse(), nullptr);
    EXPECT_EQ(ellipse()->rechteck, (Pixelrechteck{100, 100, 200, 200}));
    // Three points on one level: only the marks.
    zeichenfamilie().vorschauzeichnen(3);
    EXPECT_EQ(flaeche.bild, vorher);
    global.gummibandx = global.gummibandy = -1;
    flaeche.aufzeichnung.leeren();
    zeichenfamilie().schrittbewegen(3, 300, 150);
    EXPECT_EQ(figuraufrufe(), 0);
}

TEST_F(Baendertest, KegelUndParallelogramm)
{
    global.punkt1x = 100;
    global.punkt1y = 200;
    global.punkt2x = 200;
    global.punkt2y = 200;
    schritt(3);
    global.funktion = 45;
    zeichenfamilie().schrittbewegen(3, 170, 150);
    // The cone's fourth corner mirrors the cursor on the bisector x = 150.
    EXPECT_EQ(QPointF(global.punkt3x, global.punkt3y), QPointF(130, 150));
    EXPECT_EQ(linienpunkte(), (std::vector<QPoint>{{100, 200}, {200, 200}, {170, 150}, {130, 150}, {100, 200}}));
    wegradieren(3);
    global.funktion = 44;
    zeichenfamilie().schrittbewegen(3, 170, 150);
    EXPECT_EQ(linienpunkte(), (std::vector<QPoint>{{100, 200}, {200, 200}, {170, 150}, {70, 150}, {100, 200}}));
}

TEST_F(Baendertest, LinienkreuzeUndHilfslinienkreuze)
{
    struct Fall
    {
        uint16_t funktion;
        uint8_t hilfsgeraden;
        std::vector<QPoint> punkte;
        QPointF fangpunkt;
    };
    // P1 = (200, 150), pointer (230, 170).
    const std::vector<Fall> faelle = {
        {43, 0, {{230, 150}, {170, 150}, {200, 170}, {200, 130}}, {170, 130}},
        {815, 1, {{230, 150}, {170, 150}, {200, 170}, {200, 130}}, {170, 130}},
        {42, 0, {{230, 170}, {170, 130}}, {170, 130}},
        {53, 0, {{200, 160}, {230, 160}, {215, 150}, {215, 170}}, {215, 160}},
        {816, 0, {{200, 160}, {230, 160}, {215, 150}, {215, 170}}, {215, 160}},
        {816, 1, {{0, 160}, {400, 160}, {215, 0}, {215, 300}}, {215, 160}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << "Werkzeug " << fall.funktion << ", Hilfsgeraden " << int(fall.hilfsgeraden));
        SetUp();
        global.funktion = fall.funktion;
        global.hilfsgeraden = fall.hilfsgeraden;
        schritt(2);
        zeichenfamilie().schrittbewegen(2, 230, 170);
        EXPECT_EQ(linienpunkte(), fall.punkte);
        EXPECT_EQ(QPointF(global.fangpunktx, global.fangpunkty), fall.fangpunkt);
        TearDown();
    }
}

TEST_F(Baendertest, AchsenbindungDerLinie)
{
    // Unturned: the raw pointer chooses; a tie gives the vertical.
    global.funktion = 7;
    schritt(2);
    zeichenfamilie().schrittbewegen(2, 230, 180);
    EXPECT_EQ(QPointF(global.punkt2x, global.punkt2y), QPointF(200, 180));
    zeichenfamilie().vorschauzeichnen(2);
    zeichenfamilie().schrittbewegen(2, 240, 170);
    EXPECT_EQ(QPointF(global.punkt2x, global.punkt2y), QPointF(240, 150));

    // Turned: the band follows the nearest turned axis, the pending point
    // stays where the pointer is.
    struct Fall
    {
        float achse;
        float richtung; // of the pointer from P1
        float gehalten;
    };
    // A boundary belongs to the next axis counter-clockwise: 45 degrees off
    // a system turned by 360 holds to 90.
    for (const Fall &fall : std::vector<Fall>{{30, 80, 120}, {360, 45, 90}, {30, 74, 30}, {-300, 200, 240},
                                              {30, 350, 30}, {30, 340, 300}}) {
        SCOPED_TRACE(testing::Message() << "Achse " << fall.achse << ", Richtung " << fall.richtung);
        SetUp();
        global.funktion = 7;
        global.achsenwinkel = fall.achse;
        schritt(2);
        const double w = fall.richtung * M_PI / 180;
        const int x = 200 + int(std::lround(100 * std::cos(w))), y = 150 - int(std::lround(100 * std::sin(w)));
        zeichenfamilie().schrittbewegen(2, x, y);
        EXPECT_EQ(QPointF(global.punkt2x, global.punkt2y), QPointF(x, y));
        const std::vector<QPoint> p = linienpunkte();
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(p[0], QPoint(200, 150));
        const double ende = std::atan2(-(p[1].y() - 150.0), p[1].x() - 200.0) * 180 / M_PI;
        EXPECT_NEAR(std::remainder(ende - fall.gehalten, 360.0), 0.0, 1.5);
        TearDown();
    }
}

// gummibandx/y is (-1, -1) exactly when no band is on the screen.
TEST_F(Baendertest, ZeigerNebenDerFlaecheZeichnetImErstenSchrittNichts)
{
    global.funktion = 1;
    schritt(1);
    zeichenfamilie().schrittbewegen(1, 50, 60);
    EXPECT_EQ(QPointF(global.gummibandx, global.gummibandy), QPointF(50, 60));
    EXPECT_EQ(flaeche.cursormodi, (std::vector<bool>{true}));
    flaeche.zeigerinnen = false;
    zeichenfamilie().schrittbewegen(1, 0, 60);
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_EQ(global.gummibandy, -1.0);
    EXPECT_EQ(flaeche.cursormodi.back(), false);
    EXPECT_EQ(flaeche.bild, vorher);
    // Back on the canvas: drawn again without erasing anything first.
    flaeche.zeigerinnen = true;
    flaeche.fadenkreuze.clear();
    zeichenfamilie().schrittbewegen(1, 70, 80);
    EXPECT_EQ(flaeche.fadenkreuze, (std::vector<QPoint>{{70, 80}}));
    zeichenfamilie().vorschauzeichnen(1);
    EXPECT_EQ(flaeche.bild, vorher);
}

TEST_F(Baendertest, NebenDerFlaecheFolgtDasBandDemZeigerWeiter)
{
    global.funktion = 2;
    schritt(2);
    flaeche.zeigerinnen = false;
    zeichenfamilie().schrittbewegen(2, 399, 150);
    EXPECT_EQ(flaeche.cursormodi, (std::vector<bool>{true, false}));
    EXPECT_EQ(QPointF(global.gummibandx, global.gummibandy), QPointF(399, 150));
    EXPECT_NE(ellipse(), nullptr);
    zeichenfamilie().vorschauzeichnen(2);
    EXPECT_EQ(flaeche.bild, vorher);
}

TEST_F(Baendertest, BandAnEinemPunktLinksObenWirdAuchGeloescht)
{
    // A point snapped above-left of the surface: its band goes with the next move.
    global.funktion = 2;
    schritt(2);
    zeichenfamilie().schrittbewegen(2, -5, -3);
    EXPECT_EQ(QPointF(global.gummibandx, global.gummibandy), QPointF(-5, -3));
    zeichenfamilie().schrittbewegen(2, 210, 160);
    zeichenfamilie().vorschauzeichnen(2);
    EXPECT_EQ(flaeche.bild, vorher);
}

TEST_F(Baendertest, OhneBandZeichnetDerRadiererNichts)
{
    global.funktion = 2;
    for (int n = 1; n <= 4; ++n) {
        schritt(n);
        radieren(n);
    }
    EXPECT_EQ(flaeche.aufzeichnung.aufrufe().size(), 0u);
    EXPECT_TRUE(flaeche.fadenkreuze.empty());
    EXPECT_EQ(flaeche.bild, vorher);
}

TEST_F(Baendertest, OhneFlaecheBleibtKeinBandVermerktDieWerteAberSchon)
{
    Zeichnungsanzeige ohneflaeche;
    meldewege().zeichnung = &ohneflaeche;
    global.funktion = 26;
    global.punkt1x = 0;
    global.punkt1y = 0;
    schritt(2);
    zeichenfamilie().schrittbewegen(2, 40, 30);
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_EQ(global.gummibandy, -1.0);
    EXPECT_DOUBLE_EQ(global.bogenradius, 25);
    EXPECT_EQ(QPointF(global.mittelpunktx, global.mittelpunkty), QPointF(20, 15));
}

// The point buffer: the pending point goes behind the clicked points, and
// only where the buffer has room; what the curve painter writes behind the
// points it takes is put back.
TEST_F(Baendertest, PunktlisteBleibtImPuffer)
{
    global.funktion = 8;
    schritt(2);
    speicher.punktanzahl = 32767;
    speicher.punktex[32767] = 10;
    speicher.punktey[32767] = 20;
    zeichenfamilie().schrittbewegen(2, 30, 40);
    EXPECT_EQ(speicher.punktex[32768], 30);
    EXPECT_EQ(speicher.punktey[32768], 40);
    const std::vector<QPoint> p = linienpunkte();
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(std::vector<QPoint>(p.end() - 2, p.end()), (std::vector<QPoint>{{10, 20}, {30, 40}}));
    zeichenfamilie().vorschauzeichnen(2);
    EXPECT_EQ(flaeche.bild, vorher);

    global.gummibandx = global.gummibandy = -1;
    flaeche.aufzeichnung.leeren();
    speicher.punktanzahl = 32768;
    zeichenfamilie().schrittbewegen(2, 50, 60);
    EXPECT_EQ(figuraufrufe(), 0);
}

TEST_F(Baendertest, LangerSplineBehaeltSeinePunkte)
{
    global.funktion = 25;
    schritt(2);
    speicher.punktanzahl = 1200;
    for (int i = 1; i <= 1200; ++i) {
        speicher.punktex[i] = 50 + (i % 300);
        speicher.punktey[i] = 50 + (i / 10);
    }
    zeichenfamilie().schrittbewegen(2, 30, 40);
    EXPECT_GT(figuraufrufe(), 0);
    EXPECT_EQ(speicher.punktex[1001], 50 + 1001 % 300);
    EXPECT_EQ(speicher.punktey[1001], 50 + 1001 / 10);
    EXPECT_EQ(speicher.punktex[1201], 30);
    zeichenfamilie().vorschauzeichnen(2);
    EXPECT_EQ(flaeche.bild, vorher);
}

TEST_F(Baendertest, AeusserstesZoomZeichnetOhneAbsturz)
{
    for (const double zoom : {1e-300, 1e300}) {
        SCOPED_TRACE(zoom);
        SetUp();
        global.zoomfaktor = zoom;
        global.einheitenfaktor = 1;
        global.massstab = 1;
        global.funktion = 55;
        schritt(1);
        zeichenfamilie().schrittbewegen(1, 100, 100);
        zeichenfamilie().vorschauzeichnen(1);
        EXPECT_EQ(flaeche.bild, vorher);
        TearDown();
    }
}

// The coordinate-entry panel and the status line as the moves see them:
// what the readout finds when it is refreshed, and whether the first point's
// field has the focus.
class Liste : public Eingabepanel, public Fortschrittsanzeige
{
public:
    bool feldfokus = false;
    // bogenradius and startwinkel at each refresh of the readout.
    std::vector<std::pair<double, float>> anzeigen;
    bool ersterpunktfeldfokus() override { return feldfokus; }
    void statusanzeigesetzen() override
    {
        anzeigen.emplace_back(global.bogenradius, global.startwinkel);
        erstepunkte.push_back(global.punkt1x);
    }
    std::vector<double> erstepunkte;
};

// The readout of steps 2 to 4 comes after the figure, so it shows the values
// of the band now on the screen, not those of the band just erased.
TEST_F(Baendertest, AnzeigeZeigtDieWerteDesNeuenBandes)
{
    Liste liste;
    meldewege().eingabepanel = &liste;
    meldewege().fortschritt = &liste;
    global.funktion = 5;
    schritt(2);
    zeichenfamilie().schrittbewegen(2, 230, 150);
    zeichenfamilie().schrittbewegen(2, 200, 110);
    ASSERT_EQ(liste.anzeigen.size(), 2u);
    EXPECT_DOUBLE_EQ(liste.anzeigen[0].first, 30);
    EXPECT_DOUBLE_EQ(liste.anzeigen[1].first, 40);

    wegradieren(2);
    liste.anzeigen.clear();
    schritt(3);
    zeichenfamilie().schrittbewegen(3, 200, 100); // straight up: 90 degrees
    zeichenfamilie().schrittbewegen(3, 150, 150); // to the left: 180 degrees
    ASSERT_EQ(liste.anzeigen.size(), 2u);
    EXPECT_FLOAT_EQ(liste.anzeigen[0].second, 90.0f);
    EXPECT_FLOAT_EQ(liste.anzeigen[1].second, 180.0f);

    // Step 1 refreshes it once per move as well.
    wegradieren(3);
    liste.anzeigen.clear();
    liste.erstepunkte.clear();
    schritt(1);
    zeichenfamilie().schrittbewegen(1, 120, 90);
    EXPECT_EQ(liste.anzeigen.size(), 1u);
    // ... and shows the point of this move, not of the one before.
    zeichenfamilie().schrittbewegen(1, 140, 90);
    ASSERT_EQ(liste.erstepunkte.size(), 2u);
    EXPECT_DOUBLE_EQ(liste.erstepunkte.back(), global.punkt1x);
    EXPECT_NE(liste.erstepunkte[0], liste.erstepunkte[1]);
}

// While the first point is typed the pointer may stand on the panel: with the
// focus in the first point's field the preview is drawn all the same.
TEST_F(Baendertest, GetippterErsterPunktZeigtSichAuchNebenDerFlaeche)
{
    Liste liste;
    meldewege().eingabepanel = &liste;
    meldewege().fortschritt = &liste;
    global.funktion = 55;
    global.einheitenfaktor = 1.0;
    global.massstab = 1.0;
    werkzeugoptionen.festerradius = 20.0;
    schritt(1);
    flaeche.zeigerinnen = false;
    liste.feldfokus = true;
    global.tastatureingabe = 1;
    global.punkt1x = 120;
    global.punkt1y = 90;
    zeichenfamilie().schrittbewegen(1, 120, 90);
    EXPECT_EQ(flaeche.fadenkreuze, (std::vector<QPoint>{{120, 90}}));
    EXPECT_NE(ellipse(), nullptr);
    EXPECT_EQ(QPointF(global.gummibandx, global.gummibandy), QPointF(120, 90));
    EXPECT_EQ(flaeche.cursormodi, (std::vector<bool>{true}));
    zeichenfamilie().vorschauzeichnen(1);
    EXPECT_EQ(flaeche.bild, vorher);

    // Without the focus the pointer beside the surface shows nothing.
    global.gummibandx = global.gummibandy = -1;
    flaeche.fadenkreuze.clear();
    liste.feldfokus = false;
    zeichenfamilie().schrittbewegen(1, 120, 90);
    EXPECT_TRUE(flaeche.fadenkreuze.empty());
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_EQ(flaeche.cursormodi.back(), false);
}

// The tool start and Esc set ersterpunkt alone; a flag of a later step left
// standing beside it must not make the clear or the finish draw that step's
// band, which would stay on the screen.
TEST_F(Baendertest, LoeschenNimmtNurDasBandDesLaufendenSchritts)
{
    // Esc in step 3 of an arc, then a move: step 1 with dritterpunkt still set.
    global.funktion = 5;
    global.radiusx = global.radiusy = 40;
    global.ersterpunkt = 1;
    global.dritterpunkt = 1;
    zeichenfamilie().schrittbewegen(1, 120, 90);
    ASSERT_NE(flaeche.bild, vorher);
    zeichenfamilie().vorschauloeschen();
    EXPECT_EQ(flaeche.bild, vorher);
    EXPECT_EQ(global.dritterpunkt, 1); // the clear changes no flag

    // The next figure's first click leaves it too; its finish erases the
    // step-2 band alone.
    global.funktion = 2;
    global.ersterpunkt = 0;
    global.zweiterpunkt = 1;
    zeichenfamilie().schrittbewegen(2, 240, 150);
    ASSERT_NE(flaeche.bild, vorher);
    zeichenfamilie().werkzeugbeenden();
    EXPECT_EQ(flaeche.bild, vorher);
    EXPECT_EQ(global.ersterpunkt, 1);
    EXPECT_EQ(global.zweiterpunkt + global.dritterpunkt + global.vierterpunkt, 0);
}

} // namespace zeichenbaender_test

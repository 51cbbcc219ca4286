// The measuring tools' rubber bands on the real main window: drawn on the
// surface's screen image, erased without a trace, and never drawn again
// over a fresh picture after a repaint.
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <cmath>

#include "input/werkzeugoptionen.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "shell/werkzeugfenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/messbaender.h"
#include "tools/messwerkzeuge.h"
#include "tools/messzustand.h"

namespace messvorschau_test {

class Messvorschau : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        speicher.ursprungx = speicher.ursprungy = 0;
        neuzeichnen();
        global.gummibandx = global.gummibandy = -1.0;
        // Typed points: the moves take them as they stand.
        global.tastatureingabe = 1;
        global.klickpunkt1x = 100, global.klickpunkt1y = 300;
        global.klickpunkt2x = 500, global.klickpunkt2y = 300;
        messzustand.klickpunkt3x = 300, messzustand.klickpunkt3y = 360;
        TMesszustand &m = messzustand;
        m.linie1x1 = 200, m.linie1y1 = 200, m.linie1x2 = 400, m.linie1y2 = 260;
        m.linie2x1 = 100, m.linie2y1 = 360, m.linie2x2 = 500, m.linie2y2 = 360;
        m.bogenmittex = 400, m.bogenmittey = 300, m.bogenradiusx = 80;
        m.bogenstartwinkel = 30, m.bogenendwinkel = 150;
        m.abstandswert = 60;
        m.masstextbreite = 50, m.masstexthoehe = 14;
        messzustand.kettenwinkel = 0.0f;
        messzustand.kettenabstand = 56;
    }
    QImage bild() const { return fenster->ansicht().Zeichenflaeche->bildschirmbild.copy(); }
};

void (*const schrittbewegen[])(int32_t, int32_t) = {nullptr, messschritt1bewegen, messschritt2bewegen,
                                             messschritt3bewegen, messschritt4bewegen, messschritt5bewegen};
void (*const schrittradieren[])() = {nullptr, messvorschau1zeichnen, messvorschau2zeichnen, messvorschau3zeichnen,
                              messvorschau4zeichnen, messvorschau5zeichnen};
// The typed point of step n.
void tippen(int n, QPoint p)
{
    double *const x[] = {nullptr, &global.klickpunkt1x, &global.klickpunkt2x, &messzustand.klickpunkt3x,
                         &messzustand.klickpunkt4x, &messzustand.klickpunkt5x};
    double *const y[] = {nullptr, &global.klickpunkt1y, &global.klickpunkt2y, &messzustand.klickpunkt3y,
                         &messzustand.klickpunkt4y, &messzustand.klickpunkt5y};
    *x[n] = p.x();
    *y[n] = p.y();
}

// Moves over the canvas show a band; the drawer takes it off again and the
// screen is what a full redraw paints.
TEST_F(Messvorschau, BaenderOhneRest)
{
    struct
    {
        uint16_t funktion;
        int schritt;
    } const faelle[] = {{304, 2}, {306, 2}, {311, 2}, {301, 3}, {307, 3}, {310, 3}, {319, 3},
                        {311, 4}, {312, 4}, {301, 5}, {308, 5}, {306, 5}, {313, 5}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.funktion << " Schritt " << fall.schritt);
        global.funktion = fall.funktion;
        const QImage vorher = bild();
        for (const QPoint p : {QPoint(320, 380), QPoint(350, 420)}) {
            tippen(fall.schritt, p);
            schrittbewegen[fall.schritt](p.x(), p.y());
            EXPECT_NE(bild(), vorher);
        }
        schrittradieren[fall.schritt]();
        global.gummibandx = global.gummibandy = -1.0;
        EXPECT_EQ(bild(), vorher);
        ohnerest();
    }
}

// A repaint wipes the band: the pair is reset, the next move erases nothing
// and its band comes off cleanly again.
TEST_F(Messvorschau, NeuzeichnenVergisstDasBand)
{
    global.funktion = 301;
    messzustand.klickpunkt3x = 300, messzustand.klickpunkt3y = 380;
    messschritt3bewegen(300, 380);
    ASSERT_GE(global.gummibandx, 0.0);
    neuzeichnen();
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_EQ(global.gummibandy, -1.0);
    const QImage frisch = bild();
    messzustand.klickpunkt3x = 300, messzustand.klickpunkt3y = 400;
    messschritt3bewegen(300, 400);
    messvorschau3zeichnen();
    EXPECT_EQ(bild(), frisch);
}

// The clicks end to end: the pointer moves over the canvas (QTest events),
// the third point settles at a whole distance from the measured line and
// the click creates the dimension there; with a hand-placed label the
// step-5 moves show the label outline and leave nothing behind.
class Mausvorschau : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        speicher.ursprungx = speicher.ursprungy = 0;
        massvorgaben = TMassvorgaben{};
        fenster->ansicht().Zeichenflaeche->setMouseTracking(true);
        neuzeichnen();
    }
    void bewegen(QPoint p) override
    {
        QTest::mouseMove(fenster->ansicht().Zeichenflaeche, p);
        QCoreApplication::processEvents();
    }
};

TEST_F(Mausvorschau, StreckeAufGanzemAbstand)
{
    struct
    {
        bool manuell;
        int y;
        double abstand;
    } const faelle[] = {{false, 276, 13}, {false, 275, 12}, {true, 276, 13}, {true, 24, -13}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.manuell << " " << fall.y);
        massvorgaben.masstextmanuell = fall.manuell;
        global.zoomfaktor = 0.1; // 10 pixels per unit
        neuzeichnen();
        const int32_t vorher = speicher.objektanzahl;
        werkzeug(301);
        global.letztefunktion = 301;
        klicken({100, 150});
        klicken({300, 150});
        for (const int y : {180, 240, fall.y}) {
            bewegen({200, y});
            EXPECT_EQ(global.gummibandx, messzustand.klickpunkt3x);
        }
        // The band shows the distance of the next click.
        EXPECT_NEAR(messzustand.abstandswert, std::abs(fall.abstand), 1e-9);
        EXPECT_NEAR(messzustand.klickpunkt3y, 15 + fall.abstand, 1e-4);
        klicken({200, fall.y});
        if (fall.manuell) {
            ASSERT_EQ(global.fuenfterpunkt, 1);
            for (const QPoint p : {QPoint(250, 300), QPoint(120, 60), QPoint(400, 90)}) {
                bewegen(p);
                EXPECT_EQ(QPointF(global.gummibandx, global.gummibandy), QPointF(p));
            }
            klicken({260, 120});
        }
        ASSERT_EQ(speicher.objektanzahl, vorher + 1);
        const tmessdaten *m = recordlesen<tmessdaten>(speicher.objektanzahl);
        ASSERT_NE(m, nullptr);
        EXPECT_NEAR(m->y1, 15 + fall.abstand, 1e-4);
        EXPECT_NEAR(m->y2, 15 + fall.abstand, 1e-4);
        EXPECT_NEAR(m->x1, 10, 1e-4);
        EXPECT_NEAR(m->x2, 30, 1e-4);
        EXPECT_TRUE(inschritt1());
        ohnerest();
    }
}

} // namespace messvorschau_test

// Zoom, scroll position, fitting and the mouse wheel on the real main window:
// a plan of a few lines is opened, the surface is exactly 800 x 600 pixels,
// and the view commands are driven through the menu, the scroll bars and
// wheel events that pass through the application.
#include <QImage>
#include <QDir>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <limits>

#include "files/plandatei.h"
#include "gemeinsam/zeichnungsbau.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "input/werkzeugablauf.h"
#include "input/werkzeugfamilien.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/undo.h"
#include "platform/leinwand.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/rollbalken.h"
#include "platform/uhr.h"
#include "shell/ansicht/ansicht.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/werkzeuge/werkzeugstart.h"
#include "tools/zeichengeometrie.h"
#include "gemeinsam/warten.h"

namespace ansicht_test {

constexpr int flaechenbreite = 800, flaechenhoehe = 600;

class Ansicht : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        flaechegroessesetzen(flaechenbreite, flaechenhoehe);
        planoeffnen();
    }
    // The window grows or shrinks until the surface has the given size.
    void flaechegroessesetzen(int breite, int hoehe)
    {
        const QSize rand = fenster->size() - fenster->ansicht().Zeichenflaeche->size();
        fenster->resize(rand + QSize(breite, hoehe));
        WARTE_GLEICH(fenster->ansicht().Zeichenflaeche->size(), QSize(breite, hoehe), 5000);
    }
    // A plan with two lines from (2000, 3000) to (2400, 3100), opened as the
    // user opens one: the view shows the whole sheet afterwards.
    void planoeffnen()
    {
        Meldungsskript skript;
        neuezeichnunganlegen();
        undoschrittanlegen();
        Zeichnungsbau::linie({2000, 3000}, {2400, 3000});
        Zeichnungsbau::linie({2100, 3100}, {2200, 3050});
        const QString plan = QDir(ordner.path()).filePath(QStringLiteral("Ansicht.ZEZ"));
        plandatei.speicherdateiname = plan;
        ASSERT_TRUE(pladateischreiben());
        neuezeichnunganlegen();
        global.zoomfaktor = 1.0;
        ASSERT_TRUE(fenster->dienste.zeichnungladen(plan));
        EXPECT_TRUE(skript.meldungen().empty());
        ASSERT_EQ(speicher.objektanzahl, 2);
    }
    void ausloesen(const char *name)
    {
        QAction *a = fenster->befehl(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->setEnabled(true);
        a->trigger();
    }
    // Drawing point under a window pixel.
    static double zeichnungx(double px) { return px * global.zoomfaktor + speicher.ursprungx; }
    static double zeichnungy(double py) { return py * global.zoomfaktor + speicher.ursprungy; }

    // One wheel notch over the surface at the window pixel, through the
    // application; unless schnell, the last wheel action lies long back.
    void rad(QPoint pixel, bool vorwaerts, bool schnell = false)
    {
        if (!schnell)
            flaeche.mausradzeit = laufzeitms() - 1000;
        TZeichenflaeche *f = fenster->ansicht().Zeichenflaeche;
        const QPoint global = f->mapToGlobal(pixel);
        mauszeigersetzen(global);
        QWheelEvent ereignis(pixel, global, QPoint(), QPoint(0, vorwaerts ? 120 : -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f, &ereignis);
    }
    void dummyfokussieren()
    {
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        fenster->setdummyfocus();
        ASSERT_TRUE(fenster->dummy->hasFocus());
    }
    void ansichtsetzen(double zoom, int32_t ux, int32_t uy)
    {
        global.zoomfaktor = zoom;
        speicher.ursprungx = ux;
        speicher.ursprungy = uy;
        fenster->ansicht().rollbalkensetzen();
    }
};

// --- Fitting ----------------------------------------------------------------

TEST_F(Ansicht, OeffnenUndGesamtesBlattZeigenDasBlattMitRand)
{
    // Sheet 390 x 270 in the middle of the area: (4805, 4865). With the margins
    // 420 x 290 units; the width decides (0.525 > 0.4833), the sheet is
    // centred vertically: 4855 - (600 * 0.525 - 290) / 2 = 4842.5 -> 4842.
    ASSERT_EQ(global.blattx, 4805);
    ASSERT_EQ(global.blatty, 4865);
    auto pruefen = [] {
        EXPECT_DOUBLE_EQ(global.zoomfaktor, 0.525);
        EXPECT_EQ(speicher.ursprungx, 4790);
        EXPECT_EQ(speicher.ursprungy, 4842);
    };
    pruefen();
    ansichtsetzen(2.0, 100, 100);
    ausloesen("GesamtesBlatt1");
    pruefen();
    EXPECT_EQ(fenster->ansicht().ansichtencontrol->currentIndex(), 0);
}

TEST_F(Ansicht, AllesZeigenPasstDieAusdehnungEinUndLaesstDieAuswahl)
{
    // Lines within (2000, 3000)-(2400, 3100), widened by 10: 420 x 120 units;
    // the width decides, 2990 - (315 - 120) / 2 = 2892.5 -> 2892.
    speicher.objektmarkiert[2] = 1;
    speicher.auswahlvorhanden = 1;
    for (const char *befehl : {"Alleszeigen2", "GesamteZeichnung2", "AllesZeigen1"}) {
        SCOPED_TRACE(befehl);
        ansichtsetzen(1.0, 0, 0);
        global.aktiverplanteil = planteillesen(1);
        ausloesen(befehl);
        EXPECT_DOUBLE_EQ(global.zoomfaktor, 0.525);
        EXPECT_EQ(speicher.ursprungx, 1990);
        EXPECT_EQ(speicher.ursprungy, 2892);
        EXPECT_EQ(speicher.objektmarkiert[1], 0);
        EXPECT_EQ(speicher.objektmarkiert[2], 1);
    }
}

TEST_F(Ansicht, AktuelleEbeneOhneObjekteZeigtDasBlatt)
{
    // An empty layer: the sheet widened by 10 on every side, 410 x 290 units.
    global.aktiverplanteil = 7;
    ausloesen("AllesZeigen1");
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 0.5125);
    EXPECT_EQ(speicher.ursprungx, 4795);
    EXPECT_EQ(speicher.ursprungy, 4846); // 4855 - (307.5 - 290) / 2
    // An empty drawing: the sheet as "&Gesamtes Blatt" shows it.
    neuezeichnunganlegen();
    ausloesen("AllesZeigen1");
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 0.525);
    EXPECT_EQ(speicher.ursprungx, 4790);
}

TEST_F(Ansicht, KnoepfeZeigenBlattOderAlleObjekte)
{
    auto *blatt = fenster->findChild<QToolButton *>(QStringLiteral("ToolButton8"));
    auto *alles = fenster->findChild<QToolButton *>(QStringLiteral("ToolButton75"));
    ASSERT_TRUE(blatt && alles);
    // "Alles Zeigen" takes every object, also when the active layer has none.
    global.aktiverplanteil = 7;
    ansichtsetzen(1.0, 0, 0);
    alles->click();
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 0.525);
    EXPECT_EQ(speicher.ursprungx, 1990);
    EXPECT_EQ(speicher.ursprungy, 2892);
    // "Gesamtes Blatt zeigen" (enabled in the sheet view).
    blatt->setEnabled(true);
    blatt->click();
    EXPECT_EQ(speicher.ursprungx, 4790);
    EXPECT_EQ(speicher.ursprungy, 4842);
}

TEST_F(Ansicht, AusschnittEinpassen)
{
    const struct
    {
        double x1, y1, x2, y2;
        double zoom;
        int32_t ux, uy;
    } faelle[] = {
        // 100 x 50 units: 0.125 from the width, centred vertically by 12.5 -> 988.
        {1000, 1000, 1100, 1050, 0.125, 1000, 988},
        {1100, 1050, 1000, 1000, 0.125, 1000, 988},
        // 50 x 100: the height decides (1/6), centred horizontally.
        {1000, 1000, 1050, 1100, 1.0 / 6.0, 1000 - 42, 1000},
        // 1.5 units wide: zoom and origin stay.
        {1000, 1000, 1001.5, 2000, 2.0, 300, 400},
        // Damaged corners show the sheet.
        {std::nan(""), 0, 100, 100, 0.525, 4790, 4842},
        {0, 0, 1e300, 100, 0.525, 4790, 4842},
        {0, -std::numeric_limits<double>::infinity(), 100, 100, 0.525, 4790, 4842},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x1 << " " << f.y1 << " " << f.x2 << " " << f.y2);
        ansichtsetzen(2.0, 300, 400);
        fenster->ansicht().ausschnitteinpassen(f.x1, f.y1, f.x2, f.y2);
        EXPECT_NEAR(global.zoomfaktor, f.zoom, 1e-12);
        EXPECT_EQ(speicher.ursprungx, f.ux);
        EXPECT_EQ(speicher.ursprungy, f.uy);
    }
}

TEST_F(Ansicht, BeschaedigteAusdehnungZeigtDasBlatt)
{
    undoschrittanlegen();
    Zeichnungsbau::linie({2000, 3000}, {5e9, 3000});
    ausloesen("Alleszeigen2");
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 0.525);
    EXPECT_EQ(speicher.ursprungx, 4790);
    EXPECT_EQ(speicher.ursprungy, 4842);
}

// --- Zoom commands ----------------------------------------------------------

TEST_F(Ansicht, VergroessernUndVerkleinernHaltenDieMitteUndDieOffenenPunkte)
{
    for (const char *befehl : {"Vergrern1", "Verkleinern1"}) {
        SCOPED_TRACE(befehl);
        ansichtsetzen(1.0, 3000, 3000);
        global.funktion = 1;
        global.punkt1x = 100;
        global.punkt1y = 50;
        global.radiusx = 20;
        zeichenoptionen.bogenradius2 = 15;
        speicher.punktanzahl = 3;
        for (int i = 1; i <= 5; ++i)
            speicher.punktex[i] = speicher.punktey[i] = 10.0 * i;
        global.cursorx = 1000;
        const double mittex = zeichnungx(400), mittey = zeichnungy(300);
        const double p1x = zeichnungx(100), p1y = zeichnungy(50), p4x = zeichnungx(40);

        ausloesen(befehl);
        const double r = std::string(befehl) == "Vergrern1" ? 1.414 : 1 / 1.414;
        EXPECT_NEAR(global.zoomfaktor, 1.0 / r, 1e-12);
        EXPECT_NEAR(zeichnungx(400), mittex, 0.5);
        EXPECT_NEAR(zeichnungy(300), mittey, 0.5);
        EXPECT_NEAR(zeichnungx(global.punkt1x), p1x, 1e-9);
        EXPECT_NEAR(zeichnungy(global.punkt1y), p1y, 1e-9);
        EXPECT_NEAR(global.radiusx * global.zoomfaktor, 20.0, 1e-9);
        EXPECT_NEAR(zeichenoptionen.bogenradius2 * global.zoomfaktor, 15.0, 1e-9);
        EXPECT_NEAR(zeichnungx(speicher.punktex[4]), p4x, 1e-9);
        EXPECT_EQ(speicher.punktex[5], 50.0); // beyond punktanzahl + 1
        EXPECT_NEAR(global.cursorx, 1000 * r, 1e-9);
        EXPECT_EQ(speicher.punktanzahl, 3);
    }
}

TEST_F(Ansicht, Werkzeug310BehaeltSeineFensterpunkte)
{
    ansichtsetzen(1.0, 3000, 3000);
    global.funktion = 310;
    global.punkt1x = 100;
    global.radius = 30;
    speicher.punktanzahl = 1;
    speicher.punktex[1] = 70;
    const double p1 = zeichnungx(70);
    ausloesen("Vergrern1");
    EXPECT_EQ(global.punkt1x, 100.0);
    EXPECT_EQ(global.radius, 30.0);
    // The point buffer is carried over for every tool.
    EXPECT_NEAR(zeichnungx(speicher.punktex[1]), p1, 1e-9);
}

TEST_F(Ansicht, MitnahmeBleibtImPunktpuffer)
{
    // A full buffer: the carry-over stops at its last entry.
    ansichtsetzen(1.0, 3000, 3000);
    speicher.punktanzahl = 32768;
    speicher.punktex[32768] = 8;
    const double p = zeichnungx(8);
    ausloesen("Vergrern1");
    EXPECT_NEAR(zeichnungx(speicher.punktex[32768]), p, 1e-9);
    speicher.punktanzahl = 0;
}

TEST_F(Ansicht, ZoomgrenzenHaltenDenZoomPositiv)
{
    // Inwards 10000 / 3200000; outwards the 10000 units fill the larger side.
    for (int i = 0; i < 40; ++i)
        ausloesen("Vergrern1");
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 0.003125);
    for (int i = 0; i < 40; ++i)
        ausloesen("Verkleinern1");
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 12.5);

    const double kaputt[] = {0.0, -3.0, std::nan(""), std::numeric_limits<double>::infinity()};
    for (const double z : kaputt) {
        for (const char *befehl : {"Vergrern1", "Verkleinern1"}) {
            SCOPED_TRACE(testing::Message() << z << " " << befehl);
            global.zoomfaktor = z;
            ausloesen(befehl);
            EXPECT_GE(global.zoomfaktor, 0.003125);
            EXPECT_LE(global.zoomfaktor, 12.5);
        }
    }
    EXPECT_DOUBLE_EQ(innerezoomgrenze(1e-9), 0.003125);
    EXPECT_DOUBLE_EQ(aeusserezoomgrenze(100.0, 800, 600), 12.5);
    EXPECT_DOUBLE_EQ(aeusserezoomgrenze(1.0, 800, 600), 1.0);
}

TEST_F(Ansicht, VerkleinernAmRandBewegtNichts)
{
    ansichtsetzen(12.5, 0, 0);
    global.teilbild = 1;
    speicher.ursprungx = 17; // not what the bars say: nothing sets it again
    ausloesen("Verkleinern1");
    EXPECT_EQ(speicher.ursprungx, 17);
    EXPECT_EQ(global.teilbild, 0);
}

// --- Wheel ------------------------------------------------------------------

TEST_F(Ansicht, RadZoomtUmDenMauspunkt)
{
    dummyfokussieren();
    ansichtsetzen(1.0, 3000, 3000);
    // No tool: the pointer move after the zoom leaves the click point alone.
    global.funktion = 0;
    global.ersterpunkt = 0;
    global.punkt1x = 100;
    const double p1 = zeichnungx(100);
    const double mx = zeichnungx(200), my = zeichnungy(150);
    rad({200, 150}, true);
    EXPECT_NEAR(global.zoomfaktor, 1 / 1.414, 1e-12);
    // The point under the pointer is now at the centre, and so is the pointer.
    EXPECT_NEAR(zeichnungx(400), mx, 0.5);
    EXPECT_NEAR(zeichnungy(300), my, 0.5);
    EXPECT_EQ(fenster->ansicht().Zeichenflaeche->mapFromGlobal(mauszeigerposition()), QPoint(400, 300));
    EXPECT_EQ(QPoint(flaeche.mausx, flaeche.mausy), QPoint(400, 300));
    EXPECT_NEAR(zeichnungx(global.punkt1x), p1, 1e-9);
    EXPECT_EQ(flaeche.vrollsperre, 0);
    EXPECT_EQ(flaeche.rollbalkenintern, 0);

    // Backwards zooms out again about the pointer.
    rad({400, 300}, false);
    EXPECT_NEAR(global.zoomfaktor, 1.0, 1e-12);
}

TEST_F(Ansicht, RadzoomLaesstDenSenkrechtenBalkenFrei)
{
    // A wheel zoom that leaves the vertical position as it was: the next
    // vertical change is not swallowed.
    dummyfokussieren();
    ansichtsetzen(1.0, 3000, 0);
    rad({400, 0}, true);
    ASSERT_EQ(speicher.ursprungy, 0);
    fenster->ansicht().vscrollbar->positionsetzen(500);
    EXPECT_EQ(speicher.ursprungy, 500);
}

TEST_F(Ansicht, RadAmAeusserenRandSchiebtNurDenZeiger)
{
    dummyfokussieren();
    ansichtsetzen(12.5, 0, 0);
    rad({100, 100}, false);
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 12.5);
    EXPECT_EQ(speicher.ursprungx, 0);
    EXPECT_EQ(fenster->ansicht().Zeichenflaeche->mapFromGlobal(mauszeigerposition()), QPoint(400, 300));
}

TEST_F(Ansicht, RadInnerhalbVonFuenfMillisekundenZaehltEinmal)
{
    dummyfokussieren();
    Uhrskript uhr(100000);
    // The 1 ms pause of each wheel action needs the clock to move.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&uhr] { uhr.vorstellen(1); });
    ticker.start(0);
    ansichtsetzen(1.0, 3000, 3000);
    rad({400, 300}, true);
    rad({400, 300}, true, true);
    EXPECT_NEAR(global.zoomfaktor, 1 / 1.414, 1e-12);
    uhr.vorstellen(6);
    rad({400, 300}, true, true);
    EXPECT_NEAR(global.zoomfaktor, 1 / (1.414 * 1.414), 1e-12);
}

TEST_F(Ansicht, RadRolltOhneZoom)
{
    dummyfokussieren();
    flaeche.mauszoom = 0;
    ansichtsetzen(0.525, 3000, 3000);
    const int32_t schritt = 39; // 600 * 0.525 / 8 = 39.375
    rad({10, 10}, true);
    EXPECT_EQ(speicher.ursprungy, 3000 + schritt);
    rad({10, 10}, false);
    EXPECT_EQ(speicher.ursprungy, 3000);
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 0.525);
}

TEST_F(Ansicht, RadTutNichtsOhneFokusOderBeimSchwenken)
{
    ansichtsetzen(1.0, 3000, 3000);
    for (int fall = 0; fall < 2; ++fall) {
        SCOPED_TRACE(fall);
        dummyfokussieren();
        if (fall == 0)
            fenster->ansicht().Zeichenflaeche->setFocus(Qt::OtherFocusReason);
        flaeche.panaktiv = fall == 1;
        rad({200, 200}, true);
        EXPECT_DOUBLE_EQ(global.zoomfaktor, 1.0);
    }
}

// --- Scroll bars ------------------------------------------------------------

TEST_F(Ansicht, RollbalkenFolgenDerAnsicht)
{
    // The sheet fit of the opened plan: 800 x 0.525 = 420 units across.
    TRollbalken &h = *fenster->ansicht().hscrollbar;
    TRollbalken &v = *fenster->ansicht().vscrollbar;
    EXPECT_EQ(h.seite(), 420);
    EXPECT_EQ(h.grossschritt(), 105);
    EXPECT_EQ(h.singleStep(), 14); // 105 / 8 + 1
    EXPECT_EQ(h.position(), 4790);
    EXPECT_EQ(h.maximum(), 10000 - 420 + 1);
    EXPECT_EQ(v.seite(), 315);
    EXPECT_EQ(v.grossschritt(), 79);
    EXPECT_EQ(v.singleStep(), 11);
    EXPECT_EQ(v.position(), 4842);
}

TEST_F(Ansicht, RollenVerschiebtUrsprungUndOffenePunkte)
{
    fenster->Timer6Timer(); // the command state knows: no hatches
    ansichtsetzen(1.0, 1000, 2000);
    global.funktion = 1;
    global.punkt1x = 100;
    global.punkt1y = 100;
    speicher.punktanzahl = 1;
    speicher.punktex[1] = 300;
    speicher.punktey[1] = 300;
    fenster->ansicht().hscrollbar->positionsetzen(1040);
    EXPECT_EQ(speicher.ursprungx, 1040);
    EXPECT_EQ(global.punkt1x, 60.0);
    EXPECT_EQ(speicher.punktex[1], 260.0);
    // The uncovered strip on the right is the next partial redraw.
    EXPECT_EQ(global.neuzeichenbereich, (Pixelrechteck{760 + 1040, 2000, 800 + 1040, 600 + 2000}));
    fenster->ansicht().vscrollbar->positionsetzen(1990);
    EXPECT_EQ(speicher.ursprungy, 1990);
    EXPECT_EQ(global.punkt1y, 110.0);
    EXPECT_EQ(global.neuzeichenbereich, (Pixelrechteck{1040, 1990, 800 + 1040, 10 + 1990}));
    EXPECT_EQ(speicher.punktanzahl, 1);

    // Tool 310 keeps its window pixels.
    global.funktion = 310;
    fenster->ansicht().hscrollbar->positionsetzen(1100);
    EXPECT_EQ(global.punkt1x, 60.0);
}

TEST_F(Ansicht, RollenRendertMitOptimiertemBildaufbauNurDenStreifen)
{
    fenster->Timer6Timer(); // the command state knows: no hatches
    // The reference point would copy the whole back buffer on its own.
    zeichenhilfeneinstellungen.referenzpunktanzeigen = 0;
    constexpr QRgb schwarz = 0xFF000000;
    const struct
    {
        const char *name;
        uint8_t doppelpuffer, optimiert;
        bool nurstreifen;
    } faelle[] = {
        {"Rueckpuffer, optimiert", 1, 1, true},
        {"direkt, optimiert", 0, 1, true},
        {"Rueckpuffer, nicht optimiert", 1, 0, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        flaeche.schnellerrefresh = f.doppelpuffer;
        zeichenhilfeneinstellungen.bildaufbauoptimiert = f.optimiert;
        ansichtsetzen(1.0, 1900, 2900);
        fenster->ansicht().Figurzeichnen();
        // The plan's line from (2000, 3000) to (2400, 3000) ends at x 500.
        ASSERT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild.pixel(480, 100), schwarz);
        // A line across the whole surface that no redraw has shown yet: a
        // full render shows all of it, a strip render only its end.
        undoschrittanlegen();
        const int32_t neu = Zeichnungsbau::linie({1900, 3200}, {3000, 3200});
        fenster->ansicht().hscrollbar->positionsetzen(1940);
        const QImage bild = fenster->ansicht().Zeichenflaeche->bildschirmbild;
        EXPECT_EQ(bild.pixel(100, 300) == schwarz, !f.nurstreifen);
        EXPECT_EQ(bild.pixel(790, 300), schwarz);
        // The rest of the surface shows the picture moved 40 pixels: the
        // line now ends at x 460.
        EXPECT_EQ(bild.pixel(450, 100), schwarz);
        EXPECT_NE(bild.pixel(480, 100), schwarz);
        speicher.objektanzahl = neu - 1;
    }

    // Without objects the renderer shows no progress copies of the back
    // buffer: the moved sheet reaches the surface all the same. Its left
    // edge at x 105 moves to x 65.
    flaeche.schnellerrefresh = 1;
    zeichenhilfeneinstellungen.bildaufbauoptimiert = 1;
    global.layoutansicht = 1;
    speicher.objektanzahl = 0;
    ansichtsetzen(1.0, 4700, 4800);
    const QRgb umgebung = fenster->ansicht().Zeichenflaeche->bildschirmbild.pixel(85, 200);
    ASSERT_NE(umgebung, fenster->ansicht().Zeichenflaeche->bildschirmbild.pixel(200, 200));
    fenster->ansicht().hscrollbar->positionsetzen(4740);
    EXPECT_NE(fenster->ansicht().Zeichenflaeche->bildschirmbild.pixel(85, 200), umgebung);
}

TEST_F(Ansicht, RollgrenzenUndHalberPixel)
{
    // Thumb at the end, 1 unit per pixel: 10000 - 800.
    ansichtsetzen(1.0, 0, 0);
    fenster->ansicht().hscrollbar->positionsetzen(fenster->ansicht().hscrollbar->maximum());
    EXPECT_EQ(speicher.ursprungx, 9200);
    // 12000 units visible: the origin goes below 0.
    ansichtsetzen(15.0, 0, 0);
    fenster->ansicht().hScrollBarChange();
    EXPECT_EQ(speicher.ursprungx, -2000);
    // Less than half a pixel: nothing is redrawn.
    ansichtsetzen(4.0, 1000, 1000);
    global.neuzeichenbereich = {1, 2, 3, 4};
    fenster->ansicht().hscrollbar->positionsetzen(1001);
    EXPECT_EQ(speicher.ursprungx, 1001);
    EXPECT_EQ(global.neuzeichenbereich, (Pixelrechteck{1, 2, 3, 4}));
}

TEST_F(Ansicht, ZentrierenBegrenztDenUrsprung)
{
    const struct
    {
        double x, y;
        int32_t ux, uy;
    } faelle[] = {{100, 100, 0, 0}, {9900, 9900, 9200, 9400}, {5000, 5000, 4600, 4700}};
    for (const auto &f : faelle) {
        global.zoomfaktor = 1.0;
        fenster->ansicht().zentriere(f.x, f.y);
        EXPECT_EQ(speicher.ursprungx, f.ux);
        EXPECT_EQ(speicher.ursprungy, f.uy);
        EXPECT_EQ(fenster->ansicht().hscrollbar->position(), f.ux);
    }
}

// --- Layout -----------------------------------------------------------------

TEST_F(Ansicht, FensterlayoutMitLinealenUndAnsichtsreitern)
{
    // Rulers off to begin with (the settings may switch them on at start).
    fenster->ansicht().linealobenpanel->hide();
    fenster->ansicht().lineallinkspanel->hide();
    fenster->ansicht().FormResize();
    QWidget *f = fenster->ansicht().Zeichenflaeche;
    EXPECT_EQ(f->x(), 60);
    EXPECT_EQ(f->y(), 0);
    const int hoehe = f->height();
    fenster->ansicht().Ansichtenpanel->show();
    fenster->ansicht().FormResize();
    EXPECT_EQ(f->x(), 60);
    EXPECT_EQ(f->height(), hoehe - 22);
    EXPECT_EQ(fenster->ansicht().Ansichtenpanel->geometry(),
              QRect(60, fenster->ansicht().hscrollpanel->geometry().bottom() + 1,
                    f->width() + fenster->ansicht().vscrollpanel->width(), 22));
    // The corner panel closes the gap between the two bars.
    EXPECT_EQ(fenster->ansicht().Eckpanel->geometry(),
              QRect(fenster->ansicht().vscrollpanel->x(), fenster->ansicht().hscrollpanel->y(),
                    fenster->ansicht().vscrollpanel->width(), fenster->ansicht().hscrollpanel->height()));
    EXPECT_EQ(fenster->ansicht().vscrollbar->size(), fenster->ansicht().vscrollpanel->size());

    fenster->ansicht().linealobenpanel->show();
    fenster->ansicht().lineallinkspanel->show();
    fenster->ansicht().FormResize();
    const int lineal = fenster->ansicht().lineallinkspanel->width();
    EXPECT_EQ(f->x(), 60 + lineal);
    EXPECT_EQ(f->y(), fenster->ansicht().linealobenpanel->height());
    EXPECT_EQ(fenster->ansicht().Ansichtenpanel->x(), 60);
    EXPECT_EQ(fenster->ansicht().linealobenpanel->width(),
              f->width() + fenster->ansicht().vscrollpanel->width() + lineal);
    EXPECT_EQ(fenster->ansicht().lineallinkspanel->height(), f->height() + fenster->ansicht().hscrollpanel->height());
}

TEST_F(Ansicht, NiedrigesFensterVerbirgtDieAbstandhalter)
{
    for (const int hoehe : {799, 800}) {
        fenster->resize(fenster->width(), hoehe);
        WARTE_GLEICH(fenster->height(), hoehe, 5000);
        for (QWidget *abstand : {fenster->ansicht().Panel2, fenster->ansicht().Panel14, fenster->ansicht().Panel4})
            EXPECT_EQ(abstand->isHidden(), hoehe < 800) << hoehe;
    }
}

// --- Cursor mode and marker -------------------------------------------------

TEST_F(Ansicht, CursormodusVerbirgtDenZeigerEinmal)
{
    zeichenhilfeneinstellungen.fadenkreuzanzeigen = 1;
    global.funktion = 1;
    const int vorher = mauszeigerzaehler();
    fenster->ansicht().cursorclip(true);
    fenster->ansicht().cursorclip(true);
    EXPECT_LT(mauszeigerzaehler(), 0);
    EXPECT_EQ(flaeche.cursormodus, 1);
    const QPoint ecke = fenster->ansicht().Zeichenflaeche->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(flaeche.cursorbereich, (Pixelrechteck{ecke.x(), ecke.y(), ecke.x() + 800, ecke.y() + 600}));
    fenster->ansicht().cursorclip(false);
    EXPECT_EQ(mauszeigerzaehler(), vorher);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The pick tools keep the pointer; typed entry widens the area to the screen.
    global.funktion = 130;
    global.tastatureingabe = 1;
    fenster->ansicht().cursorclip(true);
    EXPECT_EQ(mauszeigerzaehler(), vorher);
    EXPECT_EQ(flaeche.cursorbereich.links, 0);
    EXPECT_EQ(flaeche.cursorbereich.oben, 0);
    fenster->ansicht().cursorclip(false);
}

int abbrueche = 0;

// A stand-in of the line family that counts its finishes.
class Abbruchzaehler : public Werkzeugablauf
{
public:
    Abbruchzaehler() : Werkzeugablauf(0) {}
    void punktsetzen(int, int32_t, int32_t) override {}
    void schrittbewegen(int, int32_t, int32_t) override {}
    void werkzeugbeenden() override { ++abbrueche; }
    void vorschauloeschen() override {}
};

TEST_F(Ansicht, ToolboxcursorBrichtNurImCursormodusAb)
{
    // The cancel reaches the line family's finish routine of the running tool.
    abbrueche = 0;
    Abbruchzaehler zaehler;
    familienleeren();
    familieanmelden(Werkzeugfamilie::zeichen, &zaehler);
    global.funktion = 1;
    global.gummibandx = 5;
    toolboxcursor();
    EXPECT_EQ(abbrueche, 0);
    EXPECT_EQ(global.gummibandx, 5.0);
    fenster->ansicht().cursorclip(true);
    toolboxcursor();
    EXPECT_EQ(abbrueche, 1);
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_EQ(flaeche.cursormodus, 0);
    flaeche.abbruchunterdruecken = 1;
    fenster->ansicht().cursorclip(true);
    toolboxcursor();
    EXPECT_EQ(abbrueche, 1);
    familienleeren();
}

TEST_F(Ansicht, MarkerIstSeinEigenesGegenteil)
{
    TZeichenflaeche &f = *fenster->ansicht().Zeichenflaeche;
    f.bildschirmbild.fill(Qt::white);
    const QImage vorher = f.bildschirmbild.copy();
    global.zoomfaktor = 0.5;
    Leinwand &l = f.leinwand();
    l.stiftfarbesetzen(0xFFFFFF);
    l.stiftmodussetzen(Stiftmodus::xoder);
    fenster->ansicht().marker(50, 50); // pixel (100, 100)
    const QRgb schwarz = qRgb(0, 0, 0);
    for (int k = -5; k <= 5; ++k) {
        EXPECT_EQ(f.bildschirmbild.pixel(100 + k, 100 + k), schwarz) << k;
        EXPECT_EQ(f.bildschirmbild.pixel(101 - k, 100 + k), schwarz) << k;
    }
    EXPECT_EQ(f.bildschirmbild.pixel(106, 106), qRgb(255, 255, 255));
    fenster->ansicht().marker(50, 50);
    EXPECT_EQ(f.bildschirmbild, vorher);
}

} // namespace ansicht_test

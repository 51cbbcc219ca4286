// The line tools' rubber bands on the real main window: they draw on the
// surface's screen image, switch its cursor mode by where the screen
// pointer is, and leave the image as it was once erased.
#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/mauszeiger.h"
#include "shell/fenster/fenster.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/zeichenfunktionen.h"
#include "shell/werkzeuge/flaecheneingabe.h"

namespace linienbaender_test {

class Linienbaender : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        flaeche = TFlaechenzustand{};
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        global.mausstopp = 0; // the window's activation holds the previews until its timer
        global.zoomfaktor = 1.0;
        global.gummibandx = global.gummibandy = -1.0;
        // The bands follow the pointer itself: no snapping, grid or rulers.
        zeichenhilfeneinstellungen.fangaktiv = 0;
        global.rastersichtbar = 0;
        global.linealsichtbar = 0;
    }
    void TearDown() override
    {
        fenster->ansicht().cursorclip(false);
        Gemeinsamesfenster::TearDown();
    }
    // The screen pointer over window pixel p of the surface.
    void zeiger(QPoint p) { mauszeigersetzen(fenster->ansicht().Zeichenflaeche->mapToGlobal(p)); }
};

TEST_F(Linienbaender, KreisbandAufDemBildschirmbildMitMauszeiger)
{
    TZeichenflaeche &f = *fenster->ansicht().Zeichenflaeche;
    zeiger({40, 40});
    if (mauszeigerposition() != f.mapToGlobal(QPoint(40, 40)))
        GTEST_SKIP() << "Die Plattform setzt den Mauszeiger nicht.";
    const QImage vorher = f.bildschirmbild.copy();
    global.funktion = 2;
    global.zweiterpunkt = 1;
    global.punkt1x = 40;
    global.punkt1y = 40;

    zeiger({60, 40});
    zeichenfamilie().schrittbewegen(2, 60, 40);
    EXPECT_EQ(flaeche.cursormodus, 1);
    EXPECT_NE(f.bildschirmbild, vorher);
    EXPECT_EQ(QPointF(global.gummibandx, global.gummibandy), QPointF(60, 40));

    // On the surface's last column the cursor mode ends; the band still follows.
    const QPoint rand(f.width() - 1, 40);
    zeiger(rand);
    zeichenfamilie().schrittbewegen(2, rand.x(), rand.y());
    EXPECT_EQ(flaeche.cursormodus, 0);
    EXPECT_EQ(QPointF(global.gummibandx, global.gummibandy), QPointF(rand));
    zeichenfamilie().vorschauzeichnen(2);
    EXPECT_EQ(f.bildschirmbild, vorher);
}

TEST_F(Linienbaender, PunktmarkenDerDreiPunkteWerkzeuge)
{
    TZeichenflaeche &f = *fenster->ansicht().Zeichenflaeche;
    const QImage vorher = f.bildschirmbild.copy();
    global.funktion = 14;
    global.zweiterpunkt = 1;
    global.zoomfaktor = 2.0;
    global.punkt1x = 50;
    global.punkt1y = 60;
    zeichenfamilie().schrittbewegen(2, 80, 70);
    // The mark's two arms cross at the first point.
    EXPECT_NE(f.bildschirmbild.pixel(50, 60), vorher.pixel(50, 60));
    EXPECT_NE(f.bildschirmbild.pixel(45, 55), vorher.pixel(45, 55));
    zeichenfamilie().vorschauzeichnen(2);
    EXPECT_EQ(f.bildschirmbild, vorher);
}

// Another program becomes active while a circle's band is shown: the band
// leaves the surface and no band point is kept, whether the pointer held
// the cursor mode (inside the surface) or not (on its last column).
TEST_F(Linienbaender, BandGehtWennDieAnwendungInDenHintergrundTrittMitMauszeiger)
{
    TZeichenflaeche &f = *fenster->ansicht().Zeichenflaeche;
    zeiger({40, 40});
    if (mauszeigerposition() != f.mapToGlobal(QPoint(40, 40)))
        GTEST_SKIP() << "Die Plattform setzt den Mauszeiger nicht.";
    const QImage vorher = f.bildschirmbild.copy();
    for (const QPoint p : {QPoint(60, 40), QPoint(f.width() - 1, 40)}) {
        shell.fensteraktiv = 1;
        global.mausstopp = 0;
        global.funktion = 2;
        global.ersterpunkt = 0;
        global.zweiterpunkt = 1;
        global.punkt1x = 40;
        global.punkt1y = 40;
        zeiger(p);
        flaecheneingabe().ZeichenflaecheMouseMove({}, p.x(), p.y());
        ASSERT_NE(f.bildschirmbild, vorher) << p.x();

        QApplicationStateChangeEvent inaktiv(Qt::ApplicationInactive);
        QCoreApplication::sendEvent(qApp, &inaktiv);
        EXPECT_EQ(f.bildschirmbild, vorher) << p.x();
        EXPECT_EQ(QPointF(global.gummibandx, global.gummibandy), QPointF(-1.0, -1.0)) << p.x();
        EXPECT_EQ(shell.fensteraktiv, 0);
        EXPECT_EQ(global.mausstopp, 1);
        EXPECT_EQ(flaeche.cursormodus, 0);
    }
}

// The pointer leaves the main window while a band holds the cursor mode:
// the mode ends and the system pointer is shown again.
TEST_F(Linienbaender, ZeigerVerlaesstDasFensterUndDerCursormodusEndetMitMauszeiger)
{
    TZeichenflaeche &f = *fenster->ansicht().Zeichenflaeche;
    zeiger({40, 40});
    if (mauszeigerposition() != f.mapToGlobal(QPoint(40, 40)))
        GTEST_SKIP() << "Die Plattform setzt den Mauszeiger nicht.";
    fenster->ansicht().cursorclip(true);
    ASSERT_EQ(flaeche.cursormodus, 1);
    QEvent verlassen(QEvent::Leave);
    QCoreApplication::sendEvent(fenster.get(), &verlassen);
    EXPECT_EQ(flaeche.cursormodus, 0);
    EXPECT_GE(mauszeigerzaehler(), 0);
}

} // namespace linienbaender_test

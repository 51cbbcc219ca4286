// The arrow tool end to end on the real main window, driven with QTest mouse
// events on the canvas: picking and toggling, window and crossing frames,
// moving and stretching the selection with exact stored results and one undo
// step each, the grips' reach, the zoom tool, the polygon selection, the
// property transfer, the sheet drag and the traces a drag must not leave.
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "input/eingabezustand.h"
#include "input/werkzeugoptionen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/pipette.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/kommentarautoren.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "kernel/speicher/objekterzeugung.h"
#include "shell/fenster/fenster.h"
#include "shell/werkzeuge/flaecheneingabe.h"
#include "shell/fenster/shellzustand.h"
#include "shell/werkzeugfenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/pfeilfunktionen.h"
#include "gemeinsam/warten.h"

namespace pfeilwerkzeug_test {

struct Linie
{
    double x1, y1, x2, y2;
};

class Pfeilwerkzeug : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        speicher.ursprungx = speicher.ursprungy = 0; // drawing units = window pixels
        global.linienstil = 1;
        global.farbe = 0x0000FF;
        undoschrittanlegen(); // objects built by a test live from step 1 on
        werkzeug(100);
    }
    void TearDown() override
    {
        // The screen pointer is program-wide: it leaves the canvas, so the
        // next test does not find it where these tests clicked.
        mauszeigersetzen(flaeche()->mapToGlobal(QPoint(-40, -40)));
        Werkzeugfenster::TearDown();
    }
    QWidget *flaeche() const { return fenster->ansicht().Zeichenflaeche; }
    void bewegen(QPoint p) override
    {
        mauszeigersetzen(flaeche()->mapToGlobal(p));
        QTest::mouseMove(flaeche(), p);
    }
    // The press; the arrow tool holds it back for a double click until its
    // timer decides it was a single one.
    void druecken(QPoint p, Qt::KeyboardModifiers tasten = {})
    {
        bewegen(p);
        QTest::mousePress(flaeche(), Qt::LeftButton, tasten, p);
        WARTE_GLEICH(int(eingabe.doppelklickphase), 0, 2000);
    }
    void loslassen(QPoint p, Qt::KeyboardModifiers tasten = {})
    {
        QTest::mouseRelease(flaeche(), Qt::LeftButton, tasten, p);
    }
    void tippen(QPoint p, Qt::KeyboardModifiers tasten = {})
    {
        druecken(p, tasten);
        loslassen(p, tasten);
    }
    // Press at a, the pointer over the way, release at b.
    void ziehen(QPoint a, QPoint b, Qt::KeyboardModifiers tasten = {})
    {
        druecken(a, tasten);
        bewegen((a + b) / 2);
        bewegen(b);
        loslassen(b, tasten);
    }
    void rechtsklick(QPoint p)
    {
        QTest::mousePress(flaeche(), Qt::RightButton, {}, p);
        QTest::mouseRelease(flaeche(), Qt::RightButton, {}, p);
    }
    static Linie linie(int32_t position)
    {
        Linie l{};
        linienpunktelesen(position, l.x1, l.y1, l.x2, l.y2);
        return l;
    }
    static void gleich(const Linie &ist, const Linie &soll)
    {
        EXPECT_NEAR(ist.x1, soll.x1, 1e-9);
        EXPECT_NEAR(ist.y1, soll.y1, 1e-9);
        EXPECT_NEAR(ist.x2, soll.x2, 1e-9);
        EXPECT_NEAR(ist.y2, soll.y2, 1e-9);
    }
    static bool gewaehlt(int32_t position) { return speicher.objektmarkiert[position] == 1; }
    // The live entry that holds the line (its position may change when undo
    // copies are put beside it).
    static int32_t lebendelinie(size_t n)
    {
        std::vector<int32_t> linien;
        for (const int32_t p : lebende())
            if (speicher.objekttyp[p] == 1)
                linien.push_back(p);
        return n < linien.size() ? linien[n] : 0;
    }
    QImage bild() const { return fenster->ansicht().Zeichenflaeche->bildschirmbild.copy(); }
};

// A click picks the object under the pointer alone; a circle gets the
// selection frame; a click on empty canvas clears. No click opens an undo step.
TEST_F(Pfeilwerkzeug, KlickWaehltEinObjektAllein)
{
    const int32_t kreis = Zeichnungsbau::kreis({200, 200}, 50);
    const int32_t anderer = Zeichnungsbau::kreis({500, 200}, 50);
    neuzeichnen();
    const int8_t schritt = speicher.undoschritt;
    tippen({250, 200});
    EXPECT_TRUE(gewaehlt(kreis));
    EXPECT_FALSE(gewaehlt(anderer));
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
    EXPECT_DOUBLE_EQ(global.auswahlxmin, 150.0);
    EXPECT_DOUBLE_EQ(global.auswahlxmax, 250.0);
    EXPECT_EQ(global.funktion, 100);
    EXPECT_TRUE(inschritt1());

    // A press outside the selection only clears it; the next click picks.
    tippen({550, 200});
    EXPECT_FALSE(gewaehlt(kreis));
    EXPECT_FALSE(gewaehlt(anderer));
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    tippen({549, 201});
    EXPECT_TRUE(gewaehlt(anderer));

    tippen({700, 500}); // empty canvas: a press outside the frame clears
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_FALSE(gewaehlt(anderer));
    EXPECT_EQ(speicher.undoschritt, schritt);
}

// Shift adds an unselected object and removes a selected one, never starts a
// drag and keeps the tool at step 1.
TEST_F(Pfeilwerkzeug, UmschaltKlickSchaltetUm)
{
    const int32_t a = Zeichnungsbau::kreis({200, 200}, 50);
    const int32_t b = Zeichnungsbau::kreis({500, 200}, 50);
    neuzeichnen();
    tippen({250, 200});
    const struct
    {
        QPoint punkt;
        bool a, b;
    } schritte[] = {{{550, 200}, true, true}, {{250, 200}, false, true}, {{250, 200}, true, true}};
    for (const auto &s : schritte) {
        druecken(s.punkt, Qt::ShiftModifier);
        EXPECT_TRUE(inschritt1());
        loslassen(s.punkt, Qt::ShiftModifier);
        EXPECT_EQ(gewaehlt(a), s.a);
        EXPECT_EQ(gewaehlt(b), s.b);
        EXPECT_EQ(global.funktion, 100);
    }
    EXPECT_DOUBLE_EQ(global.auswahlxmin, 150.0);
    EXPECT_DOUBLE_EQ(global.auswahlxmax, 550.0);
}

// Left to right selects what lies wholly inside; right to left also what the
// frame crosses; a frame without Shift drops the old selection.
TEST_F(Pfeilwerkzeug, FensterUndKreuzendeAuswahl)
{
    const int32_t innen = Zeichnungsbau::linie({150, 150}, {250, 150});
    const int32_t halb = Zeichnungsbau::linie({250, 250}, {450, 250});
    const int32_t aussen = Zeichnungsbau::linie({600, 500}, {700, 500});
    const struct
    {
        const char *name;
        QPoint von, bis;
        bool innen, halb;
    } faelle[] = {
        {"links nach rechts", {100, 100}, {300, 300}, true, false},
        {"rechts nach links", {310, 310}, {100, 100}, true, true},
        {"senkrecht zählt als rechts nach links", {300, 100}, {300, 300}, false, true},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        auswahlaufheben();
        speicher.objektmarkiert[aussen] = 1; // an old selection goes
        neuzeichnen();
        ziehen(fall.von, fall.bis);
        EXPECT_EQ(gewaehlt(innen), fall.innen);
        EXPECT_EQ(gewaehlt(halb), fall.halb);
        EXPECT_FALSE(gewaehlt(aussen));
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(global.gummibandx, -1.0);
        ohnerest();
    }
    // Shift held at the release: the frame adds to the picked object (a
    // press beside a picked object's grips begins a frame).
    auswahlaufheben();
    speicher.objektmarkiert[aussen] = 1;
    global.gewaehltesobjekt = aussen;
    global.rahmensichtbar = 1;
    global.griffpunktanzahl = 0;
    druecken({100, 100});
    EXPECT_EQ(global.funktion, 100);
    bewegen({300, 300});
    tastedruecken(Qt::Key_Shift, Qt::ShiftModifier); // the window's key preview
    ASSERT_EQ(global.shifttaste, 1);
    loslassen({300, 300}, Qt::ShiftModifier);
    EXPECT_TRUE(gewaehlt(innen));
    EXPECT_TRUE(gewaehlt(aussen));
    EXPECT_EQ(global.rahmensichtbar, 0);
}

// Dragging the selection moves it by exactly the pointer's way in one undo
// step; undo puts it back. Alt moves from anywhere; Ctrl moves a copy.
TEST_F(Pfeilwerkzeug, ZiehenVerschiebtDieAuswahlInEinemSchritt)
{
    const struct
    {
        const char *name;
        Qt::KeyboardModifiers tasten;
        QPoint druck;
        bool kopie;
    } faelle[] = {
        {"im Rahmen", {}, {200, 150}, false},
        {"Alt außerhalb", Qt::AltModifier, {600, 450}, false},
        {"Strg kopiert", Qt::ControlModifier, {200, 150}, true},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        Zeichnungsbau::linie({100, 100}, {300, 200});
        neuzeichnen();
        ziehen({99, 99}, {301, 201}); // frame selection
        ASSERT_EQ(speicher.auswahlvorhanden, 1);
        const int8_t schritt = speicher.undoschritt;
        druecken(fall.druck, fall.tasten);
        EXPECT_EQ(global.funktion, 119);
        bewegen(fall.druck + QPoint(20, 10));
        bewegen(fall.druck + QPoint(40, 25));
        loslassen(fall.druck + QPoint(40, 25), fall.tasten);
        EXPECT_EQ(global.funktion, 100);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        gleich(linie(lebendelinie(fall.kopie ? 1 : 0)), {140, 125, 340, 225});
        if (fall.kopie)
            gleich(linie(lebendelinie(0)), {100, 100, 300, 200});
        else
            EXPECT_EQ(lebendelinie(1), 0);
        EXPECT_DOUBLE_EQ(global.auswahlxmin, 140.0);
        EXPECT_DOUBLE_EQ(global.auswahlymax, 225.0);
        ohnerest();
        undoausfuehren();
        gleich(linie(lebendelinie(0)), {100, 100, 300, 200});
        EXPECT_EQ(lebendelinie(1), 0);
    }
}

// F8 during a move hangs the selection at the next point of its box: the
// first press of F8 takes the top-left corner, so the release puts that
// corner on the pointer; ten presses come back to the press point.
TEST_F(Pfeilwerkzeug, F8HaengtDieAuswahlAnIhreEcken)
{
    Zeichnungsbau::linie({100, 100}, {300, 200});
    neuzeichnen();
    ziehen({99, 99}, {301, 201});
    const int8_t schritt = speicher.undoschritt;
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    druecken({200, 150});
    bewegen({250, 180});
    fenster->setdummyfocus();
    const auto f8 = [this] { QTest::keyClick(fenster->dummy, Qt::Key_F8); };
    f8();
    EXPECT_DOUBLE_EQ(global.punkt1x, 100.0);
    EXPECT_DOUBLE_EQ(global.punkt1y, 100.0);
    EXPECT_EQ(global.griffzaehler, 1);
    const QPoint box[] = {{200, 100}, {300, 100}, {300, 150}, {300, 200}, {200, 200}, {100, 200}, {100, 150},
                          {200, 150}, {200, 150}};
    for (const QPoint &soll : box) {
        f8();
        EXPECT_EQ(QPoint(int(global.punkt1x), int(global.punkt1y)), soll);
    }
    EXPECT_EQ(global.griffzaehler, 0); // back at the press point
    f8(); // the corner again
    loslassen({250, 180});
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    gleich(linie(lebendelinie(0)), {250, 180, 450, 280});
    ohnerest();
}

// A release where the press was (no move) drops the move: nothing changes.
TEST_F(Pfeilwerkzeug, LoslassenOhneBewegungVerschiebtNichts)
{
    Zeichnungsbau::linie({100, 100}, {300, 200});
    neuzeichnen();
    ziehen({99, 99}, {301, 201});
    const int8_t schritt = speicher.undoschritt;
    tippen({200, 150});
    gleich(linie(lebendelinie(0)), {100, 100, 300, 200});
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(global.funktion, 100);
}

// The frame handles: an edge stretches one axis, a corner scales both by the
// horizontal way; dragging past the kept side mirrors. One undo step each.
TEST_F(Pfeilwerkzeug, RahmengriffStrecktDieAuswahl)
{
    const struct
    {
        const char *name;
        QPoint griff, ziel;
        uint16_t zustand;
        Linie soll;
    } faelle[] = {
        {"rechte Kante", {300, 150}, {400, 170}, 118, {100, 100, 400, 200}},
        {"untere Kante", {200, 200}, {230, 250}, 116, {100, 100, 300, 250}},
        {"linke Kante", {100, 150}, {150, 150}, 117, {150, 100, 300, 200}},
        {"Ecke rechts unten", {300, 200}, {350, 400}, 112, {100, 100, 350, 225}},
        {"Ecke links oben", {100, 100}, {200, 20}, 111, {200, 150, 300, 200}},
        {"rechte Kante über links hinaus", {300, 150}, {20, 150}, 118, {100, 100, 20, 200}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        Zeichnungsbau::linie({100, 100}, {300, 200});
        neuzeichnen();
        ziehen({99, 99}, {301, 201});
        const int8_t schritt = speicher.undoschritt;
        druecken(fall.griff);
        EXPECT_EQ(global.funktion, fall.zustand);
        bewegen(fall.ziel);
        loslassen(fall.ziel);
        EXPECT_EQ(global.funktion, 100);
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        gleich(linie(lebendelinie(0)), fall.soll);
        ohnerest();
    }
}

// Handle reach: a handle at h catches presses h - 2 .. h + 3; the bottom edge
// one pixel further up. A frame without width offers only the top and bottom
// edge handles.
TEST_F(Pfeilwerkzeug, RahmengriffeFangenInIhremFeld)
{
    const struct
    {
        const char *name;
        Linie linie;
        QPoint druck;
        uint16_t zustand;
    } faelle[] = {
        {"Ecke 2 links oben", {100, 100, 300, 200}, {98, 98}, 111},
        {"Ecke 3 rechts unten", {100, 100, 300, 200}, {303, 203}, 112},
        {"Ecke 4 rechts unten: im Rahmen nicht", {100, 100, 300, 200}, {296, 196}, 119},
        {"untere Kante 3 darüber", {100, 100, 300, 200}, {200, 197}, 116},
        {"obere Kante 4 darunter: verschieben", {100, 100, 300, 200}, {200, 104}, 119},
        {"senkrechte Linie: oben", {200, 100, 200, 300}, {200, 100}, 115},
        {"senkrechte Linie: keine Ecke", {200, 100, 200, 300}, {200, 300}, 116},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undoschrittanlegen();
        const int32_t l = Zeichnungsbau::linie({fall.linie.x1, fall.linie.y1}, {fall.linie.x2, fall.linie.y2});
        speicher.objektmarkiert[l] = 1;
        auswahlauswerten();
        neuzeichnen();
        werkzeug(100);
        druecken(fall.druck);
        EXPECT_EQ(global.funktion, fall.zustand);
        rechtsklick(fall.druck); // the finish drops the drag
        loslassen(fall.druck);
        EXPECT_EQ(global.funktion, 100);
        gleich(linie(l), fall.linie);
    }
}

// The grips of a picked object: 4 pixels away still catches (the highest
// number of two within reach wins), 5 misses; Alt moves instead.
TEST_F(Pfeilwerkzeug, GriffeFangenBisVierPixel)
{
    const int32_t l = Zeichnungsbau::linie({100, 100}, {300, 100});
    neuzeichnen();
    const struct
    {
        const char *name;
        QPoint druck;
        Qt::KeyboardModifiers tasten;
        uint16_t zustand;
        int32_t griff;
    } faelle[] = {
        {"4 Pixel schräg", {304, 104}, {}, 606, 2},
        {"5 Pixel daneben, Linie nicht getroffen", {305, 110}, {}, 100, 0},
        {"auf der Linie", {200, 100}, {}, 119, 0},
        {"Alt auf dem Griff", {300, 100}, Qt::AltModifier, 119, 0},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        global.gewaehltesobjekt = l;
        global.rahmensichtbar = 1;
        global.griffpunktanzahl = 2;
        griffpunkte.x[1] = 100;
        griffpunkte.y[1] = 100;
        griffpunkte.x[2] = 300;
        griffpunkte.y[2] = 100;
        werkzeug(100);
        druecken(fall.druck, fall.tasten);
        EXPECT_EQ(global.funktion, fall.zustand);
        if (fall.zustand == 606)
            EXPECT_EQ(global.gewaehltesobjekt, l);
        rechtsklick(fall.druck);
        loslassen(fall.druck, fall.tasten);
        EXPECT_EQ(global.funktion, 100);
    }
    // Two grips within reach: the later one.
    global.rahmensichtbar = 1;
    global.griffpunktanzahl = 2;
    griffpunkte.x[1] = 100;
    griffpunkte.x[2] = 106;
    griffpunkte.y[1] = griffpunkte.y[2] = 100;
    werkzeug(100);
    druecken({103, 100});
    EXPECT_EQ(global.funktion, 606);
    rechtsklick({103, 100});
    loslassen({103, 100});
}

// A press outside the selection only clears it: no frame starts, and its
// release selects nothing.
TEST_F(Pfeilwerkzeug, DruckAusserhalbHebtNurAuf)
{
    const int32_t a = Zeichnungsbau::linie({100, 100}, {300, 200});
    const int32_t b = Zeichnungsbau::linie({500, 400}, {520, 420});
    neuzeichnen();
    ziehen({99, 99}, {301, 201});
    ASSERT_TRUE(gewaehlt(a));
    druecken({450, 350});
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    bewegen({600, 500});
    loslassen({600, 500});
    EXPECT_FALSE(gewaehlt(a));
    EXPECT_FALSE(gewaehlt(b));
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
}

// The XOR figures of a drag leave nothing behind: a frame dragged and given
// up with the right button leaves the canvas as it was, and after a move the
// screen equals a fresh redraw.
TEST_F(Pfeilwerkzeug, ZiehenHinterlaesstKeineSpuren)
{
    Zeichnungsbau::linie({100, 100}, {300, 200});
    Zeichnungsbau::kreis({500, 300}, 60);
    neuzeichnen();
    const QImage vorher = bild();
    druecken({50, 50});
    for (const QPoint p : {QPoint(120, 90), QPoint(400, 380), QPoint(250, 260)})
        bewegen(p);
    EXPECT_NE(bild(), vorher); // the band is shown
    // The right click takes the band off; the frame waits for the release.
    rechtsklick({250, 260});
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_EQ(bild(), vorher);
    loslassen({250, 260});
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    ziehen({99, 99}, {301, 201});
    ziehen({200, 150}, {260, 190});
    ohnerest();
}

// Zoom tool: zoom-in and zoom-out clicks by 2 stay ready; the window fills the
// canvas; Ctrl shrinks the view into the window about its centre and
// redraws; the finish returns to the tool the zoom began from.
TEST_F(Pfeilwerkzeug, ZoomwerkzeugModi)
{
    Zeichnungsbau::kreis({400, 300}, 50);
    neuzeichnen();
    global.zoomfaktor = 1.0;
    werkzeugoptionen.zoommodus = 2;
    werkzeug(107);
    tippen({400, 300});
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 0.5);
    EXPECT_EQ(global.funktion, 107);
    EXPECT_TRUE(inschritt1());
    werkzeugoptionen.zoommodus = 3;
    tippen({400, 300});
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 1.0);

    // Window: the dragged rectangle fills the canvas.
    werkzeugoptionen.zoommodus = 0;
    speicher.ursprungx = speicher.ursprungy = 0;
    ziehen({200, 150}, {600, 450});
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 0.5);
    EXPECT_EQ(global.funktion, 107);

    // Ctrl: the view shrinks into the window, whose centre keeps its place.
    global.zoomfaktor = 1.0;
    speicher.ursprungx = 3000;
    speicher.ursprungy = 3000;
    ziehen({300, 250}, {500, 350}, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 4.0);
    EXPECT_EQ(speicher.ursprungx, 3400 - 400 * 4);
    EXPECT_EQ(speicher.ursprungy, 3300 - 300 * 4);
    EXPECT_DOUBLE_EQ(global.vorigerzoomfaktor, 1.0);

    // The finish returns to the tool the zoom button was pressed from.
    werkzeug(1);
    auto *knopf = fenster->findChild<QToolButton *>(QStringLiteral("ToolButton91"));
    ASSERT_NE(knopf, nullptr);
    knopf->click();
    EXPECT_EQ(global.funktion, 107);
    EXPECT_EQ(global.funktionvorzoom, 1);
    pfeilwerkzeugbeenden();
    EXPECT_EQ(global.funktion, 1);
    // Nothing remembered: the arrow.
    werkzeug(107);
    global.funktionvorzoom = 119;
    pfeilwerkzeugbeenden();
    EXPECT_EQ(global.funktion, 100);
}

// Polygon selection: the clicks collect the outline, the right click closes
// it and selects what lies inside; the arrow tool follows.
TEST_F(Pfeilwerkzeug, PolygonAuswahl)
{
    const int32_t innen = Zeichnungsbau::linie({200, 200}, {250, 220});
    const int32_t aussen = Zeichnungsbau::linie({500, 200}, {550, 220});
    neuzeichnen();
    werkzeug(139);
    for (const QPoint p : {QPoint(100, 100), QPoint(400, 120), QPoint(380, 380)}) {
        bewegen(p);
        QTest::mousePress(flaeche(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(flaeche(), Qt::LeftButton, {}, p);
    }
    bewegen({120, 390});
    QTest::mousePress(flaeche(), Qt::LeftButton, {}, {120, 390});
    QTest::mouseRelease(flaeche(), Qt::LeftButton, {}, {120, 390});
    EXPECT_EQ(speicher.punktanzahl, 4);
    EXPECT_EQ(global.zweiterpunkt, 1);
    rechtsklick({120, 390});
    EXPECT_TRUE(gewaehlt(innen));
    EXPECT_FALSE(gewaehlt(aussen));
    EXPECT_EQ(global.funktion, 100);
    EXPECT_TRUE(inschritt1());
    ohnerest();
}

// Property transfer: the first click takes the source's properties, every
// further click gives them to an object in one undo step; the finish ends.
TEST_F(Pfeilwerkzeug, EigenschaftenUebertragen)
{
    global.farbe = 0x0000FF;
    const int32_t quelle = Zeichnungsbau::linie({100, 100}, {300, 100});
    global.farbe = 0x00FF00;
    const int32_t ziel1 = Zeichnungsbau::linie({100, 300}, {300, 300});
    const int32_t ziel2 = Zeichnungsbau::linie({100, 400}, {300, 400});
    neuzeichnen();
    werkzeug(140);
    tippen({200, 100});
    EXPECT_EQ(global.zweiterpunkt, 1);
    EXPECT_FALSE(gewaehlt(quelle));
    const int8_t schritt = speicher.undoschritt;
    for (const QPoint p : {QPoint(200, 300), QPoint(200, 400)}) {
        bewegen(p);
        QTest::mousePress(flaeche(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(flaeche(), Qt::LeftButton, {}, p);
    }
    EXPECT_EQ(speicher.undoschritt, schritt + 2);
    uint32_t farbe = 0;
    for (const size_t n : {size_t(1), size_t(2)}) {
        objektfarbelesen(lebendelinie(n), farbe);
        EXPECT_EQ(farbe, 0x0000FFu);
    }
    EXPECT_EQ(global.funktion, 140);
    rechtsklick({600, 500});
    EXPECT_EQ(global.funktion, 140);
    EXPECT_TRUE(inschritt1());
    (void)ziel1;
    (void)ziel2;
}

// Mirror without and with copy: two clicks give the axis; the selection is
// mirrored about it (with copy the original stays) in one undo step, and the
// arrow tool follows.
TEST_F(Pfeilwerkzeug, SpiegelnAnDerGeklicktenAchse)
{
    const struct
    {
        uint16_t f;
        bool kopie;
    } faelle[] = {{601, false}, {602, true}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.f);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        const int32_t l = Zeichnungsbau::linie({100, 100}, {300, 200});
        speicher.objektmarkiert[l] = 1;
        auswahlauswerten();
        neuzeichnen();
        const int8_t schritt = speicher.undoschritt;
        werkzeug(fall.f);
        tippen({400, 100});
        EXPECT_EQ(global.zweiterpunkt, 1);
        bewegen({400, 200});
        bewegen({400, 300});
        QTest::mousePress(flaeche(), Qt::LeftButton, {}, {400, 300});
        QTest::mouseRelease(flaeche(), Qt::LeftButton, {}, {400, 300});
        EXPECT_EQ(global.funktion, 100);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        gleich(linie(lebendelinie(fall.kopie ? 1 : 0)), {700, 100, 500, 200});
        if (fall.kopie)
            gleich(linie(lebendelinie(0)), {100, 100, 300, 200});
        ohnerest();
    }
}

// The picking tools: colour (then the arrow), properties as current
// attributes, the coordinate origin and the reference point. None of them
// opens an undo step.
TEST_F(Pfeilwerkzeug, PickwerkzeugeUebernehmen)
{
    global.farbe = 0x123456;
    global.stift = 3;
    global.linienstil = 2;
    Zeichnungsbau::linie({100, 100}, {300, 100});
    global.farbe = 0;
    global.stift = 1;
    global.linienstil = 1;
    neuzeichnen();
    const int8_t schritt = speicher.undoschritt;

    werkzeug(130);
    tippen({200, 100});
    EXPECT_EQ(global.farbe, 0x123456u);
    EXPECT_EQ(global.zweitfarbe, 0x123456u);
    EXPECT_EQ(global.funktion, 100);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);

    global.farbe = 0;
    werkzeug(131);
    tippen({201, 100});
    EXPECT_EQ(global.farbe, 0x123456u);
    EXPECT_EQ(global.stift, 3);
    EXPECT_EQ(global.linienstil, 2);
    EXPECT_EQ(global.funktion, 131);
    EXPECT_TRUE(inschritt1());

    werkzeugoptionen.koordinatennullpunktsetzen = 1;
    werkzeugoptionen.rasternullpunktsetzen = 0;
    speicher.ursprungx = 50;
    const double raster = global.rasterursprungx;
    werkzeug(132);
    tippen({300, 250});
    EXPECT_DOUBLE_EQ(global.nullpunktx, 350.0);
    EXPECT_DOUBLE_EQ(global.nullpunkty, 250.0);
    EXPECT_DOUBLE_EQ(global.rasterursprungx, raster);
    EXPECT_EQ(global.funktion, 132);

    werkzeug(134);
    tippen({120, 80});
    EXPECT_DOUBLE_EQ(global.cursorx, 170.0);
    EXPECT_DOUBLE_EQ(global.cursory, 80.0);
    EXPECT_DOUBLE_EQ(global.nullpunktx, 350.0); // the reference point sets no origin
    EXPECT_EQ(speicher.undoschritt, schritt);
}

// The step-1 markers of the origin and reference point tools follow the
// pointer and go again without a trace.
TEST_F(Pfeilwerkzeug, MarkerVorDemErstenKlick)
{
    Zeichnungsbau::linie({100, 100}, {300, 200});
    neuzeichnen();
    const QImage vorher = bild();
    for (const uint16_t f : {uint16_t(132), uint16_t(134), uint16_t(100)}) {
        SCOPED_TRACE(f);
        werkzeug(f);
        bewegen({250, 250});
        EXPECT_NE(bild(), vorher);
        EXPECT_EQ(global.gummibandx, 250.0);
        bewegen({260, 240});
        pfeilvorschauloeschen();
        EXPECT_EQ(bild(), vorher);
    }
}

// The sheet drag in the layout view moves the drawing under the sheet. The
// undo copies move with it: undoing an earlier edit afterwards gives the
// object back where it was relative to the sheet, not at its old place.
TEST_F(Pfeilwerkzeug, BlattziehenVerschiebtAuchDieUndokopien)
{
    global.layoutansicht = 1;
    global.blattx = 100;
    global.blatty = 100;
    global.blattbreite = 400;
    global.blatthoehe = 300;
    global.blattanzahl = 2;
    global.aktuellesblatt = 1;
    global.blatttabelle[2] = {600, 100, 400, 300};
    global.nullpunktx = 150;
    global.nullpunkty = 150;
    ansichtstabelle.ansichten[1].zoomfaktor = 1.0;
    ansichtstabelle.ansichten[1].ursprungx = 50;
    werkzeugoptionen.blattfix = 0;
    const int32_t l = Zeichnungsbau::linie({200, 200}, {300, 200});
    neuzeichnen();
    // An edit that leaves an undo copy: the line moved by (0, 50).
    ziehen({199, 199}, {301, 201});
    ziehen({250, 200}, {250, 250});
    gleich(linie(lebendelinie(0)), {200, 250, 300, 250});
    const int8_t schritt = speicher.undoschritt;
    auswahlaufheben();
    werkzeug(100);
    // The left edge of the sheet, dragged 30 pixels to the right.
    druecken({100, 300});
    EXPECT_EQ(global.funktion, 119);
    EXPECT_EQ(global.blattziehen, 1);
    bewegen({115, 300});
    bewegen({130, 300});
    loslassen({130, 300});
    EXPECT_EQ(global.blattziehen, 0);
    EXPECT_EQ(speicher.undoschritt, schritt);
    gleich(linie(lebendelinie(0)), {170, 250, 270, 250});
    EXPECT_DOUBLE_EQ(global.nullpunktx, 120.0);
    EXPECT_EQ(global.blatttabelle[2].x, 570);
    EXPECT_EQ(ansichtstabelle.ansichten[1].ursprungx, 20);
    undoausfuehren();
    gleich(linie(lebendelinie(0)), {170, 200, 270, 200});
    (void)l;
}

// The information pick routes the dialog through the notification with the
// entry and its kind; another user's comment shows the message instead.
class Infoprotokoll : public Objektinfodialoge
{
public:
    Infoprotokoll() : alt_(meldewege().objektinfo) { meldewege().objektinfo = this; }
    ~Infoprotokoll() override { meldewege().objektinfo = alt_; }
    void objektinfozeigen(int32_t eintrag, Objektinfo art) override { gezeigt.push_back({eintrag, art}); }
    std::vector<std::pair<int32_t, Objektinfo>> gezeigt;

private:
    Objektinfodialoge *alt_;
};

TEST_F(Pfeilwerkzeug, InformationNachObjektart)
{
    Infoprotokoll protokoll;
    global.hilfsliniensichtbar = 1;
    const int32_t linie = Zeichnungsbau::linie({100, 100}, {300, 100});
    global.linienstil = 55;
    const int32_t hilfslinie = Zeichnungsbau::linie({100, 300}, {300, 300});
    global.linienstil = 1;
    const int32_t kreis = Zeichnungsbau::kreis({550, 300}, 50);
    neuzeichnen();
    for (const QPoint p : {QPoint(200, 100), QPoint(200, 300), QPoint(600, 300), QPoint(700, 550)}) {
        auswahlaufheben();
        werkzeug(120);
        tippen(p);
        EXPECT_TRUE(inschritt1());
    }
    ASSERT_EQ(protokoll.gezeigt.size(), 3u);
    EXPECT_EQ(protokoll.gezeigt[0], std::make_pair(linie, Objektinfo::linie));
    EXPECT_EQ(protokoll.gezeigt[1], std::make_pair(hilfslinie, Objektinfo::hilfslinie));
    EXPECT_EQ(protokoll.gezeigt[2], std::make_pair(kreis, Objektinfo::bogen));
}

// The comment user: the last row with the login name (case-sensitive) and
// its initials; without one, the first empty row; a full table gives 0.
TEST_F(Pfeilwerkzeug, KommentarbenutzerAusDerAutorentabelle)
{
    auto &tabelle = kommentarautoren.zellen;
    for (int z = 1; z <= 20; ++z)
        tabelle[z][0] = QStringLiteral("nutzer%1").arg(z);
    tabelle[4][0] = QStringLiteral("anna");
    tabelle[4][1] = QStringLiteral("AB");
    tabelle[9][0] = QStringLiteral("anna");
    tabelle[9][1] = QStringLiteral("AN");
    tabelle[12][0] = QStringLiteral("Anna");
    const Kommentarautor anna = kommentarautorermitteln(QStringLiteral("anna"));
    EXPECT_EQ(anna.nummer, 9);
    EXPECT_EQ(anna.kuerzel, QStringLiteral("AN"));
    EXPECT_EQ(kommentarautorermitteln(QStringLiteral("otto")).nummer, 0); // no empty row
    tabelle[7][0].clear();
    tabelle[15][0].clear();
    const Kommentarautor neu = kommentarautorermitteln(QStringLiteral("otto"));
    EXPECT_EQ(neu.nummer, 7);
    EXPECT_TRUE(neu.kuerzel.isEmpty());
}

// The information pick on a comment: its author's row against the user's
// row of the author table; the user's own comment opens the editor, another
// user's shows the message and stays selected.
TEST_F(Pfeilwerkzeug, KommentarNurVomEigenenAutor)
{
    Infoprotokoll protokoll;
    kommentarautoren.zellen[1][0] = QStringLiteral("jemand");
    kommentarautoren.zellen[2][0] = benutzername();
    kommentarautoren.zellen[2][1] = QStringLiteral("ICH");
    global.kommentaresichtbar = 1;
    global.textesichtbar = 1;
    const struct
    {
        uint8_t autor;
        bool eigen;
    } faelle[] = {{2, true}, {1, false}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.autor);
        speicher = TObjektspeicher{};
        undoschrittanlegen();
        global.textzeilen[1] = QStringLiteral("Notiz zum Plan");
        global.textformate[1] = QString(14, QLatin1Char('0'));
        const int32_t k = Zeichnungsbau::gestempelt(kommentarerzeugen(
            QStringLiteral("Liberation Sans"), 1, 200, 200, 150, 20, 0, 0, 0, 0, fall.autor, 0, 0, 100));
        ASSERT_GT(k, 0);
        neuzeichnen();
        protokoll.gezeigt.clear();
        Meldungsskript skript;
        werkzeug(120);
        global.bearbeitetertext = 0;
        double x[4], y[4];
        textumrisslesen(k, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
        tippen({int((x[0] + x[2]) / 2), int((y[0] + y[2]) / 2)}); // inside its outline
        EXPECT_EQ(global.benutzernummer, 2);
        EXPECT_EQ(global.benutzerkuerzel, QStringLiteral("ICH"));
        if (fall.eigen) {
            ASSERT_FALSE(protokoll.gezeigt.empty());
            EXPECT_EQ(protokoll.gezeigt.front(), std::make_pair(k, Objektinfo::kommentar));
            EXPECT_EQ(global.bearbeitetertext, k);
            EXPECT_TRUE(skript.texte().isEmpty());
        } else {
            EXPECT_TRUE(protokoll.gezeigt.empty());
            ASSERT_FALSE(skript.texte().isEmpty());
            EXPECT_EQ(skript.texte().front(),
                      QStringLiteral("Kommentare andere Benutzer können nicht editiert werden."));
            EXPECT_EQ(global.bearbeitetertext, 0);
        }
    }
}

// Rotate parallel: the first click picks the line to turn, the second the
// reference; the selection turns about their crossing onto the reference in
// one undo step. A second click on the first line itself turns nothing.
TEST_F(Pfeilwerkzeug, ParallelDrehenZurReferenzlinie)
{
    const struct
    {
        const char *name;
        QPoint zweiter;
        Linie soll;
        int schritte;
    } faelle[] = {
        {"auf die Senkrechte", {100, 250}, {100, 100, 100, 300}, 1},
        {"dieselbe Linie", {200, 100}, {100, 100, 300, 100}, 0},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        const int32_t a = Zeichnungsbau::linie({100, 100}, {300, 100});
        Zeichnungsbau::linie({100, 100}, {100, 300});
        speicher.objektmarkiert[a] = 1;
        auswahlauswerten();
        neuzeichnen();
        const int8_t schritt = speicher.undoschritt;
        werkzeug(142);
        tippen({250, 101});
        EXPECT_EQ(global.gewaehltesobjekt, a);
        EXPECT_EQ(global.zweiterpunkt, 1);
        bewegen(fall.zweiter);
        QTest::mousePress(flaeche(), Qt::LeftButton, {}, fall.zweiter);
        QTest::mouseRelease(flaeche(), Qt::LeftButton, {}, fall.zweiter);
        EXPECT_EQ(global.blinkenbeenden, 1);
        EXPECT_EQ(speicher.undoschritt, schritt + fall.schritte);
        gleich(linie(lebendelinie(0)), fall.soll);
        EXPECT_EQ(global.zweiterpunkt, 0);
    }
}

} // namespace pfeilwerkzeug_test

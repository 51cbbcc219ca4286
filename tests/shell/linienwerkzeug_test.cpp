// The line tools as a user draws with them on the real main window: the tool
// chosen with its buttons, points given with mouse events on the surface,
// Esc and undo through the keyboard. Each figure is checked in the drawing
// (exact coordinates in drawing units), on the screen image, and against
// one undo step that takes it away again.
#include <QImage>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "files/formhilfen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/mauszeiger.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/rollbalken.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/stile/schnellzugriff.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/anzeige/zoombefehle.h"
#include "gemeinsam/warten.h"
#include "shell/werkzeuge/werkzeugstart.h"

namespace linienwerkzeug_test {

constexpr QSize flaechengroesse(800, 600);

// A tool as the user picks it: its button, and the item of the variant
// group beside it (null: the button has none).
struct Werkzeugwahl
{
    const char *knopf;
    const char *gruppe;
    int eintrag;
    uint16_t funktion;
};

const Werkzeugwahl linie{"ToolButton119", "RadioGroup12", 0, 1};
const Werkzeugwahl kreis{"ToolButton28", "RadioGroup5", 0, 2};
const Werkzeugwahl bogen3{"ToolButton33", "RadioGroup6", 2, 14};
const Werkzeugwahl bezier{"ToolButton82", nullptr, 0, 10};
const Werkzeugwahl polylinie{"ToolButton122", nullptr, 0, 8};

class LinienwerkzeugMitMauszeiger : public Gemeinsamesfenster
{
protected:
    TZeichenflaeche *flaeche_ = nullptr;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        flaeche_ = fenster->ansicht().Zeichenflaeche;
        const QSize rand = fenster->size() - flaeche_->size();
        fenster->resize(rand + flaechengroesse);
        WARTE_GLEICH(flaeche_->size(), flaechengroesse, 5000);
        neuezeichnunganlegen();
        ohnezeichenhilfen();
        // Plain pointer positions unless a test switches the aids on.
        zeichenhilfeneinstellungen.fangaktiv = 0;
        zeichenhilfeneinstellungen.winkelraster = 0;
        shell.fensteraktiv = 1;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        ansicht(1.0, 0, 0);
        // The pointer must be over the surface for the bands to be drawn.
        zeiger({400, 300});
        if (mauszeigerposition() != flaeche_->mapToGlobal(QPoint(400, 300)))
            GTEST_SKIP() << "Die Plattform setzt den Mauszeiger nicht.";
    }

    // Zoom (drawing units per pixel) and the drawing point at the surface's
    // top-left corner, then a full redraw as the view commands end.
    void ansicht(double zoom, int32_t x, int32_t y)
    {
        global.zoomfaktor = zoom;
        speicher.ursprungx = x;
        speicher.ursprungy = y;
        fenster->ansicht().Figurzeichnen();
        global.mausstopp = 0; // the previews wait for the view to settle
    }

    void zeiger(QPoint p) { mauszeigersetzen(flaeche_->mapToGlobal(p)); }
    void bewegen(QPoint p)
    {
        zeiger(p);
        QTest::mouseMove(flaeche_, p);
    }
    // A click as the hand gives it: the pointer moves there, then presses.
    void klicken(QPoint p, Qt::MouseButton knopf = Qt::LeftButton, Qt::KeyboardModifiers tasten = {})
    {
        bewegen(p);
        QTest::mouseClick(flaeche_, knopf, tasten, p);
    }
    // A key goes to the control that has the focus, as the keyboard sends it.
    void taste(Qt::Key k, Qt::KeyboardModifiers tasten = {})
    {
        QWidget *ziel = QApplication::focusWidget();
        if (!ziel || ziel->window() != fenster.get())
            ziel = fenster.get();
        QTest::keyClick(ziel, k, tasten);
    }
    void rueckgaengig()
    {
        fenster->Timer6Timer(); // the command state enables "&Undo"
        taste(Qt::Key_Z, Qt::ControlModifier);
    }

    template <typename T = QWidget> T *finden(const char *name) const
    {
        auto *w = fenster->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The tool chosen as a user does: the group button shows the line
    // panel, the tool button is clicked, then the item of its variant group.
    void waehlen(const Werkzeugwahl &w)
    {
        QTest::mouseClick(finden<QToolButton>("Toolbutton161"), Qt::LeftButton);
        QToolButton *k = finden<QToolButton>(w.knopf);
        ASSERT_FALSE(k->isHidden()) << w.knopf;
        QTest::mouseClick(k, Qt::LeftButton);
        if (w.gruppe) {
            auto *g = finden<Radiogruppe>(w.gruppe);
            ASSERT_FALSE(g->isHidden()) << w.gruppe;
            QTest::mouseClick(g->knopf(w.eintrag), Qt::LeftButton);
        }
        ASSERT_EQ(global.funktion, w.funktion) << w.knopf;
        global.mausstopp = 0;
    }

    // The visible part of the screen image and of the back buffer.
    QImage bildschirm() const
    {
        return flaeche_->bildschirmbild.copy(QRect(QPoint(), flaechengroesse)).convertToFormat(QImage::Format_RGB32);
    }
    QImage rueckpuffer() const
    {
        return fenster->ansicht().hintergrundbild.copy(QRect(QPoint(), flaechengroesse))
            .convertToFormat(QImage::Format_RGB32);
    }
    // At how many of the window pixels two pictures differ: at the pixel
    // itself or one of its eight neighbours (a sample on a slanted line may
    // fall one pixel beside the rasterised one).
    static int unterschiede(const QImage &a, const QImage &b, const std::vector<QPoint> &punkte)
    {
        int n = 0;
        for (const QPoint &p : punkte) {
            bool anders = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    anders = anders || a.pixel(p + QPoint(dx, dy)) != b.pixel(p + QPoint(dx, dy));
            n += anders;
        }
        return n;
    }
    // The positions of the live entries of the drawing order.
    static std::vector<int32_t> lebende()
    {
        std::vector<int32_t> p;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i))
                p.push_back(i);
        return p;
    }
    // The entries a figure added: live now and not before. (A new undo step
    // purges the entries an undo left dead; they are the last ones, so the
    // earlier entries keep their positions.)
    static std::vector<int32_t> neue(const std::vector<int32_t> &vorher, const std::vector<int32_t> &nachher)
    {
        std::vector<int32_t> n;
        std::set_difference(nachher.begin(), nachher.end(), vorher.begin(), vorher.end(), std::back_inserter(n));
        return n;
    }
    // Window pixels along the segment a-b, short of its ends.
    static std::vector<QPoint> entlang(QPointF a, QPointF b, int anzahl = 20)
    {
        std::vector<QPoint> punkte;
        for (int i = 1; i < anzahl; ++i) {
            const QPointF p = a + (b - a) * (double(i) / anzahl);
            punkte.push_back(p.toPoint());
        }
        return punkte;
    }
    // The drawing point of a window pixel at the present view.
    static Punkt zeichnungspunkt(QPointF p)
    {
        return {p.x() * global.zoomfaktor + speicher.ursprungx, p.y() * global.zoomfaktor + speicher.ursprungy};
    }
    static bool ersterschritt()
    {
        return global.ersterpunkt == 1 && global.zweiterpunkt == 0 && global.dritterpunkt == 0 &&
               global.vierterpunkt == 0;
    }
};

// --- The line by two clicks --------------------------------------------------------

TEST_F(LinienwerkzeugMitMauszeiger, LinieMitZweiKlicksBeiZweiZoomstufen)
{
    const struct
    {
        double zoom;
        int32_t ursprungx, ursprungy;
    } ansichten[] = {{1.0, 0, 0}, {2.5, 500, 300}};
    for (const auto &v : ansichten) {
        SCOPED_TRACE(v.zoom);
        ansicht(v.zoom, v.ursprungx, v.ursprungy);
        waehlen(linie);
        const QImage leer = bildschirm();
        const auto vorher = Zeichnungsbau::zeichnung();
        const auto eintraege = lebende();
        const int32_t schritt = speicher.undoschritt;
        const QPoint a(100, 120), b(340, 250);

        klicken(a);
        EXPECT_EQ(global.zweiterpunkt, 1);
        bewegen({200, 200});
        bewegen(b);
        klicken(b);

        const auto neu = neue(eintraege, lebende());
        ASSERT_EQ(neu.size(), 1u);
        EXPECT_EQ(speicher.objekttyp[neu[0]], 1);
        EXPECT_EQ(Zeichnungsbau::strecke(neu[0]),
                  (Strecke{zeichnungspunkt(a), zeichnungspunkt(b)}));
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        EXPECT_TRUE(ersterschritt());
        EXPECT_EQ(global.funktion, 1);
        // The line is on the screen and in the back buffer.
        const auto strich = entlang(a, b);
        EXPECT_EQ(unterschiede(rueckpuffer(), leer, strich), int(strich.size()));
        bewegen({600, 500}); // the crosshair goes elsewhere
        EXPECT_EQ(unterschiede(bildschirm(), leer, strich), int(strich.size()));

        rueckgaengig();
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        EXPECT_EQ(rueckpuffer(), leer);
        EXPECT_EQ(unterschiede(bildschirm(), leer, strich), 0);
    }
}

// --- The click that brings the window back ------------------------------------------

// After a click in the quick-access window the pointer comes back over the
// inactive main window: its moves reach no tool, and the click on the
// surface gives the line its own point, not the point of the last move the
// tool saw, whether the activation comes before the press (a window
// manager that focuses on click) or after it (X11 without one, where the
// press itself asks for the activation).
TEST_F(LinienwerkzeugMitMauszeiger, KlickNachDemSchnellzugriffNimmtSeinenPunkt)
{
    TSchnellzugriff *anderes = schnellzugriff();
    ASSERT_NE(anderes, nullptr);
    const struct Verbergen
    {
        QWidget *w;
        ~Verbergen() { w->hide(); }
    } verbergen{anderes};
    for (const bool vorheraktiviert : {true, false}) {
        SCOPED_TRACE(vorheraktiviert ? "aktiviert vor dem Klick" : "aktiviert durch den Klick");
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        waehlen(linie);
        const auto eintraege = lebende();
        bewegen({100, 100}); // the last move the tool sees
        // A click in the quick-access window gives it the input (the
        // offscreen platform does not activate a tool window by itself).
        anderes->show();
        QApplication::setActiveWindow(anderes);
        ASSERT_TRUE(QTest::qWaitForWindowActive(anderes));
        ASSERT_EQ(shell.fensteraktiv, 0);
        const QPoint a(300, 200), b(500, 260);
        bewegen(a);
        if (vorheraktiviert) {
            fenster->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        }
        QTest::mouseClick(flaeche_, Qt::LeftButton, {}, a);
        EXPECT_EQ(global.zweiterpunkt, 1);
        EXPECT_EQ(shell.fensteraktiv, 1);
        if (!vorheraktiviert)
            EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        klicken(b);
        const auto neu = neue(eintraege, lebende());
        ASSERT_EQ(neu.size(), 1u);
        EXPECT_EQ(Zeichnungsbau::strecke(neu[0]), (Strecke{zeichnungspunkt(a), zeichnungspunkt(b)}));
    }
}

// --- Snapping --------------------------------------------------------------------

TEST_F(LinienwerkzeugMitMauszeiger, EndeFaengtSichImFangradius)
{
    // Two lines crossing at (150, 100) and a line through a circle: end
    // points, middles and the crossings are the points to catch; the click
    // lands a few pixels off.
    undoschrittanlegen();
    Zeichnungsbau::linie({100, 100}, {300, 100});
    Zeichnungsbau::linie({150, 40}, {150, 240});
    Zeichnungsbau::kreis({500, 150}, 50);
    Zeichnungsbau::linie({380, 180}, {620, 180}); // meets the circle at x = 460 and 540
    fenster->ansicht().Figurzeichnen();
    zeichenhilfeneinstellungen.fangaktiv = 1;
    zeichenhilfeneinstellungen.fangenbuttonsunten = {};
    for (tfangart art : {fangendpunkte, fangmittelpunkte, fanglinienschnitt, fanglinienkreisschnitt})
        zeichenhilfeneinstellungen.fangenbuttonsunten[art] = 1;
    global.fangradius = 8;
    const struct
    {
        const char *was;
        QPoint klick;
        QPointF ende;      // drawing units
        double toleranz;   // the circle is searched as chords of 0.1 degrees
    } faelle[] = {
        {"Endpunkt", {303, 97}, {300, 100}, 1e-9},
        {"Mittelpunkt", {197, 104}, {200, 100}, 1e-9},
        {"Schnittpunkt", {154, 103}, {150, 100}, 1e-9},
        {"Schnitt mit dem Kreis", {463, 183}, {460, 180}, 1e-4},
        {"ausserhalb", {316, 112}, {316, 112}, 1e-9},
    };
    for (const double zoom : {1.0, 2.0}) {
        ansicht(zoom, 0, 0);
        for (const auto &f : faelle) {
            SCOPED_TRACE(QStringLiteral("%1 Zoom %2").arg(f.was).arg(zoom).toStdString());
            waehlen(linie);
            const auto eintraege = lebende();
            // The drawing points become window pixels at this zoom.
            const QPoint start(500, 400);
            const QPoint klick(int(f.klick.x() / zoom), int(f.klick.y() / zoom));
            const QPointF ende = f.ende == QPointF(f.klick) ? QPointF(klick) * zoom : f.ende;
            klicken(start);
            bewegen(klick);
            klicken(klick);
            const auto neu = neue(eintraege, lebende());
            ASSERT_EQ(neu.size(), 1u);
            const Strecke s = Zeichnungsbau::strecke(neu[0]);
            EXPECT_EQ(s.a, zeichnungspunkt(start));
            EXPECT_NEAR(s.b.x, ende.x(), f.toleranz);
            EXPECT_NEAR(s.b.y, ende.y(), f.toleranz);
        }
    }
}

TEST_F(LinienwerkzeugMitMauszeiger, PolygonzugFaengtSeineEigenenPunkte)
{
    // The points clicked so far are end points to snap to: the polyline
    // closes exactly on its first point.
    zeichenhilfeneinstellungen.fangaktiv = 1;
    zeichenhilfeneinstellungen.fangenbuttonsunten = {};
    zeichenhilfeneinstellungen.fangenbuttonsunten[fangendpunkte] = 1;
    global.fangradius = 8;
    waehlen(polylinie);
    QTest::mouseClick(finden<Radiogruppe>("RadioGroup2")->knopf(1), Qt::LeftButton); // one polygon
    const auto eintraege = lebende();
    for (const QPoint p : {QPoint(100, 100), QPoint(300, 100), QPoint(300, 300), QPoint(104, 97)})
        klicken(p);
    klicken({500, 450}, Qt::RightButton);
    const auto neu = neue(eintraege, lebende());
    ASSERT_EQ(neu.size(), 1u);
    EXPECT_EQ(Zeichnungsbau::koordinaten(neu[0]),
              (std::vector<double>{100, 100, 300, 100, 300, 300, 100, 100, 0}));
}

// --- Direction constraints ------------------------------------------------------------

TEST_F(LinienwerkzeugMitMauszeiger, RichtungWirdGebunden)
{
    // From (100, 300) towards (180, 240): 36.87 degrees, 100 pixels long.
    const struct
    {
        const char *was;
        Werkzeugwahl werkzeug;
        uint8_t winkelraster;
        Qt::KeyboardModifiers tasten;
        double winkel, laenge; // of the created line, degrees and pixels
    } faelle[] = {
        {"Winkelraster 15", linie, 1, {}, 30.0, 100.0},
        {"Winkelraster mit Umschalt", linie, 1, Qt::ShiftModifier, 30.0, 100.0},
        {"ohne Bindung", linie, 0, Qt::ShiftModifier, std::atan2(60.0, 80.0) * 180.0 / M_PI, 100.0},
        {"Linie an den Achsen", {"ToolButton119", "RadioGroup12", 1, 7}, 0, {}, 0.0, 80.0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        zeichenhilfeneinstellungen.winkelraster = f.winkelraster;
        zeichenhilfeneinstellungen.winkelschritt = 15.0f;
        waehlen(f.werkzeug);
        const auto eintraege = lebende();
        klicken({100, 300});
        bewegen({180, 240});
        klicken({180, 240}, Qt::LeftButton, f.tasten);
        const auto neu = neue(eintraege, lebende());
        ASSERT_EQ(neu.size(), 1u);
        const Strecke s = Zeichnungsbau::strecke(neu[0]);
        EXPECT_EQ(s.a, (Punkt{100, 300}));
        const double dx = s.b.x - s.a.x, dy = s.a.y - s.b.y;
        EXPECT_NEAR(std::atan2(dy, dx) * 180.0 / M_PI, f.winkel, 1e-4);
        EXPECT_NEAR(std::hypot(dx, dy), f.laenge, 1e-4);
    }
}

// --- Esc ----------------------------------------------------------------------------

TEST_F(LinienwerkzeugMitMauszeiger, EscImZweitenSchrittVerwirft)
{
    const struct
    {
        const char *was;
        Werkzeugwahl werkzeug;
        std::vector<QPoint> klicks; // before Esc
        bool leertaste;              // Space turns to the next variant afterwards
    } faelle[] = {
        {"Linie", linie, {{100, 100}}, true},
        {"Kreis", kreis, {{300, 300}}, true},
        // The arc keeps its third-step flag after Esc, which holds its variant.
        {"Bogen im dritten Schritt", bogen3, {{200, 300}, {300, 200}}, false},
        {"Bezier im vierten Schritt", bezier, {{200, 300}, {400, 300}, {240, 220}}, false},
        {"Polygonzug", polylinie, {{100, 100}, {200, 150}}, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        waehlen(f.werkzeug);
        const auto vorher = Zeichnungsbau::zeichnung();
        const int32_t schritt = speicher.undoschritt;
        for (const QPoint &p : f.klicks)
            klicken(p);
        bewegen({350, 260});
        ASSERT_NE(bildschirm(), rueckpuffer()); // the band is shown
        taste(Qt::Key_Escape);
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        EXPECT_EQ(speicher.undoschritt, schritt);
        EXPECT_EQ(global.ersterpunkt, 1);
        EXPECT_EQ(global.funktion, f.werkzeug.funktion);
        EXPECT_EQ(bildschirm(), rueckpuffer());
        // The tool goes on in step 1: the crosshair follows. The Space key
        // turns to the next variant (a new tool start, whose reset erases
        // the crosshair), Esc in step 1 returns to the pointer; neither
        // leaves a trace.
        bewegen({420, 330});
        EXPECT_NE(bildschirm(), rueckpuffer());
        if (f.leertaste) {
            taste(Qt::Key_Space);
            EXPECT_NE(global.funktion, f.werkzeug.funktion);
            EXPECT_EQ(bildschirm(), rueckpuffer()) << "Leertaste";
            bewegen({430, 340});
            EXPECT_NE(bildschirm(), rueckpuffer());
        }
        taste(Qt::Key_Escape);
        EXPECT_EQ(global.funktion, 100);
        EXPECT_EQ(bildschirm(), rueckpuffer()) << "Esc im ersten Schritt";
    }
}

TEST_F(LinienwerkzeugMitMauszeiger, RechtsklickBeendetOhneFigur)
{
    // Figures of a fixed number of clicks are dropped by the right click;
    // the tool stays and waits for a new first point.
    const struct
    {
        const char *was;
        Werkzeugwahl werkzeug;
        std::vector<QPoint> klicks;
    } faelle[] = {
        {"Linie", linie, {{100, 100}}},
        {"Bogen im dritten Schritt", bogen3, {{200, 300}, {300, 200}}},
        {"Bezier im vierten Schritt", bezier, {{200, 300}, {400, 300}, {240, 220}}},
        {"Polygonzug mit einem Punkt", polylinie, {{100, 100}}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        waehlen(f.werkzeug);
        const auto vorher = Zeichnungsbau::zeichnung();
        const int32_t schritt = speicher.undoschritt;
        for (const QPoint &p : f.klicks)
            klicken(p);
        bewegen({350, 260});
        klicken({350, 260}, Qt::RightButton);
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        EXPECT_EQ(speicher.undoschritt, schritt);
        EXPECT_TRUE(ersterschritt());
        EXPECT_EQ(global.funktion, f.werkzeug.funktion);
        EXPECT_EQ(bildschirm(), rueckpuffer());
    }
}

TEST_F(LinienwerkzeugMitMauszeiger, AnsichtWechseltZwischenDenKlicks)
{
    // The first point keeps its drawing position when the view moves before
    // the second click.
    const struct
    {
        const char *was;
        std::function<void(TFenster &)> aendern;
    } faelle[] = {
        {"Vergroessern", [](TFenster &) { Vergrern1Click(); }},
        {"Verkleinern", [](TFenster &) { Verkleinern1Click(); }},
        {"waagrecht rollen",
         [](TFenster &f) { f.ansicht().hscrollbar->positionsetzen(f.ansicht().hscrollbar->position() + 300); }},
        {"senkrecht rollen",
         [](TFenster &f) { f.ansicht().vscrollbar->positionsetzen(f.ansicht().vscrollbar->position() + 200); }},
        {"Mausrad", [](TFenster &f) { f.ansicht().mausradbewegt(true); }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        ansicht(2.0, 1000, 1000);
        waehlen(linie);
        const auto eintraege = lebende();
        const QPoint a(200, 150), b(500, 400);
        klicken(a);
        const Punkt anfang = zeichnungspunkt(a);
        bewegen({300, 300});
        f.aendern(*fenster);
        ASSERT_FALSE(global.zoomfaktor == 2.0 && speicher.ursprungx == 1000 && speicher.ursprungy == 1000);
        global.mausstopp = 0; // the view has settled
        bewegen({450, 350});
        klicken(b);
        const auto neu = neue(eintraege, lebende());
        ASSERT_EQ(neu.size(), 1u);
        const Strecke s = Zeichnungsbau::strecke(neu[0]);
        EXPECT_NEAR(s.a.x, anfang.x, 1e-6);
        EXPECT_NEAR(s.a.y, anfang.y, 1e-6);
        EXPECT_EQ(s.b, zeichnungspunkt(b));
        EXPECT_EQ(bildschirm(), rueckpuffer());
    }
}

TEST_F(LinienwerkzeugMitMauszeiger, BildWirdMittenInDerFigurErneuert)
{
    // The picture is rebuilt while the band is shown: the band is gone with
    // it, and the next move must not erase it a second time.
    undoschrittanlegen();
    Zeichnungsbau::linie({600, 50}, {700, 50});
    fenster->ansicht().Figurzeichnen();
    const struct
    {
        const char *was;
        std::function<void()> erneuern;
    } faelle[] = {
        {"Bild neu aufbauen", [this] { Bildneuaufbauen1Click(); }},
        {"Fenster groesser",
         [this] {
             fenster->resize(fenster->size() + QSize(60, 40));
             QApplication::processEvents();
             QTest::qWait(20); // the repaint timer copies the back buffer
         }},
        {"Schritt zurueck", [this] { rueckgaengig(); }},
    };
    // Lines with the figure's ends among the live entries (the undo's purge
    // of the redo tail moves entries, so positions are not compared).
    const Strecke erwartet{{100, 100}, {300, 200}};
    const auto anzahl = [&erwartet] {
        const auto p = lebende();
        return std::count_if(p.begin(), p.end(), [&erwartet](int32_t i) {
            return speicher.objekttyp[i] == 1 && Zeichnungsbau::strecke(i) == erwartet;
        });
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        waehlen(linie);
        klicken({100, 100});
        bewegen({250, 180});
        f.erneuern();
        const auto vorher = anzahl();
        global.mausstopp = 0;
        bewegen({260, 190});
        klicken({300, 200});
        EXPECT_EQ(anzahl(), vorher + 1);
        EXPECT_EQ(bildschirm(), rueckpuffer());
    }
}

TEST_F(LinienwerkzeugMitMauszeiger, WerkzeugwechselMittenInDerFigur)
{
    // Another tool chosen while a line waits for its end: the line is
    // dropped and its band goes with it.
    const struct
    {
        const char *was;
        std::function<void()> wechseln;
        uint16_t funktion;
    } faelle[] = {
        {"Kreis", [this] { waehlen(kreis); }, 2},
        {"Zeiger", [this] { QTest::mouseClick(finden<QToolButton>("Toolbutton158"), Qt::LeftButton); }, 100},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        waehlen(linie);
        const auto vorher = Zeichnungsbau::zeichnung();
        klicken({100, 100});
        bewegen({250, 180});
        ASSERT_NE(bildschirm(), rueckpuffer());
        f.wechseln();
        EXPECT_EQ(global.funktion, f.funktion);
        EXPECT_EQ(global.ersterpunkt, 1);
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        EXPECT_EQ(bildschirm(), rueckpuffer());
    }
    // The circle drawn after the switch starts from its own first click.
    waehlen(kreis);
    const auto eintraege = lebende();
    klicken({300, 300});
    klicken({300, 350});
    const auto neu = neue(eintraege, lebende());
    ASSERT_EQ(neu.size(), 1u);
    EXPECT_EQ(Zeichnungsbau::koordinaten(neu[0])[2], 50.0);
}

TEST_F(LinienwerkzeugMitMauszeiger, FrischerZustandZeigtKeinGummiband)
{
    // The rubber-band point as a fresh state holds it, before any band was
    // drawn: the first move has nothing to erase.
    waehlen(linie);
    global.gummibandx = TGlobal{}.gummibandx;
    global.gummibandy = TGlobal{}.gummibandy;
    bewegen({200, 150});
    bewegen({220, 160});
    taste(Qt::Key_Escape);
    EXPECT_EQ(global.funktion, 100);
    EXPECT_EQ(bildschirm(), rueckpuffer());
}

// --- Figures of several clicks ---------------------------------------------------------

TEST_F(LinienwerkzeugMitMauszeiger, PolygonzugEndetMitRechtsklick)
{
    ansicht(2.0, 100, 50);
    waehlen(polylinie);
    const auto vorher = Zeichnungsbau::zeichnung();
    const auto eintraege = lebende();
    const int32_t schritt = speicher.undoschritt;
    const std::vector<QPoint> punkte = {{100, 100}, {300, 120}, {320, 300}, {150, 320}};
    for (size_t i = 0; i + 1 < punkte.size(); ++i)
        klicken(punkte[i]);
    // The last point by a double click: its second press adds no second
    // point on the same spot.
    bewegen(punkte.back());
    QTest::mouseDClick(flaeche_, Qt::LeftButton, {}, punkte.back());
    EXPECT_EQ(speicher.punktanzahl, int32_t(punkte.size()));
    EXPECT_EQ(global.zweiterpunkt, 1);
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher); // nothing made yet
    // The right click finishes: one group of three lines through the points.
    klicken({500, 400}, Qt::RightButton);
    EXPECT_TRUE(ersterschritt());
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    const auto neu = neue(eintraege, lebende());
    std::vector<Strecke> linien;
    int gruppen = 0;
    for (int32_t p : neu) {
        if (speicher.objekttyp[p] == 1)
            linien.push_back(Zeichnungsbau::strecke(p));
        else
            ++gruppen;
    }
    std::vector<Strecke> erwartet;
    for (size_t i = 0; i + 1 < punkte.size(); ++i)
        erwartet.push_back({zeichnungspunkt(punkte[i]), zeichnungspunkt(punkte[i + 1])});
    EXPECT_EQ(linien, erwartet);
    EXPECT_EQ(gruppen, 2); // group start and end
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_EQ(bildschirm(), rueckpuffer());

    rueckgaengig();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
}

TEST_F(LinienwerkzeugMitMauszeiger, PolygonzugInDenDreiErzeugungsarten)
{
    // "Erzeugen als": a group of lines, one open polygon, single lines.
    const std::vector<QPoint> punkte = {{100, 100}, {300, 120}, {320, 300}};
    const struct
    {
        int eintrag;
        std::vector<uint8_t> arten; // kinds of the new entries in drawing order
    } faelle[] = {{0, {8, 1, 1, 9}}, {1, {3}}, {2, {1, 1}}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.eintrag);
        waehlen(polylinie);
        auto *art = finden<Radiogruppe>("RadioGroup2");
        ASSERT_FALSE(art->isHidden());
        QTest::mouseClick(art->knopf(f.eintrag), Qt::LeftButton);
        const auto vorher = Zeichnungsbau::zeichnung();
        const auto eintraege = lebende();
        const int32_t schritt = speicher.undoschritt;
        for (const QPoint &p : punkte)
            klicken(p);
        klicken({500, 450}, Qt::RightButton);
        const auto neu = neue(eintraege, lebende());
        std::vector<uint8_t> arten;
        for (int32_t p : neu)
            arten.push_back(speicher.objekttyp[p]);
        EXPECT_EQ(arten, f.arten);
        if (f.eintrag == 1)
            EXPECT_EQ(Zeichnungsbau::koordinaten(neu[0]),
                      (std::vector<double>{100, 100, 300, 120, 320, 300, 0}));
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        EXPECT_EQ(bildschirm(), rueckpuffer());
        rueckgaengig();
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    }
}

TEST_F(LinienwerkzeugMitMauszeiger, KreisBogenUndBezierkurve)
{
    const struct
    {
        const char *was;
        Werkzeugwahl werkzeug;
        std::vector<QPoint> klicks;
        uint8_t art;
        std::vector<double> koordinaten; // window pixels and degrees, as in the record
    } faelle[] = {
        // centre, radii, start, end, axis angle
        {"Kreis Mittelpunkt", kreis, {{300, 300}, {360, 380}}, 2, {300, 300, 100, 100, 0, 360, 0}},
        // from P1 over P2 to T: centre (300, 300), radius 100, 0 to 180 degrees
        {"Bogen 3 Punkte", bogen3, {{200, 300}, {300, 200}, {400, 300}}, 2, {300, 300, 100, 100, 0, 180, 0}},
        // clockwise from the third point (90 degrees) to the fourth (0 degrees):
        // stored counter-clockwise from 0 to 90
        {"Kreisbogen im Uhrzeigersinn",
         {"ToolButton33", "RadioGroup6", 1, 11},
         {{300, 300}, {400, 300}, {300, 150}, {450, 300}},
         2,
         {300, 300, 100, 100, 0, 90, 0}},
        // start, control next to the start, control next to the end, end
        {"Bezierkurve",
         bezier,
         {{200, 300}, {400, 300}, {240, 220}, {360, 380}},
         4,
         {200, 300, 240, 220, 360, 380, 400, 300}},
    };
    for (const double zoom : {1.0, 0.5}) {
        ansicht(zoom, 40, 20);
        for (const auto &f : faelle) {
            SCOPED_TRACE(QStringLiteral("%1 Zoom %2").arg(f.was).arg(zoom).toStdString());
            waehlen(f.werkzeug);
            const auto vorher = Zeichnungsbau::zeichnung();
            const auto eintraege = lebende();
            const QImage leer = rueckpuffer();
            const int32_t schritt = speicher.undoschritt;
            for (const QPoint &p : f.klicks)
                klicken(p);
            EXPECT_TRUE(ersterschritt());
            EXPECT_EQ(speicher.undoschritt, schritt + 1);
            const auto neu = neue(eintraege, lebende());
            ASSERT_EQ(neu.size(), 1u);
            EXPECT_EQ(speicher.objekttyp[neu[0]], f.art);
            // Pixels become drawing units; lengths scale, angles stay.
            std::vector<double> erwartet = f.koordinaten;
            if (f.art == 2) {
                erwartet[0] = erwartet[0] * zoom + 40;
                erwartet[1] = erwartet[1] * zoom + 20;
                erwartet[2] *= zoom;
                erwartet[3] *= zoom;
            } else {
                for (size_t i = 0; i < erwartet.size(); i += 2) {
                    erwartet[i] = erwartet[i] * zoom + 40;
                    erwartet[i + 1] = erwartet[i + 1] * zoom + 20;
                }
            }
            std::vector<double> k = Zeichnungsbau::koordinaten(neu[0]);
            ASSERT_GE(k.size(), erwartet.size());
            k.resize(erwartet.size());
            for (size_t i = 0; i < k.size(); ++i)
                EXPECT_NEAR(k[i], erwartet[i], 1e-4) << i;
            EXPECT_NE(rueckpuffer(), leer);
            EXPECT_EQ(bildschirm(), rueckpuffer());

            rueckgaengig();
            EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
            EXPECT_EQ(rueckpuffer(), leer);
        }
    }
}

TEST_F(LinienwerkzeugMitMauszeiger, FigurenMitEinemKlick)
{
    // The circle of the radius typed in its field (20 mm at 1:1) and the
    // marker point: made at the first click, the tool stays in step 1.
    global.einheitenfaktor = 1.0;
    global.massstab = 1.0;
    global.planteilmassstab[1] = 0.0;
    const struct
    {
        const char *was;
        Werkzeugwahl werkzeug;
        uint8_t art;
        std::vector<double> koordinaten; // drawing units: the circle's centre and radii, the marker's ends
    } faelle[] = {
        {"Kreis mit Radius", {"ToolButton28", "RadioGroup5", 3, 55}, 2, {240, 230, 40, 40, 0, 360}},
        {"Markerpunkt", {"ToolButton37", nullptr, 0, 54}, 1, {240, 230, 0, 240, 230, 0}},
    };
    ansicht(0.5, 100, 100);
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        waehlen(f.werkzeug);
        if (f.werkzeug.funktion == 55) {
            auto *radius = finden<TFSpinEdit>("FSpinEdit22");
            ASSERT_FALSE(radius->isHidden());
            radius->setText(QStringLiteral("40"));
            Q_EMIT radius->OnExit();
        }
        const auto vorher = Zeichnungsbau::zeichnung();
        const auto eintraege = lebende();
        const int32_t schritt = speicher.undoschritt;
        bewegen({270, 250});
        klicken({280, 260});
        EXPECT_TRUE(ersterschritt());
        EXPECT_EQ(global.funktion, f.werkzeug.funktion);
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        const auto neu = neue(eintraege, lebende());
        ASSERT_EQ(neu.size(), 1u);
        EXPECT_EQ(speicher.objekttyp[neu[0]], f.art);
        std::vector<double> k = Zeichnungsbau::koordinaten(neu[0]);
        k.resize(f.koordinaten.size());
        EXPECT_EQ(k, f.koordinaten);
        // Leaving the tool leaves the picture as the back buffer holds it.
        bewegen({400, 300});
        taste(Qt::Key_Escape);
        EXPECT_EQ(global.funktion, 100);
        EXPECT_EQ(bildschirm(), rueckpuffer());
        rueckgaengig();
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    }
}

// --- Bad input ------------------------------------------------------------------------

TEST_F(LinienwerkzeugMitMauszeiger, UnbrauchbareEingabeErzeugtNichts)
{
    const struct
    {
        const char *was;
        double zoom;
        int32_t ursprungx;
        uint16_t funktion; // 0: the line tool by its button
        int klicksvorher;  // clicks at a good view before the bad one
    } faelle[] = {
        {"ausserhalb der Zeichnung, erster Punkt", 1.0, 9990, 0, 0},
        {"ausserhalb der Zeichnung, zweiter Punkt", 1.0, 9990, 0, 1},
        {"extremer Zoom", 1e308, 0, 0, 0},
        {"extremer Zoom, zweiter Punkt", 1e308, 0, 0, 1},
        {"Werkzeug ohne Familie", 1.0, 0, 999, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        ansicht(1.0, 0, 0);
        waehlen(linie);
        if (f.funktion != 0) {
            global.funktion = f.funktion;
            startparameter();
        }
        const auto vorher = Zeichnungsbau::zeichnung();
        const int32_t schritt = speicher.undoschritt;
        if (f.klicksvorher > 0)
            klicken({100, 100});
        global.zoomfaktor = f.zoom;
        speicher.ursprungx = f.ursprungx;
        klicken({30, 40});
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        EXPECT_EQ(speicher.undoschritt, schritt);
        // A click beyond the view drops the tool for the arrow; a click of a
        // tool no family serves is ignored and the tool stays as it is.
        EXPECT_EQ(global.funktion, f.funktion != 0 ? f.funktion : 100);
        EXPECT_TRUE(ersterschritt());
        EXPECT_EQ(bildschirm(), rueckpuffer()); // no band left behind
        // The window goes on: at a good view the line tool draws again.
        ansicht(1.0, 0, 0);
        waehlen(linie);
        const auto eintraege = lebende();
        klicken({100, 100});
        klicken({200, 100});
        EXPECT_EQ(neue(eintraege, lebende()).size(), 1u);
        EXPECT_EQ(bildschirm().pixel(150, 100), rueckpuffer().pixel(150, 100));
    }
}

TEST_F(LinienwerkzeugMitMauszeiger, GrenzenDesZoomsMitDemMausrad)
{
    // The wheel turned far in and far out, as far as the view goes: a line
    // drawn there is finite and lands where the pointer was.
    for (const bool hinein : {true, false}) {
        SCOPED_TRACE(hinein ? "hinein" : "hinaus");
        ansicht(1.0, 2000, 2000);
        bewegen({400, 300});
        for (int i = 0; i < 40; ++i) {
            fenster->ansicht().mausradbewegt(hinein);
            QTest::qWait(6); // the wheel zooms at most once per 5 ms
        }
        global.mausstopp = 0;
        waehlen(linie);
        const auto eintraege = lebende();
        klicken({100, 100});
        klicken({300, 200});
        EXPECT_NE(global.zoomfaktor, 1.0);
        const auto neu = neue(eintraege, lebende());
        ASSERT_EQ(neu.size(), 1u);
        const Strecke s = Zeichnungsbau::strecke(neu[0]);
        const Punkt a = zeichnungspunkt(QPointF(100, 100)), b = zeichnungspunkt(QPointF(300, 200));
        for (const auto &[ist, soll] : {std::pair{s.a.x, a.x}, {s.a.y, a.y}, {s.b.x, b.x}, {s.b.y, b.y}})
            EXPECT_NEAR(ist, soll, 1e-9);
        EXPECT_EQ(bildschirm(), rueckpuffer());
    }
}

} // namespace linienwerkzeug_test

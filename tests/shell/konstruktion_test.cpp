// The construction and guide-line tools on the real main window, driven by
// mouse events on the canvas: perpendiculars, parallels, angled lines, the
// parallelogram, bisectors, tangents and concentric arcs; the records they
// create, their undo step, the refused picks and clicks, and the rubber bands
// that leave nothing behind.
#include <QTimer>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <vector>

#include "files/zeichenhilfeneinstellungen.h"
#include "gemeinsam/punkt.h"
#include "gemeinsam/zeichnungsbau.h"
#include "input/eingabezustand.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "platform/leinwand.h"
#include "platform/mauszeiger.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/konstrdienste.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "shell/fenster/statuszeile.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/konstrfunktionen.h"
#include "gemeinsam/meldeprotokoll.h"
#include "gemeinsam/warten.h"

namespace konstruktion_test {

// Works on a canvas of 800 by 600 pixels with zoom 1 and origin 0, so a drawing point and its
// pixel have the same numbers and y grows downwards. The window is shared, so SetUp puts back the
// state the cases count on. Settings it leaves alone, such as konstruktionswinkel or
// hilfslinienabstand, must be set by the test that needs them.
class Konstruktion : public Gemeinsamesfenster
{
protected:
    Meldeprotokoll box; // the value box: what it was asked and what it answers

    void SetUp() override
    {
        // The window must be shown and exposed before its sizes can be measured, so the canvas is
        // brought to its size only after that.
        Gemeinsamesfenster::SetUp();
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        // What the window needs around the canvas: its own size less the canvas. Added to 800 by
        // 600 it gives the window size to ask for. The layout follows with a delay, so the next
        // step waits for the canvas itself.
        const QSize rand = fenster->size() - fenster->ansicht().Zeichenflaeche->size();
        fenster->resize(rand + QSize(800, 600));
        WARTE_GLEICH(fenster->ansicht().Zeichenflaeche->size(), QSize(800, 600), 5000);
        ohnezeichenhilfen();
        // With snapping off a click gives the point it lands on, and the expected coordinates can
        // be worked out from the clicks alone.
        zeichenhilfeneinstellungen.fangaktiv = 0;
        shell.fensteraktiv = 1;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.zoomfaktor = 1.0;
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        global.einheitenfaktor = 1.0; // mm
        global.massstab = 1.0;
        // The current colour, pen and style differ from those of guide lines, so attributegleich()
        // can tell which set a new record was given and whether the current one was put back.
        global.farbe = 0x0000FF;
        global.stift = 3;
        global.linienstil = 2;
        global.hilfslinienstil = 4;
        zeichenhilfeneinstellungen.hilfslinienfarbe = 0x00FF00;
        global.hilfsgeraden = 0;
        // Scale and origin have changed, so screen and back buffer are drawn anew before a test
        // compares them.
        fenster->ansicht().Figurzeichnen();
        // A value is the answer of a confirmed box, an empty optional that of a cancelled one.
        // Signing on for questions lets this object answer in place of a dialog that would wait
        // for a user.
        box.werteantwort = 0.0;
        box.anmelden({Meldeweg::fragen});
        global.mausstopp = 0;
    }
    void TearDown() override
    {
        // A failed ASSERT can end a test in the middle of a construction, so the clip is lifted
        // here, for each test, and before the base class tears down.
        fenster->ansicht().cursorclip(false);
        Gemeinsamesfenster::TearDown();
    }

    // Puts the state straight to that of a freshly chosen tool: step 1 open, no later step begun,
    // no band on the canvas (-1). It neither removes a band that is still drawn nor clears
    // gewaehltesobjekt, so the construction before it must have ended properly.
    void werkzeug(uint16_t funktion)
    {
        global.funktion = funktion;
        global.ersterpunkt = 1;
        global.zweiterpunkt = global.dritterpunkt = global.vierterpunkt = global.fuenfterpunkt = 0;
        global.gummibandx = global.gummibandy = -1.0;
        global.mausstopp = 0;
    }
    // The drawing point p on the canvas: moved to, then clicked.
    QPoint pixel(Punkt p) const
    {
        // Rounds to the nearest pixel, so a click can miss its point by up to half a pixel in x
        // and in y: y = 248.04 is clicked at 248. Expected values need whole coordinates or a
        // tolerance that allows for this.
        return QPoint(int(std::lround(Zeichnungsbau::pixelx(p.x))), int(std::lround(Zeichnungsbau::pixely(p.y))));
    }
    void bewegen(Punkt p)
    {
        global.mausstopp = 0;
        QTest::mouseMove(fenster->ansicht().Zeichenflaeche, pixel(p));
    }
    // The move comes first, as with a real mouse, so the tool has followed the pointer to p before
    // the press. The modifier keys go with press and release but not with the move.
    void klicken(Punkt p, Qt::KeyboardModifiers tasten = {})
    {
        bewegen(p);
        QTest::mousePress(fenster->ansicht().Zeichenflaeche, Qt::LeftButton, tasten, pixel(p));
        QTest::mouseRelease(fenster->ansicht().Zeichenflaeche, Qt::LeftButton, tasten, pixel(p));
    }
    // Sends no move of its own, unlike klicken(): the band stays where the last bewegen() left it,
    // and the press has to deal with it there.
    void rechtsklick(Punkt p)
    {
        QTest::mousePress(fenster->ansicht().Zeichenflaeche, Qt::RightButton, {}, pixel(p));
        QTest::mouseRelease(fenster->ansicht().Zeichenflaeche, Qt::RightButton, {}, pixel(p));
        // The context menu the click may open is closed again, as Esc does,
        // and the window is active again, so that the next click reaches the tool.
        for (auto *menue : fenster->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
            menue->hide();
        QApplication::processEvents();
        QApplication::setActiveWindow(fenster.get());
        QApplication::processEvents();
        // Set only after the events have run, so that a handler called by them can't overwrite the
        // two values.
        eingabe.kontextmenuoffen = 0;
        shell.fensteraktiv = 1;
    }
    // Each line gets an undo step of its own, so one undoausfuehren() takes back just this line
    // and never a result together with its reference.
    static int32_t linie(Punkt a, Punkt b)
    {
        undoschrittanlegen();
        return Zeichnungsbau::linie(a, b);
    }
    // A vertical radius of 0 stands for a circle: ry becomes r. Start and end angle both 0 make it
    // a full one. The position returned is what gewaehltesobjekt holds once the circle is picked.
    static int32_t kreis(Punkt m, double r, double ry = 0.0)
    {
        undoschrittanlegen();
        return Zeichnungsbau::bogen(m, r, ry, 0.0f, 0.0f);
    }
    // The live lines in drawing order with their positions.
    static std::vector<std::pair<int32_t, Strecke>> lebendelinien()
    {
        std::vector<std::pair<int32_t, Strecke>> s;
        // Positions start at 1. Undone entries can still lie in the store, so each is asked
        // whether it lives. Type 1 is the line; arcs are left out.
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && objekttyplesen(i) == 1)
                s.push_back({i, Zeichnungsbau::strecke(i)});
        return s;
    }
    // The lines appended since 'vorher' held the live lines (dead entries of
    // undone steps may have been purged in between).
    static std::vector<std::pair<int32_t, Strecke>> neuelinien(const std::vector<std::pair<int32_t, Strecke>> &vorher)
    {
        // Counts on new lines being appended behind the old ones: with 2 live lines before and 3
        // now, the first two are cut off and the third is the result. If lines have vanished, the
        // expectation reports it and the minimum keeps erase() within the list, which leaves it
        // empty.
        std::vector<std::pair<int32_t, Strecke>> alle = lebendelinien();
        EXPECT_GE(alle.size(), vorher.size());
        alle.erase(alle.begin(), alle.begin() + std::min(alle.size(), vorher.size()));
        return alle;
    }
    // True when no pick is held by the step flags. Neither the tool number nor gewaehltesobjekt is
    // looked at, so tests that care about those check them separately.
    static bool erstemschritt()
    {
        return global.ersterpunkt == 1 && global.zweiterpunkt == 0 && global.dritterpunkt == 0 &&
               global.vierterpunkt == 0;
    }
};

// Tolerance in drawing units. It is far below a pixel, so it covers rounding in the arithmetic but
// not a click that lands beside its point.
constexpr double genau = 1e-6;

// Compares end with end, so direction counts: the same line drawn from b to a fails. The expected
// segments therefore also fix which end a tool stores first.
void streckegleich(const Strecke &ist, const Strecke &soll, const char *fall)
{
    EXPECT_NEAR(ist.a.x, soll.a.x, genau) << fall;
    EXPECT_NEAR(ist.a.y, soll.a.y, genau) << fall;
    EXPECT_NEAR(ist.b.x, soll.b.x, genau) << fall;
    EXPECT_NEAR(ist.b.y, soll.b.y, genau) << fall;
}

// The attributes of a construction result and of guide segments / lines.
enum class Art { konstruktion, hilfsstrecke, hilfsgerade };

// Expects the values that SetUp() gives the current pen and the guide lines, so a test that
// changes those can't use it.
void attributegleich(int32_t position, Art art, const char *fall)
{
    uint32_t farbe = 0;
    objektfarbelesen(position, farbe);
    if (art == Art::konstruktion) {
        EXPECT_EQ(farbe, 0x0000FFu) << fall;
        EXPECT_EQ(stiftlesen(position), 3) << fall;
        EXPECT_EQ(linienstillesen(position), 2) << fall;
    } else {
        EXPECT_EQ(farbe, 0x00FF00u) << fall;
        EXPECT_EQ(stiftlesen(position), 0) << fall;
        // Guide lines and guide segments share colour and pen; only the style tells them apart.
        EXPECT_EQ(linienstillesen(position), art == Art::hilfsgerade ? 64 : 54) << fall;
    }
    EXPECT_EQ(zweitfarbelesen(position), 0u) << fall;
    // The current pen and style are back after a guide line.
    EXPECT_EQ(global.stift, 3) << fall;
    // A guide line is stored with another pen and style. If these stayed current, the next
    // ordinary line would be drawn as a guide.
    EXPECT_EQ(global.linienstil, 2) << fall;
}

// --- Two-click constructions on a reference line -----------------------------

TEST_F(Konstruktion, ZweiKlickKonstruktionenAnEinerLinie)
{
    struct Fall
    {
        const char *name;
        uint16_t funktion;
        // With 1 the guide tools make a guide line, with 0 a guide segment. The setting has no
        // part in the cases of the ordinary constructions.
        uint8_t hilfsgeraden;
        Strecke referenz;
        Punkt klick1, klick2;
        // In the order in which the tool creates them, each with its direction.
        std::vector<Strecke> soll;
        Art art;
    };
    // As y grows downwards, a second click at y = 150 lies above this line and one at 420 below
    // it.
    const Strecke waagerecht{{100, 300}, {500, 300}};
    // For the angled line only the height of the cursor counts: from the anchor (200, 300) to y =
    // 250 it is 50 up, so at 45 degrees also 50 to the right, to (250, 250); 50 down gives 50 to
    // the left, (150, 350). The parallelogram takes the cursor's offset from the first end, (50,
    // -100), and adds it to the other end (300, 300), which gives (350, 200).
    const std::vector<Fall> faelle = {
        // The cursor slides along the perpendicular through the foot of click 1.
        {"Lot fällen", 200, 0, waagerecht, {200, 300}, {260, 150}, {{{200, 150}, {200, 300}}}, Art::konstruktion},
        {"Senkrechte Hilfsstrecke", 803, 0, waagerecht, {200, 300}, {140, 420}, {{{200, 420}, {200, 300}}},
         Art::hilfsstrecke},
        // The reference's length, moved to the cursor.
        {"Parallele", 201, 0, waagerecht, {300, 300}, {250, 200}, {{{100, 200}, {500, 200}}}, Art::konstruktion},
        {"Parallele Hilfsgerade", 805, 1, waagerecht, {300, 300}, {50, 380}, {{{100, 380}, {500, 380}}},
         Art::hilfsgerade},
        // 45 degrees upwards to the right from the anchor, whichever side.
        {"Winkel 45°", 209, 0, waagerecht, {200, 300}, {300, 250}, {{{250, 250}, {200, 300}}}, Art::konstruktion},
        {"Winkel 45° unten", 209, 0, waagerecht, {200, 300}, {100, 350}, {{{150, 350}, {200, 300}}},
         Art::konstruktion},
        {"Parallelogramm", 204, 0, {{100, 300}, {300, 300}}, {200, 300}, {150, 200},
         {{{100, 300}, {150, 200}}, {{150, 200}, {350, 200}}, {{350, 200}, {300, 300}}}, Art::konstruktion},
    };
    zeichenhilfeneinstellungen.konstruktionswinkel = 45.0;
    for (const Fall &f : faelle) {
        // Each case's reference and result are undone at its end.
        linie(f.referenz.a, f.referenz.b);
        // Taken when the reference exists but the construction hasn't begun: the list separates
        // new lines from old, the whole drawing is what one undo must bring back.
        const auto vorher = lebendelinien();
        const auto zeichnungvorher = Zeichnungsbau::zeichnung();
        global.hilfsgeraden = f.hilfsgeraden;
        werkzeug(f.funktion);
        klicken(f.klick1);
        // The first click has picked the reference and the tool waits for its second point.
        // Without this check a missed pick would only show as a wrong number of lines.
        EXPECT_EQ(global.zweiterpunkt, 1) << f.name;
        // Wherever the pointer wanders, the click makes what its point gives.
        bewegen({f.klick2.x + 37, f.klick2.y - 21});
        klicken(f.klick2);
        const auto ist = neuelinien(vorher);
        ASSERT_EQ(ist.size(), f.soll.size()) << f.name;
        for (size_t i = 0; i < ist.size(); ++i) {
            streckegleich(ist[i].second, f.soll[i], f.name);
            attributegleich(ist[i].first, f.art, f.name);
        }
        EXPECT_TRUE(erstemschritt()) << f.name;
        // The tool stays chosen after its figure, ready for the next one.
        EXPECT_EQ(global.funktion, f.funktion) << f.name;
        // The band is gone: the screen shows what the back buffer holds.
        const QRect flaeche(QPoint(0, 0), fenster->ansicht().Zeichenflaeche->size());
        // Both images are cut to the visible canvas, so a buffer that is larger than the canvas
        // doesn't make them unequal.
        EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild.copy(flaeche),
                  fenster->ansicht().hintergrundbild.copy(flaeche))
            << f.name;
        // One undo step for the whole figure.
        undoausfuehren();
        // The parallelogram puts this to the test: all three of its lines must go with the one
        // call.
        EXPECT_EQ(Zeichnungsbau::zeichnung(), zeichnungvorher) << f.name;
        // Takes back the reference, so the next case picks from a drawing that holds only its own
        // line.
        undoausfuehren();
    }
}

// Holds the tools whose first click must hit a line or a circle. Tool 210 isn't among them,
// because its first click takes a free point.
TEST_F(Konstruktion, KlickInsLeereWaehltNichts)
{
    linie({100, 300}, {500, 300});
    kreis({400, 100}, 50);
    const auto vorher = Zeichnungsbau::zeichnung();
    for (const uint16_t f : {200, 201, 204, 208, 209, 212, 202, 203, 205, 206, 213, 803, 809, 811}) {
        werkzeug(f);
        // 200 units below the line and still further from the circle, well out of reach of a pick.
        klicken({600, 500});
        EXPECT_TRUE(erstemschritt()) << f;
        // werkzeug() doesn't clear this, so a pick that one tool left behind would be seen here.
        EXPECT_EQ(global.gewaehltesobjekt, 0) << f;
    }
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
}

// --- Fixed distance -------------------------------------------------------------

TEST_F(Konstruktion, ParalleleImFestenAbstand)
{
    struct Fall
    {
        const char *name;
        uint16_t funktion;
        // 0 means that no distance is preset, so the tool asks for one.
        double feld;     // panel field
        bool strg;       // Ctrl held at click 2
        bool boxok;      // the box's answer
        double boxwert;
        double sollabstand; // drawing units; 0: nothing created
    };
    // Unit m (0.001 per mm), layer scale 100: 2.5 gives 25 units.
    const Fall faelle[] = {
        {"Feld", 208, 2.5, false, true, 0.0, 25.0},
        {"Feld Hilfslinie", 807, 2.5, false, true, 0.0, 25.0},
        {"Box bei Feld 0", 208, 0.0, false, true, 1.5, 15.0},
        {"Strg öffnet die Box", 208, 2.5, true, true, 4.0, 40.0},
        {"Abbrechen", 208, 0.0, false, false, 3.0, 0.0},
        {"Abbrechen Hilfslinie", 807, 0.0, false, false, 3.0, 0.0},
    };
    // The way from the field to the drawing: 2.5 m / 0.001 = 2500 mm, and at scale 100 that is 25
    // units. The scale is set for part 1 because SetUp() makes that one active.
    global.einheitenfaktor = 0.001;
    global.einheitenname = QStringLiteral("m");
    global.planteilmassstab[1] = 100.0;
    // With guide lines on, 807 ends at its second click. With 0 it would go on to a third step and
    // leave the case unfinished.
    global.hilfsgeraden = 1;
    linie({100, 300}, {500, 300});
    for (const Fall &f : faelle) {
        // Results stay in the drawing from case to case, so both snapshots are taken anew each
        // time. The reference can still be picked at (300, 300), since the nearest parallel lies
        // 15 units away.
        const auto vorher = Zeichnungsbau::zeichnung();
        const auto anzahl = lebendelinien();
        // Ordinary and guide tools have a distance field each. Both are set, so a case needs no
        // knowledge of which one its tool reads.
        zeichenhilfeneinstellungen.konstruktionsabstand = f.feld;
        zeichenhilfeneinstellungen.hilfslinienabstand = f.feld;
        box.aufrufe.clear();
        // An empty optional plays the Cancel button. boxwert is then unused, and its 3.0 must not
        // turn up as a distance.
        box.werteantwort = f.boxok ? std::optional<double>(f.boxwert) : std::nullopt;
        werkzeug(f.funktion);
        klicken({300, 300});
        // The cursor is 60 units above the reference: the parallel goes up.
        klicken({320, 240}, f.strg ? Qt::ControlModifier : Qt::NoModifier);
        // The box must open exactly when the field is 0 or Ctrl is held. The condition binds as a
        // whole before the question mark, so 2.5 with Ctrl gives 1 and 2.5 without gives 0.
        EXPECT_EQ(box.anzahl("werteabfragen"), f.feld == 0.0 || f.strg ? 1 : 0) << f.name;
        if (box.anzahl("werteabfragen") == 1) {
            const QStringList frage = box.argumente("werteabfragen");
            EXPECT_EQ(frage.value(0), QStringLiteral("Abstand paralleler Linien")) << f.name;
            EXPECT_EQ(frage.value(1), QStringLiteral("Abstand zur Referenzlinie")) << f.name;
            EXPECT_EQ(frage.value(2), QStringLiteral("m")) << f.name;
            // 10000 drawing units expressed in the current unit: 10000 * 0.001 * 100 = 1000 m.
            EXPECT_DOUBLE_EQ(frage.value(4).toDouble(), 10000.0 * 0.001 * 100.0) << f.name;
        }
        // The Ctrl state must not outlive the click, or the next case with a preset field would
        // open the box too.
        EXPECT_EQ(global.strgtaste, 0) << f.name;
        EXPECT_TRUE(erstemschritt()) << f.name;
        // After Cancel the tool has gone back to step 1 without a record; there is no line whose
        // position could be checked.
        if (f.sollabstand == 0.0) {
            EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher) << f.name;
            continue;
        }
        const auto ist = neuelinien(anzahl);
        ASSERT_EQ(ist.size(), 1u) << f.name;
        // Upwards is minus in y: a distance of 25 puts the parallel at 275. The length of the
        // reference is kept.
        streckegleich(ist[0].second, {{100, 300 - f.sollabstand}, {500, 300 - f.sollabstand}}, f.name);
        attributegleich(speicher.objektanzahl, f.funktion == 807 ? Art::hilfsgerade : Art::konstruktion, f.name);
    }
}

TEST_F(Konstruktion, HilfsstreckenDerParallelenImDrittenSchritt)
{
    struct Fall
    {
        const char *name;
        uint16_t funktion;
        double feld;  // fixed distance of 807 (mm, scale 1)
        Punkt klick3;
        Strecke soll; // from the parallel's foot along the reference, as long as the cursor's distance
    };
    // Each third click lies 80 along and 30 across from the foot of the parallel, so the length is
    // about 85.44. The length is the straight distance to the cursor, not the 80 along the line.
    const double l = std::hypot(80.0, 30.0);
    const Fall faelle[] = {
        {"Parallele, nach rechts", 805, 0.0, {380, 230}, {{300, 200}, {300 + l, 200}}},
        {"Parallele, nach links", 805, 0.0, {220, 170}, {{300, 200}, {300 - l, 200}}},
        {"fester Abstand 40", 807, 40.0, {380, 290}, {{300, 260}, {300 + l, 260}}},
    };
    linie({100, 300}, {500, 300});
    // With guide segments chosen, the second click only places the parallel. The third gives the
    // length, and the side on which it lies gives the direction: x = 380 runs to the right of the
    // foot, x = 220 to the left.
    global.hilfsgeraden = 0;
    for (const Fall &f : faelle) {
        zeichenhilfeneinstellungen.hilfslinienabstand = f.feld;
        const auto anzahl = lebendelinien();
        werkzeug(f.funktion);
        klicken({400, 300});
        klicken({300, 200});
        // Without the third step the next click would start a new construction and the case would
        // measure something else.
        ASSERT_EQ(global.dritterpunkt, 1) << f.name;
        // A detour of the pointer before the click: only the clicked point may decide the length.
        bewegen({350, 250});
        klicken(f.klick3);
        const auto ist = neuelinien(anzahl);
        ASSERT_EQ(ist.size(), 1u) << f.name;
        streckegleich(ist[0].second, f.soll, f.name);
        attributegleich(ist[0].first, Art::hilfsstrecke, f.name);
        EXPECT_TRUE(erstemschritt()) << f.name;
    }
}

TEST_F(Konstruktion, KonzentrischImFestenAbstand)
{
    struct Fall
    {
        const char *name;
        uint16_t funktion;
        double feld;
        bool boxok;
        double boxwert;
        Punkt klick2;
        double sollradius; // 0: nothing created
    };
    // Distance 2 mm at scale 1 on a circle of radius 10 around (400, 300).
    const Fall faelle[] = {
        {"aussen", 213, 2.0, true, 0.0, {425, 300}, 12.0},
        {"innen", 213, 2.0, true, 0.0, {404, 300}, 8.0},
        {"Hilfslinie aussen", 812, 2.0, true, 0.0, {425, 300}, 12.0},
        {"Box", 213, 0.0, true, 3.0, {425, 300}, 13.0},
        {"Abbrechen", 213, 0.0, false, 3.0, {425, 300}, 0.0},
        {"Abbrechen Hilfslinie", 812, 0.0, false, 3.0, {425, 300}, 0.0},
        {"innen über den Radius", 213, 12.0, true, 0.0, {404, 300}, 0.0},
    };
    const int32_t kreisposition = kreis({400, 300}, 10);
    for (const Fall &f : faelle) {
        const auto vorher = Zeichnungsbau::zeichnung();
        zeichenhilfeneinstellungen.konstruktionsabstand = f.feld;
        zeichenhilfeneinstellungen.hilfslinienabstand = f.feld;
        box.aufrufe.clear();
        box.werteantwort = f.boxok ? std::optional<double>(f.boxwert) : std::nullopt;
        werkzeug(f.funktion);
        klicken({410, 300});
        // Earlier results stay in the drawing, the nearest only 2 units away from this circle. The
        // case means something only if the original was picked.
        ASSERT_EQ(global.gewaehltesobjekt, kreisposition) << f.name;
        klicken(f.klick2);
        EXPECT_TRUE(erstemschritt()) << f.name;
        if (box.anzahl("werteabfragen") == 1)
            EXPECT_EQ(box.argumente("werteabfragen").value(0), QStringLiteral("Abstand konzentrischer Bögen"))
                << f.name;
        if (f.sollradius == 0.0) {
            EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher) << f.name;
            continue;
        }
        // Nothing is undone in this test, so the number of entries in the drawing and the last
        // position agree and both grow by one.
        ASSERT_EQ(speicher.objektanzahl, int32_t(vorher.size()) + 1) << f.name;
        double mx, my, rx, ry;
        float s, e, d;
        bogenlesen(speicher.objektanzahl, mx, my, rx, ry, s, e, d);
        EXPECT_NEAR(mx, 400, genau) << f.name;
        EXPECT_NEAR(my, 300, genau) << f.name;
        EXPECT_NEAR(rx, f.sollradius, genau) << f.name;
        EXPECT_NEAR(ry, f.sollradius, genau) << f.name;
        // The guide circle has the style of a guide segment, the ordinary one the current style.
        EXPECT_EQ(linienstillesen(speicher.objektanzahl), f.funktion == 812 ? 54 : 2) << f.name;
    }
}

TEST_F(Konstruktion, KonzentrischDurchDenCursor)
{
    struct Fall
    {
        const char *name;
        double rx, ry;
        float start, ende;
        Punkt wahl, klick2;
        double sollrx, sollry; // 0: nothing created
    };
    // The sine of 60 degrees. It gives a point on the ellipse with radii 100 and 60 inside the
    // arc's range from 30 to 120: x = 400 + 100 * 0.5 = 450, y = 300 - 60 * 0.866, about 248.
    const double k = std::sqrt(0.75);
    // The second click sets the change of the horizontal radius, and the vertical one changes by
    // as much. At distance 8 from the centre, 10 becomes 8 and 6 becomes 4. At distance 3 the
    // change is -7, more than the vertical radius of 6 can give. For the arc the change is -20, so
    // 100 and 60 become 80 and 40.
    const Fall faelle[] = {
        {"Kreis 10, Abstand 15", 10, 10, 0, 0, {410, 300}, {415, 300}, 15, 15},
        {"Ellipse 10 x 6, Abstand 8", 10, 6, 0, 0, {410, 300}, {408, 300}, 8, 4},
        // The vertical radius stops at 0: the flat figure is not created.
        {"Ellipse 10 x 6, Abstand 3", 10, 6, 0, 0, {410, 300}, {403, 300}, 0, 0},
        // An arc keeps its angles; both radii shrink by the same amount.
        {"Bogen 100 x 60", 100, 60, 30, 120, {450, 300 - 60 * k}, {480, 300}, 80, 40},
    };
    for (const Fall &f : faelle) {
        // The figure is built without kreis(), which knows no angles, so its undo step has to be
        // opened here.
        undoschrittanlegen();
        const int32_t b = Zeichnungsbau::bogen({400, 300}, f.rx, f.ry, f.start, f.ende);
        fenster->ansicht().Figurzeichnen();
        const auto vorher = Zeichnungsbau::zeichnung();
        werkzeug(206);
        klicken(f.wahl);
        ASSERT_EQ(global.gewaehltesobjekt, b) << f.name;
        klicken(f.klick2);
        EXPECT_TRUE(erstemschritt()) << f.name;
        if (f.sollrx == 0.0) {
            EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher) << f.name;
        } else {
            ASSERT_EQ(speicher.objektanzahl, b + 1) << f.name;
            double mx, my, rx, ry;
            float s, e, d;
            bogenlesen(b + 1, mx, my, rx, ry, s, e, d);
            EXPECT_NEAR(rx, f.sollrx, 1e-9) << f.name;
            EXPECT_NEAR(ry, f.sollry, 1e-9) << f.name;
            float s0, e0, d0;
            // Reads the source figure into the same variables, so the radii of the result must
            // have been checked before this. Only the angles are compared, and exactly, since they
            // are to be copied and not computed.
            bogenlesen(b, mx, my, rx, ry, s0, e0, d0);
            EXPECT_EQ(s, s0) << f.name;
            EXPECT_EQ(e, e0) << f.name;
            // Only this branch has a result to take back. The undo after the branches then meets
            // the picked figure in both cases.
            undoausfuehren();
        }
        // One undo takes back the figure picked from, not more, not less.
        undoausfuehren();
        EXPECT_FALSE(eintraglebt(b)) << f.name;
    }
}

TEST_F(Konstruktion, WinkelTrifftDieReferenzImUrsprung)
{
    // The drawing's origin 100 pixels into the canvas, the reference on the
    // x axis: the line at 135 degrees through the cursor meets it at (0, 0).
    speicher.ursprungx = -100;
    // The origin may only change before the redraw and the first click, because pixel() and the
    // canvas must go by the same one.
    speicher.ursprungy = -100;
    fenster->ansicht().Figurzeichnen();
    zeichenhilfeneinstellungen.konstruktionswinkel = 135.0;
    linie({0, 0}, {300, 0});
    const auto anzahl = lebendelinien();
    werkzeug(209);
    klicken({200, 0});
    klicken({50, 50});
    const auto ist = neuelinien(anzahl);
    ASSERT_EQ(ist.size(), 1u);
    // The line runs through the anchor (200, 0); of the cursor only the height counts. At 135
    // degrees 50 down means 50 to the right, which gives (250, 50). The point (0, 0), where the
    // line through the cursor meets the reference, must count like any other point and not as "no
    // intersection".
    streckegleich(ist[0].second, {{250, 50}, {200, 0}}, "209");
}

TEST_F(Konstruktion, EinklickHilfsgeradenAufEinerLinie)
{
    struct Fall
    {
        const char *name;
        uint16_t funktion;
        float winkel;
        Strecke soll; // clipped to the canvas
    };
    // A guide line ends at the edge of the drawing surface, so the lower end is taken from the
    // surface itself and not from the 600 set for the canvas.
    const double hoehe = meldewege().zeichnung->flaechenleinwand()->hoehe();
    // At 45 degrees through (250, 300) the sum x + y is 550 all along the line, so it leaves the
    // canvas at (550, 0) and at (0, 550).
    const Fall faelle[] = {
        {"senkrecht", 803, 45.0f, {{250, 0}, {250, hoehe}}},
        {"winklig 45°", 804, 45.0f, {{550, 0}, {0, 550}}},
    };
    linie({100, 300}, {500, 300});
    // With guide lines on, the place on the reference is all these tools need, so the first click
    // already creates the line.
    global.hilfsgeraden = 1;
    for (const auto &f : faelle) {
        zeichenhilfeneinstellungen.hilfslinienwinkel = f.winkel;
        const auto anzahl = lebendelinien();
        werkzeug(f.funktion);
        // The preview appears 10 units beside the later click. The line must go through the
        // clicked point and not through the one previewed.
        bewegen({240, 298});
        klicken({250, 300});
        EXPECT_TRUE(erstemschritt()) << f.name;
        const auto ist = neuelinien(anzahl);
        ASSERT_EQ(ist.size(), 1u) << f.name;
        streckegleich(ist[0].second, f.soll, f.name);
        attributegleich(speicher.objektanzahl, Art::hilfsgerade, f.name);
        // The new guide line goes again, so the next case can only pick the reference.
        undoausfuehren();
    }
    // Nothing under the pointer: nothing is placed.
    const auto vorher = Zeichnungsbau::zeichnung();
    // Still in guide-line mode, where one click would be enough to create something; this one lies
    // 200 units below the line.
    werkzeug(803);
    klicken({250, 500});
    EXPECT_TRUE(erstemschritt());
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
}

TEST_F(Konstruktion, EinklickHilfsgeradeZeigtIhreVorschauUndNimmtSieWegMitMauszeiger)
{
    TZeichenflaeche &flaeche = *fenster->ansicht().Zeichenflaeche;
    // Moves the real pointer of the system, in addition to the event sent by bewegen(). Both are
    // kept at the same place, so it makes no difference which of them the canvas goes by.
    const auto zeiger = [&flaeche](QPoint p) { mauszeigersetzen(flaeche.mapToGlobal(p)); };
    zeiger({240, 298});
    if (mauszeigerposition() != flaeche.mapToGlobal(QPoint(240, 298)))
        GTEST_SKIP() << "Die Plattform setzt den Mauszeiger nicht.";
    linie({100, 300}, {500, 300});
    fenster->ansicht().Figurzeichnen();
    const QRect bereich(QPoint(0, 0), flaeche.size());
    // Taken before the tool is chosen, so it shows neither band nor crosshair and can serve as the
    // final state too.
    const QImage vorher = flaeche.bildschirmbild.copy(bereich);
    global.hilfsgeraden = 1;
    zeichenhilfeneinstellungen.hilfslinienwinkel = 45.0f;
    werkzeug(804);
    // Over the line: the guide line at 45 degrees through the foot (240, 300).
    bewegen({240, 298});
    // (340, 200) is 100 to the right of the foot (240, 300) and 100 above it, so it lies on the
    // preview. It is off the reference and off the row and column of both pointer positions, so a
    // crosshair there can't change it.
    EXPECT_NE(flaeche.bildschirmbild.pixel(340, 200), vorher.pixel(340, 200));
    // Away from the line: only the crosshair, the preview is gone.
    zeiger({600, 500});
    bewegen({600, 500});
    EXPECT_EQ(flaeche.bildschirmbild.pixel(340, 200), vorher.pixel(340, 200));
    zeiger({240, 298});
    bewegen({240, 298});
    // Esc in step 1 returns to the pointer; the band goes with the tool.
    QTest::keyClick(fenster->dummy, Qt::Key_Escape);
    EXPECT_EQ(global.funktion, 100);
    // The whole canvas is compared this time: the crosshair must be gone as well as the preview.
    EXPECT_EQ(flaeche.bildschirmbild.copy(bereich), vorher);
    EXPECT_EQ(global.gummibandx, -1.0);
}

// --- Bisector ------------------------------------------------------------------

TEST_F(Konstruktion, WinkelhalbierendeAuchImUrsprungUndAufDenAchsen)
{
    struct Fall
    {
        const char *name;
        Punkt scheitel; // drawing units
    };
    // The drawing's origin 100 pixels into the canvas.
    speicher.ursprungx = -100;
    speicher.ursprungy = -100;
    fenster->ansicht().Figurzeichnen();
    // The vertices at the origin and on the axes make one or both coordinates of the intersection
    // 0. Such a value is a valid result and must not be taken for a missing one.
    const Fall faelle[] = {
        {"irgendwo", {120, 80}},
        {"im Ursprung", {0, 0}},
        {"auf der x-Achse", {50, 0}},
        {"auf der y-Achse", {0, 70}},
    };
    for (const Fall &f : faelle) {
        const Punkt s = f.scheitel;
        // Line 1 to the right of the vertex, line 2 downwards from it.
        linie(s, {s.x + 200, s.y});
        // The angle between the two lines opens to the right and downwards, so on its bisector x
        // and y grow by the same amount from the vertex.
        linie(s, {s.x, s.y + 200});
        const auto anzahl = lebendelinien();
        werkzeug(212);
        klicken({s.x + 100, s.y});
        EXPECT_EQ(global.zweiterpunkt, 1) << f.name;
        klicken({s.x, s.y + 100});
        ASSERT_EQ(global.dritterpunkt, 1) << f.name;
        // The second pick computes the intersection, and the later steps build on it. Checked
        // here, an error is seen at its source and not just in the finished segment.
        EXPECT_NEAR(konstr.linienschnittx, s.x, 1e-9) << f.name;
        EXPECT_NEAR(konstr.linienschnitty, s.y, 1e-9) << f.name;
        // Start at the cursor's distance 50 from the vertex, end 20 further.
        bewegen({s.x + 10, s.y + 10});
        // The offset (30, 40) is 50 long. Only this distance counts: the start lies 50 along the
        // bisector, although the click itself is beside it.
        klicken({s.x + 30, s.y + 40});
        ASSERT_EQ(global.vierterpunkt, 1) << f.name;
        const double k = std::sqrt(0.5);
        // 20 below the start point, which lies about 35.36 from the vertex in x and in y. The
        // distance from the start becomes the length of the segment.
        klicken({s.x + 50 * k, s.y + 50 * k + 20});
        const auto ist = neuelinien(anzahl);
        ASSERT_EQ(ist.size(), 1u) << f.name;
        // Clicks land on whole pixels; the segment still lies on the bisector.
        const Strecke &l = ist[0].second;
        EXPECT_NEAR(l.a.x - s.x, l.a.y - s.y, 1e-6) << f.name;
        EXPECT_NEAR(l.b.x - s.x, l.b.y - s.y, 1e-6) << f.name;
        EXPECT_NEAR(std::hypot(l.a.x - s.x, l.a.y - s.y), 50.0, 1e-6) << f.name;
        // The rounding to pixels moves the click by up to 0.5 in x and in y, together at most
        // 0.71, so 0.75 is enough. The start needs no such allowance, because its click has whole
        // coordinates.
        EXPECT_NEAR(std::hypot(l.b.x - l.a.x, l.b.y - l.a.y), 20.0, 0.75) << f.name;
        // The segment leads away from the vertex and not back towards it.
        EXPECT_GT(l.b.x, l.a.x) << f.name;
        attributegleich(ist[0].first, Art::konstruktion, f.name);
        EXPECT_TRUE(erstemschritt()) << f.name;
        // The next case starts on an empty drawing.
        for (int i = 0; i < 3; ++i)
            undoausfuehren();
    }
}

TEST_F(Konstruktion, WinkelhalbierendeVerweigertParalleleUndGleicheLinie)
{
    linie({100, 200}, {500, 200});
    // Parallel to the first line and 60 units away, so there is no intersection, yet each line can
    // be picked without doubt.
    linie({100, 260}, {500, 260});
    const auto vorher = Zeichnungsbau::zeichnung();
    const struct
    {
        const char *name;
        Punkt klick2;
    } faelle[] = {{"parallel", {300, 260}}, {"dieselbe Linie", {400, 200}}, {"keine Linie", {300, 500}}};
    for (const auto &f : faelle) {
        werkzeug(212);
        klicken({200, 200});
        ASSERT_EQ(global.zweiterpunkt, 1) << f.name;
        klicken(f.klick2);
        // A refused second pick drops the first one too; the construction doesn't stay in step 2
        // waiting for a better line.
        EXPECT_TRUE(erstemschritt()) << f.name;
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher) << f.name;
    }
}

TEST_F(Konstruktion, WinkelhalbierendeHilfsgeradeMitEinemKlick)
{
    linie({100, 300}, {500, 300});
    linie({100, 300}, {100, 50});
    const auto anzahl = lebendelinien();
    // With guide lines on, the second pick completes the bisector; start and end are not asked
    // for.
    global.hilfsgeraden = 1;
    werkzeug(809);
    klicken({300, 300});
    klicken({100, 150});
    const auto ist = neuelinien(anzahl);
    ASSERT_EQ(ist.size(), 1u);
    const double k = std::sqrt(0.5);
    // The guide line starts at the vertex and is 1000 long, up and to the right between the two
    // lines. It isn't clipped to the canvas: its end lies at about y = -407.
    streckegleich(ist[0].second, {{100, 300}, {100 + 1000 * k, 300 - 1000 * k}}, "809");
    attributegleich(speicher.objektanzahl, Art::hilfsgerade, "809");
    EXPECT_TRUE(erstemschritt());
}

// --- Tangent from a point --------------------------------------------------------

TEST_F(Konstruktion, TangenteZumBeruehrpunktAufDerGewaehltenSeite)
{
    // Circle of radius 100 around (400, 300); the point 200 above the centre
    // sees the touching points at 30 and 150 degrees.
    const double w = 100 * std::sqrt(3.0) / 2;
    // With radius 100 and distance 200 the cosine is 0.5, so the touching points lie 60 degrees to
    // either side of the upward direction. That is 86.6 to the left or right of the centre and 50
    // above it, y = 250.
    const struct
    {
        const char *name;
        Punkt wahl;
        Punkt beruehrpunkt;
    } faelle[] = {
        {"links gewählt", {300, 300}, {400 - w, 250}},
        {"rechts gewählt", {500, 300}, {400 + w, 250}},
    };
    kreis({400, 300}, 100);
    for (const auto &f : faelle) {
        const auto anzahl = lebendelinien();
        werkzeug(202);
        klicken(f.wahl);
        ASSERT_EQ(global.zweiterpunkt, 1) << f.name;
        klicken({400, 100});
        const auto ist = neuelinien(anzahl);
        ASSERT_EQ(ist.size(), 1u) << f.name;
        // The side on which the circle was picked selects the touching point. The line starts at
        // the clicked point and ends on the circle.
        streckegleich(ist[0].second, {{400, 100}, f.beruehrpunkt}, f.name);
        attributegleich(speicher.objektanzahl, Art::konstruktion, f.name);
    }
}

TEST_F(Konstruktion, TangenteMitDemZeigerImKreisWirdVerweigert)
{
    kreis({400, 300}, 100);
    const auto vorher = Zeichnungsbau::zeichnung();
    const struct
    {
        const char *name;
        bool vorheraussen; // a tangent point was computed outside first
    } faelle[] = {{"von Anfang an innen", false}, {"erst aussen, dann innen", true}};
    for (const auto &f : faelle) {
        werkzeug(202);
        klicken({300, 300});
        if (f.vorheraussen)
            bewegen({400, 100});
        // 28.3 from the centre and thus well inside, where no tangent exists. In the second case
        // the touching point found outside must be dropped by this move, or the click would draw a
        // line to it.
        bewegen({420, 320});
        klicken({420, 320});
        EXPECT_TRUE(erstemschritt()) << f.name;
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher) << f.name;
    }
}

TEST_F(Konstruktion, TangenteVerweigertEllipsenUeberEinemZehntel)
{
    const struct
    {
        const char *name;
        double ry;
        bool gewaehlt;
    } faelle[] = {{"0,2 Unterschied", 100.2, false}, {"0,05 Unterschied", 100.05, true}};
    for (const auto &f : faelle) {
        // The radii differ by 0.2 or by 0.05. Up to a tenth the figure passes for a circle; above
        // that the pick is refused.
        kreis({400, 300}, 100, f.ry);
        werkzeug(202);
        klicken({300, 300});
        EXPECT_EQ(global.zweiterpunkt == 1, f.gewaehlt) << f.name;
        // Ends the construction that runs in the accepted case, so the undo doesn't remove a
        // figure the tool still holds.
        rechtsklick({300, 300});
        undoausfuehren();
    }
}

// --- Middle lines ------------------------------------------------------------------

TEST_F(Konstruktion, MittigeLinienTeilenDieStrecke)
{
    const struct
    {
        const char *name;
        uint8_t anzahl;
        std::vector<double> soll; // x of the perpendiculars on A(100,300)-B(500,300)
    } faelle[] = {{"eine bei 50 %", 1, {300}}, {"drei", 3, {200, 300, 400}}};
    // In percent of the segment: a single line stands at 100 + 0.5 * 400 = 300. With three lines
    // the segment is divided evenly, 400 / 4 = 100 apart.
    zeichenhilfeneinstellungen.konstruktionsteiler = 50.0;
    for (const auto &f : faelle) {
        werkzeugoptionen.konstruktionslinienanzahl = f.anzahl;
        const auto anzahl = lebendelinien();
        werkzeug(210);
        klicken({100, 300});
        klicken({500, 300});
        // The two end points are taken under 210; then the tool number itself changes to 211 for
        // placing the lines and goes back to 210 once they are drawn.
        EXPECT_EQ(global.funktion, 211) << f.name;
        EXPECT_EQ(global.zweiterpunkt, 1) << f.name;
        // The cursor slides along the perpendicular through the first point.
        klicken({260, 180});
        EXPECT_EQ(global.funktion, 210) << f.name;
        const auto ist = neuelinien(anzahl);
        ASSERT_EQ(ist.size(), f.soll.size()) << f.name;
        for (size_t i = 0; i < ist.size(); ++i)
            streckegleich(ist[i].second, {{f.soll[i], 180}, {f.soll[i], 300}}, f.name);
    }
    // Three lines make four parts, so a share of 100 / 4 = 25 percent is left in this setting
    // after the last case.
    EXPECT_FLOAT_EQ(zeichenhilfeneinstellungen.hilfslinienteiler, 25.0f);
}

// --- Two circles ------------------------------------------------------------------

// Distance of the point from the infinite line through the segment.
double linienabstand(const Strecke &l, Punkt p)
{
    const double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y;
    // The cross product of the line's direction with the vector to the point, divided by the
    // length. For (0, 0) to (10, 0) and the point (3, 4) that is 40 / 10 = 4. The ends must
    // differ, or it divides by zero.
    return std::fabs(dx * (p.y - l.a.y) - dy * (p.x - l.a.x)) / std::hypot(dx, dy);
}

TEST_F(Konstruktion, TangenteUndBogenAnZweiKreisen)
{
    const int32_t a = kreis({200, 300}, 50);
    kreis({500, 300}, 80);
    // The circles are picked at their tops, (200, 250) and (500, 220). (200, 350) is the bottom of
    // the first circle, so the same one is picked twice, and (350, 500) hits neither.
    const struct
    {
        const char *name;
        uint16_t funktion;
        Punkt wahl2;
        uint8_t sollart; // 0: nothing created
    } faelle[] = {
        {"Tangente", 203, {500, 220}, 1},
        {"Bogen", 205, {500, 220}, 2},
        {"Tangente am selben Kreis", 203, {200, 350}, 0},
        {"Bogen ins Leere", 205, {350, 500}, 0},
    };
    for (const auto &f : faelle) {
        const auto vorher = Zeichnungsbau::zeichnung();
        werkzeug(f.funktion);
        klicken({200, 250});
        ASSERT_EQ(global.gewaehltesobjekt, a) << f.name;
        klicken(f.wahl2);
        EXPECT_TRUE(erstemschritt()) << f.name;
        if (f.sollart == 0) {
            EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher) << f.name;
            continue;
        }
        ASSERT_EQ(Zeichnungsbau::zeichnung().size(), vorher.size() + 1) << f.name;
        const int32_t neu = speicher.objektanzahl;
        EXPECT_EQ(objekttyplesen(neu), f.sollart) << f.name;
        if (f.sollart == 1) {
            // It touches both circles.
            EXPECT_NEAR(linienabstand(Zeichnungsbau::strecke(neu), {200, 300}), 50.0, 1e-6) << f.name;
            // A line touches a circle when its distance from the centre equals the radius. This
            // holds for outer and inner tangents alike, so the choice between them isn't tested
            // here.
            EXPECT_NEAR(linienabstand(Zeichnungsbau::strecke(neu), {500, 300}), 80.0, 1e-6) << f.name;
        }
        // Result and undo are checked together, and the next case starts again with the two
        // circles alone.
        undoausfuehren();
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher) << f.name;
    }
}

TEST_F(Konstruktion, MittigeLinieNachEscBeginntNeu)
{
    werkzeugoptionen.konstruktionslinienanzahl = 1;
    zeichenhilfeneinstellungen.konstruktionsteiler = 50.0;
    werkzeug(210);
    klicken({100, 300});
    klicken({500, 300});
    ASSERT_EQ(global.funktion, 211);
    QTest::keyClick(fenster->dummy, Qt::Key_Escape);
    // The next click is the start of a new segment to divide.
    const auto anzahl = lebendelinien();
    klicken({100, 100});
    // The click itself brings the tool back from phase 2 to its start and is at the same time the
    // first point of the new segment.
    EXPECT_EQ(global.funktion, 210);
    EXPECT_EQ(global.zweiterpunkt, 1);
    klicken({300, 100});
    klicken({250, 50});
    const auto ist = neuelinien(anzahl);
    ASSERT_EQ(ist.size(), 1u);
    // The middle of 100 and 300 is 200. Had the tool kept the old segment from 100 to 500, the
    // line would stand at x = 300.
    streckegleich(ist[0].second, {{200, 50}, {200, 100}}, "neu");
}

// --- Finish and bands ---------------------------------------------------------------

TEST_F(Konstruktion, RechtsklickInJedemSchrittLaesstNichtsZurueck)
{
    linie({100, 300}, {500, 300});
    linie({100, 300}, {100, 50});
    kreis({600, 300}, 80);
    fenster->ansicht().Figurzeichnen();
    const auto vorher = Zeichnungsbau::zeichnung();
    // The clicks lead the tool to the step in which it is to be broken off; zeiger is where the
    // pointer then waits with the band drawn.
    const struct
    {
        const char *name;
        uint16_t funktion;
        std::vector<Punkt> klicks;
        Punkt zeiger;
        bool esc = false; // Esc instead of the right click
    } faelle[] = {
        {"Lot Schritt 2", 200, {{300, 300}}, {330, 200}},
        {"Lot Schritt 2 Esc", 200, {{300, 300}}, {330, 200}, true},
        {"Halbierende Schritt 4 Esc", 212, {{300, 300}, {100, 150}, {150, 250}}, {220, 150}, true},
        {"Mittige Phase 2 Esc", 210, {{150, 400}, {450, 400}}, {320, 450}, true},
        {"Parallele Schritt 2", 201, {{300, 300}}, {330, 200}},
        {"Konzentrisch Schritt 2", 206, {{680, 300}}, {700, 320}},
        {"Halbierende Schritt 3", 212, {{300, 300}, {100, 150}}, {200, 200}},
        {"Halbierende Schritt 4", 212, {{300, 300}, {100, 150}, {150, 250}}, {220, 150}},
        {"Mittige Phase 2", 210, {{150, 400}, {450, 400}}, {320, 450}},
        {"Hilfsstrecke Schritt 3", 805, {{300, 300}, {300, 200}}, {350, 210}},
    };
    for (const auto &f : faelle) {
        werkzeug(f.funktion);
        for (const Punkt &k : f.klicks)
            klicken(k);
        bewegen(f.zeiger);
        // The second move makes the tool remove the band of the first and draw it a little further
        // on, so leftovers of a redraw show as well.
        bewegen({f.zeiger.x + 5, f.zeiger.y + 3});
        // Proves that a band was there. Otherwise the later checks that nothing is left would pass
        // without meaning anything.
        EXPECT_NE(global.gummibandx, -1.0) << f.name;
        // A blink tick while the construction runs, as a busy machine runs
        // one sooner or later: the picks are then shown highlighted.
        if (fenster->ansicht().Timer5->isActive())
            fenster->ansicht().Timer5Timer();
        if (f.esc) {
            // Esc drops the construction; the next click starts a new one.
            QTest::keyClick(fenster->dummy, Qt::Key_Escape);
            // Less is asked than after a right click: in phase 2 of the middle lines, tool 211 can
            // stay set after Esc until the next click starts anew.
            EXPECT_EQ(global.ersterpunkt, 1) << f.name;
        } else {
            rechtsklick(f.zeiger);
            EXPECT_TRUE(erstemschritt()) << f.name;
            // The right click must also lead out of phase 2 of the middle lines, not just clear
            // the steps.
            EXPECT_NE(global.funktion, 211) << f.name;
        }
        EXPECT_EQ(global.gummibandx, -1.0) << f.name;
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher) << f.name;
        // The blinking of the picks ends at its next tick; a tick that ran
        // during the construction may have left them highlighted till then.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !fenster->ansicht().Timer5->isActive(); }, 2000)) << f.name;
        // No XOR residue: the screen shows the drawing as the back buffer has it.
        const QRect flaeche(QPoint(0, 0), fenster->ansicht().Zeichenflaeche->size());
        // Copies of the same visible area are compared pixel by pixel, so a single leftover point
        // of the band fails the case.
        EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild.copy(flaeche),
                  fenster->ansicht().hintergrundbild.copy(flaeche))
            << f.name;
    }
}

// --- The tool buttons, the blinking and the value box --------------------------------

TEST_F(Konstruktion, WerkzeugknopfWaehltDasWerkzeugUndBlinktDieWahl)
{
    const struct
    {
        const char *knopf;
        uint16_t funktion;
        bool blinkt; // the picked line blinks until the construction ends
    } faelle[] = {{"ToolButton53", 200, false}, {"ToolButton116", 212, true}};
    linie({100, 300}, {500, 300});
    fenster->ansicht().Figurzeichnen();
    for (const auto &f : faelle) {
        const Werkzeugpanel *panel = nullptr;
        ASSERT_NE(werkzeugknopfsuchen(QString::fromLatin1(f.knopf), &panel), nullptr) << f.knopf;
        // The button must be visible to take a mouse click, so the panel that holds it is shown
        // first.
        werkzeugpanelzeigen(panel->name);
        auto *knopf = fenster->findChild<QToolButton *>(QString::fromLatin1(f.knopf));
        ASSERT_NE(knopf, nullptr) << f.knopf;
        // Here the tool is chosen by its button and not by werkzeug(), so the button's own path to
        // the tool number is covered too.
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_EQ(global.funktion, f.funktion) << f.knopf;
        global.mausstopp = 0;
        klicken({300, 300});
        EXPECT_EQ(global.zweiterpunkt, 1) << f.knopf;
        // Only the bisector has a second line to pick while the first one is held, and there the
        // blinking shows which was taken; the perpendicular picks just once.
        EXPECT_EQ(fenster->ansicht().Timer5->isActive(), f.blinkt) << f.knopf;
        rechtsklick({300, 200});
        EXPECT_TRUE(erstemschritt()) << f.knopf;
        EXPECT_FALSE(fenster->ansicht().Timer5->isActive()) << f.knopf;
    }
}

TEST_F(Konstruktion, AbstandsboxRechnetAusdrueckeUndKenntAbbrechen)
{
    // The dialog is never run: the text is set in its field and the result code handed to
    // antwort() directly. The expression 2*3 is worked out to 6, and 500 is brought down to the
    // upper limit of 100.
    const struct
    {
        const char *name;
        QString text;
        int ergebnis;
        bool ok;
        double wert;
    } faelle[] = {
        {"OK", QStringLiteral("2*3"), QDialog::Accepted, true, 6.0},
        {"über der Grenze", QStringLiteral("500"), QDialog::Accepted, true, 100.0},
        {"Abbrechen", QStringLiteral("7"), QDialog::Rejected, false, 0.0},
    };
    for (const auto &f : faelle) {
        Abstandsbox box(fenster.get(), QStringLiteral("Abstand paralleler Linien"),
                        QStringLiteral("Abstand zur Referenzlinie"), QStringLiteral("mm"), -100.0, 100.0, 1.5);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Abstand paralleler Linien"));
        EXPECT_FLOAT_EQ(box.feld()->Value(), 1.5f) << f.name; // the proposed value
        QStringList knoepfe;
        for (QPushButton *k : box.findChildren<QPushButton *>())
            knoepfe << k->text();
        // The order counts too, OK before Abbrechen.
        EXPECT_EQ(knoepfe, (QStringList{"OK", "Abbrechen"})) << f.name;
        box.feld()->setText(f.text);
        double wert = 0.0;
        EXPECT_EQ(box.antwort(f.ergebnis, wert), f.ok) << f.name;
        // After Abbrechen only the return value means anything, so the number is left unchecked.
        if (f.ok)
            EXPECT_DOUBLE_EQ(wert, f.wert) << f.name;
    }
}

// The status-line readout follows the pointer in the first and second step,
// showing the point the step has just snapped (or constrained).
TEST_F(Konstruktion, ZeigerbewegungFrischtDieStatuszeileAuf)
{
    // Static, so that the lambda can count without capturing anything.
    static int aufrufe = 0;
    // The table is global and outlives the test, so the original is kept and put back at the end.
    const Statusanzeigebildner vorher = statusanzeigebildner;
    statusanzeigebildner.absolut = [] {
        ++aufrufe;
        // Shows the point that belongs to the current step. The text then reveals whether the
        // point was already snapped or constrained when the readout was built.
        const bool zweiter = global.zweiterpunkt == 1;
        global.anzeigetext1 = QString::number(zweiter ? global.punkt2x : global.punkt1x);
        global.anzeigetext2 = QString::number(zweiter ? global.punkt2y : global.punkt1y);
    };
    zeichenhilfeneinstellungen.koordinatenanzeige = 1;
    struct Fall
    {
        const char *name;
        uint16_t funktion;
        Punkt klick1, zeiger2;
        QString soll2; // the readout after the step-2 move
    };
    const Fall faelle[] = {
        {"Mittige Linie", 210, {100, 100}, {300, 120}, QStringLiteral("300   120")},
        // The cursor is held on the perpendicular through the foot (x 200).
        {"Lot fällen", 200, {200, 300}, {260, 150}, QStringLiteral("200   150")},
    };
    linie({100, 300}, {500, 300});
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        werkzeug(f.funktion);
        aufrufe = 0;
        bewegen({150, 220});
        EXPECT_GT(aufrufe, 0);
        EXPECT_TRUE(fenster->statusanzeige->text().contains(QStringLiteral("150   220")))
            << fenster->statusanzeige->text().toStdString();
        klicken(f.klick1);
        ASSERT_EQ(global.zweiterpunkt, 1);
        // Counted from 0 again, so that only the move in the second step can satisfy the check and
        // not the calls made by the click.
        aufrufe = 0;
        bewegen(f.zeiger2);
        EXPECT_GT(aufrufe, 0);
        EXPECT_TRUE(fenster->statusanzeige->text().contains(f.soll2)) << fenster->statusanzeige->text().toStdString();
        // Ends the construction without a result, so the next case starts from the same drawing.
        rechtsklick(f.zeiger2);
    }
    statusanzeigebildner = vorher;
}

} // namespace konstruktion_test

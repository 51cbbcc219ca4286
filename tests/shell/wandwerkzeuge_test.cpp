// The wall tools as a user draws with them on the real main window: the
// architecture panel opened with its group button, the tool chosen with its
// button, the sizes typed into the panel, points given with mouse events on
// the surface, Esc, Ctrl+M and undo through the keyboard. Walls, chains,
// doors, windows, niches and insulation are checked in the drawing (exact
// points in drawing units) and against one undo step; the previews against
// the screen image.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "building/architektur.h"
#include "building/wandwerkzeuge.h"
#include "files/formhilfen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "gemeinsam/punkt.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/ebenen/ebenenbefehle.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/werkzeugfenster.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace wandwerkzeuge_test {
namespace {

class Wandwerkzeuge : public Werkzeugfenster
{
protected:
    TZeichenflaeche *flaeche_ = nullptr;

    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        flaeche_ = fenster->ansicht().Zeichenflaeche;
        neuezeichnunganlegen();
        ohnezeichenhilfen();
        zeichenhilfeneinstellungen.winkelraster = 0;
        // Millimetres at scale 1 and zoom 1: a window pixel is a drawing unit.
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.einheitenname = QStringLiteral("mm");
        global.massstab = 1.0;
        global.planteilmassstab[1] = 0.0;
        global.zoomfaktor = 1.0;
        speicher.ursprungx = speicher.ursprungy = 0;
        neuzeichnen();
        global.mausstopp = 0;
        zeiger({400, 300});
        if (mauszeigerposition() != flaeche_->mapToGlobal(QPoint(400, 300)))
            GTEST_SKIP() << "Die Plattform setzt den Mauszeiger nicht.";
    }

    void zeiger(QPoint p) { mauszeigersetzen(flaeche_->mapToGlobal(p)); }
    // The pointer moves and clicks as the hand gives them: QTest events on the surface.
    void bewegen(QPoint p) override
    {
        zeiger(p);
        QTest::mouseMove(flaeche_, p);
    }
    void klicken(QPoint p, Qt::MouseButton knopf = Qt::LeftButton)
    {
        bewegen(p);
        QTest::mouseClick(flaeche_, knopf, {}, p);
    }
    void taste(Qt::Key k, Qt::KeyboardModifiers tasten = {})
    {
        QWidget *ziel = QApplication::focusWidget();
        if (!ziel || ziel->window() != fenster.get())
            ziel = fenster.get();
        QTest::keyClick(ziel, k, tasten);
    }
    void rueckgaengig()
    {
        fenster->Timer6Timer();
        taste(Qt::Key_Z, Qt::ControlModifier);
    }
    void wiederholen()
    {
        fenster->Timer6Timer();
        taste(Qt::Key_Y, Qt::ControlModifier);
    }
    template <typename T = QWidget> T *finden(const char *name) const
    {
        auto *panel = fenster->findChild<QWidget *>(QStringLiteral("Architekturpanel"));
        T *w = panel ? panel->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        if (!w)
            w = fenster->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The tool chosen as a user does: the group button, then the tool button.
    void waehlen(const char *knopf, uint16_t funktion)
    {
        QTest::mouseClick(finden<QToolButton>("Toolbutton76"), Qt::LeftButton);
        QToolButton *k = finden<QToolButton>(knopf);
        ASSERT_FALSE(k->isHidden()) << knopf;
        QTest::mouseClick(k, Qt::LeftButton);
        ASSERT_EQ(global.funktion, funktion) << knopf;
        global.mausstopp = 0;
    }
    // A size typed into the panel's box.
    void groesse(const char *box, const QString &text)
    {
        QComboBox *b = finden<QComboBox>(box);
        b->setEditText(text);
    }
    QImage bildschirm() const
    {
        return flaeche_->bildschirmbild.copy(QRect(QPoint(), QSize(800, 600))).convertToFormat(QImage::Format_RGB32);
    }
    static std::vector<int32_t> lebende(uint8_t typ = 0)
    {
        std::vector<int32_t> p;
        for (int32_t i : Werkzeugfenster::lebende())
            if (typ == 0 || speicher.objekttyp[i] == typ)
                p.push_back(i);
        return p;
    }
    static Strecke strecke(int32_t i)
    {
        const tliniendaten *l = recordansehen<tliniendaten>(i);
        return {{l->x1, l->y1}, {l->x2, l->y2}};
    }
    static std::vector<Strecke> kantenmenge()
    {
        std::vector<Strecke> k;
        for (int32_t i : lebende(12)) {
            Strecke s = strecke(i);
            if (std::pair{s.b.x, s.b.y} < std::pair{s.a.x, s.a.y})
                std::swap(s.a, s.b);
            k.push_back(s);
        }
        std::sort(k.begin(), k.end(), [](const Strecke &a, const Strecke &b) {
            return std::tuple{a.a.x, a.a.y, a.b.x, a.b.y} < std::tuple{b.a.x, b.a.y, b.b.x, b.b.y};
        });
        return k;
    }
    // The joined shape of the walls: the live outline lines and the points
    // of the live area polygons.
    static std::pair<std::vector<Strecke>, std::vector<std::vector<Punkt>>> verbindungen()
    {
        std::vector<std::vector<Punkt>> flaechen;
        for (int32_t i : lebende(3)) {
            const Tpolygondaten *p = recordansehen<Tpolygondaten>(i);
            std::vector<Punkt> punkte;
            for (std::size_t k = 0; k < p->xwerte.size() && k < p->ywerte.size(); ++k)
                punkte.push_back({p->xwerte[k], p->ywerte[k]});
            flaechen.push_back(punkte);
        }
        std::sort(flaechen.begin(), flaechen.end(), [](const auto &a, const auto &b) {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](Punkt x, Punkt y) {
                return std::pair{x.x, x.y} < std::pair{y.x, y.y};
            });
        });
        return {kantenmenge(), flaechen};
    }
    // The live groups of the name: their start positions.
    static std::vector<int32_t> gruppen(const char *name)
    {
        std::vector<int32_t> g;
        for (int32_t i : lebende(8)) {
            QString n;
            gruppennamelesen(i, n);
            if (n == QString::fromUtf8(name))
                g.push_back(i);
        }
        return g;
    }
    // The kinds of a group's members, start and end included.
    static std::vector<int> mitglieder(int32_t anfang)
    {
        std::vector<int> arten;
        int tiefe = 0;
        for (int32_t i = anfang; i <= speicher.objektanzahl; ++i) {
            arten.push_back(speicher.objekttyp[i]);
            tiefe += speicher.objekttyp[i] == 8 ? 1 : speicher.objekttyp[i] == 9 ? -1 : 0;
            if (tiefe == 0)
                break;
        }
        return arten;
    }
    static void nahe(const Strecke &ist, const Strecke &soll, double toleranz = 1e-4)
    {
        EXPECT_NEAR(ist.a.x, soll.a.x, toleranz);
        EXPECT_NEAR(ist.a.y, soll.a.y, toleranz);
        EXPECT_NEAR(ist.b.x, soll.b.x, toleranz);
        EXPECT_NEAR(ist.b.y, soll.b.y, toleranz);
    }
    // A wall 20 thick from a to b, drawn with the single-wall tool.
    void wandzeichnen(QPoint a, QPoint b)
    {
        waehlen("ToolButton135", 701);
        groesse("ComboBox14", QStringLiteral("20"));
        klicken(a);
        klicken(b);
    }
};

} // namespace

// The panel shows the options of the tool that runs; the pen and style boxes
// keep a pen and style per element: the style at position 35 with the wall
// tool is style 75, and the panel opened again shows position 35.
TEST_F(Wandwerkzeuge, PanelZeigtDieOptionenDesWerkzeugs)
{
    QTest::mouseClick(finden<QToolButton>("Toolbutton76"), Qt::LeftButton);
    EXPECT_EQ(global.funktion, 701);
    EXPECT_FALSE(finden("ComboBox14")->isHidden());
    EXPECT_FALSE(finden("RadioGroup1")->isHidden());
    EXPECT_TRUE(finden("ComboBox16")->isHidden());
    auto *stil = finden<QComboBox>("ComboBox18");
    ASSERT_GT(stil->count(), 35);
    stil->setCurrentIndex(35);
    Q_EMIT stil->activated(35);
    EXPECT_EQ(architektur.wandstil, 75);
    waehlen("ToolButton168", 704);
    EXPECT_TRUE(finden("ComboBox14")->isHidden());
    EXPECT_FALSE(finden("ComboBox16")->isHidden());
    EXPECT_FALSE(finden("ComboBox19")->isHidden());
    auto *stift = finden<QComboBox>("ComboBox15");
    stift->setCurrentIndex(5);
    Q_EMIT stift->activated(5);
    EXPECT_EQ(architektur.tuerstift, 5);
    EXPECT_EQ(architektur.wandstift, 3);
    waehlen("ToolButton135", 701);
    EXPECT_EQ(stil->currentIndex(), 35);
    EXPECT_EQ(stift->currentIndex(), 3);
}

// The architecture group button readies the panel around the start of the
// group's remembered tool: a wall thickness of 0 is shown as 365 mm, hatched
// walls bring the hatch side panel, and the options shown are those of the
// started tool (a door by its hinge side), with the element's pen.
TEST_F(Wandwerkzeuge, GruppenknopfRichtetDasPanelFuerSeinWerkzeugEin)
{
    struct Fall
    {
        uint16_t werkzeug;
        uint8_t anschlag;
        bool schraffiert;
        std::vector<const char *> gezeigt, verborgen;
    };
    // The last case is unhatched: it hides the hatch side panel again.
    const Fall faelle[] = {
        {701, 0, true, {"ComboBox14", "RadioGroup1", "Wandfuellung", "Schraffurpanel"}, {"ComboBox16", "ComboBox17"}},
        {704, 1, false, {"ComboBox16", "ComboBox19"}, {"ComboBox14", "RadioGroup1", "Schraffurpanel"}},
        {705, 0, false, {"ComboBox17", "ComboBox19"}, {"ComboBox14", "ComboBox16"}},
        {706, 0, false, {"ComboBox14", "ComboBox22"}, {"RadioGroup1", "ComboBox19"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.werkzeug);
        // From another group, so that the button switches the panels.
        QTest::mouseClick(finden<QToolButton>("Toolbutton161"), Qt::LeftButton);
        global.letztearchitekturfunktion = fall.werkzeug;
        wandwerkzeug.tueranschlag = fall.anschlag;
        architektur.wandschraffiert = fall.schraffiert;
        architektur.wandstaerke = 0;
        architektur.tuerstift = 7;
        QTest::mouseClick(finden<QToolButton>("Toolbutton76"), Qt::LeftButton);
        ASSERT_EQ(global.funktion, fall.werkzeug);
        EXPECT_DOUBLE_EQ(architektur.wandstaerke, 365);
        EXPECT_EQ(finden<QComboBox>("ComboBox14")->currentText(), groessentext(365));
        for (const char *name : fall.gezeigt)
            EXPECT_FALSE(finden(name)->isHidden()) << name;
        for (const char *name : fall.verborgen)
            EXPECT_TRUE(finden(name)->isHidden()) << name;
        if (fall.werkzeug == 704)
            EXPECT_EQ(finden<QComboBox>("ComboBox15")->currentIndex(), 7);
    }
    // The later tests of the window start without the hatch side panel.
    EXPECT_TRUE(finden("Schraffurpanel")->isHidden());
}

// The command-state refresh brings the shown panel's pen box to the
// element's pen when the pen changed elsewhere.
TEST_F(Wandwerkzeuge, AuffrischungZiehtDenElementstiftNach)
{
    waehlen("ToolButton135", 701);
    auto *stift = finden<QComboBox>("ComboBox15");
    ASSERT_NE(stift, nullptr);
    architektur.wandstift = stift->currentIndex() == 5 ? 6 : 5;
    fenster->Timer6Timer();
    EXPECT_EQ(stift->currentIndex(), architektur.wandstift);
}

// Two clicks of "Einzelne Wand": one group "Mauerlinien" with the sides,
// the axis, the fill polygon and the joined outline, in one undo step that
// takes it away again.
TEST_F(Wandwerkzeuge, EinzelneWandInEinemSchritt)
{
    const int8_t schritt = speicher.undoschritt;
    wandzeichnen({100, 200}, {300, 200});
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    const std::vector<int32_t> g = gruppen("Mauerlinien");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(mitglieder(g[0]), (std::vector<int>{8, 11, 11, 11, 3, 12, 12, 12, 12, 9}));
    for (int32_t i : lebende())
        EXPECT_EQ(speicher.objektschritt[i], speicher.undoschritt) << i;
    // Side A right of the direction: below the clicked line on the screen.
    EXPECT_EQ(strecke(g[0] + 1), (Strecke{{100, 210}, {300, 210}}));
    EXPECT_EQ(strecke(g[0] + 2), (Strecke{{100, 190}, {300, 190}}));
    EXPECT_EQ(strecke(g[0] + 3), (Strecke{{100, 200}, {300, 200}}));
    EXPECT_EQ(kantenmenge(), (std::vector<Strecke>{{{100, 190}, {100, 210}}, {{100, 190}, {300, 190}},
                                                  {{100, 210}, {300, 210}}, {{300, 190}, {300, 210}}}));
    const Tpolygondaten *p = recordansehen<Tpolygondaten>(g[0] + 4);
    EXPECT_LT(p->linienstil, 0);
    EXPECT_EQ(p->punktzahl, 7);
    EXPECT_EQ(p->schraffurname.isEmpty(), !architektur.wandschraffiert);
    ohnerest();

    rueckgaengig();
    EXPECT_TRUE(lebende().empty());
}

// A second click on the first point, with no pointer move between, makes
// no wall and no undo step (the click takes the point under the pointer).
TEST_F(Wandwerkzeuge, ZweiGleichePunkteErzeugenNichts)
{
    waehlen("ToolButton135", 701);
    const int8_t schritt = speicher.undoschritt;
    klicken({200, 200});
    klicken({200, 200});
    EXPECT_TRUE(lebende().empty());
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_TRUE(inschritt1());
}

// A chain of four walls closed with Esc: three walls by clicks, the fourth
// back to the first point; a clean room, no working line at a corner, and
// one undo takes the last wall with the closing wall.
TEST_F(Wandwerkzeuge, WandzugMitEscGeschlossen)
{
    waehlen("ToolButton148", 702);
    groesse("ComboBox14", QStringLiteral("20"));
    klicken({100, 100});
    klicken({300, 100});
    klicken({300, 300});
    klicken({100, 300});
    EXPECT_EQ(global.zweiterpunkt, 1); // the chain goes on
    taste(Qt::Key_Escape);
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(gruppen("Mauerlinien").size(), 4u);
    EXPECT_EQ(gruppen("Mauer").size(), 1u);
    EXPECT_EQ(kantenmenge(), (std::vector<Strecke>{
                                 {{90, 90}, {90, 310}}, {{90, 90}, {310, 90}}, {{90, 310}, {310, 310}},
                                 {{110, 110}, {110, 290}}, {{110, 110}, {290, 110}}, {{110, 290}, {290, 290}},
                                 {{290, 110}, {290, 290}}, {{310, 90}, {310, 310}}}));
    for (int32_t i : lebende(12))
        EXPECT_LT(linienstillesen(i), 127) << i;
    ohnerest();
    rueckgaengig();
    EXPECT_EQ(gruppen("Mauerlinien").size(), 2u);
    EXPECT_TRUE(gruppen("Mauer").empty());
}

// After a single wall of a chain Esc adds no closing wall.
TEST_F(Wandwerkzeuge, WandzugMitEinerWandOhneSchluss)
{
    waehlen("ToolButton148", 702);
    groesse("ComboBox14", QStringLiteral("20"));
    klicken({100, 100});
    klicken({300, 100});
    taste(Qt::Key_Escape);
    EXPECT_EQ(gruppen("Mauerlinien").size(), 1u);
    EXPECT_TRUE(gruppen("Mauer").empty());
}

// One undo takes a wall with the outlines the engine made for it; the wall
// before keeps its own.
TEST_F(Wandwerkzeuge, UndoNimmtWandMitIhrenKanten)
{
    wandzeichnen({100, 200}, {300, 200});
    const std::vector<int32_t> erst = lebende();
    wandzeichnen({300, 200}, {300, 400});
    EXPECT_EQ(gruppen("Mauerlinien").size(), 2u);
    rueckgaengig();
    EXPECT_EQ(gruppen("Mauerlinien").size(), 1u);
    for (int32_t i : lebende())
        EXPECT_EQ(speicher.objektschritt[i], 1) << i;
    EXPECT_EQ(lebende(11).size(), 3u);
    EXPECT_GE(lebende(12).size(), 3u);
}

// Undo and redo of a wall join the walls it met again in the same step: the
// wall before shows the closed end it had before the second one came, and
// the corner or the T-joint comes back with the redo, as often as the user
// goes back and forth. Undoing the deletion of a wall joins it again too.
TEST_F(Wandwerkzeuge, UndoUndRedoVerbindenDieNachbarwaendeNeu)
{
    struct Fall
    {
        const char *name;
        QPoint a, b;
    };
    const Fall faelle[] = {
        {"Ecke", {300, 200}, {300, 400}},
        {"T-Stoss", {200, 200}, {200, 400}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        neuezeichnunganlegen();
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.zoomfaktor = 1.0;
        speicher.ursprungx = speicher.ursprungy = 0;
        neuzeichnen();
        global.mausstopp = 0;
        wandzeichnen({100, 200}, {300, 200});
        const auto allein = verbindungen();
        wandzeichnen(f.a, f.b);
        const auto verbunden = verbindungen();
        // The joint changed the outline of the first wall.
        const auto geblieben = std::count_if(allein.first.begin(), allein.first.end(), [&](const Strecke &k) {
            return std::find(verbunden.first.begin(), verbunden.first.end(), k) != verbunden.first.end();
        });
        ASSERT_LT(geblieben, std::ptrdiff_t(allein.first.size()));
        for (int runde = 0; runde < 2; ++runde) {
            rueckgaengig();
            EXPECT_EQ(gruppen("Mauerlinien").size(), 1u);
            EXPECT_EQ(verbindungen(), allein);
            ohnerest();
            wiederholen();
            EXPECT_EQ(gruppen("Mauerlinien").size(), 2u);
            EXPECT_EQ(verbindungen(), verbunden);
            ohnerest();
        }
        // The second wall deleted and the deletion undone.
        Gemeinsamesfenster::waehlen({gruppen("Mauerlinien").back()});
        ausloesen("Lschen1");
        ASSERT_EQ(gruppen("Mauerlinien").size(), 1u);
        rueckgaengig();
        EXPECT_EQ(verbindungen(), verbunden);
        ohnerest();
    }
}

// A door and a window cut into a wall already drawn, on either face and at
// the wall's end: the opening stays inside the picked outline.
TEST_F(Wandwerkzeuge, TuerUndFensterInDerWand)
{
    wandzeichnen({100, 200}, {500, 200}); // faces at y 190 and 210, ends at x 100 and 500
    groesse("ComboBox16", QStringLiteral("80"));
    groesse("ComboBox17", QStringLiteral("120"));
    struct Fall
    {
        const char *name;
        const char *knopf;
        uint16_t funktion;
        QPoint wand, ort;
        const char *gruppe;
        std::vector<int> arten;
        double flaeche; // y of the picked face
        double von, bis; // x extent of the opening
    };
    const Fall faelle[] = {
        // On side A the wall runs to the left seen across it from side B.
        {"Tür auf der Seite A", "ToolButton168", 704, {250, 210}, {250, 215}, "Tür", {8, 3, 1, 1, 1, 2, 9}, 210, 170,
         250},
        {"Tür auf der Seite B am Ende", "ToolButton168", 704, {250, 190}, {495, 185}, "Tür",
         {8, 3, 1, 1, 1, 2, 9}, 190, 420, 500},
        {"Fenster am Anfang geklemmt", "ToolButton171", 705, {150, 190}, {60, 185}, "Fenster",
         {8, 3, 1, 1, 1, 1, 1, 1, 1, 1, 9}, 190, 100, 220},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        waehlen(f.knopf, f.funktion);
        const std::size_t vorher = gruppen(f.gruppe).size();
        klicken(f.wand);
        ASSERT_EQ(global.zweiterpunkt, 1);
        klicken(f.ort);
        EXPECT_TRUE(inschritt1());
        const std::vector<int32_t> g = gruppen(f.gruppe);
        ASSERT_EQ(g.size(), vorher + 1);
        const int32_t anfang = g.back();
        EXPECT_EQ(mitglieder(anfang), f.arten);
        // The mask covers the opening along the picked face.
        const Tpolygondaten *maske = recordansehen<Tpolygondaten>(anfang + 1);
        EXPECT_EQ(maske->farbe, 16777215u);
        double xmin = 1e9, xmax = -1e9;
        for (int32_t i = anfang + 2; speicher.objekttyp[i] == 1; ++i)
            for (const Punkt &q : {strecke(i).a, strecke(i).b})
                if (std::fabs(q.y - f.flaeche) < 1e-4) {
                    xmin = std::min(xmin, q.x);
                    xmax = std::max(xmax, q.x);
                }
        EXPECT_NEAR(xmin, f.von, 1e-4);
        EXPECT_NEAR(xmax, f.bis, 1e-4);
        if (f.funktion == 704) {
            // The leaf opens to the picked face's side, the arc 90 degrees about its hinge.
            const int32_t bogen = anfang + 5;
            const tbogendaten *b = recordansehen<tbogendaten>(bogen);
            EXPECT_NEAR(b->mittey, f.flaeche, 1e-4);
            EXPECT_NEAR(b->endwinkel - b->startwinkel, 90.0f, 1e-3);
            const Strecke blatt = strecke(anfang + 4);
            EXPECT_NEAR(std::fabs(blatt.b.y - f.flaeche), 80, 1e-4);
            EXPECT_EQ(blatt.b.y > f.flaeche, f.flaeche > 200);
        }
        ohnerest();
    }
}

// A click beside every wall with the niche, door or window tool does
// nothing: the next click is a first click again.
TEST_F(Wandwerkzeuge, KlickInsLeereMitOeffnungen)
{
    wandzeichnen({100, 200}, {500, 200});
    const std::vector<int32_t> vorher = lebende();
    for (auto [knopf, funktion] : {std::pair{"ToolButton157", 703}, std::pair{"ToolButton168", 704},
                                   std::pair{"ToolButton171", 705}}) {
        SCOPED_TRACE(knopf);
        waehlen(knopf, uint16_t(funktion));
        klicken({300, 450});
        EXPECT_TRUE(inschritt1());
        klicken({350, 500});
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(lebende(), vorher);
    }
}

// A niche no deeper than the wall; farther out it is an opening through the
// wall whose back line is white.
TEST_F(Wandwerkzeuge, NischeUndDurchbruch)
{
    wandzeichnen({100, 200}, {500, 200});
    waehlen("ToolButton157", 703);
    klicken({200, 210});
    klicken({260, 205});
    std::vector<int32_t> g = gruppen("Mauerdurchbruch");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(mitglieder(g[0]), (std::vector<int>{8, 3, 1, 1, 1, 9}));
    nahe(strecke(g[0] + 2), {{200, 205}, {260, 205}});
    EXPECT_NE(recordansehen<tliniendaten>(g[0] + 2)->farbe, 16777215u);
    klicken({300, 210});
    klicken({360, 150});
    g = gruppen("Mauerdurchbruch");
    ASSERT_EQ(g.size(), 2u);
    nahe(strecke(g[1] + 2), {{300, 190}, {360, 190}});
    EXPECT_EQ(recordansehen<tliniendaten>(g[1] + 2)->farbe, 16777215u);
}

// "Mauerseite wechseln" (Ctrl+M) moves the preview to the other side at
// once and leaves no trace; outside the wall tools it changes nothing.
TEST_F(Wandwerkzeuge, MauerseiteWechselnZeigtDieVorschauSofort)
{
    waehlen("ToolButton135", 701);
    groesse("ComboBox14", QStringLiteral("20"));
    klicken({200, 200});
    bewegen({400, 200});
    const QImage mitte = bildschirm();
    EXPECT_EQ(wandwerkzeug.bezugsseite, 0);
    taste(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(wandwerkzeug.bezugsseite, 1);
    EXPECT_TRUE(finden<Radiogruppe>("RadioGroup1")->knopf(0)->isChecked()); // "Links"
    const QImage links = bildschirm();
    EXPECT_NE(links, mitte);
    // The band on the screen is the band of the new side at this point.
    bewegen({400, 200});
    EXPECT_EQ(bildschirm(), links);
    // On the left face: the wall lies right of (below) the clicked line.
    klicken({400, 200});
    const std::vector<int32_t> g = gruppen("Mauerlinien");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(strecke(g[0] + 2), (Strecke{{200, 200}, {400, 200}}));
    EXPECT_EQ(strecke(g[0] + 1), (Strecke{{200, 220}, {400, 220}}));
    ohnerest();
    // Three presses bring the side back.
    taste(Qt::Key_M, Qt::ControlModifier);
    taste(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(wandwerkzeug.bezugsseite, 0);
    waehlen("ToolButton168", 704);
    taste(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(wandwerkzeug.bezugsseite, 0);
}

// A size that is no number falls back to the default, and the box shows it
// in the current unit. So does an empty thickness, which as 0 would give a
// wall without area: the status line says which thickness the wall takes.
TEST_F(Wandwerkzeuge, GroesseOhneZahlNimmtDieVorgabe)
{
    global.einheit = 2;
    global.einheitenfaktor = 0.1;
    global.einheitenname = QStringLiteral("cm");
    const struct
    {
        const char *text;
        const char *hinweis;
    } faelle[] = {{"dick", ""}, {"", "Keine Wandstärke angegeben: die Wand wird 36,5 cm stark."}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.text);
        neuezeichnunganlegen();
        neuzeichnen();
        global.mausstopp = 0;
        fenster->statusBar()->clearMessage();
        waehlen("ToolButton135", 701);
        EXPECT_EQ(finden<QComboBox>("ComboBox14")->toolTip(), QStringLiteral("Wandstärke in cm"));
        groesse("ComboBox14", QString::fromUtf8(f.text));
        klicken({100, 100});
        EXPECT_EQ(finden<QComboBox>("ComboBox14")->currentText(), QStringLiteral("36,5"));
        EXPECT_DOUBLE_EQ(wandwerkzeug.wandstaerkemm, 365);
        EXPECT_DOUBLE_EQ(architektur.wandstaerke, 365);
        klicken({400, 100});
        EXPECT_EQ(fenster->statusBar()->currentMessage(), QString::fromUtf8(f.hinweis));
        const std::vector<int32_t> g = gruppen("Mauerlinien");
        ASSERT_EQ(g.size(), 1u);
        EXPECT_DOUBLE_EQ(strecke(g[0] + 1).a.y - strecke(g[0] + 2).a.y, 365);
    }
    // With the unit cm a typed 24,0 or 24.0 is 240 mm.
    for (const char *text : {"24,0", "24.0"}) {
        groesse("ComboBox14", QString::fromUtf8(text));
        EXPECT_DOUBLE_EQ(architektur.wandstaerke, 240) << text;
    }
}

// "Breitenfaktor" sets the insulation's width factor; the insulation tool
// takes two points for the run and a third for the side and makes one group
// "Dämmung" in one undo step, as wide as the wall thickness times the factor.
TEST_F(Wandwerkzeuge, DaemmungMitBreitenfaktor)
{
    waehlen("ToolButton186", 706);
    groesse("ComboBox14", QStringLiteral("40"));
    groesse("ComboBox22", QStringLiteral("0,75"));
    EXPECT_DOUBLE_EQ(architektur.daemmungfaktor, 0.75);
    groesse("ComboBox22", QStringLiteral("breit"));
    EXPECT_DOUBLE_EQ(architektur.daemmungfaktor, 1.0);
    groesse("ComboBox22", QStringLiteral("0,5"));
    const int8_t schritt = speicher.undoschritt;
    klicken({100, 300});
    klicken({400, 300});
    EXPECT_EQ(global.dritterpunkt, 1);
    klicken({250, 250});
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    const std::vector<int32_t> g = gruppen("Dämmung");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(mitglieder(g[0]), (std::vector<int>{8, 1, 1, 5, 9}));
    EXPECT_EQ(strecke(g[0] + 1), (Strecke{{100, 300}, {400, 300}}));
    EXPECT_EQ(strecke(g[0] + 2), (Strecke{{100, 280}, {400, 280}})); // 40 × 0,5 on the side of the third point
    EXPECT_EQ(stiftlesen(g[0] + 1), architektur.daemmungstift);
    ohnerest();
    // "Auswahl aller sichtbaren" > "Dämmungen" finds it.
    ausloesen("Dmmungen1");
    EXPECT_EQ(speicher.objektmarkiert[g[0]], 1);
}

// "Auswahl aller sichtbaren" > "Wände", "Türen", "Fenster" select their groups.
TEST_F(Wandwerkzeuge, AuswahlAllerWaende)
{
    wandzeichnen({100, 200}, {500, 200});
    waehlen("ToolButton168", 704);
    klicken({250, 210});
    klicken({250, 215});
    ausloesen("Wnde1");
    const int32_t wand = gruppen("Mauerlinien").front(), tuer = gruppen("Tür").front();
    EXPECT_EQ(speicher.objektmarkiert[wand], 1);
    EXPECT_EQ(speicher.objektmarkiert[tuer], 0);
    EXPECT_EQ(global.funktion, 100);
    ausloesen("Tren1");
    EXPECT_EQ(speicher.objektmarkiert[wand], 0);
    EXPECT_EQ(speicher.objektmarkiert[tuer], 1);
}

// Activating another layer intersects the walls of the layer left and of
// the layer entered; "Wände berechnen" those of every layer.
TEST_F(Wandwerkzeuge, EbenenwechselUndWaendeBerechnen)
{
    wandzeichnen({100, 200}, {300, 200});
    wandzeichnen({300, 200}, {300, 400});
    // The provisional outline of a wall put there without the engine.
    const int32_t kante = lebende(12).back();
    tliniendaten *l = recordlesen<tliniendaten>(kante);
    l->x1 += 1000;
    l->x2 += 1000;
    global.planteilnamen[2] = QStringLiteral("Ebene 2");
    Planteilaktivierenklick(2);
    EXPECT_EQ(global.aktiverplanteil, 2);
    for (int32_t i : lebende(12))
        EXPECT_LT(recordansehen<tliniendaten>(i)->x1, 1000) << i;
    // Every flag is consumed.
    for (int p = 1; p <= planteilmaximum; ++p)
        EXPECT_EQ(global.wandaenderung[p], 0) << p;
    l = recordlesen<tliniendaten>(lebende(12).back());
    l->x1 += 1000;
    ausloesen("Wndeberechnen1");
    for (int32_t i : lebende(12))
        EXPECT_LT(recordansehen<tliniendaten>(i)->x1, 1000) << i;
}

} // namespace wandwerkzeuge_test

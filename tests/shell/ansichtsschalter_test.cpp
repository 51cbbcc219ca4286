// The View menu's display and drawing-aid switches: each command keeps its
// switch, its check mark and its tool button in step and repaints; context
// help; the guide-line, grid and snap rules; normal and sheet view; the keys
// of the hidden menu "Fangen".
#include <QImage>
#include <QApplication>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/global.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/mauszeiger.h"
#include "shell/ansicht/auswahlrahmen.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/anzeige/ansichtsschalter.h"
#include "shell/fenster/fenster.h"
#include "shell/ansicht/flaechendienste.h"
#include "shell/fenster/shellzustand.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "startumgebung.h"

namespace ansichtsschalter_test {

// Fixture for the switch tests. A test writes starting values straight into the shared settings,
// fires a command through its menu item, its tool button or a key, and then compares the stored
// value with what the item, the button and the drawn image show. Because those settings live
// outside the fixture, a test has to set the values it depends on instead of trusting what an
// earlier test left.
class Ansichtsschalter : public Gemeinsamesfenster
{
protected:
    // Topics in the order they were shown. Each test gets a new fixture object, so the list starts
    // empty.
    QList<int> themen;

    void SetUp() override
    {
        // The base class has to run first, since the lines below already use fenster.
        Gemeinsamesfenster::SetUp();
        // Help requests are recorded here instead of being shown. The lambda captures this, so the
        // window may call it only while the fixture lives.
        fenster->dienste.hilfethemazeigen = [this](int thema) { themen << thema; };
        // Qt matches window shortcuts only in the active window, so without these two lines the
        // simulated key presses would not reach their commands.
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
    }
    // Looks a command up by its object name. A missing name is reported but null is still
    // returned, so calls chained onto the result need a name that exists.
    QAction *eintrag(const char *name) const
    {
        QAction *a = fenster->befehl(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // findChild searches the whole widget tree, so a button is found whichever bar holds it. The
    // same rule as for eintrag applies to the name.
    QToolButton *knopf(const char *name) const
    {
        auto *k = fenster->findChild<QToolButton *>(QString::fromLatin1(name));
        EXPECT_NE(k, nullptr) << name;
        return k;
    }
    bool markiert(const char *name) const { return eintrag(name)->isChecked(); }
    bool unten(const char *name) const { return knopf(name)->isChecked(); }
    // A pixel of a colour no redraw paints there; a repaint replaces it.
    static constexpr QRgb marke = qRgb(1, 2, 3);
    // First half of a pair: mark, run the command, then ask neugezeichnet. Without a mark set
    // beforehand neugezeichnet would return true even if nothing was drawn.
    void bildmarkieren() { fenster->ansicht().Zeichenflaeche->bildschirmbild.setPixel(3, 3, marke); }
    // The comparison is exact, so it relies on the image keeping full 8 bits per colour channel.
    bool neugezeichnet() const { return fenster->ansicht().Zeichenflaeche->bildschirmbild.pixel(3, 3) != marke; }
};

TEST_F(Ansichtsschalter, JederSchalterHaeltSchalterHakenUndKnopfGleichUndZeichnetNeu)
{
    // The loop is driven by the program's own table, so a row added there is tested here without
    // further work.
    for (const Anzeigeschalter &zeile : anzeigeschaltertabelle()) {
        SCOPED_TRACE(zeile.menue);
        *zeile.schalter = 0;
        // The mark goes in after the switch is set and before the command, so only a repaint by
        // the command itself can remove it.
        bildmarkieren();
        eintrag(zeile.menue)->trigger();
        EXPECT_EQ(*zeile.schalter, 1);
        // In a row with umgekehrt the item is ticked while the switch is 0: after this trigger the
        // switch is 1 and the tick must be gone. The button is not inverted and follows the switch
        // itself.
        EXPECT_EQ(markiert(zeile.menue), !zeile.umgekehrt);
        if (zeile.knopf)
            EXPECT_TRUE(unten(zeile.knopf));
        // Compared for equality, so a row without neuzeichnen also fails if it repaints
        // needlessly.
        EXPECT_EQ(neugezeichnet(), zeile.neuzeichnen);

        // The bar's button runs the item's command.
        if (!zeile.knopf)
            continue;
        // The first repaint may have replaced the mark, so it is set again for the click.
        bildmarkieren();
        knopf(zeile.knopf)->click();
        EXPECT_EQ(*zeile.schalter, 0);
        EXPECT_EQ(markiert(zeile.menue), zeile.umgekehrt);
        EXPECT_FALSE(unten(zeile.knopf));
        EXPECT_TRUE(neugezeichnet());
        // The Tag property carries the help topic that a click in help mode shows, so it must
        // agree with the table.
        EXPECT_EQ(knopf(zeile.knopf)->property("Tag").toInt(), zeile.hilfethema);
    }
    // A value other than 0 and 1 counts as on.
    global.flaechensichtbar = 7;
    // Flipping only the lowest bit would turn 7 into 6, which still counts as on. The command must
    // go to 0.
    Flchen1Click();
    EXPECT_EQ(global.flaechensichtbar, 0);
}

TEST_F(Ansichtsschalter, HilfemodusZeigtDasThemaStattUmzuschalten)
{
    global.flaechensichtbar = 1;
    // The switch was written directly, so the tick and the button have to be brought into line
    // before they can be checked.
    ansichtsschalterzeigen();

    // The menu item shows its topic and ends help mode.
    fenster->ToolButton50->click();
    eintrag("Flchen1")->trigger();
    EXPECT_EQ(global.flaechensichtbar, 1);
    EXPECT_TRUE(markiert("Flchen1"));
    EXPECT_FALSE(hilfemoduspruefen());

    // The button shows its Tag and leaves help mode on.
    fenster->ToolButton50->click();
    knopf("ToolButton14")->click();
    EXPECT_EQ(global.flaechensichtbar, 1);
    // A checkable button changes its own state before its click handler runs. Still being down
    // shows that the help branch put it back to match the switch.
    EXPECT_TRUE(unten("ToolButton14"));
    EXPECT_TRUE(hilfemoduspruefen());
    EXPECT_EQ(shell.hilfekontext, 10708);

    // Help mode is still on from the button click, so this item shows its topic too, and as a menu
    // item it ends the mode.
    eintrag("StiftbreitenFarben1")->trigger();
    EXPECT_EQ(themen, (QList<int>{10708, 10708, 10709}));

    // "M&arkerpunkte" has no help branch: it switches in help mode too.
    fenster->ToolButton50->click();
    global.markerpunktesichtbar = 0;
    eintrag("Markerpunkte5")->trigger();
    EXPECT_EQ(global.markerpunktesichtbar, 1);
    // Still the three topics from above: the command switched without asking for help.
    EXPECT_EQ(themen.size(), 3);
}

TEST_F(Ansichtsschalter, HilfslinienBleibenBeiGedruecktemHilfslinienknopf)
{
    // The test supplies this button itself. The window is its parent and deletes it.
    auto *hilfslinienknopf = new QToolButton(fenster.get());
    // Object names are case-sensitive, and this one is spelled with a small b, unlike the other
    // buttons.
    hilfslinienknopf->setObjectName(QStringLiteral("Toolbutton160"));
    hilfslinienknopf->setCheckable(true);
    hilfslinienknopf->setChecked(true);
    global.hilfsliniensichtbar = 1;
    eintrag("Hilfslinien2")->trigger();
    EXPECT_EQ(global.hilfsliniensichtbar, 1);
    knopf("ToolButton12")->click();
    EXPECT_EQ(global.hilfsliniensichtbar, 1);
    // The click flipped the button on its own, so the refused command must press it down again.
    EXPECT_TRUE(unten("ToolButton12"));
    // F7 ("Hilfslinie") hides them anyway.
    QTest::keyClick(fenster.get(), Qt::Key_F7);
    EXPECT_EQ(global.hilfsliniensichtbar, 0);
    EXPECT_FALSE(markiert("Hilfslinien2"));
    EXPECT_FALSE(unten("ToolButton12"));
}

TEST_F(Ansichtsschalter, RasterUeberDemBildBehaeltRahmenUndPunktmarken)
{
    global.zoomfaktor = 1.0;
    speicher.ursprungx = 0;
    speicher.ursprungy = 0;
    flaeche.schnellerrefresh = 1;
    global.rastersichtbar = 0;
    // Draws the picture without grid or marks first, so that both images start from a known state.
    fenster->ansicht().Figurzeichnen();
    // Point marks at one point, shown as a selection tool shows them.
    global.griffpunktanzahl = 1;
    griffpunkte.x[1] = 100;
    griffpunkte.y[1] = 80;
    global.rahmensichtbar = 1;
    // The marks must be on screen before the grid is switched on, because the test asks whether
    // they survive that.
    punktmarkenzeichnen();

    QTest::keyClick(fenster.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(global.rastersichtbar, 1);
    EXPECT_EQ(global.markensichtbar, 1);
    // The grid lies under the marks in the back buffer; the marks are shown.
    const QImage danach = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy(90, 70, 21, 21);
    const QImage puffer = fenster->ansicht().hintergrundbild.copy(90, 70, 21, 21);
    // The images would be equal if the marks had been lost from the screen or had been drawn into
    // the back buffer. Only a difference shows marks lying on top.
    EXPECT_NE(danach, puffer);
}

TEST_F(Ansichtsschalter, RasterUndWinkelrasterSchliessenSichAus)
{
    zeichenhilfeneinstellungen.winkelraster = 1;
    global.rastersichtbar = 0;
    // Switching this grid on has to clear winkelraster, and both buttons must show the change
    // although only one command ran.
    QTest::keyClick(fenster.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(global.rastersichtbar, 1);
    EXPECT_EQ(zeichenhilfeneinstellungen.winkelraster, 0);
    EXPECT_TRUE(markiert("Raster3"));
    EXPECT_TRUE(unten("ToolButton11"));
    EXPECT_FALSE(unten("ToolButton185"));

    bildmarkieren();
    // The same exclusion in the other direction, this time through the button.
    knopf("ToolButton185")->click();
    EXPECT_EQ(zeichenhilfeneinstellungen.winkelraster, 1);
    EXPECT_EQ(global.rastersichtbar, 0);
    EXPECT_FALSE(markiert("Raster3"));
    EXPECT_FALSE(unten("ToolButton11"));
    EXPECT_TRUE(unten("ToolButton185"));
    EXPECT_TRUE(neugezeichnet());

    // Ctrl+W only toggles the angular grid.
    global.rastersichtbar = 1;
    // Writing rastersichtbar directly leaves both grids on, a state the commands above avoid.
    // Ctrl+W takes winkelraster from 1 to 0 and must not touch the other grid.
    QTest::keyClick(fenster.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(zeichenhilfeneinstellungen.winkelraster, 0);
    EXPECT_FALSE(unten("ToolButton185"));
    EXPECT_EQ(global.rastersichtbar, 1);

    // The grid button, and switching the grid off repaints.
    bildmarkieren();
    knopf("ToolButton11")->click();
    EXPECT_EQ(global.rastersichtbar, 0);
    EXPECT_TRUE(neugezeichnet());
}

// The snap buttons are usable only if fangaktiv is on and at least one of the three ranges is
// chosen. The test walks through on without a range, off with a range, and on with a range.
TEST_F(Ansichtsschalter, FangenNurMitGewaehltemFangbereich)
{
    auto &z = zeichenhilfeneinstellungen;
    z.fangaktiv = 0;
    z.fangenafap = z.fangensfap = z.fangensfsp = 0;
    QTest::keyClick(fenster.get(), Qt::Key_F3);
    // The switch itself turns on even with no range chosen; only the buttons stay disabled.
    EXPECT_EQ(z.fangaktiv, 1);
    for (const char *name : fangenbuttonnamen)
        EXPECT_FALSE(knopf(name)->isEnabled()) << name;

    z.fangensfsp = 1;
    Fangeneinaus1Click();
    EXPECT_EQ(z.fangaktiv, 0);
    for (const char *name : fangenbuttonnamen)
        EXPECT_FALSE(knopf(name)->isEnabled()) << name;
    Fangeneinaus1Click();
    for (const char *name : fangenbuttonnamen)
        EXPECT_TRUE(knopf(name)->isEnabled()) << name;

    // Each snap button toggles its own kind; in help mode it shows its topic.
    zeichenhilfeneinstellungen.fangenbuttonsunten.fill(0);
    // A disabled button ignores click(), so this works only because the steps above left the
    // buttons enabled.
    knopf("ToolButton46")->click();
    // ToolButton46 stands for index 5, the sixth entry; its neighbours must stay 0.
    EXPECT_EQ(zeichenhilfeneinstellungen.fangenbuttonsunten, (std::array<uint8_t, 9>{0, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_TRUE(unten("ToolButton46"));
    fenster->ToolButton50->click();
    knopf("ToolButton46")->click();
    EXPECT_EQ(zeichenhilfeneinstellungen.fangenbuttonsunten[5], 1);
    // The click released the button by itself, so the help branch has to press it again to match
    // the stored 1.
    EXPECT_TRUE(unten("ToolButton46"));
    EXPECT_EQ(themen, QList<int>{507});
}

TEST_F(Ansichtsschalter, NormalansichtUndBlattansicht)
{
    global.layoutansicht = 0;
    QTest::keyClick(fenster.get(), Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(global.layoutansicht, 1);
    EXPECT_TRUE(markiert("Layoutansicht1"));
    EXPECT_FALSE(markiert("Normalansicht1"));
    EXPECT_TRUE(fenster->komponenteaktiv(QStringLiteral("GesamtesBlatt1")));
    // Home moves between the two items. If both held it at once, Qt would treat the key as
    // ambiguous and trigger neither.
    EXPECT_EQ(eintrag("GesamtesBlatt1")->shortcut(), QKeySequence(Qt::Key_Home));
    EXPECT_TRUE(eintrag("GesamteZeichnung2")->shortcut().isEmpty());
    EXPECT_TRUE(fenster->komponenteaktiv(QStringLiteral("Bltter1")));

    bildmarkieren();
    eintrag("Normalansicht1")->trigger();
    EXPECT_EQ(global.layoutansicht, 0);
    EXPECT_TRUE(markiert("Normalansicht1"));
    EXPECT_FALSE(markiert("Layoutansicht1"));
    EXPECT_FALSE(fenster->komponenteaktiv(QStringLiteral("GesamtesBlatt1")));
    EXPECT_TRUE(eintrag("GesamtesBlatt1")->shortcut().isEmpty());
    EXPECT_EQ(eintrag("GesamteZeichnung2")->shortcut(), QKeySequence(Qt::Key_Home));
    EXPECT_FALSE(fenster->komponenteaktiv(QStringLiteral("Bltter1")));
    EXPECT_TRUE(neugezeichnet());
    // "&Normalansicht" again stays in the normal view.
    eintrag("Normalansicht1")->trigger();
    // The command sets the view instead of toggling it, so a repeat must not lead to the sheet
    // view.
    EXPECT_EQ(global.layoutansicht, 0);
    EXPECT_TRUE(markiert("Normalansicht1"));

    // The flow-text editor takes the keys of both items away; giving them
    // back follows the view the window is in.
    for (const uint8_t blatt : {0, 1}) {
        SCOPED_TRACE(blatt);
        global.layoutansicht = blatt;
        // menuaus clears both keys in either view. menuein then reads layoutansicht: with 0 the
        // drawing item gets a key back, with 1 the sheet item does.
        fenster->menuaus();
        EXPECT_TRUE(eintrag("GesamtesBlatt1")->shortcut().isEmpty());
        EXPECT_TRUE(eintrag("GesamteZeichnung2")->shortcut().isEmpty());
        fenster->menuein();
        EXPECT_EQ(eintrag("GesamtesBlatt1")->shortcut().isEmpty(), blatt == 0);
        EXPECT_EQ(eintrag("GesamteZeichnung2")->shortcut().isEmpty(), blatt == 1);
    }
}

TEST_F(Ansichtsschalter, ZeichenhilfenUndKoordinatenanzeige)
{
    const struct
    {
        const char *name;
        uint8_t anzeige;
    } koordinaten[] = {{"polar1", 2}, {"Keine1", 0}, {"kar1", 1}};
    for (const auto &k : koordinaten) {
        eintrag(k.name)->trigger();
        EXPECT_EQ(zeichenhilfeneinstellungen.koordinatenanzeige, k.anzeige);
        // The three items exclude each other: after polar1 the value is 2, and only polar1 may be
        // ticked.
        for (const auto &andere : koordinaten)
            EXPECT_EQ(markiert(andere.name), andere.anzeige == k.anzeige) << k.name << " " << andere.name;
    }

    global.linealsichtbar = 0;
    QTest::keyClick(fenster.get(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(global.linealsichtbar, 1);
    EXPECT_TRUE(markiert("Lineal1"));
    EXPECT_TRUE(unten("ToolButton10"));
    knopf("ToolButton10")->click();
    EXPECT_EQ(global.linealsichtbar, 0);
    EXPECT_FALSE(markiert("Lineal1"));

    zeichenhilfeneinstellungen.fadenkreuzanzeigen = 1;
    // F6 runs Fadenkreuz2 from the hidden menu, yet the tick of Fadenkreuz1 must follow, since
    // both work on one switch.
    QTest::keyClick(fenster.get(), Qt::Key_F6);
    EXPECT_EQ(zeichenhilfeneinstellungen.fadenkreuzanzeigen, 0);
    EXPECT_FALSE(markiert("Fadenkreuz1"));
    eintrag("Fadenkreuz1")->trigger();
    EXPECT_EQ(zeichenhilfeneinstellungen.fadenkreuzanzeigen, 1);
    EXPECT_TRUE(markiert("Fadenkreuz1"));
}

TEST_F(Ansichtsschalter, F6ImCursormodusZeigtOderVerbirgtDenZeigerSofort)
{
    global.funktion = 1;
    zeichenhilfeneinstellungen.fadenkreuzanzeigen = 1;
    // The counter is below zero while the pointer is hidden. The starting value is kept because
    // every hide must later be matched by exactly one show.
    const int gezeigt = mauszeigerzaehler();
    fenster->ansicht().cursorclip(true);
    ASSERT_LT(mauszeigerzaehler(), 0);

    // Off: the pointer comes back, the cursor mode goes on.
    QTest::keyClick(fenster.get(), Qt::Key_F6);
    EXPECT_EQ(zeichenhilfeneinstellungen.fadenkreuzanzeigen, 0);
    // Checked against the exact starting value: one show too many would also make the pointer
    // visible, but would stop a later hide from working.
    EXPECT_EQ(mauszeigerzaehler(), gezeigt);
    EXPECT_EQ(flaeche.cursormodus, 1);
    // On again: hidden again, still in cursor mode; leaving shows it once.
    QTest::keyClick(fenster.get(), Qt::Key_F6);
    EXPECT_EQ(zeichenhilfeneinstellungen.fadenkreuzanzeigen, 1);
    EXPECT_LT(mauszeigerzaehler(), 0);
    EXPECT_EQ(flaeche.cursormodus, 1);
    fenster->ansicht().cursorclip(false);
    EXPECT_EQ(mauszeigerzaehler(), gezeigt);

    // Outside the cursor mode F6 only switches the option.
    QTest::keyClick(fenster.get(), Qt::Key_F6);
    // Two presses bring the option back to 1, and the counter must not have drifted.
    QTest::keyClick(fenster.get(), Qt::Key_F6);
    EXPECT_EQ(mauszeigerzaehler(), gezeigt);
    EXPECT_EQ(flaeche.cursormodus, 0);
}

TEST_F(Ansichtsschalter, ReferenzpunktGenauSichtbarWennEingeschaltet)
{
    global.zoomfaktor = 1.0;
    speicher.ursprungx = 0;
    speicher.ursprungy = 0;
    global.cursorx = 40;
    global.cursory = 30;
    zeichenhilfeneinstellungen.referenzpunktfarbe = 3;
    ohnezeichenhilfen();
    fenster->ansicht().Figurzeichnen();
    // Samples the back buffer three pixels left of and above the cursor: (40, 30) gives (37, 27),
    // which is black while the cross is drawn.
    const auto kreuzsichtbar = [this] { return fenster->ansicht().hintergrundbild.pixel(37, 27) == qRgb(0, 0, 0); };
    // Drawing the cross a second time erases it, so each case has to start without one. Case 0
    // ends with the cross shown and erases it below; case 1 draws it first and the command erases
    // it. The last 0 repeats the first case after both.
    for (const uint8_t vorher : {0, 1, 0}) {
        zeichenhilfeneinstellungen.referenzpunktanzeigen = vorher;
        if (vorher)
            fangkreuzzeichnen(); // shown as the switch says
        eintrag("Referenzpunkt1")->trigger();
        EXPECT_EQ(zeichenhilfeneinstellungen.referenzpunktanzeigen, !vorher);
        EXPECT_EQ(markiert("Referenzpunkt1"), !vorher);
        EXPECT_EQ(kreuzsichtbar(), !vorher);
        if (!vorher)
            fangkreuzzeichnen(); // erased again for the next case
    }
}

TEST_F(Ansichtsschalter, BeschriftungenTastenUndMenues)
{
    const struct
    {
        // A key after a tab in the caption is only text. Hilfslinien2 displays F7 but has no
        // shortcut, because the real one sits on Hilfslinie1, and two actions with one key would
        // block each other.
        const char *name, *beschriftung, *kurzbefehl, *eltern;
    } faelle[] = {
        {"Hilfslinien2", "&Hilfslinien\tF7", "", "SichtbareElemente1"},
        {"Details1", "S&ymbole ", "", "SichtbareElemente1"},
        {"StiftbreitenFarben1", "Stiftbrei&ten && Farben", "", "Anzeige1"},
        {"Kommentare1", "Kommentare", "", "Anzeige1"},
        {"Layoutansicht1", "&Blatt darstellen", "Ctrl+Alt+B", "Anzeige1"},
        {"Raster3", "&Raster", "Ctrl+R", "Zeichenhilfen1"},
        {"Lineal1", "&Lineal", "Ctrl+L", "Zeichenhilfen1"},
        {"Fadenkreuz1", "&Fadenkreuz\tF6", "", "Zeichenhilfen1"},
        {"kar1", "&Kartesisch", "", "Koordinaten1"},
        {"Bildschirmrefresh1", "Bildschirmrefresh", "F5", "Fangen1"},
        {"Winkelraster1", "Winkelraster", "Ctrl+W", "Fangen1"},
        {"Fadenkreuz2", "Fadenkreuz", "F6", "Fangen1"},
        {"Fangeneinaus1", "Fangen ein/aus", "F3", "Fangen1"},
        {"Hilfslinie1", "Hilfslinie", "F7", "Fangen1"},
        {"NchstesObjektsuchen1", "Nächstes Objekt suchen", "F9", "Fangen1"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        QAction *a = eintrag(f.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(f.beschriftung));
        // An empty string gives an empty key sequence, so rows without a shortcut also check that
        // none is set.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(f.kurzbefehl)));
        EXPECT_EQ(qobject_cast<QMenu *>(a->parent())->objectName(), QString::fromLatin1(f.eltern));
        // Being a menu's child does not put an action into that menu, so its list is checked as
        // well.
        EXPECT_TRUE(qobject_cast<QMenu *>(a->parent())->actions().contains(a));
    }
    // "Fangen" is never shown.
    EXPECT_FALSE(fenster->menuBar()->actions().contains(
        fenster->menuBar()->findChild<QMenu *>(QStringLiteral("Fangen1"))->menuAction()));

    // F5 repaints the whole drawing.
    global.teilbild = 1;
    bildmarkieren();
    // teilbild starts at 1 so that the reset to 0 can be seen.
    QTest::keyClick(fenster.get(), Qt::Key_F5);
    EXPECT_EQ(global.teilbild, 0);
    EXPECT_TRUE(neugezeichnet());
}

// "Symbolleiste" folds the row of tool bars away and the drawing area moves
// up into its room; a second click brings both back. In help mode it shows
// its topic.
TEST_F(Ansichtsschalter, SymbolleisteFaltetDieLeistenzeile)
{
    auto *ebenenleiste = fenster->findChild<QWidget *>(QStringLiteral("Ebenenleiste"));
    ASSERT_NE(ebenenleiste, nullptr);
    QAction *symbolleiste = eintrag("Symbolleiste1");
    ASSERT_NE(symbolleiste, nullptr);
    EXPECT_EQ(symbolleiste->text(), QStringLiteral("Symbolleiste"));
    EXPECT_EQ(qobject_cast<QMenu *>(symbolleiste->parent())->objectName(), QStringLiteral("Anzeige1"));
    EXPECT_TRUE(symbolleiste->isChecked());
    // Layout changes are only posted, so they are delivered before the position is read; otherwise
    // the old height would come back.
    const auto flaechenoben = [this] {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        return fenster->ansicht().Zeichenflaeche->mapTo(fenster.get(), QPoint(0, 0)).y();
    };
    const int oben = flaechenoben();
    const int hoehe = ebenenleiste->height();
    // Folded means a height of at most 1 below, so the bar must start taller for the test to prove
    // anything.
    ASSERT_GT(hoehe, 1);

    symbolleiste->trigger();
    EXPECT_FALSE(symbolleiste->isChecked());
    // One pixel of the row may remain: with oben 120 and hoehe 30, the area must start at 91 or
    // higher up.
    EXPECT_LE(flaechenoben(), oben - hoehe + 1);
    EXPECT_LE(ebenenleiste->height(), 1);

    symbolleiste->trigger();
    EXPECT_TRUE(symbolleiste->isChecked());
    EXPECT_EQ(flaechenoben(), oben);
    EXPECT_EQ(ebenenleiste->height(), hoehe);

    // Help mode is entered here by pressing the button down directly, without a click.
    knopf("ToolButton50")->setChecked(true);
    symbolleiste->trigger();
    EXPECT_EQ(themen, QList<int>{10715});
    // Triggering flips a checkable action before its handler runs, so the help branch must have
    // restored the tick.
    EXPECT_TRUE(symbolleiste->isChecked());
    EXPECT_EQ(flaechenoben(), oben);
}

TEST_F(Ansichtsschalter, F9WaehltDasNaechsteObjektDerTrefferliste)
{
    // Three hits of the last pick under the cursor: entries 2, 1 and 2 again.
    speicher.objektanzahl = 0;
    undoschrittanlegen();
    Zeichnungsbau::linie({10, 10}, {100, 10});
    Zeichnungsbau::linie({10, 10}, {10, 100});
    // The list is used from index 1 and holds object numbers, here in the reverse of the drawing
    // order, so following the list differs from simply counting through the objects.
    objektsuche.trefferliste[1] = 2;
    objektsuche.trefferliste[2] = 1;
    objektsuche.trefferanzahl = 3;
    objektsuche.trefferposition = 1;
    // Only two entries are filled, so the third press has to come back to object 2.
    for (const int32_t erwartet : {2, 1, 2}) {
        QTest::keyClick(fenster.get(), Qt::Key_F9);
        EXPECT_EQ(global.gewaehltesobjekt, erwartet);
        EXPECT_EQ(speicher.objektmarkiert[erwartet], 1);
        // 3 - erwartet names the other line, 2 for 1 and 1 for 2: the previous selection must be
        // cleared, not added to.
        EXPECT_EQ(speicher.objektmarkiert[3 - erwartet], 0);
    }
}

} // namespace ansichtsschalter_test

// Sheets and stored views on the real main window: the menu "Blätter" (new,
// activate, edit, delete a sheet, with the drawing moving to the chosen
// sheet), the sheet panel, the views tab bar, and the view manager (F4,
// define, show, rename, delete, move rows, its stored placement).
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "files/einstellungsdatei.h"
#include "files/projektoptionen.h"
#include "files/registrierung.h"
#include "gemeinsam/warten.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/blaetter.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "shell/ebenen/blaetter.h"
#include "shell/ebenen/ansichtenmanager.h"
#include "shell/fenster/fenster.h"
#include "shell/startumgebung.h"

namespace {

// Sheet tests on the shared main window. Sheets are created through the menu command with a
// scripted dialog; the sheet panel is compared after auffrischen(), because it follows the sheet
// state at the refresh and not at once.
class BlaetterTest : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
    }

    // The sheet dialog's answer: the name, the format button, then OK.
    static Formskript::Antwort blattdialog(const QString &name, const char *format)
    {
        // The answer runs later, when the command opens the dialog, so the name is captured by
        // value. Of the format only the pointer is copied; the callers pass string literals, which
        // stay valid.
        return [name, format](QDialog &form) {
            // With the result preset to rejected, an accepted dialog can come only from the click
            // on Button1. If the form refuses the input, the command sees a cancel.
            form.setResult(QDialog::Rejected);
            form.show();
            form.findChild<QLineEdit *>(QStringLiteral("Edit4"))->setText(name);
            // A null format leaves the dialog's own choice of size in place.
            if (format)
                form.findChild<QRadioButton *>(QString::fromLatin1(format))->click();
            form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
            form.hide();
            return form.result();
        };
    }
    void neuesblatt(const QString &name, const char *format)
    {
        Formskript formen{blattdialog(name, format)};
        ausloesen("NeuesBlatt1");
        // Exactly one dialog must have been opened; otherwise the scripted answer was not used as
        // intended.
        ASSERT_EQ(formen.formen().size(), 1);
    }
    // The window's command-state refresh (Timer6), which shows the sheet panel.
    void auffrischen() { fenster->Timer6Timer(); }
    // The sheet panel stands in the layer bar.
    bool blattpanelsichtbar()
    {
        // isHidden() asks for the widget's own state. isVisible() would also be false when just a
        // parent of the panel is hidden.
        return !fenster->findChild<QWidget *>(QStringLiteral("Blattpanel"))->isHidden();
    }
    QAction *eintrag(int blatt) { return fenster->befehl(QStringLiteral("Blatt%1").arg(blatt)); }
    QString feld(const char *name) { return fenster->findChild<QLineEdit *>(QString::fromLatin1(name))->text(); }
    QString beschriftung(const char *name) { return fenster->findChild<QLabel *>(QString::fromLatin1(name))->text(); }
    static Punkt anfang(int32_t linie)
    {
        // Read afresh at each call, so calls before and after a sheet change give the line's old
        // and new position.
        const tliniendaten *l = linienrecordlesen(linie);
        return {l->x1, l->y1};
    }
};

TEST_F(BlaetterTest, NeuesBlattWirdAktivUndZeigtMenueUndBlattleiste)
{
    EXPECT_EQ(global.blattanzahl, 1);
    // With a single sheet there is nothing to choose or delete: its menu entry is hidden and the
    // delete command is off.
    EXPECT_FALSE(eintrag(1)->isVisible());
    EXPECT_FALSE(fenster->befehl(QStringLiteral("AktuellesBlattlschen1"))->isEnabled());

    neuesblatt(QStringLiteral("Schnitt"), "RadioButton8"); // A3 landscape

    EXPECT_EQ(global.blattanzahl, 2);
    EXPECT_EQ(global.aktuellesblatt, 2);
    EXPECT_EQ(global.blattnamen[2], QStringLiteral("Schnitt"));
    // A new sheet is placed at the centre position for its size, here 420 x 297.
    EXPECT_EQ(global.blatttabelle[2], (tblattdaten{blattmittex(420), blattmittey(297), 420, 297}));
    EXPECT_EQ(global.blattmodus, 0);
    EXPECT_EQ(speicher.geaendert, 1);
    EXPECT_TRUE(eintrag(1)->isVisible());
    EXPECT_TRUE(eintrag(2)->isVisible());
    EXPECT_TRUE(eintrag(2)->isChecked());
    EXPECT_FALSE(eintrag(1)->isChecked());
    // The menu and the panel write the same sheet differently: five spaces and " * " here, two
    // spaces, "*" and "mm" in the panel below.
    EXPECT_EQ(eintrag(2)->text(), QStringLiteral("Schnitt     420 * 297"));
    EXPECT_TRUE(fenster->befehl(QStringLiteral("AktuellesBlattlschen1"))->isEnabled());
    auffrischen();
    EXPECT_TRUE(blattpanelsichtbar());
    EXPECT_EQ(feld("Edit2"), QStringLiteral("2"));
    EXPECT_EQ(beschriftung("Label74"), QStringLiteral("/ 2"));
    EXPECT_EQ(fenster->ansicht().Panel24->text(), QStringLiteral("Schnitt  420*297 mm"));

    // Cancelled: nothing is added.
    {
        Formskript formen{Formskript::ergebnis(QDialog::Rejected)};
        ausloesen("NeuesBlatt1");
    }
    EXPECT_EQ(global.blattanzahl, 2);
}

TEST_F(BlaetterTest, BlattwechselVerschiebtDieZeichnungZurBlattmitte)
{
    neuesblatt(QStringLiteral("Detail"), "RadioButton6"); // A4 landscape
    // The first sheet lies elsewhere on the working area (dragged there).
    global.blatttabelle[1].x += 1000;
    global.blatttabelle[1].y += 500;
    // Copies, not references: the table entries themselves are shifted by the change of sheet, and
    // the old values are needed for the expected ones.
    const tblattdaten erstes = global.blatttabelle[1];
    const tblattdaten zweites = global.blatttabelle[2];
    speicher.undoschritt = 1;
    const int32_t linie = Zeichnungsbau::linie({5000, 5000}, {5100, 5050});
    const double nullx = global.nullpunktx, nully = global.nullpunkty;
    // A stored view belongs to the things that must move along; slot 3 stands for it here.
    ansichtstabelle.ansichtsnamen[3] = QStringLiteral("EG");
    ansichtstabelle.ansichten[3].ursprungx = 4000;
    ansichtstabelle.ansichten[3].ursprungy = 4100;

    eintrag(1)->trigger();

    // The shift is the distance of sheet 1 from the place of a centred sheet. Sheet, drawing, zero
    // point and view origin are expected to move by the same (dx, dy), so their positions relative
    // to each other stay the same.
    const int32_t dx = erstes.x - blattmittex(erstes.breite);
    const int32_t dy = erstes.y - blattmittey(erstes.hoehe);
    // If the sheet were centred already, dx would be 0 and the checks below would hold without any
    // movement.
    ASSERT_NE(dx, 0);
    EXPECT_EQ(global.aktuellesblatt, 1);
    EXPECT_TRUE(eintrag(1)->isChecked());
    EXPECT_FALSE(eintrag(2)->isChecked());
    EXPECT_EQ(anfang(linie), (Punkt{5000.0 - dx, 5000.0 - dy}));
    EXPECT_EQ(global.blatttabelle[1].x, blattmittex(erstes.breite));
    EXPECT_EQ(global.blatttabelle[1].y, blattmittey(erstes.hoehe));
    // The sheet that is not chosen moves too. It keeps its distance from sheet 1, which is what
    // makes the way back exact.
    EXPECT_EQ(global.blatttabelle[2].x, zweites.x - dx);
    EXPECT_EQ(global.blatttabelle[2].y, zweites.y - dy);
    EXPECT_EQ(global.blattx, global.blatttabelle[1].x);
    EXPECT_EQ(global.nullpunktx, nullx - dx);
    EXPECT_EQ(global.nullpunkty, nully - dy);
    EXPECT_EQ(ansichtstabelle.ansichten[3].ursprungx, 4000 - dx);
    auffrischen();
    EXPECT_EQ(feld("Edit2"), QStringLiteral("1"));

    // Back to the second sheet by the panel's button: the drawing returns.
    fenster->findChild<QToolButton *>(QStringLiteral("SpeedButton64"))->click();
    EXPECT_EQ(global.aktuellesblatt, 2);
    // Sheet 2 was centred at the start, so activating it takes back exactly the shift made before,
    // and the line is at (5000, 5000) again.
    EXPECT_EQ(anfang(linie), (Punkt{5000.0, 5000.0}));
    EXPECT_EQ(global.blatttabelle[2], zweites);

    // Activating the centred sheet again moves nothing.
    eintrag(2)->trigger();
    EXPECT_EQ(anfang(linie), (Punkt{5000.0, 5000.0}));
}

TEST_F(BlaetterTest, BlattnummerImFeldWechseltNurGueltigeBlaetter)
{
    neuesblatt(QStringLiteral("Zwei"), "RadioButton6");
    neuesblatt(QStringLiteral("Drei"), "RadioButton8");
    auto *nummer = fenster->findChild<QLineEdit *>(QStringLiteral("Edit2"));
    // With three sheets 0 and 9 are out of range, 3 is the current sheet and the other two are not
    // numbers. None of them may change the sheet.
    for (const char *text : {"0", "9", "3", "abc", " "}) {
        nummer->setText(QString::fromLatin1(text));
        EXPECT_EQ(global.aktuellesblatt, 3) << text;
    }
    // A valid number takes effect as soon as the text is set, without leaving the field.
    nummer->setText(QStringLiteral("1"));
    EXPECT_EQ(global.aktuellesblatt, 1);
    auffrischen();
    // Sheet 1 has no predecessor, so the back button is off, while two sheets still follow it.
    EXPECT_FALSE(fenster->findChild<QToolButton *>(QStringLiteral("SpeedButton63"))->isEnabled());
    EXPECT_TRUE(fenster->findChild<QToolButton *>(QStringLiteral("SpeedButton64"))->isEnabled());
    nummer->setText(QStringLiteral("x"));
    // Leaving the field replaces an unusable entry by the number of the current sheet.
    Edit2Exit();
    EXPECT_EQ(nummer->text(), QStringLiteral("1"));
}

// The sheet panel reads the sheet state at the command-state refresh,
// whoever changed it (a macro, a loaded plan, the sheet code): number,
// count, its visibility, the commands of the current sheet and the two
// neighbour buttons. A number being typed stays while the sheet is the same.
TEST_F(BlaetterTest, BlattpanelFolgtDemBlattzustand)
{
    auto *nummer = fenster->findChild<QLineEdit *>(QStringLiteral("Edit2"));
    auto *zurueck = fenster->findChild<QToolButton *>(QStringLiteral("SpeedButton63"));
    auto *vor = fenster->findChild<QToolButton *>(QStringLiteral("SpeedButton64"));
    ASSERT_TRUE(nummer && zurueck && vor);
    struct Fall
    {
        int32_t blatt, anzahl;
    };
    // A middle sheet, the last one, the first of two and a single one: together they cover both
    // neighbour buttons on and off and the panel shown and hidden.
    for (const Fall f : {Fall{2, 3}, Fall{3, 3}, Fall{1, 2}, Fall{1, 1}}) {
        // The trace shows both numbers as one: sheet 2 of 3 appears as 23.
        SCOPED_TRACE(f.blatt * 10 + f.anzahl);
        // The state is written directly, past the sheet code, so nothing but the refresh can bring
        // the panel up to date.
        global.aktuellesblatt = f.blatt;
        global.blattanzahl = f.anzahl;
        for (int n = 1; n <= f.anzahl; ++n)
            global.blattnamen[n] = QStringLiteral("Blatt %1").arg(n);
        auffrischen();
        EXPECT_EQ(nummer->text(), QString::number(f.blatt));
        EXPECT_EQ(beschriftung("Label74"), QStringLiteral("/ %1").arg(f.anzahl));
        EXPECT_EQ(blattpanelsichtbar(), f.anzahl > 1);
        for (const char *name : {"AktuellesBlatt1", "AktuellesBlattlschen1", "AktuellesBlattbearbeiten1"})
            EXPECT_EQ(fenster->komponenteaktiv(QString::fromLatin1(name)), f.anzahl > 1) << name;
        EXPECT_EQ(zurueck->isEnabled(), f.blatt > 1);
        EXPECT_EQ(vor->isEnabled(), f.blatt < f.anzahl);
    }

    // The commands a sheet operation enabled go off again with one sheet.
    meldewege().blattmenue->blattbefehleaktivieren();
    // ASSERT makes sure the command really was enabled despite the single sheet; only then does
    // the check after the refresh show that it is switched off.
    ASSERT_TRUE(fenster->befehl(QStringLiteral("AktuellesBlattlschen1"))->isEnabled());
    auffrischen();
    EXPECT_FALSE(fenster->befehl(QStringLiteral("AktuellesBlattlschen1"))->isEnabled());

    // A number not yet taken stays in the field until the sheet changes.
    global.blattanzahl = 2;
    auffrischen();
    nummer->setText(QStringLiteral("9"));
    EXPECT_EQ(global.aktuellesblatt, 1);
    auffrischen();
    EXPECT_EQ(nummer->text(), QStringLiteral("9"));
    // Once the current sheet differs from the one shown, the refresh overwrites the typed 9 with
    // the real number.
    global.aktuellesblatt = 2;
    auffrischen();
    EXPECT_EQ(nummer->text(), QStringLiteral("2"));
}

TEST_F(BlaetterTest, BlattpanelStehtInDerEbenenleiste)
{
    auto *panel = fenster->findChild<QWidget *>(QStringLiteral("Blattpanel"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->parentWidget(), nullptr);
    EXPECT_EQ(panel->parentWidget()->objectName(), QStringLiteral("Panel3"));
    // indexOf() gives -1 for a widget that is not in the layout. A panel that merely had Panel3 as
    // its parent would not be placed by the bar.
    EXPECT_GE(panel->parentWidget()->layout()->indexOf(panel), 0);
    EXPECT_FALSE(blattpanelsichtbar());
    neuesblatt(QStringLiteral("Zwei"), "RadioButton6");
    auffrischen();
    EXPECT_TRUE(blattpanelsichtbar());
    // Asks whether the panel would be shown if its parent were, so the check does not depend on
    // the state of the bar itself.
    EXPECT_TRUE(panel->isVisibleTo(panel->parentWidget()));
}

TEST_F(BlaetterTest, KlickAufDasBlattpanelBearbeitetDasAktiveBlatt)
{
    neuesblatt(QStringLiteral("Alt"), "RadioButton6");
    {
        Formskript formen{blattdialog(QStringLiteral("Neu"), "RadioButton5")}; // A4 portrait
        QTest::mouseClick(fenster->ansicht().Panel24, Qt::LeftButton);
        EXPECT_EQ(formen.formen().size(), 1);
    }
    EXPECT_EQ(global.blattnamen[2], QStringLiteral("Neu"));
    // The size changes from landscape to portrait, and the sheet is centred anew for its new width
    // and height.
    EXPECT_EQ(global.blatttabelle[2], (tblattdaten{blattmittex(210), blattmittey(297), 210, 297}));
    EXPECT_EQ(fenster->ansicht().Panel24->text(), QStringLiteral("Neu  210*297 mm"));
    // Another button opens nothing.
    {
        Formskript formen;
        QTest::mouseClick(fenster->ansicht().Panel24, Qt::RightButton);
        EXPECT_TRUE(formen.formen().isEmpty());
    }
}

TEST_F(BlaetterTest, BearbeitenBenenntDasAktiveBlattUm)
{
    neuesblatt(QStringLiteral("Alt"), "RadioButton6");
    {
        Formskript formen{blattdialog(QStringLiteral("Neu"), "RadioButton5")}; // A4 portrait
        // The menu command leads to the same dialog as the click on the panel; here the menu text
        // has to follow as well.
        ausloesen("AktuellesBlattbearbeiten1");
    }
    EXPECT_EQ(global.blattnamen[2], QStringLiteral("Neu"));
    EXPECT_EQ(global.blatttabelle[2], (tblattdaten{blattmittex(210), blattmittey(297), 210, 297}));
    EXPECT_EQ(eintrag(2)->text(), QStringLiteral("Neu     210 * 297"));
    EXPECT_EQ(fenster->ansicht().Panel24->text(), QStringLiteral("Neu  210*297 mm"));
    EXPECT_EQ(global.blattmodus, 0);

    // Cancelled: the name stays.
    {
        Formskript formen{Formskript::ergebnis(QDialog::Rejected)};
        ausloesen("AktuellesBlattbearbeiten1");
    }
    EXPECT_EQ(global.blattnamen[2], QStringLiteral("Neu"));
}

TEST_F(BlaetterTest, LoeschenFragtBeiVerwendetemBlattUndRuecktDieAnsichtenNach)
{
    neuesblatt(QStringLiteral("Zwei"), "RadioButton6");
    neuesblatt(QStringLiteral("Drei"), "RadioButton8");
    eintrag(2)->trigger();
    ansichtstabelle.ansichtsnamen[1] = QStringLiteral("auf zwei");
    // View 1 uses the sheet to be deleted, view 2 the one behind it. After the deletion the two
    // are corrected in different ways.
    ansichtstabelle.ansichten[1].blatt = 2;
    ansichtstabelle.ansichtsnamen[2] = QStringLiteral("auf drei");
    ansichtstabelle.ansichten[2].blatt = 3;

    {
        // Answering no must leave the three sheets as they are.
        Meldungsskript meldungen{KnopfNein};
        ausloesen("AktuellesBlattlschen1");
        EXPECT_EQ(meldungen.texte(),
                  QStringList{QStringLiteral("Das Blatt wird in einer Ansicht verwendet, trotzdem löschen?")});
    }
    EXPECT_EQ(global.blattanzahl, 3);

    {
        Meldungsskript meldungen{KnopfJa};
        ausloesen("AktuellesBlattlschen1");
    }
    EXPECT_EQ(global.blattanzahl, 2);
    // The current number stays 2, but the sheet behind it is now "Drei", which has moved up from
    // 3.
    EXPECT_EQ(global.aktuellesblatt, 2);
    EXPECT_EQ(global.blattnamen[2], QStringLiteral("Drei"));
    // The view whose sheet is gone falls back to sheet 1; the view on sheet 3 follows its sheet to
    // number 2.
    EXPECT_EQ(ansichtstabelle.ansichten[1].blatt, 1);
    EXPECT_EQ(ansichtstabelle.ansichten[2].blatt, 2);
    EXPECT_FALSE(eintrag(3)->isVisible());
    EXPECT_TRUE(eintrag(2)->isChecked());
    auffrischen();
    EXPECT_EQ(beschriftung("Label74"), QStringLiteral("/ 2"));

    // The last sheet in the list goes without a question; then one is left.
    {
        Meldungsskript meldungen;
        // Without its name the view no longer counts as a user of sheet 2, and view 1 points to
        // sheet 1 by now. That is why no question may come.
        ansichtstabelle.ansichtsnamen[2].clear();
        ausloesen("AktuellesBlattlschen1");
        EXPECT_TRUE(meldungen.meldungen().empty());
    }
    EXPECT_EQ(global.blattanzahl, 1);
    EXPECT_EQ(global.aktuellesblatt, 1);
    EXPECT_FALSE(eintrag(1)->isVisible());
    auffrischen();
    EXPECT_FALSE(fenster->befehl(QStringLiteral("AktuellesBlattlschen1"))->isEnabled());
    EXPECT_FALSE(blattpanelsichtbar());
    // The command is disabled by now; fired all the same, it must not remove the one remaining
    // sheet.
    ausloesen("AktuellesBlattlschen1");
    EXPECT_EQ(global.blattanzahl, 1);
}

TEST_F(BlaetterTest, BlattrandSchaltetUndZentriertDasBlatt)
{
    const uint8_t vorher = global.blattrandanzeigen;
    // Pushes the sheet off its centre, so that the centring done by the command can be seen.
    global.blattx += 30;
    ausloesen("Blattrand1");
    // The test compares with the value found at the start, so it holds whether the border was on
    // or off before.
    EXPECT_NE(global.blattrandanzeigen, vorher);
    EXPECT_EQ(fenster->befehl(QStringLiteral("Blattrand1"))->isChecked(), global.blattrandanzeigen != 0);
    EXPECT_EQ(global.blattx, blattmittex(global.blattbreite));
    // The position is kept twice, in the global fields and in the sheet table; both must agree
    // after the command.
    EXPECT_EQ(global.blatttabelle[1].x, global.blattx);
}

// Rows are counted from 1, as in the view table, while the manager's widget lists start at 0; the
// helpers subtract 1. Tab 0 is "Freie Ansicht", so the stored views begin at tab 1.
class AnsichtenmanagerTest : public BlaetterTest
{
protected:
    TProjektmanager *manager = nullptr;

    void SetUp() override
    {
        BlaetterTest::SetUp();
        manager = projektmanager();
        ASSERT_NE(manager, nullptr);
    }
    void oeffnen()
    {
        // The command toggles the window. Fired while the manager is open, it would close it.
        if (!manager->isVisible())
            ausloesen("Ansichtmerken1");
        ASSERT_TRUE(manager->isVisible());
    }
    QStringList reiter() const
    {
        QStringList namen;
        for (int i = 0; i < fenster->ansicht().ansichtencontrol->count(); ++i)
            namen << fenster->ansicht().ansichtencontrol->tabText(i);
        return namen;
    }
    void definieren(int zeile, const QString &beschreibung = QString())
    {
        // The row is chosen first, then its text set, because the button stores the view in the
        // selected row. An empty text makes the manager form a name from the row number.
        manager->zeilewaehlen(zeile);
        manager->beschreibungen[zeile - 1]->setText(beschreibung);
        manager->SpeedButton1->click();
    }
    // Bold type marks a row that holds a stored view; a row that has only been given a name is not
    // bold.
    bool fett(int zeile) const { return manager->zeilen[zeile - 1]->font().bold(); }
    QString name(int zeile) const { return ansichtstabelle.ansichtsnamen[zeile]; }
};

TEST_F(AnsichtenmanagerTest, F4SchaltetDenManagerUndDasMenueHaekchen)
{
    QAction *menue = fenster->befehl(QStringLiteral("Ansichtmerken1"));
    EXPECT_EQ(menue->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_FALSE(manager->isVisible());
    ausloesen("Ansichtmerken1");
    EXPECT_TRUE(manager->isVisible());
    EXPECT_TRUE(menue->isChecked());
    EXPECT_EQ(manager->windowTitle(), QStringLiteral("Ansichtenmanager"));
    EXPECT_EQ(ansichtstabelle.ansichtenmanagergezeigt, 1);
    ausloesen("Ansichtmerken1");
    // The second call of the same command closes the window and has to take the tick away again.
    EXPECT_FALSE(manager->isVisible());
    EXPECT_FALSE(menue->isChecked());

    // Closing the window by its close box unticks the item too.
    ausloesen("Ansichtmerken1");
    manager->close();
    EXPECT_FALSE(menue->isChecked());
}

TEST_F(AnsichtenmanagerTest, AnsichtAblegenVeraendernUndZurueckholen)
{
    oeffnen();
    global.zoomfaktor = 2.0;
    speicher.ursprungx = 4500;
    speicher.ursprungy = 4600;
    global.flaechensichtbar = 1;
    global.planteilmodus = 1;
    global.planteilsichtbar[1] = 1;
    // Without stored views the tab bar stays hidden; the first definition brings it up.
    EXPECT_TRUE(fenster->ansicht().Ansichtenpanel->isHidden());

    definieren(1, QStringLiteral("Erdgeschoss"));
    EXPECT_EQ(name(1), QStringLiteral("Erdgeschoss"));
    EXPECT_TRUE(fett(1));
    EXPECT_FALSE(fett(2));
    EXPECT_EQ(reiter(), (QStringList{QStringLiteral("Freie Ansicht"), QStringLiteral("Erdgeschoss")}));
    EXPECT_FALSE(fenster->ansicht().Ansichtenpanel->isHidden());

    // Everything changes ...
    global.zoomfaktor = 0.5;
    speicher.ursprungx = 100;
    speicher.ursprungy = 200;
    global.flaechensichtbar = 0;
    global.planteilmodus = 2;
    global.planteilsichtbar[1] = 0;

    // ... and the tab brings it back.
    fenster->ansicht().ansichtencontrol->setCurrentIndex(1);
    // Each value was changed after the view was stored, so these checks pass only if the view
    // really restores them.
    EXPECT_EQ(global.zoomfaktor, 2.0);
    EXPECT_EQ(speicher.ursprungx, 4500);
    EXPECT_EQ(speicher.ursprungy, 4600);
    EXPECT_EQ(global.flaechensichtbar, 1);
    EXPECT_EQ(global.planteilmodus, 1);
    EXPECT_EQ(global.planteilsichtbar[1], 1);

    // "Freie Ansicht" applies nothing and selects no row.
    global.zoomfaktor = 0.5;
    fenster->ansicht().ansichtencontrol->setCurrentIndex(0);
    EXPECT_EQ(global.zoomfaktor, 0.5);
    // 0 means that no row is selected; RadioButton61 stands for the free view.
    EXPECT_EQ(manager->gewaehltezeile(), 0);
    EXPECT_TRUE(manager->RadioButton61->isChecked());

    // "Ansicht zeigen" applies the selected row; applying checks its row.
    manager->zeilewaehlen(1);
    manager->SpeedButton2->click();
    EXPECT_EQ(global.zoomfaktor, 2.0);
    // The tab bar follows the manager's button, so both show the same view whichever of them was
    // used.
    EXPECT_EQ(fenster->ansicht().ansichtencontrol->currentIndex(), 1);
    EXPECT_EQ(manager->gewaehltezeile(), 1);

    // A zoom command leaves the stored view: "Freie Ansicht" on both sides.
    ausloesen("Vergrern1");
    EXPECT_EQ(fenster->ansicht().ansichtencontrol->currentIndex(), 0);
    EXPECT_TRUE(manager->RadioButton61->isChecked());
}

TEST_F(AnsichtenmanagerTest, AnsichtHoltIhrBlattUndDieZeichnungslageZurueck)
{
    neuesblatt(QStringLiteral("Zwei"), "RadioButton8");
    global.blatttabelle[2].x += 800; // the second sheet lies elsewhere
    eintrag(1)->trigger();
    speicher.undoschritt = 1;
    const int32_t linie = Zeichnungsbau::linie({5000, 5000}, {5100, 5050});
    speicher.ursprungx = 4700;
    speicher.ursprungy = 4800;
    oeffnen();
    definieren(1, QStringLiteral("Blatt eins"));
    EXPECT_EQ(ansichtstabelle.ansichten[1].blatt, 1);

    eintrag(2)->trigger();
    // Sheet 2 lies 800 units to the right of the centre. Activating it moves the drawing by that
    // amount, and the line's start goes from 5000 to 4200.
    ASSERT_EQ(anfang(linie), (Punkt{4200.0, 5000.0}));
    speicher.ursprungx = 100;

    fenster->ansicht().ansichtencontrol->setCurrentIndex(1);
    EXPECT_EQ(global.aktuellesblatt, 1);
    EXPECT_TRUE(eintrag(1)->isChecked());
    // Calling up the view brings back its sheet 1 and with it the shift of 800, besides the stored
    // origin.
    EXPECT_EQ(anfang(linie), (Punkt{5000.0, 5000.0}));
    EXPECT_EQ(speicher.ursprungx, 4700);
    EXPECT_EQ(speicher.ursprungy, 4800);
}

TEST_F(AnsichtenmanagerTest, ReiterZaehltNurBenannteAnsichten)
{
    oeffnen();
    for (int zeile : {2, 5, 7}) {
        // The zoom equals the row number, so the value restored later tells which row was applied.
        global.zoomfaktor = zeile;
        definieren(zeile);
    }
    global.zoomfaktor = 1.0;
    fenster->ansicht().ansichtencontrol->setCurrentIndex(3);
    // Rows 2, 5 and 7 make tabs 1, 2 and 3; the empty rows between them get no tab. Tab 3
    // therefore stands for row 7, and tab 1 for row 2.
    EXPECT_EQ(global.zoomfaktor, 7.0);
    EXPECT_EQ(manager->gewaehltezeile(), 7);
    fenster->ansicht().ansichtencontrol->setCurrentIndex(1);
    EXPECT_EQ(global.zoomfaktor, 2.0);
    EXPECT_EQ(manager->gewaehltezeile(), 2);
}

TEST_F(AnsichtenmanagerTest, NeueZeichnungLeertAnsichtenReiterUndManager)
{
    oeffnen();
    definieren(2, QStringLiteral("OG"));
    definieren(4);
    // The free view and two stored ones, so the new drawing really has something to clear.
    ASSERT_EQ(reiter().size(), 3);
    ASSERT_TRUE(fenster->befehl(QStringLiteral("Ansichtendrucken1")) == nullptr ||
                fenster->befehl(QStringLiteral("Ansichtendrucken1"))->isEnabled());

    neuezeichnunganlegen();
    EXPECT_EQ(reiter(), QStringList{QStringLiteral("Freie Ansicht")});
    EXPECT_TRUE(fenster->ansicht().Ansichtenpanel->isHidden());
    // Index 1 is row 2 and index 3 is row 4, the two rows defined above.
    EXPECT_TRUE(manager->beschreibungen[1]->text().isEmpty());
    EXPECT_FALSE(manager->beschreibungen[3]->isEnabled());
    EXPECT_FALSE(fett(2));
    // The new drawing's zoom to the sheet ends in "Freie Ansicht".
    EXPECT_TRUE(manager->RadioButton61->isChecked());
}

TEST_F(AnsichtenmanagerTest, BildausschnittBeibehaltenHaeltZoomUndLage)
{
    oeffnen();
    global.zoomfaktor = 2.0;
    definieren(1);
    auto *behalten = fenster->findChild<QToolButton *>(QStringLiteral("SpeedButton95"));
    ASSERT_NE(behalten, nullptr);
    // The button in the manager and SpeedButton95 in the main window are one switch: a click on
    // either must show on the other.
    manager->SpeedButton8->click();
    EXPECT_TRUE(behalten->isChecked());
    global.zoomfaktor = 0.75;
    fenster->ansicht().ansichtencontrol->setCurrentIndex(1);
    // The tab changes, but the stored zoom of 2.0 is not taken over while the switch is down.
    EXPECT_EQ(global.zoomfaktor, 0.75);
    behalten->click();
    EXPECT_FALSE(manager->SpeedButton8->isChecked());
}

TEST_F(AnsichtenmanagerTest, BildausschnittVomHauptfensterHaeltZoomUndLageMitEinemBild)
{
    oeffnen();
    global.zoomfaktor = 2.0;
    speicher.ursprungx = 100;
    speicher.ursprungy = 200;
    definieren(1);
    auto *behalten = fenster->findChild<QToolButton *>(QStringLiteral("SpeedButton95"));
    ASSERT_NE(behalten, nullptr);
    // Icons have no comparison of their own, so both are rendered at the same size and compared as
    // images.
    const QImage oben = behalten->icon().pixmap(24, 24).toImage();
    // From the start both buttons show the same glyph.
    EXPECT_FALSE(oben.isNull());
    EXPECT_EQ(manager->SpeedButton8->icon().pixmap(24, 24).toImage(), oben);
    behalten->click();
    ASSERT_TRUE(behalten->isChecked());
    EXPECT_TRUE(manager->SpeedButton8->isChecked());
    // Down, both buttons show the other glyph, one and the same.
    const QImage unten = behalten->icon().pixmap(24, 24).toImage();
    EXPECT_NE(unten, oben);
    EXPECT_EQ(manager->SpeedButton8->icon().pixmap(24, 24).toImage(), unten);

    global.zoomfaktor = 0.75;
    speicher.ursprungx = 300;
    speicher.ursprungy = 400;
    fenster->ansicht().ansichtencontrol->setCurrentIndex(1);
    EXPECT_EQ(global.zoomfaktor, 0.75);
    EXPECT_EQ(speicher.ursprungx, 300);
    EXPECT_EQ(speicher.ursprungy, 400);

    // Up again: the view brings its own zoom and position.
    behalten->click();
    EXPECT_FALSE(manager->SpeedButton8->isChecked());
    EXPECT_EQ(behalten->icon().pixmap(24, 24).toImage(), oben);
    EXPECT_EQ(manager->SpeedButton8->icon().pixmap(24, 24).toImage(), oben);
    // Going by way of tab 0 is necessary: tab 1 is still current, and setting the same index again
    // sends no signal, so the view would not be applied.
    fenster->ansicht().ansichtencontrol->setCurrentIndex(0);
    fenster->ansicht().ansichtencontrol->setCurrentIndex(1);
    EXPECT_EQ(global.zoomfaktor, 2.0);
    EXPECT_EQ(speicher.ursprungx, 100);
    EXPECT_EQ(speicher.ursprungy, 200);
}

TEST_F(AnsichtenmanagerTest, DefinierenUmbenennenLoeschenUndVerschieben)
{
    oeffnen();
    // A fresh manager selects the first row without a name.
    EXPECT_EQ(manager->gewaehltezeile(), 1);
    definieren(5);
    // A view defined without a text is named after its row.
    EXPECT_EQ(name(5), QStringLiteral("Ansicht 5"));
    EXPECT_EQ(manager->beschreibungen[4]->text(), QStringLiteral("Ansicht 5"));
    definieren(12);
    EXPECT_EQ(name(12), QStringLiteral("Ansicht 12"));

    // Rename: named, not stored, regular number; the tabs wait for the next rebuild.
    manager->zeilewaehlen(3);
    manager->beschreibungen[2]->setText(QStringLiteral("Dach"));
    manager->SpeedButton3->click();
    EXPECT_EQ(name(3), QStringLiteral("Dach"));
    // Renaming gives the row a name but stores no view in it, which is why it is not bold.
    EXPECT_FALSE(fett(3));
    EXPECT_EQ(manager->gewaehltezeile(), 3);
    EXPECT_FALSE(reiter().contains(QStringLiteral("Dach")));
    // Show does nothing for it; the next define stores it as well.
    global.zoomfaktor = 3.0;
    manager->SpeedButton2->click();
    EXPECT_EQ(global.zoomfaktor, 3.0);
    definieren(7, QStringLiteral("Keller"));
    // Defining row 7 also turns the merely named row 3 into a stored view. The tabs follow the
    // order of the rows, 3, 5, 7, 12, and not the order of definition.
    EXPECT_TRUE(fett(3));
    EXPECT_EQ(reiter(), (QStringList{QStringLiteral("Freie Ansicht"), QStringLiteral("Dach"),
                                     QStringLiteral("Ansicht 5"), QStringLiteral("Keller"),
                                     QStringLiteral("Ansicht 12")}));

    // Move: ten up from row 7 exchanges rows 7 and 1; the selection follows.
    manager->zeilewaehlen(7);
    manager->SpeedButton9->click();
    EXPECT_EQ(name(1), QStringLiteral("Keller"));
    // Ten above row 7 would be -3, so the move stops at row 1. Row 1 was empty, and the exchange
    // leaves row 7 empty.
    EXPECT_TRUE(name(7).isEmpty());
    EXPECT_EQ(manager->beschreibungen[0]->text(), QStringLiteral("Keller"));
    EXPECT_TRUE(manager->beschreibungen[6]->text().isEmpty());
    EXPECT_EQ(manager->gewaehltezeile(), 1);
    EXPECT_TRUE(fett(1));
    EXPECT_EQ(reiter().at(1), QStringLiteral("Keller"));
    // One down, then one up again.
    manager->SpeedButton6->click();
    EXPECT_EQ(name(2), QStringLiteral("Keller"));
    EXPECT_EQ(manager->gewaehltezeile(), 2);
    manager->SpeedButton5->click();
    EXPECT_EQ(name(1), QStringLiteral("Keller"));
    // Ten down from row 55 exchanges with row 60.
    definieren(55, QStringLiteral("Ende"));
    manager->SpeedButton10->click();
    // 55 + 10 = 65 lies past the last row, so the view lands in row 60.
    EXPECT_EQ(name(60), QStringLiteral("Ende"));
    EXPECT_EQ(manager->gewaehltezeile(), 60);

    // Left button: a gap at row 3.
    manager->zeilewaehlen(3);
    manager->SpeedButton4->click();
    EXPECT_TRUE(name(3).isEmpty());
    EXPECT_FALSE(fett(3));
    EXPECT_EQ(name(5), QStringLiteral("Ansicht 5"));
    EXPECT_FALSE(reiter().contains(QStringLiteral("Dach")));

    // Right button: row 5 goes and the later views move up; the row stays selected.
    manager->zeilewaehlen(5);
    // click() stands for the left button, so the right one needs a real mouse event. It closes the
    // gap instead of leaving it.
    QTest::mouseClick(manager->SpeedButton4, Qt::RightButton);
    EXPECT_TRUE(name(5).isEmpty());
    // The rows behind the deleted one move up by one: 12 becomes 11 and 60 becomes 59. Row 5 is
    // empty now because row 6 was.
    EXPECT_EQ(name(11), QStringLiteral("Ansicht 12"));
    EXPECT_EQ(manager->beschreibungen[10]->text(), QStringLiteral("Ansicht 12"));
    EXPECT_EQ(name(59), QStringLiteral("Ende"));
    EXPECT_TRUE(name(60).isEmpty());
    EXPECT_EQ(manager->gewaehltezeile(), 5);
    EXPECT_EQ(reiter(), (QStringList{QStringLiteral("Freie Ansicht"), QStringLiteral("Keller"),
                                     QStringLiteral("Ansicht 12"), QStringLiteral("Ende")}));
}

TEST_F(AnsichtenmanagerTest, ManagerOeffnetAnSeinerGespeichertenStelle)
{
    oeffnen();
    manager->move(130, 90);
    manager->resize(300, 500);
    // Moving a window can take effect late, so the test waits up to 2000 ms before the position is
    // saved.
    WARTE_GLEICH(manager->pos(), QPoint(130, 90), 2000);
    fenster->FormClose();
    ausloesen("Ansichtmerken1");
    ASSERT_FALSE(manager->isVisible());
    // A different place and width; without them the window would simply still be where it was, and
    // reading the saved values would not be tested.
    manager->move(10, 10);
    manager->resize(200, TProjektmanager::clienthoehe);

    ausloesen("Ansichtmerken1");
    WARTE_GLEICH(manager->pos(), QPoint(130, 90), 2000);
    // The saved width returns, but not the saved height of 500.
    EXPECT_EQ(manager->width(), 300);
    // The height is always the client height of the rows.
    EXPECT_EQ(manager->height(), TProjektmanager::clienthoehe);
}

TEST_F(AnsichtenmanagerTest, GespeicherteStelleOhneGanzeZahlNimmtDieVorgabe)
{
    const QString sektion = registrierungssektion(QStringLiteral("projektmanager"));
    eintragen(registrierungspfad(), sektion, QStringLiteral("Left"), QStringLiteral("12.5"));
    // Neither "12.5" nor "abc" is a whole number. The width entered next is valid and must be used
    // although the position is not.
    eintragen(registrierungspfad(), sektion, QStringLiteral("Top"), QStringLiteral("abc"));
    eintragen(registrierungspfad(), sektion, QStringLiteral("Width"), QStringLiteral("250"));
    oeffnen();
    manager->move(40, 60);
    WARTE_GLEICH(manager->pos(), QPoint(40, 60), 2000);
    ausloesen("Ansichtmerken1");
    // Two calls hide the manager and show it again, which makes it read its stored place anew.
    // Without a usable position it stays at (40, 60).
    ausloesen("Ansichtmerken1");
    ASSERT_TRUE(manager->isVisible());
    WARTE_GLEICH(manager->pos(), QPoint(40, 60), 2000);
    EXPECT_EQ(manager->width(), 250);

    // Narrower than the least width is widened.
    eintragen(registrierungspfad(), sektion, QStringLiteral("Width"), QStringLiteral("20"));
    ausloesen("Ansichtmerken1");
    ausloesen("Ansichtmerken1");
    EXPECT_EQ(manager->width(), TProjektmanager::mindestbreite);
}

} // namespace

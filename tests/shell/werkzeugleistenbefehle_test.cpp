// The tool-bar controls and menu items that start no tool, as a table of
// button -> command -> effect on the real main window: the arrow panel's
// order, delete, group and ungroup buttons (help mode shows the button's
// topic and stays on), the undo depth slider, "Heftrand immer links" and
// the deletion of identical objects.
#include <gtest/gtest.h>

#include <QAction>
#include <QList>
#include <QPrinter>
#include <QStringList>
#include <memory>
#include <QDialog>
#include <QSlider>
#include <QTest>
#include <optional>
#include <QString>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "files/werkzeugeinstellungen.h"
#include "input/werkzeugoptionen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/bemassung/bemassung.h"
#include "platform/drucker.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/standarddialoge.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/bearbeiten/werkzeugleistenbefehle.h"
#include "startumgebung.h"

namespace werkzeugleistenbefehle_test {

using Zeichnung = std::vector<std::string>;

// The drawing's entries regardless of their order.
Zeichnung sortiert(Zeichnung z)
{
    // The argument is a copy, so the caller's drawing keeps its order. Duplicates stay in the
    // result, so comparing two sorted drawings also compares how often each entry occurs.
    std::sort(z.begin(), z.end());
    return z;
}

// Every test starts with three parallel lines a, b and c in an otherwise empty drawing. Tests that
// need a fresh drawing per case build their own lines and no longer use these numbers.
class Werkzeugleistenbefehle : public Gemeinsamesfenster
{
protected:
    // Object numbers as returned by Zeichnungsbau::linie. They serve as indices into the object
    // store's tables, for example objektindex[a].
    int32_t a = 0, b = 0, c = 0;
    Zeichnung vorher;
    QList<int> themen;

    void SetUp() override
    {
        // The base set-up comes first because the next steps already work on the window.
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
        // Help requests are collected here in click order, so a test can compare the topics with
        // an expected list.
        fenster->dienste.hilfethemazeigen = [this](int thema) { themen << thema; };
        undoschrittanlegen();
        a = Zeichnungsbau::linie({10, 10}, {50, 10});
        b = Zeichnungsbau::linie({10, 20}, {50, 20});
        c = Zeichnungsbau::linie({10, 30}, {50, 30});
        // Taken after the three lines exist and before a test runs a command; "nothing changed"
        // and "restored" are both measured against it.
        vorher = Zeichnungsbau::zeichnung();
    }

    // The lookup by object name is case-sensitive, so the mixed spellings "toolbutton124" and
    // "Toolbutton134" must stay as they are. A name without a matching button gives null.
    QToolButton *knopf(const char *name) const
    {
        return fenster->findChild<QToolButton *>(QString::fromLatin1(name));
    }
};

TEST_F(Werkzeugleistenbefehle, KnoepfeDesPfeilpanels)
{
    struct Fall
    {
        const char *knopf;
        std::vector<int> auswahl; // indices into a, b, c
        // A function rather than a fixed list, because the expected drawing is put together from
        // the entries z read just before the click.
        std::function<Zeichnung(const Zeichnung &)> erwartet;
    };
    const Fall faelle[] = {
        {"toolbutton124", {0}, [](const Zeichnung &z) { return Zeichnung{z[1], z[2], z[0]}; }},
        {"Toolbutton134", {2}, [](const Zeichnung &z) { return Zeichnung{z[2], z[0], z[1]}; }},
        {"Toolbutton144", {0, 2}, [](const Zeichnung &z) { return Zeichnung{z[1]}; }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        leerezeichnungzeigen(); // a fresh drawing per case
        undoschrittanlegen();
        // The case's selection indexes this array, not the fixture's a, b and c, whose drawing has
        // just been replaced.
        const int32_t e[] = {Zeichnungsbau::linie({10, 10}, {50, 10}), Zeichnungsbau::linie({10, 20}, {50, 20}),
                             Zeichnungsbau::linie({10, 30}, {50, 30})};
        const Zeichnung z = Zeichnungsbau::zeichnung();
        // Old marks are cleared first, then the wanted ones are set by hand. The marks and the
        // flag must both be in place before auswahlauswerten() evaluates them.
        auswahlaufheben();
        for (int i : fall.auswahl)
            speicher.objektmarkiert[e[i]] = 1;
        speicher.auswahlvorhanden = 1;
        auswahlauswerten();
        QToolButton *k = knopf(fall.knopf);
        ASSERT_NE(k, nullptr);
        // click() does nothing on a disabled button, so it is enabled explicitly; the test covers
        // the command, not the rule for when the button is available.
        k->setEnabled(true);
        k->click();
        EXPECT_EQ(Zeichnungsbau::zeichnung(), fall.erwartet(z));
    }
}

TEST_F(Werkzeugleistenbefehle, GruppierenUndAufloesen)
{
    // Both settings are fixed before the click so that leftover values cannot influence grouping;
    // with both at 0 the group gets the default name checked below.
    werkzeugeinstellungen.gruppenmitnamen = 0;
    global.shifttaste = 0;
    waehlen({a, b});
    knopf("Toolbutton136")->setEnabled(true);
    knopf("Toolbutton136")->click();
    const Zeichnung gruppiert = Zeichnungsbau::zeichnung();
    EXPECT_EQ(gruppiert.size(), vorher.size() + 2); // group start and end
    EXPECT_EQ(global.neuergruppenname, QStringLiteral("unbenannte Gruppe"));
    EXPECT_EQ(global.funktion, 100); // back to the pointer

    waehlen({});
    // Object numbers start at 1 and objektanzahl is itself a valid number, hence <=. Marking all
    // live entries also catches the group's start and end, whose numbers the test does not know.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i))
            speicher.objektmarkiert[i] = 1;
    speicher.auswahlvorhanden = 1;
    auswahlauswerten();
    knopf("Toolbutton137")->setEnabled(true);
    knopf("Toolbutton137")->click();
    // Compared without order, since only the content has to return: the five entries of the
    // grouped drawing must shrink to the original three.
    EXPECT_EQ(sortiert(Zeichnungsbau::zeichnung()), sortiert(vorher));
}

TEST_F(Werkzeugleistenbefehle, HilfemodusZeigtDasThemaUndBleibt)
{
    // With a line selected, delete and reorder would have something to act on, so an unchanged
    // drawing shows that help mode held them back.
    waehlen({a});
    fenster->ToolButton50->click();
    ASSERT_TRUE(hilfemoduspruefen());
    for (const char *name : {"Toolbutton144", "toolbutton124", "Toolbutton136"}) {
        knopf(name)->setEnabled(true);
        knopf(name)->click();
    }
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    // One topic per click in the order of the loop: delete gives 10209, the reorder button 10214,
    // group 10211.
    EXPECT_EQ(themen, (QList<int>{10209, 10214, 10211}));
    EXPECT_TRUE(hilfemoduspruefen());
}

TEST_F(Werkzeugleistenbefehle, VorderOderHintergrundAntwortetDerHilfe)
{
    fenster->ToolButton50->click();
    ASSERT_TRUE(hilfemoduspruefen());
    for (const char *name : {"SpeedButton62", "SpeedButton72"}) {
        QToolButton *k = knopf(name);
        ASSERT_NE(k, nullptr) << name;
        k->setEnabled(true);
        // This local is the button's checked state and hides the fixture's drawing of the same
        // name. A click in help mode must not leave the button toggled.
        const bool vorher = k->isChecked();
        k->click();
        EXPECT_EQ(k->isChecked(), vorher) << name;
    }
    EXPECT_EQ(themen, (QList<int>{1350, 1500}));
    // The option must still agree with the button: 1 if SpeedButton62 is checked, otherwise 0.
    EXPECT_EQ(werkzeugoptionen.flaechenhinten, uint8_t(knopf("SpeedButton62")->isChecked() ? 1 : 0));
}

TEST_F(Werkzeugleistenbefehle, UndoRegler)
{
    auto *regler = fenster->findChild<QSlider *>(QStringLiteral("TrackBar2"));
    ASSERT_NE(regler, nullptr);
    EXPECT_EQ(regler->minimum(), 1);
    EXPECT_EQ(regler->maximum(), 3);
    // The depth does not rise with the position: 1 gives 100 steps, 2 gives 50 and 3 gives 10.
    // QSlider signals only real changes, so neighbouring entries must differ.
    for (const auto &[position, tiefe] : {std::pair{3, 10}, std::pair{1, 100}, std::pair{2, 50}}) {
        regler->setValue(position);
        EXPECT_EQ(global.undotiefe, tiefe) << position;
    }
}

TEST_F(Werkzeugleistenbefehle, HeftrandImmerLinks)
{
    QAction *eintrag = fenster->befehl(QStringLiteral("Heftrand"));
    ASSERT_NE(eintrag, nullptr);
    global.heftrand = 0;
    eintrag->trigger();
    EXPECT_EQ(global.heftrand, 1);
    EXPECT_TRUE(eintrag->isChecked());
    eintrag->trigger();
    EXPECT_EQ(global.heftrand, 0);
    EXPECT_FALSE(eintrag->isChecked());
}

TEST_F(Werkzeugleistenbefehle, IdentischeObjekteWerdenGesucht)
{
    // A second entry that shares the first line's record.
    ASSERT_TRUE(eintrageinfuegen(1, speicher.objektindex[a], false));
    // Must follow the insertion, because letztes() has to be the new entry; it is assigned to the
    // current undo step.
    erstellschrittsetzen(Zeichnungsbau::letztes(), speicher.undoschritt);
    // The answer is prepared before the trigger, since the question is asked while the command
    // runs.
    Meldungsskript meldungen({KnopfJa});
    QAction *eintrag = fenster->befehl(QStringLiteral("IdentischenObjekte1"));
    ASSERT_NE(eintrag, nullptr);
    eintrag->setEnabled(true);
    eintrag->trigger();
    EXPECT_FALSE(meldungen.meldungen().empty());
    // The entry that shared a record is gone.
    EXPECT_EQ(sortiert(Zeichnungsbau::zeichnung()), sortiert(vorher));
}

TEST_F(Werkzeugleistenbefehle, RechtsklickAufEditierteBemassungWaehltDieFarbe)
{
    QToolButton *k = knopf("ToolButton34");
    ASSERT_NE(k, nullptr);
    k->setEnabled(true);
    Standarddialogskript dialog;
    massvorgaben.editfarbe = 0x0000FF;
    const bool vorher = k->isChecked();
    // Only one colour is supplied. The second right click therefore finds no answer left and
    // counts as a cancelled dialog.
    dialog.farben({0x00FF00});
    QTest::mousePress(k, Qt::RightButton);
    QTest::mouseRelease(k, Qt::RightButton);
    EXPECT_EQ(dialog.farbfragen(), std::vector<uint32_t>{0x0000FF});
    EXPECT_EQ(massvorgaben.editfarbe, 0x00FF00u);
    EXPECT_EQ(k->isChecked(), vorher); // the marking itself is not switched
    // Cancelled: the colour stays.
    QTest::mousePress(k, Qt::RightButton);
    QTest::mouseRelease(k, Qt::RightButton);
    // The second request shows that the dialog did open again, so the unchanged colour comes from
    // cancelling.
    EXPECT_EQ(dialog.farbfragen().size(), 2u);
    EXPECT_EQ(massvorgaben.editfarbe, 0x00FF00u);
}

TEST_F(Werkzeugleistenbefehle, OffenesDrehpanelWirdZuerstAbgebrochen)
{
    waehlen({a, b});
    bool abgebrochen = false;
    global.funktion = 600;
    QToolButton *abbrechen = knopf("SpeedButton24");
    ASSERT_NE(abbrechen, nullptr);
    abbrechen->setEnabled(true);
    QObject beobachter; // the window outlives the test: its end ends the watch
    // The observer is the connection's context and is declared after abgebrochen, so it is
    // destroyed first and the lambda cannot run with a dead reference.
    QObject::connect(abbrechen, &QToolButton::clicked, &beobachter, [&] { abgebrochen = true; });
    werkzeugeinstellungen.gruppenmitnamen = 0;
    global.shifttaste = 0;
    knopf("Toolbutton136")->setEnabled(true);
    knopf("Toolbutton136")->click();
    EXPECT_TRUE(abgebrochen);
    // Cancelling the panel must not swallow the click: grouping still adds its two entries.
    EXPECT_EQ(Zeichnungsbau::zeichnung().size(), vorher.size() + 2);
}

// Whichever transform panel is open, an edit button cancels that one
// through its own cancel button before its command; with the arrow tool no
// cancel button is pressed.
TEST_F(Werkzeugleistenbefehle, JedesTransformpanelWirdVorDemBefehlAbgebrochen)
{
    const char *const abbrechen[] = {"SpeedButton24", "SpeedButton26", "SpeedButton28", "SpeedButton30"};
    struct Fall
    {
        uint16_t funktion;
        const char *abgebrochen; // null: none
    };
    // Each tool number is paired with the cancel button of its panel; 100 is the arrow tool and
    // expects no press.
    const Fall faelle[] = {{600, "SpeedButton24"}, {608, "SpeedButton26"}, {609, "SpeedButton28"},
                           {610, "SpeedButton30"}, {100, nullptr}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.funktion);
        leerezeichnungzeigen(); // a fresh drawing per case
        undoschrittanlegen();
        const int32_t erste = Zeichnungsbau::linie({10, 10}, {50, 10});
        Zeichnungsbau::linie({10, 20}, {50, 20});
        const Zeichnung z = Zeichnungsbau::zeichnung();
        waehlen({erste});
        QStringList gedrueckt;
        // Created anew for each case, so its connections end with the case and later clicks cannot
        // write to an old list.
        QObject beobachter;
        for (const char *name : abbrechen) {
            QToolButton *k = knopf(name);
            ASSERT_NE(k, nullptr);
            k->setEnabled(true);
            QObject::connect(k, &QToolButton::clicked, &beobachter,
                             [&gedrueckt, name] { gedrueckt << QString::fromLatin1(name); });
        }
        global.funktion = fall.funktion;
        knopf("toolbutton124")->setEnabled(true);
        knopf("toolbutton124")->click();
        // Comparing the whole list also rules out a second press or a wrong button: 608 must give
        // exactly {"SpeedButton26"}, 100 an empty list.
        EXPECT_EQ(gedrueckt, fall.abgebrochen ? QStringList{QString::fromLatin1(fall.abgebrochen)} : QStringList{});
        // The command ran after it: the first line is in front.
        EXPECT_EQ(Zeichnungsbau::zeichnung(), (Zeichnung{z[1], z[0]}));
    }
}

TEST_F(Werkzeugleistenbefehle, DoppeltePolygoneFragenImDialog)
{
    Formskript formen({Formskript::ergebnis(QDialog::Rejected)});
    QAction *eintrag = fenster->befehl(QStringLiteral("DoppeltenPolygone1"));
    ASSERT_NE(eintrag, nullptr);
    eintrag->setEnabled(true);
    eintrag->trigger();
    ASSERT_EQ(formen.formen(), QStringList{QStringLiteral("duplikate")});
    // The form is still available after its rejection, so its title can be read here.
    EXPECT_EQ(fenster->bedarfsformular()->windowTitle(), QStringLiteral("Doppelte Polygone löschen"));
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
}

TEST_F(Werkzeugleistenbefehle, StatistikAnsichtendruckUndPdfOeffnenIhrenDialog)
{
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drucker->setOutputFormat(QPrinter::PdfFormat);
    drucker->setOutputFileName(ordner.filePath(QStringLiteral("druck.pdf")));
    // A PDF printer writing to the test folder becomes the current one, so the print dialogs do
    // not depend on the machine's printers. Ownership passes on with the move.
    aktuellendruckersetzen(std::move(drucker));
    ansichtstabelle.ansichtsnamen[1] = QStringLiteral("Grundriss");
    struct Fall
    {
        const char *eintrag;
        const char *form;
        int thema;
    };
    const Fall faelle[] = {{"Zeichnungsstatistik1", "zeichnungsstatistik", 546},
                           {"Ansichtendrucken1", "Ansichtendrucken", 10125},
                           {"AlsPDFspeichern1", "pdfexport", 10125}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.eintrag);
        {
            // The inner block ends this script before the help-mode half sets up its own.
            Formskript formen{Formskript::ergebnis(QDialog::Rejected)};
            ausloesen(fall.eintrag);
            EXPECT_EQ(formen.formen(), QStringList{QString::fromLatin1(fall.form)});
        }
        // In help mode the topic instead, and help mode ends.
        themen.clear();
        fenster->ToolButton50->click();
        ASSERT_TRUE(hilfemoduspruefen());
        // No result is prepared, because no dialog may open here.
        Formskript formen;
        ausloesen(fall.eintrag);
        EXPECT_TRUE(formen.formen().isEmpty());
        EXPECT_EQ(themen, QList<int>{fall.thema});
        // Unlike the arrow panel's buttons, which leave help mode on, these menu items end it.
        EXPECT_FALSE(hilfemoduspruefen());
    }
    // The replaced printer is shared state, so the printer is looked up again for the tests that
    // follow.
    druckerneusuchen();
}

} // namespace werkzeugleistenbefehle_test

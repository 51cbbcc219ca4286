// The property and duplicate commands of the menu "&Bearbeiten" on the real
// main window: picking properties starts its tool, the duplicate searches
// run from their dialog in one undo step, and the dialog "Eigenschaften
// ersetzen" replaces exactly the chosen properties of the selection in one
// undo step.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "gemeinsam/zeichnungsbau.h"
#include "input/eingabezustand.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/doppelteentfernen.h"
#include "kernel/bearbeitung/eigenschaftenersetzen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/standarddialoge.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/bearbeiten/eigenschaftendialog.h"
#include "shell/fenster/fenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "startumgebung.h"

namespace eigenschaftsbefehle_test {

// Pen, colour, transparency and line style of an entry.
struct Werte
{
    // The pen number. In the dialog's pen lists the index equals this number: choosing index 4
    // stores pen 4.
    int stift;
    uint32_t farbe;
    // The stored byte, not the percentage: 0 is opaque and 1 stands for 100 %.
    int transparenz;
    // The tests mark a filled circle or polygon with -1 here.
    int stil;
    // Memberwise equality lets whole vectors of Werte be compared, so one check covers both the
    // entries that must change and those that must not.
    bool operator==(const Werte &) const = default;
};

// Reads the four values through the attribute accessors, so that the tests need not know the
// record type behind an entry. The colour comes back through a reference argument and is therefore
// initialised first.
Werte werte(int32_t i)
{
    uint32_t farbe = 0;
    objektfarbelesen(i, farbe);
    return {stiftlesen(i), farbe, transparenzlesen(i), linienstillesen(i)};
}

class Eigenschaftsbefehle : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the later steps and the tests work on the main
        // window it provides. The undo step at the end gives the tests a starting point whose
        // number they compare with later.
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        undoschrittanlegen();
    }
    // Triggers a menu command by its object name. An unknown name fails the test, but the ASSERT
    // leaves just this helper, so the caller's next lines still run.
    void ausloesen(const char *name)
    {
        QAction *befehl = fenster->befehl(QString::fromLatin1(name));
        ASSERT_NE(befehl, nullptr) << name;
        // trigger() does nothing on a disabled QAction, so the command is enabled first, whatever
        // state the window gave it.
        befehl->setEnabled(true);
        befehl->trigger();
    }
    template <class W> static W *feld(QDialog &form, const char *name)
    {
        W *w = form.findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The dialog "Eigenschaften ersetzen" with its controls set, then OK.
    void ersetzen(const std::function<void(TEigenschaftendialog &)> &einstellen)
    {
        // The script stands in for the user during the modal run: the command opens the dialog,
        // this lambda works it, and the returned value is the result the command sees.
        Formskript skript({[&](QDialog &form) {
                // The cast to a reference throws if the command opened some other form, so
                // einstellen cannot run on the wrong dialog.
                auto &d = dynamic_cast<TEigenschaftendialog &>(form);
                form.setResult(QDialog::Rejected);
                form.show();
                // Runs after show(), so that nothing the dialog fills in while being shown can
                // overwrite the values chosen by the test.
                einstellen(d);
                // BitBtn2 is OK in this dialog and BitBtn3 is cancel. The dialogs of the duplicate
                // searches number them differently: there BitBtn1 is OK and BitBtn2 cancels.
                d.BitBtn2->click();
                form.hide();
                return form.result();
            }});
        ausloesen("Eigenschaftenersetzen1");
        // Exactly one form must have run. A command that opened none would otherwise go unnoticed,
        // since einstellen would simply not be called.
        EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("eigenschaftendialog")});
    }
};

TEST_F(Eigenschaftsbefehle, WerkzeugstartSchaltetAufDasWerkzeugOhneDieAuswahlZuVerlieren)
{
    const int32_t a = Zeichnungsbau::linie({10, 10}, {100, 10});
    const struct
    {
        const char *befehl;
        uint16_t werkzeug;
    } faelle[] = {{"Eigenschaftsuchen1", 131}, {"Farbesuchen1", 130}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        // A value different from both expected tools, set anew in each round, so that the second
        // round cannot pass on what the first one left behind.
        global.funktion = 100;
        waehlen({a});
        ausloesen(fall.befehl);
        EXPECT_EQ(global.funktion, fall.werkzeug);
        EXPECT_EQ(global.ersterpunkt, 1);
    }
    EXPECT_EQ(fenster->ansicht().Zeichenflaeche->cursor().shape(), Qt::PointingHandCursor);
    // "Eigenschaften auswählen" is hidden: no menu shows it.
    QAction *versteckt = fenster->befehl(QStringLiteral("Eigenschaftsuchen1"));
    // Goes through the menus at any depth below the window, so the command cannot turn up
    // unnoticed in a submenu. The action itself still exists, which is why it could be triggered
    // above.
    for (QMenu *menue : fenster->findChildren<QMenu *>())
        EXPECT_FALSE(menue->actions().contains(versteckt)) << menue->objectName().toStdString();
    global.funktion = 0;
    EXPECT_EQ(global.funktion, 0);
}

TEST_F(Eigenschaftsbefehle, DoppelteLinienUndKreiseWerdenInEinemSchrittGeloescht)
{
    const struct
    {
        const char *befehl;
        const char *titel;
        const char *ueberschrift;
        // Called with 0, 0 and 300 it gives two identical objects and one shifted to the right,
        // which is no duplicate: the line runs from x = 10 to 100 twice and from 310 to 400 once.
        std::function<int32_t(double)> bauen; // one object at an offset
    } faelle[] = {
        {"DoppeltenLinien1", "Doppelte Linien löschen", "Doppelte Linien suchen",
         [](double d) { return Zeichnungsbau::linie({10 + d, 10}, {100 + d, 50}); }},
        {"DoppeltenKreiseEllipsen1", "Doppelte Kreise und Ellipsen löschen", "Doppelte Kreise und Ellipsen suchen",
         [](double d) { return Zeichnungsbau::kreis({200 + d, 200}, 40); }},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        // Each case gets its own drawing; otherwise the objects left by the lines case would
        // appear in the lists compared for the circles.
        neuezeichnunganlegen();
        undoschrittanlegen();
        fall.bauen(0);
        fall.bauen(0);
        fall.bauen(300);
        const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
        const int8_t schritt = speicher.undoschritt;

        // Cancel: nothing searched, nothing asked.
        {
            // With no answers prepared, this script just records, so its empty list shows that
            // cancelling ended the command before the question.
            Meldungsskript meldungen;
            Formskript skript({Formskript::klicken(QStringLiteral("BitBtn2"))});
            ausloesen(fall.befehl);
            EXPECT_TRUE(meldungen.meldungen().empty());
        }
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        EXPECT_EQ(speicher.undoschritt, schritt);

        // OK with the scope "in der aktuellen Ebene", then Yes to the question.
        QString titel, ueberschrift;
        {
            // The Yes is queued before the command starts because the question comes up while
            // ausloesen() is still running. Exactly one message may appear, the question itself.
            Meldungsskript meldungen({KnopfJa});
            Formskript skript({[&](QDialog &form) {
                // Title and heading are copied out here and compared after the command, as the
                // dialog is at hand just during its run.
                titel = form.windowTitle();
                ueberschrift = form.findChild<QGroupBox *>(QStringLiteral("RadioGroup1"))->title();
                form.show();
                form.findChild<QRadioButton *>(QStringLiteral("ebene"))->setChecked(true);
                form.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
                form.hide();
                return form.result();
            }});
            ausloesen(fall.befehl);
            EXPECT_EQ(meldungen.meldungen().size(), 1u);
        }
        EXPECT_EQ(titel, QString::fromUtf8(fall.titel));
        EXPECT_EQ(ueberschrift, QString::fromUtf8(fall.ueberschrift));
        // The radio button "ebene" must arrive in the global search settings as scope 1.
        EXPECT_EQ(doppelteentfernen.suchbereich, 1);
        EXPECT_EQ(doppelteentfernen.nuridentisch, 1);
        const std::vector<std::string> danach = Zeichnungsbau::zeichnung();
        // Three entries become two: one of the identical pair and the shifted object. The search
        // may neither delete both twins nor touch the third.
        EXPECT_EQ(danach, (std::vector<std::string>{vorher[1], vorher[2]}));
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        // A single undo has to bring the deleted twin back, which together with the step count
        // shows that the deletion was one step.
        undoausfuehren();
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        // The settings are global and now hold this case's scope, so they are put back to their
        // initial values for the next case.
        doppelteentfernen = TDoppelteentfernen{};
    }
}

class Eigenschaftenersetzen : public Eigenschaftsbefehle
{
protected:
    // Positions as created, good for the setup below. Once an undo step has been taken the tests
    // go by the order of live entries instead: l1 is 0, l2 is 1, l3 is 2, the circle 3 and the
    // polygon 4.
    int32_t l1 = 0, l2 = 0, l3 = 0, bogen = 0, polygon = 0;

    void SetUp() override
    {
        Eigenschaftsbefehle::SetUp();
        // The setting under which a replacement keeps the selection; the test that sets 0 instead
        // expects it to be cleared.
        global.markierungsfarbe = 3;
        // Lines with pens 1, 2, 1 and a filled circle and polygon; l3 is not selected.
        l1 = Zeichnungsbau::linie({10, 10}, {100, 10}, 0x0000FF);
        l2 = Zeichnungsbau::linie({10, 40}, {100, 40}, 0x00FF00);
        l3 = Zeichnungsbau::linie({10, 70}, {100, 70}, 0x0000FF);
        bogen = Zeichnungsbau::kreis({300, 300}, 50, 0x0000FF);
        polygon = Zeichnungsbau::polygon({{400, 400}, {500, 400}, {450, 480}, {400, 400}}, 0x0000FF);
        // l3 gets the same pen and colour as l1. Any rule that fits l1 fits l3 too, so l3 changes
        // if the command ever ignores the selection.
        stiftsetzen(l1, 1);
        stiftsetzen(l2, 2);
        stiftsetzen(l3, 1);
        for (int32_t f : {bogen, polygon}) {
            // Style -1 makes both figures count as filled, which the kinds "gefüllten Bögen" and
            // "allen Füllungen" depend on.
            linienstilsetzen(f, -1);
            transparenzsetzen(f, 0);
        }
        waehlen({l1, l2, bogen, polygon});
    }
    // The values of the live entries in drawing order (the undo snapshot
    // moves entries, so positions do not last).
    static std::vector<Werte> alle()
    {
        std::vector<Werte> w;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i))
                w.push_back(werte(i));
        return w;
    }
    // Whether the live entry number n (0-based, drawing order) is selected.
    static bool markiert(int n)
    {
        // n counts down on live entries alone, because && skips the decrement for dead ones. With
        // n = 1 the first live entry compares 1 with 0 and lowers n, and the second compares 0
        // with 0 and is the one read.
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && n-- == 0)
                return speicher.objektmarkiert[i] != 0;
        // A number past the last live entry counts as not selected.
        return false;
    }
};

TEST_F(Eigenschaftenersetzen, ErsetztNurDieGewaehltenEigenschaftenDerAuswahlInEinemSchritt)
{
    const std::vector<Werte> vorher = alle();
    // Kept besides the four values, so that the undo is also checked for parts of the drawing that
    // Werte does not cover.
    const std::vector<std::string> zeichnungvorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    ersetzen([](TEigenschaftendialog &d) {
        d.stiftin->setCurrentText(QStringLiteral("Linien"));
        // The old pen acts as a filter. Pen 1 fits l1, which becomes 4; l2 has pen 2 and green, so
        // it meets neither the pen rule nor the colour rule and keeps both values.
        d.stiftvon->setCurrentIndex(1);
        d.stiftdurch->setCurrentIndex(4);
        d.farbein->setCurrentText(QStringLiteral("Linien"));
        // The colours are set straight on the dialog's members, without the colour chooser; the
        // path through the chooser has a test of its own below.
        d.farbevon = 0x0000FF;
        d.farbedurch = 0xFF0000;
        // "Polygonen" covers arcs too; 0 % matches opaque figures, 100 % is stored as 1.
        d.transparenzin->setCurrentText(QStringLiteral("Polygonen"));
        d.transparenzvon->setValue(0);
        d.transparenzdurch->setValue(100);
    });
    std::vector<Werte> soll = vorher;
    soll[0].stift = 4;
    soll[0].farbe = 0xFF0000;
    // Entries 3 and 4 are the circle and the polygon. The lines keep their transparency, as the
    // kind chosen for that row does not include them.
    soll[3].transparenz = 1;
    soll[4].transparenz = 1;
    EXPECT_EQ(alle(), soll);
    // Pen, colour and transparency were three rows of the dialog, yet they share one step.
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    // With "Nicht einfärben" the selection stays.
    EXPECT_TRUE(markiert(0));
    // This button takes back the last step, here the whole replacement.
    fenster->ToolButton21Click();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), zeichnungvorher);
    EXPECT_EQ(alle(), vorher);
}

TEST_F(Eigenschaftenersetzen, AlleUndAllenObjektenSetzenJedenWertDerGewaehltenArten)
{
    const std::vector<Werte> vorher = alle();
    global.markierungsfarbe = 0;
    ersetzen([](TEigenschaftendialog &d) {
        d.farbein->setCurrentText(QStringLiteral("allen Objekten"));
        // Drops the filter on the old colour, so l2 changes as well although it is green and the
        // others are 0x0000FF.
        d.farbealle->setChecked(true);
        d.farbedurch = 0x123456;
        d.CheckBox4->setChecked(true);
        // With the box for all pens checked, the old pen no longer matters and its list must be
        // locked.
        EXPECT_FALSE(d.stiftvon->isEnabled());
        d.stiftin->setCurrentText(QStringLiteral("allen Objekten"));
        d.stiftdurch->setCurrentIndex(3);
    });
    std::vector<Werte> soll = vorher;
    // Index 2 is left out: it is l3, which is not selected, and "allen Objekten" still means those
    // of the selection.
    for (int i : {0, 1, 3, 4})
        soll[std::size_t(i)].farbe = 0x123456;
    for (int i : {0, 1, 3}) // polygons keep their pen
        soll[std::size_t(i)].stift = 3;
    EXPECT_EQ(alle(), soll);
    // Highlighted selections are cleared so that the new colours show.
    EXPECT_FALSE(markiert(0));
}

TEST_F(Eigenschaftenersetzen, FarbeNachArtenAusDemFarbwaehler)
{
    // Entries: l1, l2, l3 (not selected), filled circle, filled polygon.
    const struct
    {
        const char *in;
        // One flag for each live entry in drawing order. The last case expects no change at all,
        // since the only circle is filled.
        std::vector<bool> geaendert;
    } faelle[] = {
        {"Linien", {true, false, false, false, false}},
        {"gefüllten Bögen", {false, false, false, true, false}},
        {"allen Füllungen", {false, false, false, true, true}},
        {"ungefüllten Bögen", {false, false, false, false, false}},
    };
    Standarddialogskript waehler;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.in);
        const std::vector<Werte> vorher = alle();
        ersetzen([&](TEigenschaftendialog &d) {
            // The chooser hands out its answers in order, so the colour to be replaced comes
            // first, for Shape1, and the new one second, for Shape2. Swapping the clicks would
            // swap the rule.
            waehler.farben({0x0000FF, 0x00AA00});
            d.Shape1->click();
            d.Shape2->click();
            d.farbein->setCurrentText(QString::fromUtf8(fall.in));
        });
        std::vector<Werte> soll = vorher;
        for (std::size_t i = 0; i < soll.size(); ++i)
            if (fall.geaendert[i])
                soll[i].farbe = 0x00AA00;
        EXPECT_EQ(alle(), soll);
        // Takes this case back, so that the next one finds the old colour 0x0000FF again;
        // otherwise its filter would match nothing.
        fenster->ToolButton21Click();
        EXPECT_EQ(alle(), vorher);
        waehlen({});
        // The undo left the selection gone; select the same live entries again.
        for (int n : {0, 1, 3, 4})
            for (int32_t i = 1, k = 0; i <= speicher.objektanzahl; ++i)
                if (eintraglebt(i) && k++ == n)
                    speicher.objektmarkiert[i] = 1;
        // The marks were set by hand, so the flag for an existing selection and its evaluation
        // must follow, or the next command would work from outdated selection data.
        speicher.auswahlvorhanden = 1;
        auswahlauswerten();
    }
}

TEST_F(Eigenschaftenersetzen, AbbruchKeinObjektUndFalscheEingabeAendernNichts)
{
    const std::vector<Werte> vorher = alle();
    const int8_t schritt = speicher.undoschritt;
    // Cancel.
    {
        Formskript skript({[](QDialog &form) {
            auto &d = dynamic_cast<TEigenschaftendialog &>(form);
            // A valid pen rule is entered before cancelling. It would change l1 if the cancelled
            // dialog were applied all the same.
            d.stiftin->setCurrentText(QStringLiteral("Linien"));
            d.stiftdurch->setCurrentIndex(4);
            d.BitBtn3->click();
            return form.result();
        }});
        ausloesen("Eigenschaftenersetzen1");
    }
    // Every row "keinem Objekt": OK takes no step.
    ersetzen([](TEigenschaftendialog &) {});
    // OK with no kind chosen must leave the undo step number alone too, so the user does not get
    // an empty step to undo.
    EXPECT_EQ(alle(), vorher);
    EXPECT_EQ(speicher.undoschritt, schritt);
    // A text height that is no number is refused with a message, nothing done.
    {
        Meldungsskript meldungen;
        bool offen = false;
        ersetzen([&](TEigenschaftendialog &d) {
            // The pen row is valid on its own. That the pens stay as they were shows that one bad
            // row stops the whole replacement.
            d.stiftin->setCurrentText(QStringLiteral("Linien"));
            d.stiftdurch->setCurrentIndex(4);
            d.hoehein->setCurrentText(QStringLiteral("Texten"));
            d.ComboBox7->setEditText(QStringLiteral("drei"));
            // OK is pressed here already, because ersetzen() presses it once more and then hides
            // the form, after which its visibility would tell nothing. The message may therefore
            // come twice, so the checks ask just for at least one and read the first.
            d.BitBtn2->click();
            offen = d.isVisible();
        });
        EXPECT_TRUE(offen);
        ASSERT_FALSE(meldungen.meldungen().empty());
        EXPECT_TRUE(meldungen.meldungen()[0].text.contains(QStringLiteral("Zahl")))
            << meldungen.meldungen()[0].text.toStdString();
    }
    EXPECT_EQ(alle(), vorher);
    EXPECT_EQ(speicher.undoschritt, schritt);
}

TEST_F(Eigenschaftenersetzen, DialogFuellungUndHilfslinienumschaltung)
{
    // Built directly and filled by calling FormShow(), without the command or a modal run.
    TEigenschaftendialog d;
    // Both colours must be set before FormShow(), which takes them over as the old and the new
    // colour of the colour row.
    global.farbe = 0x112233;
    global.zweitfarbe = 0x445566;
    d.FormShow();
    // The pen rows offer the entries of the window's current-pen list.
    const QComboBox *stifte = fenster->ComboBox9;
    // More than one entry is required, or the comparison of the last items below would prove
    // little.
    ASSERT_GT(stifte->count(), 1);
    for (const QComboBox *l : {d.stiftvon, d.stiftdurch}) {
        ASSERT_EQ(l->count(), stifte->count());
        EXPECT_EQ(l->itemText(stifte->count() - 1), stifte->itemText(stifte->count() - 1));
        EXPECT_EQ(l->currentIndex(), 0);
    }
    EXPECT_EQ(d.farbevon, 0x112233u);
    EXPECT_EQ(d.farbedurch, 0x445566u);
    EXPECT_EQ(d.ComboBox7->currentText(), QStringLiteral("3.5"));
    EXPECT_EQ(d.ComboBox7->count(), 8);
    EXPECT_EQ(d.schraffurvon->itemText(d.schraffurvon->count() - 1), QStringLiteral("ohne Schraffur (massiv gefüllt)"));
    EXPECT_EQ(d.texturdurch->itemText(d.texturdurch->count() - 1), QStringLiteral("ohne Textur (massiv gefüllt)"));
    const int stile = d.stilvon->count();
    EXPECT_GT(stile, 5);
    // An entry other than the first is chosen now, so that the index 0 checked at the end shows a
    // reset caused by exchanging the lists.
    d.stilvon->setCurrentIndex(3);
    d.ComboBox6->setCurrentText(QStringLiteral("Hilfslinien"));
    // Construction lines have a shorter style list of five entries. Choosing another kind must
    // bring back the full list, with the same count as before.
    EXPECT_EQ(d.hilfslinienmodus, 1);
    EXPECT_EQ(d.stilvon->count(), 5);
    EXPECT_EQ(d.stildurch->count(), 5);
    d.ComboBox6->setCurrentText(QStringLiteral("Bögen"));
    EXPECT_EQ(d.hilfslinienmodus, 0);
    EXPECT_EQ(d.stilvon->count(), stile);
    EXPECT_EQ(d.stilvon->currentIndex(), 0);
    // Transparency bytes: 0 % opaque, 1 % and 100 % as stored.
    EXPECT_EQ(transparenzbyte(0), 0);
    // The byte falls as the percentage rises, from 253 at 1 % to 1 at 100 %. It stops at 1 because
    // 0 already means opaque.
    EXPECT_EQ(transparenzbyte(1), 253);
    EXPECT_EQ(transparenzbyte(100), 1);
}

} // namespace eigenschaftsbefehle_test

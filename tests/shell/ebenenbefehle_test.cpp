// The layer and sub-layer commands on the real main window: activating
// layers and sub-layers through the two pickers and drawing into them,
// hiding and showing them with the layer bar's buttons (the picture
// changes), moving the selection onto another layer in one undo step with
// every answer of "Ebene aktivieren", deleting a layer with its objects and
// the shift of the others and of the stored views, protection and the
// visible-layers dialog.
#include <array>
#include <QAbstractItemView>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "files/pfadeinstellungen.h"
#include "files/plandatei.h"
#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/konstruktion/abrunden.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/ebenen/planteilaktivieren.h"
#include "shell/ebenen/ebenenbefehle.h"
#include "shell/ebenen/ebenenlisten.h"
#include "shell/dateien/dateizustand.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "shell/fenster/fenster.h"
#include "shell/werkzeugfenster.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace ebenenbefehle_test {


// Three layers: "EG" with "Wände" and "Möbel", "OG" with "Wände" and
// "Dach" (last left on "Dach"), "Elektro" with "Leitungen" alone; only the
// active layer and sub-layer shown; EG/Wände active.
class Ebenenbefehle : public Werkzeugfenster, public Zeichnungsbau
{
protected:
    // Three lines: layer 1 sub-layer 1, layer 1 sub-layer 2, layer 2 sub-layer 2;
    // layer 1, sub-layer 1 active again afterwards.
    static std::array<int32_t, 3> dreilinien()
    {
        // A line lands on the layer and sub-layer active when linie is called, so these are
        // switched between the calls. The sub-layer is still 2 when the layer changes, which puts
        // the third line on 2/2.
        const int32_t a = linie({10, 10}, {50, 10});
        global.aktivefolie = 2;
        const int32_t b = linie({10, 20}, {50, 20});
        global.aktiverplanteil = 2;
        const int32_t c = linie({10, 30}, {50, 30});
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        return {a, b, c};
    }
    // Answers the message boxes and records them. As a member it covers the whole test, so its
    // list of messages grows from one command to the next.
    Meldungsskript meldungen;

    void SetUp() override
    {
        // The window has to exist before the new drawing is made. The names and modes are set
        // after that, on top of the fresh drawing.
        Werkzeugfenster::SetUp();
        neuezeichnunganlegen();
        ohnezeichenhilfen();
        // Zoom 1 and origin 0 give every test the same view, so fixed click positions and pixel
        // rows can be used.
        global.zoomfaktor = 1.0;
        speicher.ursprungx = speicher.ursprungy = 0.0;
        speicher.undoschritt = 1;
        global.farbe = 0;
        global.liniensichtbar = 1;
        global.massstab = 1.0;
        const char *ebenen[] = {"EG", "OG", "Elektro"};
        const std::vector<std::vector<const char *>> folien = {{"Wände", "Möbel"}, {"Wände", "Dach"}, {"Leitungen"}};
        // The global tables count layers and sub-layers from 1, the arrays here from 0, hence the
        // l - 1.
        for (uint8_t l = 1; l <= 3; ++l) {
            global.planteilnamen[l] = QString::fromUtf8(ebenen[l - 1]);
            global.planteilfolie[l] = 1;
            // All sub-layer names share one table, addressed through folienindex. "Dach" has l = 2
            // and f = 1 and so goes to folienindex(2, 2).
            for (std::size_t f = 0; f < folien[l - 1].size(); ++f)
                global.folienamen[folienindex(l, int(f) + 1)] = QString::fromUtf8(folien[l - 1][f]);
        }
        // planteilfolie holds the sub-layer a layer reopens on; 2 makes OG come up on "Dach".
        global.planteilfolie[2] = 2;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        // Layer mode 0 shows only the active layer, 1 shows all and 2 shows the chosen ones
        // together with the active one.
        global.planteilmodus = 0;
        // Comes last, because the pickers are filled from the names and the active layer set
        // above.
        listenfuellen();
    }

    static void listenfuellen()
    {
        // Tests that write to the global tables directly call this afterwards, so that the
        // pickers, the scale label and the sub-layer controls follow.
        meldewege().ebenenlisten->ebenenlistefuellen();
        meldewege().ebenenlisten->unterebenenlistefuellen();
    }
    // ComboBox5 picks the layer and ComboBox8 the sub-layer. Their entries count from 0, so entry
    // 1 is layer 2.
    QComboBox *ebenenbox() const { return fenster->findChild<QComboBox *>(QStringLiteral("ComboBox5")); }
    QComboBox *unterebenenbox() const { return fenster->findChild<QComboBox *>(QStringLiteral("ComboBox8")); }
    // The result is null if the window has no tool button of that name.
    QToolButton *knopf(const char *name) const
    {
        return fenster->findChild<QToolButton *>(QString::fromLatin1(name));
    }

    // The user opens the picker, goes to the entry and presses Return.
    static void auswaehlen(QComboBox *box, int eintrag)
    {
        // Return in the open list counts as a user's choice. Setting the box's index from code
        // would not emit Qt's activated signal.
        box->showPopup();
        QAbstractItemView *liste = box->view();
        liste->setCurrentIndex(box->model()->index(eintrag, 0));
        QTest::keyClick(liste, Qt::Key_Return);
        box->hidePopup();
    }

    // A line drawn with the line tool from (x, y) 100 pixels to the right.
    int32_t zeichnen(int x, int y)
    {
        // The count before the clicks proves that they add exactly one entry. Entries are numbered
        // from 1, so the new count is also the number of the new line. EXPECT is used because
        // ASSERT cannot stand in a function that returns a value.
        const int32_t vorher = speicher.objektanzahl;
        global.mausstopp = 0; // the previews do not wait for a view to settle
        werkzeug(1);
        klicken({x, y});
        klicken({x + 100, y});
        EXPECT_EQ(speicher.objektanzahl, vorher + 1);
        return speicher.objektanzahl;
    }
    static QString ort(int32_t eintrag)
    {
        // Layer first, then sub-layer: a line on "Möbel" of EG gives "1/2".
        return QStringLiteral("%1/%2").arg(planteillesen(eintrag)).arg(folielesen(eintrag));
    }
    // Dark pixels of the screen picture in a band around the row y from x to x + 100.
    int dunkel(int x, int y) const
    {
        // Reads the picture as last drawn; whoever changes the state without a command has to
        // redraw before calling this.
        const QImage &bild = fenster->ansicht().Zeichenflaeche->bildschirmbild;
        // The band is 5 rows by 81 columns and leaves out 10 pixels at each end of the line.
        // Pixels outside the picture are not counted, so a 0 means hidden only where the same band
        // was dark before.
        int n = 0;
        for (int py = y - 2; py <= y + 2; ++py)
            for (int px = x + 10; px <= x + 90; ++px)
                if (bild.valid(px, py) && qGray(bild.pixel(px, py)) < 128)
                    ++n;
        return n;
    }

    // "Ebene aktivieren" answered: the item (-1: cancel) and the two boxes.
    static Formskript::Antwort aktivierenantwort(int item, bool skalieren, bool duplizieren)
    {
        // The values are captured by copy, because the returned function runs long after this call
        // has ended.
        return [=](QDialog &form) {
            // Starts from a cancelled result, so a form that no button closes counts as cancelled.
            form.setResult(QDialog::Rejected);
            form.show();
            // The cast is not checked, so this answer belongs only to the "Ebene aktivieren" form.
            auto &d = static_cast<TPlanteilaktivieren &>(form);
            d.CheckBox1->setChecked(skalieren);
            d.CheckBox2->setChecked(duplizieren);
            if (item < 0) {
                d.Button1->click();
            } else {
                // The items count from 0 in the order of the radio buttons: 0 takes the active
                // sub-layer, 1 the sub-layers of the same name, 2 leaves the objects where they
                // are.
                QRadioButton *const knoepfe[] = {d.RadioButton1, d.RadioButton2, d.RadioButton3};
                knoepfe[item]->setChecked(true);
                d.Button2->click();
            }
            form.hide();
            return form.result();
        };
    }
};

// The lists of the layer bar: the names in order with the active one
// chosen, the active layer's scale (its own, else the drawing's) on the scale
// panel, the sub-layer controls while the layer has a second sub-layer, and
// the rows of the drawing information, the file name among them as the file
// commands give it.
TEST_F(Ebenenbefehle, ListenMassstabUndZeichnungsinformation)
{
    // Only layer 2 gets a scale of its own, so layers 1 and 3 have to show the drawing's 1:100.
    global.massstab = 100.0;
    global.planteilmassstab[2] = 2.5;
    // The path is there to show that the information row holds only the file name.
    dateizustand.oeffnendateiname = QStringLiteral("/plaene/Haus.ZEZ");
    // Looked up beneath Panel3, because a plain name such as Panel1 need not be unique in the
    // window.
    QLabel *massstab = fenster->findChild<QWidget *>(QStringLiteral("Panel3"))->findChild<QLabel *>(QStringLiteral("Panel1"));
    ASSERT_NE(massstab, nullptr);
    struct Fall
    {
        uint8_t ebene;
        const char *massstab, *name;
        QStringList unterebenen;
        bool unterebenensteuerung;
    };
    // The texts use a decimal comma, so 2.5 becomes "M 1:2,5".
    const Fall faelle[] = {
        {1, "M 1:100", "EG", {"Wände", "Möbel"}, true},
        {2, "M 1:2,5", "OG", {"Wände", "Dach"}, true},
        {3, "M 1:100", "Elektro", {"Leitungen"}, false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        global.aktiverplanteil = fall.ebene;
        global.aktivefolie = 1;
        // Has to run before the cells are read, since it is the call that brings the layer rows of
        // the drawing information up to date. The choice it returns counts from 0, so layer 3
        // gives 2.
        const Ebenenliste ebenen = ebenenlistebilden();
        EXPECT_EQ(ebenen.eintraege, (QStringList{"EG", "OG", "Elektro"}));
        EXPECT_EQ(ebenen.auswahl, fall.ebene - 1);
        EXPECT_EQ(ebenen.massstabtext, QString::fromLatin1(fall.massstab));
        EXPECT_EQ(projektdatentabelle.zelle(28, 1), QStringLiteral("Haus.ZEZ"));
        EXPECT_EQ(projektdatentabelle.zelle(29, 1), QString::fromUtf8(fall.name));
        EXPECT_EQ(projektdatentabelle.zelle(30, 1), QString::fromLatin1(fall.massstab));
        EXPECT_EQ(projektdatentabelle.zelle(47, 1), QString::number(fall.ebene));
        EXPECT_EQ(unterebenenlistebilden().eintraege, fall.unterebenen);
        EXPECT_EQ(unterebenensteuerungsichtbar(), fall.unterebenensteuerung);
        // Up to here only the built lists were compared; this call carries them into the label and
        // the picker of the window.
        listenfuellen();
        EXPECT_EQ(massstab->text(), QString::fromLatin1(fall.massstab));
        EXPECT_EQ(ebenenbox()->currentText(), QString::fromUtf8(fall.name));
    }
}

TEST_F(Ebenenbefehle, AuswahllistenAktivierenUndLinienLandenDort)
{
    EXPECT_EQ(ebenenbox()->count(), 3);
    EXPECT_EQ(ebenenbox()->currentText(), "EG");
    EXPECT_EQ(unterebenenbox()->count(), 2);
    EXPECT_EQ(ort(zeichnen(100, 100)), "1/1");

    // OG reopens on the sub-layer it was left on.
    auswaehlen(ebenenbox(), 1);
    EXPECT_EQ(global.aktiverplanteil, 2);
    EXPECT_EQ(global.aktivefolie, 2);
    EXPECT_EQ(unterebenenbox()->currentText(), "Dach");
    EXPECT_EQ(ort(zeichnen(100, 200)), "2/2");

    // Choosing a sub-layer also updates what the layer remembers: planteilfolie[2] goes from 2 to
    // 1.
    auswaehlen(unterebenenbox(), 0);
    EXPECT_EQ(global.aktivefolie, 1);
    EXPECT_EQ(global.planteilfolie[2], 1);
    EXPECT_EQ(ort(zeichnen(100, 300)), "2/1");
    // EG remembers its sub-layer.
    EXPECT_EQ(global.planteilfolie[1], 1);

    // A layer with one sub-layer hides the sub-layer controls.
    EXPECT_FALSE(unterebenenbox()->isHidden());
    auswaehlen(ebenenbox(), 2);
    EXPECT_EQ(global.aktiverplanteil, 3);
    EXPECT_TRUE(unterebenenbox()->isHidden());
    EXPECT_TRUE(knopf("SpeedButton51")->isHidden());
    EXPECT_FALSE(fenster->befehl(QStringLiteral("N52"))->isVisible());
    EXPECT_EQ(ort(zeichnen(100, 400)), "3/1");

    // Previous and next layer.
    ausloesen("VorherigerPlanteil1");
    EXPECT_EQ(global.aktiverplanteil, 2);
    EXPECT_FALSE(unterebenenbox()->isHidden());
    // The first step leads from 2 to 3. The second finds no further layer and stays on 3, neither
    // wrapping round to 1 nor showing a message.
    ausloesen("NchsterPlanteil1");
    ausloesen("NchsterPlanteil1");
    EXPECT_EQ(global.aktiverplanteil, 3);
    EXPECT_TRUE(meldungen.meldungen().empty());
}

TEST_F(Ebenenbefehle, VerbergenUndZeigenAendernDasBild)
{
    // All layers are shown from the start, so that the line on OG can be compared with those on
    // EG.
    global.planteilmodus = 1;
    zeichnen(100, 100); // EG / Wände
    global.aktivefolie = 2;
    zeichnen(100, 200); // EG / Möbel
    global.aktiverplanteil = 2;
    global.aktivefolie = 1;
    zeichnen(100, 300); // OG / Wände
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    // planteilanzeige is kept per layer: 1 shows all its sub-layers, 0 only the active one.
    global.planteilanzeige[1] = 1;
    global.planteilanzeige[2] = 1;
    listenfuellen();
    // The flags were set without a command, so the picture has to be redrawn by hand. The three
    // checks that follow prove that each band is dark when its line shows, which gives the later
    // zeros their meaning.
    neuzeichnen();
    EXPECT_GT(dunkel(100, 100), 0);
    EXPECT_GT(dunkel(100, 200), 0);
    EXPECT_GT(dunkel(100, 300), 0);

    // Only the active layer: OG's line goes, EG's stay.
    knopf("SpeedButton74")->click();
    EXPECT_EQ(global.planteilmodus, 0);
    EXPECT_TRUE(knopf("SpeedButton74")->isChecked());
    EXPECT_FALSE(knopf("SpeedButton75")->isChecked());
    EXPECT_GT(dunkel(100, 100), 0);
    EXPECT_EQ(dunkel(100, 300), 0);
    // Only the active sub-layer: Möbel goes too.
    knopf("SpeedButton77")->click();
    // Only the entry of the active layer changes. OG keeps its 1, which is why its line on "Wände"
    // can show again further down although OG remembers "Dach".
    EXPECT_EQ(global.planteilanzeige[1], 0);
    EXPECT_GT(dunkel(100, 100), 0);
    EXPECT_EQ(dunkel(100, 200), 0);
    // The chosen layers: OG chosen, EG not; the active layer shows anyway.
    global.planteilsichtbar[2] = 1;
    // The flag is set before the click, so the picture the click draws already takes it into
    // account.
    knopf("SpeedButton76")->click();
    EXPECT_EQ(global.planteilmodus, 2);
    EXPECT_GT(dunkel(100, 300), 0);
    // All again.
    knopf("SpeedButton75")->click();
    // Two buttons are needed, since the layer mode and the sub-layer mode are separate: the first
    // brings back OG, the second "Möbel".
    knopf("SpeedButton78")->click();
    EXPECT_GT(dunkel(100, 200), 0);
    EXPECT_GT(dunkel(100, 300), 0);

    // Ctrl+H steps the layer mode 1, 2, 0.
    ausloesen("Sichtbarkeitwechseln2");
    // SpeedButton75 left the mode at 1, so the first step gives 2 and the second wraps round to 0.
    EXPECT_EQ(global.planteilmodus, 2);
    ausloesen("Sichtbarkeitwechseln2");
    EXPECT_EQ(global.planteilmodus, 0);
    EXPECT_TRUE(knopf("SpeedButton74")->isChecked());
    EXPECT_EQ(dunkel(100, 300), 0);
    // The override shows everything and disables the visibility dialogs.
    ausloesen("Allesichtbar");
    EXPECT_EQ(global.allessichtbar, 1);
    EXPECT_GT(dunkel(100, 300), 0);
    EXPECT_FALSE(fenster->befehl(QStringLiteral("SichtbarePlanteile1"))->isEnabled());
    // The layer mode is still 0 beneath the override, so switching the override off hides OG's
    // line again.
    ausloesen("Allesichtbar");
    EXPECT_EQ(global.allessichtbar, 0);
    EXPECT_EQ(dunkel(100, 300), 0);
}

TEST_F(Ebenenbefehle, AuswahlWandertInEinemUndoSchrittAufDieNeueEbene)
{
    // The lines lie on two different sub-layers, so the undo has to restore each one's own place
    // and not just the layer.
    const int32_t a = linie({10, 10}, {50, 10});
    global.aktivefolie = 2;
    const int32_t b = linie({10, 20}, {50, 20});
    global.aktivefolie = 1;
    waehlen({a, b});
    // Compared with the step afterwards: moving two lines must add exactly 1, not 1 for each line.
    const int8_t schritt = speicher.undoschritt;

    // The script has to exist before the picker is used, because the form opens while the layer is
    // being chosen.
    Formskript formen{aktivierenantwort(0, true, false)};
    auswaehlen(ebenenbox(), 1);
    ASSERT_EQ(formen.formen(), QStringList{"Planteilaktivieren"});
    EXPECT_EQ(global.aktiverplanteil, 2);
    // Both onto OG's active sub-layer, the selection dropped.
    EXPECT_EQ(ort(a), "2/2");
    EXPECT_EQ(ort(b), "2/2");
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);

    fenster->Undo1Click();
    EXPECT_EQ(speicher.undoschritt, schritt);
    // Gathered from all live entries instead of asking for a and b, so the check does not depend
    // on which entry numbers the undo brings back. Entries that are no longer alive still count in
    // objektanzahl and are skipped.
    std::vector<QString> orte;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i))
            orte.push_back(ort(i));
    EXPECT_EQ(orte, (std::vector<QString>{"1/1", "1/2"}));
}

// One answer to the form and the state expected after it; each case starts with one selected line
// on 1/1 and one on 1/2.
struct Antwortfall
{
    // Describes the case for the reader. The tests are named by their index, because a gtest name
    // allows no spaces or umlauts.
    const char *fall;
    int item;           // -1: "A&bbrechen"
    bool duplizieren;
    int aktiv;          // active layer afterwards
    std::vector<const char *> orte; // layer/sub-layer of the live lines in order
    bool ausgewaehlt;   // a selection remains
};

// A suite of its own, since gtest needs the parameter interface for TEST_P; the drawing and
// helpers come from the base fixture.
class Aktivierungsantworten : public Ebenenbefehle, public ::testing::WithParamInterface<Antwortfall>
{
};

TEST_P(Aktivierungsantworten, WerdenAusgefuehrt)
{
    const Antwortfall &f = GetParam();
    const int32_t a = linie({10, 10}, {50, 10});      // EG / Wände
    global.aktivefolie = 2;
    const int32_t b = linie({10, 20}, {50, 20});      // EG / Möbel
    global.aktivefolie = 1;
    waehlen({a, b});

    Formskript formen{aktivierenantwort(f.item, false, f.duplizieren)};
    auswaehlen(ebenenbox(), 1);
    EXPECT_EQ(formen.formen().size(), 1);
    EXPECT_EQ(global.aktiverplanteil, f.aktiv);
    // After a cancel the picker has to go back to entry 0, although the user had already chosen
    // entry 1.
    EXPECT_EQ(ebenenbox()->currentIndex(), f.aktiv - 1);
    std::vector<QString> orte, soll;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i))
            orte.push_back(ort(i));
    // Built as QString so that a failed comparison covers the number of lines, their order and
    // their places at once.
    for (const char *o : f.orte)
        soll.push_back(QString::fromLatin1(o));
    EXPECT_EQ(orte, soll);
    EXPECT_EQ(speicher.auswahlvorhanden == 1, f.ausgewaehlt);
    // OG already has a "Wände", so the first line goes to 2/1. It has no "Möbel", so a third
    // sub-layer is made and the second line goes to 2/3.
    if (f.item == 1) // "Möbel" was made on OG
        EXPECT_EQ(global.folienamen[folienindex(2, 3)], "Möbel");
}

// With duplicates the originals stay on EG and the copies come after them, so item 0 gives 1/1,
// 1/2, 2/2, 2/2. Item 2 moves nothing, and there the duplicate box only decides whether the
// selection survives.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Aktivierungsantworten,
    ::testing::Values(Antwortfall{"aktive Unterebene", 0, false, 2, {"2/2", "2/2"}, false},
                      Antwortfall{"gleichnamige Unterebenen", 1, false, 2, {"2/1", "2/3"}, false},
                      Antwortfall{"Nein", 2, false, 2, {"1/1", "1/2"}, false},
                      Antwortfall{"Nein mit Duplikaten behält die Auswahl", 2, true, 2, {"1/1", "1/2"}, true},
                      Antwortfall{"Duplikate übertragen", 0, true, 2, {"1/1", "1/2", "2/2", "2/2"}, true},
                      Antwortfall{"Abbrechen", -1, false, 1, {"1/1", "1/2"}, true}),
    [](const ::testing::TestParamInfo<Antwortfall> &info) { return std::to_string(info.index); });

TEST_F(Ebenenbefehle, OhneAuswahlKeineFrageGeschuetzteEbeneNimmtKeineAuswahl)
{
    // A script without answers still records the forms, so an empty list proves that no question
    // was asked.
    Formskript formen;
    auswaehlen(ebenenbox(), 1);
    EXPECT_TRUE(formen.formen().isEmpty());
    // Back to EG, so that the line below is drawn there and not on OG.
    auswaehlen(ebenenbox(), 0);

    // With this setting on, a protected layer may be activated but takes no objects: there is no
    // question, the selection is dropped and the line stays on 1/1.
    werkzeugeinstellungen.schutznichtzeichnen = 1;
    global.planteilgeschuetzt[2] = 1;
    const int32_t a = linie({10, 10}, {50, 10});
    waehlen({a});
    auswaehlen(ebenenbox(), 1);
    EXPECT_TRUE(formen.formen().isEmpty());
    EXPECT_EQ(global.aktiverplanteil, 2);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_EQ(ort(a), "1/1");
}

TEST_F(Ebenenbefehle, AktivierenDialogOhneEinstellungenMitErstemPunktUndBeidenHaken)
{
    ASSERT_NE(Planteilaktivieren, nullptr);
    // The starting values are the opposite of what is expected, so the test fails if the form
    // never opens.
    int item = -1;
    bool skalieren = false, duplizieren = false;
    // Only reads the state the form opens with and presses nothing; the returned Rejected stands
    // for closing the window.
    Formskript formen{[&](QDialog &form) {
        form.show();
        auto &d = static_cast<TPlanteilaktivieren &>(form);
        item = d.itemindex();
        skalieren = d.CheckBox1->isChecked();
        duplizieren = d.CheckBox2->isChecked();
        form.hide();
        return int(QDialog::Rejected);
    }};
    waehlen({linie({10, 10}, {50, 10})});
    auswaehlen(ebenenbox(), 1);
    EXPECT_EQ(item, 0);
    EXPECT_TRUE(skalieren);
    EXPECT_TRUE(duplizieren);
    // Closed without a button: cancelled.
    EXPECT_EQ(global.aktiverplanteil, 1);
}

TEST_F(Ebenenbefehle, EbeneLoeschenVerschiebtObjekteUndAnsichten)
{
    std::vector<int32_t> linien;
    // The height tells the lines apart after the layers have moved: 10 for EG, 20 for OG and 30
    // for Elektro.
    for (uint8_t l = 1; l <= 3; ++l) {
        global.aktiverplanteil = l;
        global.aktivefolie = 1;
        linien.push_back(linie({10, 10.0 * l}, {50, 10.0 * l}));
    }
    global.aktiverplanteil = 2;
    global.aktivefolie = 1;
    // The tables of a stored view count from 0, unlike the global ones, so index 2 is layer 3 and
    // [2][0] its first sub-layer.
    tansichtdaten &ansicht = ansichtstabelle.ansichten[3];
    ansicht.zoomfaktor = 1.0;
    ansicht.planteilsichtbar[2] = 1; // Elektro
    ansicht.foliesichtbar[2][0] = 1;
    listenfuellen();

    // Answered No: nothing happens.
    meldungen.antworten({KnopfNein});
    ausloesen("AktuellenPlanteillschen1");
    // Asserted rather than expected, because the next check reads element 0.
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].text, "Wollen Sie die aktuelle Ebene wirklich löschen?");
    EXPECT_EQ(global.planteilnamen[2], "OG");

    meldungen.antworten({KnopfJa});
    ausloesen("AktuellenPlanteillschen1");
    // The line at 20 went with OG. The one at 30 keeps its height, but its layer number drops from
    // 3 to 2, which gives "2/1@30".
    std::vector<QString> orte;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i))
            orte.push_back(ort(i) + QStringLiteral("@") + QString::number(strecke(i).a.y));
    EXPECT_EQ(orte, (std::vector<QString>{"1/1@10", "2/1@30"}));
    EXPECT_EQ(global.planteilnamen[2], "Elektro");
    EXPECT_EQ(global.folienamen[folienindex(2, 1)], "Leitungen");
    EXPECT_TRUE(global.planteilnamen[3].isEmpty());
    // The view has to follow the layer: Elektro's flag moves from index 2 to 1 and the old place
    // is cleared. Otherwise the view would show the wrong layer.
    EXPECT_EQ(ansicht.planteilsichtbar[1], 1);
    EXPECT_EQ(ansicht.planteilsichtbar[2], 0);
    EXPECT_EQ(ansicht.foliesichtbar[1][0], 1);
    EXPECT_EQ(ebenenbox()->count(), 2);
    // Layer 2 stays active by number, and that number now belongs to Elektro.
    EXPECT_EQ(ebenenbox()->currentText(), "Elektro");
    EXPECT_EQ(speicher.geaendert, 1);

    // Deleting down to the only layer: it stays, with a German message.
    ausloesen("AktuellenPlanteillschen1");
    // Elektro was the last layer, so there is no follower to take its number and the layer before
    // it becomes active.
    EXPECT_EQ(global.aktiverplanteil, 1);
    meldungen.antworten({});
    // The messages add up over the whole test, so only the difference shows that this command gave
    // exactly one.
    const auto vorher = meldungen.meldungen().size();
    ausloesen("AktuellenPlanteillschen1");
    ASSERT_EQ(meldungen.meldungen().size(), vorher + 1);
    EXPECT_TRUE(meldungen.meldungen().back().text.contains("nicht gelöscht"));
    EXPECT_EQ(global.planteilnamen[1], "EG");
    EXPECT_EQ(ebenenbox()->count(), 1);
}

TEST_F(Ebenenbefehle, UnterebeneLoeschenUndMitDerLetztenDieEbene)
{
    // The line on Elektro is drawn first and so is entry 1. When it goes, the line on OG has to
    // move from entry 2 to entry 1.
    global.aktiverplanteil = 3;
    global.aktivefolie = 1;
    linie({10, 10}, {50, 10});
    global.aktiverplanteil = 2;
    global.aktivefolie = 2;
    linie({10, 20}, {50, 20});
    global.aktiverplanteil = 3;
    global.aktivefolie = 1;
    listenfuellen();
    // Elektro has only "Leitungen": the layer goes with one question only.
    meldungen.antworten({KnopfJa});
    folieloeschenbefehl(true);
    EXPECT_EQ(meldungen.meldungen().size(), 1u);
    // Removed for good: the other line moved up in the drawing order.
    ASSERT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(ort(1), "2/2");
    EXPECT_TRUE(global.planteilnamen[3].isEmpty());
    EXPECT_EQ(global.aktiverplanteil, 2);
    // OG comes up on "Dach" again, the sub-layer it remembers.
    EXPECT_EQ(global.aktivefolie, 2);
}

TEST_F(Ebenenbefehle, EbeneVerschiebenWaehltDieGanzeEbene)
{
    // a and b lie on the active layer 1, on sub-layers 1 and 2; c lies on layer 2.
    const auto [a, b, c] = dreilinien();
    ausloesen("AktuellenPlanteilverschieben1");
    EXPECT_EQ(speicher.objektmarkiert[a], 1);
    EXPECT_EQ(speicher.objektmarkiert[b], 1);
    EXPECT_EQ(speicher.objektmarkiert[c], 0);
    EXPECT_EQ(global.funktion, 100);
    // The sub-layer command replaces the selection instead of adding to it, so b loses the mark it
    // got from the layer command.
    ausloesen("N52");
    EXPECT_EQ(speicher.objektmarkiert[a], 1);
    EXPECT_EQ(speicher.objektmarkiert[b], 0);
}

// The bar's "Aktuelle Ebene markieren" and "Aktuelle Unterebene markieren"
// run the selection menu's commands of the active layer and sub-layer.
TEST_F(Ebenenbefehle, MarkierknoepfeWaehlenAktiveEbeneUndUnterebene)
{
    const auto [a, b, c] = dreilinien();
    // The three numbers are the marks expected on the lines a, b and c.
    struct Fall
    {
        const char *knopf;
        uint8_t a, b, c;
    };
    for (const Fall &f : {Fall{"SpeedButton46", 1, 1, 0}, Fall{"SpeedButton49", 1, 0, 0}}) {
        SCOPED_TRACE(f.knopf);
        // Without this, b's mark from the layer button could still be there when the sub-layer
        // button is checked.
        auswahlaufheben();
        QToolButton *k = knopf(f.knopf);
        ASSERT_NE(k, nullptr);
        // Qt ignores click() on a disabled button, so the button is enabled first.
        k->setEnabled(true);
        k->click();
        EXPECT_EQ(speicher.objektmarkiert[a], f.a);
        EXPECT_EQ(speicher.objektmarkiert[b], f.b);
        EXPECT_EQ(speicher.objektmarkiert[c], f.c);
        EXPECT_EQ(speicher.auswahlvorhanden, 1);
    }
}

TEST_F(Ebenenbefehle, SchutzFaerbtDenEintragUndLaesstDieAuswahlFallen)
{
    const int32_t a = linie({10, 10}, {50, 10});
    waehlen({a});
    ausloesen("AktuelleEbeneschtzen1");
    EXPECT_EQ(global.planteilgeschuetzt[1], 1);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    // Entries count from 0, so this is EG; the picker shows the colour of its active entry as
    // well.
    EXPECT_EQ(ebeneneintrag(0).farbe, QColor(Qt::red));
    EXPECT_EQ(ebenenbox()->palette().color(QPalette::ButtonText), QColor(Qt::red));
    // "Möbel" is not protected itself, only through its layer, and gets orange. "Wände" turns red
    // below once it has protection of its own.
    EXPECT_EQ(unterebeneneintrag(1).farbe, QColor(255, 128, 0));
    ausloesen("AktuelleUnterebeneschtzen1");
    EXPECT_EQ(unterebeneneintrag(0).farbe, QColor(Qt::red));
    // The same command takes the protection off again, so the entry goes back to black.
    ausloesen("AktuelleEbeneschtzen1");
    EXPECT_EQ(ebeneneintrag(0).farbe, QColor(Qt::black));
}

TEST_F(Ebenenbefehle, EintraegeZeigenMassstabUndSchmaleSchrift)
{
    global.massstab = 100.0;
    // Only a scale that differs from the drawing's is added to the name: 50 gives " [M 1:50]",
    // while Elektro's 100 equals the drawing's and is left out.
    global.planteilmassstab[2] = 50.0;
    global.planteilmassstab[3] = 100.0;
    // A name of 31 characters gets the narrow font; the short "OG" keeps the normal one even with
    // its scale added.
    global.planteilnamen[1] = QString(31, QLatin1Char('E'));
    EXPECT_EQ(ebeneneintrag(1).text, "OG   [M 1:50]");
    EXPECT_EQ(ebeneneintrag(2).text, "Elektro");
    EXPECT_EQ(ebeneneintrag(0).schrift, "Arial Narrow");
    EXPECT_EQ(ebeneneintrag(1).schrift, "MS Sans Serif");
}

TEST_F(Ebenenbefehle, SichtbareEbenenDialogSchreibtBeiOk)
{
    global.planteilsichtbar[1] = 1;
    global.planteilsichtbar[3] = 1;
    // Filled inside the form's answer and checked after the command has returned, since the form
    // is only open in between.
    QStringList gewaehlt;
    bool listeaktiv = true;
    Formskript formen{[&](QDialog &form) {
        form.setResult(QDialog::Rejected);
        form.show();
        auto *liste = form.findChild<QListWidget *>(QStringLiteral("ListBox1"));
        // Read before anything is clicked, so this is the selection the form itself took from
        // planteilsichtbar.
        for (QListWidgetItem *e : liste->selectedItems())
            gewaehlt << e->text();
        // The list is disabled at first because the layer mode is 0; it belongs to the "chosen
        // layers" item clicked next.
        listeaktiv = liste->isEnabled();
        form.findChild<QRadioButton *>(QStringLiteral("RadioButton3"))->click();
        liste->item(0)->setSelected(false);
        liste->item(1)->setSelected(true);
        form.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(true);
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        form.hide();
        return form.result();
    }};
    ausloesen("SichtbarePlanteile1");
    EXPECT_EQ(gewaehlt, (QStringList{"EG", "Elektro"}));
    EXPECT_FALSE(listeaktiv);
    EXPECT_EQ(global.planteilmodus, 2);
    // EG was deselected, OG added and Elektro left alone, so the three flags show that OK writes
    // removals as well as additions.
    EXPECT_EQ(global.planteilsichtbar[1], 0);
    EXPECT_EQ(global.planteilsichtbar[2], 1);
    EXPECT_EQ(global.planteilsichtbar[3], 1);
    EXPECT_TRUE(knopf("SpeedButton76")->isChecked());

    // "Unterebenen" lists the active layer's sub-layers; cancel writes nothing.
    QStringList namen;
    formen.antworten({[&](QDialog &form) {
        form.show();
        auto *liste = form.findChild<QListWidget *>(QStringLiteral("ListBox1"));
        for (int i = 0; i < liste->count(); ++i)
            namen << liste->item(i)->text();
        // A different item is chosen before cancelling, so the unchanged 0 at the end proves that
        // Cancel drops the choice.
        form.findChild<QRadioButton *>(QStringLiteral("RadioButton2"))->click();
        form.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        form.hide();
        return form.result();
    }});
    ausloesen("SichtbareFolien1");
    EXPECT_EQ(namen, (QStringList{"Wände", "Möbel"}));
    EXPECT_EQ(global.planteilanzeige[1], 0);
}

TEST_F(Ebenenbefehle, UnterebeneWechselnFragtNachDerAuswahl)
{
    const int32_t a = linie({10, 10}, {50, 10});
    waehlen({a});
    const int8_t schritt = speicher.undoschritt;
    // Yes: the selection goes onto "Möbel" in one step and stays selected.
    meldungen.antworten({KnopfJa});
    // "Wände" is active and the line lies on it, so choosing "Möbel" raises the question about the
    // selection.
    auswaehlen(unterebenenbox(), 1);
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].knoepfe, Knoepfe(KnopfJa | KnopfNein));
    EXPECT_EQ(ort(a), "1/2");
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
    // No: nothing moves, the selection goes.
    meldungen.antworten({KnopfNein});
    // The line already lies on "Möbel" and stays there, although "Wände" becomes active.
    auswaehlen(unterebenenbox(), 0);
    EXPECT_EQ(global.aktivefolie, 1);
    EXPECT_EQ(ort(a), "1/2");
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
}

TEST_F(Ebenenbefehle, MassstabwechselHaeltRasterUndWerkzeuglaengenAufDemPapier)
{
    // Going from 1:100 to 1:50 doubles lengths in drawing units for the same size on paper: the
    // radius goes from 4 to 8 and the x spacing from 10 to 20.
    global.massstab = 100.0;
    global.planteilmassstab[2] = 50.0;
    zeichenhilfeneinstellungen.rasterabsolut = 0;
    zeichenhilfeneinstellungen.rasterabstandx = 10.0;
    zeichenhilfeneinstellungen.rasterabstandy = 5.0;
    abrunden.abrundungsradius = 4.0;
    auswaehlen(ebenenbox(), 1);
    EXPECT_DOUBLE_EQ(zeichenhilfeneinstellungen.rasterabstandx, 20.0);
    // Twice 5 would be 10; the 20 shows that y takes over the new x spacing.
    EXPECT_DOUBLE_EQ(zeichenhilfeneinstellungen.rasterabstandy, 20.0);
    EXPECT_DOUBLE_EQ(abrunden.abrundungsradius, 8.0);
    // Back to the layer without a scale of its own: the drawing's applies.
    auswaehlen(ebenenbox(), 0);
    // The way back divides by the same factor, so x and the radius return to 10 and 4.
    EXPECT_DOUBLE_EQ(zeichenhilfeneinstellungen.rasterabstandx, 10.0);
    EXPECT_DOUBLE_EQ(abrunden.abrundungsradius, 4.0);
    // A grid in absolute units stays, but becomes square.
    zeichenhilfeneinstellungen.rasterabsolut = 1;
    zeichenhilfeneinstellungen.rasterabstandy = 3.0;
    auswaehlen(ebenenbox(), 1);
    // With rasterabsolut set the scale change leaves x at 10, and y goes from 3 to 10.
    EXPECT_DOUBLE_EQ(zeichenhilfeneinstellungen.rasterabstandx, 10.0);
    EXPECT_DOUBLE_EQ(zeichenhilfeneinstellungen.rasterabstandy, 10.0);
}

TEST_F(Ebenenbefehle, KontexthilfeZeigtDasThemaStattZuWechseln)
{
    int thema = 0;
    // Takes the place of the help display, so the test sees the topic number without a help window
    // opening.
    fenster->dienste.hilfethemazeigen = [&thema](int t) { thema = t; };
    // Puts the window into help mode for one click: the button clicked next gives its topic
    // instead of acting, and the mode ends by itself.
    fenster->ToolButton50->setChecked(true);
    knopf("SpeedButton75")->click();
    EXPECT_EQ(thema, 520);
    EXPECT_EQ(global.planteilmodus, 0);
    EXPECT_FALSE(fenster->ToolButton50->isChecked());
}

TEST_F(Ebenenbefehle, RechtsklickAufSichtbarkeitsknoepfeOeffnetDieDialoge)
{
    // SpeedButton74 to 76 switch the layers and open that dialog; 77 to 79 do the same for the
    // sub-layers.
    struct Fall
    {
        const char *knopf;
        const char *form;
    };
    const Fall faelle[] = {{"SpeedButton74", "planteile"}, {"SpeedButton75", "planteile"},
                           {"SpeedButton76", "planteile"}, {"SpeedButton77", "folien"},
                           {"SpeedButton78", "folien"},    {"SpeedButton79", "folien"}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        QToolButton *k = knopf(fall.knopf);
        ASSERT_NE(k, nullptr);
        ASSERT_FALSE(k->isHidden());
        // Made anew for each button, so the recorded list holds only the form this click opened.
        Formskript formen{Formskript::ergebnis(QDialog::Rejected)};
        QTest::mouseClick(k, Qt::RightButton);
        EXPECT_EQ(formen.formen(), QStringList{QString::fromLatin1(fall.form)});
        // The right click does not switch the display mode.
        EXPECT_EQ(global.planteilmodus, 0);
        EXPECT_EQ(global.planteilanzeige[1], 0);
        EXPECT_TRUE(knopf("SpeedButton74")->isChecked());
        EXPECT_TRUE(knopf("SpeedButton77")->isChecked());
    }
    // The left click still switches.
    Formskript formen;
    QTest::mouseClick(knopf("SpeedButton75"), Qt::LeftButton);
    EXPECT_TRUE(formen.formen().isEmpty());
    EXPECT_EQ(global.planteilmodus, 1);
}

TEST_F(Ebenenbefehle, MassstabpanelZeigtDenMassstabUndOeffnetDenPassendenDialog)
{
    QLabel *panel = massstabpanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentWidget()->objectName(), QStringLiteral("Panel3"));
    // Shown with the drawing area.
    fenster->ansicht().zeichenflaechezeigen();
    EXPECT_FALSE(panel->isHidden());
    // Layer 1 has no scale of its own and shows the drawing's, layer 2 shows its own 1:50. The
    // click has to open the dialog in which the shown value can be changed.
    global.massstab = 100.0;
    global.planteilmassstab[2] = 50.0;
    struct Fall
    {
        uint8_t ebene;
        const char *text;
        const char *form; // the layer's own scale: its dialog, else the drawing options
    };
    for (const Fall &fall : {Fall{1, "M 1:100", "projektoptionen"}, Fall{2, "M 1:50", "planteilneu1"}}) {
        SCOPED_TRACE(fall.ebene);
        global.aktiverplanteil = fall.ebene;
        global.aktivefolie = 1;
        // The active layer was set directly, so the label still shows the old scale until the
        // lists are filled.
        listenfuellen();
        EXPECT_EQ(panel->text(), QString::fromLatin1(fall.text));
        Formskript formen{Formskript::ergebnis(QDialog::Rejected)};
        QTest::mouseClick(panel, Qt::LeftButton);
        EXPECT_EQ(formen.formen(), QStringList{QString::fromLatin1(fall.form)});
    }
}

TEST_F(Ebenenbefehle, ExportDerAktivenEbeneOderUnterebeneSchreibtNurDiese)
{
    // EG/Wände y = 10 (red), EG/Möbel y = 20 (green), OG/Wände y = 30 (blue).
    global.blattx = 0;
    global.blatty = 0;
    // The sheet of 200 by 120 takes in all three lines, so a colour missing from the picture is
    // due to the layer choice and not to the sheet's edge.
    global.blattbreite = 200;
    global.blatthoehe = 120;
    global.massstab = 100.0;
    // The low byte is red, so 0x0000FF appears in the picture as #ff0000. One colour per line lets
    // the file tell which lines were exported.
    linie({10, 10}, {150, 10}, 0x0000FF);
    global.aktivefolie = 2;
    linie({10, 20}, {150, 20}, 0x00FF00);
    global.aktiverplanteil = 2;
    global.aktivefolie = 1;
    linie({10, 30}, {150, 30}, 0xFF0000);
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    // Declared outside the loops, since the files written by the first loop are read by the last;
    // the directory is removed when the test ends.
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());

    struct Fall
    {
        const char *befehl;
        const char *titel;
        const char *datei;
        std::vector<double> hoehen; // the lines the plan file holds
        std::vector<const char *> farben;  // the stroke colours the picture shows
        std::vector<const char *> fehlend; // and those it does not
    };
    const Fall faelle[] = {
        {"AktuellenPlanteilspeichern1", "Aktuelle Ebene exportieren", "ebene", {10, 20}, {"#ff0000", "#00ff00"}, {"#0000ff"}},
        {"AktuelleFoliespeichern1", "Aktuelle Unterebene exportieren", "folie", {10}, {"#ff0000"}, {"#00ff00", "#0000ff"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        const QString plan = ziel.filePath(QString::fromLatin1(fall.datei) + QStringLiteral(".zez"));
        const QString bild = ziel.filePath(QString::fromLatin1(fall.datei) + QStringLiteral(".svg"));
        // One answer for each run of the command, in this order: first the plan file, then the
        // picture. The file name given decides the format.
        Dateiwahlskript dateien({{plan}, {bild}});
        ausloesen(fall.befehl);
        ausloesen(fall.befehl);
        ASSERT_EQ(dateien.anfragen().size(), 2u);
        EXPECT_EQ(dateien.anfragen()[0].titel, QString::fromUtf8(fall.titel));
        // The export's first filter is proposed.
        EXPECT_EQ(dateien.anfragen()[0].filterindex, 1);
        // The limits to one layer or sub-layer may hold only during the export; left at 1 they
        // would go on restricting what counts as shown.
        EXPECT_EQ(darstellbarkeit.exportnurebene, 0);
        EXPECT_EQ(darstellbarkeit.exportnurfolie, 0);
        EXPECT_TRUE(meldungen.texte().isEmpty());

        // The sheet's picture holds the strokes of those lines only.
        QFile svg(bild);
        // Asserted, so a picture that was not written ends the test here and is not taken for one
        // without strokes.
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        for (const char *farbe : fall.farben)
            EXPECT_TRUE(text.contains(QByteArray("stroke=\"") + farbe)) << farbe;
        for (const char *farbe : fall.fehlend)
            EXPECT_FALSE(text.contains(QByteArray("stroke=\"") + farbe)) << farbe;
    }
    // The whole drawing is still there.
    EXPECT_EQ(speicher.objektanzahl, 3);
    // On a layer with one sub-layer the sub-layer export is hidden with the
    // other sub-layer items; the layer export stays.
    EXPECT_TRUE(fenster->befehl(QStringLiteral("AktuelleFoliespeichern1"))->isVisible());
    // Elektro has only one sub-layer, which is what hides the sub-layer command.
    global.aktiverplanteil = 3;
    listenfuellen();
    EXPECT_FALSE(fenster->befehl(QStringLiteral("AktuelleFoliespeichern1"))->isVisible());
    EXPECT_TRUE(fenster->befehl(QStringLiteral("AktuellenPlanteilspeichern1"))->isVisible());

    // Read back, each plan file holds only its layer's or sub-layer's lines.
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.datei);
        // Empties the program before each file is read; otherwise the three lines still in memory
        // could be counted too. This loop has to come last, because it discards the drawing.
        programmzustandzuruecksetzen();
        systemkerninitialisieren();
        global.zoomfaktor = 1.0;
        pladateilesen(ziel.filePath(QString::fromLatin1(fall.datei) + QStringLiteral(".zez")));
        std::vector<double> hoehen;
        // Only entries of type 1 are read as lines, since linienpunktelesen expects two end
        // points.
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (objekttyplesen(i) == 1) {
                double x1, y1, x2, y2;
                linienpunktelesen(i, x1, y1, x2, y2);
                hoehen.push_back(y1);
            }
        // Sorted, so that the comparison does not depend on the order in which the file brings the
        // lines back.
        std::sort(hoehen.begin(), hoehen.end());
        EXPECT_EQ(hoehen, fall.hoehen);
    }
}

} // namespace ebenenbefehle_test

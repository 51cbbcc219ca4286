// The multiple copies on the real main window, through their menu items and
// dialogs: linear (also in a turned user coordinate system), matrix, radial
// and rotated copies give the exact copies in one undo step and leave the
// sources selected; cancel and a text that is no number create nothing; and
// the duplication onto every other layer or sub-layer.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "layers/mehrfachkopiedialoge.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/fenster/fenster.h"
#include "shell/werkzeugfenster.h"

namespace mehrfachkopien_test {

// Drives the copy commands the way a user does and checks the object store afterwards. A test
// draws one selected source line with quelle, takes a snapshot with zeichnung, puts a Formskript
// in place to answer the dialog, and triggers the menu action through ausfuehren. Then kopien
// reads the new lines back for gleich, and einschritt undoes once and compares with the snapshot.
// The tests share the globals speicher and global, so cases in a loop put a fresh store in place
// before they draw.
class Mehrfachkopien : public Werkzeugfenster, public Zeichnungsbau
{
protected:
    Meldungsskript meldungen;

    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        // The fresh store comes first, then systemkerninitialisieren, then the undo step; the
        // loops in the tests repeat these three lines in the same order.
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        speicher.ursprungx = speicher.ursprungy = 0.0;
        global.planteilfolie[1] = 1;
        global.auswahlaktivefolie = 1;
        global.liniensichtbar = 1;
        // With unit factor and scale at 1 a typed 10 is expected as a shift of exactly 10 drawing
        // units, so the tables can hold plain coordinates.
        global.einheitenfaktor = 1.0;
        global.massstab = 1.0;
        global.einheitenname = QStringLiteral("mm");
        global.planteilnamen[1] = QStringLiteral("EG");
        global.folienamen[folienindex(1, 1)] = QStringLiteral("Wände");
    }

    // A line on layer 1, sub-layer 1, selected alone.
    static int32_t quelle(Punkt a, Punkt b)
    {
        const int32_t p = linie(a, b);
        // Earlier marks are cleared before the new line is marked, and auswahlauswerten comes last
        // because it has to see the finished marks.
        auswahlleeren();
        speicher.objektmarkiert[p] = 1;
        speicher.auswahlvorhanden = 1;
        auswahlauswerten();
        return p;
    }

    // A failed ASSERT leaves only this helper, not the test that called it; the test's own
    // comparisons still run afterwards.
    void ausfuehren(const char *name)
    {
        QAction *befehl = fenster->befehl(QString::fromLatin1(name));
        ASSERT_NE(befehl, nullptr) << name;
        // The 100 ms refresh has run since the last change, as before a user's click.
        fenster->Timer6Timer();
        ASSERT_TRUE(befehl->isEnabled()) << name;
        befehl->trigger();
    }

    // The dialog's fields typed (object name, text), then OK.
    static Formskript::Antwort eingeben(std::vector<std::pair<const char *, QString>> felder,
                                        int zentrum = -1)
    {
        // The answer runs later, while the command has its dialog open, so it holds its own copies
        // of the fields. The field names are bare pointers and must outlive it, as string literals
        // do.
        return [felder, zentrum](QDialog &form) {
            // If the click on OK does not accept the dialog, the answer is then Rejected and not a
            // result left from an earlier confirmation.
            form.setResult(QDialog::Rejected);
            form.show();
            for (const auto &[name, text] : felder)
                form.findChild<TFSpinEdit *>(QString::fromLatin1(name))->setText(text);
            // Item 0 is a real choice, so -1 stands for no choice. The cast is unchecked: a centre
            // may be passed only for commands that open a Tzirkulardialog, here Radial1 and
            // Rotieren2.
            if (zentrum >= 0)
                static_cast<Tzirkulardialog &>(form).setItemIndex(zentrum);
            form.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
            form.hide();
            return form.result();
        };
    }

    // The live lines other than the source, in drawing order.
    static std::vector<Strecke> kopien(int32_t quelle)
    {
        std::vector<Strecke> s;
        // Positions start at 1. Undone entries can still lie within objektanzahl, hence the test
        // with eintraglebt.
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (i != quelle && eintraglebt(i) && speicher.objekttyp[i] == 1)
                s.push_back(strecke(i));
        return s;
    }
    static void gleich(const std::vector<Strecke> &ist, const std::vector<Strecke> &soll)
    {
        // The sizes must agree before the loop, which indexes both lists. Lines are compared by
        // position and end by end, so copies made in another order or with swapped ends fail.
        ASSERT_EQ(ist.size(), soll.size());
        for (std::size_t i = 0; i < ist.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(ist[i].a.x, soll[i].a.x, 1e-6);
            EXPECT_NEAR(ist[i].a.y, soll[i].a.y, 1e-6);
            EXPECT_NEAR(ist[i].b.x, soll[i].b.x, 1e-6);
            EXPECT_NEAR(ist[i].b.y, soll[i].b.y, 1e-6);
        }
    }
    static std::vector<int32_t> ausgewaehlt()
    {
        std::vector<int32_t> p;
        // Dead entries are not filtered out here, so a mark left on one would show up as well.
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (speicher.objektmarkiert[i] != 0)
                p.push_back(i);
        return p;
    }
    // One undo step took all copies: undo leaves the drawing as before.
    static void einschritt(const std::vector<std::string> &vorher, int8_t schritt)
    {
        // The counter is read before the undo. A command that spent two steps would fail here,
        // whatever the single undo below brings back.
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        undoausfuehren();
        EXPECT_EQ(zeichnung(), vorher);
    }
};

TEST_F(Mehrfachkopien, LinearUndMatrix)
{
    struct Fall
    {
        const char *befehl;
        std::vector<std::pair<const char *, QString>> felder;
        float achsenwinkel;
        std::vector<Strecke> soll;
    };
    // For Linear1 the fields are count, x and y offset, and copy n lies n offsets from the source:
    // 3 and 10 give starts at x 10, 20 and 30. For Matrix1 two counts come first, then the x and y
    // spacing.
    const Fall faelle[] = {
        {"Linear1", {{"Edit1", "3"}, {"Edit2", "10"}, {"Edit3", "0"}}, 0.0f,
         {{{10, 0}, {20, 0}}, {{20, 0}, {30, 0}}, {{30, 0}, {40, 0}}}},
        // A positive y moves up on the sheet.
        {"Linear1", {{"Edit1", "2"}, {"Edit2", "0"}, {"Edit3", "5"}}, 0.0f,
         {{{0, -5}, {10, -5}}, {{0, -10}, {10, -10}}}},
        // Turned by 90°: the typed x offset points up the screen.
        {"Linear1", {{"Edit1", "1"}, {"Edit2", "10"}, {"Edit3", "0"}}, 90.0f, {{{0, -10}, {10, -10}}}},
        // One column and one row more: three copies around the source.
        {"Matrix1", {{"Edit1", "1"}, {"Edit2", "1"}, {"Edit3", "20"}, {"Edit4", "5"}}, 0.0f,
         {{{20, 0}, {30, 0}}, {{0, -5}, {10, -5}}, {{20, -5}, {30, -5}}}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        // Set in every case, so that the 90° of the third row does not carry over into the matrix
        // row.
        global.achsenwinkel = fall.achsenwinkel;
        const int32_t q = quelle({0, 0}, {10, 0});
        // Taken after the source is drawn: undoing the copies must leave the source in place.
        const std::vector<std::string> vorher = zeichnung();
        const int8_t schritt = speicher.undoschritt;
        // The script must exist before the command is triggered, because the dialog opens and is
        // answered inside that call.
        Formskript skript{eingeben(fall.felder)};
        ausfuehren(fall.befehl);
        gleich(kopien(q), fall.soll);
        EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{q}) << "the source stays selected";
        einschritt(vorher, schritt);
    }
    EXPECT_TRUE(meldungen.meldungen().empty());
}

TEST_F(Mehrfachkopien, RadialBehaeltDieLageRotationDrehtMit)
{
    global.nullpunktx = global.nullpunkty = 0.0;
    struct Fall
    {
        const char *befehl;
        const char *anzahl;
        int zentrum; // 0 box centre, 1 last clicked point (100, 0), 2 user origin
        // The source runs from (100, 0) to (110, 0), its middle is (105, 0). Radial1 turns only
        // the middle, to (0, -105), and keeps the line level: (-5, -105) to (5, -105). Rotieren2
        // turns both ends, giving (0, -100) to (0, -110).
        std::vector<Strecke> soll;
    };
    // 90° each: counter-clockwise on the screen (y down).
    const Fall faelle[] = {
        {"Radial1", "2", 2, {{{-5, -105}, {5, -105}}, {{-110, 0}, {-100, 0}}}},
        {"Rotieren2", "2", 2, {{{0, -100}, {0, -110}}, {{-100, 0}, {-110, 0}}}},
        // Four of 90°: the last copy lies on the source.
        {"Radial1", "4", 2, {{{-5, -105}, {5, -105}}, {{-110, 0}, {-100, 0}}, {{-5, 105}, {5, 105}}, {{100, 0}, {110, 0}}}},
        {"Rotieren2", "1", 0, {{{105, 5}, {105, -5}}}},
        {"Rotieren2", "1", 1, {{{100, 0}, {100, -10}}}},
        // About its own centre a radial copy stays where it is.
        {"Radial1", "1", 0, {{{100, 0}, {110, 0}}}},
    };
    global.cursorx = 100.0;
    global.cursory = 0.0;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.befehl) + " " + fall.anzahl + " " + std::to_string(fall.zentrum));
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        const int32_t q = quelle({100, 0}, {110, 0});
        const std::vector<std::string> vorher = zeichnung();
        const int8_t schritt = speicher.undoschritt;
        // The highest value is kept, so the check does not depend on where the gauge stands once
        // the command has returned.
        int32_t hoechsterstand = 0;
        QObject::connect(fenster->Fortschrittsanzeige, &QProgressBar::valueChanged, fenster.get(),
                         [&](int wert) { hoechsterstand = std::max(hoechsterstand, wert); });
        Formskript skript{eingeben({{"Edit1", QString::fromLatin1(fall.anzahl)}, {"Edit2", "90"}}, fall.zentrum)};
        ausfuehren(fall.befehl);
        // The slot writes to a local of this pass by reference, so it must be cut off before the
        // pass ends. This removes every connection from the gauge to the window object.
        QObject::disconnect(fenster->Fortschrittsanzeige, nullptr, fenster.get(), nullptr);
        gleich(kopien(q), fall.soll);
        EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{q}) << "the sources are selected, not the copies";
        EXPECT_EQ(global.funktion, 100);
        EXPECT_EQ(hoechsterstand, 100) << "the gauge reaches 100 on the last copy";
        einschritt(vorher, schritt);
    }
}

TEST_F(Mehrfachkopien, AbbruchUndFalscheEingabeErzeugenNichts)
{
    quelle({0, 0}, {10, 0});
    const std::vector<std::string> vorher = zeichnung();
    // Each dialog confirmed once, so that its results hold counts.
    for (const char *befehl : {"Linear1", "Matrix1", "Radial1"}) {
        Formskript skript{eingeben({{"Edit1", "1"}, {"Edit2", "10"}})};
        ausfuehren(befehl);
    }
    // One undo for each of the three confirmed commands; the ASSERT makes sure the refusals below
    // start from the bare source.
    undoausfuehren();
    undoausfuehren();
    undoausfuehren();
    ASSERT_EQ(zeichnung(), vorher);
    // Read after the undos, since this is the step the refused commands must leave unchanged.
    const int8_t nachher = speicher.undoschritt;
    for (const char *befehl : {"Linear1", "Matrix1", "Radial1", "Rotieren2"}) {
        SCOPED_TRACE(befehl);
        {
            // The inner braces end this script before the next one is set up, so each answers just
            // one dialog.
            Formskript skript{Formskript::klicken(QStringLiteral("BitBtn2"))};
            ausfuehren(befehl);
        }
        {
            Formskript skript{eingeben({{"Edit1", "2"}, {"Edit2", "zehn"}})};
            ausfuehren(befehl);
        }
        EXPECT_EQ(zeichnung(), vorher);
        EXPECT_EQ(speicher.undoschritt, nachher) << "no empty undo step";
        EXPECT_EQ(global.funktion, 100);
    }
    // Four commands with one bad number each make four messages; the cancelled dialogs add none.
    EXPECT_EQ(meldungen.meldungen().size(), 4u);
    for (const QString &text : meldungen.texte())
        EXPECT_TRUE(text.contains(QStringLiteral("\"zehn\" ist keine gültige Zahl"))) << text.toStdString();
}

TEST_F(Mehrfachkopien, DuplizierenAufAlleEbenen)
{
    // Layer 2 has the sub-layer "Wände" second; layer 3 has none of that name.
    global.planteilnamen[2] = QStringLiteral("OG");
    // The same name sits at number 1 on layer 1 and at number 2 here, so a copy placed by number
    // instead of by name would land in "Möbel".
    global.folienamen[folienindex(2, 1)] = QStringLiteral("Möbel");
    global.folienamen[folienindex(2, 2)] = QStringLiteral("Wände");
    global.planteilnamen[3] = QStringLiteral("DG");
    global.folienamen[folienindex(3, 1)] = QStringLiteral("Text");
    const int32_t q = quelle({0, 0}, {10, 0});
    const int8_t schritt = speicher.undoschritt;
    ausfuehren("DuplizierenaufalleEbenen1");
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    // Layer 3 had only number 1 named, so the command has to name number 2 itself before it can
    // place the copy there.
    EXPECT_EQ(global.folienamen[folienindex(3, 2)], QStringLiteral("Wände"));
    std::vector<std::pair<int, int>> ebenen;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (i != q && eintraglebt(i))
            ebenen.emplace_back(planteillesen(i), folielesen(i));
    EXPECT_EQ(ebenen, (std::vector<std::pair<int, int>>{{2, 2}, {3, 2}}));
    gleich(kopien(q), {{{0, 0}, {10, 0}}, {{0, 0}, {10, 0}}});
    // The copies go to other layers, but the active layer and sub-layer must be the same as
    // before.
    EXPECT_EQ(global.aktiverplanteil, 1);
    EXPECT_EQ(global.aktivefolie, 1);
    EXPECT_EQ(ausgewaehlt(), std::vector<int32_t>{q});
}

TEST_F(Mehrfachkopien, DuplizierenAufAlleUnterebenen)
{
    global.planteilnamen[2] = QStringLiteral("OG");
    global.folienamen[folienindex(2, 1)] = QStringLiteral("A");
    global.planteilnamen[3] = QStringLiteral("DG");
    // Numbers 1 to 3 of this layer get no name here, so the search must not stop at the first
    // unnamed sub-layer.
    global.folienamen[folienindex(3, 4)] = QStringLiteral("B");
    global.planteilmodus = 2;
    // Layer 2 is not marked here, which is why the visible variant expects only {3, 4} and the
    // full one {2, 1} too.
    global.planteilsichtbar[3] = 1;
    struct Fall
    {
        const char *befehl;
        std::vector<std::pair<int, int>> ziele;
    };
    const Fall faelle[] = {
        // Only the active sub-layer named: no copy, no undo step.
        {"deraktivenEbene1", {}},
        {"allersichtbarenEbenen1", {{3, 4}}},
        {"allerEbenen1", {{2, 1}, {3, 4}}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        const int32_t q = quelle({0, 0}, {10, 0});
        const int8_t schritt = speicher.undoschritt;
        ausfuehren(fall.befehl);
        std::vector<std::pair<int, int>> ebenen;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (i != q && eintraglebt(i))
                ebenen.emplace_back(planteillesen(i), folielesen(i));
        EXPECT_EQ(ebenen, fall.ziele);
        // Without a target the step must stay as it was; otherwise one step covers all the copies.
        EXPECT_EQ(speicher.undoschritt, schritt + (fall.ziele.empty() ? 0 : 1));
    }
    // A second named sub-layer of the active layer gets its copy.
    global.folienamen[folienindex(1, 3)] = QStringLiteral("C");
    speicher = TObjektspeicher{};
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    const int32_t q = quelle({0, 0}, {10, 0});
    ausfuehren("deraktivenEbene1");
    // Exactly one new entry is required before position q + 1 is read. It belongs to sub-layer 3,
    // as the unnamed number 2 is skipped.
    ASSERT_EQ(speicher.objektanzahl, q + 1);
    EXPECT_EQ(folielesen(q + 1), 3);
    EXPECT_EQ(planteillesen(q + 1), 1);
}

} // namespace mehrfachkopien_test

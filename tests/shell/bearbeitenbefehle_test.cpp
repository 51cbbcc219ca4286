// The edit commands of the menu "&Bearbeiten" on the real main window: each
// command on a selection is one undo step with the exact drawing after it,
// and the undo brings the exact drawing before it back; the order commands
// ask about partly selected groups; the node editing of "Löschen" and
// "Duplizieren"; mirroring and locking.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "files/werkzeugeinstellungen.h"
#include "input/eingabezustand.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "shell/bearbeiten/bearbeitenbefehle.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "startumgebung.h"

namespace bearbeitenbefehle_test {

// Runs the edit commands on a small drawing built in the store and compares that drawing, as text,
// before and after. Every test starts from three lines of which two are selected; the node tests
// add a polygon and fill the global list of grip points. Most commands are triggered by the name
// of their menu action, the others by calling their click function. The result is read back from
// the store, the undo step counter and the global flags. Entry numbers and selection live in that
// shared state, so the drawing must be built before anything is selected or picked.
std::string linie(double x1, double y1, double x2, double y2)
{
    char text[200];
    std::snprintf(text, sizeof text, "1 %.6f %.6f 0.000000 %.6f %.6f 0.000000", x1, y1, x2, y2);
    return text;
}

// The kinds of the live drawing in order.
std::string arten()
{
    // Each line of the drawing text starts with the object type, so cutting at the first space
    // leaves the type alone. Three lines give "1,1,1,"; a group adds its own start entry 8 and end
    // entry 9.
    std::string a;
    for (const std::string &zeile : Zeichnungsbau::zeichnung())
        a += zeile.substr(0, zeile.find(' ')) + ",";
    return a;
}

class Bearbeitenbefehle : public Gemeinsamesfenster
{
protected:
    // Entry numbers of the three lines in the store. aufbauen() assigns them anew, so a number
    // kept from before a rebuild must not be used after it.
    int32_t a = 0, b = 0, c = 0;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        // With the name switch off, Gruppieren1 is expected to group at once, which the group
        // cases below depend on.
        werkzeugeinstellungen.gruppenmitnamen = 0;
        aufbauen();
    }
    // A fresh drawing of three lines: a and b selected, c not. (An undo
    // leaves the snapshot copies in the store, so positions do not last.)
    void aufbauen()
    {
        neuezeichnunganlegen();
        undoschrittanlegen();
        // The unselected line c is created between a and b, so the drawing order is a, c, b.
        // Bringing the selection to the front then gives c, a, b and sending it to the back a, b,
        // c; both differ from the start, and a and b keep their order.
        a = Zeichnungsbau::linie({10, 10}, {100, 10});
        c = Zeichnungsbau::linie({10, 300}, {100, 300});
        b = Zeichnungsbau::linie({50, 40}, {200, 40});
        waehlen({a, b});
    }
};

// The drawing is rebuilt for every case, so one command's result cannot leak into the next.
// Besides the result, each case checks that the step counter rises by exactly one and that a
// single undo restores both counter and drawing.
TEST_F(Bearbeitenbefehle, JederBefehlIstEinUndoSchrittMitGenauemErgebnis)
{
    // Expected positions follow from the common extent of a and b, x 10 to 200 and y 10 to 40.
    // Links1 shifts b by -40 to 10..160, Rechts1 shifts a by +100 to 110..200. Horizontal centring
    // uses the middle 105: a, 90 wide, lands at 60..150 and b, 150 wide, at 30..180. Vertical
    // centring puts both at y 25.
    const std::string la = linie(10, 10, 100, 10), lb = linie(50, 40, 200, 40), lc = linie(10, 300, 100, 300);
    const struct
    {
        const char *befehl;
        std::vector<std::string> danach; // empty: only the kinds are compared
        std::string artenfolge;
    } faelle[] = {
        {"Lschen1", {lc}, "1,"},
        {"Duplizieren1", {la, lc, lb, la, lb}, "1,1,1,1,1,"},
        {"Nachvornebringen1", {lc, la, lb}, "1,1,1,"},
        {"Nachhintenbringen1", {la, lb, lc}, "1,1,1,"},
        {"Links1", {la, lc, linie(10, 40, 160, 40)}, "1,1,1,"},
        {"Rechts1", {linie(110, 10, 200, 10), lc, lb}, "1,1,1,"},
        {"Oben1", {la, lc, linie(50, 10, 200, 10)}, "1,1,1,"},
        {"Unten1", {linie(10, 40, 100, 40), lc, lb}, "1,1,1,"},
        {"horizontalzentriert1", {linie(60, 10, 150, 10), lc, linie(30, 40, 180, 40)}, "1,1,1,"},
        {"vertikalzentriert1", {linie(10, 25, 100, 25), lc, linie(50, 25, 200, 25)}, "1,1,1,"},
        {"Gruppieren1", {}, "1,8,1,1,9,"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        aufbauen();
        const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
        const int8_t schritt = speicher.undoschritt;
        ausloesen(fall.befehl);
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        if (!fall.danach.empty())
            EXPECT_EQ(Zeichnungsbau::zeichnung(), fall.danach);
        EXPECT_EQ(arten(), fall.artenfolge);
        // This click is the undo: the counter has to fall back to its value before the command.
        fenster->ToolButton21Click();
        EXPECT_EQ(speicher.undoschritt, schritt);
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    }
}

TEST_F(Bearbeitenbefehle, GruppeAufloesenIstEinSchrittUndUndoBautDieGruppeWiederAuf)
{
    ausloesen("Gruppieren1");
    ASSERT_EQ(arten(), "1,8,1,1,9,");
    const std::vector<std::string> gruppiert = Zeichnungsbau::zeichnung();
    // The group start picked selects the whole group.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        speicher.objektmarkiert[i] = eintraglebt(i) && speicher.objekttyp[i] != 1 ? 1 : 0;
    // The marks set so far are on the entries that are not lines, here the start 8 and the end 9.
    // The search stops at the first living start entry, whose number is handed on to select its
    // group.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i) && speicher.objekttyp[i] == 8) {
            int32_t anfang = i;
            gruppeauswaehlen(i, 1, 1, anfang);
            break;
        }
    // The marks were set directly in the store, so the flag for an existing selection is set by
    // hand before the selection is evaluated.
    speicher.auswahlvorhanden = 1;
    auswahlauswerten();
    const int8_t schritt = speicher.undoschritt;
    ausloesen("Gruppeauflsen1");
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(arten(), "1,1,1,");
    fenster->ToolButton21Click();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), gruppiert);
}

TEST_F(Bearbeitenbefehle, OrdnenFragtBeiTeilweiseGewaehlterGruppeUndNeinAendertNichts)
{
    // A group around c and a second line; only c is selected.
    const int32_t anfang = Zeichnungsbau::gruppenanfang(QStringLiteral("G"));
    const int32_t innen = Zeichnungsbau::linie({400, 400}, {500, 400});
    Zeichnungsbau::gruppenende();
    (void)anfang;
    // The start and end entries of the group stay unselected, which makes the group partly
    // selected and brings up the question.
    waehlen({innen});
    const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    {
        Meldungsskript skript({KnopfNein});
        ausloesen("Nachvornebringen1");
        ASSERT_EQ(skript.meldungen().size(), 1u);
        EXPECT_TRUE(skript.meldungen()[0].text.startsWith(QStringLiteral("Ihre Auswahl enthält Gruppen")));
    }
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    EXPECT_EQ(speicher.undoschritt, schritt);
    {
        Meldungsskript skript({KnopfJa});
        ausloesen("Nachhintenbringen1");
        EXPECT_EQ(skript.meldungen().size(), 1u);
    }
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    // After Ja the first entry is the line itself and not a group start, so the line was moved to
    // the back without its group.
    EXPECT_EQ(Zeichnungsbau::zeichnung().front(), linie(400, 400, 500, 400));
}

TEST_F(Bearbeitenbefehle, LoeschenOhneAuswahlLoeschtNichtsUndSetztDenSchrittZurueck)
{
    auswahlaufheben();
    const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
    // Both flags start opposite to the expected result, so a command that leaves them alone fails
    // the test.
    global.ersterpunkt = 0;
    global.zweiterpunkt = 1;
    ausloesen("Lschen1");
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    EXPECT_EQ(global.ersterpunkt, 1);
    EXPECT_EQ(global.zweiterpunkt, 0);
}

// Node editing (tool 606) on the point marks of a picked polygon.
class Knotenbearbeitung : public Bearbeitenbefehle
{
protected:
    int32_t polygon = 0;

    // The base set-up comes first because it begins a new drawing; a polygon made earlier would
    // not be part of it. The outline is closed, its last node repeating the first.
    void SetUp() override
    {
        Bearbeitenbefehle::SetUp();
        polygon = Zeichnungsbau::polygon({{0, 0}, {100, 0}, {100, 100}, {0, 0}});
        global.gewaehltesobjekt = polygon;
        global.funktion = 606;
        knoten({{0, 0}, {100, 0}, {100, 100}, {0, 0}});
    }
    static void knoten(const std::vector<Punkt> &punkte)
    {
        // The number of nodes is held twice, in global and in speicher, and both must agree. The
        // grip arrays count from 1, hence the i + 1.
        global.griffpunktanzahl = int32_t(punkte.size());
        speicher.punktanzahl = int32_t(punkte.size());
        for (size_t i = 0; i < punkte.size(); ++i) {
            griffpunkte.x[int32_t(i + 1)] = punkte[i].x;
            griffpunkte.y[int32_t(i + 1)] = punkte[i].y;
        }
    }
    // Reads as many nodes as global.griffpunktanzahl says, so a wrong count shows up as a list of
    // the wrong length. The second count in speicher is compared separately.
    static std::vector<Punkt> knoten()
    {
        std::vector<Punkt> p;
        for (int32_t i = 1; i <= global.griffpunktanzahl; ++i)
            p.push_back({griffpunkte.x[i], griffpunkte.y[i]});
        return p;
    }
};

TEST_F(Knotenbearbeitung, LoeschenUndDuplizierenAendernDieKnotenliste)
{
    // Node numbers count from 1. Deleting number 2 of four closes the gap; a closed outline of
    // three nodes is left as it is. Number 7 of four drops the last node and leaves node 1
    // unchanged, unlike deleting number 4. Doubling number 2 puts the copy right behind it, giving
    // five nodes.
    const struct
    {
        const char *name;
        std::vector<Punkt> vorher;
        int32_t nummer;
        void (*befehl)();
        std::vector<Punkt> danach;
    } faelle[] = {
        {"mittleren löschen", {{0, 0}, {100, 0}, {100, 100}, {0, 0}}, 2, &MarkiertenBereich1Click,
         {{0, 0}, {100, 100}, {0, 0}}},
        // The last node of a closed outline: node 1 takes the new last one.
        {"letzten löschen", {{0, 0}, {100, 0}, {100, 100}, {0, 0}}, 4, &MarkiertenBereich1Click,
         {{100, 100}, {100, 0}, {100, 100}}},
        {"drei Knoten bleiben", {{0, 0}, {100, 0}, {0, 0}}, 2, &MarkiertenBereich1Click, {{0, 0}, {100, 0}, {0, 0}}},
        {"Nummer über der Anzahl", {{0, 0}, {100, 0}, {100, 100}, {0, 0}}, 7, &MarkiertenBereich1Click,
         {{0, 0}, {100, 0}, {100, 100}}},
        {"verdoppeln", {{0, 0}, {100, 0}, {100, 100}, {0, 0}}, 2, &Duplizieren1Click,
         {{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 0}}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        knoten(fall.vorher);
        global.griffnummer = fall.nummer;
        global.ersterpunkt = 1;
        global.zweiterpunkt = 0;
        const int8_t schritt = speicher.undoschritt;
        fall.befehl();
        EXPECT_EQ(knoten(), fall.danach);
        EXPECT_EQ(speicher.punktanzahl, int32_t(fall.danach.size()));
        EXPECT_EQ(global.ersterpunkt, 0);
        EXPECT_EQ(global.zweiterpunkt, 1);
        // Node editing changes the grip list without opening an undo step, unlike the commands on
        // whole objects.
        EXPECT_EQ(speicher.undoschritt, schritt);
    }
}

TEST_F(Knotenbearbeitung, AufAnderenArtenAendertSichNichts)
{
    global.gewaehltesobjekt = a; // a line
    global.griffnummer = 2;
    const auto vorher = knoten();
    MarkiertenBereich1Click();
    Duplizieren1Click();
    EXPECT_EQ(knoten(), vorher);
    // The delete command must not fall back to deleting the line itself when it finds no nodes to
    // edit.
    EXPECT_TRUE(eintraglebt(a));
}

TEST_F(Knotenbearbeitung, VerdoppelnVerweigertBeiVollerKnotenliste)
{
    // The highest valid index serves as the count, so one more node would have no room. The value
    // 7.0 in the last entry would be overwritten if the nodes were shifted before the limit is
    // checked.
    const int32_t voll = int32_t(decltype(griffpunkte.x)::obergrenze());
    global.griffpunktanzahl = voll;
    speicher.punktanzahl = voll;
    griffpunkte.x[voll] = 7.0;
    global.griffnummer = 5;
    Meldungsskript skript;
    Duplizieren1Click();
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_TRUE(skript.meldungen()[0].text.contains(QStringLiteral("nicht verdoppelt")));
    EXPECT_EQ(global.griffpunktanzahl, voll);
    EXPECT_EQ(speicher.punktanzahl, voll);
    EXPECT_EQ(griffpunkte.x[voll], 7.0);
}

TEST_F(Bearbeitenbefehle, SpiegelnStartetDasWerkzeugUndFixierenSperrtOhneUndo)
{
    const struct
    {
        const char *befehl;
        uint16_t werkzeug;
    } spiegeln[] = {{"MitKopie1", 602}, {"OhneKopie1", 601}};
    for (const auto &s : spiegeln) {
        SCOPED_TRACE(s.befehl);
        // A tool number that neither command sets, so each pass proves its own switch.
        global.funktion = 100;
        ausloesen(s.befehl);
        EXPECT_EQ(global.funktion, s.werkzeug);
    }

    waehlen({a});
    const int8_t schritt = speicher.undoschritt;
    ausloesen("Fixieren1");
    EXPECT_EQ(speicher.objektfixiert[a], 1);
    EXPECT_EQ(speicher.objektfixiert[b], 0);
    EXPECT_EQ(speicher.objektmarkiert[a], 0);
    EXPECT_EQ(speicher.undoschritt, schritt);

    // The same command switches the flag on and then off again; the lock stored on line a outlasts
    // both.
    ausloesen("Fixierungtemporrdeaktivieren1");
    EXPECT_EQ(global.fixierungdeaktiviert, 1);
    ausloesen("Fixierungtemporrdeaktivieren1");
    EXPECT_EQ(global.fixierungdeaktiviert, 0);
    EXPECT_EQ(speicher.objektfixiert[a], 1);

    // Locking has taken the mark off a, and nothing here selects it again, so unlocking has to
    // work without a selection.
    ausloesen("Fixierunglsen1");
    EXPECT_EQ(speicher.objektfixiert[a], 0);
}

} // namespace bearbeitenbefehle_test

namespace bearbeitenbefehle_test {

TEST_F(Bearbeitenbefehle, GruppierenMitStrgGruppiertTrotzNamensschalterSofortUnbenannt)
{
    // The name switch is on, but the held Ctrl key takes precedence: the group is made within the
    // call and gets the default name. The call also clears the flag for the open context menu.
    werkzeugeinstellungen.gruppenmitnamen = 1;
    global.strgtaste = 1;
    eingabe.kontextmenuoffen = 1;
    const int8_t schritt = speicher.undoschritt;
    Gruppieren1Click();
    // The key state is global, so it is released right after the call and does not affect what
    // runs later.
    global.strgtaste = 0;
    EXPECT_EQ(eingabe.kontextmenuoffen, 0);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    ASSERT_EQ(arten(), "1,8,1,1,9,");
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i) && speicher.objekttyp[i] == 8) {
            QString name;
            gruppennamelesen(i, name);
            EXPECT_EQ(name, QStringLiteral("unbenannte Gruppe"));
        }
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
}

} // namespace bearbeitenbefehle_test

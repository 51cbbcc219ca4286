// Undo history: the copy-on-write snapshot's layout, sharing under tool 119,
// new steps purging the redo tail, the shift of every stamp past the depth,
// undo and redo swapping stamps, the undoable delete with empty groups, the
// purges keeping every parallel array in step, and the emergency save on
// failures.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "layers/ansichten.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"

namespace undo_test {
namespace {

// Tests read the history through two stamps per entry. An entry is alive while its current stamp
// lies between 1 and undoschritt; a negative stamp -n means it was taken out in step n, and the
// alternate stamp holds what undo or redo will swap in. Tests with a table of cases call SetUp and
// TearDown per case on top of the calls the framework makes, so both must stand being run twice in
// a row.
class UndoTest : public Protokolltest
{
protected:
    void SetUp() override
    {
        Protokolltest::SetUp();
        // Gives each case an empty store again, which is why step numbers and positions in the
        // expected strings can start at 1 every time.
        systemkerninitialisieren();
        // A depth of 50 lies far above the few steps that most tests take, so no stamps shift
        // unless a test sets its own depth.
        global.undotiefe = 50;
        // Any tool other than 119 will do here: snapshots then do not share a step unless a test
        // switches to 119 itself.
        global.funktion = 5;
    }
    void TearDown() override
    {
        Protokolltest::TearDown();
        // Both hooks are global and may still hold a lambda that throws. Left in place, they would
        // fire in the next case or test.
        speicherfehlertest = nullptr;
        undofehlertest = nullptr;
    }

    // A line whose x1 is its name, stamped in the current step.
    static int32_t linie(int kennung)
    {
        // The order matters: find a slot, enter it in the drawing, create the record in it, then
        // stamp. The returned value is the position of the new entry, not its slot. As the
        // function returns a value, it can only use EXPECT; ASSERT needs a void function.
        const int32_t slot = freienplatzsuchen(Recordart::linie, true);
        EXPECT_TRUE(eintrageinfuegen(1, slot, true));
        recordanlegen<tliniendaten>(slot).x1 = kennung;
        stempeln();
        return speicher.objektanzahl;
    }
    static int32_t gruppenanfang(const QString &name)
    {
        const int32_t slot = freienplatzsuchen(Recordart::gruppe);
        EXPECT_TRUE(eintrageinfuegen(8, slot, false));
        recordanlegen<tgruppendaten>(slot).name = name;
        stempeln();
        return speicher.objektanzahl;
    }
    static int32_t gruppenende()
    {
        // A group end owns no record, so it is entered with index 0, and the tests check that its
        // copies keep that 0.
        EXPECT_TRUE(eintrageinfuegen(9, 0, false));
        stempeln();
        return speicher.objektanzahl;
    }
    static void stempeln()
    {
        // Stamps the entry at objektanzahl, so it must follow the insertion directly, before
        // another entry is added. Alternate 0 means there is no earlier state to swap back to.
        // Before the first undoschrittanlegen the step is 0, and tests that do this overwrite the
        // stamp afterwards.
        erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
        tauschschrittsetzen(speicher.objektanzahl, 0);
    }
    // n lines named 1..n, created in a step of their own.
    static void linienanlegen(int anzahl)
    {
        undoschrittanlegen();
        for (int k = 1; k <= anzahl; ++k)
            linie(k);
    }

    // Name of a stored entry: a line by its x1, a group start by "G" + its
    // name, a group end "E"; a "'" when its record is not one of `originale`.
    std::string name(int32_t p) const
    {
        std::string text;
        switch (speicher.objekttyp[p]) {
        case 1: text = std::to_string(int(recordlesen<tliniendaten>(p)->x1)); break;
        case 8: text = "G" + recordlesen<tgruppendaten>(p)->name.toStdString(); break;
        case 9: text = "E"; break;
        default: text = "?"; break;
        }
        // The mark goes by the address of the record, not by its content, since a copy has the
        // same x1 as its original. An entry created after originalemerken therefore gets a "'"
        // too, although it is no copy. With an empty set no marks appear, and group ends never get
        // one.
        if (speicher.objekttyp[p] != 9 && !originale.empty()) {
            const void *record = speicher.objekttyp[p] == 1 ? static_cast<const void *>(recordlesen<tliniendaten>(p))
                                                             : static_cast<const void *>(recordlesen<tgruppendaten>(p));
            if (!originale.count(record))
                text += "'";
        }
        return text;
    }
    // Every stored entry (alive or not) or only the alive ones, in order.
    std::string reihenfolge(bool nurlebende = false) const
    {
        std::string text;
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p) {
            // A dead entry stays in the arrays until a purge removes it, so the full list and the
            // alive list differ after an edit, a deletion or an undo.
            if (nurlebende && !eintraglebt(p))
                continue;
            text += (text.empty() ? "" : " ") + name(p);
        }
        return text;
    }
    // Remembers the records present now, so that later copies show a "'".
    void originalemerken()
    {
        // Only addresses are kept, so this must run after the last original is created and before
        // the operation under test. A record freed later must not be looked up through this set,
        // only compared.
        originale.clear();
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p) {
            if (speicher.objekttyp[p] == 1)
                originale.insert(recordlesen<tliniendaten>(p));
            else if (speicher.objekttyp[p] == 8)
                originale.insert(recordlesen<tgruppendaten>(p));
        }
    }
    // Stamps of every stored entry, "current/alternate".
    static std::string stempel()
    {
        std::string text;
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p)
            text += (p > 1 ? " " : "") + std::to_string(speicher.objektschritt[p]) + "/"
                    + std::to_string(speicher.objektaltschritt[p]);
        return text;
    }
    static int linienrecords()
    {
        int anzahl = 0;
        // Counts used slots in the table itself, independent of the entries. Comparing it with
        // eintraggesamt shows a record that was not freed with its entry, or one that two entries
        // share.
        for (int32_t slot = 1; slot <= speicher.linienkapazitaet; ++slot)
            anzahl += speicher.linienliste[slot] != nullptr;
        return anzahl;
    }
    static void auswaehlen(std::initializer_list<int32_t> positionen)
    {
        // Adds to the selection without clearing what was selected before. An empty list leaves
        // the marks alone and only sets auswahlvorhanden to false.
        for (int32_t p : positionen)
            auswahlsetzen(p, 1);
        speicher.auswahlvorhanden = positionen.size() > 0;
    }

    // Wait cursors switched on and not yet off again.
    int wartecursortiefe() const
    {
        const QStringList an = protokoll.texte("wartecursor");
        // Counts the logged switches, 1 for on and 0 for off. A result of 0 means each switch on
        // was matched, also when the operation ended in an exception.
        return int(an.count(QStringLiteral("1")) - an.count(QStringLiteral("0")));
    }

    std::set<const void *> originale;
    Meldungsskript meldungen;
};

// --- Copy-on-write snapshot ------------------------------------------------

TEST_F(UndoTest, KopieLiegtHinterJedemLaufAusgewaehlterEintraege)
{
    struct Fall
    {
        const char *name;
        int anzahl;
        std::vector<int32_t> ausgewaehlt;
        const char *erwartet;
    };
    // Copies are inserted per run of neighbouring selected entries, not one by one and not at the
    // end. With 3, 4 and 8 selected out of 8, the run 3 4 is followed by 3' 4', and 8 by 8', which
    // gives 11 entries.
    const Fall faelle[] = {
        {"zwei Läufe", 8, {3, 4, 8}, "1 2 3 4 3' 4' 5 6 7 8 8'"},
        {"Lauf am Anfang", 4, {1, 2}, "1 2 1' 2' 3 4"},
        {"alles", 3, {1, 2, 3}, "1 2 3 1' 2' 3'"},
        {"einzelne", 5, {1, 3, 5}, "1 1' 2 3 3' 4 5 5'"},
        {"Lauf am Ende", 6, {5, 6}, "1 2 3 4 5 6 5' 6'"},
        {"drei Läufe", 9, {2, 3, 5, 7, 8, 9}, "1 2 3 2' 3' 4 5 5' 6 7 8 9 7' 8' 9'"},
        {"nichts", 3, {}, "1 2 3"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        linienanlegen(fall.anzahl);
        // Values in every kept-in-step array, so that their moves show.
        for (int32_t p = 1; p <= fall.anzahl; ++p) {
            speicher.objektgezeichnet[p] = uint8_t(p);
            speicher.objektfangkandidat[p] = uint8_t(p);
            speicher.objektmarke[p] = uint8_t(p);
            speicher.objektmerker[p] = uint8_t(p);
            speicher.objektfixiert[p] = uint8_t(p % 2);
        }
        std::set<int> ausgewaehlt(fall.ausgewaehlt.begin(), fall.ausgewaehlt.end());
        for (int32_t p : fall.ausgewaehlt)
            auswahlsetzen(p, 1);
        originalemerken();
        const int kopien = int(fall.ausgewaehlt.size());

        undokopieanlegen();

        EXPECT_EQ(reihenfolge(), fall.erwartet);
        // Lines were made in step 1, so the snapshot is step 2. The case with nothing selected
        // opens the step as well, only without copies.
        EXPECT_EQ(speicher.undoschritt, 2);
        EXPECT_EQ(speicher.objektanzahl, fall.anzahl + kopien);
        EXPECT_EQ(speicher.eintraggesamt, fall.anzahl + kopien);
        EXPECT_EQ(linienrecords(), fall.anzahl + kopien);
        EXPECT_EQ(speicher.undokopiefunktion, 5);
        EXPECT_EQ(speicher.geaendert, 1);
        std::set<int32_t> belegteslots;
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p) {
            SCOPED_TRACE(p);
            const int kennung = int(recordlesen<tliniendaten>(p)->x1);
            const bool kopie = name(p).back() == '\'';
            // Each entry needs a slot of its own. If original and copy shared one, an edit of the
            // original would change the state kept for undo.
            EXPECT_TRUE(belegteslots.insert(speicher.objektindex[p]).second) << "geteilter Record";
            EXPECT_EQ(speicher.objektgezeichnet[p], kennung);
            EXPECT_EQ(speicher.objektfangkandidat[p], kennung);
            EXPECT_EQ(speicher.objektfixiert[p], kennung % 2);
            // A copy takes over whether it is drawn, a snap candidate and fixed, but not its
            // selection, objektmerker or objektmarke. Its stamps -2/1 say: out since step 2, alive
            // since step 1 if that step is undone. The selected original gets 2/-2, the exact
            // counterpart, and an entry not selected stays at 1/0.
            if (kopie) {
                EXPECT_EQ(speicher.objektschritt[p], -2);
                EXPECT_EQ(speicher.objektaltschritt[p], 1);
                EXPECT_EQ(speicher.objektmarkiert[p], 0);
                EXPECT_EQ(speicher.objektmerker[p], 0);
                EXPECT_EQ(speicher.objektmarke[p], 0);
            } else {
                const bool gewaehlt = ausgewaehlt.count(kennung) > 0;
                EXPECT_EQ(speicher.objektschritt[p], gewaehlt ? 2 : 1);
                EXPECT_EQ(speicher.objektaltschritt[p], gewaehlt ? -2 : 0);
                EXPECT_EQ(speicher.objektmarkiert[p], gewaehlt ? 1 : 0);
                EXPECT_EQ(speicher.objektmerker[p], kennung);
                EXPECT_EQ(speicher.objektmarke[p], kennung);
            }
        }

        // Undo shows the copies in place of the selected entries, redo the
        // originals again.
        std::string alt, neu;
        // Builds the expected alive order on both sides of the undo. As copies sit right behind
        // their run, they take the place of the originals without changing the drawing order: for
        // 3, 4 and 8 that is 1 2 3' 4' 5 6 7 8'.
        for (int k = 1; k <= fall.anzahl; ++k) {
            alt += (k > 1 ? " " : "") + std::to_string(k) + (ausgewaehlt.count(k) ? "'" : "");
            neu += (k > 1 ? " " : "") + std::to_string(k);
        }
        EXPECT_EQ(reihenfolge(true), neu);
        undoausfuehren();
        EXPECT_EQ(reihenfolge(true), alt);
        redoausfuehren();
        EXPECT_EQ(reihenfolge(true), neu);
        TearDown();
    }
}

TEST_F(UndoTest, KopieEinerGruppeBringtIhreKlammernMit)
{
    struct Fall
    {
        const char *name;
        std::vector<int32_t> ausgewaehlt;
        const char *erwartet;
    };
    // Drawing: 1 [G a: 2 3 E] 4
    const Fall faelle[] = {
        {"ganze Gruppe", {2, 3, 4, 5}, "1 Ga 2 3 E Ga' 2' 3' E 4"},
        {"ein Mitglied", {4}, "1 Ga 2 3 3' E 4"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        undoschrittanlegen();
        linie(1);
        gruppenanfang("a");
        linie(2);
        linie(3);
        gruppenende();
        linie(4);
        for (int32_t p : fall.ausgewaehlt)
            auswahlsetzen(p, 1);
        originalemerken();

        undokopieanlegen();

        EXPECT_EQ(reihenfolge(), fall.erwartet);
        // Walks the entries with a running nesting depth. It must not drop below 0 and must end at
        // 0, otherwise a group start or end was copied without its partner or in the wrong order.
        // Dead entries count too, as the brackets have to match in the stored order.
        int tiefe = 0;
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p) {
            tiefe += speicher.objekttyp[p] == 8 ? 1 : speicher.objekttyp[p] == 9 ? -1 : 0;
            EXPECT_GE(tiefe, 0);
            if (speicher.objekttyp[p] == 9) {
                EXPECT_EQ(speicher.objektindex[p], 0);
            }
        }
        EXPECT_EQ(tiefe, 0);
        undoausfuehren();
        EXPECT_EQ(reihenfolge(true), fall.ausgewaehlt.size() == 4 ? "1 Ga' 2' 3' E 4" : "1 Ga 2 3' E 4");
        TearDown();
    }
}

// The copy keeps the old content while the original is edited in place.
TEST_F(UndoTest, KopieBewahrtDenAltenInhalt)
{
    // A polygon is used because its values live in arrays inside the record. A copy that shared
    // them would pass the address check below and still change along with the original.
    undoschrittanlegen();
    const int32_t slot = freienplatzsuchen(Recordart::polygon);
    ASSERT_TRUE(eintrageinfuegen(3, slot, false));
    Tpolygondaten &polygon = recordanlegen<Tpolygondaten>(slot);
    polygonpunktfelderanlegen(polygon, 3);
    polygon.xwerte = {1, 2, 3, 0};
    polygon.schraffurname = QStringLiteral("Beton");
    stempeln();
    auswahlsetzen(1, 1);

    undokopieanlegen();
    ASSERT_EQ(speicher.eintraggesamt, 2);
    Tpolygondaten *original = recordlesen<Tpolygondaten>(1);
    Tpolygondaten *kopie = recordlesen<Tpolygondaten>(2);
    ASSERT_NE(original, kopie);
    EXPECT_EQ(kopie->xwerte, original->xwerte);
    EXPECT_EQ(kopie->schraffurname, QStringLiteral("Beton"));
    // Edits the original after the snapshot, as a tool would. The copy must keep 1, so undo reads
    // 1 and redo reads 100 again.
    original->xwerte[0] = 100;

    // Finds the value by asking which entry is alive, since undo exchanges the entries rather than
    // writing values back. The -1 would show that neither of them is alive.
    auto lebenderwert = [] {
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p)
            if (eintraglebt(p))
                return recordlesen<Tpolygondaten>(p)->xwerte[0];
        return -1.0;
    };
    EXPECT_EQ(lebenderwert(), 100);
    undoausfuehren();
    EXPECT_EQ(lebenderwert(), 1);
    redoausfuehren();
    EXPECT_EQ(lebenderwert(), 100);
}

// The picked entries move with their entries; the wait cursor is shown throughout.
TEST_F(UndoTest, GewaehltesObjektWandertMit)
{
    const struct
    {
        int32_t vorher;
        int32_t nachher;
    } faelle[] = {{3, 3}, {4, 4}, {6, 8}, {8, 10}, {0, 0}};
    // The copies 3' and 4' are inserted before position 5, so a pick at 6 moves to 8 and one at 8
    // to 10; 8' lies behind it and does not count. Picks at 3 and 4 stay, since copies go behind
    // their originals. 0 stands for no pick and must not be shifted.
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.vorher);
        SetUp();
        linienanlegen(8);
        auswaehlen({3, 4, 8});
        global.gewaehltesobjekt = fall.vorher;
        global.zweitesobjekt = fall.vorher;
        undokopieanlegen();
        EXPECT_EQ(global.gewaehltesobjekt, fall.nachher);
        EXPECT_EQ(global.zweitesobjekt, fall.nachher);
        EXPECT_EQ(wartecursortiefe(), 0);
        // One switch on for the whole snapshot, so the cursor does not flicker off and on between
        // its stages.
        EXPECT_EQ(protokoll.texte("wartecursor").count(QStringLiteral("1")), 1);
        TearDown();
    }
}

// An entry an undone step left selected is neither copied nor brought back.
TEST_F(UndoTest, TotenAusgewaehltenEintragNichtKopieren)
{
    linienanlegen(2);
    erstellschrittsetzen(2, 0); // never alive, yet selected
    speicher.objektmarkiert[2] = 1;
    speicher.objektmarkiert[1] = 1;
    originalemerken();
    global.funktion = 7;
    undokopieanlegen();
    EXPECT_EQ(reihenfolge(), "1 1' 2");
    EXPECT_EQ(stempel(), "2/-2 -2/1 0/0");
    undoausfuehren();
    EXPECT_EQ(reihenfolge(true), "1'");
}

TEST_F(UndoTest, WiederholtesZiehenTeiltEinenSchritt)
{
    struct Fall
    {
        const char *name;
        bool strg;
        bool auswahlwechsel;
        int schritte;
    };
    const Fall faelle[] = {
        {"drei Züge", false, false, 1},
        {"mit Strg", true, false, 3},
        {"Auswahl neu gesetzt", false, true, 3},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        linienanlegen(3);
        auswaehlen({2});
        global.funktion = 119;
        protokoll.strgtaste = fall.strg;
        // Three snapshots in a row under tool 119 share one step as long as Ctrl is up and the
        // selection is not set again. Setting it to the same value also ends the sharing. Position
        // 2 stays right in each round, as the copies land behind it.
        for (int zug = 0; zug < 3; ++zug) {
            if (fall.auswahlwechsel)
                auswahlsetzen(2, 1);
            undokopieanlegen();
            EXPECT_EQ(speicher.undokopiefunktion, 119);
        }
        EXPECT_EQ(speicher.undoschritt, 1 + fall.schritte);
        // One line is selected, so each new step adds exactly one copy: three entries become 4
        // when the moves share a step and 6 when they do not.
        EXPECT_EQ(speicher.eintraggesamt, 3 + fall.schritte);
        // One undo per step brings the undragged line back.
        for (int k = 0; k < fall.schritte; ++k)
            undoausfuehren();
        EXPECT_EQ(speicher.undoschritt, 1);
        int lebende = 0;
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p)
            lebende += eintraglebt(p);
        EXPECT_EQ(lebende, 3);
        TearDown();
    }
}

// A snapshot under another tool never shares with one of tool 119.
TEST_F(UndoTest, ZiehenNachAndererBearbeitungNimmtNeueKopie)
{
    linienanlegen(2);
    auswaehlen({1});
    // Tool 5 opens step 2 with the first copy. The first call under 119 finds a 5 remembered and
    // opens step 3 with a second copy, and the next call shares it: step 3, and 2 lines plus 2
    // copies.
    global.funktion = 5;
    undokopieanlegen();
    global.funktion = 119;
    undokopieanlegen();
    undokopieanlegen();
    EXPECT_EQ(speicher.undoschritt, 3);
    EXPECT_EQ(speicher.eintraggesamt, 4);
}

TEST_F(UndoTest, LeereZeichnungOeffnetKeinenSchritt)
{
    // With no entries there is nothing to undo, so the step stays 0, but the tool number is
    // remembered all the same.
    global.funktion = 42;
    undokopieanlegen();
    EXPECT_EQ(speicher.undoschritt, 0);
    EXPECT_EQ(speicher.eintraggesamt, 0);
    EXPECT_EQ(speicher.undokopiefunktion, 42);
}

// --- New steps and the redo tail -------------------------------------------

TEST_F(UndoTest, NeuerSchrittVerwirftRedoEnde)
{
    struct Fall
    {
        const char *name;
        std::function<void()> schritt2; // what step 2 does to line 1 (or beside it)
        const char *erwartet;           // stored entries after undo and a new step
        const char *stempel;
    };
    // After the undo the stamps are 2/0 for the new line, -2/2 and 1/-2 for the edited line and
    // its copy, and 1/-2 for the deleted line. The new step drops entries that exist only through
    // the undone step, so of the edit the copy survives, not the original.
    const Fall faelle[] = {
        {"neue Linie", [] { undoschrittanlegen(); linie(2); }, "1", "1/0"},
        {"Bearbeitung", [] { auswahlsetzen(1, 1); undokopieanlegen(); }, "1'", "1/0"},
        {"Löschung", [] { auswahlsetzen(1, 1); auswahlloeschen(); }, "1", "1/0"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        linienanlegen(1);
        originalemerken();
        fall.schritt2();
        undoausfuehren();
        undoschrittanlegen();
        EXPECT_EQ(reihenfolge(), fall.erwartet);
        // The alternate -2 has to be cleared, because the new step is numbered 2 again. If it
        // stayed, a redo of the new step would take it for a deletion and turn 1/-2 into -2/1.
        EXPECT_EQ(stempel(), fall.stempel);
        EXPECT_EQ(speicher.undoschritt, 2);
        // The highest step falls back to the new one, which makes redo impossible, as the switches
        // below confirm.
        EXPECT_EQ(speicher.undomaximum, 2);
        EXPECT_EQ(linienrecords(), speicher.eintraggesamt);
        EXPECT_EQ(protokoll.letzte("undoschalten"), 1);
        EXPECT_EQ(protokoll.letzte("redoschalten"), 0);
        EXPECT_EQ(speicher.beschaeftigt, 0);
        TearDown();
    }
}

// The only line, created in step 1 and undone, goes when the next step opens.
TEST_F(UndoTest, EinzigeRueckgaengigeLinieWirdBereinigt)
{
    linienanlegen(1);
    undoausfuehren();
    EXPECT_EQ(speicher.undoschritt, 0);
    // The new step reuses the number 1. If the undone line stayed in store with its stamp 1/0, it
    // would be alive again as soon as this step opens.
    undoschrittanlegen();
    linie(2);
    EXPECT_EQ(reihenfolge(), "2");
    EXPECT_EQ(linienrecords(), 1);
}

// Purging inside a long operation keeps that operation's busy flag.
TEST_F(UndoTest, BereinigungLaesstBeschaeftigtStehen)
{
    linienanlegen(3);
    // Stamp -1 with alternate 0 marks an entry that is dead with no state to return to, so the
    // purge run by the next step removes it and leaves 2 entries.
    erstellschrittsetzen(2, -1);
    speicher.beschaeftigt = 1;
    undoschrittanlegen();
    EXPECT_EQ(speicher.eintraggesamt, 2);
    // The purge puts back the flag it found, here 1. Without an operation around it the flag ends
    // at 0, as other tests check.
    EXPECT_EQ(speicher.beschaeftigt, 1);
}

// --- Shift past the depth ----------------------------------------------------

TEST_F(UndoTest, TiefeUeberschrittenVerschiebtAlleStempel)
{
    global.undotiefe = 10;
    // Steps 1..20: a line k in step k, except: step 5 deletes line 3,
    // step 8 edits line 7, step 15 deletes line 12.
    std::map<int, int32_t> position;
    // Lines are looked up by x1 because the copy made in step 8 moves later positions. Deleting
    // opens its own step, so those rounds do not call undoschrittanlegen; that keeps the step
    // number equal to the loop counter.
    for (int schritt = 1; schritt <= 20; ++schritt) {
        if (schritt == 5 || schritt == 15) {
            const int ziel = schritt == 5 ? 3 : 12;
            for (int32_t p = 1; p <= speicher.eintraggesamt; ++p)
                if (recordlesen<tliniendaten>(p)->x1 == ziel && eintraglebt(p))
                    auswahlsetzen(p, 1);
            auswahlloeschen();
        } else if (schritt == 8) {
            for (int32_t p = 1; p <= speicher.eintraggesamt; ++p)
                if (recordlesen<tliniendaten>(p)->x1 == 7)
                    auswahlsetzen(p, 1);
            undokopieanlegen();
            for (int32_t p = 1; p <= speicher.eintraggesamt; ++p)
                auswahlsetzen(p, 0);
        } else {
            undoschrittanlegen();
            linie(schritt);
        }
        // Also proves that no shift has happened up to step 20, so the one under test falls on the
        // call after the loop.
        ASSERT_EQ(speicher.undoschritt, schritt);
    }
    originalemerken();

    undoschrittanlegen();

    // Everything moves down by ten: step 20 becomes 10, and the new step is 11.
    EXPECT_EQ(speicher.undoschritt, 11);
    EXPECT_EQ(speicher.undomaximum, 11);
    // Line 3 (deleted in step 5) and the unedited copy of line 7 are gone;
    // the edited line 7 keeps its floor stamp and the mark of the floor step.
    EXPECT_EQ(reihenfolge(), "1 2 4 6 7 9 10 11 12 13 14 16 17 18 19 20");
    EXPECT_EQ(stempel(), "1/0 1/0 1/0 1/0 1/-1 1/0 1/0 1/0 -5/2 3/0 4/0 6/0 7/0 8/0 9/0 10/0");
    // 17 lines and one copy were stored; two of these 18 records were freed with their entries.
    EXPECT_EQ(linienrecords(), 16);

    // The deletion of line 12, now step 5, still undoes.
    for (int k = 0; k < 6; ++k)
        undoausfuehren();
    EXPECT_EQ(speicher.undoschritt, 5);
    EXPECT_EQ(reihenfolge(true), "1 2 4 6 7 9 10 11 13 14");
    undoausfuehren();
    EXPECT_EQ(reihenfolge(true), "1 2 4 6 7 9 10 11 12 13 14");
}

// Whatever the depth setting holds, the stamps stay within a signed byte.
TEST_F(UndoTest, StempelBleibenImBereich)
{
    // The settings include zero, a negative value and 127, the largest a signed byte holds. 300
    // steps pass that limit, so a missing shift would wrap a stamp to a negative number and the
    // line would count as deleted.
    for (int tiefe : {100, 50, 10, 127, 0, -5, 20}) {
        SCOPED_TRACE(tiefe);
        SetUp();
        global.undotiefe = int8_t(tiefe);
        for (int schritt = 1; schritt <= 300; ++schritt) {
            undoschrittanlegen();
            linie(schritt);
            ASSERT_GE(speicher.undoschritt, 1);
            ASSERT_LE(speicher.undoschritt, 111);
            ASSERT_EQ(speicher.undomaximum, speicher.undoschritt);
        }
        EXPECT_EQ(speicher.eintraggesamt, 300);
        // Lines older than the depth lose their undo, not their life: their stamps rest on the
        // floor and they remain in the drawing.
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p)
            ASSERT_TRUE(eintraglebt(p)) << p;
        TearDown();
    }
}

// --- Undo and redo -----------------------------------------------------------

TEST_F(UndoTest, UndoUndRedoTauschenDieStempel)
{
    struct Fall
    {
        const char *name;
        std::function<void()> schritt2;
        const char *nachher;         // alive after step 2
        const char *stempelnachher;  // stored stamps after step 2
        const char *rueckgaengig;    // alive after undo
        const char *stempelundo;
    };
    // The three ways an entry can change. A creation has no alternate, so undo leaves 2/0 alone
    // and the line vanishes because 2 is above step 1. A deletion swaps -2/1 to 1/-2. An edit
    // swaps both entries, original and copy, in opposite directions. Redo repeats the swap and
    // must restore the stamps exactly.
    const Fall faelle[] = {
        {"Erzeugung", [] { undoschrittanlegen(); linie(2); }, "1 2'", "1/0 2/0", "1", "1/0 2/0"},
        {"Löschung", [] { auswahlsetzen(1, 1); auswahlloeschen(); }, "", "-2/1", "1", "1/-2"},
        {"Bearbeitung", [] { auswahlsetzen(1, 1); undokopieanlegen(); }, "1", "2/-2 -2/1", "1'",
         "-2/2 1/-2"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        linienanlegen(1);
        originalemerken();
        fall.schritt2();
        EXPECT_EQ(reihenfolge(true), fall.nachher);
        EXPECT_EQ(stempel(), fall.stempelnachher);
        EXPECT_EQ(protokoll.letzte("undoschalten"), 1);
        EXPECT_EQ(protokoll.letzte("redoschalten"), 0);

        undoausfuehren();
        EXPECT_EQ(speicher.undoschritt, 1);
        EXPECT_EQ(reihenfolge(true), fall.rueckgaengig);
        EXPECT_EQ(stempel(), fall.stempelundo);
        EXPECT_EQ(protokoll.letzte("undoschalten"), 0) << "Schritt 1 unter höchstem Schritt 2";
        EXPECT_EQ(protokoll.letzte("redoschalten"), 1);

        redoausfuehren();
        EXPECT_EQ(speicher.undoschritt, 2);
        EXPECT_EQ(reihenfolge(true), fall.nachher);
        EXPECT_EQ(stempel(), fall.stempelnachher);
        EXPECT_EQ(protokoll.letzte("undoschalten"), 1);
        EXPECT_EQ(protokoll.letzte("redoschalten"), 0);

        // Redo at the highest step changes nothing.
        redoausfuehren();
        EXPECT_EQ(speicher.undoschritt, 2);
        EXPECT_EQ(stempel(), fall.stempelnachher);
        TearDown();
    }
}

// Undo and redo mark the layers whose wall lines (side lines 11, outline
// lines 12) the step made, edited or deleted as due for joining again;
// walls of other steps and other kinds of the same step mark nothing.
TEST_F(UndoTest, UndoUndRedoMerkenDieEbenenDerWaendeDesSchritts)
{
    // Like linie, but with a free choice of kind and layer. The returned position lets a case
    // select the wall it changes.
    const auto eintrag = [](uint8_t art, uint8_t planteil) {
        const int32_t slot = freienplatzsuchen(Recordart::linie, true);
        EXPECT_TRUE(eintrageinfuegen(art, slot, true));
        recordanlegen<tliniendaten>(slot).planteil = planteil;
        stempeln();
        return speicher.objektanzahl;
    };
    struct Fall
    {
        const char *name;
        std::function<void(int32_t seite, int32_t kante)> schritt2;
        std::set<int> ebenen;
    };
    const Fall faelle[] = {
        {"Wand erzeugt", [&](int32_t, int32_t) { undoschrittanlegen(); eintrag(11, 3); eintrag(1, 8); }, {3}},
        {"Wand bearbeitet", [](int32_t seite, int32_t) { auswahlsetzen(seite, 1); undokopieanlegen(); }, {5}},
        {"Kante geloescht", [](int32_t, int32_t kante) { auswahlsetzen(kante, 1); auswahlloeschen(); }, {6}},
        {"nur eine Linie", [&](int32_t, int32_t) { undoschrittanlegen(); eintrag(1, 9); }, {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        // Each entry lies on a layer of its own, so a layer marked by mistake points to the entry
        // that caused it. The side line on layer 4 belongs to step 1 and is not touched by any
        // case; the plain line on layer 7 checks that kind 1 is ignored.
        undoschrittanlegen();
        eintrag(11, 4);
        const int32_t seite = eintrag(11, 5);
        const int32_t kante = eintrag(12, 6);
        eintrag(1, 7);
        fall.schritt2(seite, kante);
        for (const bool rueckwaerts : {true, false}) {
            // The marks are cleared before each direction, otherwise the redo check would pass on
            // marks left by the undo. Undo has to come first, since redo needs an undone step.
            global.wandaenderung = {};
            rueckwaerts ? undoausfuehren() : redoausfuehren();
            std::set<int> markiert;
            for (int p = 1; p <= planteilmaximum; ++p)
                if (global.wandaenderung[p] == 1)
                    markiert.insert(p);
            EXPECT_EQ(markiert, fall.ebenen) << (rueckwaerts ? "undo" : "redo");
        }
        TearDown();
    }
}

TEST_F(UndoTest, UndoSchalterAmBoden)
{
    linienanlegen(1);
    // The undo switch is on at step 1 if that is also the highest step. After an undo from step 2
    // it is off at step 1, as the second half shows.
    EXPECT_EQ(protokoll.letzte("undoschalten"), 1);
    undoausfuehren(); // step 1 with highest step 1 undoes
    EXPECT_EQ(speicher.undoschritt, 0);
    EXPECT_EQ(reihenfolge(true), "");
    EXPECT_EQ(protokoll.letzte("undoschalten"), 0);
    EXPECT_EQ(protokoll.letzte("redoschalten"), 1);
    // At step 0 a further undo must not push the step below zero.
    undoausfuehren(); // nothing left
    EXPECT_EQ(speicher.undoschritt, 0);

    SetUp();
    linienanlegen(1);
    undoschrittanlegen();
    linie(2);
    undoausfuehren();
    EXPECT_EQ(protokoll.letzte("undoschalten"), 0);
    // Called anyway at step 1, it still undoes step 1.
    undoausfuehren();
    EXPECT_EQ(speicher.undoschritt, 0);
    EXPECT_EQ(reihenfolge(true), "");
}

TEST_F(UndoTest, ZuruecksetzenLeertDieGeschichte)
{
    linienanlegen(2);
    undoschrittanlegen();
    speicher.objektaltschritt[1] = -2;
    // Sets a stamp at the last position the arrays have, far behind the two stored entries. The
    // reset must clear the whole capacity, not just the part in use.
    speicher.objektschritt[speicher.eintragkapazitaet] = 5;
    undozuruecksetzen();
    EXPECT_EQ(speicher.undoschritt, 0);
    EXPECT_EQ(speicher.undomaximum, 0);
    // Both lines are still stored; only their history is gone.
    EXPECT_EQ(stempel(), "0/0 0/0");
    EXPECT_EQ(speicher.objektschritt[speicher.eintragkapazitaet], 0);
    EXPECT_EQ(protokoll.letzte("undoschalten"), 0);
    EXPECT_EQ(protokoll.letzte("redoschalten"), 0);
}

// --- Undoable delete -----------------------------------------------------------

TEST_F(UndoTest, LoeschenNimmtLeereGruppenMit)
{
    struct Fall
    {
        const char *name;
        std::function<void()> aufbau;
        std::vector<int32_t> ausgewaehlt;
        const char *lebend;
    };
    const Fall faelle[] = {
        {"einziges Mitglied", [] { gruppenanfang("a"); linie(1); gruppenende(); linie(2); }, {2}, "2"},
        {"innere Gruppe",
         [] { gruppenanfang("a"); gruppenanfang("b"); linie(1); gruppenende(); gruppenende(); },
         {3},
         "Ga E"},
        {"weiteres Mitglied", [] { gruppenanfang("a"); linie(1); linie(2); gruppenende(); }, {2}, "Ga 2 E"},
        {"zwei Gruppen", [] { gruppenanfang("a"); linie(1); gruppenende(); gruppenanfang("b"); linie(2);
                              gruppenende(); },
         {2, 5},
         ""},
        {"leer bleibt ohne Auswahl", [] { linie(1); linie(2); }, {}, "1 2"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        undoschrittanlegen();
        fall.aufbau();
        const std::string vorher = reihenfolge(true);
        auswaehlen({});
        for (int32_t p : fall.ausgewaehlt)
            auswahlsetzen(p, 1);
        // A known value to start from. A deletion that took something resets it to -1, so that a
        // following drag cannot share an older snapshot; with nothing selected the 5 remains.
        speicher.undokopiefunktion = 5;

        auswahlloeschen();

        // The step opens even when nothing is selected, and undo and redo then pass over it
        // without effect.
        EXPECT_EQ(speicher.undoschritt, 2);
        EXPECT_EQ(reihenfolge(true), fall.lebend);
        EXPECT_EQ(speicher.geaendert, 1);
        // Dead entries are included, so that an entry revived by undo does not come back selected.
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p)
            EXPECT_EQ(speicher.objektmarkiert[p], 0) << p;
        EXPECT_EQ(speicher.undokopiefunktion, fall.ausgewaehlt.empty() ? 5 : -1);
        undoausfuehren();
        EXPECT_EQ(reihenfolge(true), vorher);
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p)
            if (eintraglebt(p)) {
                // Undo has to swap the brackets along with the members. Otherwise the group would
                // come back without its start or end, or with a stamp of the wrong step.
                EXPECT_EQ(speicher.objektschritt[p], 1) << "alter Stempel zurück";
            }
        redoausfuehren();
        EXPECT_EQ(reihenfolge(true), fall.lebend);
        TearDown();
    }
}

// --- Purges --------------------------------------------------------------------

// Every array kept in step moves with its entry; the scratch arrays stay; the
// purged records are freed and the vacated positions read 0.
TEST_F(UndoTest, BereinigungHaeltAlleFelderImGleichschritt)
{
    struct Fall
    {
        const char *name;
        std::vector<std::pair<int, int>> stempel; // per line 1..n: current/alternate
        int maximum;
        std::function<void()> bereinigung;
        std::vector<int> bleiben;
    };
    // First case, maximum 5: entries with current stamp -1 go, as do those at 5 or above, here
    // entries 4 and 9. Entry 8 with -3/1 stays because its deletion can be undone. Second case,
    // step 4: alternates of 4 or more go (-4/4, -5/5, -6/6). Marks of -4 or below are forgotten,
    // so 1/-4 becomes 1/0. Entry 7 with -4/1 stays.
    const Fall faelle[] = {
        {"tote Einträge",
         {{1, 0}, {-1, 1}, {2, 0}, {5, 0}, {3, 0}, {-1, 2}, {-1, 0}, {-3, 1}, {6, 0}},
         5,
         eintraegebereinigen,
         {1, 3, 5, 8}},
        {"Redo-Ende",
         {{-4, 4}, {1, -4}, {2, 0}, {-5, 5}, {-6, 6}, {3, -5}, {-4, 1}},
         6,
         [] {
             speicher.undoschritt = 4;
             redoendeentfernen();
         },
         {2, 3, 6, 7}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        const int anzahl = int(fall.stempel.size());
        // Each array gets its own offset, wide enough that the ranges do not overlap for up to
        // nine entries. A wrong value thus tells which array and which entry it came from. The two
        // flag arrays use different rhythms, every second and every third entry.
        for (int k = 1; k <= anzahl; ++k) {
            linie(k);
            speicher.objektschritt[k] = int8_t(fall.stempel[k - 1].first);
            speicher.objektaltschritt[k] = int8_t(fall.stempel[k - 1].second);
            speicher.objektmarkiert[k] = uint8_t(k % 2);
            speicher.objektmerker[k] = uint8_t(10 + k);
            speicher.objektfixiert[k] = uint8_t(k % 3 == 0);
            speicher.objektmarke[k] = uint8_t(20 + k);
            speicher.objektgezeichnet[k] = uint8_t(30 + k);
            speicher.objektfangkandidat[k] = uint8_t(40 + k);
            speicher.objektsicherung[k] = uint8_t(50 + k);
            speicher.objektfangfenster[k] = uint8_t(60 + k);
        }
        speicher.undomaximum = int8_t(fall.maximum);
        // Both cases start at the highest step. The redo-tail case then lowers undoschritt itself
        // to create a tail.
        speicher.undoschritt = int8_t(fall.maximum);

        fall.bereinigung();

        const int bleibend = int(fall.bleiben.size());
        ASSERT_EQ(speicher.eintraggesamt, bleibend);
        EXPECT_EQ(speicher.objektanzahl, bleibend);
        EXPECT_EQ(linienrecords(), bleibend);
        for (int32_t p = 1; p <= bleibend; ++p) {
            SCOPED_TRACE(p);
            const int k = fall.bleiben[p - 1];
            EXPECT_EQ(recordlesen<tliniendaten>(p)->x1, k);
            EXPECT_EQ(speicher.objekttyp[p], 1);
            EXPECT_EQ(speicher.objektmarkiert[p], k % 2);
            EXPECT_EQ(speicher.objektmerker[p], 10 + k);
            EXPECT_EQ(speicher.objektfixiert[p], k % 3 == 0);
            EXPECT_EQ(speicher.objektmarke[p], 20 + k);
            EXPECT_EQ(speicher.objektgezeichnet[p], 30 + k);
            EXPECT_EQ(speicher.objektfangkandidat[p], 40 + k);
            EXPECT_EQ(speicher.objektschritt[p], fall.stempel[k - 1].first);
            // The redo-tail purge forgets marks of discarded steps.
            const int alt = fall.stempel[k - 1].second;
            EXPECT_EQ(speicher.objektaltschritt[p], alt <= -speicher.undoschritt ? 0 : alt);
            // Scratch arrays belong to positions, not entries.
            EXPECT_EQ(speicher.objektsicherung[p], 50 + p);
            EXPECT_EQ(speicher.objektfangfenster[p], 60 + p);
        }
        for (int32_t p = bleibend + 1; p <= anzahl; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(speicher.objekttyp[p], 0);
            EXPECT_EQ(speicher.objektindex[p], 0);
            EXPECT_EQ(speicher.objektmarkiert[p], 0);
            EXPECT_EQ(speicher.objektmarke[p], 0);
            EXPECT_EQ(speicher.objektfixiert[p], 0);
            EXPECT_EQ(speicher.objektschritt[p], 0);
            EXPECT_EQ(speicher.objektaltschritt[p], 0);
        }
        EXPECT_EQ(speicher.beschaeftigt, 0);
        TearDown();
    }
}

// A single stored entry is left to the redo-tail rule.
TEST_F(UndoTest, BereinigungBrauchtMehrAlsEinenEintrag)
{
    linie(1);
    // Stamp -1 would be purged if a second entry were stored. Alone, the entry stays.
    speicher.objektschritt[1] = -1;
    speicher.undomaximum = 3;
    eintraegebereinigen();
    EXPECT_EQ(speicher.eintraggesamt, 1);
}

// --- Failures end in the emergency save ------------------------------------------

TEST_F(UndoTest, AusnahmeFuehrtZurNotsicherung)
{
    const std::pair<const char *, std::function<void()>> faelle[] = {
        {"undoausfuehren", undoausfuehren},
        {"redoausfuehren", redoausfuehren},
        {"undokopieanlegen", undokopieanlegen},
    };
    // Each function under test is named exactly as the hook reports it, so the hook fires in that
    // one function and not in others called on the way.
    for (const auto &[stelle, aufruf] : faelle) {
        SCOPED_TRACE(stelle);
        SetUp();
        Meldungsskript skript;
        linienanlegen(2);
        auswahlsetzen(1, 1);
        // The capture makes a std::string, so that == compares the text and not two pointers, and
        // so that the global hook owns its name. A structured binding also needs an own capture
        // with an initializer in C++17.
        undofehlertest = [stelle = std::string(stelle)](const char *ort) {
            if (stelle == ort)
                throw std::runtime_error("Fehler");
        };
        aufruf();
        // The exception must not leave the called function, or the case would end here. It turns
        // into one emergency save, one message and one request to close the main window.
        EXPECT_EQ(speicher.notsicherungerfolgt, 1);
        EXPECT_EQ(protokoll.anzahl("hauptfensterschliessen"), 1);
        ASSERT_EQ(skript.meldungen().size(), 1u);
        EXPECT_TRUE(skript.meldungen()[0].text.startsWith(QStringLiteral("Schwerwiegender Systemfehler!")));
        // The selected line was not copied halfway: the store still holds the two lines it began
        // with.
        EXPECT_EQ(speicher.eintraggesamt, 2);
        EXPECT_EQ(wartecursortiefe(), 0);
        TearDown();
    }
}

// A growth that fails during the snapshot leaves the order and the record
// tables as they were.
TEST_F(UndoTest, FehlgeschlagenesWachstumLaesstOrdnungUnveraendert)
{
    struct Fall
    {
        const char *stelle;
        int linien;
    };
    // Per-entry arrays: 65530 + 10 copies pass the capacity of 65535. Line
    // table: the first copy takes its last slot, the second finds none.
    const Fall faelle[] = {{"eintraegevergroessern", 65530}, {"linienlistevergroessern", 32766}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.stelle);
        SetUp();
        Meldungsskript skript;
        undoschrittanlegen();
        for (int k = 1; k <= fall.linien; ++k)
            linie(k);
        // Selects the last ten lines as one run, so the copies would all be appended at the end
        // and the order before them could only change through the failure.
        for (int32_t p = fall.linien - 9; p <= fall.linien; ++p)
            auswahlsetzen(p, 1);
        const int32_t kapazitaet = speicher.eintragkapazitaet;
        // The hook is set after the lines exist, so a growth needed while building them is not
        // hit. From here on, the named growth reports lack of memory.
        speicherfehlertest = [stelle = std::string(fall.stelle)](const char *ort) {
            if (stelle == ort)
                throw std::bad_alloc();
        };

        undokopieanlegen();

        EXPECT_EQ(speicher.notsicherungerfolgt, 1);
        EXPECT_EQ(speicher.eintraggesamt, fall.linien);
        EXPECT_EQ(speicher.objektanzahl, fall.linien);
        EXPECT_EQ(speicher.eintragkapazitaet, kapazitaet);
        // In the line-table case the first copy had already taken the last slot. The count shows
        // that this record was freed again when the second found none.
        EXPECT_EQ(linienrecords(), fall.linien);
        // Checks each line at its old position. ASSERT stops at the first mismatch, as tens of
        // thousands of further ones would add nothing.
        for (int32_t p = 1; p <= fall.linien; ++p)
            ASSERT_EQ(recordlesen<tliniendaten>(p)->x1, p);
        TearDown();
    }
}

} // namespace

} // namespace undo_test

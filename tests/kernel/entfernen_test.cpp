// Physical removal: the selection, one entry, one record, and clearing the
// whole drawing, with no record left behind; and the insertion of many
// entries in one pass.
#include <gtest/gtest.h>

#include <new>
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
#include "gemeinsam/zeichnungsbau.h"
#include "gemeinsam/zustandstest.h"

namespace {

// Fixture for removal and insertion. The x1 of a line serves as its name and travels with the
// record, so a test can tell which entry now stands at a position and whether the arrays kept
// beside the records moved along with it.
class EntfernenTest : public Zustandstest, public Zeichnungsbau
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        // Comes after the base SetUp. Several tests call SetUp again for each table row, so it
        // also has to work on a drawing that is already in use.
        systemkerninitialisieren();
    }
    void TearDown() override
    {
        Zustandstest::TearDown();
        // The hook is global; left in place, it would make allocations fail in whichever test runs
        // next.
        speicherfehlertest = nullptr;
    }

    // n lines named by x1 = 1..n; line k has the stamps k / -k, locked when
    // k is even, marker byte 100 + k.
    static void linienanlegen(int anzahl)
    {
        for (int k = 1; k <= anzahl; ++k) {
            const int32_t slot = freienplatzsuchen(Recordart::linie, true);
            ASSERT_TRUE(eintrageinfuegen(1, slot, true));
            recordanlegen<tliniendaten>(slot).x1 = k;
            // The new entry is the last of the drawing order, hence its position equals the count
            // after the insertion.
            const int32_t p = speicher.objektanzahl;
            erstellschrittsetzen(p, int8_t(k));
            tauschschrittsetzen(p, int8_t(-k));
            fixierungsetzen(p, uint8_t(k % 2 == 0));
            markierungsetzen(p, uint8_t(100 + k));
            speicher.objektmerker[p] = uint8_t(k);
        }
    }
    static std::string reihenfolge()
    {
        std::string text;
        // Runs to eintraggesamt and thus shows the redo entries behind objektanzahl as well. Every
        // entry must have a line record, since each one is read as such.
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p)
            text += (p > 1 ? " " : "") + std::to_string(int(recordlesen<tliniendaten>(p)->x1));
        return text;
    }
    // Records held in every table, counted slot by slot.
    static int records()
    {
        // Counting goes by slots and not by entries, so a record that no entry refers to is found
        // too. Slot 0 and the slot at the capacity itself are included. A new record table has to
        // be added to this list, otherwise records left in it would go unnoticed.
        int anzahl = 0;
        auto zaehlen = [&](auto &liste, int32_t kapazitaet) {
            for (int32_t slot = 0; slot <= kapazitaet; ++slot)
                anzahl += liste[slot] != nullptr;
        };
        zaehlen(speicher.linienliste, speicher.linienkapazitaet);
        zaehlen(speicher.bogenliste, speicher.bogenkapazitaet);
        zaehlen(speicher.bezierliste, speicher.bezierkapazitaet);
        zaehlen(speicher.polygonliste, speicher.polygonkapazitaet);
        zaehlen(speicher.messliste, speicher.messkapazitaet);
        zaehlen(speicher.gruppenliste, speicher.gruppenkapazitaet);
        zaehlen(speicher.bildliste, speicher.bildkapazitaet);
        zaehlen(speicher.textliste, speicher.textkapazitaet);
        zaehlen(speicher.metafileliste, speicher.metafilekapazitaet);
        return anzahl;
    }
    // One entry of every kind, each record owning what it can own.
    static void jedeartanlegen()
    {
        // The order matters to callers: the polygon is expected at position 4, and the group end,
        // which has no record, at the last position. New kinds therefore belong between these two.
        eintrag<tliniendaten>(1);
        eintrag<tliniendaten>(12);
        eintrag<tbogendaten>(2).schraffurname = QStringLiteral("Kies");
        Tpolygondaten &polygon = eintrag<Tpolygondaten>(3);
        polygonpunktfelderanlegen(polygon, 500);
        eintrag<Tbezierdaten>(4);
        eintrag<tmessdaten>(7).vortext = QStringLiteral("ca.");
        eintrag<tgruppendaten>(8).name = QStringLiteral("Mauerlinien");
        eintrag<Tfliestextdaten>(17).zeilen[1] = QStringLiteral("Grundriß");
        eintrag<Tfliestextdaten>(18);
        tbilddaten &bild = eintrag<tbilddaten>(16);
        bild.pngstrom = QByteArray(5000, 'x');
        bild.maskenstrom = QByteArray(300, 'm');
        bild.bildcache = QImage(20, 20, QImage::Format_RGB888);
        bild.cachegueltig = 1;
        eintrag<tbilddaten>(39);
        eintrag<tmetafiledaten>(38).metafilestrom = QByteArray(700, 'w');
        ASSERT_TRUE(eintrageinfuegen(9, 0, false));
    }
};

// Removing entries has to close the gaps in the order, in all arrays beside it and in the record
// tables. For 2, 3 and 7 of 8 the live part shrinks to five entries and the two redo entries move
// up behind it, which leaves seven in total.
TEST_F(EntfernenTest, AuswahlEntfernenSchliesstDieReihenfolge)
{
    struct Fall
    {
        const char *name;
        std::vector<int32_t> ausgewaehlt;
        const char *erwartet;
    };
    // Lines 9 and 10 lie behind objektanzahl (kept for redo).
    const Fall faelle[] = {
        {"2, 3 und 7 von 8", {2, 3, 7}, "1 4 5 6 8 9 10"},
        {"Anfang und Ende", {1, 8}, "2 3 4 5 6 7 9 10"},
        {"alle", {1, 2, 3, 4, 5, 6, 7, 8}, "9 10"},
        {"jeder zweite", {1, 3, 5, 7}, "2 4 6 8 9 10"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        linienanlegen(10);
        // Lowering the count turns the last two lines into the redo tail without touching their
        // records.
        speicher.objektanzahl = 8;
        for (int32_t p : fall.ausgewaehlt)
            auswahlsetzen(p, 1);
        speicher.auswahlvorhanden = 1;
        // Both values start non-zero, so that the reset expected below can be seen.
        global.symbolgeladen = 1;
        global.gewaehltesobjekt = 3;
        const int32_t entfernt = int32_t(fall.ausgewaehlt.size());

        auswahlentfernen();

        EXPECT_EQ(reihenfolge(), fall.erwartet);
        EXPECT_EQ(speicher.objektanzahl, 8 - entfernt);
        EXPECT_EQ(speicher.eintraggesamt, 10 - entfernt);
        EXPECT_EQ(records(), 10 - entfernt);
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p) {
            SCOPED_TRACE(p);
            // The name is read from the record, and every array is compared with it: this checks
            // the pairing of entry and data, not merely the values at a position.
            const int k = int(recordlesen<tliniendaten>(p)->x1);
            EXPECT_EQ(speicher.objektschritt[p], k);
            EXPECT_EQ(speicher.objektaltschritt[p], -k);
            EXPECT_EQ(speicher.objektfixiert[p], k % 2 == 0);
            EXPECT_EQ(speicher.objektmerker[p], k);
            EXPECT_EQ(speicher.objektmarkiert[p], 0);
            // The marker bytes are cleared on the survivors too, although linienanlegen gave each
            // of them 100 + k.
            EXPECT_EQ(speicher.objektmarke[p], 0);
        }
        // Positions behind the new end start clean.
        for (int32_t p = speicher.eintraggesamt + 1; p <= 10; ++p) {
            EXPECT_EQ(speicher.objektfixiert[p], 0) << p;
            EXPECT_EQ(speicher.objektschritt[p], 0) << p;
            EXPECT_EQ(speicher.objekttyp[p], 0) << p;
        }
        EXPECT_EQ(speicher.auswahlvorhanden, 0);
        // Minimum above maximum is the state of an empty box: the first point taken in afterwards
        // sets both limits.
        EXPECT_EQ(global.auswahlxmin, 1000000);
        EXPECT_EQ(global.auswahlymin, 1000000);
        EXPECT_EQ(global.auswahlxmax, -1000000);
        EXPECT_EQ(global.auswahlymax, -1000000);
        EXPECT_EQ(speicher.beschaeftigt, 0);
        EXPECT_EQ(global.symbolgeladen, 0);
        EXPECT_EQ(global.gewaehltesobjekt, 0);
        TearDown();
    }
}

// Redo entries that moved down stay available for redo.
TEST_F(EntfernenTest, RedoBleibtNachEntfernenMoeglich)
{
    undoschrittanlegen();
    linienanlegen(3);
    for (int32_t p = 1; p <= 3; ++p) {
        // The stamps from linienanlegen are only names for tracing. For undo and redo they have to
        // be real steps, so the three lines are set to made in step 1 and not replaced.
        erstellschrittsetzen(p, 1);
        tauschschrittsetzen(p, 0);
    }
    undoschrittanlegen();
    linienanlegen(1); // line named 1 again, made in step 2
    erstellschrittsetzen(4, 2);
    tauschschrittsetzen(4, 0);
    // Undoing step 2 puts the fourth line out of the drawing but keeps it as a redo entry.
    // Removing entry 2 then moves it from position 4 to 3, and redo has to find it there: two
    // remaining lines and the restored one make three.
    undoausfuehren();
    auswahlsetzen(2, 1);
    speicher.auswahlvorhanden = 1;

    auswahlentfernen();
    EXPECT_EQ(speicher.eintraggesamt, 3);
    redoausfuehren();
    int lebende = 0;
    for (int32_t p = 1; p <= speicher.eintraggesamt; ++p)
        lebende += eintraglebt(p);
    EXPECT_EQ(lebende, 3);
}

// The flag decides, not the single byte: with auswahlvorhanden at 0 nothing is removed. The call
// still tidies up, so the stale byte, the marker bytes and the selection box are reset.
TEST_F(EntfernenTest, OhneAuswahlBleibtJederEintrag)
{
    linienanlegen(4);
    speicher.objektmarkiert[2] = 1; // a stale byte, with nothing counted as selected
    speicher.auswahlvorhanden = 0;
    global.auswahlxmin = 5;
    auswahlentfernen();
    EXPECT_EQ(reihenfolge(), "1 2 3 4");
    EXPECT_EQ(records(), 4);
    EXPECT_EQ(speicher.objektmarkiert[2], 0);
    EXPECT_EQ(speicher.objektmarke[3], 0);
    EXPECT_EQ(global.auswahlxmin, 1000000);
}

// Valid positions run from 1 to objektanzahl, here 3. Entry 4 exists but belongs to the redo tail
// and is refused just like 0, -1 and 5, which name no entry at all.
TEST_F(EntfernenTest, ObjektEntfernen)
{
    struct Fall
    {
        int32_t eintrag;
        const char *erwartet;
    };
    const Fall faelle[] = {{0, "1 2 3 4"}, {-1, "1 2 3 4"}, {4, "1 2 3 4"}, {5, "1 2 3 4"},
                           {1, "2 3 4"},   {2, "1 3 4"},    {3, "1 2 4"}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.eintrag);
        SetUp();
        linienanlegen(4);
        speicher.objektanzahl = 3; // entry 4 lies behind the drawing order
        // Derived from the expected order, so the table needs no extra column: an unchanged order
        // means the call was refused.
        const bool entfernt = std::string(fall.erwartet) != "1 2 3 4";
        objektentfernen(fall.eintrag);
        EXPECT_EQ(reihenfolge(), fall.erwartet);
        EXPECT_EQ(speicher.objektanzahl, entfernt ? 2 : 3);
        // One record for each remaining entry shows that the removed line's record was freed and
        // no other.
        EXPECT_EQ(records(), speicher.eintraggesamt);
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p) {
            const int k = int(recordlesen<tliniendaten>(p)->x1);
            EXPECT_EQ(speicher.objektschritt[p], k);
            EXPECT_EQ(speicher.objektfixiert[p], k % 2 == 0);
        }
        TearDown();
    }
}

TEST_F(EntfernenTest, ObjektEntfernenInLeererZeichnung)
{
    objektentfernen(1);
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(speicher.eintraggesamt, 0);
}

// Frees the record and nothing else: the entry keeps its position, its kind and its slot number,
// while the slot itself is empty. A caller that wants the entry gone has to take it out of the
// order as well. Calls on an empty slot, an entry without a record or a position outside the order
// have no effect.
TEST_F(EntfernenTest, ObjektFreigebenLeertNurDenSlot)
{
    jedeartanlegen();
    const int vorher = records();
    const int32_t gesamt = speicher.eintraggesamt;
    objektfreigeben(4); // the polygon
    EXPECT_EQ(speicher.polygonliste[speicher.objektindex[4]], nullptr);
    EXPECT_EQ(records(), vorher - 1);
    objektfreigeben(4); // already empty
    objektfreigeben(gesamt); // group end, no record
    objektfreigeben(0);
    objektfreigeben(gesamt + 1);
    EXPECT_EQ(records(), vorher - 1);
    EXPECT_EQ(speicher.eintraggesamt, gesamt);
    EXPECT_EQ(speicher.objekttyp[4], 3);
}

// Clearing has to work through the tables and not only through the entries, as one record here
// belongs to no entry and two entries lie behind objektanzahl. The undo counters and the changed
// flag are not part of the drawing's content and keep their values.
TEST_F(EntfernenTest, ZeichnungLeerenLaesstKeinenRecordZurueck)
{
    jedeartanlegen();
    // A record no entry refers to (as a failed operation could leave one).
    recordanlegen<tbogendaten>(freienplatzsuchen(Recordart::bogen));
    speicher.objektanzahl -= 2; // entries kept for redo behind the order
    for (int32_t p = 1; p <= speicher.eintraggesamt; ++p) {
        speicher.objektmarkiert[p] = 1;
        speicher.objektfixiert[p] = 1;
        speicher.objektmarke[p] = 1;
        speicher.objektmerker[p] = 1;
    }
    // Kept because the count is 0 after clearing, while the bytes of all former positions still
    // have to be checked. A byte left at 1 would pass on to the next object placed there, for
    // example as a lock.
    const int32_t gesamt = speicher.eintraggesamt;
    speicher.auswahlvorhanden = 1;
    speicher.undoschritt = 4;
    speicher.undomaximum = 6;
    speicher.geaendert = 1;

    zeichnungleeren();

    EXPECT_EQ(records(), 0);
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(speicher.eintraggesamt, 0);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_EQ(speicher.undoschritt, 4);
    EXPECT_EQ(speicher.undomaximum, 6);
    EXPECT_EQ(speicher.geaendert, 1);
    for (int32_t p = 1; p <= gesamt; ++p) {
        EXPECT_EQ(speicher.objektmarkiert[p], 0) << p;
        EXPECT_EQ(speicher.objektfixiert[p], 0) << p;
        EXPECT_EQ(speicher.objektmarke[p], 0) << p;
        EXPECT_EQ(speicher.objektmerker[p], 0) << p;
    }
    // The next object starts at slot 1 and position 1, unlocked.
    EXPECT_EQ(freienplatzsuchen(Recordart::bogen), 1);
    linienanlegen(1);
    EXPECT_EQ(speicher.objektindex[1], 1);
    EXPECT_EQ(speicher.eintraggesamt, 1);
}

} // namespace

namespace {

// A batch of new lines named 1000 + k behind the given positions.
std::vector<Neuereintrag> neuelinien(const std::vector<int32_t> &nach)
{
    // Each record is created right after its slot is found; otherwise the next search would return
    // the same slot. The entries do not exist yet, they follow with eintraegeeinfuegen. Kind 12
    // tells the new lines from the old ones of kind 1, and the stamps start at 50 and -50 to stay
    // clear of theirs.
    std::vector<Neuereintrag> neu;
    for (std::size_t k = 0; k < nach.size(); ++k) {
        const int32_t slot = freienplatzsuchen(Recordart::linie);
        recordanlegen<tliniendaten>(slot).x1 = double(1000 + k);
        neu.push_back({nach[k], 12, slot, int8_t(50 + k), int8_t(-50 - int(k)), uint8_t(k % 2), 7});
    }
    return neu;
}

} // namespace

// The batch insertion puts each new entry right behind its position, keeps
// the order of several behind one position, moves every array that moves
// with its entry, and counts the new ones behind objektanzahl into the redo
// tail only.
TEST_F(EntfernenTest, EintraegeEinfuegenInEinemLauf)
{
    struct Fall
    {
        const char *name;
        std::vector<int32_t> nach;
        const char *erwartet;
        // Six lines are live before the insertion. Position 6 is the end of the live order and
        // still counts as live, so {0, 6} gives 8, whereas {7} lies in the redo tail and leaves 6.
        int32_t objektanzahl; // afterwards
    };
    // Lines 7 and 8 lie behind objektanzahl (kept for redo).
    const Fall faelle[] = {
        {"mitten", {2, 5}, "1 2 1000 3 4 5 1001 6 7 8", 8},
        {"mehrere hinter einem", {3, 3, 3}, "1 2 3 1000 1001 1002 4 5 6 7 8", 9},
        {"vor dem ersten und am Ende", {0, 6}, "1000 1 2 3 4 5 6 1001 7 8", 8},
        {"im Redo-Rest", {7}, "1 2 3 4 5 6 7 1000 8", 6},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        linienanlegen(8);
        speicher.objektanzahl = 6;
        const std::vector<Neuereintrag> neu = neuelinien(fall.nach);

        ASSERT_TRUE(eintraegeeinfuegen(neu));

        EXPECT_EQ(reihenfolge(), fall.erwartet);
        EXPECT_EQ(speicher.eintraggesamt, 8 + int32_t(neu.size()));
        EXPECT_EQ(speicher.objektanzahl, fall.objektanzahl);
        EXPECT_EQ(speicher.geaendert, 1);
        for (int32_t p = 1; p <= speicher.eintraggesamt; ++p) {
            SCOPED_TRACE(p);
            const int k = int(recordlesen<tliniendaten>(p)->x1);
            if (k >= 1000) {
                // The name leads back to the batch: 1001 is element 1, whichever position it ended
                // up at.
                const Neuereintrag &e = neu[std::size_t(k - 1000)];
                EXPECT_EQ(speicher.objekttyp[p], 12);
                EXPECT_EQ(speicher.objektschritt[p], e.schritt);
                EXPECT_EQ(speicher.objektaltschritt[p], e.altschritt);
                EXPECT_EQ(speicher.objektmarkiert[p], e.markiert);
                EXPECT_EQ(speicher.objektmerker[p], 7);
                // New entries start unlocked and without a marker byte, even if the position
                // belonged to a locked line before the others moved up.
                EXPECT_EQ(speicher.objektfixiert[p], 0);
                EXPECT_EQ(speicher.objektmarke[p], 0);
            } else {
                EXPECT_EQ(speicher.objekttyp[p], 1);
                EXPECT_EQ(speicher.objektschritt[p], k);
                EXPECT_EQ(speicher.objektaltschritt[p], -k);
                EXPECT_EQ(speicher.objektfixiert[p], k % 2 == 0);
                EXPECT_EQ(speicher.objektmerker[p], k);
                // Unlike removal, insertion leaves the marker bytes of the existing lines alone,
                // so they move along with their entries.
                EXPECT_EQ(speicher.objektmarke[p], 100 + k);
            }
        }
    }
}

// Arrays that cannot grow leave the order as it was.
TEST_F(EntfernenTest, EintraegeEinfuegenOhnePlatzAendertNichts)
{
    linienanlegen(3);
    const std::string vorher = reihenfolge();
    int32_t kapazitaet = speicher.eintragkapazitaet;
    // As many new entries as the arrays can hold, on top of the three already there, cannot fit
    // without growing.
    std::vector<int32_t> nach(std::size_t(kapazitaet), 1);
    // Fails only at the named place, so other allocations that report to the hook go through as
    // usual.
    speicherfehlertest = [](const char *stelle) {
        if (std::string(stelle) == "eintraegevergroessern")
            throw std::bad_alloc();
    };
    Meldungsskript antworten;
    // Slot 0 stands for no record. That is sufficient, because the call gives up before any of
    // these entries reaches the order.
    std::vector<Neuereintrag> neu(nach.size(), Neuereintrag{1, 12, 0, 1, 0, 0, 0});
    // The failed allocation has to come back as false and not as an exception. Order, count and
    // capacity are then as before, so the arrays must have grown completely before the first entry
    // is moved.
    EXPECT_FALSE(eintraegeeinfuegen(neu));
    EXPECT_EQ(reihenfolge(), vorher);
    EXPECT_EQ(speicher.eintraggesamt, 3);
    EXPECT_EQ(speicher.eintragkapazitaet, kapazitaet);
}

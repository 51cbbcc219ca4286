// Object store: capacities and growth, initialisation, free-slot search,
// insertion at the insertion point, the alive rule, the stretch frame, the
// emergency save after a failed growth, and the record layouts.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "kernel/speicher/global.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ansichten.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"

namespace objektspeichertest {
namespace {

// Widths and signedness the file formats and the undo arithmetic rely on.
template <class F> using Element = std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<F &>().data())>>;
// The step stamps must be signed because negative steps are stored and read back as such; in an
// unsigned byte -7 would return as 249.
static_assert(std::is_same_v<Element<decltype(TObjektspeicher::objektschritt)>, int8_t>);
static_assert(std::is_same_v<Element<decltype(TObjektspeicher::objektaltschritt)>, int8_t>);
static_assert(std::is_same_v<Element<decltype(TObjektspeicher::objektindex)>, int32_t>);
static_assert(std::is_same_v<Element<decltype(TObjektspeicher::objekttyp)>, uint8_t>);
static_assert(std::is_same_v<Element<decltype(TObjektspeicher::objektsicherung)>, uint8_t>);
// Has the same signed width as the stamps it is compared with. If it were unsigned, an undoschritt
// of -1 would read 255, and an entry created in step 3 would count as alive.
static_assert(std::is_same_v<decltype(TObjektspeicher::undoschritt), int8_t>);
static_assert(std::is_same_v<decltype(TObjektspeicher::undomaximum), int8_t>);
static_assert(std::is_same_v<decltype(tliniendaten::linienstil), int16_t>);
static_assert(std::is_same_v<decltype(tliniendaten::stift), uint8_t>);
static_assert(std::is_same_v<decltype(tbogendaten::startwinkel), float>);
static_assert(std::is_same_v<decltype(tbogendaten::texturnummer), uint16_t>);
static_assert(std::is_same_v<decltype(tbogendaten::texturdrehung), int16_t>);
// Sixteen unsigned bits limit a polygon to 65535 points, and the eight bits of zeilenanzahl below
// limit a text to 255 lines.
static_assert(std::is_same_v<decltype(Tpolygondaten::punktzahl), uint16_t>);
static_assert(std::is_same_v<decltype(Tfliestextdaten::zeilenanzahl), uint8_t>);
// Narrower than the int16_t linienstil of tliniendaten, so code that passes a line style between
// the two records has to mind the range.
static_assert(std::is_same_v<decltype(tmessdaten::linienstil), uint8_t>);
static_assert(std::is_same_v<decltype(tmessdaten::kotengroesse), double>);
static_assert(std::is_same_v<decltype(tmessdaten::texthoehe), float>);
// A const or reference member would delete the implicit move assignment and stop the build here.
static_assert(std::is_move_assignable_v<TObjektspeicher>);

// Gives the tests an initialised store on top of the call log of Protokolltest. The helpers work
// on two levels: anlegen takes the full path of search, insertion and record creation, while
// eintragsetzen and slotsbelegen write entries and records directly to build a state that would
// take many insertions to reach. Positions in the entry arrays and slots in the record tables are
// separate numbers, linked by objektindex.
class ObjektspeicherTest : public Protokolltest
{
protected:
    void SetUp() override
    {
        Protokolltest::SetUp();
        systemkerninitialisieren();
    }
    void TearDown() override
    {
        Protokolltest::TearDown();
        // The hook is global and some tests fill it with a lambda that throws. Clearing it keeps
        // that lambda from failing the initialisation or growth of a later test.
        speicherfehlertest = nullptr;
    }

    // What a creator does: slot search, insertion, record; then what its
    // caller does: stamp the entry with the current step.
    template <class R> int32_t anlegen(uint8_t typ, bool nachbarstart = false, bool mitmerker = false)
    {
        // The record type selects the table to search. The result is a slot number, with 0 meaning
        // that none could be had.
        const int32_t slot = freienplatzsuchen(Recordtabelle<R>::art, nachbarstart);
        EXPECT_GT(slot, 0);
        EXPECT_TRUE(eintrageinfuegen(typ, slot, mitmerker));
        // The search reserves nothing. Until this call fills the slot, a second search would
        // return the same one.
        recordanlegen<R>(slot);
        // The insertion has already raised objektanzahl, so it now names the position of the new
        // entry. The stamps must be set here because eintrageinfuegen leaves the step bytes of
        // that position as they were.
        erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
        tauschschrittsetzen(speicher.objektanzahl, 0);
        return slot;
    }
    // A stored entry of a kind pointing at a slot, without a search.
    static void eintragsetzen(int32_t position, uint8_t typ, int32_t slot)
    {
        // Touches neither objektanzahl nor eintraggesamt, so a test has to set the counters
        // itself, and it creates no record in the slot.
        speicher.objekttyp[position] = typ;
        speicher.objektindex[position] = slot;
    }
    template <class R> static void slotsbelegen(int32_t von, int32_t bis)
    {
        for (int32_t s = von; s <= bis; ++s)
            recordanlegen<R>(s);
    }
};

// --- Initialisation --------------------------------------------------------

TEST_F(ObjektspeicherTest, InitialisierungSetztErsteStufenUndLeert)
{
    // A capacity is the highest usable index, not a number of elements: the arrays run from 0 to
    // 65535, and entries are counted from position 1.
    EXPECT_EQ(speicher.eintragkapazitaet, 65535);
    EXPECT_EQ(speicher.objekttyp.obergrenze(), 65535);
    EXPECT_EQ(speicher.objektsicherung.obergrenze(), 65535);
    EXPECT_EQ(speicher.linienliste.obergrenze(), 32767);
    EXPECT_EQ(speicher.bogenliste.obergrenze(), 8191);
    EXPECT_EQ(speicher.bezierliste.obergrenze(), 2047);
    EXPECT_EQ(speicher.polygonliste.obergrenze(), 1023);
    EXPECT_EQ(speicher.messliste.obergrenze(), 1023);
    EXPECT_EQ(speicher.gruppenliste.obergrenze(), 1023);
    EXPECT_EQ(speicher.bildliste.obergrenze(), 1023);
    EXPECT_EQ(speicher.textliste.obergrenze(), 1023);
    EXPECT_EQ(speicher.metafileliste.obergrenze(), 1023);
    // A fresh table holds exactly one growth step, which the tests of full tables below rely on
    // when they fill slots 1 to recordschritt.
    for (int art = 0; art < recordartanzahl; ++art)
        EXPECT_EQ(recordkapazitaet(Recordart(art)), recordschritt(Recordart(art))) << art;
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(speicher.eintraggesamt, 0);
    EXPECT_EQ(speicher.undoschritt, 0);

    // One sum stands in for a separate assertion on each element, which would be 12 arrays * 65536
    // positions = 786432 checks. Position 0 is included although no entry is stored there.
    int nichtnull = 0;
    for (int32_t p = 0; p <= speicher.eintragkapazitaet; ++p)
        nichtnull += speicher.objekttyp[p] + speicher.objektindex[p] + speicher.objektmarkiert[p]
                     + speicher.objektschritt[p] + speicher.objektaltschritt[p] + speicher.objektfixiert[p]
                     + speicher.objektmerker[p] + speicher.objektmarke[p] + speicher.objektgezeichnet[p]
                     + speicher.objektfangkandidat[p] + speicher.objektfangfenster[p]
                     + speicher.objektsicherung[p];
    EXPECT_EQ(nichtnull, 0);
}

TEST_F(ObjektspeicherTest, ZweiteInitialisierungNachGrosserZeichnungSetztErsteStufen)
{
    // A large drawing: entries past the first step, every table grown twice.
    speicher.objektanzahl = speicher.eintraggesamt = 65534;
    // Takes position 65535 and thereby grows the entry arrays, so the second initialisation has
    // something to shrink. The 9 written there must be gone afterwards, which the check of
    // objekttyp[65535] shows.
    ASSERT_TRUE(eintrageinfuegen(9, 0, false));
    for (int art = 0; art < recordartanzahl; ++art) {
        recordlistevergroessern(Recordart(art));
        recordlistevergroessern(Recordart(art));
    }
    speicher.undoschritt = 7;
    speicher.gruppierungaktiv = 1;
    // The view table lies outside the store, yet systemkerninitialisieren has to clear it too, so
    // a name and a zoom factor are planted here.
    ansichtstabelle.ansichtsnamen[5] = QStringLiteral("Ansicht 5");
    ansichtstabelle.ansichten[5].zoomfaktor = 2.5;

    systemkerninitialisieren();

    EXPECT_EQ(speicher.eintragkapazitaet, 65535);
    EXPECT_EQ(speicher.objekttyp.obergrenze(), 65535);
    for (int art = 0; art < recordartanzahl; ++art)
        EXPECT_EQ(recordkapazitaet(Recordart(art)), recordschritt(Recordart(art))) << art;
    EXPECT_EQ(speicher.linienliste.obergrenze(), 32767);
    EXPECT_EQ(speicher.metafileliste.obergrenze(), 1023);
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(speicher.eintraggesamt, 0);
    EXPECT_EQ(speicher.undoschritt, 0);
    EXPECT_EQ(speicher.gruppierungaktiv, 0);
    EXPECT_EQ(speicher.objekttyp[65535], 0);
    EXPECT_TRUE(ansichtstabelle.ansichtsnamen[5].isEmpty());
    EXPECT_EQ(ansichtstabelle.ansichten[5].zoomfaktor, 0.0);
}

TEST_F(ObjektspeicherTest, InitialisierungSetztStifte101Bis199AufNull)
{
    // Gives each pen a nonzero width of its own, so that a reset shows even at index 0. Quarters
    // are exact in binary, which makes the equality checks below reliable. The neighbours 100 and
    // 200 must keep their widths.
    for (int i = 0; i <= 255; ++i)
        global.stiftbreiten[i] = 0.25 + i;
    systemkerninitialisieren();
    for (int i = 0; i <= 255; ++i) {
        if (i >= 101 && i <= 199)
            EXPECT_EQ(global.stiftbreiten[i], 0.0) << i;
        else
            EXPECT_EQ(global.stiftbreiten[i], 0.25 + i) << i;
    }
}

// A failing stage shows its own message; every later stage still runs.
TEST_F(ObjektspeicherTest, FehlschlagendeStufeMeldetUndWeiterlaufen)
{
    struct Fall
    {
        int stufe;
        const char *meldung;
    };
    // Message and stage numbers agree up to 6. From stage 7 on the message is one ahead, because
    // "Kernelfehler 7" is not used here.
    const Fall faelle[] = {{1, "Kernelfehler 1"},  {2, "Kernelfehler 2"},   {3, "Kernelfehler 3"},
                           {4, "Kernelfehler 4"},  {5, "Kernelfehler 5"},   {6, "Kernelfehler 6"},
                           {7, "Kernelfehler 8"},  {8, "Kernelfehler 9"},   {9, "Kernelfehler 10"},
                           {10, "Kernelfehler 11"}, {11, "Kernelfehler 12"}, {12, "Kernelfehler 13"}};
    // The store's capacities that stages 2 to 11 set up, in stage order.
    const std::function<int32_t()> kapazitaeten[] = {
        [] { return speicher.eintragkapazitaet; },  [] { return speicher.linienkapazitaet; },
        [] { return speicher.bogenkapazitaet; },    [] { return speicher.bezierkapazitaet; },
        [] { return speicher.polygonkapazitaet; },  [] { return speicher.messkapazitaet; },
        [] { return speicher.gruppenkapazitaet; },  [] { return speicher.bildkapazitaet; },
        [] { return speicher.textkapazitaet; },     [] { return speicher.metafilekapazitaet; }};
    // In the order of the functions above: index k belongs to stage k + 2, so the line table,
    // stage 3, is at index 1.
    const int32_t ersteschritte[] = {65535, 32767, 8191, 2047, 1023, 1023, 1023, 1023, 1023, 1023};

    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.stufe);
        programmzustandzuruecksetzen();
        // Stage 12 is the one that resets the counters. The planted 3 therefore survives if that
        // stage fails and becomes 0 in the other cases.
        speicher.objektanzahl = speicher.eintraggesamt = 3;
        // A nonzero width shows that the pen reset still runs after a failure, even one in stage
        // 12.
        global.stiftbreiten[150] = 1.0;
        const std::string gesucht = "stufe" + std::to_string(fall.stufe);
        // The name is captured by value, so the hook does not depend on the loop's local string.
        // It is compared in full, since a prefix test for "stufe1" would also hit stages 10, 11
        // and 12.
        speicherfehlertest = [gesucht](const char *stelle) {
            if (gesucht == stelle)
                throw std::runtime_error("Testfehler");
        };
        Meldungsskript skript;
        systemkerninitialisieren();

        ASSERT_EQ(skript.meldungen().size(), 1u);
        EXPECT_EQ(skript.meldungen()[0].text, QString::fromLatin1(fall.meldung));
        EXPECT_EQ(skript.meldungen()[0].art, Meldungsart::Fehler);
        EXPECT_EQ(skript.meldungen()[0].knoepfe, Knoepfe(KnopfOk));
        // The table whose stage failed must report capacity 0, the others their first step. For
        // stages 1 and 12 no index matches, so all ten capacities are expected to be normal.
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(kapazitaeten[k](), fall.stufe == k + 2 ? 0 : ersteschritte[k]) << k;
        EXPECT_EQ(speicher.objektanzahl, fall.stufe == 12 ? 3 : 0);
        EXPECT_EQ(global.stiftbreiten[150], 0.0);
    }
}

// --- Free-slot search --------------------------------------------------------

TEST_F(ObjektspeicherTest, ErsteLinieNimmtSlot1UndWirdEintrag1)
{
    EXPECT_EQ(anlegen<tliniendaten>(1, true, true), 1);
    EXPECT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(speicher.eintraggesamt, 1);
    EXPECT_EQ(objekttyplesen(1), 1);
    EXPECT_EQ(speicher.objektindex[1], 1);
    EXPECT_NE(speicher.linienliste[1], nullptr);
    // Set by the insertion itself; anlegen does not touch this flag.
    EXPECT_EQ(speicher.geaendert, 1);
}

// With one entry the search starts at slot 1 whatever that entry is. Position
// 0 is loaded as a line in slot 10 so that a neighbour lookup at
// objektanzahl - 1 = 0 would show.
TEST_F(ObjektspeicherTest, MitEinemEintragBeginntDieSucheBeiSlot1)
{
    struct Fall
    {
        Recordart art;
        uint8_t eintragstyp;
    };
    // The second value varies the kind of the single entry, including kinds that belong to other
    // tables, to show that it has no influence on the start.
    const Fall faelle[] = {{Recordart::linie, 1}, {Recordart::linie, 2}, {Recordart::linie, 9},
                           {Recordart::bogen, 2}, {Recordart::bogen, 1}, {Recordart::bogen, 17}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(int(fall.eintragstyp));
        programmzustandzuruecksetzen();
        systemkerninitialisieren();
        if (fall.art == Recordart::linie)
            slotsbelegen<tliniendaten>(1, 12);
        else
            slotsbelegen<tbogendaten>(1, 12);
        // Slot 3 is the only gap in 1 to 12. A search from slot 1 returns 3, while one that
        // wrongly started at slot 10 would pass 10, 11 and 12 and return 13.
        recordfreigeben(fall.art, 3);
        speicher.objektanzahl = speicher.eintraggesamt = 1;
        eintragsetzen(1, fall.eintragstyp, 10);
        eintragsetzen(0, fall.art == Recordart::linie ? 1 : 2, 10);
        EXPECT_EQ(freienplatzsuchen(fall.art, true), 3);
    }
}

// The entry before the last one is a line (arc) in slot 500, slots 500..502
// are taken, slot 2 is free: a creator with the neighbour start takes 503,
// every other search 2.
TEST_F(ObjektspeicherTest, NachbarstartFuerLinienUndBoegen)
{
    struct Fall
    {
        Recordart art;
        uint8_t nachbartyp;
        bool nachbarstart;
        int32_t erwartet;
    };
    // With three entries the neighbour is entry 2. Starting at its slot 500, the search passes
    // 500, 501 and 502 and returns 503. Kinds 11 and 12 share the line table but do not count as a
    // neighbour, so they give 2, as does a neighbour from another table. The polygon search gives
    // 2 even with the neighbour start requested.
    const Fall faelle[] = {
        {Recordart::linie, 1, true, 503},  {Recordart::linie, 1, false, 2},
        {Recordart::linie, 11, true, 2},   {Recordart::linie, 12, true, 2},
        {Recordart::linie, 2, true, 2},    {Recordart::bogen, 2, true, 503},
        {Recordart::bogen, 2, false, 2},   {Recordart::bogen, 1, true, 2},
        {Recordart::polygon, 3, true, 2},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(::testing::Message() << int(fall.art) << " " << int(fall.nachbartyp) << " "
                                          << fall.nachbarstart);
        programmzustandzuruecksetzen();
        systemkerninitialisieren();
        // Slots are counted per table, so the table that will be searched is the one that has to
        // be filled.
        switch (fall.art) {
        case Recordart::linie: slotsbelegen<tliniendaten>(1, 502); break;
        case Recordart::bogen: slotsbelegen<tbogendaten>(1, 502); break;
        default: slotsbelegen<Tpolygondaten>(1, 502); break;
        }
        recordfreigeben(fall.art, 2);
        speicher.objektanzahl = speicher.eintraggesamt = 3;
        eintragsetzen(1, 8, 1);
        eintragsetzen(2, fall.nachbartyp, 500);
        eintragsetzen(3, fall.nachbartyp, 501);
        EXPECT_EQ(freienplatzsuchen(fall.art, fall.nachbarstart), fall.erwartet);
    }
}

// Lines drawn one after the other take consecutive slots through the
// neighbour start; a freed slot is taken by the next search from slot 1.
TEST_F(ObjektspeicherTest, FreigegebenerSlotWirdVonDerSucheAbSlot1Gefunden)
{
    for (int i = 1; i <= 100; ++i)
        ASSERT_EQ(anlegen<tliniendaten>(1, true, true), i);
    // Frees the records alone; the entries stay and the counters do not change, so the neighbour
    // of the next line is still entry 99.
    recordfreigeben(Recordart::linie, 40);
    recordfreigeben(Recordart::linie, 70);
    EXPECT_EQ(speicher.linienliste[40], nullptr);
    EXPECT_EQ(anlegen<tliniendaten>(1, true, true), 101); // neighbour: line in slot 99
    // The searches from slot 1 fill the gaps in ascending order: 40, then 70, and then 102,
    // because 101 was taken by the neighbour start above.
    EXPECT_EQ(anlegen<tliniendaten>(1, false), 40);
    EXPECT_EQ(anlegen<tliniendaten>(1, false), 70);
    EXPECT_EQ(anlegen<tliniendaten>(1, false), 102);
}

// Random creations and releases against a plain scan of the table: the
// search must always find the first empty slot from its start slot.
TEST_F(ObjektspeicherTest, SuchergebnisGleichtDemVollenDurchlauf)
{
    // The fixed seed repeats the same sequence in each run, so the step number printed on a
    // failure is enough to reproduce it.
    std::mt19937 zufall(4711);
    std::vector<int32_t> belegt;
    // A deliberately simple model of the search: choose the start slot by the neighbour rule, then
    // walk to the first empty one. For a full table it would return capacity + 1, which is also
    // the first slot after a growth.
    const auto erwartet = [](bool nachbarstart) {
        int32_t start = 1;
        const int32_t n = speicher.objektanzahl - 1;
        if (nachbarstart && speicher.objektanzahl > 1 && speicher.objekttyp[n] == 1)
            start = speicher.objektindex[n];
        int32_t slot = start;
        while (slot <= speicher.linienkapazitaet && speicher.linienliste[slot])
            ++slot;
        return slot;
    };
    for (int schritt = 0; schritt < 6000; ++schritt) {
        // Out of ten values, 0 to 2 release a record, 3 adds an entry of another kind, 4 to 7
        // create a line with the neighbour start and 8 and 9 create one without. With nothing left
        // to release, 0 to 2 fall through to the entry of another kind.
        const unsigned wahl = zufall() % 10;
        if (wahl < 3 && !belegt.empty()) {
            const std::size_t k = zufall() % belegt.size();
            recordfreigeben(Recordart::linie, belegt[k]);
            // Fills the gap with the last element, so removal needs no shifting. The order of the
            // list does not matter because the next pick is random.
            belegt[k] = belegt.back();
            belegt.pop_back();
        } else if (wahl < 4) {
            // Puts a position in front of later lines that is not a line, so the neighbour rule is
            // also tried where it must fall back to slot 1.
            ASSERT_TRUE(eintrageinfuegen(2, 0, false)); // an entry of another kind
        } else {
            const bool nachbarstart = wahl < 8;
            // Must be worked out before anlegen, which fills the slot and moves the insertion
            // point.
            const int32_t soll = erwartet(nachbarstart);
            const int32_t slot = anlegen<tliniendaten>(1, nachbarstart, true);
            ASSERT_EQ(slot, soll) << schritt;
            belegt.push_back(slot);
        }
    }
}

// Every table: when full, the search grows it by its step and takes the first new slot.
template <class R> void volletabellepruefen(ObjektspeicherTest *)
{
    constexpr Recordart art = Recordtabelle<R>::art;
    const int32_t schritt = recordschritt(art);
    // Fills the table up to its capacity, so that the search can succeed only by growing it. For
    // the Bézier table that means slots 1 to 2047, and the search has to return 2048 with a new
    // capacity of 4094.
    for (int32_t s = 1; s <= schritt; ++s)
        recordanlegen<R>(s);
    EXPECT_EQ(freienplatzsuchen(art), schritt + 1) << int(art);
    EXPECT_EQ(recordkapazitaet(art), 2 * schritt) << int(art);
    EXPECT_EQ((speicher.*Recordtabelle<R>::liste).obergrenze(), 2 * schritt) << int(art);
    // The old last record must survive the growth, while the slot just returned is still empty,
    // because creating the record is the caller's part.
    EXPECT_NE((speicher.*Recordtabelle<R>::liste)[schritt], nullptr) << int(art);
    EXPECT_EQ((speicher.*Recordtabelle<R>::liste)[schritt + 1], nullptr) << int(art);
}

TEST_F(ObjektspeicherTest, VolleTabelleWaechstUmIhrenSchritt)
{
    volletabellepruefen<tliniendaten>(this);
    volletabellepruefen<tbogendaten>(this);
    volletabellepruefen<Tbezierdaten>(this);
    volletabellepruefen<Tpolygondaten>(this);
    volletabellepruefen<tmessdaten>(this);
    volletabellepruefen<tgruppendaten>(this);
    volletabellepruefen<tbilddaten>(this);
    volletabellepruefen<Tfliestextdaten>(this);
    volletabellepruefen<tmetafiledaten>(this);
}

TEST_F(ObjektspeicherTest, VolleLinientabelleNeueLinieImErstenNeuenSlot)
{
    slotsbelegen<tliniendaten>(1, 32767);
    speicher.objektanzahl = speicher.eintraggesamt = 2;
    // Entry 1 is the neighbour of the coming third entry. The search starts at 32766, finds 32766
    // and 32767 taken and has to grow the table from inside a neighbour start, not from slot 1.
    eintragsetzen(1, 1, 32766);
    eintragsetzen(2, 1, 32767);
    EXPECT_EQ(anlegen<tliniendaten>(1, true, true), 32768);
    EXPECT_EQ(speicher.linienkapazitaet, 65534);
    EXPECT_EQ(speicher.objektindex[3], 32768);
}

// --- Insertion ---------------------------------------------------------------

// Five stored entries, insertion point after entry 2: entries 3..5 move to
// 4..6 in exactly the arrays that move; all others stay where they were.
TEST_F(ObjektspeicherTest, EinfuegenInDerMitteVerschiebtGenauDieGenanntenFelder)
{
    // Lets one loop treat arrays of different element types alike. The accessors of the two step
    // arrays negate the value, so those arrays hold negative bytes and a move that lost the sign
    // would show.
    struct Feldzugriff
    {
        const char *name;
        std::function<int(int32_t)> lesen;
        std::function<void(int32_t, int)> setzen;
        bool bewegt;          // moved by every insertion
        bool mitmerkerbewegt; // moved when the insertion moves the remembered selection too
    };
    auto &s = speicher;
    const std::vector<Feldzugriff> felder = {
        {"objekttyp", [&](int32_t p) { return int(s.objekttyp[p]); }, [&](int32_t p, int w) { s.objekttyp[p] = uint8_t(w); }, true, true},
        {"objektindex", [&](int32_t p) { return int(s.objektindex[p]); }, [&](int32_t p, int w) { s.objektindex[p] = w; }, true, true},
        {"objektmarkiert", [&](int32_t p) { return int(s.objektmarkiert[p]); }, [&](int32_t p, int w) { s.objektmarkiert[p] = uint8_t(w); }, true, true},
        {"objektschritt", [&](int32_t p) { return -int(s.objektschritt[p]); }, [&](int32_t p, int w) { s.objektschritt[p] = int8_t(-w); }, true, true},
        {"objektaltschritt", [&](int32_t p) { return -int(s.objektaltschritt[p]); }, [&](int32_t p, int w) { s.objektaltschritt[p] = int8_t(-w); }, true, true},
        {"objektfixiert", [&](int32_t p) { return int(s.objektfixiert[p]); }, [&](int32_t p, int w) { s.objektfixiert[p] = uint8_t(w); }, true, true},
        {"objektmerker", [&](int32_t p) { return int(s.objektmerker[p]); }, [&](int32_t p, int w) { s.objektmerker[p] = uint8_t(w); }, false, true},
        {"objektmarke", [&](int32_t p) { return int(s.objektmarke[p]); }, [&](int32_t p, int w) { s.objektmarke[p] = uint8_t(w); }, false, false},
        {"objektgezeichnet", [&](int32_t p) { return int(s.objektgezeichnet[p]); }, [&](int32_t p, int w) { s.objektgezeichnet[p] = uint8_t(w); }, false, false},
        {"objektfangkandidat", [&](int32_t p) { return int(s.objektfangkandidat[p]); }, [&](int32_t p, int w) { s.objektfangkandidat[p] = uint8_t(w); }, false, false},
        {"objektfangfenster", [&](int32_t p) { return int(s.objektfangfenster[p]); }, [&](int32_t p, int w) { s.objektfangfenster[p] = uint8_t(w); }, false, false},
        {"objektsicherung", [&](int32_t p) { return int(s.objektsicherung[p]); }, [&](int32_t p, int w) { s.objektsicherung[p] = uint8_t(w); }, false, false},
    };
    // Unique for each field and position, since positions stay below 10. The largest value, field
    // 11 at position 7, is 10 * 12 + 7 = 127 and still fits into one byte.
    const auto wert = [](std::size_t feld, int32_t p) { return int(10 * (feld + 1) + p); };

    for (const bool mitmerker : {false, true}) {
        SCOPED_TRACE(mitmerker ? "mit Merker" : "ohne Merker");
        programmzustandzuruecksetzen();
        systemkerninitialisieren();
        // Fills two positions beyond the five entries, and position 0, so that a move reaching too
        // far at either end is noticed.
        for (std::size_t f = 0; f < felder.size(); ++f)
            for (int32_t p = 0; p <= 7; ++p)
                felder[f].setzen(p, wert(f, p));
        s.eintraggesamt = 5;
        s.objektanzahl = 2;

        ASSERT_TRUE(eintrageinfuegen(17, 900, mitmerker));
        EXPECT_EQ(s.objektanzahl, 3);
        EXPECT_EQ(s.eintraggesamt, 6);
        EXPECT_EQ(s.geaendert, 1);

        for (std::size_t f = 0; f < felder.size(); ++f) {
            const Feldzugriff &feld = felder[f];
            const bool bewegt = mitmerker ? feld.mitmerkerbewegt : feld.bewegt;
            for (int32_t p = 0; p <= 7; ++p) {
                int soll = wert(f, p);
                // Positions 4 to 6 take the old values of 3 to 5. Position 3 keeps its old byte
                // except in objekttyp and objektindex: objektmarkiert, for example, reads 33 at
                // both 3 and 4 afterwards. The creator or its caller therefore has to set the
                // remaining fields of a new entry.
                if (bewegt && p >= 4 && p <= 6)
                    soll = wert(f, p - 1);
                // The conversion to std::string compares the text; two const char pointers would
                // be compared by address.
                if (feld.name == std::string("objekttyp") && p == 3)
                    soll = 17;
                if (feld.name == std::string("objektindex") && p == 3)
                    soll = 900;
                EXPECT_EQ(feld.lesen(p), soll) << feld.name << " Position " << p;
            }
        }
    }
}

TEST_F(ObjektspeicherTest, AnhaengenAmEndeBewegtNichts)
{
    anlegen<tliniendaten>(1);
    anlegen<tbogendaten>(2);
    speicher.objektmarkiert[3] = 1; // left from an earlier, purged entry
    ASSERT_TRUE(eintrageinfuegen(9, 0, false));
    EXPECT_EQ(speicher.objektanzahl, 3);
    EXPECT_EQ(speicher.eintraggesamt, 3);
    EXPECT_EQ(objekttyplesen(1), 1);
    EXPECT_EQ(objekttyplesen(2), 2);
    EXPECT_EQ(objekttyplesen(3), 9);
    EXPECT_EQ(speicher.objektindex[3], 0);
    EXPECT_EQ(auswahllesen(3), 1); // the position's bytes are left as they are
}

// The 65535th entry grows the arrays before it is written; the new range
// reads 0 and the earlier entries keep every byte.
TEST_F(ObjektspeicherTest, Eintrag65535VergroessertVorDemSchreiben)
{
    auto &s = speicher;
    s.objektanzahl = s.eintraggesamt = 65533;
    ASSERT_TRUE(eintrageinfuegen(9, 0, false));
    EXPECT_EQ(s.eintragkapazitaet, 65535); // 65534 entries fit the first step

    // An entry far below the growth boundary with a nonzero value in each of the twelve arrays, so
    // that an array left out of the growth would show as a lost value.
    const int32_t alt = 100;
    s.objekttyp[alt] = 1;
    s.objektindex[alt] = 77;
    s.objektmarkiert[alt] = 1;
    s.objektschritt[alt] = -4;
    s.objektaltschritt[alt] = 3;
    s.objektfixiert[alt] = 1;
    s.objektmerker[alt] = 1;
    s.objektmarke[alt] = 1;
    s.objektgezeichnet[alt] = 1;
    s.objektfangkandidat[alt] = 1;
    s.objektfangfenster[alt] = 1;
    s.objektsicherung[alt] = 1;
    // Stale bytes in the position the new entry takes.
    s.objektmarkiert[65535] = 1;
    s.objektfixiert[65535] = 1;
    s.objektmarke[65535] = 1;

    ASSERT_TRUE(eintrageinfuegen(2, 5, false));
    // One further step of 65535. The growth comes as soon as an insertion would reach the last
    // position, not after it has been used: 65534 entries stay in the first step, the 65535th
    // triggers the second.
    EXPECT_EQ(s.eintragkapazitaet, 131070);
    EXPECT_EQ(s.objekttyp.obergrenze(), 131070);
    EXPECT_EQ(s.objektfangfenster.obergrenze(), 131070);
    EXPECT_EQ(s.eintraggesamt, 65535);
    EXPECT_EQ(objekttyplesen(65535), 2);
    EXPECT_EQ(s.objektindex[65535], 5);
    // Unlike in the plain append above, the planted 1 is gone: the growth also clears position
    // 65535, the last one of the old range.
    EXPECT_EQ(auswahllesen(65535), 0);
    EXPECT_EQ(fixierunglesen(65535), 0);
    EXPECT_EQ(markierunglesen(65535), 0);

    EXPECT_EQ(s.objekttyp[alt], 1);
    EXPECT_EQ(s.objektindex[alt], 77);
    EXPECT_EQ(s.objektmarkiert[alt], 1);
    EXPECT_EQ(s.objektschritt[alt], -4);
    EXPECT_EQ(s.objektaltschritt[alt], 3);
    EXPECT_EQ(s.objektfixiert[alt], 1);
    EXPECT_EQ(s.objektmerker[alt], 1);
    EXPECT_EQ(s.objektmarke[alt], 1);
    EXPECT_EQ(s.objektgezeichnet[alt], 1);
    EXPECT_EQ(s.objektfangkandidat[alt], 1);
    EXPECT_EQ(s.objektfangfenster[alt], 1);
    EXPECT_EQ(s.objektsicherung[alt], 1);

    int nichtnull = 0;
    for (int32_t p = 65536; p <= 131070; ++p)
        nichtnull += s.objekttyp[p] + s.objektmarkiert[p] + s.objektfixiert[p] + s.objektmerker[p]
                     + s.objektmarke[p] + s.objektgezeichnet[p] + s.objektfangkandidat[p]
                     + s.objektsicherung[p];
    EXPECT_EQ(nichtnull, 0);
}

TEST_F(ObjektspeicherTest, EinfuegenInDerMitteAnDerKapazitaetsgrenzeVergroessertZuerst)
{
    auto &s = speicher;
    s.eintraggesamt = 65534;
    s.objektanzahl = 10;
    // The last stored entry serves as a probe. The insertion after position 10 moves it to 65535,
    // the position that makes the arrays grow, and the new entry itself goes to 11.
    s.objekttyp[65534] = 38;
    s.objektindex[65534] = 4;
    ASSERT_TRUE(eintrageinfuegen(1, 1, true));
    EXPECT_EQ(s.eintragkapazitaet, 131070);
    EXPECT_EQ(s.eintraggesamt, 65535);
    EXPECT_EQ(s.objekttyp[65535], 38);
    EXPECT_EQ(s.objektindex[65535], 4);
    EXPECT_EQ(s.objekttyp[11], 1);
}

// --- Emergency save after a failed growth -------------------------------------

TEST_F(ObjektspeicherTest, FehlgeschlageneVergroesserungFuehrtZurNotsicherung)
{
    protokoll.plandateiname = QStringLiteral("/home/planer/projekte/haus.zez");
    // Fails the growth of the entry arrays by name, so the other places that call the hook go on
    // working.
    speicherfehlertest = [](const char *stelle) {
        if (std::string(stelle) == "eintraegevergroessern")
            throw std::bad_alloc();
    };
    speicher.undoschritt = 5;
    speicher.geaendert = 1;
    speicher.objektanzahl = speicher.eintraggesamt = 65534;

    Meldungsskript skript;
    // The position at the capacity still exists: the entry goes there.
    EXPECT_TRUE(eintrageinfuegen(1, 1, true));
    EXPECT_EQ(speicher.objektanzahl, 65535);
    EXPECT_EQ(speicher.eintraggesamt, 65535);
    EXPECT_EQ(speicher.eintragkapazitaet, 65535);
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(skript.meldungen()[0].text,
              QStringLiteral("Schwerwiegender Systemfehler! Der Plan wird unter "
                             "/home/planer/projekte/Notsicherung.zez gespeichert und das Programm beendet!"));
    EXPECT_EQ(skript.meldungen()[0].art, Meldungsart::Warnung);
    ASSERT_EQ(protokoll.anzahl("notsicherungschreiben"), 1);
    EXPECT_EQ(protokoll.texte("notsicherungschreiben").value(0), QStringLiteral("/home/planer/projekte/Notsicherung.zez"));
    // The failed growth takes back one undo step, from 5 to 4.
    EXPECT_EQ(speicher.undoschritt, 4);
    EXPECT_EQ(speicher.notsicherungerfolgt, 1);
    EXPECT_EQ(speicher.abbruch, 1);
    EXPECT_EQ(protokoll.anzahl("hauptfensterschliessen"), 1);

    // Beyond the capacity nothing is written; the second failure only lowers
    // the undo step.
    EXPECT_FALSE(eintrageinfuegen(1, 2, true));
    EXPECT_EQ(speicher.objektanzahl, 65535);
    EXPECT_EQ(speicher.eintraggesamt, 65535);
    speicher.objektanzahl = 10;
    // What counts is the total, not the insertion point: one more entry behind position 10 would
    // push the last one to 65536, beyond the capacity, so the call is refused before anything
    // moves.
    EXPECT_FALSE(eintrageinfuegen(1, 2, true));
    EXPECT_EQ(speicher.objektanzahl, 10);
    EXPECT_EQ(speicher.eintraggesamt, 65535);
    EXPECT_EQ(speicher.objektindex[11], 0);
    EXPECT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(protokoll.anzahl("notsicherungschreiben"), 1);
    // One step lower for each of the two refused insertions: 4 to 3 to 2. The message, the save
    // and the closing of the main window happened just once, at the first failure.
    EXPECT_EQ(speicher.undoschritt, 2);
    EXPECT_EQ(protokoll.anzahl("hauptfensterschliessen"), 1);
}

TEST_F(ObjektspeicherTest, FehlgeschlageneTabellenvergroesserungLiefertKeinenSlot)
{
    slotsbelegen<Tbezierdaten>(1, 2047);
    speicherfehlertest = [](const char *stelle) {
        if (std::string(stelle) == "bezierlistevergroessern")
            throw std::bad_alloc();
    };
    Meldungsskript skript;
    // Slots are counted from 1, so 0 can stand for failure. A creator has to check for it before
    // inserting, because an entry with slot 0 has no record, as with kind 9.
    EXPECT_EQ(freienplatzsuchen(Recordart::bezier), 0);
    EXPECT_EQ(speicher.bezierkapazitaet, 2047);
    EXPECT_EQ(speicher.bezierliste.obergrenze(), 2047);
    EXPECT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(speicher.notsicherungerfolgt, 1);
}

TEST_F(ObjektspeicherTest, NotsicherungsnameUndGemeldeterDatenfehler)
{
    EXPECT_EQ(notsicherungsdateiname(), QStringLiteral("Notsicherung.zez"));
    protokoll.plandateiname = QStringLiteral("plaene/alt.pla");
    // The folder of the plan is kept, even a relative one, while file name and extension are
    // replaced; the .pla of the plan does not carry over.
    EXPECT_EQ(notsicherungsdateiname(), QStringLiteral("plaene/Notsicherung.zez"));

    // After a reported defect the save shows nothing more but still writes.
    speicher.datenfehlergemeldet = 1;
    speicher.geaendert = 1;
    Meldungsskript skript;
    notsicherungspeichern();
    EXPECT_TRUE(skript.meldungen().empty());
    EXPECT_EQ(speicher.geaendert, 0);
    EXPECT_EQ(speicher.abbruch, 1);
    EXPECT_EQ(protokoll.anzahl("notsicherungschreiben"), 1);
    EXPECT_EQ(protokoll.anzahl("hauptfensterschliessen"), 1);
}

// --- Accessors ---------------------------------------------------------------

TEST_F(ObjektspeicherTest, LebensregelMitVorzeichenbehaftetenBytes)
{
    struct Fall
    {
        int8_t schritt;
        int8_t undoschritt;
        bool lebt;
    };
    // An entry is alive if 0 < schritt <= undoschritt, compared as signed numbers. The negative
    // undo steps guard this: as unsigned bytes, 100 at -100 would become 100 <= 156 and -1 at -1
    // would become 255 <= 255, and both entries would wrongly be alive.
    const Fall faelle[] = {
        {0, 5, false},    {1, 5, true},      {5, 5, true},     {6, 5, false},
        {-1, 5, false},   {-5, 5, false},    {-128, 127, false}, {127, 127, true},
        {127, 100, false}, {1, 0, false},    {0, 0, false},    {3, -1, false},
        {-1, -1, false},  {100, -100, false}, {-100, -100, false}, {1, 1, true},
    };
    speicher.objektanzahl = speicher.eintraggesamt = 1;
    for (const Fall &fall : faelle) {
        speicher.undoschritt = fall.undoschritt;
        erstellschrittsetzen(1, fall.schritt);
        EXPECT_EQ(eintraglebt(1), fall.lebt) << int(fall.schritt) << " bei Schritt " << int(fall.undoschritt);
    }
}

TEST_F(ObjektspeicherTest, RahmenpunktNurEchtInnerhalb)
{
    speicher.streckrahmenxmin = 0;
    speicher.streckrahmenxmax = 10;
    speicher.streckrahmenymin = -5;
    speicher.streckrahmenymax = 20;
    struct Fall
    {
        double x, y;
        uint8_t ergebnis;
    };
    // All four comparisons are strict, so a point on an edge or corner gives 0, while one 0.001
    // inside gives 1.
    const Fall faelle[] = {{5, 5, 1},   {0, 5, 0},    {10, 5, 0},   {5, -5, 0},    {5, 20, 0},
                           {0, -5, 0},  {10, 20, 0},  {-1, 5, 0},   {5, 21, 0},    {0.001, -4.999, 1},
                           {9.999, 19.999, 1}};
    for (const Fall &fall : faelle)
        EXPECT_EQ(rahmenpunktpruefen(fall.x, fall.y), fall.ergebnis) << fall.x << ", " << fall.y;
}

TEST_F(ObjektspeicherTest, AuswahlsetzenSetztUndokopiefunktionAuchOhneAenderungZurueck)
{
    anlegen<tliniendaten>(1);
    // Runs through setting, setting again, clearing and clearing again, so both values are also
    // written where nothing changes. undokopiefunktion is loaded anew each time because the
    // previous round left it at -1.
    for (const uint8_t wert : {uint8_t(1), uint8_t(1), uint8_t(0), uint8_t(0)}) {
        speicher.undokopiefunktion = 119;
        auswahlsetzen(1, wert);
        EXPECT_EQ(auswahllesen(1), wert);
        EXPECT_EQ(speicher.undokopiefunktion, -1);
    }
}

TEST_F(ObjektspeicherTest, ZugriffeLesenUndSchreibenIhrFeld)
{
    anlegen<tliniendaten>(1);
    // Kinds 1 and 12 both use the line table, so the slot and record of the entry stay valid after
    // the change.
    objekttypsetzen(1, 12);
    erstellschrittsetzen(1, -7);
    tauschschrittsetzen(1, 9);
    fixierungsetzen(1, 1);
    markierungsetzen(1, 1);
    zeichenvermerksetzen(1, 1);
    fangkandidatsetzen(1, 1);
    EXPECT_EQ(objekttyplesen(1), 12);
    EXPECT_EQ(erstellschrittlesen(1), -7);
    EXPECT_EQ(tauschschrittlesen(1), 9);
    EXPECT_EQ(fixierunglesen(1), 1);
    EXPECT_EQ(markierunglesen(1), 1);
    EXPECT_EQ(speicher.objektmarke[1], 1);
    EXPECT_EQ(speicher.objektgezeichnet[1], 1);
    EXPECT_EQ(fangkandidatlesen(1), 1);
    // markierungsetzen writes objektmarke, not the similarly named objektmarkiert, which holds the
    // selection. The selection and its remembered copy must therefore still be 0.
    EXPECT_EQ(speicher.objektmarkiert[1], 0);
    EXPECT_EQ(speicher.objektmerker[1], 0);
}

TEST_F(ObjektspeicherTest, GruppennameDesGruppenanfangs)
{
    const int32_t slot = freienplatzsuchen(Recordart::gruppe);
    ASSERT_TRUE(eintrageinfuegen(8, slot, false));
    // The name is stored in the record of the kind 8 entry. The kind 9 entry that follows has slot
    // 0 and thus no name of its own.
    recordanlegen<tgruppendaten>(slot).name = QStringLiteral("Mauerlinien");
    ASSERT_TRUE(eintrageinfuegen(9, 0, false));
    QString name = QStringLiteral("alt");
    gruppennamelesen(1, name);
    EXPECT_EQ(name, QStringLiteral("Mauerlinien"));
}

// --- Records -----------------------------------------------------------------

TEST(Objektdaten, PolygonHatPlatzFuerNPlusEinsPunkte)
{
    Tpolygondaten polygon;
    // A leftover mark of the wrong length: the call must replace the old content with six zeros,
    // not extend it.
    polygon.punktmarken = {7};
    polygonpunktfelderanlegen(polygon, 5);
    EXPECT_EQ(polygon.punktzahl, 5);
    ASSERT_EQ(polygon.xwerte.size(), 6u);
    ASSERT_EQ(polygon.ywerte.size(), 6u);
    ASSERT_EQ(polygon.punktmarken.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(polygon.xwerte[i], 0.0);
        EXPECT_EQ(polygon.punktmarken[i], 0);
    }
}

TEST(Objektdaten, TypenZuTabellen)
{
    struct Fall
    {
        uint8_t typ;
        Recordart art;
    };
    // Several kinds share a table: 1, 11 and 12 the lines, 3, 5 and 6 the polygons, 16 and 39 the
    // bitmaps, 17 and 18 the texts. Kinds 0 and 9 have no record, so code must not look one up
    // through their slot.
    const Fall faelle[] = {{1, Recordart::linie},   {11, Recordart::linie},  {12, Recordart::linie},
                           {2, Recordart::bogen},    {3, Recordart::polygon}, {5, Recordart::polygon},
                           {6, Recordart::polygon},  {4, Recordart::bezier},  {7, Recordart::mess},
                           {8, Recordart::gruppe},   {9, Recordart::keine},   {16, Recordart::bild},
                           {39, Recordart::bild},    {17, Recordart::text},   {18, Recordart::text},
                           {38, Recordart::metafile}, {0, Recordart::keine}};
    for (const Fall &fall : faelle)
        EXPECT_EQ(recordartvontyp(fall.typ), fall.art) << int(fall.typ);
}

} // namespace

} // namespace objektspeichertest

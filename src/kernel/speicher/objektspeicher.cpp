/*
 * Keeps the one global object store and does its growth, initialisation, slot search and
 * insertion. A new object takes two places: a slot in the record table of its family and a
 * position in the drawing order, whose objektindex names that slot. So a creator searches a slot,
 * fills it and then inserts the entry. Both sides grow in steps, and a caller learns of failed
 * growth by finding the capacity unchanged. Changes to kinds, slots, selection, undo stamps and
 * records move one change stamp, by which readers notice that what they remembered is out of date.
 */
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/raumindex.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "kernel/speicher/global.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/befehlsrahmen.h"
#include "kernel/speicher/recordpool.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"

namespace {
// The last stamp handed out; stamps only grow, so none is given twice.
uint64_t letzterspeicherstand = 0;
} // namespace

// The counter is raised before it is returned, so the first stamp is 1. Being a
// constant-initialised integer, it has its value before the dynamic construction of any global
// store that asks for a stamp.
uint64_t speicherstandneu()
{
    return ++letzterspeicherstand;
}

// Constructing the store draws a stamp through Speicherstand. The registration below stands in the
// same unit and after it, so it receives a store that is already constructed.
TObjektspeicher speicher;
static const Zustandsanmeldung speicheranmeldung(speicher);

void speicheraenderungmelden()
{
    speicher.aenderungsstand.wert = speicherstandneu();
}
std::function<void(const char *stelle)> speicherfehlertest;

namespace {

// Growth routines and stages call this inside their guarded block, so that an exception thrown by
// the hook takes the same way as a real failure.
void fehlerprobe(const char *stelle)
{
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    if (speicherfehlertest)
        speicherfehlertest(stelle);
}

// Compares before adding, since signed overflow is undefined. With the step 65535 the largest
// capacity that can still grow is 2147418112.
int32_t neuekapazitaet(int32_t alt, int32_t schritt)
{
    if (alt > std::numeric_limits<int32_t>::max() - schritt)
        throw std::length_error("Kapazitaet erschoepft");
    return alt + schritt;
}

// Calls f with a tag of the record type of a table.
template <class F> decltype(auto) mitrecordtyp(Recordart art, F &&f)
{
    // The tag carries only the type; no record is constructed. f is instantiated for the type of
    // each table, so its results must agree in type.
    switch (art) {
    case Recordart::linie: return f(std::type_identity<tliniendaten>{});
    case Recordart::bogen: return f(std::type_identity<tbogendaten>{});
    case Recordart::bezier: return f(std::type_identity<Tbezierdaten>{});
    case Recordart::polygon: return f(std::type_identity<Tpolygondaten>{});
    case Recordart::mess: return f(std::type_identity<tmessdaten>{});
    case Recordart::gruppe: return f(std::type_identity<tgruppendaten>{});
    case Recordart::bild: return f(std::type_identity<tbilddaten>{});
    case Recordart::text: return f(std::type_identity<Tfliestextdaten>{});
    case Recordart::metafile:
    case Recordart::keine: break;
    }
    // Metafile and keine both end here, so that every path returns. A caller must therefore sort
    // out keine beforehand, or it would work on the metafile table.
    return f(std::type_identity<tmetafiledaten>{});
}

template <class R> void listevergroessern(const char *name)
{
    constexpr Recordart art = Recordtabelle<R>::art;
    // Inside a user's command running out of memory takes the command back.
    notsicherunggeschuetzt(
        [&] {
            fehlerprobe(name);
            int32_t &kapazitaet = recordkapazitaet(art);
            const int32_t neu = neuekapazitaet(kapazitaet, recordschritt(art));
            // Counts only the added pointers, not the records, which are allocated one by one when
            // a slot is filled.
            zuteilungpruefen(std::size_t(neu - kapazitaet) * sizeof(std::unique_ptr<R>));
            (speicher.*Recordtabelle<R>::liste).groesseaendern(neu);
            // Written after the resize: if that throws, the capacity still describes slots the
            // table holds, and platzsuchen recognises the failure by the unchanged value.
            kapazitaet = neu;
        },
        true);
}

// Walks the table to the first null pointer. The slot is not reserved: until a record is put
// there, the same search finds it again, so the caller fills it before searching for another.
template <class R> int32_t platzsuchen(bool nachbarstart)
{
    constexpr Recordart art = Recordtabelle<R>::art;
    auto &liste = speicher.*Recordtabelle<R>::liste;
    int32_t &kapazitaet = recordkapazitaet(art);
    int32_t &untergrenze = speicher.freiab[static_cast<int>(art)];

    int32_t start = 1;
    if (nachbarstart && (art == Recordart::linie || art == Recordart::bogen)
        && speicher.objektanzahl > 1) {
        // With objektanzahl 10 this reads position 9. The test for more than one entry keeps the
        // position at 1 or above.
        const int32_t nachbar = speicher.objektanzahl - 1;
        // Kinds 11 and 12 share the line table but do not count as neighbours; the search then
        // starts at slot 1.
        const uint8_t eigenertyp = art == Recordart::linie ? 1 : 2;
        if (speicher.objekttyp[nachbar] == eigenertyp) {
            const int32_t slot = speicher.objektindex[nachbar];
            // A slot number outside the table is not used as a start, so the loop below cannot
            // begin at 0 or far beyond the capacity.
            if (slot >= 1 && slot <= kapazitaet)
                start = slot;
        }
    }

    // No slot below the lower bound is empty, so a search starting below it
    // may start at it and finds the same slot.
    const bool vonunten = start <= untergrenze;
    // With the bound at 40, a start at 1 becomes 40, while a start at 100 stays 100 and may pass
    // over empty slots between 40 and 99.
    int32_t slot = std::max(start, untergrenze);
    for (;;) {
        // kapazitaet is a reference into the store, so growth shows here at once. The slot just
        // beyond the old capacity is then tested like any other.
        if (slot > kapazitaet) {
            const int32_t alt = kapazitaet;
            recordlistevergroessern(art);
            // Without this exit a table that cannot grow would keep the loop running forever. Slot
            // 0 is unused, so 0 can stand for failure.
            if (kapazitaet == alt)
                return 0;
            continue;
        }
        if (!liste[slot])
            break;
        ++slot;
    }
    // Only a search that began at the bound has seen every slot from there on. After a start at
    // 100 with the bound at 40, raising the bound would hide empty slots in between from later
    // searches.
    if (vonunten)
        untergrenze = slot;
    return slot;
}

// Moves positions von..bis-1 one position up (to von+1..bis).
template <class T> void aufruecken(Feldliste<T> &feld, int32_t von, int32_t bis)
{
    // Nothing lies behind the insertion point. A negative difference would also turn into a huge
    // size_t in the byte count.
    if (bis <= von)
        return;
#ifdef ZERAVIN_FELDPRUEFUNG
    // The move writes up to position bis, so bis is what must lie within the array.
    if (von < 0 || bis > feld.obergrenze())
        feldintern::grenzverletzung(bis, feld.obergrenze());
#endif
    static_assert(std::is_trivially_copyable_v<T>);
    // Source and target overlap, which memmove allows and memcpy does not. With von 3 and bis 6,
    // positions 3..5 go to 4..6; position 3 keeps its old value until the caller overwrites it.
    std::memmove(feld.data() + von + 1, feld.data() + von, std::size_t(bis - von) * sizeof(T));
}

template <class T> void nullsetzen(Feldliste<T> &feld, int32_t von, int32_t bis)
{
    // Both ends are included, hence the + 1: from 65535 to 131070 it clears 65536 positions.
    std::memset(feld.data() + von, 0, std::size_t(bis - von + 1) * sizeof(T));
}

template <class F> void initstufe(int stufe, int meldungsnummer, F &&arbeit)
{
    // The name is built inside the try as well, so that running out of memory there is reported
    // too. Nothing leaves this function as an exception from the stage, and the next stage can
    // run.
    try {
        const QByteArray name = "stufe" + QByteArray::number(stufe);
        fehlerprobe(name.constData());
        arbeit();
    } catch (...) {
        meldungzeigen(QStringLiteral("Kernelfehler %1").arg(meldungsnummer), Meldungsart::Fehler,
                      KnopfOk);
    }
}

} // namespace

// --- Growth and initialisation -------------------------------------------

void eintraegevergroessern()
{
    // Inside a user's command running out of memory takes the command back;
    // the capacity is still the old one then, which every array holds.
    notsicherunggeschuetzt(
        [&] {
            fehlerprobe("eintraegevergroessern");
            TObjektspeicher &s = speicher;
            const int32_t alt = s.eintragkapazitaet;
            const int32_t neu = neuekapazitaet(alt, eintragschritt);
            // Through the const reference [] yields the element itself. On the writable store an
            // Eintragsfeld yields its proxy object, and sizeof would measure that instead.
            const TObjektspeicher &c = s;
            const std::size_t jeeintrag =
                sizeof(c.objekttyp[0]) + sizeof(c.objektindex[0]) + sizeof(c.objektmarkiert[0]) +
                sizeof(c.objektschritt[0]) + sizeof(c.objektaltschritt[0]) + sizeof(c.objektfixiert[0]) +
                sizeof(c.objektmerker[0]) + sizeof(c.objektmarke[0]) + sizeof(c.objektgezeichnet[0]) +
                sizeof(c.objektfangkandidat[0]) + sizeof(c.objektfangfenster[0]) + sizeof(c.objektsicherung[0]);
            // Eleven one-byte arrays and one of four bytes make 15 bytes per entry, or 983025
            // bytes for a step of 65535.
            zuteilungpruefen(std::size_t(neu - alt) * jeeintrag);
            s.objekttyp.groesseaendern(neu);
            s.objektindex.groesseaendern(neu);
            s.objektmarkiert.groesseaendern(neu);
            s.objektschritt.groesseaendern(neu);
            s.objektaltschritt.groesseaendern(neu);
            s.objektfixiert.groesseaendern(neu);
            s.objektmerker.groesseaendern(neu);
            s.objektmarke.groesseaendern(neu);
            s.objektgezeichnet.groesseaendern(neu);
            s.objektfangkandidat.groesseaendern(neu);
            s.objektfangfenster.groesseaendern(neu);
            s.objektsicherung.groesseaendern(neu);
            // From the old capacity on (itself included) the bytes read 0; the
            // stamps and record slots are written by whoever fills a position.
            nullsetzen(s.objektmarkiert.schreiben(), alt, neu);
            nullsetzen(s.objektmerker, alt, neu);
            nullsetzen(s.objektmarke, alt, neu);
            nullsetzen(s.objektsicherung, alt, neu);
            nullsetzen(s.objektfixiert, alt, neu);
            nullsetzen(s.objektgezeichnet, alt, neu);
            nullsetzen(s.objektfangkandidat, alt, neu);
            nullsetzen(s.objekttyp.schreiben(), alt, neu);
            // Comes last, once the arrays have the new size. Insertion reads this value to learn
            // whether the growth succeeded.
            s.eintragkapazitaet = neu;
        },
        true);
}

void platzvorhalten(int32_t anzahl)
{
    TObjektspeicher &s = speicher;
    if (anzahl <= 0)
        return;
    // Up to the growth step that reaches the entries (the last step may end
    // beyond them).
    const auto bis = [anzahl](int64_t jetzt, int32_t schritt) {
        // Sums in 64 bits and caps at the int32_t range, so a large anzahl cannot wrap. Capacity
        // 65535 with 100000 more entries and a step of 65535 gives 231070.
        return std::min<int64_t>(jetzt + anzahl + schritt, std::numeric_limits<int32_t>::max());
    };
    // A throw halfway leaves some arrays with memory ahead and others without. That does no harm,
    // because no capacity changes here.
    try {
        const int64_t eintraege = bis(s.eintragkapazitaet, eintragschritt);
        s.objekttyp.vorhalten(eintraege);
        s.objektindex.vorhalten(eintraege);
        s.objektmarkiert.vorhalten(eintraege);
        s.objektschritt.vorhalten(eintraege);
        s.objektaltschritt.vorhalten(eintraege);
        s.objektfixiert.vorhalten(eintraege);
        s.objektmerker.vorhalten(eintraege);
        s.objektmarke.vorhalten(eintraege);
        s.objektgezeichnet.vorhalten(eintraege);
        s.objektfangkandidat.vorhalten(eintraege);
        s.objektfangfenster.vorhalten(eintraege);
        s.objektsicherung.vorhalten(eintraege);
        s.linienliste.vorhalten(bis(s.linienkapazitaet, recordschritt(Recordart::linie)));
    } catch (const std::exception &) {
        // Only a help: the growth takes its memory step by step then.
    }
}

// The string is the name the test hook receives, so it must stay equal to the routine's own name.
void linienlistevergroessern() { listevergroessern<tliniendaten>("linienlistevergroessern"); }
void bogenlistevergroessern() { listevergroessern<tbogendaten>("bogenlistevergroessern"); }
void bezierlistevergroessern() { listevergroessern<Tbezierdaten>("bezierlistevergroessern"); }
void polygonlistevergroessern() { listevergroessern<Tpolygondaten>("polygonlistevergroessern"); }
void messlistevergroessern() { listevergroessern<tmessdaten>("messlistevergroessern"); }
void gruppenlistevergroessern() { listevergroessern<tgruppendaten>("gruppenlistevergroessern"); }
void bildlistevergroessern() { listevergroessern<tbilddaten>("bildlistevergroessern"); }
void textlistevergroessern() { listevergroessern<Tfliestextdaten>("textlistevergroessern"); }
void metafilelistevergroessern() { listevergroessern<tmetafiledaten>("metafilelistevergroessern"); }

void recordlistevergroessern(Recordart art)
{
    // keine has no table, so nothing grows. Without a default label a compiler can warn when a new
    // family is missing here.
    switch (art) {
    case Recordart::linie: linienlistevergroessern(); break;
    case Recordart::bogen: bogenlistevergroessern(); break;
    case Recordart::bezier: bezierlistevergroessern(); break;
    case Recordart::polygon: polygonlistevergroessern(); break;
    case Recordart::mess: messlistevergroessern(); break;
    case Recordart::gruppe: gruppenlistevergroessern(); break;
    case Recordart::bild: bildlistevergroessern(); break;
    case Recordart::text: textlistevergroessern(); break;
    case Recordart::metafile: metafilelistevergroessern(); break;
    case Recordart::keine: break;
    }
}

int32_t &recordkapazitaet(Recordart art)
{
    // Returns a reference because growth and initialisation write the capacity through it. For
    // keine it yields the metafile capacity, so callers exclude keine before they rely on it.
    switch (art) {
    case Recordart::linie: return speicher.linienkapazitaet;
    case Recordart::bogen: return speicher.bogenkapazitaet;
    case Recordart::bezier: return speicher.bezierkapazitaet;
    case Recordart::polygon: return speicher.polygonkapazitaet;
    case Recordart::mess: return speicher.messkapazitaet;
    case Recordart::gruppe: return speicher.gruppenkapazitaet;
    case Recordart::bild: return speicher.bildkapazitaet;
    case Recordart::text: return speicher.textkapazitaet;
    case Recordart::metafile:
    case Recordart::keine: break;
    }
    return speicher.metafilekapazitaet;
}

void systemkerninitialisieren()
{
    TObjektspeicher &s = speicher;
    // The index describes positions of the old drawing order, so it goes before the arrays are
    // emptied.
    raumindexverwerfen();
    initstufe(1, 1, [&] {
        s.gruppierungaktiv = 0;
        // Capacities back to 0; the arrays are emptied too, so that their
        // memory goes and the first growth starts from zeros.
        s.eintragkapazitaet = 0;
        s.objekttyp.leeren();
        s.objektindex.leeren();
        s.objektmarkiert.leeren();
        s.objektschritt.leeren();
        s.objektaltschritt.leeren();
        s.objektfixiert.leeren();
        s.objektmerker.leeren();
        s.objektmarke.leeren();
        s.objektgezeichnet.leeren();
        s.objektfangkandidat.leeren();
        s.objektfangfenster.leeren();
        s.objektsicherung.leeren();
        // Runs over the enum values 0..8; keine is 9 and stays out, as mitrecordtyp requires.
        for (int art = 0; art < recordartanzahl; ++art) {
            recordkapazitaet(Recordart(art)) = 0;
            mitrecordtyp(Recordart(art), [](auto typ) {
                using R = typename decltype(typ)::type;
                (speicher.*Recordtabelle<R>::liste).leeren();
            });
        }
        // The tables start empty again. A bound left at 500 would make searches pass over slots
        // 1..499.
        s.freiab.fill(1);
    });
    // The growth stages rely on stage 1 having set the capacities to 0: one step from there is the
    // first capacity.
    initstufe(2, 2, [] { eintraegevergroessern(); });
    initstufe(3, 3, [] { linienlistevergroessern(); });
    initstufe(4, 4, [] { bogenlistevergroessern(); });
    initstufe(5, 5, [] { bezierlistevergroessern(); });
    initstufe(6, 6, [] { polygonlistevergroessern(); });
    // From here on the message number runs one ahead of the stage: stage 7 reports 8, stage 12
    // reports 13.
    initstufe(7, 8, [] { messlistevergroessern(); });
    initstufe(8, 9, [] { gruppenlistevergroessern(); });
    initstufe(9, 10, [] { bildlistevergroessern(); });
    initstufe(10, 11, [] { textlistevergroessern(); });
    initstufe(11, 12, [] { metafilelistevergroessern(); });
    initstufe(12, 13, [&] {
        s.objektanzahl = 0;
        s.eintraggesamt = 0;
        s.undoschritt = 0;
        ansichtenloeschen();
    });
    for (int stift = 101; stift <= 199; ++stift)
        global.stiftbreiten[stift] = 0.0;
}

// --- Records ---------------------------------------------------------------

Recordart recordartvontyp(uint8_t objekttyp)
{
    // Kinds that share a table share its slot numbers. A slot means something only together with
    // its table: slot 5 of kind 1 and slot 5 of kind 2 are different records.
    switch (objekttyp) {
    case 1:
    case 11:
    case 12: return Recordart::linie;
    case 2: return Recordart::bogen;
    case 4: return Recordart::bezier;
    case 3:
    case 5:
    case 6: return Recordart::polygon;
    case 7: return Recordart::mess;
    case 8: return Recordart::gruppe;
    case 16:
    case 39: return Recordart::bild;
    case 17:
    case 18: return Recordart::text;
    case 38: return Recordart::metafile;
    default: return Recordart::keine;
    }
}

void recordfreigeben(Recordart art, int32_t slot)
{
    // Slot 0, which group ends carry, and slots beyond the capacity are ignored silently and leave
    // the change stamp alone.
    if (art == Recordart::keine || slot < 1 || slot > recordkapazitaet(art))
        return;
    // The record tables are plain lists that do not report writes, so the change is reported by
    // hand.
    speicheraenderungmelden();
    mitrecordtyp(art, [slot](auto typ) {
        using R = typename decltype(typ)::type;
        (speicher.*Recordtabelle<R>::liste)[slot].reset();
    });
    int32_t &untergrenze = speicher.freiab[static_cast<int>(art)];
    // Keeps the promise that no empty slot lies below the bound: with the bound at 40, freeing
    // slot 12 lowers it to 12, freeing slot 90 leaves it. Entries that still name the slot are not
    // touched here.
    untergrenze = std::min(untergrenze, slot);
}

// --- Free-slot search and insertion --------------------------------------

int32_t freienplatzsuchen(Recordart art, bool nachbarstart)
{
    // Must come before the dispatch, which would treat keine as the metafile table.
    if (art == Recordart::keine)
        return 0;
    return mitrecordtyp(art, [nachbarstart](auto typ) {
        using R = typename decltype(typ)::type;
        return platzsuchen<R>(nachbarstart);
    });
}

bool eintrageinfuegen(uint8_t objekttyp, int32_t slot, bool mitmerker)
{
    TObjektspeicher &s = speicher;
    if (s.objektanzahl == s.eintraggesamt) {
        const int32_t neu = s.objektanzahl + 1;
        // Grows as soon as the new position equals the capacity, because growth also zeroes the
        // old last position, which should not hold an entry by then.
        if (neu >= s.eintragkapazitaet)
            eintraegevergroessern();
        if (neu > s.eintragkapazitaet)
            return false;
        // The counters change only after the capacity has been checked, so a return of false
        // leaves them as they were.
        s.objektanzahl = neu;
        s.eintraggesamt = neu;
    } else {
        const int32_t gesamt = s.eintraggesamt + 1;
        if (gesamt >= s.eintragkapazitaet)
            eintraegevergroessern();
        if (gesamt > s.eintragkapazitaet)
            return false;
        // With objektanzahl 3 and eintraggesamt 5 the counters become 4 and 6. Positions 4..5 then
        // move to 5..6, and position 4 is free for the new entry.
        s.eintraggesamt = gesamt;
        s.objektanzahl += 1;
        // The entries behind the insertion point move: the spatial index goes.
        raumindexverwerfen();
        // Positions objektanzahl..eintraggesamt-1 move up by one.
        const int32_t von = s.objektanzahl;
        const int32_t bis = s.eintraggesamt;
        aufruecken(s.objekttyp.schreiben(), von, bis);
        aufruecken(s.objektindex.schreiben(), von, bis);
        aufruecken(s.objektfixiert, von, bis);
        aufruecken(s.objektschritt.schreiben(), von, bis);
        aufruecken(s.objektaltschritt, von, bis);
        aufruecken(s.objektmarkiert.schreiben(), von, bis);
        // Without mitmerker these bytes stay at their positions while the entries behind move on.
        if (mitmerker)
            aufruecken(s.objektmerker, von, bis);
    }
    // Written after the move, which still needed the old values at this position. After an
    // insertion in the middle the undo stamps here are still those of the entry that moved away,
    // so the caller has to set them.
    s.objekttyp[s.objektanzahl] = objekttyp;
    s.objektindex[s.objektanzahl] = slot;
    s.geaendert = 1;
    return true;
}

bool eintragsplatzsichern(int32_t zusaetzlich)
{
    TObjektspeicher &s = speicher;
    // Sums in 64 bits; a negative zusaetzlich counts as 0.
    const int64_t bedarf = int64_t(s.eintraggesamt) + std::max<int32_t>(zusaetzlich, 0);
    // Below this limit neuekapazitaet cannot throw in the loop, since a capacity that still has to
    // grow is no larger than bedarf.
    if (bedarf > std::numeric_limits<int32_t>::max() - eintragschritt)
        return false;
    // With 65000 positions in use and 1000 more wanted, 66000 exceeds 65535 and one step to 131070
    // is enough.
    while (bedarf >= s.eintragkapazitaet) {
        const int32_t vorher = s.eintragkapazitaet;
        eintraegevergroessern();
        // No progress means the growth failed; going on would never end.
        if (s.eintragkapazitaet == vorher)
            return false;
    }
    return true;
}

bool eintraegeeinfuegen(const std::vector<Neuereintrag> &neu)
{
    TObjektspeicher &s = speicher;
    if (neu.empty())
        return true;
    // All the memory is secured before the first entry moves, so a failure here leaves the drawing
    // order untouched.
    if (!eintragsplatzsichern(int32_t(neu.size())))
        return false;
    const int32_t altgesamt = s.eintraggesamt;
    const int32_t anzahl = int32_t(neu.size());
    // Counted against the old objektanzahl, which therefore is raised only at the end.
    int32_t implan = 0;
    for (const Neuereintrag &e : neu)
        if (e.nach <= s.objektanzahl)
            ++implan;
    // From the end down: each old position moves up by the number of new
    // entries that go in before it; the new ones fill the gaps.
    mitgleichlauffeldern(true, [&](auto &feld) {
        using T = std::remove_reference_t<decltype(feld[0])>;
        T *daten = feld.data();
        // Example: five old entries and new ones with nach 2, 2 and 5. Position 8 is cleared, 5..3
        // move to 7..5, then 4 and 3 are cleared. Going downwards, an old value is read before its
        // position is overwritten.
        int32_t ziel = altgesamt + anzahl;
        int32_t k = anzahl - 1;
        // Below the first new entry nothing moves.
        for (int32_t alt = altgesamt; k >= 0; --alt) {
            // Takes new entries from the back of neu, which is why neu must be ordered by nach.
            // Since nach is never below 0, they are used up at alt 0 at the latest and alt never
            // becomes a negative index.
            while (k >= 0 && neu[std::size_t(k)].nach >= alt) {
                daten[ziel--] = T{};
                --k;
            }
            if (k < 0)
                break;
            daten[ziel--] = daten[alt];
        }
    });
    // The new entries' own bytes, at the positions they took.
    int32_t verschoben = 0;
    // Repeats the count from the front: the first new entry with nach 2 lands at 3, the second at
    // 4, the one with nach 5 at 8, exactly the gaps cleared above.
    std::size_t k = 0;
    for (int32_t alt = 0; alt <= altgesamt && k < neu.size(); ++alt) {
        while (k < neu.size() && neu[k].nach == alt) {
            ++verschoben;
            const int32_t p = alt + verschoben;
            const Neuereintrag &e = neu[k];
            s.objekttyp[p] = e.typ;
            s.objektindex[p] = e.slot;
            s.objektschritt[p] = e.schritt;
            s.objektaltschritt[p] = e.altschritt;
            s.objektmarkiert[p] = e.markiert;
            s.objektmerker[p] = e.merker;
            ++k;
        }
    }
    // In the example with objektanzahl 2, the two entries with nach 2 count as before the
    // insertion point: objektanzahl becomes 4 and eintraggesamt 8.
    s.eintraggesamt = altgesamt + anzahl;
    s.objektanzahl += implan;
    s.geaendert = 1;
    return true;
}

// --- Per-entry accessors ---------------------------------------------------

uint8_t objekttyplesen(int32_t position) { return speicher.objekttyp[position]; }
void objekttypsetzen(int32_t position, uint8_t typ)
{
    // The spatial index is told while the entry still has its old kind.
    raumindexeintraggeaendert(position);
    speicher.objekttyp[position] = typ;
}
int8_t erstellschrittlesen(int32_t position) { return speicher.objektschritt[position]; }
void erstellschrittsetzen(int32_t position, int8_t schritt) { speicher.objektschritt[position] = schritt; }
int8_t tauschschrittlesen(int32_t position) { return speicher.objektaltschritt[position]; }
// objektaltschritt is a plain list, so unlike erstellschrittsetzen this leaves the change stamp
// alone.
void tauschschrittsetzen(int32_t position, int8_t schritt) { speicher.objektaltschritt[position] = schritt; }
uint8_t auswahllesen(int32_t position) { return speicher.objektmarkiert[position]; }

void auswahlsetzen(int32_t position, uint8_t wert)
{
    speicher.objektmarkiert[position] = wert;
    speicher.undokopiefunktion = -1;
}

// Locked, marker, painted and snap bytes also lie in plain lists. A reader that watches only the
// change stamp does not notice when they change.
uint8_t fixierunglesen(int32_t position) { return speicher.objektfixiert[position]; }
void fixierungsetzen(int32_t position, uint8_t wert) { speicher.objektfixiert[position] = wert; }
uint8_t markierunglesen(int32_t position) { return speicher.objektmarke[position]; }
void markierungsetzen(int32_t position, uint8_t wert) { speicher.objektmarke[position] = wert; }
void zeichenvermerksetzen(int32_t position, uint8_t wert) { speicher.objektgezeichnet[position] = wert; }
uint8_t fangkandidatlesen(int32_t position) { return speicher.objektfangkandidat[position]; }
void fangkandidatsetzen(int32_t position, uint8_t wert) { speicher.objektfangkandidat[position] = wert; }

// The slot is looked up in the group table without a check of the kind, so the position must
// belong to a group. Reading through recordansehen keeps the change stamp.
void gruppennamelesen(int32_t position, QString &name)
{
    if (const tgruppendaten *gruppe = recordansehen<tgruppendaten>(position))
        name = gruppe->name;
}

uint8_t rahmenpunktpruefen(double x, double y)
{
    // A point on the edge is outside. A frame with equal or swapped bounds, such as the initial
    // one of zeros, contains no point.
    const TObjektspeicher &s = speicher;
    return (s.streckrahmenxmin < x && x < s.streckrahmenxmax && s.streckrahmenymin < y
            && y < s.streckrahmenymax)
               ? 1
               : 0;
}

bool eintraglebt(int32_t position)
{
    // With undoschritt 3, an entry of step 2 lives. One of step 4 has been undone, one of -2 was
    // deleted in step 2, and 0 is no valid step; these three do not live.
    const int8_t schritt = speicher.objektschritt[position];
    return schritt >= 1 && schritt <= speicher.undoschritt;
}

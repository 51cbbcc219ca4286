// The object store: the drawing order as parallel per-entry arrays, one table
// of record pointers per family of kinds, their growth and initialisation, the
// per-entry accessors, the free-slot search and the insertion of new entries at
// the insertion point.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kernel/speicher/objektdaten.h"
#include "platform/feld.h"

// The record tables, one per family of kinds.
enum class Recordart : uint8_t {
    linie,    // kinds 1, 11, 12
    bogen,    // 2
    bezier,   // 4
    polygon,  // 3, 5, 6
    mess,     // 7
    gruppe,   // 8
    bild,     // 16, 39
    text,     // 17, 18
    metafile, // 38
    keine,    // group ends (9) and unknown kinds have no record
};
constexpr int recordartanzahl = 9;

// Growth steps: the per-entry arrays grow by 65535 positions, the record
// tables by their own step, which is also their first capacity. The fuzz
// build takes small steps: the store of a small input is then quick to set
// back between two inputs, and small inputs reach the growth.
#ifdef ZERAVIN_KLEINE_SCHRITTE
constexpr int32_t eintragschritt = 1023;
constexpr int32_t recordschritt(Recordart art)
{
    switch (art) {
    case Recordart::linie: return 511;
    case Recordart::bogen: return 255;
    case Recordart::bezier: return 127;
    default: return 63;
    }
}
#else
constexpr int32_t eintragschritt = 65535;
constexpr int32_t recordschritt(Recordart art)
{
    switch (art) {
    case Recordart::linie: return 32767;
    case Recordart::bogen: return 8191;
    case Recordart::bezier: return 2047;
    default: return 1023;
    }
}
#endif

// --- The change stamp -------------------------------------------------------

// Gives the store a new change stamp. Everything that changes the kinds,
// record slots, selection or undo stamps of the drawing order, or a record,
// passes here (the per-entry arrays below and the record accessors call it),
// so that a reader that remembered the stamp knows the store is as it was
// while the stamp is the same.
void speicheraenderungmelden();
// A stamp value no store has had before in this process.
uint64_t speicherstandneu();

// The store's change stamp. A fresh store takes a value of its own, so that a
// reset never brings back a stamp that described other content. It is no
// content: two stores compare equal whatever their stamps.
struct Speicherstand
{
    uint64_t wert = speicherstandneu();
    bool operator==(const Speicherstand &) const { return true; }
};

// A per-entry array whose writes move the change stamp: reading costs
// nothing extra; writing an element through [], a bulk write through
// schreiben() and every resize call speicheraenderungmelden() first.
template <typename T>
class Eintragsfeld
{
public:
    // One element on a store that may be written: reads as the value,
    // assignment reports the change.
    class Element
    {
    public:
        operator T() const { return wert_; }
        Element &operator=(T neu)
        {
            speicheraenderungmelden();
            wert_ = neu;
            return *this;
        }
        Element &operator=(const Element &anderes) { return *this = static_cast<T>(anderes); }
        Element &operator^=(T wert) { return *this = static_cast<T>(wert_ ^ wert); }

    private:
        friend class Eintragsfeld;
        explicit Element(T &wert) : wert_(wert) {}
        T &wert_;
    };

    Element operator[](long long i) { return Element(feld_[i]); }
    const T &operator[](long long i) const { return feld_[i]; }
    const T *data() const { return feld_.data(); }
    long long obergrenze() const { return feld_.obergrenze(); }
    // The array for a write of many elements (moves, fills, copies).
    Feldliste<T> &schreiben()
    {
        speicheraenderungmelden();
        return feld_;
    }
    void groesseaendern(long long obergrenze) { schreiben().groesseaendern(obergrenze); }
    // Memory taken ahead changes no element: the stamp stays.
    void vorhalten(long long obergrenze) { feld_.vorhalten(obergrenze); }
    void leeren() { schreiben().leeren(); }
    bool operator==(const Eintragsfeld &) const = default;

private:
    Feldliste<T> feld_;
};

struct TObjektspeicher
{
    // Drawing order: objektanzahl is its end and the insertion point,
    // eintraggesamt the positions in use, eintragkapazitaet the highest
    // position the per-entry arrays hold (positions 0..eintragkapazitaet).
    int32_t objektanzahl = 0;
    int32_t eintraggesamt = 0;
    int32_t eintragkapazitaet = 0;

    // Per-entry arrays, indexed by position. The four the drawing's
    // liveness, kinds and selection come from move the change stamp when
    // written.
    Eintragsfeld<uint8_t> objekttyp;       // kind code
    Eintragsfeld<int32_t> objektindex;     // record slot; 0 for a group end
    Eintragsfeld<uint8_t> objektmarkiert;  // 1 = selected
    Eintragsfeld<int8_t> objektschritt;    // undo step of creation; -s = deleted in step s
    Feldliste<int8_t> objektaltschritt;    // second undo stamp
    Feldliste<uint8_t> objektfixiert;      // 1 = locked
    Feldliste<uint8_t> objektmerker;       // remembered selection
    Feldliste<uint8_t> objektmarke;        // marker of a pending transform
    Feldliste<uint8_t> objektgezeichnet;   // painted by the last screen redraw
    Feldliste<uint8_t> objektfangkandidat; // snap candidate
    Feldliste<uint8_t> objektfangfenster;  // snap engine scratch
    Feldliste<uint8_t> objektsicherung;    // selection copy of the group-extent routine

    // Record tables: slot 0 unused, an empty pointer is a free slot.
    Feldliste<std::unique_ptr<tliniendaten>> linienliste;
    Feldliste<std::unique_ptr<tbogendaten>> bogenliste;
    Feldliste<std::unique_ptr<Tbezierdaten>> bezierliste;
    Feldliste<std::unique_ptr<Tpolygondaten>> polygonliste;
    Feldliste<std::unique_ptr<tmessdaten>> messliste;
    Feldliste<std::unique_ptr<tgruppendaten>> gruppenliste;
    Feldliste<std::unique_ptr<tbilddaten>> bildliste;
    Feldliste<std::unique_ptr<Tfliestextdaten>> textliste;
    Feldliste<std::unique_ptr<tmetafiledaten>> metafileliste;
    int32_t linienkapazitaet = 0;
    int32_t bogenkapazitaet = 0;
    int32_t bezierkapazitaet = 0;
    int32_t polygonkapazitaet = 0;
    int32_t messkapazitaet = 0;
    int32_t gruppenkapazitaet = 0;
    int32_t bildkapazitaet = 0;
    int32_t textkapazitaet = 0;
    int32_t metafilekapazitaet = 0;
    // Per table (indexed by Recordart): no empty slot lies below this slot.
    // Keeps the search from slot 1 short in densely filled tables; slots must
    // be emptied through recordfreigeben() so that it stays right.
    std::array<int32_t, recordartanzahl> freiab{1, 1, 1, 1, 1, 1, 1, 1, 1};

    // Undo counters: the current step and the highest step redo reaches.
    int8_t undoschritt = 0;
    int8_t undomaximum = 0;
    uint8_t geaendert = 0;
    uint8_t auswahlvorhanden = 0;
    // Scroll position: drawing coordinates of the main view's top-left corner.
    int32_t ursprungx = 0;
    int32_t ursprungy = 0;
    // Shared point buffer, 1-based.
    Grossfeld<double, 32768> punktex;
    Grossfeld<double, 32768> punktey;
    int32_t punktanzahl = 0;
    // Tool number of the last copy-on-write undo snapshot; -1 = none.
    int32_t undokopiefunktion = -1;
    // Stretch frame of the stretch tools, drawing units.
    double streckrahmenxmin = 0;
    double streckrahmenxmax = 0;
    double streckrahmenymin = 0;
    double streckrahmenymax = 0;
    uint8_t gruppierungaktiv = 0;

    // Kernel flags.
    uint8_t beschaeftigt = 0;        // a long operation or a purge runs
    uint8_t abbruch = 0;             // running operations stop; closing asks nothing
    uint8_t dateioperation = 0;      // a plan, symbol or MBA file is read or written
    uint8_t notsicherungerfolgt = 0; // the emergency save has run
    uint8_t datenfehlergemeldet = 0; // a defect of the store has been reported
    uint8_t datenpruefungaktiv = 0;  // the integrity check runs
    uint8_t pfeilauswahlaktiv = 0;   // a pick for the arrow tool runs (widens the selection scope)

    // Change stamp: see speicheraenderungmelden().
    Speicherstand aenderungsstand;

    // To the fresh, empty state; the lists and buffers keep their memory.
    void zuruecksetzen() { *this = TObjektspeicher{}; }
    // Records compare by identity (only empty stores compare equal in content).
    bool operator==(const TObjektspeicher &) const = default;
};

extern TObjektspeicher speicher;

// Test hook: when set, called at the start of every growth routine (with its
// name) and of every initialisation stage ("stufe1" ... "stufe12"); it may
// throw to stand in for a failure there.
extern std::function<void(const char *stelle)> speicherfehlertest;

// --- Growth and initialisation -------------------------------------------

// Grows the per-entry arrays by 65535 positions; the new positions (and the
// old last one) read 0 in kind, selected, locked and the working bytes.
// A failure ends in the emergency save and leaves the arrays as they were.
void eintraegevergroessern();
// Each grows its record table by its step; the new slots are empty.
void linienlistevergroessern();
void bogenlistevergroessern();
void bezierlistevergroessern();
void polygonlistevergroessern();
void messlistevergroessern();
void gruppenlistevergroessern();
void bildlistevergroessern();
void textlistevergroessern();
void metafilelistevergroessern();
// Growth of the table of a family (dispatches to the routines above).
void recordlistevergroessern(Recordart art);
// Capacity of the table of a family.
int32_t &recordkapazitaet(Recordart art);

// Takes memory ahead for 'anzahl' more entries and as many line records (a
// load that knows how much it reads), so that the growth steps up to there
// copy nothing and touch each page once; the capacities grow as before.
void platzvorhalten(int32_t anzahl);

// Brings the store to its empty state with every capacity at its first step,
// clears the stored views and sets pens 101..199 to width 0.0. Each stage
// reports its own failure ("Kernelfehler N") and the next one still runs.
void systemkerninitialisieren();

// --- Records ---------------------------------------------------------------

// The table that holds records of a kind code.
Recordart recordartvontyp(uint8_t objekttyp);

template <class R> struct Recordtabelle;
#define ZERAVIN_RECORDTABELLE(R, ART, LISTE)                                                      \
    template <> struct Recordtabelle<R>                                                            \
    {                                                                                              \
        static constexpr Recordart art = ART;                                                      \
        static constexpr auto liste = &TObjektspeicher::LISTE;                                     \
    };
ZERAVIN_RECORDTABELLE(tliniendaten, Recordart::linie, linienliste)
ZERAVIN_RECORDTABELLE(tbogendaten, Recordart::bogen, bogenliste)
ZERAVIN_RECORDTABELLE(Tbezierdaten, Recordart::bezier, bezierliste)
ZERAVIN_RECORDTABELLE(Tpolygondaten, Recordart::polygon, polygonliste)
ZERAVIN_RECORDTABELLE(tmessdaten, Recordart::mess, messliste)
ZERAVIN_RECORDTABELLE(tgruppendaten, Recordart::gruppe, gruppenliste)
ZERAVIN_RECORDTABELLE(tbilddaten, Recordart::bild, bildliste)
ZERAVIN_RECORDTABELLE(Tfliestextdaten, Recordart::text, textliste)
ZERAVIN_RECORDTABELLE(tmetafiledaten, Recordart::metafile, metafileliste)
#undef ZERAVIN_RECORDTABELLE

// Puts a new record with all fields 0 into an empty slot of its table (found
// by freienplatzsuchen) and returns it.
template <class R> R &recordanlegen(int32_t slot)
{
    speicheraenderungmelden();
    auto &eintrag = (speicher.*Recordtabelle<R>::liste)[slot];
    eintrag = std::make_unique<R>();
    return *eintrag;
}

// The record of the entry at a position, to be read; nullptr when its slot
// is empty. The caller guarantees the kind.
template <class R> const R *recordansehen(int32_t position)
{
    const TObjektspeicher &s = speicher;
    return (s.*Recordtabelle<R>::liste)[s.objektindex[position]].get();
}

// The record of the entry at a position, to be changed: the store takes a
// new change stamp. A caller that only reads takes recordansehen, so that
// reading leaves the stamp alone. The pointer serves the change at hand; it
// is not kept past it.
template <class R> R *recordlesen(int32_t position)
{
    speicheraenderungmelden();
    return (speicher.*Recordtabelle<R>::liste)[speicher.objektindex[position]].get();
}

// How a dispatcher over the kinds reaches a record: lesen through
// recordansehen, aendern through recordlesen.
enum class Recordzugriff : uint8_t { lesen, aendern };
template <class R, Recordzugriff zugriff> auto recordzugreifen(int32_t position)
{
    if constexpr (zugriff == Recordzugriff::lesen)
        return recordansehen<R>(position);
    else
        return recordlesen<R>(position);
}

// Releases the record in a slot (with everything it owns) and empties the slot.
void recordfreigeben(Recordart art, int32_t slot);

// --- Free-slot search and insertion --------------------------------------

// First empty slot of a table from the start slot on, growing the table when
// the search passes its capacity. The start is slot 1; with nachbarstart
// (creators of kind 1 lines, the empty line entry, arc creators) it is the
// record slot of the entry before the last one, when objektanzahl > 1 and that
// entry has kind 1 (lines) or 2 (arcs). Returns 0 when the table could not grow.
int32_t freienplatzsuchen(Recordart art, bool nachbarstart = false);

// Inserts a new entry of the kind at the insertion point: appends it when
// objektanzahl = eintraggesamt, else moves the entries behind the insertion
// point up by one (kind, record slot, locked, both stamps, selected, and the
// remembered selection when mitmerker is set). The new entry gets the kind and
// the record slot (0 for a group end); its other bytes are left as the
// position holds them. Sets geaendert. Returns false, changing nothing, when
// the per-entry arrays could not grow.
bool eintrageinfuegen(uint8_t objekttyp, int32_t slot, bool mitmerker);

// One new entry of a batch insertion: it goes in right behind the stored
// position nach (0: before the first one) with its kind, record slot, both
// undo stamps and its selected and remembered-selection bytes; its other
// bytes read 0.
struct Neuereintrag
{
    int32_t nach = 0;
    uint8_t typ = 0;
    int32_t slot = 0;
    int8_t schritt = 0;
    int8_t altschritt = 0;
    uint8_t markiert = 0;
    uint8_t merker = 0;
};
// Grows the per-entry arrays until they hold zusaetzlich more positions
// than are in use; false when they could not grow (nothing is lost then).
bool eintragsplatzsichern(int32_t zusaetzlich);
// Inserts the entries in one pass over the drawing order: neu is ordered by
// nach (entries of the same nach keep their order), every nach lies within
// 0..eintraggesamt. Each entry behind moves up by the number inserted before
// it, with every array that moves with its entry; objektanzahl grows by the
// number inserted at or below it. Sets geaendert. False, changing nothing,
// when the arrays could not grow.
bool eintraegeeinfuegen(const std::vector<Neuereintrag> &neu);

// --- Per-entry accessors (positions 1..eintraggesamt, unchecked) ----------

uint8_t objekttyplesen(int32_t position);
void objekttypsetzen(int32_t position, uint8_t typ);
int8_t erstellschrittlesen(int32_t position);
void erstellschrittsetzen(int32_t position, int8_t schritt);
int8_t tauschschrittlesen(int32_t position);
void tauschschrittsetzen(int32_t position, int8_t schritt);
uint8_t auswahllesen(int32_t position);
// Also resets undokopiefunktion to -1, so that the next edit takes a new snapshot.
void auswahlsetzen(int32_t position, uint8_t wert);
uint8_t fixierunglesen(int32_t position);
void fixierungsetzen(int32_t position, uint8_t wert);
uint8_t markierunglesen(int32_t position);
void markierungsetzen(int32_t position, uint8_t wert);
void zeichenvermerksetzen(int32_t position, uint8_t wert);
uint8_t fangkandidatlesen(int32_t position);
void fangkandidatsetzen(int32_t position, uint8_t wert);
// The name of the group record of a group start; name is left alone when the
// entry has no record.
void gruppennamelesen(int32_t position, QString &name);

// 1 when the point lies strictly inside the stretch frame, else 0.
uint8_t rahmenpunktpruefen(double x, double y);

// An entry belongs to the visible drawing exactly when
// 1 <= objektschritt <= undoschritt (signed bytes).
bool eintraglebt(int32_t position);

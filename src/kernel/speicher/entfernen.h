// Physical removal of entries from the drawing order, bypassing the undo
// history: the records are freed and the order is closed up. Also clearing the
// whole drawing before a drawing is opened, created or closed.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/raumindex.h"

// Frees the record of the entry by its kind with everything it owns and empties
// its slot; an empty slot and a group end need nothing. The drawing order
// itself is not changed.
void objektfreigeben(int32_t eintrag);

// Removes every selected entry physically (one pass over the order), then
// resets the selection box and deselects everything.
void auswahlentfernen();

// Removes the one entry physically; nothing happens for an entry number below
// 1 or above objektanzahl.
void objektentfernen(int32_t eintrag);

// Frees every record of the store and empties the drawing order; the undo
// counters and the modified flag stay as they are.
void zeichnungleeren();

// --- Shared by the removals and the undo history's purges -----------------

// A run of consecutive stored positions.
struct Eintragslauf
{
    int32_t anfang = 0;
    int32_t laenge = 0;
};

// Calls f with every per-entry array that moves with its entry when entries are
// removed: kind, record slot, selected, remembered selection, locked and both
// stamps; with allefelder also the marker, painted and snap-candidate bytes
// (every array the undo history keeps in step; the two scratch arrays never
// move).
template <class F> void mitgleichlauffeldern(bool allefelder, F &&f)
{
    // Entries change positions: the spatial index is built again.
    raumindexverwerfen();
    TObjektspeicher &s = speicher;
    f(s.objekttyp.schreiben());
    f(s.objektindex.schreiben());
    f(s.objektmarkiert.schreiben());
    f(s.objektmerker);
    f(s.objektfixiert);
    f(s.objektschritt.schreiben());
    f(s.objektaltschritt);
    if (allefelder) {
        f(s.objektmarke);
        f(s.objektgezeichnet);
        f(s.objektfangkandidat);
    }
}

// Removes the given runs of stored positions (ascending, disjoint, within
// 1..eintraggesamt) in one pass: frees their records and moves every following
// entry down (the arrays of mitgleichlauffeldern). eintraggesamt drops by the
// number removed, objektanzahl by the number removed at or below it. The
// vacated positions behind the new end read 0 in the moved arrays and in the
// selected and marker bytes.
void laeufeentfernen(const std::vector<Eintragslauf> &laeufe, bool allefelder);

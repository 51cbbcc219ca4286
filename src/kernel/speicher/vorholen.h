// Prefetch hints for walks over scattered positions of the store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kernel/speicher/objektspeicher.h"

// A walk over a sparse list of positions (the candidates of the spatial
// index) otherwise waits on memory three times per entry, since each address
// depends on the value before: the per-entry bytes and the slot, the table's
// pointer, the record. The walker calls the three stages for entries ahead of
// the one it works on, each stage further back than the one before. They only
// start loads and change nothing; positions and slots out of range are left
// alone. Forced inline: a call of its own would count as free of effects and
// be dropped by the compiler.

namespace speicherdetail {
// The address of the slot's table entry (mitrecord false) or of its record
// in the table of the kind (lines, arcs, polygons and their relatives, Bézier
// curves); nullptr for other kinds, empty or out-of-range slots.
template <class L> const void *adresse(const L &liste, int32_t slot, bool mitrecord)
{
    if (slot <= 0 || slot > liste.obergrenze())
        return nullptr;
    return mitrecord ? static_cast<const void *>(liste.data()[slot].get())
                     : static_cast<const void *>(liste.data() + slot);
}
inline const void *recordadresse(int32_t position, bool mitrecord)
{
    if (position <= 0 || position > speicher.objektindex.obergrenze() || position > speicher.objekttyp.obergrenze())
        return nullptr;
    const int32_t slot = speicher.objektindex.data()[position];
    switch (speicher.objekttyp.data()[position]) {
    case 1: case 11: case 12: return adresse(speicher.linienliste, slot, mitrecord);
    case 2: return adresse(speicher.bogenliste, slot, mitrecord);
    case 3: case 5: case 6: return adresse(speicher.polygonliste, slot, mitrecord);
    case 4: return adresse(speicher.bezierliste, slot, mitrecord);
    default: return nullptr;
    }
}
} // namespace speicherdetail

// Stage 1: kind, undo stamp, selection, transform marker and slot of the
// entry, and its painted flag, which a screen redraw sets.
[[gnu::always_inline]] inline void eintragvorholen(int32_t position)
{
    if (position > 0 && position <= speicher.objektindex.obergrenze() &&
        position <= speicher.objekttyp.obergrenze() && position <= speicher.objektschritt.obergrenze() &&
        position <= speicher.objektmarkiert.obergrenze() && position <= speicher.objektmarke.obergrenze() &&
        position <= speicher.objektgezeichnet.obergrenze()) {
        __builtin_prefetch(speicher.objekttyp.data() + position);
        __builtin_prefetch(speicher.objektindex.data() + position);
        __builtin_prefetch(speicher.objektschritt.data() + position);
        __builtin_prefetch(speicher.objektmarkiert.data() + position);
        __builtin_prefetch(speicher.objektmarke.data() + position);
        __builtin_prefetch(speicher.objektgezeichnet.data() + position, 1);
    }
}

// Stage 1 of a pick: kind, slot, undo stamp and lock of the entry, which the
// selectability test reads.
[[gnu::always_inline]] inline void pickeintragvorholen(int32_t position)
{
    if (position > 0 && position <= speicher.objektindex.obergrenze() &&
        position <= speicher.objekttyp.obergrenze() && position <= speicher.objektschritt.obergrenze() &&
        position <= speicher.objektfixiert.obergrenze()) {
        __builtin_prefetch(speicher.objekttyp.data() + position);
        __builtin_prefetch(speicher.objektindex.data() + position);
        __builtin_prefetch(speicher.objektschritt.data() + position);
        __builtin_prefetch(speicher.objektfixiert.data() + position);
    }
}

// Stage 2: the table's pointer to the entry's record.
[[gnu::always_inline]] inline void recordzeigervorholen(int32_t position)
{
    if (const void *platz = speicherdetail::recordadresse(position, false))
        __builtin_prefetch(platz);
}

// Stage 3: the record itself (its first two cache lines).
[[gnu::always_inline]] inline void recordvorholen(int32_t position)
{
    if (const void *record = speicherdetail::recordadresse(position, true)) {
        __builtin_prefetch(record);
        __builtin_prefetch(static_cast<const char *>(record) + 64);
    }
}

// For a list of positions walked from its end (the pick walks the drawing
// order from the top), before the walk: the three stages for its last
// entries (the first one the pick's), each stage over all of them before the
// next, so that the loads of the entries overlap instead of following one
// another.
constexpr std::size_t kandidatenvorlauf = 32;
inline void kandidatenvorholen(const std::vector<int32_t> &kandidaten)
{
    const std::size_t n = kandidaten.size();
    const std::size_t ab = n > kandidatenvorlauf ? n - kandidatenvorlauf : 0;
    for (std::size_t k = ab; k < n; ++k)
        pickeintragvorholen(kandidaten[k]);
    for (std::size_t k = ab; k < n; ++k)
        recordzeigervorholen(kandidaten[k]);
    for (std::size_t k = ab; k < n; ++k)
        recordvorholen(kandidaten[k]);
}

// During that walk, at index k: the entries further down the list that
// kandidatenvorholen did not reach, each stage a few entries before it is
// needed.
[[gnu::always_inline]] inline void kandidatenweiterholen(const std::vector<int32_t> &kandidaten, std::size_t k)
{
    const std::size_t n = kandidaten.size();
    const std::size_t vorn = n > kandidatenvorlauf ? n - kandidatenvorlauf : 0;
    if (k >= 12 && k - 12 < vorn)
        pickeintragvorholen(kandidaten[k - 12]);
    if (k >= 6 && k - 6 < vorn)
        recordzeigervorholen(kandidaten[k - 6]);
    if (k >= 3 && k - 3 < vorn)
        recordvorholen(kandidaten[k - 3]);
}

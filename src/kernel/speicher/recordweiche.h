// Calls a function with the record of an entry, chosen by the entry's kind.
// The dispatchers reach the record to change it (the store takes a new
// change stamp) unless the caller asks for Recordzugriff::lesen. Each returns
// false, calling nothing, for a kind it does not treat or an empty slot.
// Positions are not checked (callers pass 1..eintraggesamt).
#pragma once

#include <cstdint>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"

namespace recordweiche {

template <class F> struct Aufruf
{
    F &f;
    template <class R> bool operator()(R *record) const
    {
        if (!record)
            return false;
        f(*record);
        return true;
    }
};
template <class F> Aufruf(F &) -> Aufruf<F>;

} // namespace recordweiche

// Every kind with a record: lines and walls (1, 11, 12), arcs (2), polygons,
// splines, gradient polygons (3, 5, 6), Bézier curves (4), dimensions (7),
// group starts (8), pictures (16, 39), texts and comments (17, 18), metafiles
// (38). A group end has no record.
template <Recordzugriff zugriff = Recordzugriff::aendern, class F>
bool mitrecord(int32_t position, F &&f)
{
    const recordweiche::Aufruf aufrufen{f};
    switch (speicher.objekttyp[position]) {
    case 1: case 11: case 12: return aufrufen(recordzugreifen<tliniendaten, zugriff>(position));
    case 2: return aufrufen(recordzugreifen<tbogendaten, zugriff>(position));
    case 3: case 5: case 6: return aufrufen(recordzugreifen<Tpolygondaten, zugriff>(position));
    case 4: return aufrufen(recordzugreifen<Tbezierdaten, zugriff>(position));
    case 7: return aufrufen(recordzugreifen<tmessdaten, zugriff>(position));
    case 8: return aufrufen(recordzugreifen<tgruppendaten, zugriff>(position));
    case 16: case 39: return aufrufen(recordzugreifen<tbilddaten, zugriff>(position));
    case 17: case 18: return aufrufen(recordzugreifen<Tfliestextdaten, zugriff>(position));
    case 38: return aufrufen(recordzugreifen<tmetafiledaten, zugriff>(position));
    default: return false;
    }
}

// The closed figures: polygons and splines (3, 5), arcs (2), Bézier curves
// (4); with mitverlauf also gradient polygons (6).
template <Recordzugriff zugriff = Recordzugriff::aendern, class F>
bool mitfigur(int32_t position, F &&f, bool mitverlauf = false)
{
    const recordweiche::Aufruf aufrufen{f};
    switch (speicher.objekttyp[position]) {
    case 3: case 5: return aufrufen(recordzugreifen<Tpolygondaten, zugriff>(position));
    case 6: return mitverlauf && aufrufen(recordzugreifen<Tpolygondaten, zugriff>(position));
    case 2: return aufrufen(recordzugreifen<tbogendaten, zugriff>(position));
    case 4: return aufrufen(recordzugreifen<Tbezierdaten, zugriff>(position));
    default: return false;
    }
}

// The figures drawn with line style and pen: lines and walls (1, 11, 12) and
// the closed figures above (without gradient polygons).
template <Recordzugriff zugriff = Recordzugriff::aendern, class F>
bool mitstrichfigur(int32_t position, F &&f)
{
    switch (speicher.objekttyp[position]) {
    case 1: case 11: case 12:
        return recordweiche::Aufruf{f}(recordzugreifen<tliniendaten, zugriff>(position));
    default: return mitfigur<zugriff>(position, f);
    }
}

// The draw test of plain lines for walks over many of them: the renderer
// asks it for every line of a redraw before it asks darstellbarkeitpruefen.
// For a line whose case is plain (not selected, outside the special modes of
// the clipboard, the print range and the export, not in a hidden group, no
// auxiliary line, no marker point) it gives the answer darstellbarkeitpruefen
// would give from the record the caller already holds, and the layer answer
// once per layer and sub-layer; every other case it leaves to
// darstellbarkeitpruefen.
#pragma once

#include <cstdint>

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"

// The layer and sub-layer display modes for a line that is no auxiliary line
// (the rules of darstellbarkeitpruefen).
bool linienebenesichtbar(uint8_t planteil, uint8_t folie);

class Liniendarstellbarkeit
{
public:
    enum Antwort : int8_t { nein = 0, ja = 1, offen = -1 };

    // The layer answers kept are dropped: to be called whenever the layer
    // switches may have changed (another entry was painted, the walk handed
    // control elsewhere).
    void vergessen() { schluessel_ = -1; }

    // The entry at position, of kind 1 or 12, with its record (nullptr for an
    // empty slot). ja or nein as darstellbarkeitpruefen(position, ziel, ...)
    // answers, planteil then the layer it reports; offen where that is to be
    // asked. Changes no walk state: a group start or end is never a line.
    Antwort entscheiden(int32_t position, uint8_t typ, const tliniendaten *linie, Zeichenziel ziel,
                        uint8_t &planteil)
    {
        const int8_t schritt = speicher.objektschritt[position];
        if (schritt <= 0 || schritt > speicher.undoschritt)
            return nein;
        const auto &d = darstellbarkeit;
        if (!linie || speicher.objektmarkiert[position] == 1 || ziel == Zeichenziel::symbolbild ||
            d.zwischenablagekopie == 1 || d.druckauswahl == 1 || d.metafileexportlaeuft == 1 ||
            (d.gruppentiefe > 0 && d.gruppesichtbar == 0))
            return offen;
        const int16_t stil = linienstilwert(linie->linienstil);
        if ((stil >= 50 && stil <= 69) || (typ == 1 && linie->pfeilanfang >= 21 && linie->pfeilanfang <= 29))
            return offen;
        const uint8_t ebene = linie->planteil != 0 ? linie->planteil : 1;
        const uint8_t folie = linie->folie != 0 ? linie->folie : 1;
        const int32_t schluessel = int32_t(ebene) << 8 | folie;
        if (schluessel != schluessel_) {
            ebenesichtbar_ = linienebenesichtbar(ebene, folie);
            schluessel_ = schluessel;
        }
        planteil = ebene;
        if (!ebenesichtbar_)
            return nein;
        // The element switch: lines of kind 1 follow "Linien", kind 12 none.
        return typ != 1 || global.liniensichtbar != 0 ? ja : nein;
    }

private:
    int32_t schluessel_ = -1; // layer << 8 | sub-layer of ebenesichtbar_
    bool ebenesichtbar_ = false;
};

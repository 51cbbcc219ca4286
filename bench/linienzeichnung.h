// The drawing most benchmarks measure on: a freshly initialised store holding
// a number of live lines, made in one undo step, on layer 1, sub-layer 1 with
// line style 1. The caller gives each line its coordinates and sets the
// program state its routine needs afterwards.
#pragma once

#include <cstdint>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"

// lage(k, linie) places line k (counted from 0).
template <class F> void linienzeichnunganlegen(int32_t anzahl, F &&lage)
{
    speicher = TObjektspeicher{};
    global = TGlobal{};
    global.undotiefe = 50;
    global.zoomfaktor = 1.0;
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    global.planteilfolie[1] = 1;
    systemkerninitialisieren();
    undoschrittanlegen();
    for (int32_t k = 0; k < anzahl; ++k) {
        const int32_t slot = freienplatzsuchen(Recordart::linie, true);
        eintrageinfuegen(1, slot, true);
        tliniendaten &linie = recordanlegen<tliniendaten>(slot);
        linie.linienstil = 1;
        linie.planteil = 1;
        linie.folie = 1;
        lage(k, linie);
        erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
        tauschschrittsetzen(speicher.objektanzahl, 0);
    }
}

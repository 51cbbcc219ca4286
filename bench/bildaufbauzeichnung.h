// What the picture build-up benchmarks share: a fresh drawing state with every
// layer on its sub-layer 1, the scale 1:100, pens 1..24 of 0.1 to 2.4 mm shown
// with their widths, entries appended in undo step 1, a fixed pseudo-random
// sequence, so that every run draws the same drawing, and the measured loop:
// the whole drawing rendered into a white 1920 x 1080 back buffer.
#pragma once

#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdint>

#include "platform/leinwandbild.h"

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "render/bildaufbau.h"

constexpr int bildaufbaubreite = 1920;
constexpr int bildaufbauhoehe = 1080;

template <class R> R &bildaufbaueintrag(uint8_t typ)
{
    const int32_t slot = freienplatzsuchen(Recordtabelle<R>::art);
    eintrageinfuegen(typ, slot, false);
    erstellschrittsetzen(speicher.objektanzahl, 1);
    return recordanlegen<R>(slot);
}

inline uint32_t bildaufbauzufall(uint32_t &z)
{
    z = z * 1664525u + 1013904223u;
    return z >> 8;
}

inline void bildaufbauzustandanlegen()
{
    speicher = TObjektspeicher{};
    global = TGlobal{};
    darstellbarkeit = TDarstellbarkeit{};
    bildaufbau = TBildaufbau{};
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    global.zoomfaktor = 1;
    global.massstab = 100;
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    for (int p = 1; p <= planteilmaximum; ++p)
        global.planteilfolie[p] = 1;
    global.liniensichtbar = global.flaechensichtbar = 1;
    global.stiftfarbenanzeigen = 1;
    for (int s = 1; s <= 24; ++s)
        global.stiftbreiten[s] = 0.1 * s;
}

// Renders the store at a scale (millimetres per pixel) and an origin (drawing
// units of the top-left pixel), once per iteration.
inline void bildaufbaumessen(benchmark::State &state, double massstab, int32_t ursprungx, int32_t ursprungy)
{
    QImage bild(bildaufbaubreite, bildaufbauhoehe, QImage::Format_RGB32);
    Leinwandbild leinwand(&bild);
    speicher.ursprungx = ursprungx;
    speicher.ursprungy = ursprungy;
    for (auto _ : state) {
        bild.fill(Qt::white);
        bildaufbauen(leinwand, Zeichenziel::rueckpuffer, 1, speicher.objektanzahl, ursprungx, ursprungy,
                     bildaufbaubreite, bildaufbauhoehe, 0, 0, bildaufbaubreite, bildaufbauhoehe, massstab,
                     global.massstab);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetItemsProcessed(state.iterations() * speicher.objektanzahl);
}

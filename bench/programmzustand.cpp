// The program's full reset, over every state unit of the program (this
// benchmark links the layer libraries whole, so every unit registers). It runs
// once per test and per fuzz input, so it has to stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"

namespace {

void BM_Programmzustandzuruecksetzen(benchmark::State &state)
{
    for (auto _ : state) {
        // Some state in use, as a test or an input leaves it.
        global.folienamen[folienindex(1, 1)] = QStringLiteral("Unterebene 1");
        griffpunkte.x[1] = 1.0;
        programmzustandzuruecksetzen();
        benchmark::DoNotOptimize(global.folienamen[folienindex(1, 1)]);
    }
    state.counters["Zustaende"] = angemeldetezustaende();
}
BENCHMARK(BM_Programmzustandzuruecksetzen)->Unit(benchmark::kMicrosecond);

// As a test fixture or fuzz input leaves it: a new drawing with its store
// initialised (not timed), then the reset.
void BM_ProgrammzustandNachNeuerZeichnung(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        hauptfensterstartwerte();
        systemkerninitialisieren();
        state.ResumeTiming();
        programmzustandzuruecksetzen();
    }
}
BENCHMARK(BM_ProgrammzustandNachNeuerZeichnung)->Unit(benchmark::kMicrosecond);

// The worst case: every big table and buffer written up to its last element,
// as a whole-table walk leaves it, so each restores all of it.
void BM_ProgrammzustandNachVollenTabellen(benchmark::State &state)
{
    for (auto _ : state) {
        global.folienamen[folientabellengroesse] = QStringLiteral("Unterebene");
        global.foliesichtbar[folientabellengroesse] = 1;
        global.foliegeschuetzt[folientabellengroesse] = 1;
        global.textzeilen[textzeilenmaximum] = QStringLiteral("Zeile");
        global.kurvenpunktex[kurvenpunktemaximum] = 1.0;
        speicher.punktex[32768] = 1.0;
        speicher.punktey[32768] = 1.0;
        ansichtstabelle.ansichten[ansichtenmaximum].zoomfaktor = 1.0;
        geometriezugriff.punktex2[punktpuffermaximum] = 1.0;
        griffpunkte.x[32768] = 1.0;
        griffpunkte.y[32768] = 1.0;
        programmzustandzuruecksetzen();
        benchmark::DoNotOptimize(global.folienamen[folientabellengroesse]);
    }
}
BENCHMARK(BM_ProgrammzustandNachVollenTabellen)->Unit(benchmark::kMicrosecond);

} // namespace

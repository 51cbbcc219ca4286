// The program's full reset, over every state unit of the program (this
// benchmark links the layer libraries whole, so every unit registers). It runs
// once per test and per fuzz input, so it has to stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/global.h"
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

} // namespace

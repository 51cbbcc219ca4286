// Object store: appending entries to a large drawing and inserting in the
// middle of one.
#include <benchmark/benchmark.h>

#include "kernel/speicher/objektspeicher.h"

namespace {

void linieanhaengen()
{
    const int32_t slot = freienplatzsuchen(Recordart::linie, true);
    eintrageinfuegen(1, slot, true);
    recordanlegen<tliniendaten>(slot);
    erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
    tauschschrittsetzen(speicher.objektanzahl, 0);
}

// Builds a drawing of n lines from an empty store, one creation at a time.
void BM_LinienAmEndeAnhaengen(benchmark::State &state)
{
    const int64_t anzahl = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        state.ResumeTiming();
        for (int64_t i = 0; i < anzahl; ++i)
            linieanhaengen();
        benchmark::DoNotOptimize(speicher.objektanzahl);
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
    speicher = TObjektspeicher{};
}
BENCHMARK(BM_LinienAmEndeAnhaengen)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Mixed kinds: every line follows a group end, so half of the line searches
// cannot use the neighbour start and go through the search from slot 1.
void BM_GemischtAmEndeAnhaengen(benchmark::State &state)
{
    const int64_t anzahl = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        state.ResumeTiming();
        for (int64_t i = 0; i < anzahl; ++i) {
            eintrageinfuegen(9, 0, false);
            linieanhaengen();
        }
        benchmark::DoNotOptimize(speicher.objektanzahl);
    }
    state.SetItemsProcessed(state.iterations() * anzahl * 2);
    speicher = TObjektspeicher{};
}
BENCHMARK(BM_GemischtAmEndeAnhaengen)->Arg(500000)->Unit(benchmark::kMillisecond);

// One insertion at position mitte of a drawing of n entries; the drawing is
// brought back to n entries after each insertion.
void BM_InDerMitteEinfuegen(benchmark::State &state)
{
    const int32_t anzahl = int32_t(state.range(0));
    const int32_t mitte = anzahl / 2;
    const bool mitmerker = state.range(1) != 0;
    speicher = TObjektspeicher{};
    systemkerninitialisieren();
    for (int32_t i = 0; i < anzahl; ++i)
        linieanhaengen();
    for (auto _ : state) {
        speicher.objektanzahl = mitte;
        eintrageinfuegen(9, 0, mitmerker);
        speicher.eintraggesamt -= 1;
        speicher.objektanzahl = speicher.eintraggesamt;
        benchmark::DoNotOptimize(speicher.objekttyp.data());
    }
    state.SetItemsProcessed(state.iterations());
    speicher = TObjektspeicher{};
}
BENCHMARK(BM_InDerMitteEinfuegen)->Args({100000, 0})->Args({100000, 1})->Args({1000000, 1});

} // namespace

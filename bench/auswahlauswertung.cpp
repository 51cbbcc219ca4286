// Selection evaluation: one pass over a drawing of a million lines, a tenth
// of them selected; and the combined extents over the same drawing.
#include <benchmark/benchmark.h>

#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"

namespace {

// Replaces the global store and state with a fresh drawing of anzahl lines, marking each line
// whose index is a multiple of jedes, which must not be 0. Both benchmarks call it before their
// timed loop.
void zeichnunganlegen(int32_t anzahl, int32_t jedes)
{
    speicher = TObjektspeicher{};
    global = TGlobal{};
    systemkerninitialisieren();
    global.zoomfaktor = 1.0;
    for (int32_t i = 0; i < anzahl; ++i) {
        const int32_t slot = freienplatzsuchen(Recordart::linie, true);
        eintrageinfuegen(1, slot, false);
        tliniendaten &linie = recordanlegen<tliniendaten>(slot);
        // Rows hold 1000 lines: i = 2345 starts at (345, 2) and ends at (350, 5).
        linie.x1 = i % 1000;
        linie.y1 = i / 1000;
        linie.x2 = linie.x1 + 5;
        linie.y2 = linie.y1 + 3;
        linie.linienstil = 1;
        // The count is read after the insertion, so it is the index of the entry just appended.
        const int32_t p = speicher.objektanzahl;
        erstellschrittsetzen(p, 1);
        speicher.objektmarkiert[p] = (i % jedes == 0) ? 1 : 0;
    }
    speicher.undoschritt = 1;
}

void BM_Auswahlauswerten(benchmark::State &state)
{
    const int32_t anzahl = int32_t(state.range(0));
    const int32_t ausgewaehlt = int32_t(state.range(1));
    zeichnunganlegen(anzahl, anzahl / ausgewaehlt);
    for (auto _ : state) {
        auswahlauswerten();
        benchmark::DoNotOptimize(global.auswahlxmax);
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
    speicher = TObjektspeicher{};
    global = TGlobal{};
}
BENCHMARK(BM_Auswahlauswerten)->Args({1000000, 100000})->Unit(benchmark::kMillisecond);

void BM_Markergrenzenermitteln(benchmark::State &state)
{
    const int32_t anzahl = int32_t(state.range(0));
    const int32_t ausgewaehlt = int32_t(state.range(1));
    zeichnunganlegen(anzahl, anzahl / ausgewaehlt);
    for (auto _ : state) {
        markergrenzenermitteln();
        benchmark::DoNotOptimize(global.auswahlxmax);
    }
    // The rate counts the whole drawing, not just the marked tenth.
    state.SetItemsProcessed(state.iterations() * anzahl);
    // Drops the drawing outside the timed loop, so later benchmarks don't inherit it.
    speicher = TObjektspeicher{};
    global = TGlobal{};
}
BENCHMARK(BM_Markergrenzenermitteln)->Args({1000000, 100000})->Unit(benchmark::kMillisecond);

} // namespace

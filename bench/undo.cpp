// Undo history: a copy-on-write snapshot of 10,000 selected entries inside a
// drawing of 1,000,000 lines, and undo and redo of that step. The selection
// is either one contiguous run in the middle or every 100th entry.
#include <benchmark/benchmark.h>

#include "linienzeichnung.h"

#include <malloc.h>

#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"

namespace {

constexpr int32_t zeichnungsgroesse = 1000000;
constexpr int32_t auswahlgroesse = 10000;

void zeichnunganlegen()
{
    linienzeichnunganlegen(zeichnungsgroesse, [](int32_t k, tliniendaten &linie) {
        linie.x1 = k + 1;
        linie.x2 = k + 2;
    });
    global.funktion = 5;
}

// Selects 10,000 alive entries: one run from the middle (verteilt = false) or
// every 100th entry.
void auswaehlen(bool verteilt)
{
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
        speicher.objektmarkiert[p] = 0;
    int32_t gewaehlt = 0;
    int32_t p = verteilt ? 1 : speicher.objektanzahl / 2;
    for (; p <= speicher.objektanzahl && gewaehlt < auswahlgroesse; p += verteilt ? 100 : 1)
        if (eintraglebt(p)) {
            auswahlsetzen(p, 1);
            ++gewaehlt;
        }
    speicher.auswahlvorhanden = 1;
}

// Back to a drawing of 1,000,000 entries: undo the snapshot and open a step,
// which purges the edited originals and keeps the copies.
void zuruecknehmen()
{
    undoausfuehren();
    undoschrittanlegen();
}

size_t heapbelegt() { return mallinfo2().uordblks; }

void BM_UndoKopie(benchmark::State &state)
{
    const bool verteilt = state.range(0) != 0;
    zeichnunganlegen();
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auswaehlen(verteilt);
        const size_t vorher = heapbelegt();
        state.ResumeTiming();
        undokopieanlegen();
        state.PauseTiming();
        bytes = double(heapbelegt() - vorher);
        zuruecknehmen();
        state.ResumeTiming();
    }
    state.counters["Bytes/Kopie"] = bytes / auswahlgroesse;
    state.counters["Kopien/s"] = benchmark::Counter(double(state.iterations()) * auswahlgroesse,
                                                    benchmark::Counter::kIsRate);
    zeichnungleeren();
    speicher = TObjektspeicher{};
}
BENCHMARK(BM_UndoKopie)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UndoRedoDerKopie(benchmark::State &state)
{
    const bool verteilt = state.range(0) != 0;
    zeichnunganlegen();
    auswaehlen(verteilt);
    undokopieanlegen();
    for (auto _ : state) {
        undoausfuehren();
        redoausfuehren();
    }
    state.counters["Eintraege"] = double(speicher.eintraggesamt);
    zeichnungleeren();
    speicher = TObjektspeicher{};
}
BENCHMARK(BM_UndoRedoDerKopie)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Undoable delete of the same selection, undone in the paused part.
void BM_AuswahlLoeschen(benchmark::State &state)
{
    zeichnunganlegen();
    for (auto _ : state) {
        state.PauseTiming();
        auswaehlen(true);
        state.ResumeTiming();
        auswahlloeschen();
        state.PauseTiming();
        zuruecknehmen();
        state.ResumeTiming();
    }
    zeichnungleeren();
    speicher = TObjektspeicher{};
}
BENCHMARK(BM_AuswahlLoeschen)->Unit(benchmark::kMillisecond);

// Physical removal of the selection and clearing the whole drawing.
void BM_AuswahlEntfernen(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        zeichnunganlegen();
        auswaehlen(true);
        state.ResumeTiming();
        auswahlentfernen();
        zeichnungleeren();
    }
    speicher = TObjektspeicher{};
}
BENCHMARK(BM_AuswahlEntfernen)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

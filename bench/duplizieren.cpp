// Duplication: 100,000 selected lines (every 10th entry) of a drawing of
// 1,000,000 lines, in its own undo step as the callers open it. Between the
// runs the copies are undone and purged by the next step.
#include <benchmark/benchmark.h>

#include "linienzeichnung.h"

#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"

namespace {

constexpr int32_t zeichnungsgroesse = 1000000;
constexpr int32_t auswahlgroesse = 100000;

void zeichnunganlegen()
{
    linienzeichnunganlegen(zeichnungsgroesse, [](int32_t k, tliniendaten &linie) {
        linie.x1 = k + 1;
        linie.x2 = k + 2;
    });
}

void auswaehlen()
{
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
        speicher.objektmarkiert[p] = p % (zeichnungsgroesse / auswahlgroesse) == 0 ? 1 : 0;
    speicher.auswahlvorhanden = 1;
}

void BM_Duplizieren(benchmark::State &state)
{
    zeichnunganlegen();
    for (auto _ : state) {
        state.PauseTiming();
        auswaehlen();
        state.ResumeTiming();
        undoschrittanlegen();
        auswahlduplizieren();
        state.PauseTiming();
        if (speicher.objektanzahl != zeichnungsgroesse + auswahlgroesse)
            state.SkipWithError("wrong number of copies");
        undoausfuehren();
        undoschrittanlegen(); // purges the undone copies
        state.ResumeTiming();
    }
    state.counters["Kopien/s"] = benchmark::Counter(double(state.iterations()) * auswahlgroesse,
                                                    benchmark::Counter::kIsRate);
    zeichnungleeren();
    speicher = TObjektspeicher{};
}
BENCHMARK(BM_Duplizieren)->Unit(benchmark::kMillisecond);

} // namespace

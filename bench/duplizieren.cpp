// Duplication: 100,000 selected lines (every 10th entry) of a drawing of
// 1,000,000 lines, in its own undo step as the callers open it. Between the
// runs the copies are undone and purged by the next step.
#include <benchmark/benchmark.h>

#include "kernel/duplizieren.h"
#include "kernel/entfernen.h"
#include "kernel/global.h"
#include "kernel/objektspeicher.h"
#include "kernel/undo.h"

namespace {

constexpr int32_t zeichnungsgroesse = 1000000;
constexpr int32_t auswahlgroesse = 100000;

void zeichnunganlegen()
{
    speicher = TObjektspeicher{};
    global = TGlobal{};
    global.undotiefe = 50;
    global.zoomfaktor = 1.0;
    systemkerninitialisieren();
    undoschrittanlegen();
    for (int32_t i = 1; i <= zeichnungsgroesse; ++i) {
        const int32_t slot = freienplatzsuchen(Recordart::linie, true);
        eintrageinfuegen(1, slot, true);
        tliniendaten &linie = recordanlegen<tliniendaten>(slot);
        linie.x1 = i;
        linie.x2 = i + 1;
        erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
        tauschschrittsetzen(speicher.objektanzahl, 0);
    }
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

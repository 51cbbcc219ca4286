// Drawing order: 100,000 selected entries (every 10th) of a drawing of
// 1,000,000 lines brought to the front, and to the back again, and grouped.
#include <benchmark/benchmark.h>

#include "linienzeichnung.h"

#include "kernel/speicher/global.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/objektspeicher.h"

namespace {

constexpr int32_t zeichnungsgroesse = 1000000;

void zeichnunganlegen()
{
    linienzeichnunganlegen(zeichnungsgroesse, [](int32_t k, tliniendaten &linie) { linie.x1 = k + 1; });
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
        speicher.objektmarkiert[p] = p % 10 == 0 ? 1 : 0;
}

// Each round is two full passes: the selection goes from spread or leading
// positions to the end, then back to the start.
void BM_NachVorneUndHinten(benchmark::State &zustand)
{
    zeichnunganlegen();
    for (auto _ : zustand) {
        auswahlnachvornebringen();
        auswahlnachhintenbringen();
        benchmark::DoNotOptimize(speicher.objekttyp[1]);
    }
}
BENCHMARK(BM_NachVorneUndHinten)->Unit(benchmark::kMillisecond);

void BM_Gruppieren(benchmark::State &zustand)
{
    for (auto _ : zustand) {
        zustand.PauseTiming();
        zeichnunganlegen();
        zustand.ResumeTiming();
        auswahlgruppieren();
        benchmark::DoNotOptimize(speicher.objektanzahl);
    }
}
BENCHMARK(BM_Gruppieren)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

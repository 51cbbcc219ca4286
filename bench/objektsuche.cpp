// The arrow tool's pick in a drawing of 1,000,000 short lines: once with the
// cursor over one line, once over empty space; and liniesuchen, which the
// construction tools call on every mouse move.
#include <benchmark/benchmark.h>

#include "linienzeichnung.h"

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/auswahl/objektsuche.h"

namespace {

constexpr int32_t linienanzahl = 1000000;

// 1000 × 1000 lines of 5 units on a 10-unit grid, all live and selectable
// on the active layer and sub-layer.
void zeichnungaufbauen()
{
    objektsuche = TObjektsuche{};
    linienzeichnunganlegen(linienanzahl, [](int32_t k, tliniendaten &l) {
        l.x1 = (k % 1000) * 10.0;
        l.y1 = (k / 1000) * 10.0;
        l.x2 = l.x1 + 5.0;
        l.y2 = l.y1;
    });
    global.fangradius = 5;
    global.funktion = 100;
    global.auswahlaktivefolie = 1;
    global.liniensichtbar = 1;
}

struct Zeichnung
{
    Zeichnung()
    {
        if (speicher.objektanzahl != linienanzahl)
            zeichnungaufbauen();
    }
};

void BM_ObjektsuchenUeberLinie(benchmark::State &state)
{
    Zeichnung z;
    int32_t gefunden = 0;
    for (auto _ : state) {
        // Cursor 2 px above the line at row 500, column 500.
        objektsuchen(5002, 4998, gefunden);
        benchmark::DoNotOptimize(gefunden);
    }
    state.counters["gefunden"] = gefunden;
}
BENCHMARK(BM_ObjektsuchenUeberLinie)->Unit(benchmark::kMillisecond);

void BM_ObjektsuchenLeererBereich(benchmark::State &state)
{
    Zeichnung z;
    int32_t gefunden = 0;
    for (auto _ : state) {
        objektsuchen(50000, 50000, gefunden);
        benchmark::DoNotOptimize(gefunden);
    }
    state.counters["gefunden"] = gefunden;
}
BENCHMARK(BM_ObjektsuchenLeererBereich)->Unit(benchmark::kMillisecond);

void BM_LiniesuchenUeberLinie(benchmark::State &state)
{
    Zeichnung z;
    int32_t gefunden = 0;
    for (auto _ : state) {
        liniesuchen(5002, 4998, 0, gefunden);
        benchmark::DoNotOptimize(gefunden);
    }
    state.counters["gefunden"] = gefunden;
}
BENCHMARK(BM_LiniesuchenUeberLinie)->Unit(benchmark::kMillisecond);

} // namespace

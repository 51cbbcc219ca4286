// Plane geometry on a large outline: the point-in-area test and the polygon
// clipper on a 30,000-point zigzag that crosses the clip rectangle again and
// again, plus the line intersection and the direction angle in bulk.
#include <benchmark/benchmark.h>

#include <cmath>

#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/konstruktion/zuschneiden.h"

namespace {

constexpr int32_t umrisspunkte = 30000;

// A band of teeth 0..3000 wide whose points alternate between y = 0 and
// y = 10, closed by a base at y = -20 and the repeated first point.
int32_t zickzacksetzen()
{
    const int32_t zaehne = umrisspunkte - 3;
    for (int32_t i = 1; i <= zaehne; ++i) {
        speicher.punktex[i] = i * 0.1;
        speicher.punktey[i] = i % 2 ? 0.0 : 10.0;
    }
    speicher.punktex[zaehne + 1] = zaehne * 0.1;
    speicher.punktey[zaehne + 1] = -20.0;
    speicher.punktex[zaehne + 2] = 0.1;
    speicher.punktey[zaehne + 2] = -20.0;
    speicher.punktex[zaehne + 3] = speicher.punktex[1];
    speicher.punktey[zaehne + 3] = speicher.punktey[1];
    speicher.punktanzahl = umrisspunkte;
    return umrisspunkte;
}

// 100 test points spread over the band and its surroundings.
void BM_PunktInFlaecheZickzack(benchmark::State &state)
{
    const int32_t n = zickzacksetzen();
    int treffer = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            treffer += punktinflaechepruefen(n, 13.7 + i * 29.9, -25.0 + (i % 10) * 4.03);
        benchmark::DoNotOptimize(treffer);
    }
    state.SetItemsProcessed(state.iterations() * 100);
    speicher = TObjektspeicher{};
}
BENCHMARK(BM_PunktInFlaecheZickzack)->Unit(benchmark::kMillisecond);

// The clip rectangle covers a third of the teeth and cuts each of them twice.
void BM_PolygonZuschneidenZickzack(benchmark::State &state)
{
    int32_t anzahl = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int32_t n = zickzacksetzen();
        state.ResumeTiming();
        polygonzuschneiden(n, anzahl, 1000.0, 2.0, 2000.0, 8.0);
        benchmark::DoNotOptimize(anzahl);
    }
    state.counters["punkte"] = anzahl;
    state.SetItemsProcessed(state.iterations() * umrisspunkte);
    speicher = TObjektspeicher{};
}
BENCHMARK(BM_PolygonZuschneidenZickzack)->Unit(benchmark::kMillisecond);

void BM_SchnittpunkteUndWinkel(benchmark::State &state)
{
    double summe = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            Punkt s;
            if (schnittpunktberechnen({0, double(i)}, {100, i * 0.5}, {3, -7}, {40.0 + i, 900}, s))
                summe += s.x + s.y;
            float w = 0;
            richtungswinkelberechnen(0, 0, s.x, s.y, w);
            summe += w;
        }
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SchnittpunkteUndWinkel)->Unit(benchmark::kMicrosecond);

} // namespace

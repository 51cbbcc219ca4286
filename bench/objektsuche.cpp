// The arrow tool's pick in a drawing of 1,000,000 short lines: once with the
// cursor over one line, once over empty space; and liniesuchen, which the
// construction tools call on every mouse move. The pick again with the
// spatial index switched off, and the index's full build with its memory.
// The pick at a new place each time, as the user clicks, beside the bare
// query of the index for the same places: what the pick costs over the
// lookup of its candidates when little of the drawing is in the caches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "linienzeichnung.h"

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/speicher/raumindex.h"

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
BENCHMARK(BM_ObjektsuchenUeberLinie)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_ObjektsuchenLeererBereich)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_LiniesuchenUeberLinie)->Unit(benchmark::kMicrosecond);

// 4096 places over lines spread across the whole drawing, each 2 px above
// the start of its line; a pick at each in turn finds mostly new cells and
// records, as clicks of the user do.
struct Ort
{
    int32_t x, y;
};
const std::vector<Ort> &verstreuteorte()
{
    static const std::vector<Ort> orte = [] {
        std::vector<Ort> o;
        uint32_t z = 4711;
        for (int k = 0; k < 4096; ++k) {
            z = z * 1664525u + 1013904223u;
            const int32_t spalte = 1 + int32_t((z >> 8) % 998);
            z = z * 1664525u + 1013904223u;
            const int32_t zeile = 1 + int32_t((z >> 8) % 998);
            o.push_back({spalte * 10 + 2, zeile * 10 - 2});
        }
        return o;
    }();
    return orte;
}

void BM_ObjektsuchenVerstreut(benchmark::State &state)
{
    Zeichnung z;
    const std::vector<Ort> &orte = verstreuteorte();
    std::size_t k = 0;
    int64_t treffer = 0;
    for (auto _ : state) {
        const Ort o = orte[k++ & 4095];
        int32_t gefunden = 0;
        objektsuchen(o.x, o.y, gefunden);
        // The pick toggles the selection of what it found: back, so that
        // every round meets the same drawing.
        if (gefunden > 0) {
            auswahlsetzen(gefunden, 0);
            ++treffer;
        }
        benchmark::DoNotOptimize(gefunden);
    }
    state.counters["Trefferanteil"] = double(treffer) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_ObjektsuchenVerstreut)->Unit(benchmark::kMicrosecond);

// The index's candidates for the reach of the pick at the same places.
void BM_RaumindexAbfrageVerstreut(benchmark::State &state)
{
    Zeichnung z;
    const std::vector<Ort> &orte = verstreuteorte();
    const double rand = (global.fangradius + 4.0) * global.zoomfaktor;
    std::vector<int32_t> kandidaten;
    std::size_t k = 0;
    int64_t anzahl = 0;
    for (auto _ : state) {
        const Ort o = orte[k++ & 4095];
        raumindexkandidaten({o.x - rand, o.y - rand, o.x + rand, o.y + rand}, 1, speicher.objektanzahl, kandidaten);
        anzahl += int64_t(kandidaten.size());
        benchmark::DoNotOptimize(kandidaten.data());
    }
    state.counters["Kandidaten"] = double(anzahl) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_RaumindexAbfrageVerstreut)->Unit(benchmark::kMicrosecond);

// The full build of the spatial index over the 1,000,000 lines, as the
// first query after a load or after entries changed positions makes it;
// its memory in MB as a counter.
void BM_RaumindexAufbau(benchmark::State &state)
{
    Zeichnung z;
    std::vector<int32_t> kandidaten;
    for (auto _ : state) {
        raumindexneuaufbauen();
        raumindexkandidaten({0, 0, 1, 1}, 1, speicher.objektanzahl, kandidaten);
    }
    const TRaumindex &r = raumindex;
    const double bytes = double(raumindexbytes());
    state.counters["MB"] = bytes / 1e6;
    state.counters["Zellen"] = double(r.spalten) * r.zeilen;
}
BENCHMARK(BM_RaumindexAufbau)->Unit(benchmark::kMillisecond);

// What a fitted redraw adds after a load or after entries changed positions:
// the pass over the store for the extent of the lines, which lets it walk
// everything without building the index.
void BM_RaumindexUmriss(benchmark::State &state)
{
    Zeichnung z;
    std::vector<int32_t> kandidaten;
    const int64_t aufbauten = raumindex.aufbauten;
    for (auto _ : state) {
        raumindexneuaufbauen();
        raumindexkandidaten({-100, -100, 11000, 11000}, 1, speicher.objektanzahl, kandidaten);
    }
    state.counters["Aufbauten"] = double(raumindex.aufbauten - aufbauten);
}
BENCHMARK(BM_RaumindexUmriss)->Unit(benchmark::kMillisecond);

// The pick over the line with the index switched off: the full walk.
void BM_ObjektsuchenOhneIndex(benchmark::State &state)
{
    Zeichnung z;
    raumindex.aus = true;
    int32_t gefunden = 0;
    for (auto _ : state) {
        objektsuchen(5002, 4998, gefunden);
        benchmark::DoNotOptimize(gefunden);
    }
    raumindex.aus = false;
    state.counters["gefunden"] = gefunden;
}
BENCHMARK(BM_ObjektsuchenOhneIndex)->Unit(benchmark::kMillisecond);

} // namespace

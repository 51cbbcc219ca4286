// The arrow tool's pick in a drawing of 1,000,000 short lines: once with the
// cursor over one line, once over empty space; and liniesuchen, which the
// construction tools call on every mouse move. The pick again with the
// spatial index switched off, and the index's full build with its memory.
// The pick at a new place each time, as the user clicks, beside the bare
// query of the index for the same places: what the pick costs over the
// lookup of its candidates when little of the drawing is in the caches.
// The same in dense drawings of 100,000 to 1,000,000 random lines, where the
// candidates in reach of a pick grow with the drawing.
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

// Which drawing the store holds: 0 none, 1 the grid of lines, else the
// number of random lines.
int32_t gebautezeichnung = 0;

void pickzustandsetzen()
{
    global.fangradius = 5;
    global.funktion = 100;
    global.auswahlaktivefolie = 1;
    global.liniensichtbar = 1;
}

// 1000 × 1000 lines of 5 units on a 10-unit grid, all live and selectable
// on the active layer and sub-layer.
void zeichnungaufbauen()
{
    gebautezeichnung = 1;
    objektsuche = TObjektsuche{};
    raumindex.zuruecksetzen();
    linienzeichnunganlegen(linienanzahl, [](int32_t k, tliniendaten &l) {
        l.x1 = (k % 1000) * 10.0;
        l.y1 = (k / 1000) * 10.0;
        l.x2 = l.x1 + 5.0;
        l.y2 = l.y1;
    });
    pickzustandsetzen();
}

struct Zeichnung
{
    Zeichnung()
    {
        if (gebautezeichnung != 1)
            zeichnungaufbauen();
    }
};

uint32_t zufall(uint32_t &z)
{
    z = z * 1664525u + 1013904223u;
    return z >> 8;
}

// n random lines over a 1000 × 1000 field: whole-unit start points, each
// end up to 20 units away on either axis (lines up to 28 units long).
void dichtezeichnungaufbauen(int32_t n)
{
    if (gebautezeichnung == n)
        return;
    gebautezeichnung = n;
    objektsuche = TObjektsuche{};
    raumindex.zuruecksetzen();
    uint32_t z = 2024;
    linienzeichnunganlegen(n, [&z](int32_t, tliniendaten &l) {
        l.x1 = zufall(z) % 1000;
        l.y1 = zufall(z) % 1000;
        l.x2 = l.x1 + double(int32_t(zufall(z) % 41) - 20);
        l.y2 = l.y1 + double(int32_t(zufall(z) % 41) - 20);
    });
    pickzustandsetzen();
}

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

// 4096 random pixels over the dense field.
const std::vector<Ort> &dichteorte()
{
    static const std::vector<Ort> orte = [] {
        std::vector<Ort> o;
        uint32_t z = 99;
        for (int k = 0; k < 4096; ++k) {
            const int32_t x = int32_t(zufall(z) % 1000);
            o.push_back({x, int32_t(zufall(z) % 1000)});
        }
        return o;
    }();
    return orte;
}

// The pick at 4096 random places of a dense drawing of range(0) lines; the
// counters give the index's candidates in reach and the hits per pick.
void BM_ObjektsuchenDicht(benchmark::State &state)
{
    dichtezeichnungaufbauen(int32_t(state.range(0)));
    const std::vector<Ort> &orte = dichteorte();
    const double rand = (global.fangradius + 4.0) * global.zoomfaktor;
    std::vector<int32_t> kandidaten;
    int64_t anzahl = 0, treffer = 0;
    for (const Ort o : orte) {
        raumindexkandidaten({o.x - rand, o.y - rand, o.x + rand, o.y + rand}, 1, speicher.objektanzahl, kandidaten);
        anzahl += int64_t(kandidaten.size());
    }
    std::size_t k = 0;
    for (auto _ : state) {
        const Ort o = orte[k++ & 4095];
        int32_t gefunden = 0;
        objektsuchen(o.x, o.y, gefunden);
        treffer += objektsuche.trefferanzahl - 1;
        // Back to the drawing every round meets.
        if (gefunden > 0)
            auswahlsetzen(gefunden, 0);
        benchmark::DoNotOptimize(gefunden);
    }
    state.counters["Kandidaten"] = double(anzahl) / double(orte.size());
    state.counters["Treffer"] = double(treffer) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_ObjektsuchenDicht)->Arg(100000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The pick at one place of the dense drawing, again and again: what it
// costs with its data in the caches.
void BM_ObjektsuchenDichtWarm(benchmark::State &state)
{
    dichtezeichnungaufbauen(int32_t(state.range(0)));
    const Ort o = dichteorte()[7];
    for (auto _ : state) {
        int32_t gefunden = 0;
        objektsuchen(o.x, o.y, gefunden);
        if (gefunden > 0)
            auswahlsetzen(gefunden, 0);
        benchmark::DoNotOptimize(gefunden);
    }
    state.counters["Treffer"] = objektsuche.trefferanzahl - 1;
}
BENCHMARK(BM_ObjektsuchenDichtWarm)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The nearest line, as the construction tools ask on every mouse move, at
// the same places.
void BM_LiniesuchenDicht(benchmark::State &state)
{
    dichtezeichnungaufbauen(int32_t(state.range(0)));
    const std::vector<Ort> &orte = dichteorte();
    std::size_t k = 0;
    for (auto _ : state) {
        const Ort o = orte[k++ & 4095];
        int32_t gefunden = 0;
        liniesuchen(o.x, o.y, 0, gefunden);
        benchmark::DoNotOptimize(gefunden);
    }
}
BENCHMARK(BM_LiniesuchenDicht)->Arg(100000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The bare query of the index for the pick's reach at the same places.
void BM_RaumindexAbfrageDicht(benchmark::State &state)
{
    dichtezeichnungaufbauen(int32_t(state.range(0)));
    const std::vector<Ort> &orte = dichteorte();
    const double rand = (global.fangradius + 4.0) * global.zoomfaktor;
    std::vector<int32_t> kandidaten;
    std::size_t k = 0;
    for (auto _ : state) {
        const Ort o = orte[k++ & 4095];
        raumindexkandidaten({o.x - rand, o.y - rand, o.x + rand, o.y + rand}, 1, speicher.objektanzahl, kandidaten);
        benchmark::DoNotOptimize(kandidaten.data());
    }
}
BENCHMARK(BM_RaumindexAbfrageDicht)->Arg(100000)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The index's candidates for the pick's own segment test at the same places
// (range(1) 1: always at the first place, with its data in the caches):
// what the pick walks.
void BM_RaumindexPickabfrageDicht(benchmark::State &state)
{
    dichtezeichnungaufbauen(int32_t(state.range(0)));
    const std::vector<Ort> &orte = dichteorte();
    std::vector<int32_t> kandidaten;
    auto abfragen = [&kandidaten](const Ort o) {
        Pickreichweite w;
        w.x = o.x * global.zoomfaktor;
        w.y = o.y * global.zoomfaktor;
        w.pixel = global.zoomfaktor;
        w.radius = global.fangradius;
        raumindexpickkandidaten(w, 1, speicher.objektanzahl, kandidaten);
    };
    int64_t anzahl = 0;
    for (const Ort o : orte) {
        abfragen(o);
        anzahl += int64_t(kandidaten.size());
    }
    std::size_t k = 0;
    const std::size_t maske = state.range(1) ? 0 : 4095;
    for (auto _ : state) {
        abfragen(orte[k++ & maske]);
        benchmark::DoNotOptimize(kandidaten.data());
    }
    state.counters["Kandidaten"] = double(anzahl) / double(orte.size());
}
BENCHMARK(BM_RaumindexPickabfrageDicht)->Args({100000, 0})->Args({300000, 0})->Args({1000000, 0})->Args({1000000, 1})->Unit(benchmark::kMicrosecond);

// The index's build over the dense million lines and its bytes per line.
void BM_RaumindexAufbauDicht(benchmark::State &state)
{
    dichtezeichnungaufbauen(linienanzahl);
    std::vector<int32_t> kandidaten;
    for (auto _ : state) {
        raumindexneuaufbauen();
        raumindexkandidaten({0, 0, 1, 1}, 1, speicher.objektanzahl, kandidaten);
    }
    state.counters["BytesJeLinie"] = double(raumindexbytes()) / double(linienanzahl);
}
BENCHMARK(BM_RaumindexAufbauDicht)->Unit(benchmark::kMillisecond);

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

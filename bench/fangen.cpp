// One snap at the pointer in a drawing of 1,000,000 random short lines, on a
// 1920 x 1080 view: once with the whole 10 x 10 m working area fitted into
// the view, once zoomed in to 0.1 drawing units per pixel; with the usual
// kinds (end points, midpoints, edges, line crossings) and with all nine.
// A snap runs on every pointer move, so it has to stay well inside a frame.
// The zoomed-in snap also with the spatial index switched off.
#include <benchmark/benchmark.h>

#include "bildaufbauzeichnung.h"
#include "linienzeichnung.h"

#include "input/fangen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/uhr.h"

namespace {

constexpr int32_t linienanzahl = 1000000;

void zeichnungaufbauen()
{
    uint32_t z = 12345;
    linienzeichnunganlegen(linienanzahl, [&](int32_t, tliniendaten &l) {
        l.x1 = bildaufbauzufall(z) % 10000000 / 1000.0;
        l.y1 = bildaufbauzufall(z) % 10000000 / 1000.0;
        l.x2 = l.x1 + (double(bildaufbauzufall(z) % 40000) - 20000) / 1000.0;
        l.y2 = l.y1 + (double(bildaufbauzufall(z) % 40000) - 20000) / 1000.0;
    });
    global.liniensichtbar = 1;
    global.fangradius = 5;
    global.funktion = 1;
    global.ersterpunkt = 1;
    global.zeichenflaechenbreite = bildaufbaubreite;
    global.zeichenflaechenhoehe = bildaufbauhoehe;
    global.cursorx = global.cursory = -100000;
    global.nullpunktx = global.nullpunkty = -100000;
}

struct Zeichnung
{
    Zeichnung()
    {
        if (speicher.objektanzahl != linienanzahl)
            zeichnungaufbauen();
    }
};

void artenwaehlen(bool alle)
{
    auto &arten = zeichenhilfeneinstellungen.fangenbuttonsunten;
    arten.fill(alle ? 1 : 0);
    for (const tfangart art : {fangendpunkte, fangmittelpunkte, fangkanten, fanglinienschnitt})
        arten[art] = 1;
}

// The view: zoom (drawing units per pixel) and the drawing point under the
// pointer in the middle of the view.
void fangenmessen(benchmark::State &state, double zoom)
{
    Zeichnung zeichnung;
    artenwaehlen(state.range(0) == 1);
    global.zoomfaktor = zoom;
    speicher.ursprungx = static_cast<int32_t>(5000 - 960 * zoom);
    speicher.ursprungy = static_cast<int32_t>(5000 - 540 * zoom);
    // The pointer stands still, so no search gives up early.
    const Fangquellen quellen(laufzeitms, [] { return QPoint(960, 540); });
    double x = 0, y = 0;
    for (auto _ : state) {
        fangpunktsuchen(960, 540, x, y);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    state.counters["kandidaten"] = double(fangkandidaten().size());
    state.counters["gefunden"] = fang.fanggefunden;
}

void BM_FangenEingepasst(benchmark::State &state) { fangenmessen(state, 10000.0 / bildaufbauhoehe); }
BENCHMARK(BM_FangenEingepasst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FangenVergroessert(benchmark::State &state) { fangenmessen(state, 0.1); }
BENCHMARK(BM_FangenVergroessert)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The zoomed-in snap with the usual kinds and the spatial index switched off.
void BM_FangenVergroessertOhneIndex(benchmark::State &state)
{
    raumindex.aus = true;
    fangenmessen(state, 0.1);
    raumindex.aus = false;
}
BENCHMARK(BM_FangenVergroessertOhneIndex)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

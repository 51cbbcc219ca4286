// Selection by area: the window selection over a drawing of 1,000,000 lines
// on a 1000 x 1000 grid of short diagonals, the frame covering about 10 % of
// them; and the crossing selection over the same drawing.
#include <benchmark/benchmark.h>

#include "linienzeichnung.h"

#include "kernel/auswahl/bereichsauswahl.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"

namespace {

constexpr int32_t linienanzahl = 1000000;

// The drawing: line k runs from (x, y) to (x + 5, y + 5) with x = 10 (k mod
// 1000), y = 10 (k div 1000); every line selectable on layer 1, sub-layer 1.
void zeichnungaufbauen()
{
    linienzeichnunganlegen(linienanzahl, [](int32_t k, tliniendaten &l) {
        l.x1 = 10.0 * (k % 1000);
        l.y1 = 10.0 * (k / 1000);
        l.x2 = l.x1 + 5;
        l.y2 = l.y1 + 5;
    });
    global.auswahlaktivefolie = 1;
    global.liniensichtbar = 1;
}

void auswahlbytesleeren()
{
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        speicher.objektmarkiert[i] = speicher.objektmarke[i] = 0;
}

// A frame over 316 x 316 of the 1000 x 1000 grid cells: about 10 % of the lines.
constexpr double rahmenlinks = 2000, rahmenoben = 2000, rahmenrechts = 5160, rahmenunten = 5160;

void BM_Fensterauswahl(benchmark::State &state)
{
    zeichnungaufbauen();
    for (auto _ : state) {
        state.PauseTiming();
        auswahlbytesleeren();
        state.ResumeTiming();
        rahmenauswaehlen(rahmenlinks, rahmenoben, rahmenrechts, rahmenunten);
    }
    int64_t gewaehlt = 0;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        gewaehlt += speicher.objektmarkiert[i];
    state.counters["gewaehlt"] = double(gewaehlt);
    state.SetItemsProcessed(state.iterations() * linienanzahl);
    speicher = TObjektspeicher{};
    global = TGlobal{};
}
BENCHMARK(BM_Fensterauswahl)->Unit(benchmark::kMillisecond);

void BM_Schnittauswahl(benchmark::State &state)
{
    zeichnungaufbauen();
    for (auto _ : state) {
        state.PauseTiming();
        auswahlbytesleeren();
        state.ResumeTiming();
        rahmenschnittauswaehlen(rahmenlinks, rahmenoben, rahmenrechts, rahmenunten);
    }
    state.SetItemsProcessed(state.iterations() * linienanzahl);
    speicher = TObjektspeicher{};
    global = TGlobal{};
}
BENCHMARK(BM_Schnittauswahl)->Unit(benchmark::kMillisecond);

} // namespace

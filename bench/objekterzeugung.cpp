// Object creation: a drawing of 1,000,000 lines made through the line
// creator, as a plan load makes it; reports the memory per entry.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"

namespace {

std::size_t belegterspeicher()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_LinienErzeugen(benchmark::State &state)
{
    const int64_t anzahl = state.range(0);
    global = TGlobal{};
    global.zoomfaktor = 0.25;
    global.linienstil = 1;
    global.stift = 2;
    global.aktivefolie = 1;
    global.aktiverplanteil = 1;
    double bytesjeeintrag = 0;
    for (auto _ : state) {
        state.PauseTiming();
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        const std::size_t vorher = belegterspeicher();
        state.ResumeTiming();
        for (int64_t i = 0; i < anzahl; ++i) {
            const double x = double(i % 1000);
            const int32_t p = linieerzeugen(0x000000FF, 0, x, double(i / 1000), x + 10, double(i / 1000) + 5, 0);
            erstellschrittsetzen(p, speicher.undoschritt);
            tauschschrittsetzen(p, 0);
        }
        benchmark::DoNotOptimize(speicher.objektanzahl);
        state.PauseTiming();
        bytesjeeintrag = double(belegterspeicher() - vorher) / double(anzahl);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
    // Growth beyond what the empty store already holds, per entry: the
    // record of 72 bytes (plus heap overhead), its pointer and 15 bytes of
    // per-entry arrays, and the capacity not yet used by the last growth.
    state.counters["Bytes/Eintrag"] = bytesjeeintrag;
    state.counters["sizeof(tliniendaten)"] = double(sizeof(tliniendaten));
    speicher = TObjektspeicher{};
    global = TGlobal{};
}
BENCHMARK(BM_LinienErzeugen)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

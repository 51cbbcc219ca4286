// The main window's command-state refresh, which runs every 100 ms while the
// program is idle: its scan over the drawing decides which per-kind menu
// entries are enabled, so its cost on a large drawing is what the user feels
// as a sluggish window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "linienzeichnung.h"
#include "shell/fenster.h"

namespace {

void BM_Befehlszustandaktualisieren(benchmark::State &state)
{
    static QTemporaryDir einstellungen;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", einstellungen.path().toLocal8Bit());
    static int argc = 1;
    static char name[] = "bench_befehlszustand";
    static char *argv[] = {name, nullptr};
    static QApplication anwendung(argc, argv);

    TFenster fenster;
    linienzeichnunganlegen(static_cast<int32_t>(state.range(0)), [](int32_t k, tliniendaten &linie) {
        linie.x1 = k % 1000;
        linie.y1 = k / 1000;
        linie.x2 = linie.x1 + 5;
        linie.y2 = linie.y1;
    });
    global.liniensichtbar = 1;
    for (auto _ : state)
        fenster.Timer6Timer();
    state.counters["Objekte"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_Befehlszustandaktualisieren)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

// The main window's command-state refresh, which runs every 100 ms while the
// program is idle: its scan over the drawing decides which per-kind menu
// entries are enabled, so its cost on a large drawing is what the user feels
// as a sluggish window. Measured idle (nothing changed between ticks), idle
// with a selection, and with one selection change before every tick; and the
// kept kinds of the drawing alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "kernel/auswahl/artenbestand.h"
#include "kernel/speicher/objektspeicher.h"
#include "linienzeichnung.h"
#include "shell/fenster/fenster.h"

namespace {

void anwendunganlegen()
{
    static QTemporaryDir einstellungen;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", einstellungen.path().toLocal8Bit());
    static int argc = 1;
    static char name[] = "bench_befehlszustand";
    static char *argv[] = {name, nullptr};
    static QApplication anwendung(argc, argv);
}

// The lines of the benchmark drawing; every tenth selected when asked.
void zeichnunganlegen(int32_t anzahl, bool mitauswahl)
{
    linienzeichnunganlegen(anzahl, [](int32_t k, tliniendaten &linie) {
        linie.x1 = k % 1000;
        linie.y1 = k / 1000;
        linie.x2 = linie.x1 + 5;
        linie.y2 = linie.y1;
    });
    global.liniensichtbar = 1;
    if (mitauswahl) {
        for (int32_t i = 1; i <= speicher.objektanzahl; i += 10)
            auswahlsetzen(i, 1);
        speicher.auswahlvorhanden = 1;
    }
}

// Ticks of the refresh with nothing changed between them.
void leerlauf(benchmark::State &state, bool mitauswahl)
{
    anwendunganlegen();
    TFenster fenster;
    zeichnunganlegen(static_cast<int32_t>(state.range(0)), mitauswahl);
    for (auto _ : state)
        fenster.Timer6Timer();
    state.counters["Objekte"] = static_cast<double>(state.range(0));
}

void BM_Befehlszustandaktualisieren(benchmark::State &state) { leerlauf(state, false); }
BENCHMARK(BM_Befehlszustandaktualisieren)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_Befehlszustandmitauswahl(benchmark::State &state) { leerlauf(state, true); }
BENCHMARK(BM_Befehlszustandmitauswahl)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// One entry's selection toggled before each tick: the refresh after an edit.
void BM_Befehlszustandnachauswahlwechsel(benchmark::State &state)
{
    anwendunganlegen();
    TFenster fenster;
    zeichnunganlegen(static_cast<int32_t>(state.range(0)), true);
    const int32_t mitte = speicher.objektanzahl / 2;
    for (auto _ : state) {
        auswahlsetzen(mitte, auswahllesen(mitte) == 1 ? 0 : 1);
        fenster.Timer6Timer();
    }
    state.counters["Objekte"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_Befehlszustandnachauswahlwechsel)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The kinds the drawing shows, asked with nothing changed: the part of the
// tick that depends on the drawing's size.
void BM_Artenbestandleerlauf(benchmark::State &state)
{
    zeichnunganlegen(static_cast<int32_t>(state.range(0)), state.range(1) != 0);
    artenbestand();
    for (auto _ : state)
        benchmark::DoNotOptimize(artenbestand());
    state.counters["Objekte"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_Artenbestandleerlauf)->Args({100000, 0})->Args({1000000, 1})->Unit(benchmark::kMicrosecond);

} // namespace

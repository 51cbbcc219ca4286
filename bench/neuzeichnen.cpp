// The main window's full redraw of a 1920 x 1080 surface showing 100,000
// lines spread over a 1000 x 600 mm area: background, renderer into the back
// buffer, copy onto the surface and the selection overlays. Once with the
// whole drawing fitted into the surface, once zoomed into a small corner,
// where almost every line is culled. And 1,000,000 lines zoomed in so far
// that under 1 % is in view, with the spatial index and without.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <vector>

#include "linienzeichnung.h"
#include "shell/fenster.h"
#include "shell/shellzustand.h"
#include "shell/zeichenflaeche.h"
#include "kernel/speicher/raumindex.h"

namespace {

// The one application object of both benchmarks (Qt allows only one), with
// settings in a folder of its own.
void anwendungstarten()
{
    static QTemporaryDir einstellungen;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", einstellungen.path().toLocal8Bit());
    static int argc = 1;
    static char name[] = "bench_neuzeichnen";
    static char *argv[] = {name, nullptr};
    static QApplication anwendung(argc, argv);
}

void BM_Figurzeichnen(benchmark::State &state)
{
    anwendungstarten();

    TFenster fenster;
    fenster.Zeichenflaeche->setFixedSize(1920, 1080);
    uint32_t z = 12345;
    linienzeichnunganlegen(100000, [&z](int32_t, tliniendaten &linie) {
        const auto zufall = [&z](uint32_t bereich) {
            z = z * 1664525u + 1013904223u;
            return static_cast<double>((z >> 8) % bereich);
        };
        linie.x1 = zufall(1000);
        linie.y1 = zufall(600);
        linie.x2 = linie.x1 + zufall(40) - 20;
        linie.y2 = linie.y1 + zufall(40) - 20;
    });
    global.liniensichtbar = 1;
    global.massstab = 100;
    shell.schnellerrefresh = 1;
    const bool eingepasst = state.range(0) == 0;
    // Fitted: 1000 mm over 1920 pixels; zoomed: 0.05 mm per pixel near one corner.
    global.zoomfaktor = eingepasst ? 1000.0 / 1900.0 : 0.05;
    speicher.ursprungx = eingepasst ? -10 : 100;
    speicher.ursprungy = eingepasst ? -10 : 100;
    for (auto _ : state)
        fenster.Figurzeichnen();
    state.SetLabel(eingepasst ? "eingepasst" : "vergroessert");
    state.counters["Objekte"] = 100000;
}
BENCHMARK(BM_Figurzeichnen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 1,000,000 lines over the same area, zoomed to 0.05 mm per pixel onto its
// middle: under 1 % of the drawing is in view. Argument 0 with the spatial
// index, 1 with it switched off (every entry walked).
void BM_FigurzeichnenMillionVergroessert(benchmark::State &state)
{
    anwendungstarten();

    TFenster fenster;
    fenster.Zeichenflaeche->setFixedSize(1920, 1080);
    uint32_t z = 12345;
    linienzeichnunganlegen(1000000, [&z](int32_t, tliniendaten &linie) {
        const auto zufall = [&z](uint32_t bereich) {
            z = z * 1664525u + 1013904223u;
            return static_cast<double>((z >> 8) % bereich);
        };
        linie.x1 = zufall(1000);
        linie.y1 = zufall(600);
        linie.x2 = linie.x1 + zufall(40) / 10 - 2;
        linie.y2 = linie.y1 + zufall(40) / 10 - 2;
    });
    global.liniensichtbar = 1;
    global.massstab = 100;
    shell.schnellerrefresh = 1;
    global.zoomfaktor = 0.05;
    speicher.ursprungx = 452;
    speicher.ursprungy = 273;
    raumindex.aus = state.range(0) == 1;
    fenster.Figurzeichnen();
    for (auto _ : state)
        fenster.Figurzeichnen();
    raumindex.aus = false;
    std::vector<int32_t> kandidaten;
    raumindexkandidaten({452 - 0.1, 273 - 0.1, 452 + 1922 * 0.05, 273 + 1082 * 0.05}, 1, speicher.objektanzahl,
                        kandidaten);
    state.counters["Kandidaten"] = double(kandidaten.size());
    state.SetLabel(state.range(0) == 1 ? "ohne Index" : "mit Index");
    state.counters["Objekte"] = 1000000;
}
BENCHMARK(BM_FigurzeichnenMillionVergroessert)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

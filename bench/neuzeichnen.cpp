// The main window's full redraw of a 1920 x 1080 surface showing 100,000
// lines spread over a 1000 x 600 mm area: background, renderer into the back
// buffer, copy onto the surface and the selection overlays. Once with the
// whole drawing fitted into the surface, once zoomed into a small corner,
// where almost every line is culled.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "linienzeichnung.h"
#include "shell/fenster.h"
#include "shell/shellzustand.h"
#include "shell/zeichenflaeche.h"

namespace {

void BM_Figurzeichnen(benchmark::State &state)
{
    static QTemporaryDir einstellungen;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", einstellungen.path().toLocal8Bit());
    static int argc = 1;
    static char name[] = "bench_neuzeichnen";
    static char *argv[] = {name, nullptr};
    static QApplication anwendung(argc, argv);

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

} // namespace

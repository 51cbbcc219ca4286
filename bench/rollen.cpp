// Scrolling the main view by one arrow step of the horizontal scroll bar on
// a 1920 x 1080 surface showing 100,000 lines: the change handler re-bases
// the pending points, moves the picture and redraws what it uncovered. This
// is what the user feels when holding the scroll bar's arrow. The second
// argument switches "Optimierter Bildaufbau": 0 renders the whole surface
// for every step, 1 only the uncovered strip.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "files/zeichenhilfeneinstellungen.h"
#include "linienzeichnung.h"
#include "platform/steuerelemente/rollbalken.h"
#include "shell/fenster/fenster.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace {

void BM_Rollschritt(benchmark::State &state)
{
    static QTemporaryDir einstellungen;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", einstellungen.path().toLocal8Bit());
    static int argc = 1;
    static char name[] = "bench_rollen";
    static char *argv[] = {name, nullptr};
    static QApplication anwendung(argc, argv);

    TFenster fenster;
    fenster.show();
    const QSize rand = fenster.size() - fenster.ansicht().Zeichenflaeche->size();
    fenster.resize(rand + QSize(1920, 1080));
    for (int i = 0; i < 100 && fenster.ansicht().Zeichenflaeche->size() != QSize(1920, 1080); ++i)
        QApplication::processEvents();
    if (fenster.ansicht().Zeichenflaeche->size() != QSize(1920, 1080)) {
        state.SkipWithError("Zeichenfläche nicht 1920 x 1080");
        return;
    }
    // Lines 5 units long on a 1000 x 100 grid, all on the surface at 0.5 units per pixel.
    linienzeichnunganlegen(static_cast<int32_t>(state.range(0)), [](int32_t k, tliniendaten &linie) {
        linie.x1 = 100 + k % 1000 * 0.9;
        linie.y1 = 100 + k / 1000 * 4.0;
        linie.x2 = linie.x1 + 5;
        linie.y2 = linie.y1 + 3;
    });
    global.liniensichtbar = 1;
    zeichenhilfeneinstellungen.bildaufbauoptimiert = static_cast<uint8_t>(state.range(1));
    global.zeichnungsbreite = global.zeichnungshoehe = 10000;
    global.zoomfaktor = 0.5;
    speicher.ursprungx = 50;
    speicher.ursprungy = 50;
    fenster.ansicht().rollbalkensetzen();
    TRollbalken &balken = *fenster.ansicht().hscrollbar;
    const int schritt = balken.singleStep();
    int richtung = 1;
    for (auto _ : state) {
        balken.positionsetzen(balken.position() + richtung * schritt);
        richtung = -richtung;
    }
    state.counters["Objekte"] = static_cast<double>(state.range(0));
    state.counters["Schritt"] = schritt;
}
BENCHMARK(BM_Rollschritt)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

} // namespace

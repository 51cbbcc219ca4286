// The main window's full redraw of a 1920 x 1080 surface showing 100,000
// lines spread over a 1000 x 600 mm area: background, renderer into the back
// buffer, copy onto the surface and the selection overlays. Once with the
// whole drawing fitted into the surface, once zoomed into a small corner,
// where almost every line is culled. And 1,000,000 lines fitted (beside it
// the floor of its pixels alone), and zoomed in so far that under 1 % is in
// view, with the spatial index and without.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <vector>

#include "linienzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/flaechenzustand.h"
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

// Lines up to 20 mm long over 1000 x 600 mm, made by a fixed sequence:
// linie(x1, y1, x2, y2) for each in turn.
template <class F> void verstreutelinien(int32_t anzahl, F &&linie)
{
    uint32_t z = 12345;
    const auto zufall = [&z](uint32_t bereich) {
        z = z * 1664525u + 1013904223u;
        return static_cast<double>((z >> 8) % bereich);
    };
    for (int32_t k = 0; k < anzahl; ++k) {
        const double x1 = zufall(1000);
        const double y1 = zufall(600);
        const double x2 = x1 + zufall(40) - 20;
        const double y2 = y1 + zufall(40) - 20;
        linie(x1, y1, x2, y2);
    }
}

void verstreutelinienanlegen(int32_t anzahl)
{
    std::vector<std::array<double, 4>> lagen;
    lagen.reserve(std::size_t(anzahl));
    verstreutelinien(anzahl, [&](double x1, double y1, double x2, double y2) { lagen.push_back({x1, y1, x2, y2}); });
    linienzeichnunganlegen(anzahl, [&lagen](int32_t k, tliniendaten &linie) {
        const std::array<double, 4> &l = lagen[std::size_t(k)];
        linie.x1 = l[0];
        linie.y1 = l[1];
        linie.x2 = l[2];
        linie.y2 = l[3];
    });
}

// The fitted view of the redraws: 1000 mm over 1900 pixels from (-10, -10).
constexpr double eingepasstmassstab = 1000.0 / 1900.0;
constexpr int32_t eingepasstursprung = -10;

// The full redraw of anzahl scattered lines, fitted into the surface or
// zoomed to 0.05 mm per pixel near one corner.
void figurzeichnenmessen(benchmark::State &state, int32_t anzahl, bool eingepasst)
{
    anwendungstarten();

    TFenster fenster;
    fenster.ansicht().Zeichenflaeche->setFixedSize(1920, 1080);
    verstreutelinienanlegen(anzahl);
    global.liniensichtbar = 1;
    global.massstab = 100;
    flaeche.schnellerrefresh = 1;
    // Fitted: 1000 mm over 1920 pixels; zoomed: 0.05 mm per pixel near one corner.
    global.zoomfaktor = eingepasst ? eingepasstmassstab : 0.05;
    speicher.ursprungx = eingepasst ? eingepasstursprung : 100;
    speicher.ursprungy = eingepasst ? eingepasstursprung : 100;
    for (auto _ : state)
        fenster.ansicht().Figurzeichnen();
    state.SetLabel(eingepasst ? "eingepasst" : "vergroessert");
    state.counters["Objekte"] = anzahl;
}

void BM_Figurzeichnen(benchmark::State &state)
{
    figurzeichnenmessen(state, 100000, state.range(0) == 0);
}
BENCHMARK(BM_Figurzeichnen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 1,000,000 of the same lines fitted into the surface: every zoom step and
// every scroll without the optimised build-up pays this redraw.
void BM_FigurzeichnenMillionEingepasst(benchmark::State &state)
{
    figurzeichnenmessen(state, 1000000, true);
}
BENCHMARK(BM_FigurzeichnenMillionEingepasst)->Unit(benchmark::kMillisecond);

// The floor of that redraw: the same pixels without the drawing around them,
// the white background and the million lines already in pixels of the
// surface handed to the image canvas in one call.
void BM_MillionLinienNurPixel(benchmark::State &state)
{
    std::vector<Farbstrecke> strecken;
    strecken.reserve(1000000);
    const auto pixel = [](double wert) { return pixelrunden((wert - eingepasstursprung) / eingepasstmassstab); };
    verstreutelinien(1000000, [&](double x1, double y1, double x2, double y2) {
        strecken.push_back({QPoint(pixel(x1), pixel(y1)), QPoint(pixel(x2), pixel(y2)), 0});
    });
    QImage bild(1920, 1080, QImage::Format_RGB32);
    Leinwandbild leinwand(&bild);
    for (auto _ : state) {
        bild.fill(Qt::white);
        leinwand.farbstrecken(strecken);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["Objekte"] = 1000000;
}
BENCHMARK(BM_MillionLinienNurPixel)->Unit(benchmark::kMillisecond);

// 1,000,000 lines over the same area, zoomed to 0.05 mm per pixel onto its
// middle: under 1 % of the drawing is in view. Argument 0 with the spatial
// index, 1 with it switched off (every entry walked).
void BM_FigurzeichnenMillionVergroessert(benchmark::State &state)
{
    anwendungstarten();

    TFenster fenster;
    fenster.ansicht().Zeichenflaeche->setFixedSize(1920, 1080);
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
    flaeche.schnellerrefresh = 1;
    global.zoomfaktor = 0.05;
    speicher.ursprungx = 452;
    speicher.ursprungy = 273;
    raumindex.aus = state.range(0) == 1;
    fenster.ansicht().Figurzeichnen();
    for (auto _ : state)
        fenster.ansicht().Figurzeichnen();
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

// The raster commands on large pictures: the grey filter's pixel pass over a
// 6,000 x 4,000 photo and the whole command with its store, and tracing a
// 2,000 x 2,000 plan scan into lines (analysis, scan, the eight merge passes
// and the transfer of the lines into the drawing).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"
#include "raster/bildfilter.h"
#include "raster/pixelbild.h"
#include "raster/vektorisierung.h"
#include "raster/vektorliste.h"

namespace {

QImage foto(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    uint32_t zustand = 12345;
    for (int y = 0; y < hoehe; ++y) {
        auto *z = reinterpret_cast<uint32_t *>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            zustand = zustand * 1103515245u + 12345u;
            z[x] = 0xFF000000u | (uint32_t(x * 255 / breite) << 16) | (uint32_t(y * 255 / hoehe) << 8) |
                   ((zustand >> 16) & 0xFFu);
        }
    }
    return bild;
}

// Walls as bands, thin lines, hatch strokes in red, on white.
QImage planscan(int seite)
{
    Pixelbild b(seite, seite, weissfarbe);
    const auto band = [&](int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                b.setzen(x, y, schwarzfarbe);
    };
    const auto linie = [&](int x1, int y1, int x2, int y2, uint32_t farbe) {
        const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        for (int k = 0; k <= n; ++k)
            b.setzen(x1 + (x2 - x1) * k / n, y1 + (y2 - y1) * k / n, farbe);
    };
    for (int i = 0; i < 6; ++i) {
        const int o = 100 + i * 300;
        band(o, 100, o + 11, seite - 100);
        band(100, o, seite - 100, o + 11);
    }
    for (int i = 0; i < 40; ++i)
        linie(120 + 45 * i, 140, 160 + 45 * i, 380, rgbfarbe(200, 0, 0));
    for (int i = 0; i < 30; ++i)
        linie(420, 420 + 50 * i, 1800, 440 + 50 * i, schwarzfarbe);
    return b.bild();
}

// The commands show their progress form: an application must exist.
void anwendungstarten()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_raster";
    static char *argv[] = {name, nullptr};
    static QApplication anwendung(argc, argv);
}

int32_t zeichnungmitbild(const QImage &bild)
{
    anwendungstarten();
    programmzustandzuruecksetzen();
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    global.zoomfaktor = 1;
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    bitmaperzeugen(bild, 0, 0, bild.width(), 0, 0, bild.height(), 0);
    erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
    speicher.objektmarkiert[speicher.objektanzahl] = 1;
    speicher.auswahlvorhanden = 1;
    global.gewaehltesbild = speicher.objektanzahl;
    return speicher.objektanzahl;
}

void BM_GraustufenPixel6000x4000(benchmark::State &state)
{
    const QImage quelle = foto(6000, 4000);
    for (auto _ : state) {
        state.PauseTiming();
        Pixelbild bild(quelle.copy());
        state.ResumeTiming();
        graustufenbild(bild);
        benchmark::DoNotOptimize(bild.zeile(0));
    }
}
BENCHMARK(BM_GraustufenPixel6000x4000)->Unit(benchmark::kMillisecond);

// The whole menu command: read, the pass with its progress, the undo step
// and the picture stored as PNG at level 9.
void BM_GraustufenBefehl6000x4000(benchmark::State &state)
{
    const QImage quelle = foto(6000, 4000);
    for (auto _ : state) {
        state.PauseTiming();
        zeichnungmitbild(quelle);
        state.ResumeTiming();
        graustufenumwandeln();
    }
}
BENCHMARK(BM_GraustufenBefehl6000x4000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PlanscanVektorisieren2000(benchmark::State &state)
{
    const QImage plan = planscan(2000);
    int64_t linien = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int32_t vorher = zeichnungmitbild(plan);
        state.ResumeTiming();
        bildvektorisieren();
        linien = speicher.objektanzahl - vorher;
    }
    state.counters["Linien"] = double(linien);
}
BENCHMARK(BM_PlanscanVektorisieren2000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The merge passes alone on the plan scan's runs.
void BM_PlanscanOptimieren2000(benchmark::State &state)
{
    strichbildscannen(Pixelbild(planscan(2000)), nullptr);
    const std::vector<tvektordaten> roh = vektorliste.vektoren;
    for (auto _ : state) {
        std::vector<tvektordaten> liste = roh;
        benchmark::DoNotOptimize(vektorlisteoptimieren(liste));
    }
    state.counters["Vektoren"] = double(roh.size());
}
BENCHMARK(BM_PlanscanOptimieren2000)->Unit(benchmark::kMillisecond);

} // namespace

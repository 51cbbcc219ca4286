// Painting objects far larger than the view into a 1920 x 1080 image: a
// dashed and a symbol-patterned circle of a million pixels radius and a
// dashed line of two hundred million pixels, each crossing the view, beside
// the same styles on objects that just fill it.
#include <benchmark/benchmark.h>

#include <QImage>

#include "kernel/speicher/global.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"
#include "render/bogenmaler.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "render/linienmaler.h"
#include "styles/linienstile.h"

namespace {

constexpr int bildbreite = 1920;
constexpr int bildhoehe = 1080;
constexpr double riesenradius = 1.0e6;

// Pen 1 one pixel wide, 0.25 mm per pixel, the standard dash tables.
void zustandsetzen()
{
    global = TGlobal{};
    bildaufbau = TBildaufbau{};
    darstellbarkeit = TDarstellbarkeit{};
    linienstile = TLinienstile{};
    global.stiftbreiten[1] = 0.25;
    bildaufbau.stiftpixelbreiten[1] = 1;
    global.stiftfarbenanzeigen = 1;
    global.zoomfaktor = 0.25;
    bildaufbau.bildmassstab = 0.25;
}

template <class F> void malen(benchmark::State &state, F &&zeichnen)
{
    zustandsetzen();
    QImage bild(bildbreite, bildhoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    for (auto _ : state)
        zeichnen(leinwand);
}

void bogenmalen(benchmark::State &state, double cx, double cy, double r, int16_t stil)
{
    malen(state, [&](Leinwand &l) {
        bogenzeichnen(l, 1, cx, cy, r, r, 0, 360, 0, stil, 0x000000, QString(), 0, 0, 0);
    });
}

void linienmalen(benchmark::State &state, double x1, double x2, int16_t stil)
{
    malen(state, [&](Leinwand &l) { linieausgeben(l, 1, x1, 100, x2, 900, stil, 0x000000); });
}

// The huge circle's top runs through the middle of the view; the filling
// circle and line span it.
BENCHMARK_CAPTURE(bogenmalen, RiesigerStrichbogen, 960, riesenradius + 540, riesenradius, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bogenmalen, FuellenderStrichbogen, 960, 540, 530, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bogenmalen, RiesigerSymbolbogen, 960, riesenradius + 540, riesenradius, 95)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bogenmalen, FuellenderSymbolbogen, 960, 540, 530, 95)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linienmalen, RiesigeStrichlinie, -1.0e8, 1.0e8, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linienmalen, FuellendeStrichlinie, 0, bildbreite, 2)->Unit(benchmark::kMillisecond);

} // namespace

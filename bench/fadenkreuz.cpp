// The crosshair follows every mouse move over the canvas (erased at the old
// place, drawn at the new one), so one pair of XOR drawings on a full-screen
// surface is the cost each pointer move adds; likewise the reference cross.
#include <benchmark/benchmark.h>

#include <QImage>

#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/global.h"
#include "platform/leinwandbild.h"
#include "shell/ansicht/cursorhilfen.h"

namespace {

void BM_Fadenkreuzbewegen(benchmark::State &state)
{
    QImage bild(1920, 1080, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    zeichenhilfeneinstellungen.fadenkreuzanzeigen = 1;
    global.achsenwinkel = static_cast<float>(state.range(0));
    int32_t x = 0;
    for (auto _ : state) {
        fadenkreuzaufleinwand(leinwand, x, 540, 1920, 1080);
        x = (x + 1) % 1920;
        fadenkreuzaufleinwand(leinwand, x, 540, 1920, 1080);
    }
    benchmark::DoNotOptimize(bild.bits());
}
BENCHMARK(BM_Fadenkreuzbewegen)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_Referenzkreuzbewegen(benchmark::State &state)
{
    QImage bild(1920, 1080, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    global.zoomfaktor = 1.0;
    for (auto _ : state) {
        fangkreuzaufleinwand(leinwand);
        global.cursorx = static_cast<double>((static_cast<int>(global.cursorx) + 1) % 1920);
        fangkreuzaufleinwand(leinwand);
    }
    benchmark::DoNotOptimize(bild.bits());
}
BENCHMARK(BM_Referenzkreuzbewegen)->Unit(benchmark::kMicrosecond);

} // namespace

// One pointer move of a line tool while it waits for a point: the band of
// the previous move is erased and the new one drawn in XOR, with the
// crosshair, on a full-screen surface. A line, a circle and a Bézier curve
// (its step 4, the curve painter with its control polygon).
#include <benchmark/benchmark.h>

#include <QImage>

#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "platform/leinwandbild.h"
#include "shell/ansicht/cursorhilfen.h"
#include "tools/zeichenfunktionen.h"

namespace {

class Bildschirm : public Zeichnungsanzeige
{
public:
    QImage bild{1920, 1080, QImage::Format_RGB32};
    Leinwandbild leinwand{&bild};

    Bildschirm() { bild.fill(Qt::white); }
    Leinwand *flaechenleinwand() override { return &leinwand; }
    void fadenkreuzzeichnen(int32_t x, int32_t y) override
    {
        fadenkreuzaufleinwand(leinwand, x, y, bild.width(), bild.height());
    }
};

void BM_Gummibandbewegen(benchmark::State &state)
{
    Bildschirm bildschirm;
    meldewege().zeichnung = &bildschirm;
    zeichenhilfeneinstellungen.fadenkreuzanzeigen = 1;
    global.zoomfaktor = 1.0;
    global.funktion = static_cast<uint16_t>(state.range(0));
    global.gummibandx = global.gummibandy = -1.0;
    global.punkt1x = 400;
    global.punkt1y = 500;
    global.punkt2x = 1500;
    global.punkt2y = 600;
    global.fangpunktx = 700;
    global.fangpunkty = 100;
    const bool bezier = global.funktion == 10;
    const int schritt = bezier ? 4 : 2;
    int32_t x = 900;
    for (auto _ : state) {
        x = x == 900 ? 901 : 900;
        zeichenfamilie().schrittbewegen(schritt, x, 900);
    }
    zeichenfamilie().vorschauzeichnen(schritt);
    benchmark::DoNotOptimize(bildschirm.bild.bits());
    meldewegezuruecksetzen();
}
// 1 line, 2 circle (radius about 660 pixels), 10 Bézier curve.
BENCHMARK(BM_Gummibandbewegen)->Arg(1)->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace

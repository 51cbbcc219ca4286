// The full picture build-up of a large drawing into a 1920 x 1080 back buffer:
// 100,000 lines in several pens and styles and 20,000 arcs and circles spread
// over a 1000 x 600 mm sheet. Once with the whole sheet in view, once zoomed
// into a small corner, where almost every entry is culled before a painter runs.
#include <benchmark/benchmark.h>

#include <QImage>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "bildaufbauzeichnung.h"

namespace {


void zeichnungaufbauen()
{
    static bool aufgebaut = false;
    if (aufgebaut)
        return;
    aufgebaut = true;
    bildaufbauzustandanlegen();
    global.hilfsliniensichtbar = 1;
    global.linienstilanzeige = 1;
    const int16_t stile[] = {1, 1, 1, 2, 5, 1};
    uint32_t z = 12345;
    for (int i = 0; i < 100000; ++i) {
        auto &l = bildaufbaueintrag<tliniendaten>(1);
        l.x1 = bildaufbauzufall(z) % 1000;
        l.y1 = bildaufbauzufall(z) % 600;
        l.x2 = l.x1 + static_cast<int>(bildaufbauzufall(z) % 41) - 20;
        l.y2 = l.y1 + static_cast<int>(bildaufbauzufall(z) % 41) - 20;
        l.stift = static_cast<uint8_t>(1 + i % 3);
        l.linienstil = stile[i % 6];
        l.farbe = bildaufbauzufall(z) & 0xFFFFFF;
        l.planteil = l.folie = 1;
    }
    for (int i = 0; i < 20000; ++i) {
        auto &b = bildaufbaueintrag<tbogendaten>(2);
        b.mittex = bildaufbauzufall(z) % 1000;
        b.mittey = bildaufbauzufall(z) % 600;
        b.radiusx = 1 + bildaufbauzufall(z) % 15;
        b.radiusy = i % 2 ? b.radiusx : 1 + bildaufbauzufall(z) % 15;
        b.startwinkel = i % 3 ? 0.0f : 30.0f;
        b.endwinkel = i % 3 ? 360.0f : 250.0f;
        b.drehwinkel = i % 4 ? 0.0f : 20.0f;
        b.stift = static_cast<uint8_t>(1 + i % 2);
        b.linienstil = 1;
        b.farbe = bildaufbauzufall(z) & 0xFFFFFF;
        b.planteil = b.folie = 1;
    }
}

void aufbauen(benchmark::State &state, double massstab, int32_t ursprungx, int32_t ursprungy)
{
    zeichnungaufbauen();
    bildaufbaumessen(state, massstab, ursprungx, ursprungy);
}

// The whole 1000 x 600 mm sheet in view: about 0.56 mm per pixel.
void BM_BildaufbauAllesSichtbar(benchmark::State &state)
{
    aufbauen(state, 0.56, 0, 0);
}
BENCHMARK(BM_BildaufbauAllesSichtbar)->Unit(benchmark::kMillisecond);

// Zoomed in 11 times (0.05 mm per pixel) onto the sheet's lower right corner:
// the window shows 96 x 54 mm, of which only a 10 x 10 mm corner of the
// drawing, so nearly every entry is culled before a painter runs.
void BM_BildaufbauGezoomt(benchmark::State &state)
{
    aufbauen(state, 0.05, 990, 590);
}
BENCHMARK(BM_BildaufbauGezoomt)->Unit(benchmark::kMillisecond);

} // namespace

// Zoomed in 11 times onto the middle of the sheet: a hundredth of the drawing
// is in view and its pens are 2 to 6 pixels wide, so the painters draw wide
// strokes of lines and arcs that reach out of the window.
void BM_BildaufbauGezoomtMitte(benchmark::State &state)
{
    aufbauen(state, 0.05, 452, 273);
}
BENCHMARK(BM_BildaufbauGezoomtMitte)->Unit(benchmark::kMillisecond);

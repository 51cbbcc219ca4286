// The full picture build-up of a large drawing into a 1920 x 1080 back buffer:
// 100,000 lines in several pens and styles and 20,000 arcs and circles spread
// over a 1000 x 600 mm sheet. Once with the whole sheet in view, once zoomed
// into a small corner, where almost every entry is culled before a painter runs.
#include <benchmark/benchmark.h>

#include "bildaufbaumessung.h"

#include <QImage>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"
#include "kernel/auswahl/darstellbarkeit.h"

namespace {

template <class R> R &anlegen(uint8_t typ)
{
    const int32_t slot = freienplatzsuchen(Recordtabelle<R>::art);
    eintrageinfuegen(typ, slot, false);
    erstellschrittsetzen(speicher.objektanzahl, 1);
    return recordanlegen<R>(slot);
}

// A fixed pseudo-random sequence, so that every run draws the same drawing.
uint32_t zufall(uint32_t &z)
{
    z = z * 1664525u + 1013904223u;
    return z >> 8;
}

void zeichnungaufbauen()
{
    static bool aufgebaut = false;
    if (aufgebaut)
        return;
    aufgebaut = true;
    speicher = TObjektspeicher{};
    global = TGlobal{};
    darstellbarkeit = TDarstellbarkeit{};
    bildaufbau = TBildaufbau{};
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    global.zoomfaktor = 1;
    global.massstab = 100;
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    for (int p = 1; p <= planteilmaximum; ++p)
        global.planteilfolie[p] = 1;
    global.liniensichtbar = global.flaechensichtbar = global.hilfsliniensichtbar = 1;
    global.linienstilanzeige = 1;
    global.stiftfarbenanzeigen = 1;
    for (int s = 1; s <= 24; ++s)
        global.stiftbreiten[s] = 0.1 * s;
    const int16_t stile[] = {1, 1, 1, 2, 5, 1};
    uint32_t z = 12345;
    for (int i = 0; i < 100000; ++i) {
        auto &l = anlegen<tliniendaten>(1);
        l.x1 = zufall(z) % 1000;
        l.y1 = zufall(z) % 600;
        l.x2 = l.x1 + static_cast<int>(zufall(z) % 41) - 20;
        l.y2 = l.y1 + static_cast<int>(zufall(z) % 41) - 20;
        l.stift = static_cast<uint8_t>(1 + i % 3);
        l.linienstil = stile[i % 6];
        l.farbe = zufall(z) & 0xFFFFFF;
        l.planteil = l.folie = 1;
    }
    for (int i = 0; i < 20000; ++i) {
        auto &b = anlegen<tbogendaten>(2);
        b.mittex = zufall(z) % 1000;
        b.mittey = zufall(z) % 600;
        b.radiusx = 1 + zufall(z) % 15;
        b.radiusy = i % 2 ? b.radiusx : 1 + zufall(z) % 15;
        b.startwinkel = i % 3 ? 0.0f : 30.0f;
        b.endwinkel = i % 3 ? 360.0f : 250.0f;
        b.drehwinkel = i % 4 ? 0.0f : 20.0f;
        b.stift = static_cast<uint8_t>(1 + i % 2);
        b.linienstil = 1;
        b.farbe = zufall(z) & 0xFFFFFF;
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

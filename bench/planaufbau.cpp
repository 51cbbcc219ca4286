// The picture build-up of a whole plan into a 1920 x 1080 back buffer: 100
// pictures of 800 x 600 pixels on a grid (every fourth turned by 30 degrees,
// every third with a transparent background), 10,000 hatched polygons and
// 10,000 texts over them, spread over a 1000 x 600 mm sheet. Once with the
// whole sheet in view, once zoomed into the middle of the sheet, where the
// pre-tests reject most entries and the pictures in view are stretched large.
#include <benchmark/benchmark.h>

#include "bildaufbauzeichnung.h"

namespace {

// The drawing, built once for all cases.
void zeichnungaufbauen()
{
    [[maybe_unused]] static const bool aufgebaut = [] {
        bildaufbauzustandanlegen();
        global.bitmapssichtbar = 1;
        global.transparenzanzeigen = 1;
        const QImage bild = bildaufbaumusterbild();
        const double w = 80, h = 45;
        for (int i = 0; i < 100; ++i) {
            const double winkel = i % 4 == 0 ? 30.0 * std::numbers::pi / 180.0 : 0.0;
            const double c = std::cos(winkel), s = std::sin(winkel);
            const double x = 5 + (i % 10) * 100.0, y = 5 + (i / 10) * 60.0;
            const int32_t p = bitmaperzeugen(bild, x, y, x + w * c, y + w * s, x - h * s, y + h * c, i % 3 == 0);
            erstellschrittsetzen(p, 1);
        }
        bildaufbaupolygoneanlegen(10000, 4711);
        bildaufbautexteanlegen(10000, 815);
        return true;
    }();
}

void BM_PlanAllesSichtbar(benchmark::State &state)
{
    zeichnungaufbauen();
    bildaufbaumessen(state, 0.56, 0, 0);
}
BENCHMARK(BM_PlanAllesSichtbar)->Unit(benchmark::kMillisecond);

// 0.1 mm per pixel: 192 x 108 mm around the middle of the sheet.
void BM_PlanGezoomt(benchmark::State &state)
{
    zeichnungaufbauen();
    bildaufbaumessen(state, 0.1, 404, 246);
}
BENCHMARK(BM_PlanGezoomt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bildaufbaumitschriften(argc, argv);
}

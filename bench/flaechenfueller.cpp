// The picture build-up of 10,000 hatched polygons into a 1920 x 1080 back
// buffer: small rectangles and six-cornered figures spread over a 1000 x 600
// mm sheet, hatched in turn with one family (45 degrees), two families
// crosswise and a family of two lines, some with a background and a border.
// The patterns come from .ZSC files in a temporary hatch folder.
#include <benchmark/benchmark.h>

#include "bildaufbauzeichnung.h"

namespace {

constexpr int figurenanzahl = 10000;

// The drawing, built once for all cases.
void zeichnungaufbauen()
{
    [[maybe_unused]] static const bool aufgebaut = [] {
        bildaufbauzustandanlegen();
        bildaufbaupolygoneanlegen(figurenanzahl, 4711);
        return true;
    }();
}

// About 0.56 mm per pixel: the whole sheet in view.
void BM_SchraffiertePolygone(benchmark::State &state)
{
    zeichnungaufbauen();
    bildaufbaumessen(state, 0.56, 0, 0);
}
BENCHMARK(BM_SchraffiertePolygone)->Unit(benchmark::kMillisecond);

} // namespace

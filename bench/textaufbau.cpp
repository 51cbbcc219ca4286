// The picture build-up of 10,000 texts into a 1920 x 1080 back buffer: one-
// and two-line labels in Arial and Times New Roman, some bold runs, some
// rotated, some centred or right-aligned, and every twentieth a
// drawing-information variable, spread over a 1000 x 600 mm sheet. Once with
// the whole sheet in view, once zoomed into a corner where the visibility
// pre-test rejects nearly every text.
#include <benchmark/benchmark.h>

#include "bildaufbauzeichnung.h"

namespace {

// The drawing, built once for all cases.
void zeichnungaufbauen()
{
    [[maybe_unused]] static const bool aufgebaut = [] {
        bildaufbauzustandanlegen();
        bildaufbautexteanlegen(10000, 4711);
        return true;
    }();
}

void aufbauen(benchmark::State &state, double massstab, int32_t ursprungx, int32_t ursprungy)
{
    zeichnungaufbauen();
    bildaufbaumessen(state, massstab, ursprungx, ursprungy);
}

// The whole sheet in view: about 0.56 mm per pixel, texts 6 to 12 pixels high.
void BM_TextaufbauAllesSichtbar(benchmark::State &state)
{
    aufbauen(state, 0.56, 0, 0);
}
BENCHMARK(BM_TextaufbauAllesSichtbar)->Unit(benchmark::kMillisecond);

// 0.05 mm per pixel onto the lower right corner: few texts in view, the rest
// rejected by the pre-test.
void BM_TextaufbauGezoomt(benchmark::State &state)
{
    aufbauen(state, 0.05, 950, 560);
}
BENCHMARK(BM_TextaufbauGezoomt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bildaufbaumitschriften(argc, argv);
}

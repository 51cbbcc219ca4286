// The picture build-up of 5,000 dimensions into a 1920 x 1080 back buffer:
// horizontal, vertical and slanted linear dimensions with the text above or
// on the line, some with tolerances, diameters, radii and angles with arc,
// spread over a 1000 x 600 mm sheet at 1:100 in metres with two decimals.
// Each dimension makes up to three fonts, so the text work dominates.
#include <benchmark/benchmark.h>

#include "bildaufbauzeichnung.h"
#include "kernel/bemassung/bemassung.h"

namespace {

void zeichnungaufbauen()
{
    [[maybe_unused]] static const bool aufgebaut = [] {
        bildaufbauzustandanlegen();
        global.bemassungensichtbar = 1;
        global.einheit = 3;
        global.einheitenfaktor = 0.001;
        global.einheitenname = QStringLiteral("m");
        TMassvorgaben &v = massvorgaben;
        v.massnachkommastellen = 2;
        v.masslinienstift = 1;
        v.hilfslinienstift = 1;
        v.begrenzungsstift = 1;
        v.massbegrenzunggefuellt = 1;
        uint32_t z = 815;
        for (int i = 0; i < 5000; ++i) {
            const double x = bildaufbauzufall(z) % 940 + 20;
            const double y = bildaufbauzufall(z) % 560 + 20;
            const double l = bildaufbauzufall(z) % 30 + 5;
            v.masstextlage = uint8_t(i % 3 == 0 ? 1 : 0);
            v.toleranzoben = i % 10 == 0 ? QStringLiteral("+0,1") : QString();
            switch (i % 6) {
            case 0: bemassungerzeugen(2, 0, x, y, x + l, y, x, y + 8, x + l, y + 8, 0, 0); break;
            case 1: bemassungerzeugen(2, 0, x, y, x, y - l, x + 8, y, x + 8, y - l, 0, 0); break;
            case 2: bemassungerzeugen(0, 0, x, y, x + l, y - l / 2, x, y, x + l, y - l / 2, 0, 0); break;
            case 3: bemassungerzeugen(5, 0, x, y, x + l, y + l, x, y, x + l, y + l, 0, 0); break;
            case 4: bemassungerzeugen(6, 0, x, y, x + l, y, x, y, x + l, y, 0, 0); break;
            default: bemassungerzeugen(14, 0, x, y, x + l, y, x, y - l, x + l / 2, y, 0, 0); break;
            }
            erstellschrittsetzen(speicher.objektanzahl, 1);
        }
        return true;
    }();
}

// The whole sheet in view: about 0.56 mm per pixel.
void BM_MasseaufbauAllesSichtbar(benchmark::State &state)
{
    zeichnungaufbauen();
    bildaufbaumessen(state, 0.56, 0, 0);
}
BENCHMARK(BM_MasseaufbauAllesSichtbar)->Unit(benchmark::kMillisecond);

// 0.05 mm per pixel onto one corner: most dimensions are culled.
void BM_MasseaufbauGezoomt(benchmark::State &state)
{
    zeichnungaufbauen();
    bildaufbaumessen(state, 0.05, 900, 540);
}
BENCHMARK(BM_MasseaufbauGezoomt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bildaufbaumitschriften(argc, argv);
}

// Pictures in the picture build-up: 100 placed pictures of 800 x 600 pixels
// spread over a 1920 x 1080 back buffer, once upright (the straight path:
// crop and stretch) and once turned by 30 degrees (the working image and the
// parallelogram copy), each with and without a transparent background.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "bildaufbauzeichnung.h"

namespace {

constexpr int bildbreite = 1920;
constexpr int bildhoehe = 1080;
constexpr int anzahl = 100;

// 100 pictures, each about a fifth of the surface wide, on a 10 x 10 grid
// that overlaps the surface's edges.
void zeichnungaufbauen(bool gedreht, uint8_t transparent)
{
    programmzustandzuruecksetzen();
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    global.zoomfaktor = 1;
    global.massstab = 100;
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    global.planteilfolie[1] = 1;
    global.bitmapssichtbar = 1;
    global.transparenzanzeigen = 1;
    const QImage bild = bildaufbaumusterbild();
    const double w = 400, h = 300;
    const double winkel = gedreht ? 30.0 * M_PI / 180.0 : 0.0;
    const double c = std::cos(winkel), s = std::sin(winkel);
    for (int i = 0; i < anzahl; ++i) {
        const double x = -100 + (i % 10) * 210.0, y = -80 + (i / 10) * 120.0;
        const int32_t p = bitmaperzeugen(bild, x, y, x + w * c, y + w * s, x - h * s, y + h * c, transparent);
        erstellschrittsetzen(p, 1);
    }
}

void BM_Bilder(benchmark::State &state)
{
    const bool gedreht = state.range(0) != 0;
    const uint8_t transparent = uint8_t(state.range(1));
    zeichnungaufbauen(gedreht, transparent);
    QImage puffer(bildbreite, bildhoehe, QImage::Format_RGB32);
    Leinwandbild leinwand(&puffer);
    // The first build-up decodes the PNG streams into the records' caches.
    bildaufbauen(leinwand, Zeichenziel::rueckpuffer, 1, speicher.objektanzahl, 0, 0, bildbreite, bildhoehe, 0, 0,
                 bildbreite, bildhoehe, 1.0, global.massstab);
    for (auto _ : state) {
        puffer.fill(Qt::white);
        bildaufbauen(leinwand, Zeichenziel::rueckpuffer, 1, speicher.objektanzahl, 0, 0, bildbreite, bildhoehe, 0, 0,
                     bildbreite, bildhoehe, 1.0, global.massstab);
        benchmark::DoNotOptimize(puffer.constBits());
    }
    // The pictures must have been drawn (a white middle means they were not).
    if ((puffer.pixel(bildbreite / 2, bildhoehe / 2) & 0xFFFFFFu) == 0xFFFFFFu)
        state.SkipWithError("Bilder nicht gezeichnet");
    state.SetItemsProcessed(state.iterations() * anzahl);
}
BENCHMARK(BM_Bilder)
    ->ArgNames({"gedreht", "transparent"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

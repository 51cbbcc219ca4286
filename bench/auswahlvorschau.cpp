// The outline preview of a rotated selection on a full-screen surface, as the
// rotate panel draws it for each new angle: the old outlines erased, the new
// ones drawn. Selections of lines or of ellipse arcs, up to 4999 objects
// (from 5000 on the panels draw only the frame); also the selection
// evaluation's dry run of the same selection, which decides that.
#include <benchmark/benchmark.h>

#include <QImage>

#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "platform/zustandsanmeldung.h"
#include "tools/auswahlvorschau.h"

namespace {

class Bildschirm : public Zeichnungsanzeige
{
public:
    QImage bild{1920, 1080, QImage::Format_RGB32};
    Leinwandbild leinwand{&bild};

    Bildschirm() { bild.fill(Qt::white); }
    Leinwand *flaechenleinwand() override { return &leinwand; }
    void auswahlvorschauzeichnen(double dx, double dy) override { ::auswahlvorschauzeichnen(dx, dy); }
};

// n selected lines (art 1) or ellipse arcs (art 2) spread over the screen.
void zeichnunganlegen(int32_t n, int art)
{
    programmzustandzuruecksetzen();
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    global.zoomfaktor = 1.0;
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    for (int32_t i = 0; i < n; ++i) {
        const double x = 100 + (i % 100) * 17, y = 100 + (i / 100) * 17;
        if (art == 1)
            linieerzeugen(0, 0, x, y, x + 60, y + 25, 0);
        else
            bogenerzeugen(0, 0, x, y, 40, 25, 10, 300, 20, 0);
        erstellschrittsetzen(speicher.objektanzahl, 1);
        auswahlsetzen(speicher.objektanzahl, 1);
    }
    global.funktion = 600;
    global.drehpunktx = 960;
    global.drehpunkty = 540;
}

void BM_Drehvorschau(benchmark::State &state)
{
    Bildschirm bildschirm;
    meldewege().zeichnung = &bildschirm;
    zeichnunganlegen(int32_t(state.range(0)), int(state.range(1)));
    float winkel = -10.0f;
    global.drehwinkel = winkel;
    auswahlvorschauzeichnen(0, 0);
    for (auto _ : state) {
        auswahlvorschauzeichnen(0, 0);
        winkel = winkel == -10.0f ? -11.0f : -10.0f;
        global.drehwinkel = winkel;
        auswahlvorschauzeichnen(0, 0);
    }
    auswahlvorschauzeichnen(0, 0);
    benchmark::DoNotOptimize(bildschirm.bild.bits());
    meldewegezuruecksetzen();
    programmzustandzuruecksetzen();
}
// Objects, kind (1 lines, 2 ellipse arcs).
BENCHMARK(BM_Drehvorschau)->Args({1000, 1})->Args({4999, 1})->Args({1000, 2})->Args({4999, 2})
    ->Unit(benchmark::kMillisecond);

void BM_Auswahlauswertung_Probelauf(benchmark::State &state)
{
    Bildschirm bildschirm;
    meldewege().zeichnung = &bildschirm;
    zeichnunganlegen(int32_t(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        auswahlauswerten();
    state.counters["nurrahmen"] = global.drehrahmenvorschau;
    meldewegezuruecksetzen();
    programmzustandzuruecksetzen();
}
BENCHMARK(BM_Auswahlauswertung_Probelauf)->Args({4999, 1})->Args({4999, 2})->Unit(benchmark::kMillisecond);

} // namespace

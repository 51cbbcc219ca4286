// The arrow tool on a drawing of 1,000,000 lines: select all, press inside
// the selection, drag it over 20 pointer moves (each erases and draws the
// frame preview on an 800 x 600 canvas) and release: the move with its one
// undo step. The counters give the parts' mean times in milliseconds.
#include <QImage>
#include <benchmark/benchmark.h>
#include <chrono>

#include "input/werkzeugfamilien.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/meldewege.h"
#include "linienzeichnung.h"
#include "platform/leinwandbild.h"
#include "tools/pfeilfunktionen.h"

namespace {

constexpr int32_t linienanzahl = 1000000;

// The surface the previews draw on.
class Flaeche : public Zeichnungsanzeige
{
public:
    Flaeche() : bild_(800, 600, QImage::Format_RGB32), leinwand_(&bild_) { bild_.fill(Qt::white); }
    Leinwand *flaechenleinwand() override { return &leinwand_; }

private:
    QImage bild_;
    Leinwandbild leinwand_;
};

double millisekunden(std::chrono::steady_clock::time_point von)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - von).count();
}

void BM_PfeilAllesWaehlenUndZiehen(benchmark::State &state)
{
    Flaeche flaeche;
    double waehlen = 0, druck = 0, vorschau = 0, loslassen = 0;
    int64_t schritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // 1000 rows of 1000 short lines, 1 drawing unit per pixel.
        linienzeichnunganlegen(linienanzahl, [](int32_t k, tliniendaten &l) {
            l.x1 = 10 + (k % 1000) * 0.7;
            l.y1 = 10 + (k / 1000) * 0.5;
            l.x2 = l.x1 + 0.5;
            l.y2 = l.y1 + 0.3;
        });
        meldewege().zeichnung = &flaeche;
        global.funktion = 100;
        global.ersterpunkt = 1;
        global.zweiterpunkt = 0;
        const int8_t schritt = speicher.undoschritt;
        state.ResumeTiming();

        auto t = std::chrono::steady_clock::now();
        allesauswaehlen();
        auswahlauswerten();
        waehlen += millisekunden(t);

        t = std::chrono::steady_clock::now();
        global.punkt1x = 300;
        global.punkt1y = 200;
        pfeilpunkt1setzen(300, 200);
        druck += millisekunden(t);

        t = std::chrono::steady_clock::now();
        for (int i = 1; i <= 20; ++i)
            pfeilschritt2bewegen(300 + 2 * i, 200 + i);
        vorschau += millisekunden(t);

        t = std::chrono::steady_clock::now();
        pfeilpunkt2setzen(340, 220);
        loslassen += millisekunden(t);

        state.PauseTiming();
        schritte += speicher.undoschritt - schritt;
        if (global.funktion != 100 || global.rahmenvorschau != 1)
            state.SkipWithError("the drag did not run as a frame-preview move");
        meldewegezuruecksetzen();
        zeichnungleeren();
        speicher = TObjektspeicher{};
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["auswaehlen_ms"] = waehlen / n;
    state.counters["druck_ms"] = druck / n;
    state.counters["vorschau20_ms"] = vorschau / n;
    state.counters["loslassen_ms"] = loslassen / n;
    state.counters["undoschritte"] = double(schritte) / n;
}
BENCHMARK(BM_PfeilAllesWaehlenUndZiehen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

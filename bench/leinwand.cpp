// The image canvas under the load of a large drawing: 100,000 short lines
// into a full-HD screen image in copy mode and in XOR mode (the rubber band
// path), plus filling the whole image (the redraw's white background) and
// small filled polygons.
#include <benchmark/benchmark.h>

#include <QImage>
#include <vector>

#include "platform/leinwandbild.h"

namespace {

constexpr int breite = 1920;
constexpr int hoehe = 1080;
constexpr int linienanzahl = 100000;

// Short lines of 2 to 25 pixels in every direction, spread over the image.
const std::vector<QPoint> &linienpunkte()
{
    // Built on the first call and then shared, so the copy, XOR and polygon benchmarks all work on
    // identical points and their times stay comparable.
    static const std::vector<QPoint> punkte = [] {
        std::vector<QPoint> p;
        // Two entries per line: the start at an even index, its end at the odd index after it. The
        // loops below step by 2 and rely on this pairing.
        p.reserve(2 * linienanzahl);
        uint32_t zufall = 12345;
        auto naechste = [&] {
            // Unsigned arithmetic wraps modulo 2^32, which is well defined. The low bits of such a
            // sequence repeat quickly, so the shift drops them and leaves 0 to 65535.
            zufall = zufall * 1103515245u + 12345u;
            return (zufall >> 8) & 0xFFFFu;
        };
        for (int i = 0; i < linienanzahl; ++i) {
            const int x = int(naechste() % breite), y = int(naechste() % hoehe);
            // The remainder 0 to 48 becomes an offset of -24 to 24. Only the start is sure to lie
            // inside the image: x = 1919 with dx = 24 ends at 1943.
            const int dx = int(naechste() % 49) - 24, dy = int(naechste() % 49) - 24;
            p.emplace_back(x, y);
            p.emplace_back(x + dx, y + dy);
        }
        return p;
    }();
    return punkte;
}

void linienzeichnen(benchmark::State &state, Stiftmodus modus)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    leinwand.stiftmodussetzen(modus);
    leinwand.stiftfarbesetzen(0x00FFFF);
    const std::vector<QPoint> &p = linienpunkte();
    // The image is not cleared between rounds. In XOR mode every second round therefore takes back
    // the lines of the one before; in copy mode later rounds repaint the same pixels.
    for (auto _ : state) {
        for (size_t i = 0; i < p.size(); i += 2) {
            leinwand.bewegezu(p[i].x(), p[i].y());
            leinwand.liniezu(p[i + 1].x(), p[i + 1].y());
        }
        // constBits() never detaches the image, so no pixel copy enters the timing.
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetItemsProcessed(state.iterations() * linienanzahl);
}

void BM_LinienKopieren(benchmark::State &state)
{
    linienzeichnen(state, Stiftmodus::kopieren);
}
BENCHMARK(BM_LinienKopieren)->Unit(benchmark::kMillisecond);

void BM_LinienXor(benchmark::State &state)
{
    linienzeichnen(state, Stiftmodus::xoder);
}
BENCHMARK(BM_LinienXor)->Unit(benchmark::kMillisecond);

void BM_BildFuellen(benchmark::State &state)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    Leinwandbild leinwand(&bild);
    leinwand.pinselfarbesetzen(0xFFFFFF);
    for (auto _ : state) {
        leinwand.rechteck(0, 0, breite, hoehe);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_BildFuellen)->Unit(benchmark::kMillisecond);

void BM_KleineVielecke(benchmark::State &state)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    leinwand.pinselfarbesetzen(0x80C0FF);
    const std::vector<QPoint> &p = linienpunkte();
    for (auto _ : state) {
        // Takes the first 20,000 points as 10,000 pairs, the last being 19998 and 19999. The item
        // count below has to match this bound.
        for (size_t i = 0; i + 1 < 20000; i += 2) {
            // Start (100, 100) and end (110, 90) give the third corner (112, 83). A triangle spans
            // at most 36 by 31 pixels.
            const QPoint dreieck[] = {p[i], p[i + 1], QPoint(p[i].x() + 12, p[i + 1].y() - 7)};
            leinwand.vieleck(dreieck);
        }
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_KleineVielecke)->Unit(benchmark::kMillisecond);

} // namespace

// GIF encoding of a drawing-like picture (few colours, kept exactly) and of
// a photo-like one (every pixel its own colour, reduced by median cut).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "platform/gifschreiber.h"

namespace {

// At most 201 colours come out, white plus one per line, because the painter draws without
// antialiasing by default and so blends no shades in between; that stays below the 256 entries of
// a GIF palette.
QImage zeichnung(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    for (int i = 0; i < 200; ++i) {
        p.setPen(QColor::fromRgb(qRgb((i * 37) % 256, (i * 91) % 256, (i * 53) % 256)));
        p.drawLine((i * 17) % breite, (i * 29) % hoehe, (i * 43) % breite, (i * 61) % hoehe);
    }
    return bild;
}

QImage foto(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, qRgb((x * 255) / breite, (y * 255) / hoehe, ((x ^ y) * 7) & 255));
    return bild;
}

void BM_GifZeichnung(benchmark::State &state)
{
    // Built ahead of the loop, so only the encoding is timed; 1024 gives 1024 x 768.
    const QImage bild = zeichnung(int(state.range(0)), int(state.range(0)) * 3 / 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(gifkodieren(bild));
    state.SetItemsProcessed(state.iterations() * bild.width() * bild.height());
}
BENCHMARK(BM_GifZeichnung)->Arg(1024)->Arg(2400)->Unit(benchmark::kMillisecond);

void BM_GifFoto(benchmark::State &state)
{
    const QImage bild = foto(int(state.range(0)), int(state.range(0)) * 3 / 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(gifkodieren(bild));
    // Counts pixels, which makes the rates of both sizes comparable.
    state.SetItemsProcessed(state.iterations() * bild.width() * bild.height());
}
BENCHMARK(BM_GifFoto)->Arg(1024)->Arg(2400)->Unit(benchmark::kMillisecond);

} // namespace

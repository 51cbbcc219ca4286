// The measured loop of the picture build-up benchmarks: the whole drawing in
// the store rendered into a white 1920 x 1080 back buffer, at a scale
// (millimetres per pixel) and an origin (drawing units of the top-left pixel).
#pragma once

#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdint>

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"

constexpr int messbildbreite = 1920;
constexpr int messbildhoehe = 1080;

inline void bildaufbaumessen(benchmark::State &state, double massstab, int32_t ursprungx, int32_t ursprungy)
{
    QImage bild(messbildbreite, messbildhoehe, QImage::Format_RGB32);
    Leinwandbild leinwand(&bild);
    speicher.ursprungx = ursprungx;
    speicher.ursprungy = ursprungy;
    for (auto _ : state) {
        bild.fill(Qt::white);
        bildaufbauen(leinwand, Zeichenziel::rueckpuffer, 1, speicher.objektanzahl, ursprungx, ursprungy,
                     messbildbreite, messbildhoehe, 0, 0, messbildbreite, messbildhoehe, massstab,
                     global.massstab);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetItemsProcessed(state.iterations() * speicher.objektanzahl);
}

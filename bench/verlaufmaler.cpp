// 1,000 gradient polygons of all seven types (RGB and HLS alternating, 40 to
// 160 pixels across) rendered into a 1920 x 1080 back buffer through the
// picture build-up: once opaque, once all with a transparency, which paints
// each one onto the scratch picture and mixes its box into the target.
#include <benchmark/benchmark.h>

#include "bildaufbauzeichnung.h"

#include <QImage>
#include <cmath>
#include <numbers>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"

namespace {

constexpr int bildbreite = bildaufbaubreite;
constexpr int bildhoehe = bildaufbauhoehe;
constexpr int verlaufanzahl = 1000;

uint32_t zufall(uint32_t &z) { return bildaufbauzufall(z); }

// n points on an ellipse about (mx, my) into the point buffer from entry ab;
// the entry after them.
int32_t ring(int32_t ab, int32_t n, double mx, double my, double rx, double ry)
{
    for (int32_t i = 0; i < n; ++i) {
        const double w = 2 * std::numbers::pi * i / n;
        speicher.punktex[ab + i] = mx + rx * std::cos(w);
        speicher.punktey[ab + i] = my - ry * std::sin(w);
    }
    return ab + n;
}

void punkt(int32_t i, double x, double y)
{
    speicher.punktex[i] = x;
    speicher.punktey[i] = y;
}

void zeichnungaufbauen(uint8_t transparenz)
{
    programmzustandzuruecksetzen();
    bildaufbauzustandanlegen();
    global.verlaeufesichtbar = 1;
    global.transparenzanzeigen = 1;
    uint32_t z = 4711;
    for (int k = 0; k < verlaufanzahl; ++k) {
        const uint8_t art = uint8_t(1 + k % 7);
        const double mx = 80 + zufall(z) % (bildbreite - 160), my = 80 + zufall(z) % (bildhoehe - 160);
        const double r = 20 + zufall(z) % 61;
        int32_t n = 0;
        switch (art) {
        case 1:
            punkt(1, mx - r, my - r);
            punkt(2, mx + r, my - r);
            punkt(3, mx + r, my + r);
            n = 3;
            break;
        case 2: n = ring(ring(1, 4, mx, my, r, r), 4, mx, my, r / 4, r / 4) - 1; break;
        case 3:
        case 4:
            n = ring(1, 6, mx, my, r, r * 0.8);
            punkt(n, mx, my);
            break;
        case 5:
            n = ring(1, 36, mx, my, r, r);
            punkt(n, mx, my);
            break;
        case 6: n = ring(ring(1, 36, mx, my, r, r), 36, mx + r / 5, my, r / 3, r / 3) - 1; break;
        default:
            // A square and a triangle, then the finishing click.
            n = ring(ring(1, 4, mx, my, r, r), 3, mx, my, r / 3, r / 3);
            punkt(n, 0, 0);
            erzeugung.verlaufpunktanzahl = uint16_t(n);
            n = 4;
            break;
        }
        speicher.punktanzahl = n;
        const uint32_t farbe1 = zufall(z) & 0xFFFFFF, farbe2 = zufall(z) & 0xFFFFFF;
        const int32_t position = verlaufpolygonerzeugen(art, farbe1, farbe2, uint8_t(k % 2), uint8_t(k % 4 == 1));
        if (position <= 0)
            continue;
        erstellschrittsetzen(position, 1);
        if (transparenz > 0)
            transparenzsetzen(position, transparenz);
    }
}

void aufbauen(benchmark::State &state, uint8_t transparenz)
{
    zeichnungaufbauen(transparenz);
    bildaufbaumessen(state, 1.0, 0, 0);
}

void BM_VerlaeufeDeckend(benchmark::State &state)
{
    aufbauen(state, 0);
}
BENCHMARK(BM_VerlaeufeDeckend)->Unit(benchmark::kMillisecond);

void BM_VerlaeufeTransparent(benchmark::State &state)
{
    aufbauen(state, 128);
}
BENCHMARK(BM_VerlaeufeTransparent)->Unit(benchmark::kMillisecond);

} // namespace

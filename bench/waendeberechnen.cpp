// "Wände berechnen" on a plan of rooms: a grid of n × n rooms whose walls
// run from grid point to grid point (about 2n² walls, 24 cm thick in rooms
// of 3 m, every inner grid point a crossing of four wall ends), each wall
// group with its side lines, polygon and outline as the wall tools store it.
// Each run rebuilds the whole outline of the layer. The sizes 1,300, 5,100
// and 9,940 walls show how the time grows with the walls of a layer; the
// counter "geprueft" is the outline lines the crossing and overlap passes
// examined, "abgebrochen" 1 when their time limit ended them.
#include <benchmark/benchmark.h>

#include <QString>
#include <vector>

#include "building/wandverschneidung.h"
#include "building/wandwerkzeuge.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/zustandsanmeldung.h"

namespace {

void gruppe(uint8_t typ, const QString &name)
{
    if (typ == 9) {
        eintrageinfuegen(9, 0, false);
    } else {
        const int32_t slot = freienplatzsuchen(Recordart::gruppe);
        eintrageinfuegen(8, slot, false);
        tgruppendaten &g = recordanlegen<tgruppendaten>(slot);
        g.name = name;
        g.planteil = 1;
        g.folie = 1;
    }
    erstellschrittsetzen(speicher.objektanzahl, 1);
    tauschschrittsetzen(speicher.objektanzahl, 0);
}

void stempeln(int32_t p)
{
    erstellschrittsetzen(p, 1);
    tauschschrittsetzen(p, 0);
}

void wand(Punkt p1, Punkt p2, double dicke)
{
    const Wandecken e = wandeckenberechnen(p1, p2, dicke / 2, 0);
    gruppe(8, QStringLiteral("Mauerlinien"));
    for (const auto &[a, b] : {std::pair{e.a1, e.a2}, std::pair{e.b1, e.b2}, std::pair{e.c1, e.c2}})
        stempeln(wandlinieerzeugen(0, a.x, a.y, b.x, b.y));
    const Punkt punkte[] = {e.a1, e.a2, mitte(e.a2, e.b2), e.b2, e.b1, mitte(e.b1, e.a1)};
    for (int k = 0; k < 6; ++k) {
        speicher.punktex[k + 1] = punkte[k].x;
        speicher.punktey[k + 1] = punkte[k].y;
    }
    speicher.punktanzahl = 6;
    global.linienstil = -1;
    stempeln(polygonerzeugen(0xC0C0C0, 0));
    global.linienstil = 1;
    for (const auto &[a, b] :
         {std::pair{e.a1, e.a2}, std::pair{e.a2, e.b2}, std::pair{e.b1, e.b2}, std::pair{e.b1, e.a1}})
        stempeln(wandkanteerzeugen(0, a.x, a.y, b.x, b.y));
    gruppe(9, QString());
}

// n × n rooms: 2n(n + 1) walls.
int32_t raumraster(int n)
{
    programmzustandzuruecksetzen();
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    global.zoomfaktor = 1.0;
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    global.linienstil = 1;
    global.stift = 3;
    constexpr double raum = 3000, dicke = 240, rand = 1000;
    int32_t waende = 0;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j < n; ++j) {
            wand({rand + j * raum, rand + i * raum}, {rand + (j + 1) * raum, rand + i * raum}, dicke);
            wand({rand + i * raum, rand + j * raum}, {rand + i * raum, rand + (j + 1) * raum}, dicke);
            waende += 2;
        }
    return waende;
}

void BM_Waendeberechnen(benchmark::State &state)
{
    const int32_t waende = raumraster(int(state.range(0)));
    for (auto _ : state) {
        for (int p = 1; p <= planteilmaximum; ++p)
            global.wandaenderung[p] = 1;
        waendeberechnen();
    }
    state.counters["Wände"] = double(waende);
    state.counters["Wände/s"] =
        benchmark::Counter(double(state.iterations()) * double(waende), benchmark::Counter::kIsRate);
    state.counters["geprueft"] = double(wandverschneidung.geprueft);
    state.counters["abgebrochen"] = wandverschneidung.zeitueberschritten ? 1 : 0;
    zeichnungleeren();
    speicher = TObjektspeicher{};
}
// 25 × 25 rooms: 1,300 walls; 50 × 50: 5,100; 70 × 70: 9,940.
BENCHMARK(BM_Waendeberechnen)->Arg(25)->Arg(50)->Arg(70)->Unit(benchmark::kMillisecond);

} // namespace

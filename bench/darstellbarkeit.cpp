// The draw test over a whole drawing, as one full redraw asks it: lines,
// filled polygons and symbol groups on several layers, with some layers and
// the symbols hidden and half the groups outside the window.
#include <benchmark/benchmark.h>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/auswahl/darstellbarkeit.h"

namespace {

template <class R> R &anlegen(uint8_t typ)
{
    const int32_t slot = freienplatzsuchen(Recordtabelle<R>::art);
    eintrageinfuegen(typ, slot, false);
    erstellschrittsetzen(speicher.objektanzahl, 1);
    return recordanlegen<R>(slot);
}

// n entries: per block of ten a group of four lines, four lines outside it
// and a filled polygon.
void zeichnungaufbauen(int64_t anzahl)
{
    speicher = TObjektspeicher{};
    global = TGlobal{};
    darstellbarkeit = TDarstellbarkeit{};
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    global.aktiverplanteil = 1;
    global.planteilmodus = 2;
    for (int p = 1; p <= 250; ++p) {
        global.planteilfolie[p] = 1;
        global.planteilsichtbar[p] = p % 3 != 0;
        global.planteilanzeige[p] = 1;
    }
    global.liniensichtbar = global.flaechensichtbar = global.schraffurensichtbar = 1;
    global.hilfsliniensichtbar = global.markerpunktesichtbar = 1;
    darstellbarkeit.bildbreite = 1600;
    darstellbarkeit.bildhoehe = 1000;
    darstellbarkeit.ausgabemassstab = 1;
    for (int64_t i = 0; i < anzahl / 10; ++i) {
        const auto planteil = static_cast<uint8_t>(1 + i % 7);
        auto &gruppe = anlegen<tgruppendaten>(8);
        gruppe.name = i % 4 == 0 ? QStringLiteral("Tuer.sym") : QStringLiteral("Gruppe");
        gruppe.xmin = (i % 2) ? 5000 : 10;
        gruppe.xmax = gruppe.xmin + 100;
        gruppe.ymax = 100;
        for (int k = 0; k < 8; ++k) {
            if (k == 4) {
                eintrageinfuegen(9, 0, false);
                erstellschrittsetzen(speicher.objektanzahl, 1);
            }
            auto &linie = anlegen<tliniendaten>(1);
            linie.planteil = planteil;
            linie.folie = 1;
            linie.linienstil = k == 7 ? 55 : 1;
        }
        auto &polygon = anlegen<Tpolygondaten>(3);
        polygon.planteil = planteil;
        polygon.folie = 1;
        polygon.linienstil = -1;
    }
}

void BM_DarstellbarkeitGanzeZeichnung(benchmark::State &state)
{
    zeichnungaufbauen(state.range(0));
    for (auto _ : state) {
        darstellbarkeitzuruecksetzen();
        int64_t gezeigt = 0;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            uint8_t planteil = 0;
            gezeigt += darstellbarkeitpruefen(i, Zeichenziel::rueckpuffer, planteil);
        }
        benchmark::DoNotOptimize(gezeigt);
    }
    state.SetItemsProcessed(state.iterations() * speicher.objektanzahl);
    speicher = TObjektspeicher{};
}
BENCHMARK(BM_DarstellbarkeitGanzeZeichnung)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

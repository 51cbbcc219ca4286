// Duplicate removal: each of the four searches over a drawing of 20,000
// objects of its kind, one in ten a duplicate of another (exact, reversed or,
// for circles, within the tolerance). The question is answered with No, so
// the drawing stays as it is from one run to the next.
#include <benchmark/benchmark.h>

#include <utility>

#include "kernel/bearbeitung/doppelteentfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"

namespace {

constexpr int32_t objektanzahl = 20000;

template <class R> R &eintrag(uint8_t typ)
{
    const int32_t slot = freienplatzsuchen(Recordtabelle<R>::art);
    eintrageinfuegen(typ, slot, false);
    erstellschrittsetzen(speicher.objektanzahl, 1);
    R &r = recordanlegen<R>(slot);
    r.planteil = 1;
    r.folie = 1;
    return r;
}

void zeichnunganlegen(int art)
{
    speicher = TObjektspeicher{};
    global = TGlobal{};
    doppelteentfernen = TDoppelteentfernen{};
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    speicher.undomaximum = 1;
    for (int32_t k = 0; k < objektanzahl; ++k) {
        // Every tenth object repeats the one nine places before it.
        const int32_t n = k % 10 == 9 ? k - 9 : k;
        const double x = n % 200, y = n / 200;
        switch (art) {
        case 0:
        case 3: {
            if (art == 3 && k % 10 == 9) {
                // An entry on the record of the line nine places before.
                const int32_t vorbild = speicher.objektanzahl - 8;
                eintrageinfuegen(1, speicher.objektindex[vorbild], false);
                erstellschrittsetzen(speicher.objektanzahl, 1);
                break;
            }
            tliniendaten &l = eintrag<tliniendaten>(1);
            l.x1 = x, l.y1 = y, l.x2 = x + 1, l.y2 = y + 0.5;
            if (k % 10 == 9)
                std::swap(l.x1, l.x2), std::swap(l.y1, l.y2);
            l.linienstil = 1;
            break;
        }
        case 1: {
            tbogendaten &b = eintrag<tbogendaten>(2);
            b.mittex = x + (k % 10 == 9 ? 0.00005 : 0.0), b.mittey = y;
            b.radiusx = b.radiusy = 0.25;
            b.endwinkel = 360;
            b.linienstil = 1;
            break;
        }
        default: {
            Tpolygondaten &p = eintrag<Tpolygondaten>(3);
            polygonpunktfelderanlegen(p, 4);
            p.xwerte = {x, x + 1, x + 1, x, x};
            p.ywerte = {y, y, y + 1, y + 1, y};
            p.linienstil = 1;
            break;
        }
        }
    }
}

void BM_Duplikatsuche(benchmark::State &state)
{
    const int art = int(state.range(0));
    zeichnunganlegen(art);
    void (*const suche[])() = {doppellinienloeschen, doppelkreiseloeschen, doppelpolygoneloeschen,
                               doppelobjekteloeschen};
    Meldungsskript skript;
    for (auto _ : state) {
        skript.antworten({KnopfNein});
        suche[art]();
    }
    state.SetLabel(skript.meldungen().empty() ? "" : skript.meldungen().back().text.left(22).toStdString());
}
BENCHMARK(BM_Duplikatsuche)->ArgName("suche")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

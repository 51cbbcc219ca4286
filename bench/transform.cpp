// Transforms of the selection: moving and turning 100,000 selected lines (every
// 10th entry) in a drawing of 1,000,000 lines; also a selection that holds
// 10,000 groups of ten lines, whose boxes the turn recomputes.
#include <benchmark/benchmark.h>

#include "kernel/bearbeitung/drehen.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/bearbeitung/verschieben.h"

namespace {

// Times three commands that move or turn a selection held in the shared `speicher` and `global`.
// Each benchmark builds its drawing, runs the command in the timed loop and tears the drawing
// down, so setup and teardown stay out of the measurement. Nothing is restored between iterations:
// each one transforms the result of the one before.
constexpr int32_t zeichnungsgroesse = 1000000;
constexpr int32_t auswahlabstand = 10;

void eintraganlegen(uint8_t typ, int32_t i)
{
    if (typ == 9) {
        // A closing bracket has no record of its own, so it takes slot 0 and no search for a free
        // one.
        eintrageinfuegen(9, 0, false);
    } else if (typ == 8) {
        const int32_t slot = freienplatzsuchen(Recordart::gruppe);
        eintrageinfuegen(8, slot, false);
        recordanlegen<tgruppendaten>(slot);
    } else {
        const int32_t slot = freienplatzsuchen(Recordart::linie, true);
        eintrageinfuegen(1, slot, false);
        tliniendaten &linie = recordanlegen<tliniendaten>(slot);
        // i = 12345 gives a line from (12345, 345) to (12346, 346); y starts over every 1000
        // lines.
        linie.x1 = i;
        linie.y1 = i % 1000;
        linie.x2 = i + 1;
        linie.y2 = i % 1000 + 1;
        linie.linienstil = 1;
    }
    // Relies on the entry just inserted being the last one, at `objektanzahl`.
    erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
    tauschschrittsetzen(speicher.objektanzahl, 0);
}

// One million lines, every 10th selected; with gruppen, each run of ten lines
// whose first is selected is a group (brackets included) and all of it is
// selected: 10,000 groups, 100,000 lines in them.
void zeichnunganlegen(bool gruppen)
{
    // Replaces all earlier state, so settings a benchmark needs must be made after this call.
    speicher = TObjektspeicher{};
    global = TGlobal{};
    global.undotiefe = 50;
    global.funktion = 5;
    global.zoomfaktor = 1;
    systemkerninitialisieren();
    undoschrittanlegen();
    for (int32_t i = 1; i <= zeichnungsgroesse; ++i) {
        const bool gruppe = gruppen && (i - 1) % 100 == 0;
        if (gruppe)
            eintraganlegen(8, i);
        eintraganlegen(1, i);
        if (gruppen) {
            // At i = 101 the bracket and the line were both just added, so marking starts one
            // entry back; for i = 102 to 110 it marks the newest entry alone.
            if ((i - 1) % 100 < 10)
                for (int32_t p = gruppe ? speicher.objektanzahl - 1 : speicher.objektanzahl; p <= speicher.objektanzahl; ++p)
                    speicher.objektmarkiert[p] = 1;
            if ((i - 1) % 100 == 9) {
                eintraganlegen(9, i);
                speicher.objektmarkiert[speicher.objektanzahl] = 1;
            }
        } else if (i % auswahlabstand == 0) {
            speicher.objektmarkiert[speicher.objektanzahl] = 1;
        }
    }
    speicher.auswahlvorhanden = 1;
}

void abbauen()
{
    zeichnungleeren();
    speicher = TObjektspeicher{};
}

void BM_AuswahlVerschieben(benchmark::State &state)
{
    zeichnunganlegen(false);
    for (auto _ : state)
        auswahlverschieben(1.5, -0.5);
    state.counters["Linien/s"] =
        benchmark::Counter(double(state.iterations()) * zeichnungsgroesse / auswahlabstand, benchmark::Counter::kIsRate);
    abbauen();
}
BENCHMARK(BM_AuswahlVerschieben)->Unit(benchmark::kMillisecond);

void BM_MarkierteVerschieben(benchmark::State &state)
{
    zeichnunganlegen(false);
    // Set here because `zeichnunganlegen` resets both structures; the frame of ±1e9 encloses every
    // line, whose coordinates start out no higher than 1,000,001.
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    global.liniensichtbar = 1;
    speicher.streckrahmenxmin = -1e9, speicher.streckrahmenymin = -1e9;
    speicher.streckrahmenxmax = 1e9, speicher.streckrahmenymax = 1e9;
    for (auto _ : state)
        markierteverschieben(1.5, -0.5);
    abbauen();
}
BENCHMARK(BM_MarkierteVerschieben)->Unit(benchmark::kMillisecond);

void BM_AuswahlDrehen(benchmark::State &state)
{
    zeichnunganlegen(state.range(0) != 0);
    // The point (500000, 500) is about the middle of the drawing, which spans x from 1 to
    // 1,000,001 and y from 0 to 1000.
    for (auto _ : state)
        auswahldrehen(false, 500000, 500, 30);
    // Holds for both arguments: scattered or grouped, 100,000 lines are selected, and brackets are
    // not counted.
    state.counters["Linien/s"] =
        benchmark::Counter(double(state.iterations()) * zeichnungsgroesse / auswahlabstand, benchmark::Counter::kIsRate);
    abbauen();
}
BENCHMARK(BM_AuswahlDrehen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

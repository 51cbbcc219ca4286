// The macro interpreter: a loop of 1,000,000 passes over arithmetic and
// variables, and a macro drawing 100,000 lines, beside the same 100,000
// lines put into the store directly (the store's own cost).
#include <benchmark/benchmark.h>

#include <QString>

#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "kernel/speicher/undo.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "platform/zustandsanmeldung.h"

namespace {

// An empty drawing in millimetres at scale 1, layer 1 with sub-layer 1.
void leerezeichnung()
{
    programmzustandzuruecksetzen();
    projektdatentabelle.init();
    hauptfensterstartwerte();
    systemkerninitialisieren();
    zeichnungsvorgabenpruefen();
    undoschrittanlegen();
    global.planteilnamen[1] = QStringLiteral("Ebene 1");
    global.folienamen[folienindex(1, 1)] = QStringLiteral("Unterebene 1");
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    global.einheit = 1;
    global.einheitenfaktor = 1.0;
    global.massstab = 1.0;
}

// Runs the macro; it must end without an error, with at least the objects
// and with the variable i at the value given.
void laufen(benchmark::State &state, const QString &quelle, int64_t erwarteteobjekte, const char *erwartetesi)
{
    for (auto _ : state) {
        state.PauseTiming();
        leerezeichnung();
        const int32_t vorher = speicher.objektanzahl;
        state.ResumeTiming();
        makroausfuehren(quelle);
        state.PauseTiming();
        const int32_t i = variablesuchen(QStringLiteral("i"));
        if (makrolauf.makrofehler != 0 || speicher.objektanzahl - vorher < erwarteteobjekte || i < 0 ||
            makrolauf.variablenwerte[size_t(i)].text() != QLatin1String(erwartetesi))
            state.SkipWithError("Makro lief nicht durch");
        state.ResumeTiming();
    }
    programmzustandzuruecksetzen();
}

void BM_MakroSchleifeRechnen(benchmark::State &state)
{
    // Per pass: two variable reads, ADD, MUL, DIV, SUB, DEF.
    laufen(state,
           QStringLiteral("/s 0 DEF /i 0 DEF 1000000 { s i ADD 3 MUL 3 DIV /s EXCH DEF i 1 ADD /i EXCH DEF "
                          "s 1 SUB POP }"),
           0, "1000000");
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_MakroSchleifeRechnen)->Unit(benchmark::kMillisecond);

void BM_MakroLinienZeichnen(benchmark::State &state)
{
    laufen(state, QStringLiteral("/i 0 DEF 100000 { i 0 MOVETO i 10 LINETO i 1 ADD /i EXCH DEF }"), 100000, "100000");
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_MakroLinienZeichnen)->Unit(benchmark::kMillisecond);

// The same lines straight into the store, as the macro's line creator
// makes them.
void BM_LinienOhneMakro(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        leerezeichnung();
        state.ResumeTiming();
        for (int i = 0; i < 100000; ++i) {
            const int32_t p = linieerzeugen(global.farbe, 0, 0, 0, 1, 1, 0);
            erstellschrittsetzen(p, speicher.undoschritt);
            tauschschrittsetzen(p, 0);
            linienpunktesetzen(p, double(i), 0.0, double(i), 10.0);
        }
        benchmark::DoNotOptimize(speicher.objektanzahl);
    }
    programmzustandzuruecksetzen();
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_LinienOhneMakro)->Unit(benchmark::kMillisecond);

} // namespace

// Plan file: saving (pladateierzeugen) and loading (pladateilesen from a
// temporary file) of a drawing of 1,000,000 lines and of one of 100,000
// mixed objects (lines, arcs, polygons, texts, dimensions, groups).
#include <benchmark/benchmark.h>

#include "linienzeichnung.h"

#include <QFile>
#include <QTemporaryDir>

#include "files/plandatei.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"

namespace {

void stempeln(int32_t p)
{
    if (p > 0) {
        erstellschrittsetzen(p, speicher.undoschritt);
        tauschschrittsetzen(p, 0);
    }
}

void linienplan(int32_t anzahl)
{
    linienzeichnunganlegen(anzahl, [](int32_t k, tliniendaten &linie) {
        linie.x1 = k % 1000;
        linie.y1 = k / 1000;
        linie.x2 = linie.x1 + 0.5;
        linie.y2 = linie.y1 + 0.25;
        linie.farbe = uint32_t(k % 7);
        linie.stift = 1;
    });
    global.planteilnamen[1] = QStringLiteral("Ebene 1");
    global.stift = 1;
    for (int i = 1; i <= 24; ++i)
        global.stiftbreiten[i] = 0.25;
}

// Ten kinds in turn; every hundredth pair of objects forms a group.
void gemischterplan(int32_t anzahl)
{
    linienplan(0);
    global.textzeilen[1] = QStringLiteral("Text");
    global.textformate[1] = QStringLiteral("0000");
    int32_t k = 0;
    while (speicher.objektanzahl < anzahl) {
        const double x = k % 500 * 10.0, y = k / 500 * 10.0;
        switch (k % 10) {
        case 0: case 1: case 2: stempeln(linieerzeugen(0, 0, x, y, x + 5, y + 2, 0)); break;
        case 3: stempeln(bogenerzeugen(0xFF, 0, x, y, 3, 3, 0, 90, 0, 0)); break;
        case 4:
            for (int i = 1; i <= 6; ++i) {
                speicher.punktex[i] = x + i;
                speicher.punktey[i] = y + (i & 1);
            }
            speicher.punktanzahl = 6;
            stempeln(polygonerzeugen(0x00FF00, 0));
            break;
        case 5:
            stempeln(texterzeugen(QStringLiteral("Arial"), 1, x, y, 10, 2.5f, 0, 0, 0, 0xFFFFFF, 0, 0, 0, 0));
            break;
        case 6:
            bemassungerzeugen(1, 0, x, y, x + 8, y, x + 8, y + 3, x, y + 3, 0, 0);
            stempeln(speicher.objektanzahl);
            break;
        case 7: {
            global.neuergruppenname = QStringLiteral("G");
            global.auswahlxmin = x, global.auswahlymin = y, global.auswahlxmax = x + 5, global.auswahlymax = y + 5;
            stempeln(gruppenanfangerzeugen());
            stempeln(linieerzeugen(0, 0, x, y, x + 5, y + 5, 0));
            stempeln(bogenerzeugen(0, 0, x, y, 2, 2, 0, 0, 0, 0));
            stempeln(gruppenendeerzeugen());
            break;
        }
        default: stempeln(beziererzeugen(0, 0, x, y, x + 1, y + 2, x + 3, y + 2, x + 4, y, 0)); break;
        }
        ++k;
    }
}

void speichern(benchmark::State &state, void (*anlegen)(int32_t))
{
    Meldungsskript skript;
    anlegen(int32_t(state.range(0)));
    int64_t bytes = 0;
    for (auto _ : state) {
        QByteArray daten = pladateierzeugen();
        bytes += daten.size();
        benchmark::DoNotOptimize(daten.data());
    }
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(int64_t(state.iterations()) * speicher.objektanzahl);
    state.counters["Dateigroesse"] = double(bytes) / double(std::max<int64_t>(1, state.iterations()));
}

void laden(benchmark::State &state, void (*anlegen)(int32_t))
{
    Meldungsskript skript;
    anlegen(int32_t(state.range(0)));
    const int32_t objekte = speicher.objektanzahl;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bench.zez"));
    const QByteArray daten = pladateierzeugen();
    {
        QFile f(datei);
        f.open(QIODevice::WriteOnly);
        f.write(daten);
    }
    for (auto _ : state) {
        state.PauseTiming();
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        global.zoomfaktor = 1.0;
        plandatei = TPlandatei{};
        state.ResumeTiming();
        pladateilesen(datei);
    }
    if (speicher.objektanzahl != objekte)
        state.SkipWithError("geladen nicht gleich gespeichert");
    state.SetBytesProcessed(int64_t(state.iterations()) * daten.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * objekte);
}

void BM_PlanSpeichernLinien(benchmark::State &state) { speichern(state, linienplan); }
void BM_PlanLadenLinien(benchmark::State &state) { laden(state, linienplan); }
void BM_PlanSpeichernGemischt(benchmark::State &state) { speichern(state, gemischterplan); }
void BM_PlanLadenGemischt(benchmark::State &state) { laden(state, gemischterplan); }

} // namespace

// The smaller sizes show whether the time per object stays flat.
BENCHMARK(BM_PlanSpeichernLinien)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlanLadenLinien)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlanSpeichernGemischt)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlanLadenGemischt)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

// The DXF import as the user waits for it: a drawing of 1,000,000 lines on
// ten layers (written by the generator below as ASCII DXF, R12 groups) read
// from disk, walked and converted into the store on a new layer. Counters:
// the time of the whole import, the peak memory of the process during it
// (VmHWM, reset before each import) and its growth over the memory held
// before the import.
#include <benchmark/benchmark.h>

#include "speichermessung.h"

#include <QFile>
#include <QTemporaryDir>
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <string>

#include "exchange/cadimport.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"

namespace {

// An ASCII DXF of 'anzahl' lines in a grid, spread over ten layers.
void dxfschreiben(const QString &pfad, int anzahl)
{
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    QByteArray b;
    b.reserve(1 << 20);
    b += "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n";
    b += "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n10\n";
    for (int k = 0; k < 10; ++k)
        b += "0\nLAYER\n2\nSchicht" + QByteArray::number(k) + "\n70\n0\n62\n" + QByteArray::number(k + 1) +
             "\n6\nCONTINUOUS\n";
    b += "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int k = 0; k < anzahl; ++k) {
        const double x = k % 1000, y = k / 1000;
        b += "0\nLINE\n8\nSchicht" + QByteArray::number(k % 10) + "\n10\n" + QByteArray::number(x) + "\n20\n" +
             QByteArray::number(y) + "\n30\n0\n11\n" + QByteArray::number(x + 0.5) + "\n21\n" +
             QByteArray::number(y + 0.5) + "\n31\n0\n";
        if (b.size() > (1 << 20)) {
            f.write(b);
            b.clear();
        }
    }
    b += "0\nENDSEC\n0\nEOF\n";
    f.write(b);
}

void BM_DxfImportLinien(benchmark::State &state)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("linien.dxf"));
    dxfschreiben(pfad, int(state.range(0)));
    double spitze = 0, zuwachs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        programmzustandzuruecksetzen();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = global.aktivefolie = 1;
        malloc_trim(0);
        const double vorher = speicherkb("VmRSS");
        spitzezuruecksetzen();
        state.ResumeTiming();
        const Cadergebnis e = cadimportieren(pfad);
        state.PauseTiming();
        if (!e.gelesen || e.objekte != state.range(0))
            state.SkipWithError("Import unvollständig");
        const double hoch = speicherkb("VmHWM");
        spitze = std::max(spitze, hoch / 1024.0);
        zuwachs = std::max(zuwachs, (hoch - vorher) / 1024.0);
        state.ResumeTiming();
    }
    state.counters["SpitzeMB"] = spitze;
    state.counters["ZuwachsMB"] = zuwachs;
}

// The reader alone: the file into the entity model.
void BM_DxfLesenLinien(benchmark::State &state)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("linien.dxf"));
    dxfschreiben(pfad, int(state.range(0)));
    for (auto _ : state) {
        CadZeichnung z;
        QString fehler;
        if (!cadzeichnungladen(pfad, z, fehler) || z.modell.size() != size_t(state.range(0)))
            state.SkipWithError("Lesen unvollständig");
        benchmark::DoNotOptimize(z);
    }
}

} // namespace

BENCHMARK(BM_DxfLesenLinien)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DxfImportLinien)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

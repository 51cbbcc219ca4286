// The DXF import as the user waits for it: a drawing of 1,000,000 lines on
// ten layers (written by the generator below as ASCII DXF, R12 groups) read
// from disk, walked and converted into the store on a new layer. Counters:
// the time of the whole import, the peak memory of the process during it
// (VmHWM, reset before each import) and its growth over the memory held
// before the import.
//   whole process  the same import as the only work of a fresh process, as
//         a user meets it: each repetition starts this program again with
//         the file in the environment (ZERAVIN_BENCH_DXF); its time is the
//         child's from its start to its exit, its memory the child's peak
//         resident set (VmHWM at its end; the rusage of a spawned child would
//         count the parent's pages from before the exec). Without the
//         benchmark around it, the same figures come from public tools:
//           ZERAVIN_BENCH_DXF=linien.dxf /usr/bin/time -v \
//             bench_dxfimport --benchmark_filter=^BM_DxfImportKind
//         ("Elapsed (wall clock) time" and "Maximum resident set size").
//         BM_DxfDateiSchreiben writes the file of a million lines for that
//         (ZERAVIN_BENCH_DXF names where).
#include <benchmark/benchmark.h>

#include "kindprozess.h"
#include "platform/speicherverwaltung.h"
#include "speichermessung.h"

#include <QFile>
#include <QTemporaryDir>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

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

// The child's part of the whole-process import: the drawing initialised as at
// the program's start, then the import of the file; the figures of the
// import (ms, the process's peak MB, objects) go to the result file when one
// is named.
constexpr const char *kinddatei = "ZERAVIN_BENCH_DXF";
constexpr const char *kindergebnis = "ZERAVIN_BENCH_ERGEBNIS";

void BM_DxfImportKind(benchmark::State &state)
{
    speicherverwaltungeinrichten(); // as the program does at its start
    const QString datei = QString::fromLocal8Bit(std::getenv(kinddatei));
    for (auto _ : state) {
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = global.aktivefolie = 1;
        const auto anfang = std::chrono::steady_clock::now();
        const Cadergebnis e = cadimportieren(datei);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
        if (!e.gelesen)
            state.SkipWithError("Import gescheitert");
        if (const char *ziel = std::getenv(kindergebnis))
            std::ofstream(ziel) << ms << ' ' << speicherkb("VmHWM") / 1024.0 << ' ' << e.objekte << '\n';
    }
}

// Writes the file of the whole-process import (a million lines) where
// ZERAVIN_BENCH_DXF says, for runs under /usr/bin/time.
void BM_DxfDateiSchreiben(benchmark::State &state)
{
    for (auto _ : state)
        dxfschreiben(QString::fromLocal8Bit(std::getenv(kinddatei)), int(state.range(0)));
}

// Registered only in the child, which is started with the file to import.
[[maybe_unused]] const bool kindangemeldet =
    std::getenv(kinddatei) &&
    benchmark::RegisterBenchmark("BM_DxfImportKind", BM_DxfImportKind)->Iterations(1) != nullptr &&
    benchmark::RegisterBenchmark("BM_DxfDateiSchreiben", BM_DxfDateiSchreiben)->Arg(1000000)->Iterations(1) !=
        nullptr;

void BM_DxfImportProzess(benchmark::State &state)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("linien.dxf"));
    dxfschreiben(pfad, int(state.range(0)));
    const QByteArray ergebnis = ordner.filePath(QStringLiteral("ergebnis.txt")).toLocal8Bit();
    Kindprozess kind("^BM_DxfImportKind/", {std::string(kinddatei) + "=" + pfad.toLocal8Bit().toStdString(),
                                             std::string(kindergebnis) + "=" + ergebnis.toStdString()});
    double import = 0, spitze = 0;
    for (auto _ : state) {
        QFile::remove(QString::fromLocal8Bit(ergebnis));
        const auto anfang = std::chrono::steady_clock::now();
        if (!kind.laufen()) {
            state.SkipWithError("Kindprozess gescheitert");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count());
        std::ifstream ein(ergebnis.constData());
        double ms = 0, mb = 0;
        int64_t n = 0;
        if (!(ein >> ms >> mb >> n) || n != state.range(0)) {
            state.SkipWithError("Import unvollständig");
            break;
        }
        import += ms;
        spitze = std::max(spitze, mb);
    }
    state.counters["ImportMs"] = import / double(std::max<int64_t>(1, state.iterations()));
    state.counters["SpitzeMB"] = spitze;
}

} // namespace

BENCHMARK(BM_DxfLesenLinien)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DxfImportLinien)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DxfImportProzess)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5);

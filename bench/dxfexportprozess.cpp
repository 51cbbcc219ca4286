// The DXF export of a plan of 1,000,000 lines as the user waits for it, as
// the only work of a fresh process: each repetition starts this program
// again as a child (bench/kindprozess.h), which builds the plan, exports it
// to a DXF file on disk and reports the export's time and the process's
// peak memory (VmHWM at its end, the plan in the store included; the
// plan's own share is given as PlanMB).
//   BM_DxfExportProzess  the export (dxfexportausfuehren).
//   BM_DxfFprintfProzess the floor: the same DXF text (the export's file,
//         read back in the child before the clock starts) written again
//         group by group with plain fprintf, each real formatted by
//         fprintf as the export writes it.
// Without the benchmark around it the same figures come from public tools:
//   ZERAVIN_BENCH_DXFZIEL=plan.dxf /usr/bin/time -v \
//     bench_dxfexportprozess --benchmark_filter=^BM_DxfExportKind
#include <benchmark/benchmark.h>

#include "kindprozess.h"
#include "dxflinienplan.h"
#include "platform/speicherverwaltung.h"
#include "speichermessung.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/exportbruecke.h"
#include "kernel/speicher/global.h"
#include "platform/meldung.h"

namespace {

constexpr int32_t linienzahl = 1000000;
constexpr const char *kindziel = "ZERAVIN_BENCH_DXFZIEL";
constexpr const char *kindergebnis = "ZERAVIN_BENCH_ERGEBNIS";

void ergebnismelden(double ms, double planmb, int64_t bytes)
{
    if (const char *ziel = std::getenv(kindergebnis))
        std::ofstream(ziel) << ms << ' ' << speicherkb("VmHWM") / 1024.0 << ' ' << planmb << ' ' << bytes << '\n';
}

void BM_DxfExportKind(benchmark::State &state)
{
    speicherverwaltungeinrichten(); // as the program does at its start
    const QString ziel = QString::fromLocal8Bit(std::getenv(kindziel));
    Meldungsskript meldungen;
    for (auto _ : state) {
        dxflinienplan(linienzahl);
        const double planmb = speicherkb("VmHWM") / 1024.0;
        const auto anfang = std::chrono::steady_clock::now();
        const bool gut = dxfexportausfuehren(ziel, Mbaumfang::zeichnung);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
        if (!gut)
            state.SkipWithError("Export gescheitert");
        ergebnismelden(ms, planmb, QFile(ziel).size());
    }
}

// The floor: the groups of the exported file (code line, value line) read
// in beforehand, then written with fprintf, a real through "%.10f" with its
// trailing zeros cut as the export does, every other value through "%s".
void BM_DxfFprintfKind(benchmark::State &state)
{
    const std::string quelle = std::getenv(kindziel);
    std::vector<char> text;
    {
        FILE *ein = std::fopen(quelle.c_str(), "rb");
        if (!ein) {
            state.SkipWithError("Keine DXF-Datei");
            return;
        }
        char block[1 << 16];
        size_t n = 0;
        while ((n = std::fread(block, 1, sizeof block, ein)) > 0)
            text.insert(text.end(), block, block + n);
        std::fclose(ein);
    }
    const double planmb = speicherkb("VmHWM") / 1024.0;
    const std::string ziel = quelle + ".fprintf";
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        FILE *aus = std::fopen(ziel.c_str(), "wb");
        const char *p = text.data(), *ende = p + text.size();
        char wert[128];
        while (p < ende) {
            const char *z1 = static_cast<const char *>(std::memchr(p, '\n', size_t(ende - p)));
            if (!z1)
                break;
            const int code = std::atoi(p);
            const char *v = z1 + 1;
            const char *z2 = static_cast<const char *>(std::memchr(v, '\n', size_t(ende - v)));
            if (!z2)
                break;
            size_t laenge = size_t(z2 - v);
            if (laenge > 0 && v[laenge - 1] == '\r')
                --laenge;
            laenge = std::min(laenge, sizeof wert - 1);
            std::memcpy(wert, v, laenge);
            wert[laenge] = 0;
            const bool reell = (code >= 10 && code <= 59) || (code >= 110 && code <= 149) ||
                               (code >= 210 && code <= 239) || (code >= 1010 && code <= 1059);
            if (reell && std::strchr(wert, '.')) {
                char zahl[64];
                int n = std::snprintf(zahl, sizeof zahl, "%.10f", std::strtod(wert, nullptr));
                while (n > 2 && zahl[n - 1] == '0' && zahl[n - 2] != '.')
                    zahl[--n] = 0;
                std::fprintf(aus, "%3d\r\n%s\r\n", code, zahl);
            } else {
                std::fprintf(aus, "%3d\r\n%s\r\n", code, wert);
            }
            p = z2 + 1;
        }
        std::fclose(aus);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
        FILE *probe = std::fopen(ziel.c_str(), "rb");
        std::fseek(probe, 0, SEEK_END);
        const int64_t bytes = std::ftell(probe);
        std::fclose(probe);
        std::remove(ziel.c_str());
        ergebnismelden(ms, planmb, bytes);
    }
}

// Registered only in the child, which is started with the target's name.
[[maybe_unused]] const bool kindangemeldet =
    std::getenv(kindziel) &&
    benchmark::RegisterBenchmark("BM_DxfExportKind", BM_DxfExportKind)->Iterations(1) != nullptr &&
    benchmark::RegisterBenchmark("BM_DxfFprintfKind", BM_DxfFprintfKind)->Iterations(1) != nullptr;

// Runs the child benchmark 'kindname' once per repetition and reports its
// time of the work (ms), its peak and the bytes it wrote.
void prozessmessen(benchmark::State &state, const QString &ziel, const char *kindname)
{
    QTemporaryDir ordner;
    const QByteArray ergebnis = ordner.filePath(QStringLiteral("ergebnis.txt")).toLocal8Bit();
    Kindprozess kind(std::string("^") + kindname + "/",
                     {std::string(kindziel) + "=" + ziel.toLocal8Bit().toStdString(),
                      std::string(kindergebnis) + "=" + ergebnis.toStdString()});
    double arbeit = 0, spitze = 0, plan = 0, bytes = 0;
    for (auto _ : state) {
        QFile::remove(QString::fromLocal8Bit(ergebnis));
        if (!kind.laufen()) {
            state.SkipWithError("Kindprozess gescheitert");
            break;
        }
        std::ifstream ein(ergebnis.constData());
        double ms = 0, mb = 0, planmb = 0, b = 0;
        if (!(ein >> ms >> mb >> planmb >> b)) {
            state.SkipWithError("Kein Ergebnis");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        arbeit += ms;
        spitze = std::max(spitze, mb);
        plan = planmb;
        bytes = b;
    }
    state.counters["ArbeitMs"] = arbeit / double(std::max<int64_t>(1, state.iterations()));
    state.counters["SpitzeMB"] = spitze;
    state.counters["PlanMB"] = plan;
    state.counters["DXF-Bytes"] = bytes;
}

// One folder for both: the floor rewrites the file the export left.
QTemporaryDir &zielordner()
{
    static QTemporaryDir ordner;
    return ordner;
}

void BM_DxfExportProzess(benchmark::State &state)
{
    prozessmessen(state, zielordner().filePath(QStringLiteral("plan.dxf")), "BM_DxfExportKind");
}

void BM_DxfFprintfProzess(benchmark::State &state)
{
    const QString ziel = zielordner().filePath(QStringLiteral("plan.dxf"));
    if (!QFile::exists(ziel)) {
        // Run alone: the export writes the file first.
        Kindprozess kind("^BM_DxfExportKind/", {std::string(kindziel) + "=" + ziel.toLocal8Bit().toStdString()});
        if (!kind.laufen()) {
            state.SkipWithError("Export gescheitert");
            return;
        }
    }
    prozessmessen(state, ziel, "BM_DxfFprintfKind");
}

} // namespace

BENCHMARK(BM_DxfExportProzess)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false);
BENCHMARK(BM_DxfFprintfProzess)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false);

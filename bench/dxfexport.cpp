// The DXF export as the user waits for it, on a plan of 100,000 lines in
// ten colours on one layer: the whole export (the MBA writer's records
// streamed to the converter, the DXF file written to disk), and its two
// halves in memory: the MBA writer's pass and the conversion of its file
// into DXF. The million-line plan as a whole process: dxfexportprozess.cpp.
#include <benchmark/benchmark.h>

#include "dxflinienplan.h"

#include <QFile>
#include <QTemporaryDir>

#include "exchange/dxfkonverter.h"
#include "exchange/exportbruecke.h"
#include "exchange/mbaschreiben.h"
#include "kernel/speicher/global.h"
#include "platform/meldung.h"

namespace {

void BM_DxfExportLinien(benchmark::State &state)
{
    dxflinienplan(int32_t(state.range(0)));
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("plan.dxf"));
    Meldungsskript meldungen;
    for (auto _ : state) {
        if (!dxfexportausfuehren(ziel, Mbaumfang::zeichnung))
            state.SkipWithError("Export fehlgeschlagen");
    }
    state.counters["DXF-Bytes"] = double(QFile(ziel).size());
}

void BM_MbaSchreibenLinien(benchmark::State &state)
{
    dxflinienplan(int32_t(state.range(0)));
    qsizetype groesse = 0;
    for (auto _ : state)
        groesse = mbazeichnungerzeugen(Mbaumfang::zeichnung).size();
    state.counters["MBA-Bytes"] = double(groesse);
}

void BM_MbaInDxfLinien(benchmark::State &state)
{
    dxflinienplan(int32_t(state.range(0)));
    const QByteArray mba = mbazeichnungerzeugen(Mbaumfang::zeichnung);
    for (auto _ : state) {
        const Dxfkonvertierung dxf = mbainsdxf(mba);
        benchmark::DoNotOptimize(dxf.dxf.size());
    }
}

} // namespace

BENCHMARK(BM_DxfExportLinien)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MbaSchreibenLinien)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MbaInDxfLinien)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

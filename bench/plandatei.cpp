// Plan file, as the user waits for it, on a drawing of 1,000,000 lines and on
// one of 100,000 mixed objects (lines, arcs, polygons, texts, dimensions,
// groups):
//   save  the file written to disk (pladateischreiben) with its 168 x 168
//         preview of the sheet, with the growth of the process's memory
//         during the save;
//   open  the file read from disk (pladateilesen) and the first full
//         redraw of the loaded drawing into a 1920 x 1080 back buffer, with
//         the peak memory of the process during the open (VmHWM, reset before
//         each open) and its growth over the memory held before the open;
//   open, fresh process  the same open and redraw as the first thing a
//         fresh process does, as the user meets it: no page of the process
//         has held a drawing before. Each repetition starts the benchmark
//         program again with the file and the place of its result in the
//         environment; the child times its open and redraw and writes the
//         figures there, and then the first click into the drawing (a pick
//         of the arrow tool), which needs the spatial index.
#include <benchmark/benchmark.h>

#include "speichermessung.h"

#include "kindprozess.h"
#include "platform/speicherverwaltung.h"
#include "linienzeichnung.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "files/plandatei.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/speicher/undo.h"
#include "platform/leinwandbild.h"
#include "platform/meldung.h"
#include "render/bildaufbau.h"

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
    // A sheet over the drawing, so that the save renders its preview.
    global.blattx = 0;
    global.blatty = 0;
    global.blattbreite = 1000;
    global.blatthoehe = 1000;
    global.stift = 1;
    for (int i = 1; i <= 24; ++i)
        global.stiftbreiten[i] = 0.25;
}

// Ten kinds in turn; every hundredth pair of objects forms a group.
void gemischterplan(int32_t anzahl)
{
    linienplan(0);
    global.blattbreite = 5000;
    global.blatthoehe = anzahl / 50;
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
    QTemporaryDir ordner;
    plandatei.speicherdateiname = ordner.filePath(QStringLiteral("bench.zez"));
    int64_t bytes = 0;
    double zuwachs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        spitzezuruecksetzen();
        const double vorher = speicherkb("VmRSS");
        state.ResumeTiming();
        if (!pladateischreiben())
            state.SkipWithError("nicht geschrieben");
        state.PauseTiming();
        zuwachs = std::max(zuwachs, (speicherkb("VmHWM") - vorher) / 1024.0);
        bytes += QFile(plandatei.speicherdateiname).size();
        state.ResumeTiming();
    }
    state.counters["ZuwachsMB"] = zuwachs;
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(int64_t(state.iterations()) * speicher.objektanzahl);
    state.counters["Dateigroesse"] = double(bytes) / double(std::max<int64_t>(1, state.iterations()));
}

// The drawing the open starts from: an empty store, its memory given back.
void leerezeichnung()
{
    speicher = TObjektspeicher{};
    systemkerninitialisieren();
    global.zoomfaktor = 1.0;
    plandatei = TPlandatei{};
    malloc_trim(0);
}

// The timed part of an open: the file read from disk and the first full
// redraw of the loaded drawing (as large as the sheet) fitted into the back
// buffer. Returns the milliseconds of the read.
double oeffnenundzeigen(const QString &datei, Leinwandbild &leinwand, QImage &bild)
{
    const auto anfang = std::chrono::steady_clock::now();
    pladateilesen(datei);
    const double ladezeit =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
    bild.fill(Qt::white);
    const double massstab = std::max(global.blattbreite / 1900.0, global.blatthoehe / 1060.0);
    bildaufbauen(leinwand, Zeichenziel::rueckpuffer, 1, speicher.objektanzahl, -10, -10, 1920, 1080, 0, 0, 1920,
                 1080, massstab, global.massstab);
    benchmark::DoNotOptimize(bild.constBits());
    return ladezeit;
}

// Pixels the redraw painted, to show that it drew the drawing.
int64_t gemaltebildpunkte(const QImage &bild)
{
    int64_t gemalt = 0;
    for (int y = 0; y < bild.height(); ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            gemalt += (zeile[x] & 0xFFFFFF) != 0xFFFFFF;
    }
    return gemalt;
}

// The plan file an open benchmark opens: the drawing made by anlegen,
// written into a temporary folder.
struct Planvorlage
{
    Meldungsskript skript;
    QTemporaryDir ordner;
    QString datei = ordner.filePath(QStringLiteral("bench.zez"));
    int32_t objekte = 0;
    int64_t dateigroesse = 0;

    Planvorlage(void (*anlegen)(int32_t), int64_t anzahl)
    {
        anlegen(int32_t(anzahl));
        objekte = speicher.objektanzahl;
        plandatei.speicherdateiname = datei;
        pladateischreiben();
        dateigroesse = QFile(datei).size();
    }
};

void oeffnen(benchmark::State &state, void (*anlegen)(int32_t))
{
    const Planvorlage plan(anlegen, state.range(0));
    QImage bild(1920, 1080, QImage::Format_RGB32);
    Leinwandbild leinwand(&bild);
    double spitze = 0.0, zuwachs = 0.0, ladezeit = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        leerezeichnung();
        spitzezuruecksetzen();
        const double vorher = speicherkb("VmRSS");
        state.ResumeTiming();
        ladezeit += oeffnenundzeigen(plan.datei, leinwand, bild);
        state.PauseTiming();
        const double hoch = speicherkb("VmHWM");
        spitze = std::max(spitze, hoch / 1024.0);
        zuwachs = std::max(zuwachs, (hoch - vorher) / 1024.0);
        state.ResumeTiming();
    }
    if (speicher.objektanzahl != plan.objekte)
        state.SkipWithError("geladen nicht gleich gespeichert");
    state.SetBytesProcessed(int64_t(state.iterations()) * plan.dateigroesse);
    state.SetItemsProcessed(int64_t(state.iterations()) * plan.objekte);
    state.counters["Bildpunkte"] = double(gemaltebildpunkte(bild));
    state.counters["LadenMs"] = ladezeit / double(std::max<int64_t>(1, state.iterations()));
    state.counters["SpitzeMB"] = spitze;
    state.counters["ZuwachsMB"] = zuwachs;
}

// The child's part of the open in a fresh process: the drawing initialised
// as at the program's start, then the timed open and redraw; the figures go
// to the result file as one line: total ms, read ms, page faults, index
// builds, objects, painted pixels, peak MB (all before the click), ms of the
// first click.
constexpr const char *kinddatei = "ZERAVIN_BENCH_OEFFNEN";
constexpr const char *kindergebnis = "ZERAVIN_BENCH_ERGEBNIS";

void BM_PlanOeffnenKind(benchmark::State &state)
{
    speicherverwaltungeinrichten(); // as the program does at its start
    Meldungsskript skript;
    const QString datei = QString::fromLocal8Bit(std::getenv(kinddatei));
    QImage bild(1920, 1080, QImage::Format_RGB32);
    Leinwandbild leinwand(&bild);
    bild.fill(Qt::white);
    systemkerninitialisieren();
    global.zoomfaktor = 1.0;
    for (auto _ : state) {
        rusage vorher{}, nachher{};
        getrusage(RUSAGE_SELF, &vorher);
        const auto anfang = std::chrono::steady_clock::now();
        const double laden = oeffnenundzeigen(datei, leinwand, bild);
        const double gesamt =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
        getrusage(RUSAGE_SELF, &nachher);
        const int64_t aufbauten = raumindex.aufbauten;
        const double spitze = speicherkb("VmHWM") / 1024.0;
        global.funktion = 100;
        global.fangradius = 5;
        const auto klick = std::chrono::steady_clock::now();
        int32_t gefunden = 0;
        objektsuchen(500, 500, gefunden);
        const double klickzeit =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - klick).count();
        std::ofstream(std::getenv(kindergebnis))
            << gesamt << ' ' << laden << ' ' << (nachher.ru_minflt - vorher.ru_minflt) << ' ' << aufbauten << ' '
            << speicher.objektanzahl << ' ' << gemaltebildpunkte(bild) << ' ' << spitze << ' ' << klickzeit << '\n';
    }
}
// Registered only in the child, which is started with the file to open.
[[maybe_unused]] const bool kindangemeldet =
    std::getenv(kinddatei) && std::getenv(kindergebnis) &&
    benchmark::RegisterBenchmark("BM_PlanOeffnenKind", BM_PlanOeffnenKind)->Iterations(1) != nullptr;

void oeffnenfrisch(benchmark::State &state, void (*anlegen)(int32_t))
{
    const Planvorlage plan(anlegen, state.range(0));
    const QByteArray ergebnis = plan.ordner.filePath(QStringLiteral("ergebnis.txt")).toLocal8Bit();
    Kindprozess kind("^BM_PlanOeffnenKind/",
                     {std::string(kinddatei) + "=" + plan.datei.toLocal8Bit().toStdString(),
                      std::string(kindergebnis) + "=" + ergebnis.toStdString()});
    double laden = 0, seitenfehler = 0, aufbauten = 0, spitze = 0, klick = 0;
    int64_t gemalt = 0;
    for (auto _ : state) {
        QFile::remove(QString::fromLocal8Bit(ergebnis));
        if (!kind.laufen()) {
            state.SkipWithError("Kindprozess gescheitert");
            break;
        }
        std::ifstream ein(ergebnis.constData());
        double gesamt = 0, l = 0, f = 0, a = 0, h = 0, k = 0;
        int64_t n = 0, g = 0;
        if (!(ein >> gesamt >> l >> f >> a >> n >> g >> h >> k) || n != plan.objekte) {
            state.SkipWithError("geladen nicht gleich gespeichert");
            break;
        }
        state.SetIterationTime(gesamt / 1000.0);
        laden += l, seitenfehler += f, aufbauten += a, spitze = std::max(spitze, h), gemalt = g, klick += k;
    }
    const double iterationen = double(std::max<int64_t>(1, state.iterations()));
    state.SetBytesProcessed(int64_t(state.iterations()) * plan.dateigroesse);
    state.SetItemsProcessed(int64_t(state.iterations()) * plan.objekte);
    state.counters["Bildpunkte"] = double(gemalt);
    state.counters["LadenMs"] = laden / iterationen;
    state.counters["Seitenfehler"] = seitenfehler / iterationen;
    state.counters["Indexaufbauten"] = aufbauten / iterationen;
    state.counters["SpitzeMB"] = spitze;
    state.counters["ErsterKlickMs"] = klick / iterationen;
}

void BM_PlanSpeichernLinien(benchmark::State &state) { speichern(state, linienplan); }
void BM_PlanOeffnenLinien(benchmark::State &state) { oeffnen(state, linienplan); }
void BM_PlanSpeichernGemischt(benchmark::State &state) { speichern(state, gemischterplan); }
void BM_PlanOeffnenGemischt(benchmark::State &state) { oeffnen(state, gemischterplan); }
void BM_PlanOeffnenLinienFrisch(benchmark::State &state) { oeffnenfrisch(state, linienplan); }

} // namespace

// The smaller sizes show whether the time per object stays flat.
BENCHMARK(BM_PlanSpeichernLinien)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanOeffnenLinien)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanSpeichernGemischt)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanOeffnenGemischt)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanOeffnenLinienFrisch)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

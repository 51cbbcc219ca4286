// Plan file, as the user waits for it, on a drawing of 1,000,000 lines and on
// one of 100,000 mixed objects (lines, arcs, polygons, texts, dimensions,
// groups):
//   save  the file written to disk (pladateischreiben) with its 168 x 168
//         preview of the sheet, with the growth of the process's memory
//         during the save;
//   open  the file read from disk (pladateilesen) and the first full
//         redraw of the loaded drawing into a 1920 x 1080 back buffer, with
//         the peak memory of the process during the open (VmHWM, reset before
//         each open) and its growth over the memory held before the open.
#include <benchmark/benchmark.h>

#include "speichermessung.h"

#include "linienzeichnung.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <string>

#include "files/plandatei.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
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

void oeffnen(benchmark::State &state, void (*anlegen)(int32_t))
{
    Meldungsskript skript;
    anlegen(int32_t(state.range(0)));
    const int32_t objekte = speicher.objektanzahl;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bench.zez"));
    plandatei.speicherdateiname = datei;
    pladateischreiben();
    const int64_t dateigroesse = QFile(datei).size();
    QImage bild(1920, 1080, QImage::Format_RGB32);
    Leinwandbild leinwand(&bild);
    double spitze = 0.0, zuwachs = 0.0, ladezeit = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        leerezeichnung();
        spitzezuruecksetzen();
        const double vorher = speicherkb("VmRSS");
        state.ResumeTiming();
        const auto anfang = std::chrono::steady_clock::now();
        pladateilesen(datei);
        ladezeit += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
        // The first full redraw: the drawing (as large as the sheet) fitted
        // into the back buffer.
        bild.fill(Qt::white);
        const double massstab = std::max(global.blattbreite / 1900.0, global.blatthoehe / 1060.0);
        bildaufbauen(leinwand, Zeichenziel::rueckpuffer, 1, speicher.objektanzahl, -10, -10, 1920, 1080, 0, 0,
                     1920, 1080, massstab, global.massstab);
        benchmark::DoNotOptimize(bild.constBits());
        state.PauseTiming();
        const double hoch = speicherkb("VmHWM");
        spitze = std::max(spitze, hoch / 1024.0);
        zuwachs = std::max(zuwachs, (hoch - vorher) / 1024.0);
        state.ResumeTiming();
    }
    if (speicher.objektanzahl != objekte)
        state.SkipWithError("geladen nicht gleich gespeichert");
    state.SetBytesProcessed(int64_t(state.iterations()) * dateigroesse);
    state.SetItemsProcessed(int64_t(state.iterations()) * objekte);
    // Pixels the redraw painted, to show that it drew the drawing.
    int64_t gemalt = 0;
    for (int y = 0; y < bild.height(); ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            gemalt += (zeile[x] & 0xFFFFFF) != 0xFFFFFF;
    }
    state.counters["Bildpunkte"] = double(gemalt);
    state.counters["LadenMs"] = ladezeit / double(std::max<int64_t>(1, state.iterations()));
    state.counters["SpitzeMB"] = spitze;
    state.counters["ZuwachsMB"] = zuwachs;
}

void BM_PlanSpeichernLinien(benchmark::State &state) { speichern(state, linienplan); }
void BM_PlanOeffnenLinien(benchmark::State &state) { oeffnen(state, linienplan); }
void BM_PlanSpeichernGemischt(benchmark::State &state) { speichern(state, gemischterplan); }
void BM_PlanOeffnenGemischt(benchmark::State &state) { oeffnen(state, gemischterplan); }

} // namespace

// The smaller sizes show whether the time per object stays flat.
BENCHMARK(BM_PlanSpeichernLinien)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanOeffnenLinien)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanSpeichernGemischt)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanOeffnenGemischt)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Als PDF speichern..." of a line plan as the user waits for it.
//   BM_PdfExportProzess/N  as the only work of a fresh process: each
//         repetition starts this program again as a child
//         (bench/kindprozess.h), which reads the plan file from disk, writes
//         its sheet as one PDF page at the quality "Normal" and reports the
//         time of the page and the process's peak memory (VmHWM at its end,
//         the plan in the store included; the plan's own share is PlanMB).
//   BM_PdfSeite/N  the same page in this process, again and again, with the
//         growth of the peak during it.
// The plan: N random lines up to 28 mm long in eight colours on a 1000 x
// 1000 mm field under a 1040 x 1040 mm sheet with its border and fold marks,
// a page of 6142 x 6142 pixels at 150 dpi.
// The whole process, start-up and plan file included, with public tools and
// beside another program that prints the same lines into a PDF page:
//   ZERAVIN_BENCH_PDFDATEIEN=ordner bench_pdfexport \
//     --benchmark_filter=^BM_PdfDateienSchreiben
// writes ordner/plan10000.zez and ordner/plan10000.dxf (and the same for
// 1000000); then
//   ZERAVIN_BENCH_PLAN=ordner/plan10000.zez ZERAVIN_BENCH_PDFZIEL=plan.pdf \
//     /usr/bin/time -v bench_pdfexport --benchmark_filter=^BM_PdfExportKind
//   /usr/bin/time -v librecad dxf2pdf -a ordner/plan10000.dxf
// ("Elapsed (wall clock) time" and "Maximum resident set size"; the other
// program fits the lines as vectors onto its own default paper).
#include <benchmark/benchmark.h>

#include "bildaufbauzeichnung.h"
#include "kindprozess.h"
#include "linienzeichnung.h"
#include "speichermessung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "files/plandatei.h"
#include "kernel/speicher/global.h"
#include "platform/meldung.h"
#include "platform/pdfschreiber.h"
#include "platform/speicherverwaltung.h"
#include "shell/druck/pdfexport.h"

namespace {

constexpr const char *kindplan = "ZERAVIN_BENCH_PLAN";
constexpr const char *kindziel = "ZERAVIN_BENCH_PDFZIEL";
constexpr const char *kindergebnis = "ZERAVIN_BENCH_ERGEBNIS";
constexpr const char *dateienordner = "ZERAVIN_BENCH_PDFDATEIEN";

// Eight colours (red in the low byte) and the DXF colour numbers of the
// same colours.
constexpr uint32_t farben[8] = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0x808080, 0xFFFF00};
constexpr int dxffarben[8] = {7, 1, 3, 5, 2, 6, 8, 4};

struct Strecke
{
    double x1, y1, x2, y2;
    int farbe; // 0 .. 7
};

// The next line of the plan: a start on the 1000 x 1000 field (from 0, 0),
// an end up to 20 mm away in x and in y, one of the eight colours.
Strecke strecke(uint32_t &z)
{
    Strecke s{};
    s.x1 = bildaufbauzufall(z) % 1000000 / 1000.0;
    s.y1 = bildaufbauzufall(z) % 1000000 / 1000.0;
    s.x2 = s.x1 + (double(bildaufbauzufall(z) % 40000) - 20000) / 1000.0;
    s.y2 = s.y1 + (double(bildaufbauzufall(z) % 40000) - 20000) / 1000.0;
    s.farbe = int(bildaufbauzufall(z) % 8);
    return s;
}

// The field starts here in the plan: the sheet lies in the middle of the
// working area of 10 x 10 m, where a plan file read puts it.
constexpr double feldx = 4500, feldy = 4500;

void pdflinienplan(int32_t anzahl)
{
    uint32_t z = 4711;
    linienzeichnunganlegen(anzahl, [&](int32_t, tliniendaten &linie) {
        const Strecke s = strecke(z);
        linie.x1 = feldx + s.x1, linie.y1 = feldy + s.y1, linie.x2 = feldx + s.x2, linie.y2 = feldy + s.y2;
        linie.farbe = farben[s.farbe];
        linie.stift = 1;
    });
    global.planteilnamen[1] = QStringLiteral("Ebene 1");
    global.blattx = int32_t(feldx) - 20;
    global.blatty = int32_t(feldy) - 20;
    global.blattbreite = 1040;
    global.blatthoehe = 1040;
    global.blattanzahl = 1;
    global.aktuellesblatt = 1;
    global.blatttabelle[1] = {global.blattx, global.blatty, 1040, 1040};
    global.blattnamen[1] = QStringLiteral("Linien");
    global.layoutansicht = 1;
    global.blattrandanzeigen = 1;
    global.massstab = 100;
    global.stift = 1;
    for (int i = 1; i <= 24; ++i)
        global.stiftbreiten[i] = 0.25;
}

// The same lines as an ASCII DXF (R12 groups), for the other program.
void dxfschreiben(const QString &pfad, int32_t anzahl)
{
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    QByteArray b = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
                   "0\nSECTION\n2\nENTITIES\n";
    uint32_t z = 4711;
    for (int32_t k = 0; k < anzahl; ++k) {
        const Strecke s = strecke(z);
        // The y axis of the plan points down, that of DXF up.
        b += "0\nLINE\n8\n0\n62\n" + QByteArray::number(dxffarben[s.farbe]) + "\n10\n" + QByteArray::number(s.x1) +
             "\n20\n" + QByteArray::number(1000 - s.y1) + "\n30\n0\n11\n" + QByteArray::number(s.x2) + "\n21\n" +
             QByteArray::number(1000 - s.y2) + "\n31\n0\n";
        if (b.size() > (1 << 20)) {
            f.write(b);
            b.clear();
        }
    }
    b += "0\nENDSEC\n0\nEOF\n";
    f.write(b);
}

bool planschreiben(const QString &pfad, int32_t anzahl)
{
    Meldungsskript meldungen;
    pdflinienplan(anzahl);
    plandatei.speicherdateiname = pfad;
    return pladateischreiben();
}

// The plan files of the whole-process comparison (see the top).
void BM_PdfDateienSchreiben(benchmark::State &state)
{
    const QString ordner = QString::fromLocal8Bit(std::getenv(dateienordner));
    QDir().mkpath(ordner);
    for (auto _ : state)
        for (const int32_t n : {10000, 1000000}) {
            const QString name = ordner + QStringLiteral("/plan%1").arg(n);
            if (!planschreiben(name + QStringLiteral(".zez"), n))
                state.SkipWithError("Plan nicht geschrieben");
            dxfschreiben(name + QStringLiteral(".dxf"), n);
        }
}

// The plan file read as the user opens it; false when it held nothing.
bool planlesen(const QString &pfad)
{
    pladateilesen(pfad);
    // The layer the session shows; the plan file does not keep it.
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    return speicher.objektanzahl > 0;
}

// The sheet as one page into the dialog's file, as the export writes it.
bool seiteschreiben(Tpdfexport &dialog)
{
    dialog.WPPDFPrinter1->dokumentbeginnen();
    dialog.pdfseite(global.blattbreite, global.blatthoehe, -global.blattx, -global.blatty, 0, 0);
    QString fehler;
    return dialog.WPPDFPrinter1->dokumentbeenden(fehler);
}

// The child: reads the plan, then the page as the export writes it.
void BM_PdfExportKind(benchmark::State &state)
{
    for (auto _ : state) {
        Meldungsskript meldungen;
        if (!planlesen(QString::fromLocal8Bit(std::getenv(kindplan)))) {
            state.SkipWithError("Plan nicht gelesen");
            return;
        }
        const double planmb = speicherkb("VmHWM") / 1024.0;
        Tpdfexport dialog;
        dialog.pdfqualitaet = 1;
        dialog.WPPDFPrinter1->dateiname = QString::fromLocal8Bit(std::getenv(kindziel));
        const auto anfang = std::chrono::steady_clock::now();
        const bool gut = seiteschreiben(dialog);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
        if (!gut || !meldungen.texte().isEmpty())
            state.SkipWithError("Export gescheitert");
        if (const char *ziel = std::getenv(kindergebnis))
            std::ofstream(ziel) << ms << ' ' << speicherkb("VmHWM") / 1024.0 << ' ' << planmb << ' '
                                << QFile(dialog.WPPDFPrinter1->dateiname).size() << '\n';
    }
}

// Runs the child once per repetition on the plan of state.range(0) lines.
void BM_PdfExportProzess(benchmark::State &state)
{
    static QTemporaryDir ordner;
    static std::map<int64_t, QString> plaene;
    const int32_t anzahl = int32_t(state.range(0));
    QString &plan = plaene[anzahl];
    if (plan.isEmpty()) {
        plan = ordner.filePath(QStringLiteral("plan%1.zez").arg(anzahl));
        if (!planschreiben(plan, anzahl)) {
            state.SkipWithError("Plan nicht geschrieben");
            return;
        }
    }
    const QString ziel = ordner.filePath(QStringLiteral("plan.pdf"));
    const std::string ergebnis = ordner.filePath(QStringLiteral("ergebnis.txt")).toStdString();
    Kindprozess kind("^BM_PdfExportKind/", {std::string(kindplan) + "=" + plan.toStdString(),
                                            std::string(kindziel) + "=" + ziel.toStdString(),
                                            std::string(kindergebnis) + "=" + ergebnis});
    double arbeit = 0, spitze = 0, planmb = 0, bytes = 0;
    for (auto _ : state) {
        QFile::remove(QString::fromStdString(ergebnis));
        if (!kind.laufen()) {
            state.SkipWithError("Kindprozess gescheitert");
            break;
        }
        std::ifstream ein(ergebnis);
        double ms = 0, mb = 0, p = 0, b = 0;
        if (!(ein >> ms >> mb >> p >> b)) {
            state.SkipWithError("Kein Ergebnis");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        arbeit += ms;
        spitze = std::max(spitze, mb);
        planmb = p;
        bytes = b;
    }
    state.counters["ArbeitMs"] = arbeit / double(std::max<int64_t>(1, state.iterations()));
    state.counters["SpitzeMB"] = spitze;
    state.counters["PlanMB"] = planmb;
    state.counters["PDF-Bytes"] = bytes;
}

// The same page in this process, the plan read from its file once: the
// time of the page and the growth of the process's peak during it.
void BM_PdfSeite(benchmark::State &state)
{
    Meldungsskript meldungen;
    QTemporaryDir ordner;
    const QString plan = ordner.filePath(QStringLiteral("plan.zez"));
    if (!planschreiben(plan, int32_t(state.range(0))) || !planlesen(plan)) {
        state.SkipWithError("Plan nicht geschrieben");
        return;
    }
    Tpdfexport dialog;
    dialog.pdfqualitaet = 1;
    dialog.WPPDFPrinter1->dateiname = ordner.filePath(QStringLiteral("seite.pdf"));
    double zuwachs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        spitzezuruecksetzen();
        const double vorher = speicherkb("VmRSS");
        state.ResumeTiming();
        if (!seiteschreiben(dialog))
            state.SkipWithError("Export gescheitert");
        state.PauseTiming();
        zuwachs = std::max(zuwachs, (speicherkb("VmHWM") - vorher) / 1024.0);
        state.ResumeTiming();
    }
    state.counters["ZuwachsMB"] = zuwachs;
    state.counters["PDF-Bytes"] = double(QFile(dialog.WPPDFPrinter1->dateiname).size());
}
BENCHMARK(BM_PdfSeite)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The child and the file writer are registered only where they are asked for.
[[maybe_unused]] const bool kindangemeldet =
    (std::getenv(kindplan) &&
     benchmark::RegisterBenchmark("BM_PdfExportKind", BM_PdfExportKind)->Iterations(1) != nullptr) ||
    (std::getenv(dateienordner) &&
     benchmark::RegisterBenchmark("BM_PdfDateienSchreiben", BM_PdfDateienSchreiben)->Iterations(1) != nullptr);

} // namespace

BENCHMARK(BM_PdfExportProzess)
    ->Arg(10000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false);

int main(int argc, char **argv)
{
    speicherverwaltungeinrichten(); // as the program does at its start
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

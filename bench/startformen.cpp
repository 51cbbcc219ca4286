// The program's start up to its shown main window, as a fresh process:
// each repetition starts this program again as a child (bench/kindprozess.h)
// that runs main()'s steps (application, German Qt texts, system texts, the
// main window, show; the other start-up forms follow its first picture) and
// reports the moment its main window is exposed; the time counts from the
// spawn. CpuMs is the child's processor time up to then.
//   BM_StartProzess/0  as the program starts.
//   BM_StartProzess/1  the same, and an instance of six of the start-up
//         dialogs made before the showing (macro editor, "Dateneingabe", the
//         picture progress form, "Import anpassen", the gradient information,
//         the PDF page import), beside those the start makes after it; the
//         counters give what making each costs (Ms + class name).
//   BM_StartProzess/2  with a plan of 10,000 lines named on the command
//         line: up to the exposed main window whose title names the plan
//         (the plan is read at the window's first activation).
// Run under a real X server (DISPLAY set, QT_QPA_PLATFORM=xcb) to include the
// connection; scripts/bench runs it offscreen.
#include <benchmark/benchmark.h>

#include "kindprozess.h"
#include "linienzeichnung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWindow>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "exchange/importanpassen.h"
#include "exchange/pdfimport.h"
#include "files/einstellungsdatei.h"
#include "files/plandatei.h"
#include "kernel/speicher/systemtexte.h"
#include "layers/dateneingabe.h"
#include "platform/meldung.h"
#include "platform/speicherverwaltung.h"
#include "raster/bitmapstatus.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/makro/makroeditor.h"
#include "shell/objektinfo/verlaufinfo.h"

namespace {

constexpr const char *kindergebnis = "ZERAVIN_BENCH_ERGEBNIS";
constexpr const char *kindformen = "ZERAVIN_BENCH_ZWEITEFORMEN";
constexpr const char *kindplan = "ZERAVIN_BENCH_PLAN";
// The child gives up when its window has not come by then.
constexpr int64_t kindfristns = 60'000'000'000;

int64_t jetztns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double cpums()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// Form n of the six, one beside the start's, owned by the main window
// 'fenster'.
QWidget *zweitform(int n, TFenster &fenster)
{
    switch (n) {
    case 0: return new TMakroeditor(&fenster);
    case 1: return new TDateneingabe(&fenster);
    case 2: return new TBitmapstatus();
    case 3: return new Timportformat(inipfadermitteln(), &fenster);
    case 4: return new TVerlaufinformation(&fenster);
    default: return new Tpdfimport(QString(), inipfadermitteln(), &fenster);
    }
}
constexpr int zweitformanzahl = 6;
const char *const zweitformnamen[zweitformanzahl] = {"TMakroeditor",  "TDateneingabe",       "TBitmapstatus",
                                                         "Timportformat", "TVerlaufinformation", "Tpdfimport"};

// The child: main()'s steps up to the exposed main window.
void BM_StartKind(benchmark::State &state)
{
    for (auto _ : state) {
        speicherverwaltungeinrichten();
        // The plan, when there is one, is named on the command line.
        static char name[] = "zeravin";
        static std::string plan = std::getenv(kindplan) ? std::getenv(kindplan) : "";
        static char *argv[] = {name, plan.empty() ? nullptr : plan.data(), nullptr};
        static int argc = plan.empty() ? 1 : 2;
        QApplication anwendung(argc, argv);
        const QString planname = QString::fromLocal8Bit(plan.c_str()).section(QLatin1Char('/'), -1);
        QApplication::setApplicationName(QStringLiteral("Zeravin"));
        befehlszeileauswerten({});
        QTranslator qtuebersetzung;
        if (qtuebersetzung.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                                QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qtuebersetzung);
        LoadSystemTexts();
        QWidget *hauptform = hauptformerzeugen();
        if (!hauptform) {
            state.SkipWithError("Kein Hauptfenster");
            return;
        }
        double formms[zweitformanzahl] = {};
        if (std::getenv(kindformen))
            for (int n = 0; n < zweitformanzahl; ++n) {
                const int64_t vorher = jetztns();
                zweitform(n, *Fenster);
                formms[n] = double(jetztns() - vorher) / 1e6;
            }
        const int64_t frist = jetztns() + kindfristns;
        hauptform->show();
        while (!hauptform->windowHandle() || !hauptform->windowHandle()->isExposed() ||
               (!planname.isEmpty() && !hauptform->windowTitle().contains(planname))) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (jetztns() > frist)
                std::_Exit(1);
        }
        const int64_t gezeigt = jetztns();
        const double cpu = cpums();
        std::ofstream aus(std::getenv(kindergebnis));
        aus << gezeigt << ' ' << cpu;
        for (double ms : formms)
            aus << ' ' << ms;
        aus << '\n';
        aus.close();
        // Leaves as the program would be killed at this point: the exit's
        // own work is not part of the start.
        std::_Exit(0);
    }
}

// Registered only in the child, which is started with the target's name.
[[maybe_unused]] const bool kindangemeldet =
    std::getenv(kindergebnis) &&
    benchmark::RegisterBenchmark("BM_StartKind", BM_StartKind)->Iterations(1) != nullptr;

// A plan of 'anzahl' short lines spread over a sheet of 1000 x 1000 units,
// written as the file 'datei'.
bool linienplanschreiben(const QString &datei, int32_t anzahl)
{
    Meldungsskript skript;
    linienzeichnunganlegen(anzahl, [](int32_t k, tliniendaten &linie) {
        linie.x1 = k % 100 * 10.0;
        linie.y1 = k / 100 % 100 * 10.0;
        linie.x2 = linie.x1 + 7.5;
        linie.y2 = linie.y1 + 2.5 + k % 5;
        linie.farbe = uint32_t(k % 7);
        linie.stift = 1;
    });
    global.planteilnamen[1] = QStringLiteral("Ebene 1");
    global.blattx = 0;
    global.blatty = 0;
    global.blattbreite = 1000;
    global.blatthoehe = 1000;
    global.stift = 1;
    for (int i = 1; i <= 24; ++i)
        global.stiftbreiten[i] = 0.25;
    plandatei.speicherdateiname = datei;
    return pladateischreiben();
}

void BM_StartProzess(benchmark::State &state)
{
    QTemporaryDir ordner;
    const std::string ergebnis = ordner.filePath(QStringLiteral("ergebnis.txt")).toStdString();
    // The child's settings and data go to the temporary folder, whatever
    // this process was given.
    const QByteArray einstellungen = ordner.path().toLocal8Bit();
    setenv("XDG_CONFIG_HOME", einstellungen.constData(), 1);
    setenv("XDG_DATA_HOME", einstellungen.constData(), 1);
    std::vector<std::string> variablen = {std::string(kindergebnis) + "=" + ergebnis};
    if (state.range(0) == 1)
        variablen.push_back(std::string(kindformen) + "=1");
    if (state.range(0) == 2) {
        const QString plan = ordner.filePath(QStringLiteral("plan10000.zez"));
        if (!linienplanschreiben(plan, 10000)) {
            state.SkipWithError("Plan nicht geschrieben");
            return;
        }
        variablen.push_back(std::string(kindplan) + "=" + plan.toLocal8Bit().toStdString());
    }
    Kindprozess kind("^BM_StartKind/", variablen);
    double cpu = 0;
    double formen[zweitformanzahl] = {};
    for (auto _ : state) {
        std::remove(ergebnis.c_str());
        const int64_t anfang = jetztns();
        if (!kind.laufen()) {
            state.SkipWithError("Kindprozess gescheitert");
            break;
        }
        std::ifstream ein(ergebnis);
        int64_t gezeigt = 0;
        double ms = 0;
        double form[zweitformanzahl] = {};
        if (!(ein >> gezeigt >> ms)) {
            state.SkipWithError("Kein Ergebnis");
            break;
        }
        for (double &f : form)
            ein >> f;
        state.SetIterationTime(double(gezeigt - anfang) / 1e9);
        cpu += ms;
        for (int n = 0; n < zweitformanzahl; ++n)
            formen[n] += form[n];
    }
    const double laeufe = double(std::max<int64_t>(1, state.iterations()));
    state.counters["CpuMs"] = cpu / laeufe;
    if (state.range(0) == 1)
        for (int n = 0; n < zweitformanzahl; ++n)
            state.counters[std::string("Ms") + zweitformnamen[n]] = formen[n] / laeufe;
}
BENCHMARK(BM_StartProzess)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

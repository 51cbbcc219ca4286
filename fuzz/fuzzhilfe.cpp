#include "fuzzhilfe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "files/plandatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"

namespace {

// Never destroyed: the run ends with exit() from libFuzzer, and Qt's
// application object must not be torn down by the exit handlers.
QApplication *anwendung = nullptr;
int qtargc = 1;
char qtname[] = "zeravin-fuzz";
char *qtargv[] = {qtname, nullptr};
std::unique_ptr<QTemporaryDir> temporaer;
// Messages are recorded, never shown; questions take their first button.
std::unique_ptr<Meldungsskript> skript;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    anwendung = new QApplication(qtargc, qtargv);
    // In memory where the system offers it: the savers sync their files to
    // disk, which would otherwise cost most of a run.
    const QString speicherordner = QStringLiteral("/dev/shm");
    if (QFileInfo(speicherordner).isDir() && QFileInfo(speicherordner).isWritable())
        temporaer = std::make_unique<QTemporaryDir>(speicherordner + QStringLiteral("/zeravin-fuzz-XXXXXX"));
    else
        temporaer = std::make_unique<QTemporaryDir>();
    if (!temporaer->isValid())
        fuzzhilfe::fehler("kein temporärer Ordner");
    skript = std::make_unique<Meldungsskript>();
    // The emergency save of a failed integrity check writes nothing here: the
    // registry's default writer stays.
    std::atexit([] {
        skript.reset();
        temporaer.reset();
    });
    return 0;
}

namespace fuzzhilfe {

QString ordner()
{
    return temporaer->path();
}

QString dateischreiben(const QString &name, const uint8_t *daten, size_t groesse)
{
    const QString pfad = QDir(ordner()).filePath(name);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fehler("Eingabedatei nicht schreibbar");
    datei.write(reinterpret_cast<const char *>(daten), qint64(groesse));
    return pfad;
}

void zustandleeren()
{
    programmzustandzuruecksetzen();
    plaeintragschreibtest = nullptr;
}

void neuezeichnung()
{
    zustandleeren();
    // The start-up's values (as the main window sets them without settings),
    // then layer 1 with sub-layer 1 as the place for what is read.
    projektdatentabelle.init();
    hauptfensterstartwerte();
    systemkerninitialisieren();
    zeichnungsvorgabenpruefen();
    undoschrittanlegen();
    global.planteilnamen[1] = QStringLiteral("Ebene 1");
    global.folienamen[folienindex(1, 1)] = QStringLiteral("Unterebene 1");
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    // Embedded hatch and symbol-information files land in a sub-folder of the
    // private folder, emptied before each input so that names do not pile up.
    QDir eingebettet(QDir(ordner()).filePath(QStringLiteral("eingebettet")));
    if (eingebettet.exists() && !eingebettet.isEmpty())
        eingebettet.removeRecursively();
    eingebettet.mkpath(QStringLiteral("."));
    const QString mitstrich = eingebettet.absolutePath() + QLatin1Char('/');
    global.schraffurstandardpfad = mitstrich;
    global.schraffurzeichnungspfad = mitstrich;
    global.symbolinfopfad = mitstrich;
}

void fehler(const char *was)
{
    std::fprintf(stderr, "Fuzz-Prüfung fehlgeschlagen: %s\n", was);
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzzhilfe

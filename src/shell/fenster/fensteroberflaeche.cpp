/*
 * Turns calls on the notification interfaces into changes of the main window's controls, so that a
 * caller needs neither the window nor its widgets. Each of the two gauges and the object counter
 * has a pace of its own: a begin call restarts the pace and sets the gauge to 0, later values pass
 * through the pace, and the end call hides the gauge. Commands are switched by component name
 * through the window, while questions run a dialog and hand back its answer. The window is
 * borrowed, not owned, and its labels and gauges must exist before the first call reaches them.
 */
#include "shell/fenster/fensteroberflaeche.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "files/ladenabbruch.h"
#include "files/schraffurfehler.h"
#include "files/werkzeugeinstellungen.h"
#include "kernel/speicher/global.h"
#include "platform/formlauf.h"
#include "platform/anwendungsfilter.h"
#include "platform/drucker.h"
#include "platform/mauszeiger.h"
#include "shell/ansicht/auswahlrahmen.h"
#include "shell/ansicht/flaechendienste.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/fenster/fenster.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/fenster/konstrdienste.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/shellzustand.h"
#include "shell/fenster/statuszeile.h"
#include "tools/pfeilgriffe.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/auswahlvorschau.h"

// User input is handled here too, so a click, a key or a timer can start other code before this
// returns; the caller's state must be consistent at that point.
void Fensteroberflaeche::nachrichtenverarbeiten()
{
    QCoreApplication::processEvents();
}

// Paints and timers run, but mouse and key events stay queued and arrive at the next full pass, so
// no click can start a command in the middle of the caller's work.
void Fensteroberflaeche::anzeigeauffrischen()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The pace needs the window, so it is made at the first use and then kept; the reference stays
// valid as long as this object.
Anzeigetakt &Fensteroberflaeche::takt(std::optional<Anzeigetakt> &t)
{
    if (!t)
        t.emplace(*fenster_);
    return *t;
}

namespace {

// A gauge's value, made at once at its ends.
void balkensetzen(Anzeigetakt &takt, QProgressBar *balken, int32_t prozent)
{
    // Clamping comes first because it also decides the flag below: 130 becomes 100 and is shown at
    // once, while 57 is left to the pace.
    prozent = std::clamp(prozent, 0, 100);
    takt.zeigen([balken, prozent] { balken->setValue(prozent); }, prozent == 0 || prozent == 100);
}

} // namespace

void Fensteroberflaeche::fortschrittzeigen(const QString &titel)
{
    fenster_->statusanzeige->setText(titel);
    takt(fortschrittstakt_).neubeginnen();
    fenster_->Fortschrittsanzeige->setValue(0);
    fenster_->Fortschrittsanzeige->show();
}

void Fensteroberflaeche::fortschrittsetzen(int32_t prozent)
{
    balkensetzen(takt(fortschrittstakt_), fenster_->Fortschrittsanzeige, prozent);
}

void Fensteroberflaeche::fortschrittverbergen()
{
    takt(fortschrittstakt_).verwerfen();
    fenster_->Fortschrittsanzeige->hide();
}

void Fensteroberflaeche::pause(int32_t millisekunden)
{
    fenster_->pause(millisekunden);
}

void Fensteroberflaeche::wartecursor(bool an)
{
    fenster_->wartecursor(an);
}

// The filter is held by a QPointer that turns null when the filter is destroyed; without a filter
// the key counts as not pressed.
bool Fensteroberflaeche::escgedrueckt()
{
    return fenster_->anwendungsfilter_ && fenster_->anwendungsfilter_->escgedrueckt();
}

bool Fensteroberflaeche::strgtastegehalten()
{
    return fenster_->anwendungsfilter_ && fenster_->anwendungsfilter_->strggedrueckt();
}

void Fensteroberflaeche::statustextsetzen(const QString &text)
{
    fenster_->statusanzeige->setText(text);
}

// This is the status bar's own temporary message, which disappears by itself; the text label set
// by statustextsetzen keeps its content.
void Fensteroberflaeche::statushinweiszeigen(const QString &text)
{
    constexpr int hinweisdauer = 5000; // milliseconds
    fenster_->statusBar()->showMessage(text, hinweisdauer);
}

void Fensteroberflaeche::objektzaehlersetzen(const QString &text)
{
    QLabel *zaehler = fenster_->Objektanzahl;
    // Label and text are captured by value, so the step does not depend on the caller's string
    // still existing when it runs. It shows the label as well, which brings the counter back after
    // objektzaehlerverbergen.
    takt(zaehlertakt_).zeigen([zaehler, text] {
        zaehler->setText(text);
        zaehler->show();
    });
}

void Fensteroberflaeche::objektzaehlerverbergen()
{
    takt(zaehlertakt_).neubeginnen();
    fenster_->Objektanzahl->hide();
}

void Fensteroberflaeche::fortschrittbeginnen()
{
    takt(bildaufbautakt_).neubeginnen();
    fenster_->Fortschrittsanzeige2->setValue(0);
    fenster_->Fortschrittsanzeige2->show();
}

void Fensteroberflaeche::bildaufbaufortschrittsetzen(int32_t prozent)
{
    balkensetzen(takt(bildaufbautakt_), fenster_->Fortschrittsanzeige2, prozent);
}

// Unlike fortschrittverbergen, this also empties the status text.
void Fensteroberflaeche::fortschrittbeenden()
{
    fenster_->statusanzeige->clear();
    takt(bildaufbautakt_).neubeginnen();
    fenster_->Fortschrittsanzeige2->hide();
    fenster_->Fortschrittsanzeige2->setValue(0);
}

void Fensteroberflaeche::undoschalten(bool an)
{
    for (const char *name : {"Undo1", "ToolButton21"})
        fenster_->komponenteaktivieren(QString::fromLatin1(name), an);
}

void Fensteroberflaeche::redoschalten(bool an)
{
    for (const char *name : {"Redo1", "ToolButton22"})
        fenster_->komponenteaktivieren(QString::fromLatin1(name), an);
}

void Fensteroberflaeche::bereichsfunktionenaktiv()
{
    fenster_->bereichsfunktionen_aktiv();
}

void Fensteroberflaeche::bereichsfunktioneninaktiv()
{
    fenster_->bereichsfunktionen_inaktiv();
}

const std::vector<const char *> &bitmapbefehlsnamen()
{
    // The spellings are lookup keys and must match the component names exactly, missing letters
    // included. A corrected name would find nothing, and komponenteaktivieren ignores unknown
    // names silently.
    static const std::vector<const char *> namen = {
        "UmwandelninGraustufen1", "Stufenreduzieren1", "Invertieren1", "Aushhlen1", "Filtern1",
        "Vektorisieren1",         "auflsungndern1",    "Al1",          "WeicherRand1", "Farben1"};
    return namen;
}

void Fensteroberflaeche::bitmapfunktionenaktiv()
{
    for (const char *name : bitmapbefehlsnamen())
        fenster_->komponenteaktivieren(QString::fromLatin1(name), true);
}

void Fensteroberflaeche::bitmapfunktioneninaktiv()
{
    for (const char *name : bitmapbefehlsnamen())
        if (QLatin1String(name) != QLatin1String("Farben1"))
            fenster_->komponenteaktivieren(QString::fromLatin1(name), false);
}

void Fensteroberflaeche::einzelelementfunktionenaktiv()
{
    fenster_->einzelelementfunktionen_aktiv();
}

void Fensteroberflaeche::einzelelementfunktioneninaktiv()
{
    fenster_->einzelelementfunktionen_inaktiv();
}

void Fensteroberflaeche::loeschenkurzbefehlsetzen()
{
    if (QAction *loeschen = fenster_->befehl(QStringLiteral("Lschen1")))
        loeschen->setShortcut(QKeySequence(tabellenkurzbefehl(QStringLiteral("Lschen1"))));
}

// This is a request only: the close query can still keep the window open, and a running macro is
// ended before the window closes.
void Fensteroberflaeche::hauptfensterschliessen()
{
    fenster_->close();
}

// The tools' moves and clicks refresh the readout through here.
void Fensteroberflaeche::statusanzeigesetzen()
{
    ::statusanzeigesetzen();
}

// The lock is not counted: a single call with false enables all ten components, however many calls
// with true came before and whatever state they had earlier.
void Fensteroberflaeche::hauptbefehlesperren(bool gesperrt)
{
    for (const char *name : {"ToolBar1", "ToolBar3_Linien", "Datei1", "Bearbeiten1", "Anzeige1", "Planteile1",
                             "Ebenen1", "Symbole1", "Bitmap1", "Optionen1"})
        fenster_->komponenteaktivieren(QString::fromLatin1(name), !gesperrt);
}

void Fensteroberflaeche::rueckpufferzeigen()
{
    // The picture of a long render so far, without the overlays. Without
    // double buffering the surface shows its own picture, not the buffer's.
    if (flaeche.schnellerrefresh == 1) {
        TZeichnungsansicht &ansicht = fenster_->ansicht();
        ansicht.Zeichenflaeche->pufferkopieren(ansicht.hintergrundbild, ansicht.Zeichenflaeche->rect());
    }
}

int Fensteroberflaeche::ladenabbruchfragen()
{
    TLadenabbruch frage(fenster_);
    QObject::connect(&frage, &TLadenabbruch::hilfeangefordert, fenster_, [this](int thema) {
        if (fenster_->dienste.hilfethemazeigen)
            fenster_->dienste.hilfethemazeigen(thema);
    });
    // The Esc state is cleared only after the dialog has ended, so an Esc noted while it was open
    // is forgotten too. The range test below relies on the discarding answers having adjacent
    // values; a new answer outside that range would be taken as weiterladen.
    const int antwort = formausfuehren(frage);
    // The Esc that asked is answered; loading goes on without asking again.
    if (fenster_->anwendungsfilter_)
        fenster_->anwendungsfilter_->escvergessen();
    // Closed without an answer: loading goes on.
    return antwort >= TLadenabbruch::allesfolgendeverwerfen && antwort <= TLadenabbruch::allesverwerfen
               ? antwort
               : TLadenabbruch::weiterladen;
}

void Fensteroberflaeche::schraffurfehlerzeigen(const QString &beschriftung, const QStringList &namen)
{
    // The cast gives null both for a missing form and for one of another type; in either case the
    // list is not shown and the caller is not told.
    if (auto *form = qobject_cast<Tschraffurfehler *>(formsuchen(QStringLiteral("schraffurfehler")))) {
        form->fuellen(beschriftung, namen);
        form->show();
    }
}

bool Fensteroberflaeche::werteabfragen(const Werteabfrage &frage, double &wert)
{
    return abstandabfragen(fenster_, frage, wert);
}

// The call can return without a restart: Reset1Click does nothing during a file operation and
// stops when a modified drawing could not be saved.
void Fensteroberflaeche::neustarten()
{
    fenster_->Reset1Click();
}


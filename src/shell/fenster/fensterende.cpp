// Closing the main window and the restart: the save-on-exit setting, the
// autosave files, the settings at exit, the window placements.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

#include <QTimer>

#include "files/einstellungsablauf.h"
#include "files/registrierung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/hilfe.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "files/einstellungsdatei.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/raum.h"
#include "shell/fenster/shellzustand.h"
#include "macro/makrointerpreter.h"

namespace {

// Saves the drawing through the file commands; false when it was not saved
// (failed or its dialog cancelled).
bool speichern(TFenster &fenster)
{
    // Without a save command there is nothing to save through.
    return !fenster.dienste.zeichnungspeichern || fenster.dienste.zeichnungspeichern();
}

bool ganzzahl(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

} // namespace

void TFenster::closeEvent(QCloseEvent *event)
{
    // A waiting macro ends cleanly first; a running one stops at its next
    // look at the messages, and the window closes after it has unwound.
    if (global.makrolaeuft == 1) {
        makroabbrechen();
        event->ignore();
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    makroabbrechen();
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    // The help window goes with the main window; else it would keep the
    // program running on its own.
    hilfefensterschliessen();
    event->accept();
}

bool TFenster::FormCloseQuery()
{
    meldewege().werkzeugstart->cursormodusbeenden();
    bool schliessen = true;
    if (speicher.geaendert && global.beendenspeichern != 2) {
        if (global.beendenspeichern == 1) {
            const Knopf antwort = meldungzeigen(QStringLiteral("Wollen Sie die aktuelle Zeichnung jetzt speichern?"),
                                                Meldungsart::Frage, KnopfJa | KnopfNein | KnopfAbbrechen);
            // A cancelled or failed save keeps the program open.
            if (antwort == KnopfJa)
                schliessen = speichern(*this);
            else if (antwort == KnopfAbbrechen)
                schliessen = false;
        } else {
            schliessen = speichern(*this);
        }
    }
    if (!schliessen)
        return false;

    if (!speicher.abbruch)
        raumschritteausfuehren(Raumphase::beenden, 0, 1000);

    // "-s" must be followed by two whole numbers; otherwise the settings are
    // written at once and nothing else of the query runs.
    const int s = IsInCommandLine(QStringLiteral("-s"));
    if (s >= 0) {
        const QStringList argumente = QStringList{QCoreApplication::applicationFilePath()} + befehlszeile;
        if (s + 2 >= argumente.size() || !ganzzahl(argumente[s + 1]) || !ganzzahl(argumente[s + 2])) {
            Aufraeumen();
            return true;
        }
    }
    try {
        Aufraeumen();
    } catch (const std::exception &) {
    }
    return true;
}

void TFenster::FormClose()
{
    raumschritteausfuehren(Raumphase::schliessen, 0, 1000);
    // The layer and view managers are written once their windows exist.
    const QRect normal = normalGeometry();
    TFensterplatzierung hauptfenster;
    hauptfenster.links = normal.x();
    hauptfenster.oben = normal.y();
    hauptfenster.breite = normal.width();
    hauptfenster.hoehe = normal.height();
    hauptfenster.maximal = isMaximized();
    // The layer manager once it was shown in this run (else its stored
    // placement stays as it is); the view manager always.
    const auto platzierung = [](const Fensterplatz &p) {
        const QRect &g = p.rahmen;
        return TFensterplatzierung{g.x(), g.y(), g.width(), g.height(), p.sichtbar, false};
    };
    const std::optional<Fensterplatz> ebenenplatz = meldewege().ebenenlisten->ebenenmanagerplatz();
    const std::optional<Fensterplatz> ansichtenplatz = meldewege().ebenenlisten->ansichtenmanagerplatz();
    TFensterplatzierung ebenen, ansichten;
    if (ebenenplatz)
        ebenen = platzierung(*ebenenplatz);
    if (ansichtenplatz)
        ansichten = platzierung(*ansichtenplatz);
    fensterplatzierungenschreiben(ebenenplatz ? &ebenen : nullptr, ansichtenplatz ? &ansichten : nullptr, hauptfenster);
}

void TFenster::Aufraeumen()
{
    // Only once the settings were loaded and the drawing shown: an early
    // failure must not overwrite the user's settings with start values.
    if (einstellungsdatei.einstellungenbereit != 1)
        return;
    raumschritteausfuehren(Raumphase::aufraeumen, 0, 1000);
    einstellungenbeendenspeichern();
}

void TFenster::signalbeenden(int signal)
{
    // A read or a write runs to its end first (it processes messages while
    // it works, so this may come inside it): the drawing is whole then.
    if (speicher.dateioperation) {
        QTimer::singleShot(50, this, [this, signal] { signalbeenden(signal); });
        return;
    }
    static bool laeuft = false;
    if (laeuft)
        return;
    laeuft = true;
    // Nobody is there to answer: every message is taken with its first button.
    Meldungsskript niemandfragt;
    makroabbrechen();
    if (speicher.geaendert && !speicher.notsicherungerfolgt)
        notsicherungohnefrage();
    if (!speicher.abbruch)
        raumschritteausfuehren(Raumphase::beenden, 0, 1000);
    try {
        Aufraeumen();
    } catch (const std::exception &) {
    }
    FormClose();
    hilfefensterschliessen();
    hide();
    // Every message loop ends, a modal dialog's too.
    QCoreApplication::exit(128 + signal);
}

void TFenster::Beenden1Click()
{
    close();
}

void TFenster::Reset1Click()
{
    if (speicher.dateioperation)
        return;
    statusanzeige->setText(QStringLiteral("Das Programm wird neu gestartet..."));
    // A redraw inside the wait must not re-enable the settings save that a
    // restored configuration switched off.
    {
        const Leihgabe speicherbereit(einstellungsdatei.einstellungenbereit);
        pause(1);
    }
    // A drawing that could not be saved stops the restart, so nothing is lost.
    if (speicher.geaendert && !speichern(*this)) {
        statusanzeige->clear();
        return;
    }
    try {
        Aufraeumen();
    } catch (const std::exception &) {
    }
    if (programmstarten)
        programmstarten(QCoreApplication::applicationFilePath(), {QStringLiteral("RESET")});
    // Ends the message loop without closing the window: the close query and
    // the close (placements, pen macros) do not run on this road.
    QCoreApplication::exit(0);
}

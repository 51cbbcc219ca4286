// State of the file commands (new, open, save, autosave, close) and what they
// need of the main window. The files room shows this state in its part of the
// 100 ms refresh (dateibefehlezeigen): the caption, "Zeichnung &speichern"
// enabled, the recent-file items (from global.dateiliste); for the few things
// that must happen at once (fitting the view, cancelling the running tool) it
// installs a Dateifenster when the window registers.
//
// Entry points, by the menu handlers they stand for (each takes the parent of
// its dialogs):
//   Neu1Click            neuezeichnung()          (neuezeichnung.h)
//   ffnen1Click          zeichnungoeffnen()       (oeffnen.h)
//   Datei11Click ...     zuletztoeffnen(0 ... 5)  (oeffnen.h)
//   PlanSchlieen1Click   zeichnungschliessen()    (oeffnen.h)
//   Sichern1Click        sichern()                (speichern.h)
//   Sichernunter1Click   sichernunter()           (speichern.h)
//   toolbutton3Click     speichernknopf()         (speichern.h)
//   autosave (tool start, finished input step)    autosave() (speichern.h)
//   the newer automatic save of an opened plan    (wiederherstellung.h)
// The current drawing's file name is plandatei.speicherdateiname, the
// modified flag speicher.geaendert, the file-access flag speicher.dateioperation.
#pragma once

#include <QSet>
#include <QString>
#include <cstdint>

class QWidget;

// What the file commands ask of the main window at once.
class Dateifenster
{
public:
    virtual ~Dateifenster() = default;
    // Shows the whole current sheet (the view fitted to it) and redraws.
    virtual void blatteinpassen() {}
    // Cancels the running tool (the tool box's arrow cursor).
    virtual void werkzeugabbrechen() {}
    // The editing commands follow the active layer's protection.
    virtual void fixstatus() {}
    // The main window takes input (false while an automatic save writes).
    virtual void fensteraktivieren(bool /*an*/) {}
};

struct TDateizustand
{
    // The main window's caption and application title.
    QString fenstertitel;
    // "Zeichnung &speichern" is enabled: the drawing has an own-format file of
    // its own (after reading .PLA/.ZEZ/.ZEI/.A11 and after every save).
    uint8_t sichern1 = 0;
    // The shared open dialog: the file chosen last and the filter index.
    QString oeffnendateiname;
    int oeffnenfilterindex = 1;
    // Filter index of the save dialog.
    int speicherfilterindex = 1;
    // The command line opens a drawing together with a template: nothing is
    // recorded in the recent list.
    uint8_t ringspeichergesperrt = 0;
    // The last save did not happen: the save-as dialog was cancelled or the
    // file could not be written. Callers that would replace the drawing stop.
    uint8_t speicherabgebrochen = 0;
    // An automatic save runs; its file and the .BAK made of it; how many ran.
    uint8_t autosavelaeuft = 0;
    QString autosavedatei;
    QString autosavesicherung;
    int32_t autosavezaehler = 0;
    // Automatic-save files (full paths) this run wrote or asked the user
    // about: they are not offered again and may be written over.
    QSet<QString> autosavegeklaert;
    // The last open took the drawing from a newer automatic save: it stays
    // marked modified until it is saved.
    uint8_t autosaveuebernommen = 0;
    // The drawing came from a damaged automatic save: the file (full path)
    // whose replacement by it the user confirms first.
    QString teilwiederhergestellt;
    // A symbol is being dragged from the catalogue: no automatic save.
    uint8_t ziehenaktiv = 0;
    // The window's side; null: the do-nothing one.
    Dateifenster *fenster = nullptr;
};
extern TDateizustand dateizustand;

// The installed window side, or a do-nothing one.
Dateifenster &dateifenster();

// The caption of a drawing with the given file name.
void fenstertitelsetzen(const QString &dateiname);

// The answer to "Wollen Sie die aktuelle Zeichnung jetzt speichern?".
enum class Speicherantwort { Ja, Nein, Abbrechen };
// Asks while the drawing is modified (else the answer is Nein without a box).
// Ja saves first ("Zeichnung &speichern" when enabled, else save-as); a save
// that was cancelled or failed turns the answer into Abbrechen, so the caller
// keeps the drawing.
Speicherantwort speicherfrage(QWidget *eltern);

// Deletes the automatic-save file and its .BAK when "Autosavedatei beim
// Schließen löschen" is on and no emergency copy was made.
void autosavedateienloeschen();

// The main window as the shell's rooms see it: its components by name and
// the window as host of dialogs, tool bars and menus (Fensterkomponenten),
// the command state, the on-demand forms, help, the file services and the
// drawing view. The window installs its side when it is made; before
// that, and in tests without a window, every call does nothing and every
// lookup finds nothing. The drawing, the progress gauges, the tools and the
// selection are reached through the registry (meldewege()), not from here.
#pragma once

#include <QString>
#include <functional>

#include "shell/ansicht/fensterkomponenten.h"

class QWidget;
class TZeichnungsansicht;

// What the file commands do for the window (its start, activation, close and
// help), filled by them when the window registers; tests put fakes in.
struct Fensterdienste
{
    // Saves the drawing: under its name when it has an own-format file, else
    // through the save-as dialog. False when the save failed or its dialog
    // was cancelled.
    std::function<bool()> zeichnungspeichern;
    // Opens a drawing by its file name (caption, recent files); false on failure.
    std::function<bool(const QString &)> zeichnungladen;
    // Starts a new, empty drawing (run at the first showing).
    std::function<void()> neuezeichnung;
    // Records a file name in the recent files and refreshes their menu items.
    std::function<void(const QString &)> ringspeicher;
    // Opens a template under the name of a drawing still to be made.
    std::function<void(const QString &vorlage, const QString &zeichnung)> vorlageladen;
    // Shows a help topic of the program's help.
    std::function<void(int)> hilfethemazeigen;
};

class Raumfenster : public Fensterkomponenten
{
public:
    // --- The command state ---
    // The editing commands follow the active layer's protection again.
    virtual void befehlsstandauffrischen() {}
    // The main menu and the shortcuts are locked while a field takes typing.
    virtual void menuesperren(bool /*gesperrt*/) {}
    virtual void kurzbefehlesperren(bool /*gesperrt*/) {}
    // The keyboard focus goes to the window's hidden focus field.
    virtual void fokusabgeben() {}

    // --- Forms and help ---
    // Makes the on-demand form of that name just before a command shows it;
    // true when a form of the name exists afterwards.
    virtual bool formbereitstellen(const QString & /*name*/) { return false; }
    // The on-demand form made last (null when none).
    virtual QWidget *bedarfsform() const { return nullptr; }
    // Makes the on-demand form and shows it modally; Rejected (0) when there is none.
    virtual int formzeigen(const char * /*name*/) { return 0; }
    virtual void hilfethemazeigen(int /*thema*/) {}

    // --- File services (given by the file commands) ---
    // Saves the drawing; false when the save failed or was cancelled.
    virtual bool zeichnungspeichern() { return false; }
    virtual void neuezeichnung() {}

    // The window's own file services, which the file commands fill (null
    // without a window).
    virtual Fensterdienste *dienste() { return nullptr; }

    // --- The window itself ---
    // The drawing view. Only a command of a shown window asks for it.
    TZeichnungsansicht &ansicht() const;
    // The same for a routine that also runs without a window: null then.
    virtual TZeichnungsansicht *ansichtzeiger() const { return nullptr; }
    // The window's 100 ms refresh of the controls and the command state runs now.
    virtual void oberflaecheauffrischen() {}
    // Context-help mode: whether "Kontextsensitive Hilfe" is down; ending it releases the button.
    virtual bool hilfemodusaktiv() const { return false; }
    virtual void hilfemodusbeenden() {}
};

// The window side installed last and still there (a do-nothing one when none is).
Raumfenster &raumfenster();
// A window side is installed while its window takes part in the program.
void raumfensteranmelden(Raumfenster &seite);
void raumfensterabmelden(Raumfenster &seite);

// The main window's menu bar as one table: each row names its parent menu,
// its component name (the QAction's or QMenu's objectName), the German
// caption, the shortcut and the help topic. The rooms register the commands
// the rows run under the rows' component names (Menuebefehle), so the window
// knows no room's commands. A row without a command is built but kept hidden,
// so that the command state can already follow it.
#pragma once

#include <QString>
#include "shell/fenster/raumruf.h"
#include <initializer_list>
#include <utility>
#include <vector>

class QMainWindow;
class QMenuBar;

enum class Menueart {
    Befehl,      // an item that runs its command
    Schalter,    // a checkable item
    Untermenue,  // a submenu (or a top-level menu when the parent is empty)
    Trenner,     // a separator bar
};

// No help topic: the command runs in context-help mode too.
constexpr int keinhilfethema = -1;

struct Menuezeile
{
    const char *eltern;        // component name of the parent menu; "" = the menu bar
    const char *name;          // component name
    const char *beschriftung;  // caption with its "&" mnemonic
    const char *kurzbefehl;    // shortcut in QKeySequence's portable text, or ""
    Menueart art = Menueart::Befehl;
    int hilfethema = keinhilfethema; // topic shown instead of the command in context-help mode
    bool verborgen = false;    // kept hidden even with a command (reached by its shortcut)
    Raumruf befehl; // the registered command; none: the row stays hidden
};

// The rows in menu order, each with its registered command; a parent comes
// before its children. Made on first use, so never from a static initializer.
const std::vector<Menuezeile> &menuetabelle();

// A unit gives the commands of rows by their component names in a static
// object of this type; the shell is linked whole into every program that
// makes the window, so every unit's object is there before main runs. The
// menu bar's rows and the entries of the drawing surface's context menus
// (shell/fenster/kontextmenue.h) are two lists, each name once in its list.
using Menuebefehl = Raumruf;
enum class Befehlsliste { menueleiste, kontextmenue };
struct Menuebefehle
{
    Menuebefehle(std::initializer_list<std::pair<const char *, Menuebefehl>> befehle,
                 Befehlsliste liste = Befehlsliste::menueleiste);
};
// Every registration of a list, in the order made (the first of a name counts).
const std::vector<std::pair<const char *, Menuebefehl>> &
angemeldetemenuebefehle(Befehlsliste liste = Befehlsliste::menueleiste);
// The command registered under a name in a list; null when none.
Menuebefehl angemeldeterbefehl(Befehlsliste liste, const char *name);
// Runs the command of the menu bar's row of that component name, as the
// row's owner calls it; nothing when no command is registered. A room's
// button whose whole work is another room's menu command calls this; the
// command acts on the window the rooms see (raumfenster()).
void befehlausfuehren(const char *name);

// A unit that wires entries of the built menu bar itself (the kind entries of
// the selection menus) registers its routine in a static object of this
// type; menueleisteaufbauen runs the routines at its end, in the order made.
struct Menueanschluss
{
    explicit Menueanschluss(Menuebefehl anschluss);
};

// One kind of object of the four selection menus (select all visible, delete
// all visible, deselect all, deselect all but): the components that the
// command-state refresh enables while the drawing holds a visible object of
// that kind. The entries sit in the selection menus once those exist.
struct Auswahlart
{
    const char *art;                 // the flag's name in the refresh
    std::vector<const char *> namen; // the components, the first one compared
};
const std::vector<Auswahlart> &auswahlartentabelle();

// Builds the menu bar of the main window from the table. A command runs
// through the context-help test: in help mode a row with a help topic shows
// that topic and ends help mode instead of running.
void menueleisteaufbauen(QMainWindow &fenster, QMenuBar &leiste);

// The shortcut of a row as given in the table ("" when none or not found).
QString tabellenkurzbefehl(const QString &name);

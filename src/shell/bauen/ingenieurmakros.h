// The engineering bar's built-in macros: position marks in four styles,
// section arrows, height marks, component labels, insulation bands and axis
// systems. Each is shipped as a macro source below the program's data folder
// ("Positionssymbole/positionssymbol-1.psq", "Werkzeuge/Hoehenkote.psq" ...),
// compiled with the program's own compiler into this run's private folder
// and run from there as a compiled macro. A file of that name in the working
// folder is never looked at.
#pragma once

#include <QString>

class QToolBar;

// The folder the built-in macro sources are looked up in: empty for the
// program's data folder (a test may point it at a folder of its own).
struct TIngenieurmakros
{
    QString makroordner;
};
extern TIngenieurmakros ingenieurmakros;

// The compiled macro of a built-in macro's relative path (as the buttons name
// it, "Werkzeuge\Hoehenkote.mak"), compiled afresh from its source; empty
// after a German message when the source is missing or damaged or the
// compiled file cannot be written.
QString eingebautesmakrobereitstellen(const QString &relativpfad);

// The start of a built-in macro: nothing while a macro runs or waits for a
// click; otherwise the macro is compiled and run as a tool macro (without
// the run panel).
void eingebautesmakrostarten(const QString &relativpfad);

// The nine macro buttons of the engineering bar (SpeedButton97 to
// SpeedButton105), appended to its tool bar.
void ingenieurmakroknoepfeanlegen(QToolBar &leiste);

// The object store's fatal-error exit: saves the drawing as an emergency copy
// next to the current drawing and closes the main window. It runs once per
// program run.
#pragma once

#include <QString>

// Writes the drawing to the given file and makes that the current drawing's
// file name. Installed by the plan writer; while it is not installed the
// emergency save writes nothing.
using Notsicherungschreiber = void (*)(const QString &dateiname);
extern Notsicherungschreiber notsicherungschreiber;

// The current drawing's file name (the name the save dialog holds). Installed
// by the main window; while it is not installed the drawing counts as never
// saved.
using Plandateinamelesen = QString (*)();
extern Plandateinamelesen plandateinamelesen;

// "Notsicherung.zez" in the folder of the current drawing's file; without a
// file name, relative to the current folder.
QString notsicherungsdateiname();

// Lowers the undo step (the entries of the current step may be half made),
// then, the first time only: sets notsicherungerfolgt and abbruch, shows the
// warning (unless a defect was reported already), writes the emergency copy,
// clears geaendert and closes the main window.
void notsicherungspeichern();

// The integrity check: the group brackets along the drawing order must
// balance; a defect is reported and ends in the emergency save. Stands back
// while a long operation or a file operation runs.
void datenstrukturpruefen();

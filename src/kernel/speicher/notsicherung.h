// The object store's fatal-error exit: saves the drawing as an emergency copy
// next to the current drawing and closes the main window. It runs once per
// program run.
#pragma once

#include <QString>

// The copy is written, and the current file name read, through the
// registry's plandatei slot (kernel/speicher/meldewege.h).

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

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

// The emergency save of a close that cannot wait (the session ends): the
// drawing as it is, without a message and without lowering the undo step
// (between two events no command is half done). Runs once per program run,
// as notsicherungspeichern does, and sets notsicherungerfolgt and abbruch;
// the caller ends the program.
void notsicherungohnefrage();

// The integrity check: the group brackets along the drawing order must
// balance; a defect is reported and ends in the emergency save. Stands back
// while a long operation or a file operation runs.
void datenstrukturpruefen();

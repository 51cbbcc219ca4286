// Saving the drawing in the program's own format: save, save-as, the
// automatic save, the backup copy and the reload of the autosave settings.
// Every write goes through the plan writer, which replaces the target only
// when the whole file was written; a save that fails leaves the previous
// file, the drawing's name and its modified flag as they were.
#pragma once

#include <QString>

class QWidget;

// Saves under plandatei.speicherdateiname (SaveDrawing): the name gets the
// extension ".ZEZ", an automatic save writes "<name>_autosave.ZEZ" (into the
// autosave folder when one is set), an existing target is first copied to
// ".BAK" when "Sicherheitskopie anlegen" is on. On success the name enters the
// recent list, "Zeichnung &speichern" is enabled and geaendert is cleared
// (not in the layer export and clipboard modes). False when the file could not
// be written: then dateizustand.speicherabgebrochen is set and nothing else
// changed.
bool zeichnungspeichern();

// Writes a copy of the drawing under another name (the export to the own
// format): the drawing's file name, caption, the open dialog's name and
// filter, "Zeichnung &speichern" and the modified flag stay as they were, so
// that closing still asks to save unsaved work. False when the file could not
// be written (the plan writer reports it).
bool kopiespeichern(const QString &dateiname);

// "Zeichnung &speichern" (Sichern1Click): nothing while a file is accessed. A
// drawing read only in part from the file it would replace (the file ended
// early, had damaged records, or memory ran out) asks first; Nein goes to
// save-as.
bool sichern(QWidget *eltern);
// "Zeichnung speichern &unter..." (Sichernunter1Click): the save dialog, then
// the save; a cancelled dialog sets dateizustand.speicherabgebrochen.
bool sichernunter(QWidget *eltern);
// The file bar's "Speichern" (toolbutton3Click): save when the drawing has its
// own file, else save-as.
bool speichernknopf(QWidget *eltern);

// The automatic save, called at every tool start and after every input step
// of a tool (autosavenacheingabe of the tools room): acts when it is on, its interval
// has passed, the drawing is modified, no tool is half-way through an object
// and no symbol is being dragged. The drawing stays marked modified. An older
// run's automatic save that is newer than the plan is kept aside, never
// written over (wiederherstellung.h).
void autosave(QWidget *eltern);

// Reads "Automatisch speichern" and "Alle" of the settings section "Speichern"
// and restarts the autosave interval.
void speicheroptionenneuladen();

// Removes the program's leftover temporary files at its end: "<program>.bkp",
// then "<program>_1.png", "<program>_2.png", ... up to the first number that
// does not exist (<program> is the program file without its extension).
// ordner replaces the program file's folder (tests).
void temporaeredateienloeschen(const QString &programmdatei = QString());

// The name a save writes: ".ZEZ" appended in place of another extension.
QString speichernamebilden(const QString &dateiname);
// The automatic-save file of a drawing name.
QString autosavenamebilden(const QString &dateiname);

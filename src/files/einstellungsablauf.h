// The moments at which the settings file is read and written as a whole: the
// button sections of the main window's initialisation and the save at program
// exit, in their fixed orders.
#pragma once

#include <cstdint>

// "Undoschritte" / "Anzahl": the undo depth, written at exit and never read.
bool undoschrittespeichern(int8_t undotiefe);

// The display switches from the Down states of the visibility buttons
// (lines are always shown; "Symbole sichtbar" and "Editierte Bemaßung" keep
// only their button state), and the Down states back from the switches.
void sichtbarbuttonsuebernehmen();
void sichtbarbuttonserfassen();

// The main window's initialisation: the snap buttons ("FangenButtons", with
// the text, symbol-catalogue and further program values) and the visibility
// buttons ("SichtbarButtons") with their display switches.
bool fensterbuttonsladen();

// The settings save at exit, only while einstellungsdatei.einstellungenbereit
// is 1: program values with "FangenButtons", guide lines, tool values, pens
// with "SichtbarButtons", recent files, drawing aids, standard folders, grey
// settings, undo depth and "Architektur", in this order. Each group is
// written even when an earlier one failed; a failure is reported once, also
// when a failure earlier in the run was reported already.
// Returns false when nothing was written because the settings are not ready.
bool einstellungenbeendenspeichern();

// Message 3003 "Ein interner Fehler ist aufgetreten: INI-Datei-Name nicht
// gesetzt!"; the program then ends once its message loop runs.
void einstellungsdateifehlt();

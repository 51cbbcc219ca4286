// The main window's option, print and test commands: the option dialogs of
// "&Optionen", the printer set-up and the two print commands of "&Datei",
// the parts list of "&Symbole", the debugger window and the recall of the
// stored views 1..12 (hidden menu "Test", reached by their shortcuts).
#pragma once

#include <cstdint>
#include <functional>

// The print job the print commands start (sheets erstes..letztes, 1-based):
// the program's job on the current printer; tests put a recorder here.
std::function<void(int32_t erstes, int32_t letztes)> &druckjob();

// Writes the current printer's name to the settings file ("Druckereinstellungen"
// / "Aktiver Drucker)"); nothing when the settings path is empty.
void aktivendruckerspeichern();

// "Drucker &einrichten...": the printer set-up dialog, then sheet and printer
// are matched and, in sheet view, the drawing is repainted; the printer is
// remembered in the settings file.
void DruckerInstallation1Click();
// The same for any caller; without a main window nothing is repainted.
// Without a printer keindruckermelden says so and nothing else happens.
void druckereinrichten();
// The German warning of the print commands that no printer is installed.
void keindruckermelden();
// "&Drucken..." (angepasst false) and "An&gepasst drucken..." (true): the print
// dialog offers the selection, the sheet numbers or all; on confirmation the
// print flags are set and the job prints the chosen sheets. Without a printer
// a German message says so and nothing else happens.
void druckbefehl(bool angepasst);
void Drucken1Click();
void AngepasstDrucken1Click();
// "&Drucken..." of "&Optionen": the extended print settings, modal.
void Drucken2Click();

// Recalls the stored view n (1..12).
void ansichtabrufen(int n);

// The main window's side of the file commands (shell/dateien): the hooks the
// start-up, activation and shutdown call, the window services the file
// commands ask for, the file tool bar's buttons, and what the 100 ms refresh
// shows of their state (caption, "Zeichnung &speichern", recent files).
#pragma once

// Fills the window's hooks and installs its side of the file commands.
void dateibefehleanschliessen();

// The file tool bar's buttons "Neue Zeichnung", "Laden" and "Speichern", in
// front of the bar's other buttons.
void dateiknoepfeanlegen();

// Part of the command-state refresh: the caption, Sichern1 and the recent-file
// items Datei11 .. Datei61 with their separators follow the file state.
void dateibefehlezeigen();

// Handlers of the menu rows and buttons.
void Neu1Click();
void ffnen1Click();
void PlanSchlieen1Click();
void Sichern1Click();
void Sichernunter1Click();
void Projektoptionen1Click();
void Speichern1Click();
void Info1Click();
// "Zeravin-Zeichnungen..." of the import menu: a drawing file added to the
// current drawing.
void ZeravinZeichnungen1Click();
template <int eintrag> void DateiClick();

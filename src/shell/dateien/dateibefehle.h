// The main window's side of the file commands (shell/dateien): the hooks the
// start-up, activation and shutdown call, the window services the file
// commands ask for, the file tool bar's buttons, and what the 100 ms refresh
// shows of their state (caption, "Zeichnung &speichern", recent files).
#pragma once

class TFenster;

// Fills the window's hooks and installs its side of the file commands.
void dateibefehleanschliessen(TFenster &fenster);

// The file tool bar's buttons "Neue Zeichnung", "Laden" and "Speichern", in
// front of the bar's other buttons.
void dateiknoepfeanlegen(TFenster &fenster);

// Part of the command-state refresh: the caption, Sichern1 and the recent-file
// items Datei11 .. Datei61 with their separators follow the file state.
void dateibefehlezeigen(TFenster &fenster);

// Handlers of the menu rows and buttons.
void Neu1Click(TFenster &fenster);
void ffnen1Click(TFenster &fenster);
void PlanSchlieen1Click(TFenster &fenster);
void Sichern1Click(TFenster &fenster);
void Sichernunter1Click(TFenster &fenster);
void Projektoptionen1Click(TFenster &fenster);
void Speichern1Click(TFenster &fenster);
void Info1Click(TFenster &fenster);
template <int eintrag> void DateiClick(TFenster &fenster);

// The interpreter of the macro language and the run handler around it. A run
// compiles the source (or loads a compiled macro file), resets the run state
// and steps through the tokens: keywords are carried out, everything else is
// pushed, variable names replaced by their values. A cursor-input command
// pauses the run; the click of tool 39 resumes it where it stopped. The
// interpreter lets window messages through every few thousand tokens and
// stops when the user asks (the stop button of the run panel, Esc).
#pragma once

#include <QString>
#include <span>

#include "macro/makrobefehle.h"

// --- Starting, resuming, stopping ---

// Runs a macro source, as the editor's Run button does: compiled, then run.
// Refused with a German message (false) while another macro runs or waits.
bool makroausfuehren(const QString &quelltext);
// Runs a compiled macro file (.MAK), as the macro menus and the built-in
// tool macros do; makropfad is the file's folder while it runs. A built-in
// tool macro runs without the run panel. False when refused or the file
// cannot be read (reported).
bool makrodateiausfuehren(const QString &datei, bool werkzeugmakro = false);
// Resumes the macro that waits for a cursor input; nothing when none waits.
void makrofortsetzen();
// Stops the macro: a running one at its next check, a waiting one at once
// (its end of run taken, the previous tool back).
void makroabbrechen();
// Whether a macro runs or waits for a cursor input.
bool makroaktiv();
// Before the drawing is replaced (a plan opened, a new drawing, the drawing
// closed): false with a German message while a macro runs or waits.
bool zeichnungswechselerlaubt();
// The run handler (Button1Click) for what makrolauf holds: a fresh run of
// its source, or the resume of a waiting macro.
void makrolaufstarten(const QString &quelltext);

// --- The function keys GETFKEY asks for ---

// F1 .. F12 pressed on the main window (its number): remembered until the
// next question.
void funktionstastemerken(int nummer);
// The key remembered since the last question, which is forgotten; 0 none.
int funktionstasteabfragen();

// --- The interpreter itself ---

// A fresh run of the program in makrolauf, or the resume of a waiting one.
void interpreter();
// Executes the token at the index (befehlinterpretieren).
void befehlinterpretieren(int32_t pc);

// The nine commands the interpreter carries out itself (ADD, SUB, MUL, DIV,
// MOVETO, LINETO, "{", "}", DEF).
std::span<const Befehlseintrag> schnellbefehle();

// How many tokens run between two looks at the window messages and the stop
// request.
constexpr int64_t makropruefabstand = 4096;

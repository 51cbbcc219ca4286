// The common tool start, the reset of the transient drawing state, the
// pointer tool's activation and the cancel of a running construction. The
// tool room calls them directly; the logic, the window and the other rooms
// reach them through the registry's tool slot (Werkzeugstart), which the
// room serves with them.
#pragma once

// The start of global.funktion: the selection goes unless the tool keeps
// it, the transient state is cleared, the option controls follow the tool,
// the drawing's structure is checked now and then and a due automatic save
// runs.
void startparameter();
// The automatic-save check after an input step of a tool (a click, a typed
// point, Esc): the same check as the tool start's, so that work with one
// tool is saved at its interval when it is due and the tool is back at its
// first step.
void autosavenacheingabe();
// Clears the transient tool state (rubber band, step flags).
void clr();
// Activates the arrow tool (tool 100, step flags reset).
void pfeilaktiv();
// Cancels the running construction: the family's finish routine runs with
// abbruchlaeuft set, so that it creates nothing.
void funktionsabbruch();
// Ends the cursor mode over the surface; leaving it cancels the running
// construction.
void toolboxcursor();

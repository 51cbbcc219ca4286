// Note texts with a leader line (tools 504 "Hinweistext" and 507 "Hinweistext
// mit Koordinaten"): three clicks give the arrow tip, the knee and the outer
// end of the horizontal shelf; the text typed in the flow-text editor stands
// on the shelf. One note is one undo step with three entries: the text, the
// leader with its arrowhead at the tip, and the shelf.
#pragma once

#include <QString>
#include <cstdint>

// The coordinate lines "X: …" and "Y: …" of the window point (x, y) in the
// user's coordinate system, unit and decimals, each followed by a blank and
// the unit name.
void koordinatenzeilenbilden(double x, double y, QString &zeile1, QString &zeile2);

// One of the note tools (504, 507) is the current tool.
bool hinweiswerkzeug();

// The entries of the note tools; they act only while funktion is 504 or 507.
void hinweispunkt1setzen(int32_t x, int32_t y);
void hinweispunkt2setzen(int32_t x, int32_t y);
void hinweispunkt3setzen(int32_t x, int32_t y);
void hinweisschritt1bewegen(int32_t x, int32_t y);
void hinweisschritt2bewegen(int32_t x, int32_t y);
void hinweisschritt3bewegen(int32_t x, int32_t y);
void hinweiswerkzeugbeenden();
void hinweisvorschauloeschen();


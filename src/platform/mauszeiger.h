// The system mouse pointer, in place of the platform's ShowCursor, GetCursorPos
// and SetCursorPos: a display counter (shown while it is 0 or more) that hides
// the pointer over the whole application, and the pointer's screen position.
// Where the platform does not let a program move the pointer, setting it does
// nothing.
#pragma once

#include <QPoint>

// Moves the display counter one step up (zeigen) or down and returns its new
// value; the pointer is hidden while the counter is below 0.
int mauszeigeranzeigen(bool zeigen);
// The counter's present value (0 at start).
int mauszeigerzaehler();

QPoint mauszeigerposition();
void mauszeigersetzen(const QPoint &bildschirmpunkt);

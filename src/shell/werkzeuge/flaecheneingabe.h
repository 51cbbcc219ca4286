// The mouse handlers of the drawing surface: freehand strokes, panning with
// the middle button, the pointer tool's double click, the readiness guards
// and the dispatch of clicks and pointer moves to the tool families; and
// the scrolling with held arrow keys.
#pragma once

#include <cstdint>

class TFenster;

// Connects the surface's mouse events, the key preview and the timers of
// the canvas input to the window.
void eingabeanschliessen(TFenster &fenster);
// The window's key preview (part of eingabeanschliessen).
void tastaturanschliessen(TFenster &fenster);
// Registers every tool family's object in the family table, each time in
// full, whatever was registered before.
void werkzeugfamilienanmelden(TFenster &fenster);

// The partial redraw of the selection box in absolute canvas pixels,
// widened by 10 pixels (after the object bounds are refreshed).
void auswahlbereichvormerken();
// Scroll step of the view keys: an eighth of the visible extent (pixels ×
// zoomfaktor), at least one drawing unit.
int rollschritt(int pixel);

// Edge of the current sheet (window pixels left, right, top, bottom) that
// the pointer at (x, y) is within 2 pixels of, in the order left, right,
// top, bottom: 1..4, 0 when none.
int blattkantetreffen(double x, double y, double links, double rechts, double oben, double unten);

// A freehand stroke's direction changes enough for a new vertex: the two
// directions (degrees 0..360) differ by more than 3 degrees, no wrap at 360.
bool freihandknick(float winkelvorher, float winkelneu);

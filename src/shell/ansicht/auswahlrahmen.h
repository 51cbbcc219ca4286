// The overlays of a selection on the drawing surface: the frame around the
// selection's box with its handles and centre mark (or the dragged frame, or
// the thick frame of a whole-layer move) and the point marks of the
// selection tools. They are painted with an inverting pen straight onto the
// surface, never into the back buffer: painting a figure twice restores the
// pixels, and with double buffering a copy of the back buffer removes them.
#pragma once

class Leinwand;

// The figures alone, on any canvas, with the inverting pen; no flag changes.
void auswahlrahmenfigur(Leinwand &leinwand);
void punktmarkenfigur(Leinwand &leinwand);

// On the main window's surface, keeping global.rahmengezeichnet and
// global.markensichtbar in step with what is shown.
void auswahlrahmenzeichnen();
void auswahlrahmenloeschen();
void punktmarkenzeichnen();
void punktmarkenloeschen();

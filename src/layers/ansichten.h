// Stored views: storing the current display into a slot of the view table
// and applying a stored view.
#pragma once

#include <cstdint>

#include "kernel/speicher/ansichtstabelle.h"

// Stores the current display state into the slot (0..60) and names slot 0
// "Originalansicht"; the name of the slot itself is left to the caller.
void ansichtablegen(uint8_t slot);
// Applies a named and stored slot (0..60): switches, layer visibility and
// modes, active layer and sub-layer, sheet, zoom and scroll position. A slot
// that is not named or not stored restores nothing; the closing steps (redraw,
// layer manager, scroll bars, view manager row) always run.
void ansichtzeigen(uint8_t slot);
// Makes the sheet (1-based) the current one and centres it on the working
// area, moving the whole drawing when it is not; no redraw.
void blattaktivieren(uint8_t blatt);

// What the arrow tool's units share among themselves: the reference box of
// the step-2 figures and the links to the grip and transform previews.
#pragma once

#include <cstdint>

#include "tools/zeichengeometrie.h"

// The current sheet while it is dragged, else the selection box, in window
// pixels (not rounded).
Rechteck bezugsrahmen();

// Position in the F8 cycle of a move (0 = the press point).
int32_t &pfeilgriffzaehler();
// Number of the grip dragged in state 606 (0 = none).
int32_t &pfeilgriffnummer();
// The selection mirrored about the axis a-p (window pixels), outlines only.
void pfeilspiegelvorschau(Punkt a, Punkt p);

// Whether an entry of the drawing order may be selected or picked now: its
// own state (alive, locked), its layer and sub-layer (protection, visibility,
// the selection scope), the tool, the display switches and, inside symbol
// groups, whether symbols are shown.
#pragma once

#include <cstdint>

// The full test. tiefe is the caller's group-nesting counter at this entry:
// depth 0 or 1 lets a group start record its name in global.waehlgruppenname,
// a depth above 0 applies the symbol rule to the members. Walks that do not
// count groups pass 0.
bool waehlbarkeitpruefen(int32_t position, int32_t tiefe);

// Carries that counter over the entry at position for the walks 1..n: a live
// group start lowers it, a live group end raises it.
void gruppentiefefuehren(int32_t position, int32_t &tiefe);

// The reduced test of the group-name dialog: lock, undo state, layer and
// sub-layer rules only.
bool gruppewaehlbarpruefen(int32_t position);

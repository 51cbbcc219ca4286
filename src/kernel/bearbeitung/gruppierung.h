// Drawing order and grouping: bringing the selection to the end or the start
// of the drawing order, making it a group, dissolving selected groups, the two
// bracket entries that delimit a group, and the test whether the selection
// cuts through a group. The menu commands take the undo snapshot
// (undokopieanlegen) before they call these routines.
//
// State used here lives elsewhere: global.neuergruppenname,
// global.gruppeohneauswahl, global.untergruppenaufloesen (kernel/global.h) and
// speicher.gruppierungaktiv (kernel/objektspeicher.h).
#pragma once

#include <QString>
#include <cstdint>

// Text of the warning the order commands show when teilauswahlpruefen holds.
QString teilauswahlwarnung();

// True when a selected live object (not a bracket) lies inside an outermost
// live group whose start is not selected.
bool teilauswahlpruefen();

// Moves every selected live entry to the end of the drawing order (the group
// start at the end stays in place while gruppierungaktiv is set), keeping
// their order; the moved entries are selected, painted, snap candidates,
// unlocked and stamped with the current step. One pass.
void auswahlnachvornebringen();

// Moves every selected live entry to the start of the drawing order, keeping
// their order; the moved entries are selected, unlocked and stamped with the
// current step. One pass.
void auswahlnachhintenbringen();

// Makes the selected live entries one group at the end of the drawing order:
// group start (box = the selection box, name = neuergruppenname), the
// selection in its order, group end. Nothing happens without a selected live
// entry, or when the store cannot take the two brackets.
void auswahlgruppieren();

// Appends a group start at the insertion point with a new group record (box
// from the selection box, active sub-layer and layer, neuergruppenname) in the
// first empty slot of the group table. Sets geaendert. The selected byte and
// the stamps are left to the caller. Returns the position, 0 when the store
// could not grow.
int32_t gruppenanfangerzeugen();

// Appends a group end (record index 0) at the insertion point. The selected
// byte and the stamps are left to the caller. Returns the position or 0.
int32_t gruppenendeerzeugen();

// Dissolves the selected groups: the outermost brackets of each selected
// group go (every bracket with untergruppenaufloesen), wall outlines inside
// become plain lines and wall side lines go. A group whose name contains
// "Lasteinzugsfläche" stops the walk: the outermost group around it stays
// whole, groups before it are dissolved, and the selection is kept. Brackets
// are removed only in matching pairs.
void gruppeaufloesen();

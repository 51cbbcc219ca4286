// The cyclic undo and redo history. No log of operations is kept: every stored
// entry carries two signed undo stamps (objektschritt, objektaltschritt), and
// its visibility follows from them and the current step alone. Creation stamps
// an entry with the current step, deletion marks it deleted in a step, every
// edit first takes a copy-on-write snapshot that keeps the old state as a dead
// copy beside the edited entry, undo and redo swap the two stamps of the
// entries marked with the step. Old steps fold into the floor step 1 when the
// history passes undotiefe + 10 steps; dead entries are purged.
#pragma once

#include <cstdint>
#include <functional>

#include "kernel/speicher/objektspeicher.h"

// Empties the history: both stamps of every position are 0, step and highest
// step are 0, the undo and redo controls are disabled.
void undozuruecksetzen();

// Opens a new step: discards a redo tail first, shifts every stamp down by 10
// when the step passes the kept depth, then purges dead entries. Callers then
// create and stamp objects in the new step.
void undoschrittanlegen();

// Undoes one step (swaps the stamps of the entries marked with it). The
// walls-changed flag (global.wandaenderung) of every layer whose wall lines
// the step holds is set; the caller has the walls joined again.
// An exception here ends in the emergency save.
void undoausfuehren();

// Redoes one step, with the walls-changed flags as undo sets them. An
// exception here ends in the emergency save.
void redoausfuehren();

// Deletes the selected entries undoably in a new step, together with the group
// brackets that are left empty (the innermost pair only), and deselects them.
void auswahlloeschen();

// The copy-on-write snapshot every edit of the selection takes before it
// changes anything: opens a new step and puts right behind each run of
// selected entries a dead copy of each of them that keeps the old state; the
// selected originals are stamped with the new step and stay selected. Skipped
// while repeated drags of tool 119 (without Ctrl) share one snapshot. An
// exception here ends in the emergency save.
void undokopieanlegen();

// A new record with the content of the record in the source slot (an empty
// record when that slot is empty), in a free slot of the family's table;
// returns its slot, 0 when the table could not grow or the family has no
// record. The snapshot copies every entry this way, and so do the exact
// copies of duplication.
int32_t recordkopieren(Recordart art, int32_t quelleslot);

// Purges entries whose current stamp is -1 (deleted beyond recall) or at least
// undomaximum (created in discarded steps); runs only with more than one
// stored entry. Called by undoschrittanlegen.
void eintraegebereinigen();

// Purges the discarded redo tail behind the new current step. Called by
// undoschrittanlegen.
void redoendeentfernen();

// Where the store stood when a user's command began, for taking the command
// back when memory ran out inside it (befehlsrahmen.h).
struct Befehlsanfang
{
    int8_t undoschritt = 0;
    int32_t objektanzahl = 0, eintraggesamt = 0;
    uint8_t geaendert = 0;
    int64_t geoeffnet = 0, verschoben = 0, zuruecksetzungen = 0;
};
Befehlsanfang befehlsanfangmerken();
// Takes back what the command did to the store since 'anfang': the steps it
// opened are undone and discarded with every entry they made, as a new step
// discards a redo tail, and geaendert is as it was. False, with nothing
// changed, when the history no longer holds the state before the command
// (it was emptied, or that step was folded into the floor step) or the
// command changed the store without opening a step.
bool befehlzuruecknehmen(const Befehlsanfang &anfang);

// Test hook: when set, called at the start of undo ("undoausfuehren"), redo
// ("redoausfuehren") and the snapshot ("undokopieanlegen"); it may throw to
// stand in for a failure there.
extern std::function<void(const char *stelle)> undofehlertest;

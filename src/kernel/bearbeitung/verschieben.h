// Moving objects by an offset in drawing units: the selection as rigid
// objects, or (partial-move mode) the selected and marked objects with only
// their points inside the stretch frame.
#pragma once

#include <cstdint>

struct TVerschieben
{
    // Layer-move mode: 1 restricts the move to the active sub-layer
    // ("Aktuelle Unterebene &verschieben"), 0 moves the whole active layer.
    uint8_t folieverschieben = 0;
};

extern TVerschieben verschieben;

// Moves the selected entries (in the layer-move mode, global.rahmenohneauswahl
// = 1, also every live entry of the active layer or sub-layer) by (dx, dy),
// then the stretch frame. Auxiliary and construction lines move only with
// "verschiebbare Hilfslinien" (zeichenhilfeneinstellungen). Takes no undo
// snapshot and redraws nothing.
void auswahlverschieben(double dx, double dy);
// Moves the selectable entries that are selected or marked; of lines and
// polygon-like objects only the points strictly inside the stretch frame.
// Then moves the frame.
void markierteverschieben(double dx, double dy);

// Moves the coordinates of one entry by its kind: lines and polygon-like
// objects only at points strictly inside the stretch frame when nurimrahmen
// is set. A dimension of type 10 keeps its fourth point (a size), an
// automatic text position (0, 0) stays automatic. Entries without a record
// or without coordinates are left alone.
void eintragverschieben(int32_t position, double dx, double dy, bool nurimrahmen);

// Duplication: an exact copy of every selected object at the same place,
// appended at the insertion point in the order of the sources, so a selected
// group is copied as a complete bracketed group. The selection moves onto the
// copies.
#pragma once

// Copies every live entry whose selected byte is 1; the sources are
// deselected, the copies selected and stamped as created in the current undo
// step. Opens no undo step: callers open one first (undoschrittanlegen) and
// redraw afterwards. With global.zielfolieaktiv = 1 the copies go to the
// active layer and the sub-layer global.zielfolie. The current colour, line
// style and pen are the same afterwards.
void auswahlduplizieren();

// Whether the selection holds anything to duplicate (a live entry whose
// selected byte is 1). Callers test it before they open the undo step, so
// that an empty selection leaves no empty step behind.
bool auswahlduplizierbar();

#include <cstdint>

#include "kernel/speicher/global.h"
#include "platform/leihgabe.h"

// Keeps the current colour, line style and pen, which the creators take as
// hand-over, and gives them back at the end (also after a failure).
struct Zeichenattributewahren
{
    Leihgabe<uint32_t> farbe{global.farbe};
    Leihgabe<int16_t> linienstil{global.linienstil};
    Leihgabe<int8_t> stift{global.stift};
};

// Takes the colour and line style of the source entry as the current ones
// and turns points 1..anzahl of the point buffer from drawing units into
// window units, as the polygon creators expect them; punktanzahl becomes
// anzahl.
void quellpunkteuebernehmen(int32_t quelle, int32_t anzahl);

// A new entry of the kind at the insertion point whose record is an exact
// copy of the record of the entry at the position (a group end gets none):
// the record is copied first, the entry inserted afterwards, so no record is
// ever written over another entry. Returns the new position, 0 when the store
// could not grow (nothing is changed then). Not stamped.
int32_t eintragkopieren(int32_t position, uint8_t typ);

// Gives a new entry its bytes: selected as given, created in the current
// undo step (second stamp 0), not locked, not remembered, no marker.
void neueneintragstempeln(int32_t position, uint8_t markiert);

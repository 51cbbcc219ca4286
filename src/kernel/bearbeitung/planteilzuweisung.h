// Keeps the layer and sub-layer bytes of the records in step with the layer
// tables: moving the selection to the active layer, and closing the gap in
// the layer or sub-layer numbers after one has been deleted. Group ends have
// no record and are skipped.
#pragma once

#include <cstdint>

// Modes of the dialog "Ebene aktivieren".
constexpr uint8_t planteilmodusaktivefolie = 0;    // active layer and its active sub-layer
constexpr uint8_t planteilmodusgleichnamig = 1;   // active layer, sub-layer matched by name
constexpr uint8_t planteilmodusnein = 2;          // nothing changes
constexpr uint8_t planteilmodusabbrechen = 3;     // the activation is abandoned

// Moves the live selected entries to global.aktiverplanteil: mode 0 also to
// global.aktivefolie, mode 1 to the sub-layer of the same name (created at
// the first free number when missing; 250 when all are in use). Other modes
// change nothing. Locked entries move too. The caller takes the undo snapshot.
void planteilzuweisen(uint8_t modus);
// Lowers by one the layer of every stored entry (redo entries included)
// above the deleted layer.
void planteilumnummerieren(uint8_t geloeschterplanteil);
// Lowers by one the sub-layer of the entries of the drawing order on the
// active layer above the deleted sub-layer; redo entries keep theirs.
void folieumnummerieren(uint8_t geloeschtefolie);

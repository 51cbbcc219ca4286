// Deleting a layer or a sub-layer of the active layer: its objects leave the
// drawing for good (no undo step), the objects above it and the layer and
// view tables move down by one, so that every other layer keeps its name,
// settings and objects and every stored view keeps showing the same layers.
#pragma once

#include <QString>
#include <cstdint>

// The number of existing layers / sub-layers of the layer (names not empty).
int planteilanzahl();
int folienanzahl(uint8_t planteil);

// Why the layer / the sub-layer of the active layer cannot be deleted (German
// message), empty when it can: the drawing keeps at least one layer, so the
// only layer and the only sub-layer of the only layer stay.
QString planteilloeschenfehler(uint8_t planteil);
QString folieloeschenfehler(uint8_t folie);

// Removes every stored object of the layer physically, renumbers the objects
// of the higher layers, moves the tables of layers planteil+1..250 down by
// one (names, sub-layer names, visibility, protection, modes, scale, unit,
// title-block and collapse flags) and the per-layer data of every stored view
// with them; slot 250 is emptied. When the deleted layer was the last one,
// the one before it becomes active; the active sub-layer follows the active
// layer's remembered one. Does nothing (false) when planteilloeschenfehler
// refuses. The caller redraws.
bool planteilloeschen(uint8_t planteil);

// Removes every object of the sub-layer of the active layer physically,
// renumbers the higher sub-layers' objects of that layer and moves its
// sub-layer names, visibility and protection and those of every stored view
// down by one. When the active layer has no sub-layer left, the layer itself
// is deleted (planteilloeschen). False when folieloeschenfehler refuses.
bool folieloeschen(uint8_t folie);

// Exchanging two layers or two sub-layers of the active layer in the
// numbering: the tables, the layer and sub-layer bytes of every stored entry
// (the undo copies included) and the per-layer bytes of the 60 stored views.
// Neither opens an undo step; both mark the drawing as modified.
#pragma once

#include <cstdint>

// Exchanges layers a and b (1..250; a is normally the active layer, b its
// neighbour): names, scales, units, visibility, protection, active and shown
// sub-layers, the collapsed and title-block flags, the sub-layers' names,
// visibility and protection, the objects' layer numbers and the views'
// entries. The active layer follows its layer;
// aktivefolie becomes the active layer's own active sub-layer (1 when none).
// Refills the main window's lists and the layer manager afterwards.
void ebenetauschen(uint8_t a, uint8_t b);

// Exchanges sub-layers a and b (1..250) of the active layer: names,
// visibility, protection, the sub-layer byte of the layer's objects, the
// layer's active sub-layer and the views' entries. Objects of other layers
// keep theirs. Refills the lists and the layer manager afterwards.
void unterebenetauschen(uint8_t a, uint8_t b);

// Transparent gradients: the opaque painter of the gradient's type paints
// onto a white scratch picture, and every pixel it covered is mixed into the
// target with the transparency weight t of the record (1 nearly invisible,
// 255 nearly opaque).
#pragma once

#include <cstdint>

class Leinwand;

// The points are in the shared point buffer in pixels and the interpolation
// flags of verlaufmaler are set, as for the opaque painters; teilanzahl is
// the first polygon's count for type 7, else 0. The scratch picture is the
// renderer's (bildaufbau.transparenzbild); outside a render one of the
// canvas's size is made for the call.
//
// A scratch pixel that is not pure white changes the target pixel at the
// same place to round((gradient × t + target × (255 − t)) / 256) per
// channel. On a canvas over an image only the box of the points is mixed,
// its bottom row and right column left out, straight in the image's rows;
// on any other canvas the whole scratch picture, pixel by pixel through the
// canvas (a pixel it cannot read stays).
void transparenzverlaufzeichnen(Leinwand &leinwand, uint8_t art, uint16_t anzahl, uint16_t teilanzahl,
                                uint32_t farbe1, uint32_t farbe2, uint8_t transparenz);

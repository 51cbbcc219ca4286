// The drawing grid: single black pixels over the visible part of the
// drawing surface, straight or turned, aligned to the grid origin. Whether
// the grid is shown at all is the caller's decision.
#pragma once

#include <cstdint>

class Leinwand;

// Paints the grid onto the back buffer (double buffering) or the surface.
void rasterpunktezeichnen();

// The same onto any canvas of the surface's size breite x hoehe, with the
// view of global.zoomfaktor and the scroll origin. A spacing of 5 pixels or
// less in either direction paints nothing.
void rasterpunktezeichnen(Leinwand &leinwand, int32_t breite, int32_t hoehe);

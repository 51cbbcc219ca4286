// Painters of the drawing surface's cursor aids and the overview's entry
// points that the redraw, the tools and the commands call.
#pragma once

#include <cstdint>

// Crosshair at a window pixel (XOR: drawing it twice removes it).
void fadenkreuzzeichnen(double x, double y);
// Reference cross at the snapped cursor (XOR). Drawn into the back buffer,
// the buffer is copied onto the surface, unless the caller copies all of it
// itself right after (kopieren false).
void fangkreuzzeichnen(bool kopieren = true);
// Symbol of the user origin with its two axes.
void nullpunktzeichnen();

// The overview window: paints one entry into it when it is shown.
void uebersichtobjektzeichnen(int32_t eintrag);

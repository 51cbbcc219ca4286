// State of the drawing surface that only the main window's display code
// keeps: the redraw, the overlays on the screen image, the view and its
// scroll bars, the rulers, grid and overview. Settings that are stored live
// with their settings units; drawing state with the drawing.
#pragma once

#include <cstdint>

#include "kernel/speicher/global.h"
#include "platform/feld.h"

struct TFlaechenzustand
{
    // --- Redraw and painting ---
    uint8_t paintaufruf = 0;        // the paint handler runs the full redraw (direct drawing)
    int32_t letztebildbreite = 0;   // surface size at the end of the last full redraw
    int32_t letztebildhoehe = 0;
    // Window-pixel rectangle the last redraw handed to the renderer; the
    // tools' clip routines test segments against it.
    tpixelrechteck bildbereich;
    // The shared point buffer while the renderer uses it as scratch.
    Grossfeld<double, 32768> punktexsicherung;
    Grossfeld<double, 32768> punkteysicherung;
    // Phase of Timer5's blinking, flipped on every tick (the renderer's
    // bildaufbau.blinkphase is the white drawing of the off phase).
    uint8_t blinkphase = 0;

    // --- Overlays on the surface ---

    // --- View, scroll bars and cursor mode ---

    // --- Rulers, grid, status line and overview ---
};

extern TFlaechenzustand flaeche;

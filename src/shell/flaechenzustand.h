// State of the drawing surface that only the main window's display code
// keeps: the redraw, the overlays on the screen image, the view and its
// scroll bars, the rulers, grid and overview. Settings that are stored live
// with their settings units; drawing state with the drawing.
#pragma once

#include <cstdint>

struct TFlaechenzustand
{
    // --- Redraw and painting ---

    // --- Overlays on the surface ---

    // --- View, scroll bars and cursor mode ---

    // --- Rulers, grid, status line and overview ---
    uint8_t uebersichtoffen = 0;     // the overview window is shown: single objects are drawn there too
    uint8_t mausklickignorieren = 0; // the surface ignores its next mouse-down (it activated the window)
};

extern TFlaechenzustand flaeche;

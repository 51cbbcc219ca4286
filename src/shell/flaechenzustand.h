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
};

extern TFlaechenzustand flaeche;

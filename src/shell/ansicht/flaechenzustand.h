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
    uint8_t schnellerrefresh = 0;   // double buffering: the drawing is rendered into the back buffer
    uint8_t paintaufruf = 0;        // the paint handler runs the full redraw (direct drawing)
    int32_t letztebildbreite = 0;   // surface size at the end of the last full redraw
    int32_t letztebildhoehe = 0;
    // Window-pixel rectangle the last redraw handed to the renderer; the
    // tools' clip routines test segments against it.
    Pixelrechteck bildbereich;
    // The shared point buffer while the renderer uses it as scratch.
    Grossfeld<double, 32768> punktexsicherung;
    Grossfeld<double, 32768> punkteysicherung;
    // Phase of Timer5's blinking, flipped on every tick (the renderer's
    // bildaufbau.blinkphase is the white drawing of the off phase).
    uint8_t blinkphase = 0;

    // --- Overlays on the surface ---

    // --- View, scroll bars and cursor mode ---
    uint8_t massstabpanelgezeigt = 0; // the first drawing area of the run showed "Panel1"
    uint8_t rollbalkenintern = 0;  // the program sets the scroll bars: their handlers only re-base
    uint8_t vrollsperre = 0;       // the vertical bar's handler ignores its next call (wheel zoom)
    int64_t mausradzeit = 0;       // laufzeitms() when the last wheel action ended
    uint8_t mauszoom = 3;          // "Zoomen über Mausrad": 0 aus (scroll), 1..5 sehr fein .. sehr stark
    uint8_t panaktiv = 0;          // middle-button panning runs (the wheel then does nothing)
    int32_t mausx = 0, mausy = 0;  // last pointer position over the canvas, window pixels
    // Where the last move reached the tool (window pixels; none yet: -1).
    int32_t werkzeugmausx = -1, werkzeugmausy = -1;
    uint8_t cursormodus = 0;       // the tools draw their own cursor over the canvas
    Pixelrechteck cursorbereich;  // screen rectangle of the canvas in cursor mode, else the screen
    uint8_t abbruchunterdruecken = 0; // leaving the cursor mode keeps the running construction

    // --- Rulers, grid, status line and overview ---
    uint8_t uebersichtoffen = 0;     // the overview window is shown: single objects are drawn there too
    uint8_t mausklickignorieren = 0; // the surface ignores its next mouse-down (it activated the window)
};

extern TFlaechenzustand flaeche;

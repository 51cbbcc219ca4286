// The wait state of a running macro that asks for a point (tool 39): which
// rubber band the crosshair draws to the anchor point, the fixed rectangle
// of GETCURSORMOVE and how a selection moved by MOVESYMBOL hangs on the
// cursor. The cursor-input commands set it; the crosshair reads it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

struct TMakrowarten
{
    uint8_t makrofadenkreuzplus = 0;    // rubber line from the anchor point to the cursor
    uint8_t makrofadenkreuzbox = 0;     // rectangle spanned by the anchor point and the cursor
    uint8_t makrofadenkreuzrahmen = 0;  // the fixed rectangle makrorahmen at the cursor
    // x1, y1, x2, y2 of that rectangle, drawing units relative to the cursor
    std::array<double, 4> makrorahmen{};
    uint8_t makrosymbolverschieben = 0; // the selection follows the cursor
    // The point of the moving selection under the cursor: 0 centre of its box,
    // 1 (xmin, ymin), 2 (xmax, ymin), 3 (xmin, ymax), 4 (xmax, ymax), 5 makrosymbolbezug
    uint16_t makrosymbolanker = 0;
    double makrosymbolbezugx = 0.0, makrosymbolbezugy = 0.0; // drawing units
    // --- What the macro point (tool 39) hands back ---
    uint8_t makroergebnis = 0;   // 1 a point was given, 2 cancelled, 3 middle button released
    int32_t makroobjekt = 0;     // the entry picked at the point (0 none)
    // The waiting command picks a line, an arc or a symbol at the point.
    uint8_t makrolinie = 0, makrobogen = 0, makrosymbol = 0;
    uint8_t makroentfernen = 0;  // MOVESYMBOL deletes the selection instead of moving it
    // Resumes the waiting macro (the interpreter, or the macro editor shown
    // again); installed by the macro language, nothing while none is.
    std::function<void()> fortsetzen;
};
extern TMakrowarten makrowarten;

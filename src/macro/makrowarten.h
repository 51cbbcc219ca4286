// The wait state of a running macro that asks for a point (tool 39): which
// rubber band the crosshair draws to the anchor point, the fixed rectangle
// of GETCURSORMOVE and how a selection moved by MOVESYMBOL hangs on the
// cursor. The cursor-input commands set it; the crosshair reads it.
#pragma once

#include <array>
#include <cstdint>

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
};
extern TMakrowarten makrowarten;

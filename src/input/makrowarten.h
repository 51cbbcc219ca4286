// The wait state of a running macro that asks for a point (tool 39): that it
// waits and for what, which rubber band the crosshair draws to the anchor
// point, the fixed rectangle of GETCURSORMOVE, how a selection moved by
// MOVESYMBOL hangs on the cursor, and what the click answered. The
// cursor-input commands set it; the crosshair and the click of tool 39 read
// and answer it; the interpreter's resume takes the answer.
#pragma once

#include <array>
#include <cstdint>

struct TMakrowarten
{
    uint8_t makrowartet = 0;            // a macro waits for a cursor input
    uint16_t makrowerkzeug = 0;         // the tool that was current when the wait began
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
    uint8_t makrosymbolentfernen = 0;   // the click deletes the moving selection instead of placing it
    // The waiting command picks a line, an arc or a group at the point.
    uint8_t makroliniesuchen = 0, makrobogensuchen = 0, makrosymbolsuchen = 0;
    // --- What the click (tool 39) hands back ---
    uint8_t makromaustaste = 0;  // 1 left click, 2 right click or cancel, 3 middle button released
    int32_t makroobjekt = 0;     // the entry picked at the point (0 none)
};
extern TMakrowarten makrowarten;

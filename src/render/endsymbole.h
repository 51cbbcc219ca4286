// The terminators of dimension lines: arrowhead, oblique tick or circle at
// one end of a dimension line ("Pfeil", "Schrägstrich", "Kreis" of the
// dimension style dialog). The dimension painters and the measuring tools'
// previews call it with the size already in pixels.
#pragma once

#include <cstdint>

class Leinwand;

// Kinds of terminator.
constexpr uint8_t massbegrenzungpfeil = 0;
constexpr uint8_t massbegrenzungschraegstrich = 1;
constexpr uint8_t massbegrenzungkreis = 2;

// Draws the terminator of kind art at (x, y) (the arrow's tip, the centre of
// tick or circle) with the canvas's current pen and brush colour; winkel is
// the direction from the point back along the dimension line (degrees,
// counter-clockwise on the screen), groesse the arrow's or tick's length or
// the circle's diameter in pixels. Only the brush style is changed. Other
// kinds draw nothing.
void massbegrenzungzeichnen(Leinwand &leinwand, uint8_t art, int32_t x, int32_t y, float winkel, float groesse,
                            uint8_t gefuellt);

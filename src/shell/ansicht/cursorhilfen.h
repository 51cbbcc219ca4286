// The cursor aids of the drawing surface on a given canvas: the crosshair
// with the rubber bands of a macro's point request, the reference cross at
// the snapped cursor and the user origin's symbol. The entry points of
// shell/ansicht/flaechendienste.h choose the canvas (surface or back buffer) and
// call these; tests call them with a recording canvas.
#pragma once

#include <cstdint>

class Leinwand;

// The surface's pen for rubber bands: XOR, width 1, clear brush.
void xorstiftsetzen(Leinwand &leinwand);

// XOR pen colour of a colour setting 0 "Rot", 1 "Grün", 2 "Blau", other
// "Schwarz": XOR-ed onto white it shows the named colour.
uint32_t xorstiftfarbe(uint8_t einstellung);

// Crosshair at window pixel (x, y) on a surface of the given size, then the
// pen of the tool previews; with tool 39 the macro's rubber bands follow.
void fadenkreuzaufleinwand(Leinwand &leinwand, int32_t x, int32_t y, int32_t breite, int32_t hoehe);
// Reference cross at the snapped cursor (cursorx, cursory).
void fangkreuzaufleinwand(Leinwand &leinwand);
// Origin symbol: cross, circle and the two axis arrows of the user system.
void nullpunktaufleinwand(Leinwand &leinwand);


// The snap engine: turns the pointer position on the canvas into the point a
// tool works with (the nearest characteristic point of the drawing within
// the capture radius, else the pointer itself), then applies the direction
// constraints (angle grid, length grid, masonry module).
#pragma once

#include <cstdint>

// x, y: the pointer in window pixels; snapx, snapy: the snapped position in
// window pixels (fractional).
void fangpunktsuchen(int32_t x, int32_t y, double &snapx, double &snapy);

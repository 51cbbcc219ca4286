// Whether one entry of the drawing order is visible under the current undo
// step, the layer and sub-layer display modes and the element-kind switches:
// the narrower test the kernel debugger's object list shows (the renderer
// decides with its own drawability test).
#pragma once

#include <cstdint>

bool sichtbarkeitpruefen(int32_t eintrag);

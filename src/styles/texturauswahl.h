// The texture chooser's program-wide values, which an information dialog
// hands to the chooser and reads back after it.
#pragma once

#include <cstdint>

// texturnummer 0: the chooser works on the selection; an information dialog
// sets the figure's number (at least 1) and factor before it shows the
// chooser and reads both back after OK.
struct TTexturauswahl
{
    uint16_t texturnummer = 0;
    uint8_t texturparameter = 0;
};
extern TTexturauswahl texturauswahl;

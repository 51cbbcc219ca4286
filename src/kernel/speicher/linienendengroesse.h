// The size of line-end symbols: a symbol byte carries its list position in
// the low five bits and the size in its upper three, 0x20 (50 %), 0x40
// (75 %), none (100 %), 0x60 (150 %) or 0x80 (200 %), which the size track
// bars show as the positions -2, -1, 0, 1 and 2.
#pragma once

#include <cstdint>

// The track bar position a symbol byte carries (tested from the largest
// offset down).
constexpr int linienendengroesse(uint8_t code)
{
    if (code >= 0x80)
        return 2;
    if (code >= 0x60)
        return 1;
    if (code >= 0x40)
        return -1;
    if (code >= 0x20)
        return -2;
    return 0;
}

// The offset a track bar position adds to the symbol bytes; 0 for any other.
constexpr uint8_t linienendenversatz(int groesse)
{
    switch (groesse) {
    case -2: return 0x20;
    case -1: return 0x40;
    case 1: return 0x60;
    case 2: return 0x80;
    default: return 0;
    }
}

// System colours, in place of the platform's colour lookup (GetSysColor and
// the conversion of a colour value to plain RGB). A colour value with the top
// bit set names a system colour by the index in its low byte; the program
// looks these up before it does arithmetic on colours. The RGB values are the
// platform's default scheme, fixed so that every run draws the same.
#pragma once

#include <cstdint>

// The colour value of button faces (system colour 15).
constexpr uint32_t knopfflaechenfarbe = 0x8000000Fu;

// RGB (red in the low byte) of a system colour index; 0 for unknown indices.
uint32_t systemfarbe(uint32_t index);

// True when the colour value names a system colour.
constexpr bool systemfarbepruefen(uint32_t farbe)
{
    return (farbe & 0x80000000u) != 0;
}

// A colour value as plain RGB: system colours are looked up, others pass.
uint32_t farbeinrgb(uint32_t farbe);

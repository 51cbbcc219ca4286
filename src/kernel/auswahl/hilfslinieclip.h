// Recognising auxiliary and construction lines and clipping an infinite
// construction line to its visible part; and whether an entry may be
// snapped to.
#pragma once

#include <cstdint>

struct TFangbarkeit
{
    uint8_t fangenafap = 0;  // snap scope "der aktiven Unterebene"
    uint8_t fangensfap = 0;  // "sichtbaren Unterebenen der aktiven Ebene"
    uint8_t fangensfsp = 0;  // "allen sichtbaren Ebenen"
    uint8_t fangkanten = 0;  // edge snapping on
};

extern TFangbarkeit fangbarkeit;

// Sets global.hilfslinieerkannt and global.konstruktionslinie for the entry;
// replaces the end points (drawing units) of an infinite construction line
// by its part visible in the drawing area and sets global.konstruktionsliniegekappt.
void hilfslinieclip(int32_t position, double &x1, double &y1, double &x2, double &y2);
// Whether the entry may be snapped to.
bool fangbarkeitpruefen(int32_t position);

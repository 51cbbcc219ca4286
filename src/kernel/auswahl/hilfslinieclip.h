// Recognising auxiliary and construction lines and clipping an infinite
// construction line to its visible part; and whether an entry may be
// snapped to.
#pragma once

#include <cstdint>

// Sets global.hilfslinieerkannt and global.konstruktionslinie for the entry;
// replaces the end points (drawing units) of an infinite construction line
// by its part visible in the drawing area and sets global.konstruktionsliniegekappt.
void hilfslinieclip(int32_t position, double &x1, double &y1, double &x2, double &y2);
// Whether the entry may be snapped to, by the snap scope switches of
// zeichenhilfeneinstellungen.
bool fangbarkeitpruefen(int32_t position);

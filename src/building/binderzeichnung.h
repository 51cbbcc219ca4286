// The girder generator: from the values of the last girder import it draws,
// on the current layer and sub-layer, the filled girder outline, the two
// support blocks, the curved edges as arcs, the dimension rows, the height
// dimensions at both ends and the two quantity texts ("O: ... m²", "V: ...
// m³"), in three undo steps; then everything is moved into the current
// sheet's top-left corner, left selected, and the arrow tool taken.
#pragma once

#include <QString>

#include "building/bindergeometrie.h"
#include "building/binderdaten.h"

// The girder values in millimetres and degrees.
Binderwerte binderwerteberechnen(const tbinderdaten &d);

// Whether the values describe a girder that can be drawn: a type 1..6, a
// span, a height at the supports and, by type, an apex height, a radius and
// inclinations strictly between 0° and 90°. Empty when they do, else the
// German message.
QString binderdatenpruefen(const tbinderdaten &d);

// The results of the last generation: area (m²) and volume (m³).
struct TBinderergebnis
{
    double binderflaeche = 0;
    double bindervolumen = 0;
};
extern TBinderergebnis binderergebnis;

// Draws the girder of binderdaten. Values that cannot be drawn give the
// message "Keine gültigen Binderdaten vorhanden." and create nothing; line
// style, pen and fill mode come back on every path. False when nothing was
// drawn.
bool binderzeichnen();

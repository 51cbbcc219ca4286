// Two questions the renderer's walk asks before it calls a painter: whether a
// placed picture can touch the area being drawn at all, and whether the
// filling of a filled figure is switched on in "Ansicht" > "Sichtbare
// &Elemente".
#pragma once

#include <QString>
#include <cstdint>

// True when the parallelogram of a picture, fill picture or metafile with the
// pixel corners P1..P4 (P4 = P3 + P2 - P1) certainly lies outside the pixel
// rectangle: all four x left of links, or all right of rechts, or all four y
// above oben, or all below unten. A corner on an edge counts as inside. Only
// this bounding test is made; a parallelogram that passes it may still miss
// the rectangle near a corner, which the picture painter's own crops handle.
bool bildausserhalbpruefen(double links, double oben, double rechts, double unten, double p1x, double p1y,
                           double p2x, double p2y, double p3x, double p3y, double p4x, double p4y);

// True when the filling of a figure with this line style and hatch name is
// drawn: a filled figure (negative style) needs "&Flächen" without a hatch
// and "&Schraffuren" with one; an outline style is always true.
bool fuellungsichtbarpruefen(int16_t linienstil, const QString &schraffurname);

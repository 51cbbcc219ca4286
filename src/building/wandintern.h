// What the clicks and the bands of the wall tools share besides the public
// entries: the view conversions, the axes of an opening in the picked wall
// and the insulation band.
#pragma once

#include <cstdint>
#include <vector>

#include "geometrie/punkt.h"

// The active layer's scale (its own, else the drawing's).
double wandebenenmassstab();
// Drawing units to window pixels and back.
Punkt fensterpunkt(Punkt zeichnung);
Punkt zeichnungspunkt(Punkt fenster);
// The foot of the perpendicular from q onto the line through e1 and e2.
Punkt wandlot(Punkt q, Punkt e1, Punkt e2);

// The picked wall in window pixels: u along it, v across it pointing out
// through the picked outline E1 → E2.
struct Oeffnungsachsen
{
    Punkt u, v, e1, e2;
};
Oeffnungsachsen oeffnungsachsen();
// How far the white mask reaches over the outline of the entry: half its
// pen's width plus 2 pixels.
double oeffnungsrand(int32_t kante);

// The insulation band of the run P1 → P2 on the side of P3 (window pixels):
// its two border lines and the points the soft zig-zag line passes through,
// the width being the wall thickness of the panel times the width factor.
struct Daemmungsband
{
    bool gueltig = false;
    Punkt rand1a, rand1b, rand2a, rand2b;
    std::vector<Punkt> welle;
};
Daemmungsband daemmungsbandberechnen(Punkt p1, Punkt p2, Punkt p3);

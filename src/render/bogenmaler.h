// The arc painter: one elliptic arc, circle or ellipse, already in pixels of
// the canvas, drawn with a pen number, a line style and a colour, or, for a
// negative line style, the filled sector or ellipse through the area filler.
// It draws the centre mark of circles when the display option asks for it.
//
// Callers: the picture build-up for arc objects, the dimension painters for
// their dimension arcs, and the tools for their XOR rubber bands (with
// kurvenmaler.vorschaumodus set to 1 and the canvas pen prepared by the tool).
#pragma once

#include <QString>
#include <cstdint>

#include "geometrie/winkel.h"

class Leinwand;

// Program-wide values the arc painter reads besides the render state.
struct TBogenmaler
{
    // Display option "Mittelpunktmarkierung": 0 "Ohne", 1 "Punkt", 2 "Plus", 3 "Kreuz".
    uint8_t mittelpunktmarkierung = 0;
};

extern TBogenmaler bogenmaler;

// Draws the arc from startwinkel to endwinkel (degrees, counter-clockwise;
// 0 and 360 give the whole figure; an arc across 0° comes with an end angle
// above 360), rotated by drehwinkel about its centre. A negative style paints
// the filled figure (sector, or the whole ellipse for a sweep of 360°); the
// last four arguments matter only for filled figures and go to the area filler.
void bogenzeichnen(Leinwand &leinwand, int16_t stift, double mittex, double mittey, double radiusx,
                   double radiusy, float startwinkel, float endwinkel, float drehwinkel, int16_t stil,
                   uint32_t farbe, const QString &schraffurname, uint8_t rand, uint32_t randfarbe,
                   uint8_t transparenz);

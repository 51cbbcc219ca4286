// What the line tools' rubber bands read besides the construction state in
// global: the values of the line panel's controls (mirrored by their change
// handlers, so the bands never reach into widgets) and the star's inner
// radius, which the step-3 band leaves for the third click.
#pragma once

#include <cstdint>

struct TZeichenbaender
{
    // "Definition über" of the regular polygon (tool 36): 0 "Außenkreis",
    // 1 "Innenkreis", 2 "Höhe".
    uint8_t vieleckdefinition = 0;
    // "Radius:" of the fixed-radius circle (tool 55): a length in the current
    // unit at real size (0.0000001 .. 1000000000).
    double kreisradius = 1.0;
    // Inner radius of the star (tool 46) in window pixels, from its step-3 band.
    double bogenradius2 = 0.0;
};

extern TZeichenbaender zeichenbaender;

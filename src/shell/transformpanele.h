// The numeric transform panels of the arrow panel: rotate (tool 600), move
// (608), scale (609) and mirror (610) the selection by typed values, a pivot
// or an axis, with an XOR preview of the transformed selection box while the
// panel is open. While one is open the panel mode blocks the commands that
// would change the drawing, the file or the view behind the preview.
#pragma once

#include <cstdint>

class TFenster;

struct TTransformpanele
{
    // Rotate: the preview angle (the negated typed angle, degrees); 360 = no
    // angle entered since the panel opened.
    float drehwinkel = 360.0f;
    double drehpunktx = 0.0, drehpunkty = 0.0;
    uint8_t drehpunktwahl = 0;           // 0..10, kept between openings
    uint8_t schiebereglersperre = 0;     // the angle field moves the slider
    // Move: the typed offset in drawing units along the user axes.
    double verschiebungx = 0.0, verschiebungy = 0.0;
    // Scale: factors, reference point, box size at opening (unit at scale).
    double skalierfaktorx = 1.0, skalierfaktory = 1.0;
    double skalierpunktx = 0.0, skalierpunkty = 0.0;
    uint8_t skalierpunktwahl = 0;
    double ausgangsbreite = 0.0, ausgangshoehe = 0.0;
    uint8_t skalierfeldzuletzt = 0;      // 0 width, 1 height changed last
    // Mirror: two points of the axis, and whether an axis was chosen (an
    // axis lying on y = 0 has both y values 0 and is still an axis).
    double spiegelachsex1 = 0.0, spiegelachsey1 = 0.0;
    double spiegelachsex2 = 0.0, spiegelachsey2 = 0.0;
    uint8_t spiegelachsegewaehlt = 0;
    // The field values of the last execute ("Letzte Werte wiederholen").
    double letztedrehung = 0.0;
    double letzteverschiebungx = 0.0, letzteverschiebungy = 0.0;
    double letztebreite = 100.0, letztehoehe = 100.0;
};
extern TTransformpanele transformpanele;

// Builds the four opening buttons on the arrow panel's tool bar and the four
// panels with their controls, and connects them.
void transformpaneleanlegen(TFenster &f);

// Blocks (and releases) the function groups, the file and clipboard buttons,
// the layer boxes and most menus; with a macro running also the option panels.
void panelmodusein(TFenster &f);
void panelmodusaus(TFenster &f);

// The numeric transform panels of the arrow panel: rotate (tool 600), move
// (608), scale (609) and mirror (610) the selection by typed values, a pivot
// or an axis, with an XOR preview of the transformed selection's outlines
// (only its box when those are too slow) while the panel is open. While one is open the panel mode blocks the commands that
// would change the drawing, the file or the view behind the preview.
#pragma once

#include <cstdint>
#include <functional>


struct TTransformpanele
{
    // The pending transform itself (angle, pivot, offset, factors, fixed
    // point, axis) is program-wide state in global.
    uint8_t drehpunktwahl = 0;           // 0..10, kept between openings
    uint8_t schiebereglersperre = 0;     // the angle field moves the slider
    // Scale: the fixed-point choice, box size at opening (unit at scale).
    uint8_t skalierpunktwahl = 0;
    double ausgangsbreite = 0.0, ausgangshoehe = 0.0;
    uint8_t skalierfeldzuletzt = 0;      // 0 width, 1 height changed last
    // Mirror: whether an axis was chosen (an axis lying on y = 0 has both
    // y values 0 and is still an axis).
    uint8_t spiegelachsegewaehlt = 0;
    // The field values of the last execute ("Letzte Werte wiederholen").
    double letztedrehung = 0.0;
    double letzteverschiebungx = 0.0, letzteverschiebungy = 0.0;
    double letztebreite = 100.0, letztehoehe = 100.0;
};
extern TTransformpanele transformpanele;


// Builds the four opening buttons on the arrow panel's tool bar and the four
// panels with their controls, and connects them.
void transformpaneleanlegen();
// Cancels the open rotate panel (undo and redo do so first).
void drehungabbrechen();

// Blocks (and releases) the function groups, the file and clipboard buttons,
// the layer boxes and most menus; with a macro running also the option panels.
void panelmodusein();
// Bearbeiten > "&Drehen": shows the arrow panel, then opens the rotate panel.
void Drehen1Click();
void panelmodusaus();

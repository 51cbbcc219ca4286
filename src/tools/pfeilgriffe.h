// The edit grips of the arrow tool: the grip list of the one picked object
// (griffpunkte.x/y 1..global.griffpunktanzahl, drawing units / zoomfaktor),
// its marks on the drawing surface, the drag of one grip with the grips that
// follow it, the XOR figure of the drag, and the grips written back into the
// object when the drag ends.
//
// A grip's window pixel is griffpunkte.x[i] - ursprungx / zoomfaktor (y with
// ursprungy); a window pixel p is stored as p + ursprungx / zoomfaktor.
// global.markensichtbar says whether the marks are on the canvas.
#pragma once

#include <cstdint>

#include "tools/zeichengeometrie.h"

class Band;

// Values the grip list leaves for the drag, and the drag's scratch.
struct TPfeilgriffe
{
    // Linear dimension (types 0-6): length of the first extension line
    // |P1 P3| in window pixels.
    double massabstand = 0.0;
    // Linear dimension: direction P1->P2 minus direction P1->P3, degrees.
    // Dimension arrow (types 7-9): grip 2's x minus grip 1's x, pixels.
    float masswinkeldifferenz = 0.0f;
    // Line style of a picked polygon (negative: closed, filled figure).
    int16_t griffobjektlinienstil = 0;
    // Drag scratch: direction grip 1 -> grip 2 of a linear dimension, and
    // the offsets of the measured points from the foot of the cursor.
    float grifflinienwinkel = 0.0f;
    double masslinienversatzx1 = 0.0, masslinienversatzy1 = 0.0;
    double masslinienversatzx2 = 0.0, masslinienversatzy2 = 0.0;
};

extern TPfeilgriffe pfeilgriffe;

// Builds the grip list of global.gewaehltesobjekt by its kind, marks the grips
// on the drawing surface and enables the single-object commands. Angle and
// arc-length dimensions get no grips: the selection's area is redrawn and the
// frame drawn. Other kinds without grips only evaluate the selection. The
// main window's notification of the same name leads here.
void griffpunktezeigen();

// The drag of grip global.griffnummer to the window point p (the snapped
// cursor): the grip becomes p and the grips that depend on it follow (the
// dimension line of a dimension, the fourth corner of a picture). Runs in the
// move after the old figure is erased and before the new one is drawn.
void griffpunktbewegen(Punkt p);

// The XOR figure of the grip drag for the cursor at window point p, drawn
// from the grip buffer as griffpunktbewegen left it; it changes no grip, so
// drawing it a second time for the same p erases it. Kinds without a figure
// draw nothing. Fits bandverfolgen / bandwiederholen.
void griffvorschaufigur(Band &band, Punkt p);

// The end of a grip drag: writes the grip buffer (times zoomfaktor) into the
// record of global.gewaehltesobjekt by its kind. The caller takes the undo
// snapshot before and redraws after. Returns whether the whole canvas must be
// redrawn (dimensions) rather than the area of the old bounds.
bool griffezurueckschreiben();

// The current sheet as the layout view shows it on the drawing surface: grey
// surroundings, the white sheet with its shadow and the printer's margins
// under the drawing, and over it the frame with its filing margin and the
// fold marks for folding the printed sheet down to A4. Nothing of it is an
// object of the drawing.
#pragma once

#include <cstdint>
#include <vector>

class Leinwand;

// Background of the full redraw in the layout view, on a surface of
// breite x hoehe pixels; the canvas is left with a black pen.
void blatthintergrundzeichnen(Leinwand &leinwand, int32_t breite, int32_t hoehe);
// Frame and fold marks of the current sheet ("Blatt&rand").
void blattrandzeichnen(Leinwand &leinwand);

// Pixel flood fill of the arrow tool's unit (tool 141, "Flächen füllen
// (pixelbasiert)"): fills the area bounded by whatever is drawn (lines,
// curves, hatches, texts), whether or not the outline is a closed figure in
// the store. The drawing is rendered into a work picture, the region around
// the clicked pixel is flood-filled there, and the filled pixels become one
// fill bitmap (kind 39) in the current second colour, with a transparent
// background, placed exactly over the region.
#pragma once

#include <QString>

#include <cstdint>

// Messages of the five phases; the fill stops at the first phase that fails.
QString pixelfuellungfehler(int phase);

// Fills at the window pixel (x, y) of the drawing surface: work picture at
// the surface's size (twice its width and height with
// werkzeugoptionen.fuellendoppeltgenau), rendered without pictures and with
// every outline at least 2 pixels wide and opaque; flood fill of the seed's
// colour; the filled pixels plus a one-pixel margin become a kind-39 picture
// in zweitfarbe in a new undo step, and the surface is redrawn. A seed that
// already has the fill colour, lies outside the work picture or fills nothing
// creates nothing. A failing phase shows its message and creates nothing.
// The render switches and the busy flag are restored in every case.
void pixelflaechefuellen(int32_t x, int32_t y);

// The pictures of the line-style lists and of the line-style dialog: each
// style drawn by the line painter across a white strip, and the ten section
// symbols of the complex patterns drawn by the painter's pattern step.
#pragma once

#include <QImage>
#include <cstdint>

// A linienbildbreite x linienbildhoehe picture of style 'stil': one black
// line at half height across the full width, drawn with the picture pen at
// the preview zoom. Styles that draw nothing leave the strip white.
QImage linienstilbildzeichnen(int16_t stil);

// The preview strip "Vorschau" of the line-style dialog: white with a black
// frame, the style drawn across its full width at half its height with the
// strip pen at the preview zoom.
void linienvorschaustreifenzeichnen(QImage &bild, int16_t stil);

// Size of the pictures above the columns of section symbols.
constexpr int abschnittsymbolbildgroesse = 16;
// The picture of column 'spalte' (1..10, Abschnittspalte) of the symbol
// boxes: the section byte that stands for the symbol alone, drawn in black
// at the centre (a filled square for "Füllung"); white for other columns.
QImage abschnittsymbolbild(int spalte);

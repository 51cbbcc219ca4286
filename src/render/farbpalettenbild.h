// The palette's picture in the colour column: the 45 swatches in two
// columns of 30 pixels (left for the primary, right for the secondary
// colour), drawn on a canvas with a silver outline.
#pragma once

#include <QImage>

#include "styles/farbpalette.h"

class Leinwand;

// Swatch i of a column is the rectangle from (x, 13·i − 15) to (x + 30, 13·i),
// right and bottom edge left out, filled with palette[i] while its column is
// enabled and with the button face otherwise.
void farbpalettemalen(Leinwand &leinwand, const Farbpalette &palette, bool links, bool rechts);
// The picture palettenbildbreite × palettenbildhoehe with both columns.
QImage farbpalettenbild(const Farbpalette &palette, bool links, bool rechts);

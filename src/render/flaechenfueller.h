// The area filler: paints the closed outline in points 1..anzahl of the
// shared point buffer (speicher.punktex/-y, pixels) in the figure's fill.
//
// For now every fill is a plain solid polygon in the colour, drawn through the
// canvas with a one-pixel pen of the colour; hatches, textures, transparent
// blends and the border come with the full area filler, which keeps this
// entry point.
#pragma once

#include <QString>
#include <cstdint>

class Leinwand;

void flaechefuellen(Leinwand &leinwand, int32_t anzahl, int16_t stift, int16_t stil, uint32_t farbe,
                    const QString &schraffurname, uint8_t rand, uint32_t randfarbe, uint8_t transparenz);

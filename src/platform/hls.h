// Conversion between the 8-bit RGB channels of a colour and hue, lightness
// and saturation, for the gradient painters, the gradient preview, the colour
// changes by hue, saturation and lightness and the macro language.
//
// The hue is on the program's own scale: the usual HLS hue turned by 120
// degrees, so red lies at 120, green at 240 and blue at 0 (= 360). Lightness
// and saturation run from 0 to 255.
#pragma once

#include <cstdint>

// Hue 0..360 (rounded to whole degrees, halves to even), lightness and
// saturation 0..255. Greys (white and black included) have hue 0 and
// saturation 0.
void hslberechnen(uint8_t rot, uint8_t gruen, uint8_t blau, uint16_t &farbton, uint8_t &helligkeit,
                  uint8_t &saettigung);

// The RGB channels of a hue, lightness and saturation. A saturation of 0
// gives the grey of the lightness whatever the hue; hue 360 is hue 0. A round
// trip through hslberechnen gives the colour back up to rounding.
void rgbberechnen(uint16_t farbton, uint8_t helligkeit, uint8_t saettigung, uint8_t &rot, uint8_t &gruen,
                  uint8_t &blau);

// The colour changes of "Bearbeiten" > "Farben bearbeiten": hue, lightness
// and saturation in the program's HLS model, contrast, and the red, green and
// blue shares, each by a fixed step, for every selected object at once. The
// pixels of each selected bitmap and fill bitmap change in a picture pass
// with the progress form (a cancel ends that one pass only); the stored
// colours of the other selected objects change through the kernel's colour
// accessors. The whole command is one undo step, taken before anything
// changes, and the drawing is repainted once at the end. Metafiles, group
// brackets, a polygon's background colour and a bitmap's mask and
// transparency stay as they are; a line with an auxiliary line style keeps
// its colour.
//
// Steps are single-precision values: 25.5 is 10 % of 255, 2.55 is 1 %; hue
// steps are degrees (36 is 10 % of the circle). A sum is formed in single
// precision, clamped to 0..255 and rounded half to even.
#pragma once

#include <array>
#include <cstdint>

// One colour value changed in place; a system colour is resolved first and
// the result is plain RGB (red + 256 green + 65536 blue).
void farbehlsaendern(uint32_t &farbe, float farbton, float helligkeit, float saettigung);
void farbergbaendern(uint32_t &farbe, float rot, float gruen, float blau);
// The contrast table of a step: T[i] = round((i - 128) × f) + 128, clamped,
// f = step / 100 + 1 in single precision.
std::array<uint8_t, 256> kontrasttabelle(float schritt);
void farbekontrastaendern(uint32_t &farbe, const std::array<uint8_t, 256> &tabelle);

void hlswerteaendern(float farbton, float helligkeit, float saettigung);
void kontrastaendern(float schritt);
void rgbanteileaendern(float rot, float gruen, float blau);

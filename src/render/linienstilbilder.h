// The pictures of the line-style lists: each style drawn by the line painter
// with the picture pen across a white strip.
#pragma once

#include <QImage>
#include <cstdint>

// A linienbildbreite x linienbildhoehe picture of style 'stil': one black
// line at half height across the full width, drawn with the picture pen at
// the preview zoom. Styles that draw nothing leave the strip white.
QImage linienstilbildzeichnen(int16_t stil);

// Flood fill by surface colour, in place of the platform's device-context
// flood fill that paints the area of one given colour around a seed.
#pragma once

#include <QImage>
#include <cstdint>

// Paints every pixel of the 4-connected area around (x, y) whose colour
// equals the seed pixel's with farbe (0xRRGGBB of QRgb; alpha ignored). The
// image must be Format_RGB32 or Format_ARGB32. Returns the number of pixels
// painted: 0 for a seed outside the image, an unsuitable image, or a seed
// that already has farbe.
int64_t flutfuellen(QImage &bild, int32_t x, int32_t y, uint32_t farbe);

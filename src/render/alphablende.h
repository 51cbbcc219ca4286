// Alpha blending of a picture onto a drawing surface: each pixel of the
// picture is laid over the target with its own opacity, the red channel of
// the same pixel of a mask picture. The picture painter uses it for placed
// images with an alpha mask, the bitmap information dialog for its preview.
#pragma once

#include <QImage>
#include <cstdint>

class Leinwand;

// Blends bild onto the canvas with its top-left corner at pixel (x, y): each
// channel becomes round((picture × a + target × (255 − a)) / 256), a = the
// red channel of maske at the same picture pixel. Picture pixels outside the
// target, or outside the mask, are left out. A canvas over an image is
// written straight into the image's rows (the clip does not apply there, as
// with the platform's scan lines); any other canvas pixel by pixel through
// the canvas, skipping pixels it cannot read. Picture and mask are not
// changed; any pixel format is accepted.
void bitmapeinblenden(Leinwand &leinwand, int32_t x, int32_t y, const QImage &bild, const QImage &maske);

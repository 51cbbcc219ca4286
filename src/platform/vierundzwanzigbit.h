// A picture in 24 bits per pixel as a new bitmap of the platform holds it:
// red, green, blue per pixel, and a picture with an alpha channel first
// drawn onto white, as onto the canvas of a new bitmap.
#pragma once

#include <QImage>

// In QImage::Format_RGB888.
QImage vierundzwanzigbit(const QImage &bild);

// The placing of a picture file as a new picture object, on behalf of the
// macro command "PICTURE": the file decoded by its extension (JPEG, PNG, GIF,
// BMP; a PNG with alpha data brings its alpha as the object's mask), placed
// with its top-left corner at (x, y) at width w and height h in drawing
// units, as one undo step. An SVG and every other extension place nothing;
// a file that cannot be read or decoded ends the command silently. Leaves
// the arrow tool's number as the current tool.
#pragma once

#include <QString>

void makrobitmap(const QString &dateiname, double x, double y, double w, double h);

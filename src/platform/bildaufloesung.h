// The resolution a picture file states (in place of the resolution field of
// the bitmap header that the platform's picture classes carry): read from the
// file's own header, since Qt's readers give every picture a default
// resolution, so that a file that states none cannot be told from one that
// states 96 dpi. Read are the PNG "pHYs" chunk, the JFIF density of a JPEG,
// the BMP info header and the XResolution of a TIFF; every other file states
// none.
#pragma once

#include <QByteArray>
#include <QString>

// Horizontal pixels per metre that the bytes of a picture file state; 0 when
// they state none, state only an aspect ratio, or are cut off before it.
double bildpixelprometer(const QByteArray &datei);
// The same for a file on disk (0 when it cannot be read).
double bilddateipixelprometer(const QString &dateiname);

// Dots per inch: the whole pixels per metre divided by 39.370079 and
// rounded; 0 means no resolution.
int dpiauspixelprometer(double pixelprometer);
// The same for a resolution given in dots per inch (a scanner's).
int dpiausdpi(double dpi);

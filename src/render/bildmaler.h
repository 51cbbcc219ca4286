// The raster-image painter: draws one picture onto a canvas into the
// parallelogram of three corner points, for placed pictures (kind 16), fill
// pictures (39), turned metafiles rasterised by the walk (38) and pages the
// print job rasterised. An upright, unmirrored picture is cropped to the
// surface and stretched; every other one is mapped into a working image of at
// most 7,168,000 bytes (24-bit pixels) and drawn with its key colour
// transparent. On screen canvases a selected picture is tinted in the
// highlight colour and one on an inactive layer or sub-layer greyed.
//
// Also the two display recolourings the painter and the metafile branch use
// (bildeinfaerben, bildausgrauen) and the blend of a picture with an alpha
// mask.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>

#include "kernel/auswahl/darstellbarkeit.h"

class Leinwand;

// Size of the rotated path's working image in bytes at 3 bytes per pixel;
// larger bounding boxes are drawn at a reduced resolution.
constexpr double arbeitsbildbudget = 7168000.0;
// The key colour of an opaque turned picture on every canvas but the printer:
// RGB(137, 129, 253).
constexpr uint32_t bildschluesselfarbe = 137u | (129u << 8) | (253u << 16);

// Draws the picture into the parallelogram P1 (first row's start), P2 (first
// row's end), P3 (last row's start), in pixels of the canvas whose class is
// ziel. position is the entry in the drawing order (0 for none: no tint, no
// grey, no mask). transparent 1 draws the background transparently: with a
// usable alpha mask (kind 16, "Transparen&z" on) by the mask, otherwise the
// colour schluessel (tinted or greyed with the picture), or, without it, the
// colour of the picture's bottom-left pixel. The picture is the caller's copy and may be changed (tint, grey,
// crops). A picture that cannot be drawn (no pixels, corners out of the
// integer range, a working image that cannot be had) draws the
// parallelogram's frame instead.
void DrawBitmapObject(Leinwand &leinwand, Zeichenziel ziel, int32_t position, double p1x, double p1y, double p2x,
                      double p2y, double p3x, double p3y, QImage &bild, uint8_t transparent,
                      std::optional<uint32_t> schluessel = std::nullopt);

// Prints the whole picture into the pixel rectangle (links, oben) - (rechts,
// unten) of the printer page, stretched, as a 24-bit picture; a rectangle
// with rechts < links or unten < oben prints it mirrored.
void bitmapdrucken(Leinwand &leinwand, const QImage &bild, int32_t links, int32_t oben, int32_t rechts,
                   int32_t unten);
// Edge of the square tiles an axis-parallel opaque picture goes to the
// printer in, unless the printer bands by itself (druckauftrag.druckerbandet).
constexpr int32_t druckkachel = 128;

// The parallelogram P1, P2, P2 + P3 - P1, P3 drawn as a black 1-pixel outline,
// cut to the canvas; the canvas's pen is put back afterwards. What is shown of
// a picture or metafile that cannot be drawn.
void bildrahmenzeichnen(Leinwand &leinwand, double p1x, double p1y, double p2x, double p2y, double p3x,
                        double p3y);

// Recolours the picture in place from its luminance L = (77 R + 151 G + 28 B)
// / 256 into a ramp of the highlight colour global.markierungsfarbe: 0 red,
// 1 green, 2 blue (L < 128: that channel 2 L, the others 0; else that channel
// 255, the others 2 (L - 128)), 3 grey (L). The picture becomes 24 or 32 bit.
void bildeinfaerben(QImage &bild);
// Greys the picture in place: every channel becomes 127 + Round(L / 2).
void bildausgrauen(QImage &bild);


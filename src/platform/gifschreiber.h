// GIF writing (Qt reads GIF but writes none): giflib encodes one picture with
// a colour table of at most 256 entries. A picture of at most 256 colours
// keeps them exactly; a richer one is reduced by median cut.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <vector>

// The colour table for the picture: its own colours when there are at most
// 256 of them, else at most 256 by median cut. Alpha is ignored.
std::vector<QRgb> gifpalette(const QImage &bild);

// The picture as a GIF file (GIF89a, one frame, no transparency); empty when
// the picture is empty or the encoder fails.
QByteArray gifkodieren(const QImage &bild);

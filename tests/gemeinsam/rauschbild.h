// A screen image of reproducible noise: XOR figures drawn on it and drawn
// again must leave every pixel as it was, which a plain background would
// not show for figures that cover themselves.
#pragma once

#include <QImage>
#include <cstdint>

inline QImage rauschbild(int breite, int hoehe, uint32_t saat = 4711, QImage::Format format = QImage::Format_RGB32)
{
    QImage bild(breite, hoehe, format);
    uint32_t z = saat;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            z = z * 1103515245u + 12345u;
            bild.setPixel(x, y, 0xFF000000u | (z >> 8));
        }
    return bild;
}

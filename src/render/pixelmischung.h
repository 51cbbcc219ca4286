// Mixing of colour channels and direct access to the pixels of an image row,
// shared by the transparent gradients and the alpha blending. Both mix with
// the weight of the new colour out of 256 steps, the way the drawings have
// always been shown, so a weight of 255 is nearly and never quite opaque.
#pragma once

#include <QImage>
#include <cstdint>

#include "platform/runden.h"

// round((neu × gewicht + alt × (255 − gewicht)) / 256), halves to even.
inline uint8_t kanalmischen(uint8_t neu, uint8_t alt, uint8_t gewicht)
{
    const int32_t summe = int32_t(neu) * gewicht + int32_t(alt) * (255 - gewicht);
    return static_cast<uint8_t>(runden(summe / 256.0));
}

// A colour value (red in the low byte) mixed channel by channel.
inline uint32_t farbemischen(uint32_t neu, uint32_t alt, uint8_t gewicht)
{
    uint32_t ergebnis = 0;
    for (int verschiebung = 0; verschiebung <= 16; verschiebung += 8)
        ergebnis |= uint32_t(kanalmischen(uint8_t(neu >> verschiebung), uint8_t(alt >> verschiebung), gewicht))
                    << verschiebung;
    return ergebnis;
}

// Reads and writes the pixels of an image in place, in the 24- and 32-bit
// formats the program's own pictures use. Colours are values with red in the
// low byte.
class Bildpixel
{
public:
    explicit Bildpixel(QImage &bild) : bild_(bild)
    {
        switch (bild.format()) {
        case QImage::Format_BGR888: art_ = Art::bgr; break;
        case QImage::Format_RGB888: art_ = Art::rgb; break;
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32: art_ = Art::xrgb; break;
        default: art_ = Art::keine; break;
        }
    }
    // False for formats without direct access.
    bool direkt() const { return art_ != Art::keine; }

    // The start of row y (detaches the image once, before any pixel is written).
    uchar *zeile(int32_t y) { return bild_.scanLine(y); }

    uint32_t lesen(const uchar *zeile, int32_t x) const
    {
        switch (art_) {
        case Art::bgr: {
            const uchar *p = zeile + 3 * x;
            return p[2] | (uint32_t(p[1]) << 8) | (uint32_t(p[0]) << 16);
        }
        case Art::rgb: {
            const uchar *p = zeile + 3 * x;
            return p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
        }
        case Art::xrgb: {
            const uint32_t w = reinterpret_cast<const uint32_t *>(zeile)[x];
            return ((w >> 16) & 0xFFu) | (w & 0xFF00u) | ((w & 0xFFu) << 16);
        }
        case Art::keine: break;
        }
        return 0;
    }

    void schreiben(uchar *zeile, int32_t x, uint32_t farbe) const
    {
        const uchar r = uchar(farbe), g = uchar(farbe >> 8), b = uchar(farbe >> 16);
        switch (art_) {
        case Art::bgr: {
            uchar *p = zeile + 3 * x;
            p[0] = b;
            p[1] = g;
            p[2] = r;
            break;
        }
        case Art::rgb: {
            uchar *p = zeile + 3 * x;
            p[0] = r;
            p[1] = g;
            p[2] = b;
            break;
        }
        case Art::xrgb:
            reinterpret_cast<uint32_t *>(zeile)[x] = 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
            break;
        case Art::keine: break;
        }
    }

private:
    enum class Art : uint8_t { keine, bgr, rgb, xrgb };
    QImage &bild_;
    Art art_ = Art::keine;
};

// The working picture of the raster commands and the image tools: one QImage
// in the 32-bit screen format, read and written as colour values with red in
// the low byte, as the drawing stores its colours, whatever format the stored
// picture came in. A pixel outside the picture reads as the invalid colour
// and is not written. Also the picture entries as these commands find them:
// the kind test, the picture with its corners and the alpha mask brought to
// the picture's size.
#pragma once

#include <QImage>
#include <cstdint>

// What a pixel outside the picture reads as; it equals no pixel colour.
constexpr uint32_t ungueltigefarbe = 0xFFFFFFFFu;
constexpr uint32_t weissfarbe = 0xFFFFFFu;
constexpr uint32_t schwarzfarbe = 0u;

constexpr uint8_t rotanteil(uint32_t farbe) { return uint8_t(farbe); }
constexpr uint8_t gruenanteil(uint32_t farbe) { return uint8_t(farbe >> 8); }
constexpr uint8_t blauanteil(uint32_t farbe) { return uint8_t(farbe >> 16); }
constexpr uint32_t rgbfarbe(uint8_t rot, uint8_t gruen, uint8_t blau)
{
    return uint32_t(rot) | (uint32_t(gruen) << 8) | (uint32_t(blau) << 16);
}
// A channel plus a step as the colour and alpha steps form it: the sum in
// single precision, held within untergrenze..255, rounded half to even.
uint8_t kanalschritt(uint8_t wert, float schritt, float untergrenze);

// A pixel word of the 32-bit format (0xFFRRGGBB) and the colour value, both ways.
constexpr uint32_t pixelwort(uint32_t farbe)
{
    return 0xFF000000u | (uint32_t(rotanteil(farbe)) << 16) | (uint32_t(gruenanteil(farbe)) << 8) |
           blauanteil(farbe);
}
constexpr uint32_t wortfarbe(uint32_t wort)
{
    return ((wort >> 16) & 0xFFu) | (wort & 0xFF00u) | ((wort & 0xFFu) << 16);
}

// A new image of the size, or std::bad_alloc when the memory cannot be had
// (Qt gives a null image then).
QImage bildanlegen(int32_t breite, int32_t hoehe, QImage::Format format = QImage::Format_RGB32);

class Pixelbild
{
public:
    Pixelbild() = default;
    // A copy of any picture in the 32-bit format; an alpha channel is laid
    // onto white first. Throws std::bad_alloc when the copy cannot be had.
    explicit Pixelbild(const QImage &bild);
    // breite x hoehe pixels of one colour.
    Pixelbild(int32_t breite, int32_t hoehe, uint32_t farbe);

    bool leer() const { return bild_.isNull() || bild_.width() <= 0 || bild_.height() <= 0; }
    int32_t breite() const { return bild_.width(); }
    int32_t hoehe() const { return bild_.height(); }
    bool innen(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < breite() && y < hoehe(); }

    uint32_t farbe(int32_t x, int32_t y) const
    {
        return innen(x, y) ? wortfarbe(zeile(y)[x]) : ungueltigefarbe;
    }
    // Writing the invalid colour paints black, as the platform does.
    void setzen(int32_t x, int32_t y, uint32_t farbe)
    {
        if (innen(x, y))
            zeile(y)[x] = farbe == ungueltigefarbe ? pixelwort(schwarzfarbe) : pixelwort(farbe);
    }
    void fuellen(uint32_t farbe) { bild_.fill(pixelwort(farbe)); }

    uint32_t *zeile(int32_t y) { return reinterpret_cast<uint32_t *>(bild_.scanLine(y)); }
    const uint32_t *zeile(int32_t y) const { return reinterpret_cast<const uint32_t *>(bild_.constScanLine(y)); }

    QImage &bild() { return bild_; }
    const QImage &bild() const { return bild_; }
    bool operator==(const Pixelbild &andere) const { return bild_ == andere.bild_; }

private:
    QImage bild_;
};

// --- Picture entries ---------------------------------------------------------

// A live entry of the drawing order that holds a picture the pixel commands
// work on: a bitmap (kind 16) or a fill bitmap (39); never a metafile.
bool bildeintragpruefen(int32_t eintrag);

// A picture entry as the commands read it: corners P1, P2, P3 (drawing
// units), the background-transparent byte and the picture.
struct Bildobjekt
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    uint8_t transparent = 0;
    Pixelbild bild;
};
// False when the entry is no picture entry or its picture does not decode
// to at least one pixel.
bool bildobjektlesen(int32_t eintrag, Bildobjekt &objekt);

// The entry's alpha mask (kind 16 with a mask) at the picture's size: a mask
// stored in another size is scaled to it, a mask that does not load counts
// as none. False without a usable mask.
bool bildmaskelesen(int32_t eintrag, int32_t breite, int32_t hoehe, Pixelbild &maske);

/*
 * Lays a picture over a canvas, mixing each pixel by the mask's value, on one of two paths.
 * Picture and mask are first brought to 24-bit rows, and only their common size is used. A canvas
 * over an image with directly accessible pixels is clipped once and written row by row; otherwise
 * each pixel is read, mixed and set through the canvas.
 */
#include "render/alphablende.h"

#include <algorithm>
#include <cstdint>

#include "platform/leinwand.h"
#include "platform/systemfarben.h"
#include "render/pixelmischung.h"

namespace {

// Picture and mask as 24-bit rows (red, green, blue); a copy only when the
// format differs.
QImage vierundzwanzigbit(const QImage &bild)
{
    return bild.format() == QImage::Format_RGB888 ? bild : bild.convertToFormat(QImage::Format_RGB888);
}

uint32_t bildfarbe(const uchar *zeile, int32_t j)
{
    // Red ends up in the lowest byte: the bytes 255, 128, 0 give 0x0080FF.
    const uchar *p = zeile + 3 * j;
    return p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
}

} // namespace

void bitmapeinblenden(Leinwand &leinwand, int32_t x, int32_t y, const QImage &bild, const QImage &maske)
{
    const int32_t breite = std::min(bild.width(), maske.width());
    const int32_t hoehe = std::min(bild.height(), maske.height());
    if (breite <= 0 || hoehe <= 0)
        return;
    const QImage quelle = vierundzwanzigbit(bild);
    const QImage deckung = vierundzwanzigbit(maske);

    QImage *ziel = leinwand.bild();
    if (ziel && !ziel->isNull()) {
        Bildpixel pixel(*ziel);
        if (pixel.direkt()) {
            const int64_t zielbreite = ziel->width(), zielhoehe = ziel->height();
            // Only the columns and rows that fall inside the target.
            const int32_t j0 = static_cast<int32_t>(std::clamp<int64_t>(-int64_t(x), 0, breite));
            // With x = -10, a picture 50 wide and a target 30 wide, columns 10 to 39 remain and
            // land on 0 to 29. A picture wholly outside gives an empty range.
            const int32_t j1 = static_cast<int32_t>(std::clamp<int64_t>(zielbreite - x, 0, breite));
            const int32_t r0 = static_cast<int32_t>(std::clamp<int64_t>(-int64_t(y), 0, hoehe));
            const int32_t r1 = static_cast<int32_t>(std::clamp<int64_t>(zielhoehe - y, 0, hoehe));
            for (int32_t r = r0; r < r1; ++r) {
                const uchar *q = quelle.constScanLine(r);
                const uchar *m = deckung.constScanLine(r);
                uchar *z = pixel.zeile(y + r);
                for (int32_t j = j0; j < j1; ++j) {
                    const int32_t zx = x + j;
                    pixel.schreiben(z, zx, farbemischen(bildfarbe(q, j), pixel.lesen(z, zx), m[3 * j]));
                }
            }
            // Without this return the loop below would blend the picture a second time.
            return;
        }
    }
    // Any other canvas: through its pixels; one it cannot read is left alone.
    for (int32_t r = 0; r < hoehe; ++r) {
        const uchar *q = quelle.constScanLine(r);
        const uchar *m = deckung.constScanLine(r);
        for (int32_t j = 0; j < breite; ++j) {
            // Summed in 64 bits because a position near the 32-bit limit would overflow; such
            // pixels are skipped.
            const int64_t zx = int64_t(x) + j, zy = int64_t(y) + r;
            if (zx < INT32_MIN || zx > INT32_MAX || zy < INT32_MIN || zy > INT32_MAX)
                continue;
            const uint32_t alt = leinwand.pixellesen(int32_t(zx), int32_t(zy));
            // White, 0xFFFFFF, differs from this mark and is still blended.
            if (alt == 0xFFFFFFFFu)
                continue;
            leinwand.pixelsetzen(int32_t(zx), int32_t(zy),
                                 farbemischen(bildfarbe(q, j), farbeinrgb(alt), m[3 * j]));
        }
    }
}

// Scan-line flood fill: each run of the area's colour is painted at once and
// the rows above and below are searched for new runs, so the stack holds
// runs, not pixels, and large areas need little memory.
#include "platform/flutfuellung.h"

#include <vector>

namespace {

struct Lauf
{
    int32_t links, rechts, zeile;
};

} // namespace

int64_t flutfuellen(QImage &bild, int32_t x, int32_t y, uint32_t farbe)
{
    if (bild.isNull() || (bild.format() != QImage::Format_RGB32 && bild.format() != QImage::Format_ARGB32))
        return 0;
    const int32_t breite = bild.width();
    const int32_t hoehe = bild.height();
    if (x < 0 || y < 0 || x >= breite || y >= hoehe)
        return 0;
    constexpr QRgb maske = 0x00FFFFFFu;
    const auto zeile = [&bild](int32_t z) { return reinterpret_cast<QRgb *>(bild.scanLine(z)); };
    const QRgb alt = zeile(y)[x] & maske;
    const QRgb neu = (farbe & maske) | 0xFF000000u;
    if (alt == (neu & maske))
        return 0;

    int64_t gemalt = 0;
    std::vector<Lauf> stapel;
    // Paints the run through (sx, z) and remembers it for the rows beside it.
    const auto laufmalen = [&](int32_t sx, int32_t z) {
        QRgb *p = zeile(z);
        int32_t l = sx;
        int32_t r = sx;
        while (l > 0 && (p[l - 1] & maske) == alt)
            --l;
        while (r + 1 < breite && (p[r + 1] & maske) == alt)
            ++r;
        for (int32_t i = l; i <= r; ++i)
            p[i] = neu;
        gemalt += r - l + 1;
        stapel.push_back({l, r, z});
    };
    laufmalen(x, y);
    while (!stapel.empty()) {
        const Lauf lauf = stapel.back();
        stapel.pop_back();
        for (const int32_t z : {lauf.zeile - 1, lauf.zeile + 1}) {
            if (z < 0 || z >= hoehe)
                continue;
            const QRgb *p = zeile(z);
            for (int32_t i = lauf.links; i <= lauf.rechts; ++i)
                if ((p[i] & maske) == alt)
                    laufmalen(i, z); // painted: the rest of its run no longer matches
        }
    }
    return gemalt;
}

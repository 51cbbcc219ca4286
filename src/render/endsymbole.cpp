/*
 * Draws one dimension-line end with the canvas's current pen and brush colour. The direction is
 * turned into a cosine and sine, the corner points are computed in floating point and rounded to
 * pixels last; y terms are subtracted because pixel rows grow downwards. An unknown kind, a
 * non-finite angle or an unusable size is turned away before anything is drawn.
 */
#include "render/endsymbole.h"

#include <QPoint>
#include <array>
#include <cmath>

#include "kernel/konstruktion/geometrie.h"
#include "platform/leinwand.h"
#include "platform/runden.h"

namespace {

// Pixel coordinates beyond this are not drawn (they would overflow the canvas's integers).
constexpr double koordinatengrenze = 1.0e9;

bool brauchbar(double wert)
{
    return std::isfinite(wert) && std::fabs(wert) <= koordinatengrenze;
}

} // namespace

void massbegrenzungzeichnen(Leinwand &leinwand, uint8_t art, int32_t x, int32_t y, float winkel, float groesse,
                            uint8_t gefuellt)
{
    if (art > massbegrenzungkreis || !std::isfinite(winkel) || !brauchbar(groesse))
        return;
    const double l = groesse;
    double c, s;
    kosinussinus(winkel, c, s);
    switch (art) {
    case massbegrenzungpfeil: {
        // u = (cos a, -sin a) along the line, n = (-sin a, -cos a) across it.
        const QPoint spitze(x, y);
        const QPoint basis(pixelrunden(x + l * c), pixelrunden(y - l * s));
        // The half width is a quarter of the length and is rounded once, so both wings lie equally
        // far from the base. For winkel 0 and l = 8 the base is (x + 8, y) and the wings are 2
        // pixels above and below it.
        const QPoint fluegel(pixelrunden(l / 4.0 * -s), pixelrunden(l / 4.0 * -c));
        const QPoint w1 = basis + fluegel;
        const QPoint w2 = basis - fluegel;
        if (gefuellt == 1) {
            leinwand.pinselstilsetzen(Pinselstil::voll);
            const std::array<QPoint, 3> dreieck{w1, spitze, w2};
            leinwand.vieleck(dreieck);
        } else {
            const std::array<QPoint, 4> umriss{w1, spitze, w2, w1};
            leinwand.linienzug(umriss);
        }
        break;
    }
    case massbegrenzungschraegstrich: {
        double c45, s45;
        kosinussinus(double(winkel) - 45.0, c45, s45);
        // The tick is centred on the point and turned 45 degrees counter-clockwise from the line:
        // for winkel 0 it runs from lower left to upper right. gefuellt has no effect here.
        const double dx = l / 2.0 * s45;
        const double dy = l / 2.0 * c45;
        leinwand.bewegezu(pixelrunden(x + dx), pixelrunden(y + dy));
        leinwand.liniezu(pixelrunden(x - dx), pixelrunden(y - dy));
        break;
    }
    case massbegrenzungkreis:
        leinwand.pinselstilsetzen(gefuellt == 1 ? Pinselstil::voll : Pinselstil::leer);
        leinwand.ellipse(pixelrunden(x - l / 2.0), pixelrunden(y - l / 2.0), pixelrunden(x + l / 2.0), pixelrunden(y + l / 2.0));
        break;
    default:
        break;
    }
}

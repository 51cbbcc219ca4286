/*
 * Draws an area of the drawing through the shared picture builder into an SVG held in memory, on a
 * view box whose longer side spans 32000 units.
 */
#include "exchange/bereichsvg.h"

#include <QBuffer>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <limits>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandmaler.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"

QByteArray bereichsvgerzeugen(int32_t x, int32_t y, double w, double h, const QString &titel)
{
    // Millimetres per view-box unit, set by the longer side: 420 x 297 mm gives 0.013125, hence
    // 32000 x 22629 units.
    const double s = std::max(w / 32000.0, h / 32000.0);
    if (!std::isfinite(s) || s <= 0.0)
        return {};
    const int breite = std::max(1, int(runden(w / s))), hoehe = std::max(1, int(runden(h / s)));
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    // The stated size in steps of 0.01 mm (2540 per inch); the drawing fills
    // the view box.
    svg.setResolution(2540);
    // The cap is applied before the narrowing to int, so a huge side cannot overflow it.
    svg.setSize(QSize(int(std::min<int64_t>(runden(w * 100.0), std::numeric_limits<int>::max())),
                      int(std::min<int64_t>(runden(h * 100.0), std::numeric_limits<int>::max()))));
    svg.setViewBox(QRect(0, 0, breite, hoehe));
    if (!titel.isEmpty())
        svg.setTitle(titel);
    {
        // The painter has to end with this block, because the generator writes the finished
        // document to the buffer only then.
        QPainter p(&svg);
        Leinwandmaler maler(&p, QSize(breite, hoehe));
        if (speicher.objektanzahl > 0)
            bildaufbauen(maler, Zeichenziel::metafile, 1, speicher.objektanzahl, x, y, breite, hoehe, 0, 0, breite,
                         hoehe, s, global.massstab);
    }
    return puffer.data();
}

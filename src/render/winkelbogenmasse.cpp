/*
 * Draws the dimension of an angle: the angle at P1 between the directions to P2 and P3 is measured
 * and turned into text, bogenmassteilezeichnen draws the arc with that text, and the two
 * terminator points it hands back carry the extension lines. The settings come from massstatus,
 * and the number can be overridden through bemassung.masszahltext.
 */
#include "render/winkelbogenmasse.h"

#include <QPoint>
#include <QPointF>
#include <cmath>

#include "kernel/bemassung/bemassung.h"
#include "kernel/konstruktion/geometrie.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"
#include "render/bogenmassmaler.h"
#include "render/linienmaler.h"
#include "render/massmaler.h"

// wert is the angle in ten-thousandths of a degree. A text in bemassung.masszahltext replaces just
// the number; the additions still go round it, the tilde before the prefix: 45 with vortext W,
// nachtext x, tilde and degree sign becomes W ~45º x.
QString winkelbogentextbilden(int64_t wert)
{
    const TMassstatus &s = massstatus;
    QString text = bemassung.masszahltext;
    if (text.isEmpty()) {
        const int f = s.nachkommastellen;
        if (f <= 4)
            text = masszahlformatieren(wert, f == 4 ? 2 : f, s.keinenullen == 1);
        else if (s.keinenullen == 1)
            text = zahlzutext(double(wert) / 10000); // no decimals to round to
    }
    if (s.zeichentilde != 0)
        text.prepend(QLatin1Char('~'));
    if (!s.vortext.isEmpty())
        text = s.vortext + QLatin1Char(' ') + text;
    if (s.gradzeichen == 1)
        text += QChar(0x00BA);
    return text + QLatin1Char(' ') + s.nachtext;
}

void winkelbogenbemassungzeichnen(Leinwand &leinwand, uint8_t typ, double x1, double y1, double x2, double y2,
                                  double x3, double y3, double x4, double y4, int16_t stift, uint32_t farbe,
                                  double ebenenmassstab, double zoom)
{
    (void)typ;
    (void)ebenenmassstab;
    // Written this way the test also turns away NaN; zoom divides the lengths below.
    if (!(zoom > 0))
        return;
    const TMassstatus &s = massstatus;
    if (bildaufbau.blinkphase == 1)
        farbe = 0xFFFFFF;

    // The angle runs counter-clockwise from the first leg to the second.
    float start = 0, ende = 0;
    richtungswinkelberechnen(x1, y1, x2, y2, start);
    richtungswinkelberechnen(x1, y1, x3, y3, ende);
    // From 350 to 20 degrees the end becomes 380, so the angle is 30 and wert 300000.
    if (ende < start)
        ende += 360.0f;
    const int64_t wert = runden(std::fabs(double(ende) - double(start)) * 10000);
    const QString text = winkelbogentextbilden(wert);

    const float radius = float(std::hypot(x4 - x1, y4 - y1));
    QPoint k1, k2;
    bogenmassteilezeichnen(leinwand, QPointF(x1, y1), start, ende, radius, text, QString(), stift, farbe, zoom, k1,
                           k2);

    // The legs cross the arc at the terminators, from beyond the arc towards
    // the vertex (a stroke to the right when a terminator sits on it).
    const float o2 = float(s.hilfslinienueberstand / zoom);
    const float e = float(s.hilfslinienlaenge / zoom);
    const QPoint scheitel(pixelrunden(x1), pixelrunden(y1));
    for (const QPoint &k : {k1, k2}) {
        float w = 0;
        richtungswinkelberechnen(k.x(), k.y(), scheitel.x(), scheitel.y(), w);
        // w points from the terminator to the vertex, u the opposite way; the stroke goes o2
        // outwards along u and e back towards the vertex.
        const double u = double(w) + 180;
        const QPoint von = masspixel(massversatz(QPointF(k), o2, u));
        const QPoint bis = masspixel(massversatz(QPointF(k), -e, u));
        linieausgeben(leinwand, stift, von.x(), von.y(), bis.x(), bis.y(), s.linienstil, farbe);
    }
}

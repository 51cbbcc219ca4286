#include "render/winkelmassmaler.h"

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <utility>
#include <cmath>

#include "kernel/bemassung/bemassung.h"
#include "kernel/konstruktion/geometrie.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"
#include "render/bogenmaler.h"
#include "render/linienmaler.h"
#include "render/massmaler.h"

namespace {

// The value text of an angle of wert ten-thousandths of a degree: a
// handed-over text unchanged, else the number with the decimals in force;
// around it "~", the text before, "º" and the text after as the style asks.
QString winkelsymboltextbilden(int64_t wert)
{
    const TMassstatus &s = massstatus;
    QString text;
    if (!bemassung.masszahltext.isEmpty()) {
        text = bemassung.masszahltext;
    } else {
        const int f = s.nachkommastellen;
        if (f <= 3)
            text = masszahlformatieren(wert, f, s.keinenullen == 1);
        else if (s.keinenullen == 1)
            // The centimetre formats have no meaning for angles: the value
            // unrounded, or no number at all.
            text = zahlzutext(double(wert) / 10000.0);
    }
    if (s.zeichentilde != 0)
        text = QStringLiteral("~") + text;
    if (!s.vortext.isEmpty())
        text = s.vortext + QStringLiteral(" ") + text;
    if (s.gradzeichen == 1)
        text += QStringLiteral("º");
    text += QStringLiteral(" ") + s.nachtext;
    return text;
}

} // namespace

void winkelsymbolbemassungzeichnen(Leinwand &leinwand, uint8_t typ, double x1, double y1, double x2, double y2,
                                   double x3, double y3, double x4, double y4, int16_t stift, uint32_t farbe,
                                   double ebenenmassstab, double zoom)
{
    (void)typ;
    (void)y4;
    (void)ebenenmassstab;
    const TMassstatus &s = massstatus;
    if (bildaufbau.blinkphase == 1)
        farbe = 0xFFFFFF;
    leinwand.stiftfarbesetzen(farbe);
    leinwand.pinselfarbesetzen(farbe);

    // The angle runs counter-clockwise from the first direction to the second.
    float a1 = 0.0f, a2 = 0.0f;
    richtungswinkelberechnen(x1, y1, x2, y2, a1);
    richtungswinkelberechnen(x1, y1, x3, y3, a2);
    if (a2 < a1)
        a2 = a2 + 360.0f;
    const int64_t wert = runden(std::fabs(double(a2) - double(a1)) * 10000.0);

    // The symbol: two legs from its vertex and an arc of half their length.
    const QPointF mitte(s.textx, s.texty);
    const QPointF c(double(pixelrunden(s.textx)), double(pixelrunden(s.texty)));
    const double r = double(runden(x4));
    const QPoint schenkel1 = masspixel(massversatz(c, r, a1));
    const QPoint schenkel2 = masspixel(massversatz(c, r, a2));
    linieausgeben(leinwand, stift, c.x(), c.y(), schenkel1.x(), schenkel1.y(), s.linienstil, farbe);
    linieausgeben(leinwand, stift, c.x(), c.y(), schenkel2.x(), schenkel2.y(), s.linienstil, farbe);
    bogenzeichnen(leinwand, stift, mitte.x(), mitte.y(), x4 / 2, x4 / 2, a1, a2, 0.0f, s.linienstil, farbe,
                  QString(), 0, 0, 0);
    leinwand.pinselstilsetzen(Pinselstil::leer);

    const QString text = winkelsymboltextbilden(wert);
    const int32_t hoehe = massschrifthoehe(s.texthoehe, zoom);

    // A figure that can run along a horizontal second leg does so when the
    // style asks for it; the symbol itself stays as drawn.
    if (massvorgaben.masszahlwaagerecht == 1 && (a2 == 0.0f || a2 == 180.0f || a2 == 360.0f || a2 == 540.0f)
        && a1 != 0.0f && a1 != 180.0f)
        std::swap(a1, a2);

    const bool gedreht = (a1 >= 90.0f && a1 <= 270.0f) || a1 >= 450.0f;
    const Leinwandschrift vorher =
        masstextschrift(leinwand, hoehe, gedreht ? double(a1) + 180.0 : double(a1), masswertfarbe(farbe));
    const QSize groesse = leinwand.textgroesse(text);
    const double tw = groesse.width(), th = groesse.height();

    // The body of the figure lies on the side of the first leg that faces
    // the second, from 0.6 of the leg length on.
    const double abstand = double(runden(r / 10 * 6));
    QPointF q = QPointF(masspixel(massversatz(c, abstand, a1)));
    QPointF t;
    if (gedreht) {
        if (a1 > a2)
            q = QPointF(masspixel(massversatz(q, th, double(a1) - 90.0)));
        t = QPointF(masspixel(massversatz(q, tw, a1)));
    } else {
        t = a2 > a1 ? QPointF(masspixel(massversatz(q, th, double(a1) + 90.0))) : q;
    }
    leinwand.textausgeben(int32_t(t.x()), int32_t(t.y()), text);
    leinwand.schriftsetzen(vorher);
    leinwand.pinselstilsetzen(Pinselstil::voll);
}

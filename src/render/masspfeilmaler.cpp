/*
 * Paints the leader form of a dimension onto the canvas and builds the strings its label consists
 * of. masspfeilzeichnen rounds the four points to pixels, takes the value text from bemassung or
 * computes it from the first two points, and paints value, tolerances and second text before the
 * slanted line, the leg and the terminator. The texts come first because their widths decide where
 * the leg has to stop. Style settings come from massstatus and units from global, and for formats
 * above 4 both are written as well as read.
 */
#include "render/masspfeilmaler.h"

#include <QChar>
#include <QPoint>
#include <QPointF>
#include <cmath>

#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "render/endsymbole.h"
#include "render/linienmaler.h"
#include "render/massmaler.h"

TMasspfeilmaler masspfeilmaler;
// Has to stand after masspfeilmaler: objects of one translation unit are constructed in the order
// of their definitions, so the painter exists when it is handed over here.
static const Zustandsanmeldung masspfeilmaleranmeldung(masspfeilmaler);

namespace {

QPoint masspunkt(double x, double y)
{
    return masspixel(QPointF(x, y));
}

} // namespace

// --- Label helpers -----------------------------------------------------------

bool masszahlschreiben(int64_t v, int f, QString &text)
{
    if (massstatus.keinenullen == 1) {
        // Rounds at decimal f but stays in ten-thousandths: v = 12345678 with f = 2 becomes 123457
        // hundredths, then 12345700, written as 1234.57. Another f leaves v unrounded.
        if (f >= 0 && f <= 3) {
            const double p = std::pow(10.0, f);
            v = runden(double(runden(double(v) / 10000.0 * p)) / p * 10000.0);
        }
        text = zahlzutext(double(v) / 10000.0);
        return true;
    }
    if (f >= 0 && f <= 3) {
        text = QString::number(double(v) / 10000.0, 'f', f);
        return true;
    }
    return false;
}

QString massnachtextbilden(int f)
{
    // The blank before nachtext is added even when nachtext is empty, so the result is never
    // empty. A caller that wants to know whether there is something to show must compare with a
    // single blank.
    QString a;
    if (massstatus.einheitanzeigen == 1 && f != 4)
        a = QLatin1Char(' ') + global.einheitenname;
    return a + QLatin1Char(' ') + massstatus.nachtext;
}

// --- The dimension arrow -------------------------------------------------------

void masspfeilzeichnen(Leinwand &leinwand, uint8_t typ, double x1, double y1, double x2, double y2, double x3,
                       double y3, double x4, double y4, int16_t stift, uint32_t farbe, double massstab, double zoom)
{
    (void)stift; // the pen is the loaded style's dimension-line pen
    // Written as a negation so that NaN is turned away too; zoom is a divisor below.
    if (!(zoom > 0))
        return;
    // A reference, not a copy: the change to massstatus.nachkommastellen further down also shows
    // through s.
    const TMassstatus &s = massstatus;
    const uint8_t linienstift = s.masslinienstift;
    const int16_t linienstil = std::max<int16_t>(1, s.linienstil);

    // Preparation.
    if (bildaufbau.blinkphase == 1)
        farbe = 0xFFFFFF;
    const int32_t w = massstiftpixel(int8_t(linienstift));
    // Millimetres divided by millimetres per pixel give pixels: a size of 3 at zoom 0.25 is 12
    // pixels.
    const double groesse = float(double(s.begrenzungsgroesse) / zoom);
    const int32_t abstand = pixelrunden(masspfeilmaler.masspfeilabstand / zoom);
    leinwand.pinselstilsetzen(Pinselstil::leer);

    const QPoint p1 = masspunkt(x1, y1);
    const QPoint p2 = masspunkt(x2, y2);
    const QPoint p3 = masspunkt(x3, y3);
    const QPoint p4 = masspunkt(x4, y4);

    // Value text.
    int f = s.nachkommastellen;
    QString text = bemassung.masszahltext;
    if (text.isEmpty()) {
        // Format 7 becomes 2 decimals with factor 0.1. Setting einheit to 2 also keeps the value
        // out of the einheit >= 5 branch below. A ready-made masszahltext skips this step and
        // leaves the units as they are.
        if (f > 4) {
            f -= 5;
            massstatus.nachkommastellen = uint8_t(f);
            global.einheitenfaktor = 0.1;
            global.einheit = 2;
        }
        const double d = std::hypot(x2 - x1, y2 - y1) * zoom;
        // Points 300 pixels apart at zoom 0.5 are 150 mm on the sheet; with factor 0.1 and scale
        // 100 that is 1500, so v is 15000000.
        const int64_t v = runden(d * global.einheitenfaktor * massstab * 10000.0);
        if (global.einheit >= 5 && s.dezimalenglisch != 1)
            text = laengeformatieren(v);
        else
            masszahlschreiben(v, f, text);
    }
    // The signs are put in front one after the other, so a later one stands further left: type 9
    // with all of its signs set gives vortext, blank, M, Ø, D, ~ and the number.
    if (s.zeichentilde != 0)
        text = QLatin1Char('~') + text;
    if (typ == 8 && s.zeichenr == 1)
        text = QLatin1Char('R') + text;
    if (typ == 9 && s.zeichend == 1)
        text = QLatin1Char('D') + text;
    if (typ == 9 && s.zeichendurchmesser == 1)
        text = QChar(0x00D8) + text;
    if (s.zeichenm != 0)
        text = QLatin1Char('M') + text;
    if (!s.vortext.isEmpty())
        text = s.vortext + QLatin1Char(' ') + text;
    const QString zweittext = massnachtextbilden(f);

    // Value text at the end of the leg.
    const int32_t h = massschrifthoehe(s.texthoehe, zoom);
    const uint32_t wertfarbe = masswertfarbe(farbe);
    const Leinwandschrift vorher = masstextschrift(leinwand, h, 0, wertfarbe);
    const QSize wertgroesse = leinwand.textgroesse(text);
    const int32_t tw = wertgroesse.width();
    const int32_t th = wertgroesse.height();
    // The text lies between the knee and p4: it ends at p4 when the leg runs to the right and
    // starts there otherwise.
    const int32_t x = p4.x() > p3.x() ? p4.x() - tw : p4.x();
    // With textlage 0 the text stands just above the leg, else it is centred on the leg's height.
    const int32_t y = s.textlage == 0 ? pixelrunden(p4.y() - 1.1 * th) : pixelrunden(p4.y() - 0.5 * th);
    leinwand.textausgeben(x, y, text);
    leinwand.schriftsetzen(vorher);
    leinwand.pinselstilsetzen(Pinselstil::voll);

    // Tolerances behind the value.
    int32_t tw2 = 0;
    if (!s.toleranzoben.isEmpty() || !s.toleranzunten.isEmpty()) {
        masstextschrift(leinwand, massschrifthoehe(s.toleranzhoehe, zoom), 0, wertfarbe);
        const int32_t tt = leinwand.texthoehe(s.toleranzoben);
        const QString oben = massobertoleranz();
        if (!oben.isEmpty()) {
            // Two tolerances are stacked around a common height. With textlage 0, th = 20 and tt =
            // 10 the upper one starts 23 pixels above p4 and the lower one 14 above.
            int32_t top = 0;
            if (!s.toleranzunten.isEmpty() || s.toleranznichthochstellen == 0)
                top = s.textlage == 0 ? pixelrunden(p4.y() - 0.7 * th - 0.9 * tt) : pixelrunden(p4.y() - 0.9 * tt);
            else
                top = s.textlage == 0 ? pixelrunden(p4.y() - 1.1 * th) : pixelrunden(p4.y() - 0.7 * th);
            leinwand.textausgeben(x + tw, top, oben);
        }
        if (!s.toleranzunten.isEmpty()) {
            const int32_t top = s.textlage == 0 ? pixelrunden(p4.y() - 0.7 * th) : p4.y();
            leinwand.textausgeben(x + tw, top, s.toleranzunten);
        }
        // Must be measured before vorher is put back, since the widths belong to the tolerance
        // font. The second text starts behind the wider of the two.
        tw2 = std::max(oben.isEmpty() ? 0 : leinwand.textbreite(oben),
                       s.toleranzunten.isEmpty() ? 0 : leinwand.textbreite(s.toleranzunten));
        leinwand.schriftsetzen(vorher);
        leinwand.pinselstilsetzen(Pinselstil::voll);
    }

    // Second text: unit name and text after; its width shortens a leg from
    // the right even when it is not drawn.
    massschriftwaehlen(leinwand, h, 0);
    const int32_t sw = leinwand.textbreite(zweittext);
    if (!zweittext.isEmpty() && zweittext != QStringLiteral(" ")) {
        masstexthintergrund(leinwand);
        leinwand.textfarbesetzen(farbe);
        if (h > 3)
            leinwand.textausgeben(x + tw + tw2, y, zweittext);
        leinwand.pinselstilsetzen(Pinselstil::voll);
    }
    leinwand.schriftsetzen(vorher);

    // Slanted line from the tip to the knee.
    leinwand.stiftfarbesetzen(farbe);
    leinwand.pinselfarbesetzen(farbe);
    leinwand.stiftbreitesetzen(w);
    // Type 7 points at the middle between the first two points, the other types at the second
    // point.
    const QPoint s0 = typ == 7 ? masspunkt((p1.x() + p2.x()) / 2.0, (p1.y() + p2.y()) / 2.0) : p2;
    float a = 0;
    richtungswinkelberechnen(s0.x(), s0.y(), p3.x(), p3.y(), a);
    // Moves the tip from the measured point towards the knee by the gap; with a gap of 0 it stays
    // on the point.
    const QPoint spitze = masspixel(massversatz(QPointF(s0), abstand, a));
    linieausgeben(leinwand, int8_t(linienstift), spitze.x(), spitze.y(), p3.x(), p3.y(), linienstil, farbe);

    // Leg.
    if (s.textlage == 1) {
        // The leg stops at the near edge of the text. Knee at 100, p4 at 200 and tw = 40 give a
        // leg from 100 to 160; the mirrored case has to pass tolerances and second text too.
        int32_t ende = 0;
        bool bein = true;
        if (p4.x() > p3.x())
            ende = x;
        else if (p4.x() < p3.x())
            ende = p4.x() + tw + tw2 + sw;
        else
            bein = false;
        // When the texts are as long as the leg or longer, ende falls outside the span and no leg
        // is drawn.
        if (bein && ende > std::min(p3.x(), p4.x()) && ende < std::max(p3.x(), p4.x()))
            linieausgeben(leinwand, int8_t(linienstift), p3.x(), p3.y(), ende, p3.y(), linienstil, farbe);
    } else {
        linieausgeben(leinwand, int8_t(linienstift), p3.x(), p3.y(), p4.x(), p4.y(), linienstil, farbe);
    }

    // Terminator at the tip, its body along the slanted line.
    leinwand.stiftfarbesetzen(farbe);
    leinwand.stiftbreitesetzen(w);
    leinwand.stiftstilsetzen(Stiftstil::durchgezogen);
    leinwand.pinselfarbesetzen(farbe);
    if (s.begrenzungsart == massbegrenzungpfeil && s.begrenzunggefuellt == 0) {
        // An open arrowhead: the two barbs only, no closing base.
        // Base centre rounded, then each barb's offset rounded on its own.
        const QPoint q = masspixel(massversatz(QPointF(spitze), groesse, a));
        const QPoint b1 = q + masspixel(massversatz(QPointF(), 0.25 * groesse, a + 90));
        const QPoint b2 = q + masspixel(massversatz(QPointF(), 0.25 * groesse, a - 90));
        leinwand.bewegezu(b1.x(), b1.y());
        leinwand.liniezu(spitze.x(), spitze.y());
        leinwand.liniezu(b2.x(), b2.y());
    } else {
        // Filled arrow, stroke, circle; "ohne" and unknown kinds draw nothing.
        massbegrenzungzeichnen(leinwand, s.begrenzungsart, spitze.x(), spitze.y(), a, float(groesse),
                               s.begrenzunggefuellt);
    }
}

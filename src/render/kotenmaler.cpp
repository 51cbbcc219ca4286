#include "render/kotenmaler.h"

#include <QChar>
#include <QPoint>
#include <cmath>

#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/speicher/global.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"
#include "render/linienmaler.h"
#include "render/massmaler.h"
#include "render/masspfeilmaler.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"

namespace {

const QChar plusminus(0x00B1);

// The height zero as written with f decimals ("±0", "±0.0", ...).
QString nulltext(int f)
{
    return plusminus + QString::number(0.0, 'f', f);
}

// Whether a formatted number denotes 0, whichever separator it carries.
bool istnull(const QString &text)
{
    double wert = 0;
    return zahllesen(text, wert) && wert == 0;
}

// The value text of the height, without the text before it; false when a
// handed-over text is no number.
bool hoehentextbilden(double y1, double y2, double x1, double x2, double massstab, double zoom, QString &text)
{
    TMassstatus &s = massstatus;
    int f = s.nachkommastellen;
    const QString gegeben = bemassung.masszahltext;
    double zahl = 0;

    if (f == 4) {
        // The ready architectural text; its raised digit comes as the upper
        // tolerance.
        if (!zahllesen(gegeben, zahl))
            return false;
        text = zahl == 0 ? plusminus + QStringLiteral("0.00") : gegeben;
        dezimaltrennerangleichen(text);
        return true;
    }

    const int64_t bezug = runden(s.bezugsgroesse * global.einheitenfaktor * 10000.0);
    if (!gegeben.isEmpty()) {
        // A stored value: its own sign, the reference added unless the
        // record says the value is already the full height.
        text = gegeben;
        if (!zahllesen(text, zahl))
            return false;
        if (!text.contains(QLatin1Char('+')) && zahl > 0)
            text = QLatin1Char('+') + text;
        QString zeichen;
        qsizetype i = text.indexOf(QLatin1Char('+'));
        if (i >= 0) {
            text = text.mid(i + 1);
            zeichen = QStringLiteral("+");
        }
        i = text.indexOf(QLatin1Char('-'));
        if (i >= 0) {
            text = text.mid(i + 1);
            zeichen = QStringLiteral("-");
        }
        if (!zahllesen(text, zahl))
            return false;
        int64_t v = runden(zahl * 10000.0);
        const bool bezogen = bezug != 0 && massmaler.kotenbezug == 0;
        if (bezogen)
            v = zeichen == QStringLiteral("-") ? bezug - v : bezug + v;
        masszahlschreiben(v, f, text);
        if (bezogen) {
            if (zeichen.isEmpty())
                dezimaltrennerangleichen(text);
            return true;
        }
        if (!zeichen.isEmpty()) {
            text = (istnull(text) ? QString(plusminus) : zeichen) + text;
            return true;
        }
        if (y2 < y1)
            text = QLatin1Char('+') + text;
        else if (y2 == y1 && f >= 0 && f <= 3)
            text = nulltext(f);
        dezimaltrennerangleichen(text);
        return true;
    }

    // Measured: the distance of P1 and P2 on the sheet at the layer's scale,
    // added to or taken from the reference.
    if (f > 4) {
        f -= 5;
        s.nachkommastellen = uint8_t(f);
        global.einheitenfaktor = 0.1;
        global.einheit = 2;
    }
    // The reference in the unit the value is written in.
    const int64_t messbezug = runden(s.bezugsgroesse * global.einheitenfaktor * 10000.0);
    const double d = std::hypot(x2 - x1, y2 - y1) * zoom;
    int64_t v = runden(d * global.einheitenfaktor * massstab * 10000.0);
    v = y2 > y1 ? messbezug - v : messbezug + v;
    text.clear();
    if (global.einheit >= 5 && s.dezimalenglisch != 1)
        text = laengeformatieren(v);
    else
        masszahlschreiben(v, f, text);
    if (messbezug == 0) {
        if (y2 < y1)
            text = QLatin1Char('+') + text;
        else if (y2 == y1)
            text = plusminus + QStringLiteral("0.00");
    }
    dezimaltrennerangleichen(text);
    return true;
}

} // namespace

void hoehenkotezeichnen(Leinwand &leinwand, uint8_t typ, double x1, double y1, double x2, double y2, double x3,
                        double y3, double x4, double y4, int16_t stift, uint32_t farbe, double massstab, double zoom)
{
    (void)stift; // the pen is the loaded style's dimension-line pen
    if (!(zoom > 0))
        return;
    const TMassstatus &s = massstatus;

    if (bildaufbau.blinkphase == 1)
        farbe = 0xFFFFFF;
    const int32_t w1 = massstiftpixel(int8_t(s.masslinienstift));
    const int32_t w3 = massstiftpixel(int8_t(s.begrenzungsstift));
    leinwand.pinselstilsetzen(Pinselstil::leer);

    QString text;
    if (!hoehentextbilden(y1, y2, x1, x2, massstab, zoom, text))
        return; // no number to show: the height level is left out
    if (!s.vortext.isEmpty())
        text = s.vortext + QLatin1Char(' ') + text;
    const QString zweittext = massnachtextbilden(s.nachkommastellen);

    // Level line and symbol.
    const QPoint p3(pixelrunden(x3), pixelrunden(y3));
    const QPoint p4(pixelrunden(x4), pixelrunden(y4));
    leinwand.stiftfarbesetzen(farbe);
    leinwand.pinselfarbesetzen(farbe);
    leinwand.stiftbreitesetzen(w1);
    const QPoint l(p4.x(), p3.y());
    const bool oben = p4.y() <= p3.y();
    const double wurzeldrei = std::sqrt(3.0);
    // The base corners of an equilateral triangle of half side r (millimetres)
    // standing with its tip on L on the symbol's side; b1 is the left one
    // above the line, the right one below it.
    auto ecken = [&](double r, QPoint &b1, QPoint &b2) {
        const double ys = oben ? -1.0 : 1.0; // towards the symbol's side
        const QPoint c(l.x(), pixelrunden(l.y() + ys * wurzeldrei * r / zoom));
        b1 = QPoint(pixelrunden(c.x() + (oben ? -1.0 : 1.0) * r / zoom), c.y());
        b2 = QPoint(pixelrunden(c.x() - (oben ? -1.0 : 1.0) * r / zoom), c.y());
    };

    QPoint anker;
    if (s.darstellungsart == 0) {
        linieausgeben(leinwand, int8_t(s.masslinienstift), p3.x(), p3.y(), l.x(), l.y(),
                      std::max<int16_t>(1, s.linienstil), farbe);
        const double r = s.kotengroesse == 0 ? 2.0 : s.kotengroesse / 2;
        leinwand.stiftfarbesetzen(farbe);
        leinwand.stiftstilsetzen(Stiftstil::durchgezogen);
        leinwand.stiftbreitesetzen(w3);
        QPoint b1, b2;
        ecken(r, b1, b2);
        if (typ == 12) {
            leinwand.bewegezu(l.x(), l.y());
            leinwand.liniezu(b1.x(), b1.y());
            leinwand.liniezu(b2.x(), b2.y());
            leinwand.liniezu(l.x(), l.y());
        } else {
            leinwand.pinselfarbesetzen(farbe);
            leinwand.pinselstilsetzen(Pinselstil::voll);
            const QPoint dreieck[3] = {b1, b2, l};
            leinwand.vieleck(dreieck);
        }
        anker = oben ? b1 : b2;
    } else {
        const double r = s.kotengroesse == 0 ? 2.0 : s.kotengroesse / 3;
        const double k = 1.5 * r / zoom;
        leinwand.bewegezu(l.x(), l.y() - pixelrunden(k));
        leinwand.liniezu(l.x(), l.y() + pixelrunden(k));
        leinwand.bewegezu(pixelrunden(l.x() - k), l.y());
        leinwand.liniezu(pixelrunden(l.x() + k), l.y());
        leinwand.pinselstilsetzen(Pinselstil::leer);
        const double rp = r / zoom;
        leinwand.ellipse(pixelrunden(l.x() - rp), pixelrunden(l.y() - rp), pixelrunden(l.x() + rp),
                         pixelrunden(l.y() + rp));
        if (typ == 13) {
            // The upper right and the lower left quarter filled by
            // concentric arcs, one per pixel of radius.
            leinwand.stiftbreitesetzen(w3);
            const int64_t grenze = std::max<int64_t>(1, runden(rp + 0.5));
            for (int32_t d = 1; d <= grenze; ++d) {
                leinwand.bogen(l.x() - d, l.y() - d, l.x() + d, l.y() + d, l.x() + d, l.y(), l.x(), l.y() - d);
                leinwand.bogen(l.x() - d, l.y() - d, l.x() + d, l.y() + d, l.x() - d, l.y(), l.x(), l.y() + d);
            }
            leinwand.stiftbreitesetzen(w1);
        }
        if (oben) {
            QPoint b1, b2;
            ecken(r, b1, b2);
            anker = b1;
        } else {
            anker = l;
        }
    }

    // Value text on the symbol's side, or at the manual position.
    const int32_t h = massschrifthoehe(s.texthoehe, zoom);
    const uint32_t wertfarbe = masswertfarbe(farbe);
    const Leinwandschrift vorher = masstextschrift(leinwand, h, 0, wertfarbe);
    const QSize groesse = leinwand.textgroesse(text);
    const int32_t tw = groesse.width();
    const int32_t th = groesse.height();
    QPoint t = oben ? QPoint(anker.x(), pixelrunden(anker.y() - 1.1 * th))
                    : QPoint(anker.x(), pixelrunden(anker.y() + 0.1 * th));
    if (s.textx != 0 || s.texty != 0)
        t = QPoint(pixelrunden(s.textx), pixelrunden(s.texty));
    leinwand.textausgeben(t.x(), t.y(), text);
    leinwand.schriftsetzen(vorher);
    leinwand.pinselstilsetzen(Pinselstil::voll);

    // Tolerances (the raised digit of an architectural height among them).
    int32_t tw2 = 0;
    if (!s.toleranzoben.isEmpty() || !s.toleranzunten.isEmpty()) {
        masstextschrift(leinwand, massschrifthoehe(s.toleranzhoehe, zoom), 0, wertfarbe);
        const int32_t tt = leinwand.texthoehe(s.toleranzoben);
        if (!s.toleranzoben.isEmpty()) {
            const QString obentext = massobertoleranz();
            const bool hoch = !s.toleranzunten.isEmpty() || s.toleranznichthochstellen == 0;
            const int32_t top = hoch ? pixelrunden(t.y() + 0.5 * th - 0.9 * tt) : t.y();
            leinwand.textausgeben(t.x() + tw, top, obentext);
            tw2 = leinwand.textbreite(obentext);
        }
        if (!s.toleranzunten.isEmpty()) {
            leinwand.textausgeben(t.x() + tw, pixelrunden(t.y() + 0.5 * th - 0.1 * tt), s.toleranzunten);
            tw2 = std::max(tw2, leinwand.textbreite(s.toleranzunten));
        }
        leinwand.schriftsetzen(vorher);
        leinwand.pinselstilsetzen(Pinselstil::voll);
    }

    // Unit name and text after the value.
    if (!zweittext.isEmpty() && zweittext != QStringLiteral(" ")) {
        masstextschrift(leinwand, h, 0, farbe);
        if (h > 3)
            leinwand.textausgeben(t.x() + tw + tw2, t.y(), zweittext);
        leinwand.schriftsetzen(vorher);
        leinwand.pinselstilsetzen(Pinselstil::voll);
    }
}

// The emitter of the height levels (types 12 and 13): leader, triangle or
// crosshair, the height text with its sign, tolerances and suffix.
#include "exchange/mbamasse.h"

#include <algorithm>
#include <cmath>

#include "exchange/mbafiguren.h"
#include "exchange/mbaformat.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "platform/runden.h"

namespace {

// The number of a height text; a text that is none ends the height level's
// export before any record is written.
double kotenzahl(const QString &text)
{
    return dezimaltextlesen(text);
}

// v in d decimals: cut and in the shortest form with "Keine Nullen
// anhängen", else fixed; for other decimals the text stays as it is.
QString kotenformat(int64_t v, int d, const QString &bisher)
{
    if (massstatus.keinenullen == 1)
        return mbakurztext(mbaabschneiden(v, d));
    if (d >= 0 && d <= 3)
        return mbafesttext(v, d);
    return bisher;
}

// The height text of the level with its sign, before the separator rule.
QString hoehentext(Punkt p1, Punkt p2, uint8_t kotenbezug)
{
    const TMassstatus &st = massstatus;
    const uint8_t nk = st.nachkommastellen;
    const bool wertgegeben = !bemassung.masszahltext.isEmpty();
    // A measured height with code 5 to 8 is shown in centimetres with nk - 5 decimals: code 7
    // gives the factor 0.1 and two decimals. A given text keeps the code as d, which then lies
    // outside the range of the fixed form.
    const bool zentimeter = !wertgegeben && nk >= 5 && nk <= 8;
    const double f = zentimeter ? 0.1 : global.einheitenfaktor;
    const int d = zentimeter ? nk - 5 : nk;
    const double g = st.bezugsgroesse * f * 10000.0;
    const bool ohnebezug = st.bezugsgroesse == 0;

    if (nk == 4) {
        // The architect's notation: the text bemassungberechnen composed.
        QString text = bemassung.masszahltext;
        if (kotenzahl(text) == 0)
            text = QStringLiteral("±0.00");
        return text;
    }
    if (wertgegeben) {
        QString text = bemassung.masszahltext;
        // A positive number without a sign gets its plus here, so that the split below treats it
        // like a typed one: "2.75" turns into the sign "+" and the number "2.75".
        if (!text.contains(QLatin1Char('+')) && kotenzahl(text) > 0)
            text = QLatin1Char('+') + text;
        QString vorzeichen;
        if (text.contains(QLatin1Char('+'))) {
            vorzeichen = QStringLiteral("+");
            text = text.mid(text.indexOf(QLatin1Char('+')) + 1);
        }
        if (text.contains(QLatin1Char('-'))) {
            vorzeichen = QStringLiteral("-");
            text = text.mid(text.indexOf(QLatin1Char('-')) + 1);
        }
        int64_t v = runden(kotenzahl(text) * 10000.0);
        // The sign was cut off above, so v is a magnitude in ten-thousandths and the minus comes
        // back as a subtraction: with g at 30000, "-1.25" gives 30000 - 12500 = 17500, which is
        // 1.75.
        if (!ohnebezug && kotenbezug == 0)
            v = vorzeichen == QLatin1String("-") ? runden(g - static_cast<double>(v))
                                                 : runden(static_cast<double>(v) + g);
        text = kotenformat(v, d, text);
        if (ohnebezug) {
            if (!vorzeichen.isEmpty()) {
                // The zero test reads the formatted text, not v: "+0.004" at two decimals has
                // become 0.00 and gets "±" instead of its plus.
                text = (kotenzahl(text) == 0 ? QStringLiteral("±") : vorzeichen) + text;
            } else if (p2.y > p1.y && v > 0 && !text.contains(QLatin1Char('-'))) {
                text = QLatin1Char('-') + text;
            } else if (p2.y < p1.y) {
                text = QLatin1Char('+') + text;
            } else if (p2.y == p1.y && nk <= 3) {
                // The zeros follow the decimals: nk 2 gives "±0.00", nk 0 gives "±0".
                text = QStringLiteral("±0") + (nk > 0 ? QLatin1Char('.') + QString(nk, QLatin1Char('0')) : QString());
            }
        }
        return text;
    }
    // A measured height.
    int64_t v = runden(abstand(p1, p2) * f * global.massstab * 10000.0);
    v = p2.y > p1.y ? runden(g - static_cast<double>(v)) : runden(static_cast<double>(v) + g);
    const uint8_t einheit = zentimeter ? uint8_t(2) : global.einheit;
    QString text = (einheit >= 1 && einheit <= 4) || st.dezimalenglisch == 1 ? kotenformat(v, d, QString())
                                                                             : laengeformatieren(v);
    if (ohnebezug) {
        // A level below the reference carries its minus once.
        if (p2.y > p1.y && !text.startsWith(QLatin1Char('-')))
            text = QLatin1Char('-') + text;
        else if (p2.y < p1.y)
            text = QLatin1Char('+') + text;
        else if (p2.y == p1.y)
            text = QStringLiteral("±0.00");
    }
    return text;
}

} // namespace

// Writes one height level as records, in the order leader, symbol, height text, tolerances,
// suffix. The symbol leaves the corners q1 and q2, which place the height text, and the measured
// width of that text places the tolerances and the suffix.
void hoehenkotenschreiben(uint8_t, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4, uint8_t stift, uint32_t farbe, uint8_t kotenbezug)
{
    const TMassstatus &st = massstatus;
    const Punkt p1{x1, y1}, p2{x2, y2}, p3{x3, y3}, p4{x4, y4};
    // The texts first: a height that is no number writes nothing at all.
    QString text = mbatrennerangleichen(hoehentext(p1, p2, kotenbezug));
    if (!st.vortext.isEmpty())
        text = st.vortext + QLatin1Char(' ') + text;
    const QString suffix = masssuffix();

    // Leader and symbol.
    const Punkt fuss{p4.x, p3.y};
    WriteMbaLine(static_cast<int8_t>(st.linienstil), stift, p3.x, p3.y, fuss.x, fuss.y);
    const float richtung = freierrichtungswinkel(fuss, p4);
    const float a = richtung >= 0.0f && richtung <= 180.0f ? 90.0f : 270.0f;
    const double halb = st.kotengroesse != 0 ? st.kotengroesse / 2 : 2.0;
    const auto linie = [&](Punkt u, Punkt w) { WriteMbaLine(0, st.begrenzungsstift, u.x, u.y, w.x, w.y); };
    Punkt q1, q2;
    if (st.darstellungsart == 0) {
        // The height of an equilateral triangle with its tip on fuss: with the default half side 2
        // the side is 4 and k is the root of 16 - 4, about 3.46.
        const double k = std::sqrt((2 * halb) * (2 * halb) - halb * halb);
        const Punkt c = massschritt(fuss, k, a);
        q1 = massschritt(c, halb, a + 90.0f);
        q2 = massschritt(c, halb, a - 90.0f);
        linie(fuss, q1);
        linie(q1, q2);
        linie(q2, fuss);
    } else {
        double sk = st.kotengroesse == 0 ? 3.0 : halb;
        // Two thirds of the value give the circle's radius, and the arms of the cross reach 1.5
        // radii: at size 0, sk becomes 2 and each arm is 3 long. q1 is not drawn here, it only
        // anchors the text.
        sk = sk / 3 * 2;
        q1 = massschritt(massschritt(fuss, sk * std::sqrt(3.0), a), sk, a + 90.0f);
        q2 = fuss;
        linie({fuss.x, fuss.y - 1.5 * sk}, {fuss.x, fuss.y + 1.5 * sk});
        linie({fuss.x - 1.5 * sk, fuss.y}, {fuss.x + 1.5 * sk, fuss.y});
        bogenfigurschreiben(st.begrenzungsstift, 0, fuss.x, fuss.y, sk, sk, 0, 360, 0.0f, false, QString(), farbe,
                            false);
    }

    // Texts.
    const int32_t hoehe = masszeichenhoeheganz(1.57, st.texthoehe);
    const QSizeF mass = masstextmessen(text, hoehe, 0, 0);
    const double w = mass.width(), t = mass.height();
    // q2 anchors the text when P4 lies below P3, q1 otherwise. The offsets are shares of the
    // measured text height, so the distance from the symbol grows with the text.
    const Punkt ort = p4.y > p3.y ? Punkt{q2.x, q2.y + 0.1 * t} : Punkt{q1.x, q1.y - 1.1 * t};
    masstextschreiben(text, st.schriftart, ort.x, ort.y, st.texthoehe, 0);
    double wt = 0.0;
    if (!st.toleranzoben.isEmpty() || !st.toleranzunten.isEmpty()) {
        const int32_t ht = masszeichenhoeheganz(1.57, st.toleranzhoehe);
        const double t2 = masstextmessen(st.toleranzoben, ht, 0, 0).height();
        double wo = 0.0, wu = 0.0;
        if (!st.toleranzoben.isEmpty()) {
            QString oben = st.toleranzoben;
            // Without a lower tolerance the upper one can stand for both directions, so "0.5" is
            // written as "±0.5".
            if (st.toleranzunten.isEmpty() && st.zeichenplusminus == 1)
                oben = QChar(0x00B1) + oben;
            // With a lower tolerance present the upper one is raised whatever the switch says, to
            // leave room for the other; the switch counts only when the upper one stands alone.
            const bool hoch = !st.toleranzunten.isEmpty() || st.toleranznichthochstellen == 0;
            const double y = hoch ? ort.y + 0.5 * t - 0.6 * t2 : ort.y;
            masstextschreiben(oben, st.schriftart, ort.x + 1.2 * w, y, st.toleranzhoehe, 0);
            wo = masstextmessen(oben, ht, 0, 0).width();
        }
        if (!st.toleranzunten.isEmpty()) {
            masstextschreiben(st.toleranzunten, st.schriftart, static_cast<double>(runden(ort.x + 1.2 * w)),
                              static_cast<double>(runden(ort.y + 0.5 * t - 0.1 * t2)), st.toleranzhoehe, 0);
            wu = masstextmessen(st.toleranzunten, ht, 0, 0).width();
        }
        wt = std::max(wo, wu);
    }
    // The suffix starts behind the wider of the two tolerances: w 10 and wt 5 put it 17.5 to the
    // right of the text's start, and without tolerances it is 12.
    if (masssuffixschreiben(suffix))
        masstextschreiben(suffix, st.schriftart, ort.x + 1.2 * w + 1.1 * wt, ort.y, st.texthoehe, 0);
}

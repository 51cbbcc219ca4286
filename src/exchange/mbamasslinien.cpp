// The emitters of the linear, diameter and radius dimensions (types 0 .. 6)
// and of the dimension arrows (types 7 .. 9).
#include "exchange/mbamasse.h"

#include <algorithm>
#include <cmath>

#include "exchange/mbafiguren.h"
#include "exchange/mbaformat.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "platform/runden.h"

namespace {

// The dimension line pieces: style masslinienstil, the dimension's pen.
void masslinie(Punkt a, Punkt b)
{
    WriteMbaLine(static_cast<int8_t>(massstatus.linienstil), static_cast<uint8_t>(mbaschreiber.objektstift), a.x,
                 a.y, b.x, b.y);
}

// Terminator lines: style 0, the terminators' pen.
void begrenzungslinie(Punkt a, Punkt b)
{
    WriteMbaLine(0, massstatus.begrenzungsstift, a.x, a.y, b.x, b.y);
}

void begrenzungskreis(Punkt p, double radius, uint32_t farbe)
{
    // Equal radii and a sweep from 0 to 360 make a full circle. Both emitters pass s / 2, so a
    // terminator size of 3 gives a circle of diameter 3. This is also the one place where their
    // farbe argument is used; the lines are written without it.
    bogenfigurschreiben(massstatus.begrenzungsstift, 0, p.x, p.y, radius, radius, 0, 360, 0.0f, false, QString(),
                        farbe, false);
}

void schraegstrich(Punkt p, double s, float t)
{
    // Both ends are steps from p on one straight line, one forward and one backward, so the stroke
    // has the full length s, is centred on p and crosses the direction t at 45 degrees.
    begrenzungslinie(massschritt(p, s / 2, t - 135.0f), massschritt(p, -s / 2, t - 135.0f));
}

// The value text of types 0 .. 6 and its suffix (empty for an edited value).
void werttextbilden(uint8_t typ, double laenge, QString &text, QString &suffix)
{
    suffix.clear();
    // An edited value is taken whole: no prefix is added, and the early return leaves the suffix
    // empty.
    if (!bemassung.masszahltext.isEmpty()) {
        text = bemassung.masszahltext;
        return;
    }
    const TMassstatus &m = massstatus;
    text = masszahltext(laenge, false);
    // Each prefix goes in front of what is already there, so the last test ends up leftmost. A
    // diameter of 12 with every sign switched on and the leading text "ca" becomes "ca M~ØD12".
    // Changing the order of the tests changes the text.
    if (typ == 6 && m.zeichenr == 1)
        text = QLatin1Char('R') + text;
    if (typ == 5 && m.zeichend == 1)
        text = QLatin1Char('D') + text;
    if (typ == 5 && m.zeichendurchmesser == 1)
        text = QChar(0x00D8) + text;
    if (m.zeichentilde != 0)
        text = QLatin1Char('~') + text;
    if (m.zeichenm != 0)
        text = QLatin1Char('M') + text;
    if (!m.vortext.isEmpty())
        text = m.vortext + QLatin1Char(' ') + text;
    suffix = masssuffix();
}

// Extension line at the end P with its measured point M.
void hilfslinie(Punkt p, Punkt m, float a)
{
    const TMassstatus &st = massstatus;
    // The angle points from the measured point to the line end. When both coincide there is no
    // such direction, and the perpendicular to the dimension line takes its place.
    const float g = p == m ? a - 90.0f : freierrichtungswinkel(p, m) + 180.0f;
    const Punkt aussen = massschritt(p, st.hilfslinienueberstand, g);
    // A negative length setting means that the line runs all the way to the measured point;
    // otherwise it has a fixed length, counted from the dimension line end towards that point.
    const Punkt innen = st.hilfslinienlaenge < 0 ? m : massschritt(p, -static_cast<double>(st.hilfslinienlaenge), g);
    masslinie(aussen, innen);
}

} // namespace

void vermassungslinienschreiben(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4, uint32_t farbe)
{
    const TMassstatus &st = massstatus;
    const Punkt p1{x1, y1}, p2{x2, y2}, p3{x3, y3}, p4{x4, y4};
    const double s = st.begrenzungsgroesse, o = st.masslinienueberstand;
    const double h = st.texthoehe, th = st.toleranzhoehe;
    const uint8_t k = st.begrenzungsart, m = st.textlage;
    const float a = freierrichtungswinkel(p1, p2);
    const Punkt c = mitte(p1, p2);
    double L = abstand(p1, p2);
    // L serves the placement only. It is the length of the dimension line unless that exceeds the
    // measured distance by more than about 0.1 percent: 100.05 against 100 stays 100.05, while 110
    // against 100 becomes 100.
    if (0.999 * L > abstand(p3, p4))
        L = abstand(p3, p4);
    // The point (0, 0) stands for no manual position; one coordinate different from 0 is enough to
    // make the position manual.
    const bool manuell = st.textx != 0 || st.texty != 0;
    const Punkt manuellpunkt{st.textx, st.texty};

    // 1. The value text.
    QString text, suffix;
    // The value is the distance of the measured points p3 and p4, not L, which may have been taken
    // from the dimension line.
    werttextbilden(typ, abstand(p3, p4), text, suffix);

    // 2. Angle and extents.
    float r = a;
    // Directions that would put the text upside down are turned by half a circle: 180 becomes 360,
    // 120 becomes 300. From here on "along the text" can therefore run against the direction from
    // p1 to p2.
    if (r > 91 && r < 271)
        r += 180;
    // The angle is rounded to tenths of a degree once, and the measuring, the written record and
    // all steps along or across the text use that value. 33.337 gives e = 333 and 33.3 degrees
    // everywhere.
    const int32_t e = static_cast<int32_t>(runden(10.0 * r));
    const double textwinkel = e / 10.0;
    const float richtung = static_cast<float>(textwinkel);
    const int32_t hoehe = masszeichenhoehe(1.57, h);
    const QSizeF wert = masstextmessen(text, hoehe, e, 0);
    const double w = wert.width(), t = wert.height();
    const double ws = masstextmessen(suffix, hoehe, e, 0).width();
    const auto entlang = [&](Punkt p, double l) { return massschritt(p, l, richtung); };
    const auto quer = [&](Punkt p, double l) { return massschritt(p, l, richtung + 90.0f); };

    // 3. Placement of the value text.
    const bool aussen = st.platzmangelrechts != 0 && (k == 0 ? L - 3 * s <= w : L - 1.5 * s <= w);
    const bool radiuslinks = typ == 6 && a > 90 && a < 271;
    Punkt b;
    // With s = 2 and w = 10 the text moves outside at L = 16 or less for terminator kind 0 and at
    // 13 or less for the others. Outside, it starts 2s past the end of L. For a radius pointing
    // left the text direction is reversed, so the step back also includes w: L = 10, s = 1, w = 6
    // gives -13, and the text ends at -7, again 2s past the end.
    if (!aussen)
        b = entlang(c, -w / 2);
    else if (radiuslinks)
        b = entlang(c, -(4 * s + L + 2 * w) / 2);
    else
        b = entlang(c, (4 * s + L) / 2);
    Punkt q;
    // The offsets place the upper edge of the text: 0.5t centres it on the line, -0.1t hangs it
    // just below, and 1.1t leaves a gap of 0.1t above the line.
    if (manuell)
        q = manuellpunkt;
    else if (m == 1)
        q = quer(b, 0.5 * t);
    else if (m == 2)
        q = quer(b, -0.1 * t);
    else
        q = quer(b, 1.1 * t); // above; also a manual placement without its point

    // The lines of a manual text position come before the texts.
    const auto verfahrena = [&] {
        // At a manual position the line is drawn unbroken whatever the text placement setting
        // says, since the text may stand anywhere.
        masslinie(p1, p2);
        float tw = a;
        if (o > 0 && typ != 6) {
            tw = a + 180.0f;
            masslinie(massschritt(p1, o, tw), p1);
            masslinie(massschritt(p2, o, tw + 180.0f), p2);
        }
        // A radius gets this arrowhead whatever kind of terminator is set, and at p2 only. For the
        // other types a kind above 2 draws no terminator.
        if (k == 0 || typ == 6) {
            if (typ != 6) {
                const Punkt c1 = massschritt(p1, s, tw);
                const Punkt w1 = massschritt(c1, s / 4, tw + 90.0f), w2 = massschritt(c1, s / 4, tw - 90.0f);
                begrenzungslinie(w1, w2);
                begrenzungslinie(w1, p1);
                begrenzungslinie(w2, p1);
            }
            const double s2 = 1.5 * s;
            const Punkt c2 = massschritt(p2, s2, tw + 180.0f);
            const Punkt w1 = massschritt(c2, s2 / 4, tw - 90.0f), w2 = massschritt(c2, s2 / 4, tw + 90.0f);
            begrenzungslinie(w1, w2);
            begrenzungslinie(w1, p2);
            begrenzungslinie(w2, p2);
        } else if (k == 1) {
            schraegstrich(p1, s, tw);
            schraegstrich(p2, s, tw);
        } else if (k == 2) {
            begrenzungskreis(p2, s / 2, farbe);
            begrenzungskreis(p1, s / 2, farbe);
        }
        hilfslinie(p1, p3, a);
        hilfslinie(p2, p4, a);
    };
    if (manuell)
        verfahrena();

    masstextschreiben(text, st.schriftart, q.x, q.y, h, textwinkel);

    // 4. Tolerances.
    double wt = 0.0;
    if (!st.toleranzoben.isEmpty() || !st.toleranzunten.isEmpty()) {
        // This height is rounded to whole units before scaling: th = 3 gives 4.71, then 5, then
        // 500. The arrows below use the finer rounding and get 471, so the same tolerance can
        // measure differently there.
        const int32_t ht = masszeichenhoeheganz(1.57, th);
        const double to = masstextmessen(st.toleranzoben, ht, e, 0).height();
        Punkt tp;
        // Inside, the centred value ends at 0.5w and the tolerance begins at 0.65w: for w = 20 at
        // 10 and 13. Outside and at a manual position it begins right at the end of the value.
        if (manuell)
            tp = entlang(manuellpunkt, w);
        else if (!aussen)
            tp = entlang(c, 0.65 * w);
        else if (radiuslinks)
            tp = entlang(c, -(4 * s + L) / 2);
        else
            tp = entlang(c, (4 * s + L) / 2 + w);
        double wo = 0.0;
        Punkt u = q;
        bool mitoben = false;
        if (!st.toleranzoben.isEmpty()) {
            // The plus-minus sign is meant for a single tolerance, so it is added only when there
            // is no lower one. The width is measured with the sign included, the height above
            // without it.
            QString oben = st.toleranzoben;
            if (st.toleranzunten.isEmpty() && st.zeichenplusminus == 1)
                oben = QChar(0x00B1) + oben;
            if (manuell)
                u = quer(tp, 0.25 * to);
            else if (st.toleranzunten.isEmpty() && st.toleranznichthochstellen != 0)
                u = m == 1 ? quer(tp, 0.5 * t) : m == 2 ? quer(tp, -0.1 * t) : quer(tp, 1.1 * t);
            else
                u = m == 1   ? quer(tp, 0.75 * to)
                    : m == 2 ? quer(tp, 0.75 * to - 0.6 * t)
                             : quer(tp, 0.7 * t + 0.75 * to);
            masstextschreiben(oben, st.schriftart, u.x, u.y, th, textwinkel);
            wo = masstextmessen(oben, ht, e, 0).width();
            mitoben = true;
        }
        double wu = 0.0;
        // For an automatic position the upper anchor lies 0.75 of its text height above the lower
        // one in each of the three placements, so the two offsets must be changed together.
        if (!st.toleranzunten.isEmpty()) {
            Punkt l;
            if (m == 0)
                l = quer(tp, 0.7 * t);
            else if (m == 1)
                l = tp;
            else if (m == 2)
                l = quer(tp, -0.6 * t);
            else
                l = mitoben ? u : q; // placed by hand: no rule of its own
            masstextschreiben(st.toleranzunten, st.schriftart, l.x, l.y, th, textwinkel);
            wu = masstextmessen(st.toleranzunten, ht, e, 0).width();
        }
        // The tolerances stand one above the other, so the wider one decides where the suffix
        // begins and how wide the gap in the line becomes.
        wt = std::max(wo, wu);
    }

    // 5. Suffix.
    if (masssuffixschreiben(suffix)) {
        const Punkt sp = entlang(q, 1.1 * (w + wt));
        masstextschreiben(suffix, st.schriftart, sp.x, sp.y, h, textwinkel);
    }
    if (manuell)
        return;

    // 7. The lines of an automatic text position.
    Punkt erstes = p1, erstesmass = p3, zweites = p2, zweitesmass = p4;
    // The line is broken for a text within it. If the text was turned round, the ends are swapped
    // so that erstes is the end where the text begins; the measured points are swapped with them,
    // or the extension lines would join the wrong pairs.
    if (m == 1 && !aussen) {
        float uw = a;
        if (a > 90 && a < 271) {
            std::swap(erstes, zweites);
            std::swap(erstesmass, zweitesmass);
            uw = a + 180.0f;
        }
        // The gap leaves half a unit on either side and grows only to the right, where tolerance
        // and suffix follow: w = 20, wt = 5 and ws = 8 leave it open from -10.5 to 23.5 around c.
        // This is why these lines come after the texts, which yield wt.
        masslinie(massschritt(c, -(w + 1) / 2, uw), erstes);
        masslinie(massschritt(c, (w + 1) / 2 + ws + wt, uw), zweites);
    } else if (!(aussen && typ == 6)) {
        masslinie(erstes, zweites);
    }
    // The direction is taken again from the ends, because the swap above may have reversed it.
    float tw = freierrichtungswinkel(erstes, zweites);
    if ((o > 0 && typ != 6) || (aussen && typ == 6)) {
        tw += 180.0f;
        if (typ != 6) {
            masslinie(massschritt(erstes, o, tw), erstes);
            masslinie(massschritt(zweites, o, tw + 180.0f), zweites);
        } else {
            // An outside radius has no line between its ends, only this piece of length 2s past
            // the end, which bridges the distance kept in front of the text.
            masslinie(massschritt(zweites, 2 * s, tw + 180.0f), zweites);
        }
    }
    if (k == 0 || typ == 6) {
        if (typ != 6) {
            const Punkt cp = massschritt(erstes, s, tw + 180.0f);
            const Punkt w1 = massschritt(cp, s / 4, tw - 90.0f), w2 = massschritt(cp, s / 4, tw + 90.0f);
            begrenzungslinie(erstes, w1);
            begrenzungslinie(erstes, w2);
            begrenzungslinie(w1, w2);
        }
        const Punkt cp = massschritt(zweites, s, tw);
        const Punkt w1 = massschritt(cp, s / 4, tw + 90.0f), w2 = massschritt(cp, s / 4, tw - 90.0f);
        begrenzungslinie(w1, zweites);
        begrenzungslinie(zweites, w2);
        begrenzungslinie(w1, w2);
    } else if (k == 1) {
        schraegstrich(erstes, s, tw);
        schraegstrich(zweites, s, tw);
    } else if (k == 2) {
        begrenzungskreis(zweites, s / 2, farbe);
        begrenzungskreis(erstes, s / 2, farbe);
    }
    hilfslinie(erstes, erstesmass, a);
    hilfslinie(zweites, zweitesmass, a);
}

void masspfeilschreiben(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                        double y4, uint32_t farbe)
{
    const TMassstatus &st = massstatus;
    const Punkt p1{x1, y1}, p2{x2, y2}, p3{x3, y3}, p4{x4, y4};
    const double s = st.begrenzungsgroesse, h = st.texthoehe, th = st.toleranzhoehe;
    const uint8_t k = st.begrenzungsart, m = st.textlage;
    const uint8_t stil = st.textstil & 7;

    // 1. The value text.
    QString text = bemassung.masszahltext;
    // An edited value replaces just the number here; prefixes and suffix are still added to it,
    // unlike in werttextbilden.
    if (text.isEmpty())
        text = masszahltext(abstand(p1, p2), st.keinenullen == 1);
    if (st.zeichentilde != 0)
        text = QLatin1Char('~') + text;
    if (typ == 8 && st.zeichenr == 1)
        text = QLatin1Char('R') + text;
    if (typ == 9 && st.zeichend == 1)
        text = QLatin1Char('D') + text;
    if (typ == 9 && st.zeichendurchmesser == 1)
        text = QChar(0x00D8) + text;
    if (st.zeichenm != 0)
        text = QLatin1Char('M') + text;
    if (!st.vortext.isEmpty())
        text = st.vortext + QLatin1Char(' ') + text;
    const QString suffix = masssuffix();

    // 2. Extents.
    const int32_t hoehe = masszeichenhoehe(1.57, h);
    const QSizeF wert = masstextmessen(text, hoehe, 0, stil);
    const double w = wert.width(), t = wert.height();
    const double ws = masstextmessen(suffix, hoehe, 0, stil).width();

    // 3. The value text.
    const double x = p4.x > p3.x ? p4.x - w : p4.x;
    // The text is horizontal and ends at p4 if p4 lies to the right of p3, otherwise it begins
    // there. With p3.y = 200 and t = 10, y is 189 above the shoulder and 195 on it.
    const double y = static_cast<double>(runden(m == 0 ? p3.y - 1.1 * t : p3.y - 0.5 * t));
    masstextschreiben(text, st.schriftart, x, y, h, 0);

    // 4. Tolerances.
    double wt = 0.0;
    if (!st.toleranzoben.isEmpty() || !st.toleranzunten.isEmpty()) {
        const int32_t ht = masszeichenhoehe(1.57, th);
        const double to = masstextmessen(st.toleranzoben, ht, 0, stil).height();
        double wo = 0.0, wu = 0.0;
        if (!st.toleranzoben.isEmpty()) {
            QString oben = st.toleranzoben;
            if (st.toleranzunten.isEmpty() && st.zeichenplusminus == 1)
                oben = QChar(0x00B1) + oben;
            // A single tolerance that is not to be raised stays near the height of the value;
            // otherwise the upper one stands 0.9 of its height above the lower one's position.
            // With p3.y = 200, t = 10, to = 6 and m = 0 the upper y is 188 and the lower 193.
            double yo;
            if (!st.toleranzunten.isEmpty() || st.toleranznichthochstellen == 0)
                yo = m == 0 ? p3.y - 0.7 * t - 0.9 * to : p3.y - 0.9 * to;
            else
                yo = m == 0 ? p3.y - 1.1 * t : p3.y - 0.7 * t;
            masstextschreiben(oben, st.schriftart, x + w, static_cast<double>(runden(yo)), th, 0);
            wo = masstextmessen(oben, ht, 0, stil).width();
        }
        if (!st.toleranzunten.isEmpty()) {
            const double yu = m == 0 ? p3.y - 0.7 * t : p3.y;
            masstextschreiben(st.toleranzunten, st.schriftart, x + w, static_cast<double>(runden(yu)), th, 0);
            wu = masstextmessen(st.toleranzunten, ht, 0, stil).width();
        }
        wt = std::max(wo, wu);
    }

    // 5. Suffix.
    if (masssuffixschreiben(suffix))
        masstextschreiben(suffix, st.schriftart, static_cast<double>(runden(x + w + wt)), y, h, 0);

    // 6. Leader.
    Punkt sp = typ == 7 ? mitte(p1, p2) : p2;
    if (typ == 7)
        sp = {static_cast<double>(runden(sp.x)), static_cast<double>(runden(sp.y))};
    // For types 8 and 9 the angle comes from the exact p2 and the start is rounded only
    // afterwards; for type 7 the midpoint is already rounded here.
    const float g = freierrichtungswinkel(sp, p3);
    sp = {static_cast<double>(runden(sp.x)), static_cast<double>(runden(sp.y))};
    masslinie(sp, p3);

    // 7. Shoulder.
    if (m == 1) {
        // The shoulder stops at the near edge of the text and is left out if the text reaches p3.
        // With p3.x = 100, p4.x = 150 and w = 30 it runs to 120; with w = 60 the edge would be at
        // 90 and nothing is drawn.
        if (p4.x > p3.x) {
            const double xl = p4.x - w;
            if (p3.x < xl && xl < p4.x)
                masslinie(p3, {xl, p3.y});
        } else if (p4.x < p3.x) {
            // On this side tolerance and suffix lie between the value and p3, so their widths
            // count as well.
            const double xr = p4.x + w + wt + ws;
            if (p4.x < xr && xr < p3.x)
                masslinie(p3, {xr, p3.y});
        }
    } else {
        masslinie(p3, p4);
    }

    // 8. Terminator at the leader's start.
    if (k == 0) {
        // The arrowhead is open, two lines meeting at sp without a base, and its body lies along
        // the leader.
        const Punkt c = massschritt(sp, s, g);
        begrenzungslinie(massschritt(c, s / 4, g + 90.0f), sp);
        begrenzungslinie(sp, massschritt(c, s / 4, g - 90.0f));
    } else if (k == 1) {
        schraegstrich(sp, s, g);
    } else if (k == 2) {
        begrenzungskreis(sp, s / 2, farbe);
    }
}

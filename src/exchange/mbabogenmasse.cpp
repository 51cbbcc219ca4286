// The emitters of the dimensions whose label stands on an arc: the arc
// length (type 11), the angle with arc (type 14) and its terminators, and
// the angle dimension with symbol (type 10).
#include "exchange/mbamasse.h"

#include <algorithm>
#include <cmath>

#include "exchange/mbafiguren.h"
#include "exchange/mbaformat.h"
#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "platform/runden.h"

namespace {

double ganz(double wert)
{
    // Rounded to a whole drawing unit but kept as double, so that later steps go on in floating
    // point.
    return static_cast<double>(runden(wert));
}

Punkt ganz(Punkt p)
{
    return {ganz(p.x), ganz(p.y)};
}

void masslinie(uint8_t stift, Punkt a, Punkt b)
{
    WriteMbaLine(static_cast<int8_t>(massstatus.linienstil), stift, a.x, a.y, b.x, b.y);
}

// The number of v in the dimension's decimals: cut and in the shortest form
// with "Keine Nullen anhängen", else fixed.
QString wertzahl(int64_t v)
{
    // v carries four implied decimals: 45.5 arrives as 455000. Both callers multiply by 10000
    // before rounding.
    const int d = massstatus.nachkommastellen;
    if (massstatus.keinenullen == 1)
        return mbakurztext(mbaabschneiden(v, d));
    return mbafesttext(v, d);
}

// What the label of an arc dimension needs for its tolerances and gaps.
struct Bogenbeschriftung
{
    double w = 0.0, t = 0.0; // the value text's extents, whole drawing units
    double tw = 0.0;         // the tolerance block's width
    Punkt start;             // the value text's start
    float textwinkel = 0.0f;
    // Set when the text is turned by 180° to stay readable; it then reads towards growing angles,
    // which reverses the offsets and the side of the tolerance gap.
    bool gedreht = false;
};

// The value text and the tolerances of types 11 and 14 on the arc of the
// rounded radius R about C (rounded) at the middle angle m.
Bogenbeschriftung bogenbeschriften(uint8_t typ, const QString &text, Punkt c, double radius, float m)
{
    const TMassstatus &st = massstatus;
    const uint8_t stil = st.textstil & 7;
    const double h = st.texthoehe, th = st.toleranzhoehe;
    const uint8_t lage = st.textlage;
    Bogenbeschriftung b;
    const int32_t hoehe = masszeichenhoehe(1.38, h);
    float ta = m + 270.0f;
    // The text runs along the tangent, m - 90°. Starting from m + 270 keeps the value positive: m
    // = 60 gives 330.
    if (ta > 360.0f)
        ta -= 360.0f;
    // Angles between 90 and 270 would stand upside down. 200 becomes 380 here and is brought back
    // to 20 after measuring.
    if (ta > 90.0f && ta < 270.0f) {
        ta += 180.0f;
        b.gedreht = true;
    }
    int32_t e = static_cast<int32_t>(runden(static_cast<double>(ta) * 10.0));
    const QSizeF mass = masstextmessen(text, hoehe, e, stil);
    b.w = ganz(mass.width());
    b.t = ganz(mass.height());
    // The sign turns the offsets round for turned text. With radius 500 and text height 20,
    // positions 0, 2 and other give 522, 498 and 510 upright, but 478, 502 and 490 turned.
    const double vz = b.gedreht ? -1.0 : 1.0;
    double rho;
    if (lage == 0)
        rho = radius + vz * 1.1 * b.t;
    else if (lage == 2)
        rho = radius - vz * 0.1 * b.t;
    else
        rho = radius + vz * 0.5 * b.t;
    // First out along the middle ray, then back by half the text width against the reading
    // direction, which centres the text on m. Both points are rounded in turn; rounding once at
    // the end could move the label by a unit.
    const Punkt basis = ganz(massschritt(c, rho, m));
    b.start = ganz(massschritt(basis, -vz * 0.5 * b.w, m - 90.0f));
    // ta can exceed a full turn after the half turn, or when m itself lies well above 360: m = 500
    // gives 410, stored as 50.
    if (e > 3600)
        e -= 3600;
    b.textwinkel = static_cast<float>(e / 10.0);
    masstextschreiben(text, st.schriftart, b.start.x, b.start.y, h, b.textwinkel);

    // tw stays 0 here, so neither the gap in the arc nor the suffix reserves room for tolerances.
    if (st.toleranzoben.isEmpty() && st.toleranzunten.isEmpty())
        return b;
    // Type 14 measures its tolerances at the plain height, without the factor 100.
    const bool bogenlaenge = typ == 11;
    const int32_t ht = bogenlaenge ? masszeichenhoehe(1.38, th)
                                   : static_cast<int32_t>(std::clamp<int64_t>(runden(1.38 * th), 1, 1000000));
    const double teiler = bogenlaenge ? 100.0 : 1.0;
    double u = masstextmessen(st.toleranzoben, ht, e, stil, teiler).height();
    if (bogenlaenge)
        u = ganz(u);
    // Tolerances begin where the value text ends: half its width onward from the middle ray, in
    // the reading direction.
    const auto anfang = [&](double abstand) {
        const Punkt basispunkt = ganz(massschritt(c, abstand, m));
        return ganz(massschritt(basispunkt, vz * 0.5 * b.w, m - 90.0f));
    };
    double wo = 0.0, wu = 0.0;
    if (!st.toleranzoben.isEmpty()) {
        QString oben = st.toleranzoben;
        // The sign goes only before a lone upper tolerance; the width is measured later from the
        // text including it.
        if (st.toleranzunten.isEmpty() && st.zeichenplusminus == 1)
            oben = QChar(0x00B1) + oben;
        // A lone upper tolerance may stay on the value's line if so set; with a lower one present,
        // the upper is raised to make room.
        const bool hoch = !(st.toleranzunten.isEmpty() && st.toleranznichthochstellen != 0);
        double abstand;
        if (hoch)
            abstand = lage == 0 ? radius + vz * (0.7 * b.t + 0.9 * u) : radius + vz * 0.9 * u;
        else
            abstand = lage == 0 ? radius + vz * 1.1 * b.t : radius + vz * 0.5 * b.t;
        const Punkt p = anfang(abstand);
        masstextschreiben(oben, st.schriftart, p.x, p.y, th, b.textwinkel);
        wo = masstextmessen(oben, ht, e, stil, teiler).width();
    }
    if (!st.toleranzunten.isEmpty()) {
        // Above the arc the lower tolerance starts 0.7 text heights out, 14 for t = 20; for the
        // other positions it starts on the radius itself.
        const Punkt p = anfang(lage == 0 ? radius + vz * 0.7 * b.t : radius);
        masstextschreiben(st.toleranzunten, st.schriftart, p.x, p.y, th, b.textwinkel);
        wu = masstextmessen(st.toleranzunten, ht, e, stil, teiler).width();
    }
    // The two tolerances stand one above the other, so the wider one decides how much room the
    // block takes.
    b.tw = std::max(wo, wu);
    return b;
}

// The dimension arc from s to e about the centre, interrupted for the label
// when it stands on the arc.
void massbogenschreiben(Punkt mittelpunkt, double r, double radius, float s, float e, float m,
                        const Bogenbeschriftung &b, uint8_t stift, uint32_t farbe)
{
    const auto bogen = [&](double von, double bis) {
        bogenfigurschreiben(stift, static_cast<int8_t>(massstatus.linienstil), mittelpunkt.x, mittelpunkt.y, r, r,
                            von, bis, 0.0f, false, QString(), farbe, false);
    };
    // The gap is cut just for a label on the line, and only if the middle lies strictly inside the
    // sweep; otherwise the arc is written in one piece.
    if (massstatus.textlage == 1 && s < m && m < e) {
        // k is the arc length of one degree, held at 1 or more for tiny radii. At radius 573 it is
        // about 10, so a text 100 wide clears 6° to either side, a little more than its own width.
        const double k = std::max(1.0, 2.0 * radius * 3.141592653589793 / 360.0);
        const double g1 = std::max(0.0, 0.6 * b.w / k), g2 = std::max(0.0, 0.6 * b.tw / k);
        // The tolerances follow the value in reading direction: towards smaller angles for upright
        // text, towards larger ones for turned text. The extra gap goes on that side.
        const double von = b.gedreht ? m - g1 : m - g1 - g2;
        const double bis = b.gedreht ? m + g1 + g2 : m + g1;
        bogen(s, von);
        bogen(bis, e);
    } else {
        bogen(s, e);
    }
}

} // namespace

void bogenbemassungschreiben(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, uint8_t stift, uint32_t farbe)
{
    const TMassstatus &st = massstatus;
    const Punkt p1{x1, y1}, p2{x2, y2}, p3{x3, y3}, p4{x4, y4};
    // Geometry.
    Punkt mp;
    schnittpunktberechnen(p1, p2, p3, p4, mp);
    // A centre of exactly 0/0 is taken as no intersection. That suits a half circle, whose two
    // extension lines lie on one straight line: its centre is the midpoint of the measured points.
    if (mp.x == 0 && mp.y == 0)
        mp = mitte(p1, p3);
    const float s = freierrichtungswinkel(mp, p1);
    float e = freierrichtungswinkel(mp, p3);
    // Makes the sweep non-negative across the zero direction: s = 350 and e = 10 become 350 to
    // 370, with the middle at 360.
    if (e < s)
        e += 360.0f;
    const float m = (s + e) / 2.0f;
    // r1 belongs to the measured arc and gives the value; r runs through p4 and gives the drawn
    // dimension line.
    const auto r1 = static_cast<float>(abstand(mp, p1));
    const auto r = static_cast<float>(abstand(mp, p4));
    const double radius = ganz(r);
    // Sweep times circumference, in the chosen unit, at plan scale and with four implied decimals.
    // 90° at r1 = 100, unit factor 0.1 and scale 50 is 785.3982, held as 7853982.
    const int64_t v = runden(static_cast<double>(e - s) * (6.283185307179586 * r1) / 360.0 * global.einheitenfaktor *
                             global.massstab * 10000.0);
    // Value text and suffix.
    QString text, suffix;
    if (!bemassung.masszahltext.isEmpty()) {
        // A text set by the user replaces the number as it stands: no signs, no prefix, and an
        // empty suffix.
        text = bemassung.masszahltext;
    } else {
        if ((global.einheit >= 1 && global.einheit <= 4) || st.dezimalenglisch == 1)
            text = wertzahl(v);
        else
            text = laengeformatieren(v);
        // Each addition goes in front of the one before, so the finished label reads prefix text,
        // blank, M, tilde, number.
        if (st.zeichentilde != 0)
            text = QLatin1Char('~') + text;
        if (st.zeichenm != 0)
            text = QLatin1Char('M') + text;
        if (!st.vortext.isEmpty())
            text = st.vortext + QLatin1Char(' ') + text;
        suffix = masssuffix();
    }
    const Bogenbeschriftung b = bogenbeschriften(typ, text, ganz(mp), radius, m);
    // The suffix starts behind both value and tolerances, so it needs the widths from
    // bogenbeschriften; for lettering of 3 pixels or less it is left out.
    if (masssuffixschreiben(suffix) && masszeichenhoehe(1.38, st.texthoehe) > 3) {
        const Punkt q = ganz(massschritt(b.start, b.w + b.tw, b.textwinkel));
        masstextschreiben(suffix, st.schriftart, q.x, q.y, st.texthoehe, b.textwinkel);
    }
    massbogenschreiben(mp, r, radius, s, e, m, b, stift, farbe);
    // Extension lines.
    const Punkt g1 = ganz(p1), g2 = ganz(p2), g3 = ganz(p3), g4 = ganz(p4);
    for (const auto &[mess, bogen] : {std::pair{g1, g2}, std::pair{g3, g4}}) {
        // Compared after rounding: points falling on the same unit give no direction for an
        // extension line.
        if (mess == bogen)
            continue;
        const float a = freierrichtungswinkel(bogen, mess);
        // a points from the arc back to the measured point, so the overhang goes the opposite way.
        // A negative length runs the line all the way to the measured point.
        const Punkt aussen = ganz(massschritt(bogen, st.hilfslinienueberstand, a + 180.0f));
        const Punkt innen = st.hilfslinienlaenge < 0 ? mess : ganz(massschritt(bogen, st.hilfslinienlaenge, a));
        masslinie(stift, aussen, innen);
    }
}

void winkelbogenbemassungschreiben(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                                   double x4, double y4, uint8_t stift, uint32_t farbe)
{
    const TMassstatus &st = massstatus;
    const Punkt p1{x1, y1}, p2{x2, y2}, p3{x3, y3}, p4{x4, y4};
    // p1 is the vertex, p2 and p3 give the directions of the legs, and p4 fixes the radius of the
    // dimension arc.
    const float s = freierrichtungswinkel(p1, p2);
    float e = freierrichtungswinkel(p1, p3);
    if (e < s)
        e += 360.0f;
    const float m = (s + e) / 2.0f;
    const auto r = static_cast<float>(abstand(p1, p4));
    const double radius = ganz(r);
    // Degrees with four implied decimals, independent of unit and plan scale.
    const int64_t v = runden(static_cast<double>(e - s) * 10000.0);
    QString text = bemassung.masszahltext;
    if (text.isEmpty())
        text = mbatrennerangleichen(wertzahl(v));
    // Unlike the arc length, a text set by the user also receives the tilde, prefix, degree sign
    // and trailing text here.
    if (st.zeichentilde != 0)
        text = QLatin1Char('~') + text;
    if (!st.vortext.isEmpty())
        text = st.vortext + QLatin1Char(' ') + text;
    if (st.gradzeichen == 1)
        text += QChar(0x00BA);
    // The blank is appended even when nachtext is empty and becomes part of the string that is
    // measured and centred.
    text += QLatin1Char(' ') + st.nachtext;

    const Bogenbeschriftung b = bogenbeschriften(typ, text, ganz(p1), radius, m);
    massbogenschreiben(p1, r, radius, s, e, m, b, stift, farbe);
    const Punkt anfang = massschritt(p1, r, s), ende = massschritt(p1, r, e);
    // The angle passed leads from the tip along the arc into the sweep: forwards from s, backwards
    // from e. Arrowheads thus lie on the arc with their tips at its ends.
    massbegrenzungschreiben(st.begrenzungsart, anfang.x, anfang.y, s + 90.0f, st.begrenzungsgroesse);
    massbegrenzungschreiben(st.begrenzungsart, ende.x, ende.y, e + 270.0f, st.begrenzungsgroesse);
    for (const Punkt &p : {anfang, ende}) {
        // The direction to the rounded vertex; the overhang lies outside the arc and the line's
        // length runs inwards from it.
        const float a = freierrichtungswinkel(p, ganz(p1));
        masslinie(stift, massschritt(p, st.hilfslinienueberstand, a + 180.0f), massschritt(p, st.hilfslinienlaenge, a));
    }
}

void massbegrenzungschreiben(uint8_t art, double x, double y, float winkel, float groesse)
{
    const Punkt p{x, y};
    const auto stift = static_cast<uint8_t>(mbaschreiber.objektstift);
    // Line style 0 and the writer's current pen are used, whatever style the dimension line has.
    const auto linie = [&](Punkt a, Punkt b) { WriteMbaLine(0, stift, a.x, a.y, b.x, b.y); };
    if (art == 0) {
        // A closed triangle with its tip at p. Size 8 puts the base 8 away and 2 to either side,
        // so it is 4 wide.
        const Punkt a = massschritt(p, groesse, winkel);
        const Punkt b1 = massschritt(a, 0.25 * groesse, winkel + 90.0f);
        const Punkt b2 = massschritt(a, 0.25 * groesse, winkel - 90.0f);
        linie(b1, p);
        linie(p, b2);
        linie(b2, b1);
    } else if (art == 1) {
        // A stroke centred on p, at 45° to the dimension line; its whole length is groesse.
        linie(massschritt(p, groesse / 2.0, winkel - 135.0f), massschritt(p, -groesse / 2.0, winkel - 135.0f));
    } else if (art == 2) {
        // A full circle with groesse as its diameter. Other values of art draw nothing.
        bogenfigurschreiben(stift, 0, x, y, groesse / 2.0, groesse / 2.0, 0, 360, 0.0f, false, QString(),
                            mbaschreiber.objektfarbe, false);
    }
}

void winkelbemassungschreiben(uint8_t, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                              double, uint32_t farbe)
{
    const TMassstatus &st = massstatus;
    // The figure is drawn at the vertex v from massstatus; p1 to p3 serve just to find directions,
    // and x4 carries the leg length instead of a coordinate.
    const Punkt v{st.textx, st.texty}, p1{x1, y1}, p2{x2, y2}, p3{x3, y3};
    const double l = x4;
    const auto stift = static_cast<uint8_t>(mbaschreiber.objektstift);
    // 1., 2. Directions and value, the smaller angle between the legs.
    float s = freierrichtungswinkel(p1, p2);
    float e = freierrichtungswinkel(p1, p3);
    const double delta = std::fabs(static_cast<double>(e) - static_cast<double>(s));
    int64_t d = runden(delta * 10000.0);
    // 1800000 is 180°. For s = 350 and e = 10 the difference is 340, so e becomes 370 and the
    // value 20°. For s = 10 and e = 350 the value is also 20°, but the directions stay as they
    // are.
    if (d > 1800000) {
        if (e < s) {
            e += 360.0f;
            d = runden(std::fabs(static_cast<double>(s) - static_cast<double>(e)) * 10000.0);
        } else {
            d = runden((360.0 - delta) * 10000.0);
        }
    }
    // 3. Legs.
    for (float richtung : {s, e}) {
        const Punkt ende = punktbeiwinkel(v, l, richtung);
        masslinie(stift, v, ende);
    }
    // 4. The arc over the smaller angle.
    float a = e;
    if (a < s)
        a += 360.0f;
    float von = s, bis = a;
    // The sweep from s would be the larger part, so it starts at the other leg: s = 10 and e = 350
    // give 350 to 370 once bis is raised by a turn.
    if (a - s > 180.0f) {
        von = a;
        bis = s;
    }
    if (bis < von)
        bis += 360.0f;
    // The arc crosses the legs at half their length.
    bogenfigurschreiben(stift, static_cast<int8_t>(st.linienstil), v.x, v.y, l / 2, l / 2, von, bis, 0.0f, false,
                        QString(), farbe, false);
    // 5. Value text.
    QString text = bemassung.masszahltext;
    // A text set by the user is taken bare; degree sign and tilde go only with the computed value.
    if (text.isEmpty()) {
        text = mbafesttext(d, st.nachkommastellen);
        if (st.gradzeichen == 1)
            text += QChar(0x00BA);
        if (st.zeichentilde != 0)
            text = QLatin1Char('~') + text;
    }
    // 6. Horizontal where possible.
    if ((e == 0 || e == 180 || e == 360 || e == 540) && s != 0 && s != 180 && massvorgaben.masszahlwaagerecht == 1)
        std::swap(s, e);
    // 7., 8. Text angle and extents.
    const bool gedreht = !(s < 90.0f || (s > 270.0f && s < 540.0f));
    // In tenths of a degree, turned by 180° where the text would stand upside down. It is not
    // reduced to one turn: s = 200 gives 3800.
    const int32_t neigung = static_cast<int32_t>(runden((static_cast<double>(s) + (gedreht ? 180.0 : 0.0)) * 10.0));
    // Measured with the factor 1.57, whereas the arc labels above use 1.38; these extents feed the
    // shifts below.
    const QSizeF mass = masstextmessen(text, masszeichenhoehe(1.57, st.texthoehe), neigung, 0);
    // 9. Position on the start leg.
    const Punkt basis = massschritt(v, 0.6 * l, s);
    Punkt p = basis;
    if (!gedreht) {
        // With the larger angle on the other leg, the start moves by one text height to the side
        // of s + 90°.
        if (e > s)
            p = massschritt(basis, mass.height(), s + 90.0f);
    } else {
        // Turned text reads towards the vertex, so its start moves outwards by the text width and
        // the lettering still occupies the leg from 0.6 of its length on.
        p = massschritt(basis, mass.width(), s);
        if (s > e)
            p = massschritt(p, mass.height(), s - 90.0f);
    }
    masstextschreiben(text, st.schriftart, p.x, p.y, st.texthoehe, neigung / 10.0);
}

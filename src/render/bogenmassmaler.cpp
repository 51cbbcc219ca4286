/*
 * Draws arc-length dimensions: the length of a measured arc is worked out, turned into text and
 * written along a concentric dimension arc with overshoots, terminators, tolerances and extension
 * lines. The drawing entry point derives centre, angles and value from four pixel points, has the
 * text built, passes both to the routine that draws arc and lettering, and adds the extension
 * lines itself. Appearance comes from the shared massstatus, whose lengths are divided by zoom to
 * become pixels. Text widths measured while lettering decide the gap in the arc, so the lettering
 * has to come before the arc.
 */
#include "render/bogenmassmaler.h"

#include <QSize>
#include <algorithm>
#include <cmath>

#include "geometrie/schnitt.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"
#include "render/bogenmaler.h"
#include "render/endsymbole.h"
#include "render/linienmaler.h"
#include "render/massmaler.h"

namespace {

// 2π as the value is computed with.
constexpr long double zweipi = 6.283185307179586L;

// Draws a text at p and selects the font that was in force before.
void textzeichnen(Leinwand &leinwand, QPoint p, const QString &text, const Leinwandschrift &vorher)
{
    leinwand.textausgeben(p.x(), p.y(), text);
    leinwand.schriftsetzen(vorher);
}

} // namespace

// Builds the value text and the separate suffix from wert, a length in 1/10000 of the display
// unit. The two stay apart because the drawing routine puts the tolerances between them and gives
// the suffix the plain colour.
void bogenlaengentextbilden(int64_t wert, QString &text, QString &zusatz)
{
    const TMassstatus &s = massstatus;
    zusatz.clear();
    // A text entered by hand replaces everything: no tilde, M, prefix, unit or trailing text is
    // added, and the suffix stays empty.
    if (!bemassung.masszahltext.isEmpty()) {
        text = bemassung.masszahltext;
        return;
    }
    // The value 4 is a special case: it counts as two decimals here and suppresses the unit name
    // further down.
    const int f = s.nachkommastellen;
    const int k = f == 4 ? 2 : f;
    if (global.einheit < 5 || s.dezimalenglisch == 1) {
        // The fixed-point form keeps its "." whatever the program's separator.
        if (f <= 4)
            text = s.keinenullen == 1 ? masszahlformatieren(wert, k, true)
                                      : QString::number(double(wert) / 10000.0, 'f', k);
        else
            // Formats above the architectural one have no decimals here: the
            // value unrounded, or no number at all.
            text = s.keinenullen == 1 ? zahlzutext(double(wert) / 10000.0) : QString();
    } else {
        text = laengeformatieren(wert);
    }
    // Each addition goes in front of the previous ones, so the order of these steps fixes the
    // reading order: with all three set, 12.50 and the prefix "ca" become "ca M~12.50".
    if (s.zeichentilde != 0)
        text = QStringLiteral("~") + text;
    if (s.zeichenm != 0)
        text = QStringLiteral("M") + text;
    if (!s.vortext.isEmpty())
        text = s.vortext + QStringLiteral(" ") + text;
    if (s.einheitanzeigen == 1 && f != 4)
        zusatz = QStringLiteral(" ") + global.einheitenname;
    // The blank is added even when there is no trailing text, so a suffix without content is " "
    // rather than empty; the drawing routine tests for both.
    zusatz += QStringLiteral(" ") + s.nachtext;
}

// Draws everything but the extension lines. Angles are in degrees with ende not below start, mitte
// and radius in pixels. k1 and k2 return the pixel points of the two arc ends where the
// terminators sit.
void bogenmassteilezeichnen(Leinwand &leinwand, QPointF mitte, float start, float ende, float radius,
                            const QString &text, const QString &zusatz, int16_t stift, uint32_t farbe, double zoom,
                            QPoint &k1, QPoint &k2)
{
    const TMassstatus &s = massstatus;
    const float o1 = float(s.masslinienueberstand / zoom);
    const float groesse = float(s.begrenzungsgroesse / zoom);
    const double mittel = (double(start) + double(ende)) / 2;

    // The text runs along the arc and never reads upside down; n(t) points
    // away from the centre for upright text.
    double t = mittel + 270;
    // The tangent direction at the middle angle is brought into range before the upside-down test.
    // A middle of 225 gives 495, then 135, which counts as turned and ends as 315; a middle of 90
    // gives 360 and stays.
    if (t > 360)
        t -= 360;
    const bool gewendet = t > 90 && t < 270;
    if (gewendet)
        t += 180;

    leinwand.pinselstilsetzen(Pinselstil::leer);
    const int32_t hoehe = massschrifthoehe(s.texthoehe, zoom);
    Leinwandschrift vorher = masstextschrift(leinwand, hoehe, t, masswertfarbe(farbe));
    const QSize groessetext = leinwand.textgroesse(text);
    const double tw = groessetext.width(), th = groessetext.height();

    // Centre and radius are rounded once, and the text, the arc and its overshoots are all built
    // on these rounded values so that they fit together.
    const QPointF c(double(runden(mitte.x())), double(runden(mitte.y())));
    const double r = double(runden(radius));
    const QPointF m = massversatz(c, r, mittel);
    // Shift from the arc in text heights along t + 90. For a text 20 pixels high, placement 0
    // gives 22 pixels, placement 2 gives -2, and the one on the arc 10, half its height.
    const double lagefaktor = s.textlage == 0 ? 1.1 : (s.textlage == 2 ? -0.1 : 0.5);
    const QPointF q = QPointF(masspixel(massversatz(m, lagefaktor * th, t + 90)));
    // Half the text width back along the writing direction centres the value on the middle angle;
    // the tolerances and the suffix do not count towards the centring.
    const QPoint tp = masspixel(massversatz(q, -tw / 2, t));
    textzeichnen(leinwand, tp, text, vorher);
    leinwand.pinselstilsetzen(Pinselstil::voll);

    // Tolerances stand where the value text ends; their layout knows only
    // "above" and any other placement.
    double wt = 0;
    if (!s.toleranzoben.isEmpty() || !s.toleranzunten.isEmpty()) {
        vorher = masstextschrift(leinwand, massschrifthoehe(s.toleranzhoehe, zoom), t, masswertfarbe(farbe));
        const bool oben = s.textlage == 0;
        if (!s.toleranzoben.isEmpty()) {
            const double tt = leinwand.textgroesse(s.toleranzoben).height();
            const QString obertext = massobertoleranz();
            double hub;
            // A lone upper tolerance that is not to be raised gets the same shift as a value
            // placed above or on the arc, and so stands level with it.
            if (s.toleranzunten.isEmpty() && s.toleranznichthochstellen != 0)
                hub = oben ? 1.1 * th : 0.5 * th;
            else
                hub = oben ? 0.7 * th + 0.9 * tt : 0.9 * tt;
            const QPointF qo = QPointF(masspixel(massversatz(m, hub, t + 90)));
            const QPoint p = masspixel(massversatz(qo, tw / 2, t));
            leinwand.textausgeben(p.x(), p.y(), obertext);
            // wt keeps the wider of the two tolerances; it moves the suffix along and widens the
            // gap in the arc.
            wt = std::max(wt, double(leinwand.textbreite(obertext)));
        }
        if (!s.toleranzunten.isEmpty()) {
            const QPointF qu = QPointF(masspixel(oben ? massversatz(m, 0.7 * th, t + 90) : m));
            const QPoint p = masspixel(massversatz(qu, tw / 2, t));
            leinwand.textausgeben(p.x(), p.y(), s.toleranzunten);
            wt = std::max(wt, double(leinwand.textbreite(s.toleranzunten)));
        }
        leinwand.schriftsetzen(vorher);
        leinwand.pinselstilsetzen(Pinselstil::voll);
    }

    // The unit and the text after, in the value's font and the plain colour.
    if (!zusatz.isEmpty() && zusatz != QStringLiteral(" ")) {
        vorher = masstextschrift(leinwand, hoehe, t, farbe);
        const QPoint p = masspixel(massversatz(QPointF(tp), tw + wt, t));
        if (hoehe > 3)
            leinwand.textausgeben(p.x(), p.y(), zusatz);
        leinwand.schriftsetzen(vorher);
        leinwand.pinselstilsetzen(Pinselstil::voll);
    }

    // The dimension arc with its overshoots; a text standing on the arc cuts
    // a gap into it, widened on the side of the tolerances.
    leinwand.stiftfarbesetzen(farbe);
    leinwand.pinselfarbesetzen(farbe);
    float b1 = start, b2 = ende;
    const bool luecke = s.textlage == 1 && double(start) < mittel && mittel < double(ende);
    if (luecke) {
        // Pixels of arc per degree, held to at least 1 so that a tiny radius cannot blow up the
        // gap angles. With r = 573 a degree is about 10 pixels, so a text 50 pixels wide opens 3
        // degrees on either side.
        double prograd = 2 * r * M_PI / 360;
        if (prograd < 1)
            prograd = 1;
        const double g1 = std::max(0.0, 0.6 * tw / prograd);
        const double g2 = std::max(0.0, 0.6 * wt / prograd);
        // Upright text runs towards smaller angles and turned text towards larger ones, so the
        // tolerances at its end widen the gap at a1 or at a2 respectively.
        double a1 = mittel - g1, a2 = mittel + g1;
        if (gewendet)
            a2 += g2;
        else
            a1 -= g2;
        b1 = float(a1);
        b2 = float(a2);
    }
    // The overshoot follows the tangent away from the arc: start - 90 here, ende + 90 at the other
    // end.
    const QPointF anfang = massversatz(c, r, start);
    const QPoint anfangende = masspixel(massversatz(anfang, o1, double(start) - 90));
    linieausgeben(leinwand, int8_t(s.hilfslinienstift), anfang.x(), anfang.y(), anfangende.x(), anfangende.y(),
                  s.linienstil, farbe);
    if (luecke) {
        bogenzeichnen(leinwand, stift, c.x(), c.y(), r, r, start, b1, 0.0f, s.linienstil, farbe, QString(), 0, 0, 0);
        bogenzeichnen(leinwand, stift, c.x(), c.y(), r, r, b2, ende, 0.0f, s.linienstil, farbe, QString(), 0, 0, 0);
    } else {
        bogenzeichnen(leinwand, stift, c.x(), c.y(), r, r, start, ende, 0.0f, s.linienstil, farbe, QString(), 0, 0,
                      0);
    }
    const QPointF schluss = massversatz(c, r, ende);
    const QPoint schlussende = masspixel(massversatz(schluss, o1, double(ende) + 90));
    linieausgeben(leinwand, int8_t(s.hilfslinienstift), schluss.x(), schluss.y(), schlussende.x(), schlussende.y(),
                  s.linienstil, farbe);

    // The terminators lie on the arc and point at the extension lines.
    massbegrenzungsstift(leinwand, farbe);
    // Drawing the arc can leave the brush empty, so it is made solid again for the terminators.
    leinwand.pinselstilsetzen(Pinselstil::voll);
    k1 = masspixel(massversatz(mitte, radius, start));
    k2 = masspixel(massversatz(mitte, radius, ende));
    // The angles passed are the tangents leading from each end into the arc, start + 90 and ende -
    // 90 (written as + 270).
    massbegrenzungzeichnen(leinwand, s.begrenzungsart, k1.x(), k1.y(), start + 90.0f, groesse, s.begrenzunggefuellt);
    massbegrenzungzeichnen(leinwand, s.begrenzungsart, k2.x(), k2.y(), ende + 270.0f, groesse, s.begrenzunggefuellt);
}

// Points 1 and 3 are the measured points, 2 and 4 their counterparts at the dimension arc, all in
// pixels. ebenenmassstab scales the measured value only, not the drawing.
void bogenlaengenbemassungzeichnen(Leinwand &leinwand, uint8_t typ, double x1, double y1, double x2, double y2,
                                   double x3, double y3, double x4, double y4, int16_t stift, uint32_t farbe,
                                   double ebenenmassstab, double zoom)
{
    (void)typ;
    const TMassstatus &s = massstatus;
    if (bildaufbau.blinkphase == 1)
        farbe = 0xFFFFFF;

    // The centre of the measured arc: where the radial lines meet. Lines
    // that do not meet give the half circle round the measured points' middle.
    Punkt c;
    float start = 0.0f, ende = 0.0f;
    bogenlaengenbogen(x1, y1, x2, y2, x3, y3, x4, y4, c, start, ende);
    // Keeps the sweep from being negative across 0 degrees: 350 to 20 becomes 350 to 380, with its
    // middle at 365.
    if (ende < start)
        ende = ende + 360.0f;

    // The value comes from the radius through measured point 1, times zoom to leave pixels, not
    // from the dimension arc. A radius of 200 pixels at zoom 0.5 is 100; 90 degrees of it with
    // both factors 1 is 157.08, so wert is 1570796.
    const float r = float(std::hypot(c.x - x1, c.y - y1) * zoom);
    const long double laenge = (long double)(ende - start) * (zweipi * r / 360) * global.einheitenfaktor
                               * ebenenmassstab * 10000;
    const int64_t wert = runden(double(laenge));

    QString text, zusatz;
    bogenlaengentextbilden(wert, text, zusatz);
    // The dimension arc is drawn through point 4, with the same centre and angles as the measured
    // one.
    const float radius = float(std::hypot(c.x - x4, c.y - y4));
    QPoint k1, k2;
    bogenmassteilezeichnen(leinwand, QPointF(c.x, c.y), start, ende, radius, text, zusatz, stift, farbe, zoom, k1, k2);

    // Extension lines from beyond the dimension arc towards the measured
    // points; a pair that coincides in pixels has none.
    const float o2 = float(s.hilfslinienueberstand / zoom);
    const float laengehilf = float(s.hilfslinienlaenge / zoom);
    auto hilfslinie = [&](double mx, double my, double bx, double by) {
        const QPoint p(pixelrunden(mx), pixelrunden(my));
        const QPoint b(pixelrunden(bx), pixelrunden(by));
        // Coinciding pixels give no direction to draw along.
        if (p == b)
            return;
        float w = 0.0f;
        richtungswinkelberechnen(p.x(), p.y(), b.x(), b.y(), w);
        const QPointF bf(b);
        const QPoint von = masspixel(massversatz(bf, o2, w));
        // A negative length setting runs the line right to the measured point; otherwise it
        // reaches that far back from the dimension arc, and 0 leaves just the overshoot.
        const QPoint bis = laengehilf < 0 ? p : masspixel(massversatz(bf, -laengehilf, w));
        linieausgeben(leinwand, int8_t(s.hilfslinienstift), von.x(), von.y(), bis.x(), bis.y(), s.linienstil, farbe);
    };
    hilfslinie(x1, y1, x2, y2);
    hilfslinie(x3, y3, x4, y4);
}

/*
 * Paints linear, diameter and radius dimensions from the style loaded in massstatus. Small helpers
 * supply directions, fonts, pens and number texts. One Strecke holds the working values of a
 * single dimension while malen puts the value, tolerances and trailing text on the canvas, then
 * the dimension line, its terminators and the extension lines. The order matters, because the
 * measured text widths decide whether the text moves outside and how wide the gap in the line
 * becomes. Pen, brush and font are canvas state shared by these steps, so each step sets what it
 * needs again.
 */
#include "render/massmaler.h"

#include <QSize>
#include <algorithm>
#include <cmath>

#include "geometrie/winkel.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "platform/leihgabe.h"
#include "platform/runden.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "render/endsymbole.h"
#include "render/linienmaler.h"
#include "render/textmaler.h"

TMassmaler massmaler;
static const Zustandsanmeldung massmaleranmeldung(massmaler);

// --- Shared helpers --------------------------------------------------------

QPointF massrichtung(double winkel)
{
    double c = 0, s = 0;
    kosinussinus(winkel, c, s);
    // The sine is negated because y grows downward: 90 degrees gives (0, -1), which is up on the
    // screen.
    return {c, -s};
}

QPointF massversatz(QPointF q, double d, double winkel)
{
    return q + d * massrichtung(winkel);
}

QPoint masspixel(QPointF p)
{
    return {pixelrunden(p.x()), pixelrunden(p.y())};
}

int32_t massschrifthoehe(double hoehe, double zoom)
{
    // With hoehe 3.5 and zoom 0.25 this is 19.32, so the font is 19 pixels high. A zoom of 0 gives
    // infinity or no number and ends in height 1.
    const double pixel = 1.38 * hoehe / zoom;
    if (!std::isfinite(pixel) || pixel < 1)
        return 1;
    // The cap is applied in 64 bits, before the cast could overflow.
    return static_cast<int32_t>(std::min<int64_t>(runden(pixel), 1000000));
}

int32_t massstiftpixel(int16_t stift)
{
    if (global.stiftfarbenanzeigen == 0)
        return 1;
    // Keeps the table index in range: a negative pen takes the width of pen 0, one that is too
    // high the last entry.
    const int nummer = std::clamp<int>(stift, 0, stiftpixelmaximum);
    return bildaufbau.stiftpixelbreiten[nummer];
}

Leinwandschrift massschriftwaehlen(Leinwand &leinwand, int32_t hoehe, double winkel)
{
    // Fetched before the new font is set, so that the caller can put it back with schriftsetzen.
    const Leinwandschrift vorher = leinwand.schrift();
    const uint8_t stil = massstatus.textstil;
    // Bits 1, 2 and 4 belong to the font; bit 16 of the same byte is read by masstexthintergrund.
    // The angle is handed over in tenths of a degree, 45.5 as 455.
    schriftdatenfuellen(hoehe, 0, massstatus.schriftart, 0, (stil & 4) ? 1 : 0, (stil & 2) ? 1 : 0,
                        (stil & 1) ? 1 : 0, static_cast<int32_t>(runden(winkel * 10)));
    leinwand.schriftsetzen(schriftausdaten(textmaler.schriftdaten));
    return vorher;
}

void masstexthintergrund(Leinwand &leinwand)
{
    if (massstatus.textstil & 16) {
        // The brush changes along with the background, so whoever fills a shape afterwards must
        // set its own brush colour again.
        leinwand.pinselfarbesetzen(massmaler.hintergrundfarbe);
        leinwand.hintergrundfarbesetzen(massmaler.hintergrundfarbe);
        leinwand.hintergrundmodussetzen(Hintergrundmodus::deckend);
    } else {
        leinwand.hintergrundmodussetzen(Hintergrundmodus::transparent);
    }
}

Leinwandschrift masstextschrift(Leinwand &leinwand, int32_t hoehe, double winkel, uint32_t textfarbe)
{
    // Only the font is handed back for restoring; text colour, background mode and possibly the
    // brush keep their new values.
    const Leinwandschrift vorher = massschriftwaehlen(leinwand, hoehe, winkel);
    masstexthintergrund(leinwand);
    leinwand.textfarbesetzen(textfarbe);
    return vorher;
}

QString massobertoleranz()
{
    const TMassstatus &s = massstatus;
    if (!s.toleranzoben.isEmpty() && s.toleranzunten.isEmpty() && s.zeichenplusminus == 1)
        return QChar(0x00B1) + s.toleranzoben;
    return s.toleranzoben;
}

uint32_t masswertfarbe(uint32_t farbe)
{
    const Zeichenziel ziel = bildaufbau.zeichenziel;
    const bool ausgabe = ziel == Zeichenziel::drucker || ziel == Zeichenziel::multibild;
    // White counts as "no edit colour set". The print switch matters only for the printer and
    // Multibild targets; on other targets the edit colour applies regardless of it.
    if (bemassung.masszahleditiert == 1 && massvorgaben.editfarbe != 0xFFFFFF && objektfarben.hervorgehoben == 0 &&
        (massvorgaben.editdrucken == 1 || !ausgabe))
        return massvorgaben.editfarbe;
    return farbe;
}

QString masszahlformatieren(int64_t wert, int f, bool keinenullen)
{
    f = std::clamp(f, 0, 4);
    QString text;
    // With f = 2 the value 125000 becomes 12.5 here and 12.50 in the fixed-point branch. At f = 4
    // no rounding is needed, since the value has just four decimals.
    if (keinenullen) {
        double zahl = double(wert) / 10000;
        if (f <= 3) {
            const double stufe = std::pow(10.0, f);
            zahl = double(runden(zahl * stufe)) / stufe;
        }
        text = zahlzutext(zahl);
    } else {
        text = QString::number(double(wert) / 10000, 'f', f);
    }
    dezimaltrennerangleichen(text);
    return text;
}

void massstillinie(Leinwand &leinwand, QPoint a, QPoint b, int16_t stift, uint32_t farbe)
{
    // This branch ignores stift and farbe, so the caller must have set pen width and colour on the
    // canvas beforehand.
    if (massstatus.linienstil <= 1) {
        leinwand.bewegezu(a.x(), a.y());
        leinwand.liniezu(b.x(), b.y());
    } else {
        linieausgeben(leinwand, stift, a.x(), a.y(), b.x(), b.y(), massstatus.linienstil, farbe);
    }
}

void massbegrenzungsstift(Leinwand &leinwand, uint32_t farbe)
{
    // Depending on the switch, either the width or the colour is set, and the other keeps its last
    // value. In blink phase 1 the colour stays as it is, so the white set by malen is kept.
    if (global.stiftfarbenanzeigen == 1)
        leinwand.stiftbreitesetzen(massstiftpixel(static_cast<int8_t>(massstatus.begrenzungsstift)));
    else if (bildaufbau.blinkphase != 1)
        leinwand.stiftfarbesetzen(global.stiftfarben[std::min<int>(massstatus.begrenzungsstift, 24)]);
    leinwand.pinselfarbesetzen(farbe);
}

// --- Linear, diameter and radius dimensions ---------------------------------

namespace {

bool zwischen(double wert, double unten, double oben)
{
    // Both limits are excluded: 90 is not between 90 and 271.
    return wert > unten && wert < oben;
}

float richtung(QPointF a, QPointF b)
{
    float w = 0;
    richtungswinkelberechnen(a.x(), a.y(), b.x(), b.y(), w);
    return w;
}

// Restores the unit the centimetre formats switch to, on every way out.
struct Einheitsicherung
{
    Leihgabe<uint8_t> einheit{global.einheit};
    Leihgabe<double> faktor{global.einheitenfaktor};
};

// A failure ends the painting of the dimension where it happened.
struct Malabbruch
{
};

// The state of one dimension during painting. It is built by aggregate initialisation, so the
// members up to zoom must keep their order to match the list in streckenbemassungzeichnen. The
// members after them are filled by malen before any other method uses them.
struct Strecke
{
    Leinwand &l;
    uint8_t typ;
    QPointF p1, p2, p3, p4; // unrounded pixels
    QPoint r1, r2, r3, r4;  // rounded
    int16_t stift;
    uint32_t farbe;
    double ebenenmassstab, zoom;

    // All in pixels: overshoot of the dimension line, overshoot of the extension lines, length of
    // the extension lines and size of the terminators.
    float o1 = 0, o2 = 0, e = 0, s = 0;
    int32_t w1 = 1, w2 = 1;
    // Dimension line hidden, text placed by the user, text moved beyond the end of the line.
    bool verborgen = false, manuell = false, aussen = false;
    // The unrounded length serves the value; the rounded one below serves the placement of the
    // text.
    double d12 = 0;
    int64_t d = 0;
    QPointF m;
    float a12 = 0;

    // Extension lines: from the end of the dimension line K away from the
    // measured point F (a quarter turn from the line when they coincide).
    void hilfslinien()
    {
        const QPointF enden[2] = {p1, p2};
        const QPointF gemessen[2] = {p3, p4};
        const QPoint rund[2] = {r1, r2};
        const QPoint rundgemessen[2] = {r3, r4};
        for (int i = 0; i < 2; ++i) {
            // phi points away from the measured point. If that point lies straight below the end,
            // the direction is 270 and phi is 450, which is up: o2 lifts the start above the
            // dimension line, and -e runs down toward the measured point.
            const double phi = rund[i] != rundgemessen[i] ? double(richtung(enden[i], gemessen[i])) + 180
                                                          : double(a12) - 90;
            const QPoint anfang = masspixel(massversatz(rund[i], o2, phi));
            // A negative length means the line runs all the way to the measured point; otherwise
            // it has the fixed length e.
            const QPoint ziel = e < 0 ? rundgemessen[i] : masspixel(massversatz(rund[i], -e, phi));
            l.bewegezu(anfang.x(), anfang.y());
            if (!verborgen)
                massstillinie(l, anfang, ziel, static_cast<int8_t>(massstatus.hilfslinienstift), farbe);
        }
    }

    // Lines drawn plainly first when the text stands where the user put it,
    // so a dashed style shows over them.
    void vorlinien()
    {
        l.stiftbreitesetzen(w1);
        if (!verborgen) {
            const QPoint punkte[2] = {r1, r2};
            l.linienzug(punkte);
        }
        const double a = richtung(r1, r2);
        // A radius gets neither overshoots nor extension lines.
        if (o1 > 0 && typ != 6) {
            const QPoint q1 = masspixel(massversatz(r1, o1, a + 180));
            l.bewegezu(q1.x(), q1.y());
            if (!verborgen)
                l.liniezu(r1.x(), r1.y());
            const QPoint q2 = masspixel(massversatz(r2, o1, a));
            l.bewegezu(q2.x(), q2.y());
            if (!verborgen)
                l.liniezu(r2.x(), r2.y());
        }
        massbegrenzungsstift(l, farbe);
        if (typ != 6) {
            l.stiftbreitesetzen(w2);
            l.stiftfarbesetzen(farbe);
            hilfslinien();
        }
    }

    // Builds the value text and returns in f the decimals actually used, which malen needs to
    // decide on the unit name. It may switch the global unit and factor, so it has to run under an
    // Einheitsicherung.
    QString werttext(int &f)
    {
        TMassstatus &st = massstatus;
        f = st.nachkommastellen;
        QString text;
        // A stored text is reformatted only for f up to 3: 12.34567 is first rounded to 12.3457
        // and with f = 2 shown as 12.35. If it cannot be read as a number, painting ends here.
        // From f = 4 on it is taken as it stands.
        if (!bemassung.masszahltext.isEmpty()) {
            text = bemassung.masszahltext;
            if (f <= 3) {
                double zahl = 0;
                if (!zahllesen(text, zahl))
                    throw Malabbruch{};
                text = QString::number(double(runden(zahl * 10000)) / 10000, 'f', f);
            }
        } else {
            // Formats above 4 are centimetre formats with f - 5 decimals, so 7 means two. The
            // reduced number is also written into massstatus, which is why the style has to be
            // loaded anew before each painting.
            if (f > 4) {
                f -= 5;
                st.nachkommastellen = static_cast<uint8_t>(f);
                global.einheitenfaktor = 0.1;
                global.einheit = 2;
            }
            // Turns pixels into the displayed unit: 200 pixels at zoom 0.25, unit factor 0.1 and
            // layer scale 10 give 50, held in v as 500000.
            const double faktor = zoom * global.einheitenfaktor * ebenenmassstab;
            const double l12 = d12 * faktor;
            int64_t v = runden(std::hypot(p4.x() - p3.x(), p4.y() - p3.y()) * faktor * 10000);
            // The distance of the measured points counts unless it exceeds the length of the
            // dimension line by more than about a thousandth. Measured 50 against a line of 49.97
            // stays 50; against a line of 40 the value becomes 40.
            if (0.999 * double(v) > l12 * 10000)
                v = runden(l12 * 10000);
            if (global.einheit >= 5 && st.dezimalenglisch != 1)
                text = laengeformatieren(v);
            else
                text = masszahlformatieren(v, f, st.keinenullen == 1);
        }
        dezimaltrennerangleichen(text);
        // Each sign is put in front of the previous ones, so the order of these steps is the
        // reverse of the reading order: a diameter with tilde and diameter sign reads Ø~12.5, and
        // the text before the value ends up leftmost.
        if (st.zeichentilde != 0)
            text.prepend(QLatin1Char('~'));
        if (typ == 6 && st.zeichenr == 1)
            text.prepend(QLatin1Char('R'));
        if (typ == 5 && st.zeichend == 1)
            text.prepend(QLatin1Char('D'));
        if (typ == 5 && st.zeichendurchmesser == 1)
            text.prepend(QChar(0x00D8));
        if (st.zeichenm != 0)
            text.prepend(QLatin1Char('M'));
        if (!st.vortext.isEmpty())
            text = st.vortext + QLatin1Char(' ') + text;
        return text;
    }

    // Draws a text when the font is tall enough to read, then makes the
    // brush solid in the colour again.
    void text(QPoint t, const QString &inhalt, bool zeichnen)
    {
        if (zeichnen)
            l.textausgeben(t.x(), t.y(), inhalt);
        // Needed even when nothing was drawn, because masstexthintergrund may have left the
        // background colour in the brush.
        l.pinselfarbesetzen(farbe);
    }

    // Paints the whole dimension. The derived members come first, since vorlinien, werttext and
    // hilfslinien read them. A Malabbruch from werttext leaves the method with only the lines of
    // vorlinien drawn.
    void malen()
    {
        const TMassstatus &st = massstatus;
        r1 = masspixel(p1), r2 = masspixel(p2), r3 = masspixel(p3), r4 = masspixel(p4);
        o1 = static_cast<float>(st.masslinienueberstand / zoom);
        o2 = static_cast<float>(st.hilfslinienueberstand / zoom);
        e = static_cast<float>(st.hilfslinienlaenge / zoom);
        s = static_cast<float>(st.begrenzungsgroesse / zoom);
        // Replaces the member itself before pen and brush are set, so the later steps that draw in
        // farbe use white too.
        if (bildaufbau.blinkphase == 1)
            farbe = 0xFFFFFF;
        w1 = massstiftpixel(stift);
        w2 = massstiftpixel(static_cast<int8_t>(st.hilfslinienstift));
        l.stiftfarbesetzen(farbe);
        l.pinselfarbesetzen(farbe);
        verborgen = st.masslinieausblenden == 1;
        // The position (0, 0) stands for "not placed by the user"; one coordinate other than 0 is
        // enough to count as placed.
        manuell = st.textx != 0 || st.texty != 0;
        d12 = std::hypot(p2.x() - p1.x(), p2.y() - p1.y());
        d = runden(d12);
        // Taken from the rounded ends, so the text is centred on the line as it is drawn.
        m = QPointF((r1.x() + r2.x()) / 2.0, (r1.y() + r2.y()) / 2.0);
        a12 = richtung(p1, p2);

        if (manuell)
            vorlinien();

        // Value text and the text after it.
        int f = 0;
        const QString wert = werttext(f);
        QString einheitteil;
        // Reads f after werttext has reduced it. With f = 4 the unit name is left out.
        if (st.einheitanzeigen == 1 && f != 4)
            einheitteil = QLatin1Char(' ') + global.einheitenname;
        // Holds at least one space even without unit and trailing text, hence the comparison with
        // a single space before it is drawn.
        const QString nach = einheitteil + QLatin1Char(' ') + st.nachtext;

        // Font and colour of the value.
        const int32_t h = massschrifthoehe(st.texthoehe, zoom);
        double t = a12;
        // Keeps texts from standing upside down: 180 becomes 360. At 270 the text turns to 450 and
        // reads upward, just as it does at 90, which is not turned.
        if (zwischen(a12, 91, 271))
            t += 180;
        const bool eigenfarbe = objektfarben.ausgegraut == 1 || (typ == 2 && st.darstellungsart == 1);
        Leinwandschrift vorher = masstextschrift(l, h, t, eigenfarbe ? farbe : masswertfarbe(farbe));
        // Measured only now, because the size depends on the font just selected.
        const QSize groesse = l.textgroesse(wert);
        const double tw = groesse.width(), th = groesse.height();
        const double ta = l.textbreite(nach);

        // Inside or beyond the end of the line.
        const bool pfeile = st.begrenzungsart == 0;
        // Without this style switch the text stays inside however short the line is. With d = 60
        // and s = 10, arrows send a text of 30 pixels or more outside, other terminators one of 45
        // or more.
        if (st.platzmangelrechts == 1)
            aussen = pfeile ? tw >= double(d) - 3.0 * s : tw >= double(d) - 1.5 * s;
        // b is the start of the text on the axis of the line. For a radius pointing left, t has
        // been turned round, so the distance is negative and includes tw: the text then ends s
        // pixels beyond P2. The other outside cases start beyond the end toward which the text
        // reads.
        QPointF b;
        if (!aussen)
            b = massversatz(m, -tw / 2, t);
        else if (typ == 6 && zwischen(a12, 90, 271))
            b = massversatz(m, -(double(d) / 2 + s + tw), t);
        else if (st.textlage == 1 && pfeile)
            b = massversatz(m, double(d) / 2 + 2.0 * s + 1.5 * w1, t);
        else if (st.textlage == 1)
            b = massversatz(m, double(d) / 2 + s + 1.5 * w1, t);
        else
            b = massversatz(m, double(d) / 2 + 1.5 * w1, t);
        // Moves the top-left corner off the axis. With th = 20, position 0 puts the top 22 pixels
        // above the line, so the text clears it by 2; position 1 centres the text on the line;
        // position 2 starts it 2 pixels below.
        QPointF tp = b;
        if (st.textlage == 0)
            tp = massversatz(b, 1.1 * th, t + 90);
        else if (st.textlage == 1)
            tp = massversatz(b, 0.5 * th, t + 90);
        else if (st.textlage == 2)
            tp = massversatz(b, -0.1 * th, t + 90);
        const QPoint tr = manuell ? QPoint(pixelrunden(st.textx), pixelrunden(st.texty)) : masspixel(tp);
        // A text of 3 pixels or less is not drawn, yet its measured width still shapes the rest of
        // the layout.
        text(tr, wert, h > 3);
        l.schriftsetzen(vorher);

        // Tolerances after the end of the value.
        double wt = 0;
        if (!st.toleranzoben.isEmpty() || !st.toleranzunten.isEmpty()) {
            const int32_t ht = massschrifthoehe(st.toleranzhoehe, zoom);
            vorher = masstextschrift(l, ht, t, masswertfarbe(farbe));
            const QString oben = massobertoleranz();
            const QString &unten = st.toleranzunten;
            const double tt = oben.isEmpty() ? 0.0 : double(l.textgroesse(oben).height());
            // The end of the value text, on the axis of the line or, for a placed text, at the
            // height of its top-left corner.
            const QPointF u = manuell ? massversatz(tr, tw, t) : aussen ? massversatz(b, tw, t)
                                                                          : massversatz(m, tw / 2, t);
            const double n = t + 90;
            if (!oben.isEmpty()) {
                QPointF q = u;
                // Raised when there is also a lower tolerance or the style does not forbid it. In
                // text position 0 with th = 20 and tt = 10 the upper text starts 21.5 pixels above
                // the line and the lower one 12.
                if (!unten.isEmpty() || st.toleranznichthochstellen == 0) {
                    if (manuell)
                        q = massversatz(u, 0.1 * tt, n);
                    else if (st.textlage == 0)
                        q = massversatz(u, 0.7 * th + 0.75 * tt, n);
                    else if (st.textlage == 1)
                        q = massversatz(u, 0.8 * tt, n);
                    else if (st.textlage == 2)
                        q = massversatz(u, -0.6 * th + 0.75 * tt, n);
                } else if (!manuell) {
                    // The same factors as for the value, so both texts have their tops at one
                    // height.
                    if (st.textlage == 0)
                        q = massversatz(u, 1.1 * th, n);
                    else if (st.textlage == 1)
                        q = massversatz(u, 0.5 * th, n);
                    else if (st.textlage == 2)
                        q = massversatz(u, -0.1 * th, n);
                }
                text(masspixel(q), oben, true);
                // text() has just set the brush to the line colour; the lower tolerance needs the
                // background set up again.
                masstexthintergrund(l);
                wt = l.textbreite(oben);
            }
            if (!unten.isEmpty()) {
                QPointF q = u;
                if (manuell)
                    q = massversatz(u, -0.5 * th, n);
                else if (st.textlage == 0)
                    q = massversatz(u, 0.6 * th, n);
                else if (st.textlage == 2)
                    q = massversatz(u, -0.7 * th, n);
                text(masspixel(q), unten, true);
                // The wider of the two tolerances decides where the trailing text begins and how
                // far the gap reaches.
                wt = std::max(wt, double(l.textbreite(unten)));
            }
            l.schriftsetzen(vorher);
            l.pinselfarbesetzen(farbe);
        }

        // The text after the value (unit name and the text behind).
        if (!nach.isEmpty() && nach != QLatin1String(" ")) {
            // Uses the plain display colour, so an edited value stands out from its unit and
            // trailing text.
            vorher = masstextschrift(l, h, t, farbe);
            text(masspixel(massversatz(tr, tw + wt, t)), nach, h > 3);
            l.schriftsetzen(vorher);
        }

        // Dimension line, with a gap for a text standing on it.
        const int8_t massstift = stift;
        // vorlinien leaves the extension line width behind, so the width is set again.
        l.stiftbreitesetzen(w1);
        if (st.textlage == 1 && !aussen && !manuell) {
            const double a2 = richtung(r1, r2);
            // For a line running leftward the ends are swapped and the direction turned, so that g
            // follows the text and g1 lies before it, g2 after it.
            const bool getauscht = zwischen(a2, 90, 271);
            const double g = getauscht ? double(a12) + 180 : double(a12);
            const QPoint nah = getauscht ? r2 : r1;
            const QPoint fern = getauscht ? r1 : r2;
            // Half a millimetre of the sheet as clearance on both sides. The gap is lopsided
            // because tolerances and trailing text follow the centred value: with tw = 40, ta =
            // 10, wt = 0 and zoom 0.25 it reaches 22 pixels before the middle and 32 after it.
            const double halbmm = 0.5 / zoom;
            const QPoint g1 = masspixel(massversatz(m, -(tw / 2 + halbmm), g));
            const QPoint g2 = masspixel(massversatz(m, tw / 2 + halbmm + ta + wt, g));
            if (!verborgen) {
                massstillinie(l, nah, g1, massstift, farbe);
                massstillinie(l, fern, g2, massstift, farbe);
            }
        } else if (!(aussen && typ == 6)) {
            // Skipped for a radius with its text outside, which gets only the short piece beyond
            // P2 further down.
            l.bewegezu(r1.x(), r1.y());
            if (!verborgen)
                massstillinie(l, r1, r2, massstift, farbe);
        }

        // Overshoots and terminators.
        const double a = richtung(r1, r2);
        double r = a;
        // Arrows set from outside need a piece of line to stand on, twice their size, whatever
        // overshoot the style gives.
        if (aussen && pfeile)
            o1 = 2 * s;
        // An overshoot of -1 or less switches these lines off and leaves the terminators at the
        // direction a; from 0 on they are turned by 180.
        if ((st.masslinienueberstand > -1 && typ != 6) || (aussen && typ == 6)) {
            r = a + 180;
            if (typ != 6) {
                const QPoint q1 = masspixel(massversatz(r1, o1, a + 180));
                l.bewegezu(q1.x(), q1.y());
                if (!verborgen)
                    massstillinie(l, q1, r1, massstift, farbe);
                const QPoint q2 = masspixel(massversatz(r2, o1, a));
                l.bewegezu(q2.x(), q2.y());
                if (!verborgen)
                    massstillinie(l, q2, r2, massstift, farbe);
            } else {
                // The outside radius line runs from two terminator sizes beyond P2 back to P2.
                const QPoint q = masspixel(massversatz(r2, 2.0 * s, a));
                l.bewegezu(q.x(), q.y());
                if (!verborgen)
                    massstillinie(l, q, r2, massstift, farbe);
            }
        }
        // Must follow the last piece of dimension line, since it changes the pen.
        massbegrenzungsstift(l, farbe);
        if (aussen && pfeile)
            r += 180;
        if (typ != 6) {
            // Hiding the dimension line also hides its terminators; the single one of a radius, at
            // P2, is drawn regardless.
            if (!verborgen) {
                massbegrenzungzeichnen(l, st.begrenzungsart, r1.x(), r1.y(), static_cast<float>(r + 180), s,
                                       st.begrenzunggefuellt);
                massbegrenzungzeichnen(l, st.begrenzungsart, r2.x(), r2.y(), static_cast<float>(r), s,
                                       st.begrenzunggefuellt);
            }
            // Undoes the width or colour that massbegrenzungsstift gave the pen.
            l.stiftbreitesetzen(w2);
            l.stiftfarbesetzen(farbe);
            hilfslinien();
        } else {
            massbegrenzungzeichnen(l, st.begrenzungsart, r2.x(), r2.y(), static_cast<float>(aussen ? r : r + 180),
                                   s, st.begrenzunggefuellt);
        }
    }
};

} // namespace

void streckenbemassungzeichnen(Leinwand &leinwand, uint8_t typ, double x1, double y1, double x2, double y2,
                               double x3, double y3, double x4, double y4, int16_t stift, uint32_t farbe,
                               double ebenenmassstab, double zoom)
{
    // Written as a negation so that a zoom that is not a number is turned away as well; malen
    // divides by it.
    if (typ > 6 || !(zoom > 0))
        return;
    // Created outside the try block, so unit and factor are put back after a normal end and after
    // a Malabbruch alike.
    const Einheitsicherung sicherung;
    Strecke strecke{leinwand, typ, {x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, {}, {}, {}, {}, stift, farbe,
                    ebenenmassstab, zoom};
    try {
        strecke.malen();
    } catch (const Malabbruch &) {
        // What is drawn stays; nothing is reported.
    }
}

// Where a dimension's value text lies and how far a dimension reaches: the
// text box for the picks, and the points by which the selection box grows for
// distance, radius and diameter dimensions, height marks and angle dimensions
// with symbol. Everything is computed from the dimension that
// bemassungberechnen has just loaded (massstatus, bemassung.masszahltext).
//
// Apart from the height-mark extents, the work is done in whole pixels of the
// current zoom (c / zoomfaktor rounded, no origin subtracted) and every result
// point is such a pixel point multiplied back by zoomfaktor.
#include "kernel/bemassung/masstextrahmen.h"

#include <QSize>
#include <QString>
#include <algorithm>
#include <cmath>

#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/bemassung/laengeformat.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "platform/schriftmass.h"
#include "platform/zahlen.h"
#include "geometrie/winkel.h"

namespace {

const QChar plusminus(0x00B1);

// A value as a whole pixel (halves to even; held inside the integer range).
double pixel(double wert)
{
    return static_cast<double>(pixelrunden(wert));
}

// A length times 10000 as a 64-bit integer; values beyond its range are held
// at its ends, not-a-number gives 0.
int64_t zehntausendstel(double wert)
{
    const double n = 10000.0 * wert;
    if (!(n == n))
        return 0;
    if (n >= 9.0e18)
        return static_cast<int64_t>(9.0e18);
    if (n <= -9.0e18)
        return static_cast<int64_t>(-9.0e18);
    return runden(n);
}

// Ten-thousandths rounded to a format of 0 to 3 decimals; other formats keep
// all four decimals.
double aufformatrunden(int64_t n, uint8_t format)
{
    switch (format) {
    case 0:
        return static_cast<double>(runden(static_cast<double>(n) / 10000.0));
    case 1:
        return static_cast<double>(runden(static_cast<double>(n) / 1000.0)) / 10.0;
    case 2:
        return static_cast<double>(runden(static_cast<double>(n) / 100.0)) / 100.0;
    case 3:
        return static_cast<double>(runden(static_cast<double>(n) / 10.0)) / 1000.0;
    default:
        return static_cast<double>(n) / 10000.0;
    }
}

// Ten-thousandths rounded to 0 to 3 decimals and written with exactly that
// many decimals and the given separator.
QString festformat(int64_t n, uint8_t format, QChar trenner)
{
    static const int64_t teiler[4] = {10000, 1000, 100, 10};
    static const uint64_t stellen[4] = {1, 10, 100, 1000};
    const int64_t m = runden(static_cast<double>(n) / static_cast<double>(teiler[format]));
    const uint64_t betrag = m < 0 ? uint64_t(0) - static_cast<uint64_t>(m) : static_cast<uint64_t>(m);
    QString text = m < 0 ? QStringLiteral("-") : QString();
    text += QString::number(betrag / stellen[format]);
    if (format > 0)
        text += trenner + QString::number(betrag % stellen[format]).rightJustified(format, QLatin1Char('0'));
    return text;
}

// The measured length n (ten-thousandths of the unit) as the value text of
// types 0 to 11: decimals for metric units and decimal imperial display, the
// imperial form otherwise.
QString laengentext(int64_t n)
{
    if (global.einheit < 5 || massstatus.dezimalenglisch == 1)
        return zahlzutext(aufformatrunden(n, massstatus.nachkommastellen));
    return laengeformatieren(n);
}

// Width and cell height of a text in the dimension font: the loaded face,
// the given cell height in pixels and escapement, neither bold nor italic.
QSize textmessen(const QString &text, int32_t hoehe, int32_t neigung)
{
    Leinwandschrift schrift;
    schrift.name = massstatus.schriftart;
    schrift.hoehe = hoehe;
    schrift.breite = 0;
    schrift.neigung = neigung;
    schrift.ausrichtung = neigung;
    schrift.gewicht = 400;
    schrift.kursiv = false;
    schrift.unterstrichen = false;
    schrift.durchgestrichen = false;
    return schriftmass().textgroesse(schrift, text);
}

// Cell height of the dimension font at a zoom (1 for drawing units).
int32_t schrifthoehe(double zoom)
{
    return std::max<int32_t>(1, pixelrunden(1.38 * static_cast<double>(massstatus.texthoehe) / zoom));
}

bool zoomgueltig()
{
    return global.zoomfaktor > 0.0 && std::isfinite(global.zoomfaktor);
}

// The screen direction of an angle in degrees (y downward): (cos d, -sin d).
void richtung(double grad, double &x, double &y)
{
    x = kosinusberechnen(static_cast<float>(grad));
    y = -sinusberechnen(static_cast<float>(grad));
}

// The value text of types 0 to 11. The characters in front come in the order
// of the pick box (tilde first, then R, D, Ø, M, each put before the rest) or
// in the order of the extents (R, D, Ø, M, tilde); the pick box also adds the
// texts before and after.
QString werttext(uint8_t typ, double x1, double y1, double x2, double y2, bool fuerrahmen)
{
    if (!bemassung.masszahltext.isEmpty())
        return bemassung.masszahltext;
    const double laenge = std::hypot(x2 - x1, y2 - y1) * global.einheitenfaktor * global.massstab;
    QString text = laengentext(zehntausendstel(laenge));
    const TMassstatus &m = massstatus;
    if (fuerrahmen) {
        if (m.zeichentilde != 0)
            text.prepend(QLatin1Char('~'));
        if ((typ == 6 || typ == 9) && m.zeichenr == 1)
            text.prepend(QLatin1Char('R'));
        if ((typ == 5 || typ == 8) && m.zeichend == 1)
            text.prepend(QLatin1Char('D'));
        if ((typ == 5 || typ == 8) && m.zeichendurchmesser == 1)
            text.prepend(QChar(0x00D8));
        if (m.zeichenm != 0)
            text.prepend(QLatin1Char('M'));
        text = m.vortext + QLatin1Char(' ') + text;
        if (m.einheitanzeigen == 1 && m.nachkommastellen != 4)
            text += QLatin1Char(' ') + global.einheitenname;
        text += QLatin1Char(' ') + m.nachtext;
    } else {
        if (typ == 6 && m.zeichenr == 1)
            text.prepend(QLatin1Char('R'));
        if (typ == 5 && m.zeichend == 1)
            text.prepend(QLatin1Char('D'));
        if (typ == 5 && m.zeichendurchmesser == 1)
            text.prepend(QChar(0x00D8));
        if (m.zeichenm == 1)
            text.prepend(QLatin1Char('M'));
        if (m.zeichentilde != 0)
            text.prepend(QLatin1Char('~'));
        if (m.einheitanzeigen == 1)
            text += QLatin1Char(' ') + global.einheitenname;
    }
    return text;
}

// The text box of types 0 to 11 in pixels, with what the extents need beside it.
struct Textlage
{
    double p1x, p1y, p2x, p2y; // P1, P2 as whole pixels
    double ux0, uy0;           // direction P1 -> P2 before the turn
    double t;                  // terminator size in pixels
    bool daneben;              // placed beside the line for lack of room
    double kx[4], ky[4];       // corners K1..K4, whole pixels
};

void textlageberechnen(uint8_t typ, double x1, double y1, double x2, double y2, const QString &text,
                       bool ganzegrade, Textlage &l)
{
    const TMassstatus &m = massstatus;
    const double z = global.zoomfaktor;
    l.p1x = pixel(x1 / z), l.p1y = pixel(y1 / z);
    l.p2x = pixel(x2 / z), l.p2y = pixel(y2 / z);

    float winkel = 0.0f;
    richtungswinkelberechnen(x1, y1, x2, y2, winkel);
    double a = winkel;
    if (ganzegrade)
        a = std::trunc(a);
    richtung(a, l.ux0, l.uy0);
    // Turned by 180 degrees so that the text never reads upside down.
    const bool gedreht = a > 90.0 && a < 271.0;
    if (gedreht)
        a += 180.0;
    const double e = a + 90.0;
    const double ux = sinusberechnen(static_cast<float>(e)), uy = kosinusberechnen(static_cast<float>(e));
    const double nx = sinusberechnen(static_cast<float>(e - 90.0)),
                 ny = kosinusberechnen(static_cast<float>(e - 90.0));

    const QSize groesse = textmessen(text + m.toleranzoben, schrifthoehe(z), pixelrunden(10.0 * a));
    const double w = groesse.width(), h = groesse.height();

    const double mx = (l.p1x + l.p2x) / 2.0, my = (l.p1y + l.p2y) / 2.0;
    const double d = static_cast<double>(runden(std::hypot(l.p2x - l.p1x, l.p2y - l.p1y)));
    l.t = static_cast<double>(m.begrenzungsgroesse) / z;
    const double t = l.t;

    double abstand = -w / 2.0; // along u from the middle
    l.daneben = m.platzmangelrechts == 1 && (m.begrenzungsart == 0 ? w >= d - 3.0 * t : w >= d - 1.5 * t);
    if (l.daneben) {
        if (typ == 6 && gedreht)
            abstand = -(d + 2.0 * t + 2.0 * w) / 2.0;
        else if (m.textlage == 1)
            abstand = m.begrenzungsart == 0 ? (d + 4.0 * t + 3.0) / 2.0 : (d + 2.0 * t + 3.0) / 2.0;
        else
            abstand = (d + 3.0) / 2.0;
    }
    double ax = mx + abstand * ux, ay = my + abstand * uy;
    if (m.textlage == 0)
        ax -= 1.1 * h * nx, ay -= 1.1 * h * ny;
    else if (m.textlage == 1)
        ax -= 0.5 * h * nx, ay -= 0.5 * h * ny;
    else if (m.textlage == 2)
        ax += 0.1 * h * nx, ay += 0.1 * h * ny;
    ax = pixel(ax), ay = pixel(ay);
    if (m.textx != 0.0 || m.texty != 0.0) {
        ax = pixel((speicher.ursprungx + m.textx) / z);
        ay = pixel((speicher.ursprungy + m.texty) / z);
    }
    bemassung.masstextpunktx = ax * z;
    bemassung.masstextpunkty = ay * z;

    l.kx[0] = ax, l.ky[0] = ay;
    l.kx[1] = pixel(ax + 1.1 * w * ux), l.ky[1] = pixel(ay + 1.1 * w * uy);
    l.kx[2] = pixel(ax + 1.1 * w * ux + 1.1 * h * nx), l.ky[2] = pixel(ay + 1.1 * w * uy + 1.1 * h * ny);
    l.kx[3] = pixel(ax + 1.1 * h * nx), l.ky[3] = pixel(ay + 1.1 * h * ny);
}

// The number of a height mark with its sign, and the format it is written
// in. A typed value loses everything up to its first "-" and its first "+"
// and is written again with the format's decimals ("." as separator; format
// 4 keeps it as it is, a text that is no number stays as it is too). A
// measured value with a format above 4 is written in the metric form with the
// format reduced by 5: only for this text, the loaded state and the drawing's
// unit of measure stay untouched. With 'kurz' (no trailing zeros) numbers are
// written in the shortest form.
QString kotenwert(double x1, double y1, double x2, double y2, bool kurz, uint8_t &format)
{
    format = massstatus.nachkommastellen;
    const bool getippt = !bemassung.masszahltext.isEmpty();
    QString zahl;
    if (getippt) {
        zahl = bemassung.masszahltext;
        qsizetype i = zahl.indexOf(QLatin1Char('-'));
        if (i >= 0)
            zahl = zahl.mid(i + 1);
        i = zahl.indexOf(QLatin1Char('+'));
        if (i >= 0)
            zahl = zahl.mid(i + 1);
        if (format != 4) {
            double wert = 0.0;
            bool gelesen = true;
            try {
                wert = dezimaltextlesen(zahl);
            } catch (const Konvertierungsfehler &) {
                gelesen = false;
            }
            if (gelesen && std::isfinite(wert)) {
                const int stellen = std::min<int>(format, 15);
                if (kurz) {
                    const double faktor = std::pow(10.0, stellen);
                    zahl = std::fabs(wert * faktor) < 1.0e15
                               ? zahlzutext(static_cast<double>(runden(wert * faktor)) / faktor)
                               : zahlzutext(wert);
                } else {
                    zahl = zahlzutextfest(wert, stellen);
                    zahl.replace(dezimaltrenner(), QLatin1Char('.'));
                }
            }
        }
    } else {
        uint8_t einheit = global.einheit;
        if (format > 4) {
            format = static_cast<uint8_t>(format - 5);
            einheit = 2;
        }
        const double hoehe = std::hypot(x2 - x1, y2 - y1) * global.einheitenfaktor * global.massstab;
        const int64_t n = zehntausendstel(hoehe);
        if (einheit < 5 || massstatus.dezimalenglisch == 1) {
            if (format <= 3 && !kurz)
                zahl = festformat(n, format, dezimaltrenner());
            else
                zahl = zahlzutext(aufformatrunden(n, format));
        } else {
            zahl = laengeformatieren(n);
        }
    }
    if (y2 > y1)
        return QLatin1Char('-') + zahl;
    if (y2 < y1)
        return QLatin1Char('+') + zahl;
    if (!getippt)
        return plusminus + QStringLiteral("0.00");
    switch (format) {
    case 0:
        return plusminus + QStringLiteral("0");
    case 1:
        return plusminus + QStringLiteral("0.0");
    case 3:
        return plusminus + QStringLiteral("0.000");
    default:
        return plusminus + QStringLiteral("0.00");
    }
}

// The symbol of a height mark: F, the foot of P4 on the level of P3, and the
// triangle's base corners C1, C2 (towards P4) for the symbol size s.
struct Kotensymbol
{
    double fx, fy, c1x, c1y, c2x, c2y;
    bool unten; // P4 lies below the level
};

Kotensymbol kotensymbol(double x3, double y3, double x4, double y4, double s)
{
    Kotensymbol k;
    Punkt f;
    lotfusspunktberechnen({x3, y3}, {x3 + 1.0, y3}, {x4, y4}, f);
    k.fx = f.x;
    k.fy = f.y;
    k.unten = y4 > y3;
    const double d = k.unten ? 270.0 : 90.0;
    double cx, cy;
    richtung(d, cx, cy);
    const double gx = k.fx + s * std::sqrt(3.0) / 2.0 * cx, gy = k.fy + s * std::sqrt(3.0) / 2.0 * cy;
    richtung(d + 90.0, cx, cy);
    k.c1x = gx + s / 2.0 * cx, k.c1y = gy + s / 2.0 * cy;
    richtung(d - 90.0, cx, cy);
    k.c2x = gx + s / 2.0 * cx, k.c2y = gy + s / 2.0 * cy;
    return k;
}

void hoehenkotenrahmen(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    const TMassstatus &m = massstatus;
    const double z = global.zoomfaktor;
    uint8_t format = 0;
    QString text = kotenwert(x1, y1, x2, y2, false, format);
    if (m.zeichentilde != 0)
        text.prepend(QLatin1Char('~'));
    if (m.zeichenm != 0)
        text.prepend(QLatin1Char('M'));
    text = m.vortext + QLatin1Char(' ') + text;
    if (m.einheitanzeigen == 1 && format != 4)
        text += QLatin1Char(' ') + global.einheitenname;
    text += QLatin1Char(' ') + m.nachtext;

    const QSize groesse = textmessen(text, schrifthoehe(z), 0);
    const double w = groesse.width(), h = groesse.height();
    const Kotensymbol k =
        kotensymbol(pixel(x3 / z), pixel(y3 / z), pixel(x4 / z), pixel(y4 / z), m.kotengroesse / z);
    double ax, ay;
    if (k.unten)
        ax = k.c2x, ay = k.c2y + 0.1 * h;
    else
        ax = k.c1x, ay = k.c1y - 1.1 * h;
    ax = pixel(ax), ay = pixel(ay);
    if (m.textx != 0.0 || m.texty != 0.0) {
        ax = pixel((speicher.ursprungx + m.textx) / z);
        ay = pixel((speicher.ursprungy + m.texty) / z);
    }
    const double kx[5] = {ax, pixel(ax + 1.1 * w), pixel(ax + 1.1 * w), ax, ax};
    const double ky[5] = {ay, ay, pixel(ay + 1.1 * h), pixel(ay + 1.1 * h), ay};
    for (int i = 0; i < 5; ++i) {
        speicher.punktex[i + 1] = kx[i] * z;
        speicher.punktey[i + 1] = ky[i] * z;
    }
}

} // namespace

void masstextrahmenberechnen(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4)
{
    if (!zoomgueltig()) {
        for (int i = 1; i <= 5; ++i)
            speicher.punktex[i] = x1, speicher.punktey[i] = y1;
        return;
    }
    if (typ == 12 || typ == 13) {
        hoehenkotenrahmen(x1, y1, x2, y2, x3, y3, x4, y4);
        return;
    }
    Textlage l;
    textlageberechnen(typ, x1, y1, x2, y2, werttext(typ, x1, y1, x2, y2, true), true, l);
    const double z = global.zoomfaktor;
    for (int i = 0; i < 5; ++i) {
        speicher.punktex[i + 1] = l.kx[i % 4] * z;
        speicher.punktey[i + 1] = l.ky[i % 4] * z;
    }
}

void bemassungsgrenzpunkte(Grenzpunktziel ziel, uint8_t typ, double x1, double y1, double x2, double y2,
                           double x3, double y3, double x4, double y4)
{
    if (!zoomgueltig())
        return;
    const TMassstatus &m = massstatus;
    const double z = global.zoomfaktor;
    auto punkt = [&](double px, double py) { ziel(pixel(px) * z, pixel(py) * z); };

    Textlage l;
    textlageberechnen(typ, x1, y1, x2, y2, werttext(typ, x1, y1, x2, y2, false), false, l);
    for (int i = 0; i < 4; ++i)
        ziel(l.kx[i] * z, l.ky[i] * z);

    if (typ == 6) {
        ziel(x1, y1);
        ziel(x2, y2);
    }
    const double o = static_cast<double>(m.masslinienueberstand) / z;
    if (m.masslinienueberstand > 0 && typ != 6) {
        punkt(l.p1x - o * l.ux0, l.p1y - o * l.uy0);
        punkt(l.p2x + o * l.ux0, l.p2y + o * l.uy0);
    }
    if (typ == 6 && l.daneben) {
        punkt(l.p2x + 2.0 * l.t * l.ux0, l.p2y + 2.0 * l.t * l.uy0);
        ziel(l.kx[0] * z, l.ky[0] * z);
    }
    // Extension lines: from the dimension line's end towards the measured
    // point, with their overshoot beyond the dimension line.
    const double ueberstand = static_cast<double>(m.hilfslinienueberstand) / z;
    const double laenge = static_cast<double>(m.hilfslinienlaenge) / z;
    auto hilfslinie = [&](double ax, double ay, double bx, double by) {
        if (ax == bx && ay == by)
            return;
        const double d = std::hypot(bx - ax, by - ay);
        const double vx = (bx - ax) / d, vy = (by - ay) / d;
        punkt(ax - ueberstand * vx, ay - ueberstand * vy);
        punkt(ax + laenge * vx, ay + laenge * vy);
    };
    hilfslinie(l.p1x, l.p1y, pixel(x3 / z), pixel(y3 / z));
    hilfslinie(l.p2x, l.p2y, pixel(x4 / z), pixel(y4 / z));
}

void bemassungsgrenzenermitteln(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4)
{
    bemassungsgrenzpunkte(grenzenerweitern, typ, x1, y1, x2, y2, x3, y3, x4, y4);
}

void kotengrenzpunkte(Grenzpunktziel ziel, double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4)
{
    TMassstatus &m = massstatus;
    auto punkt = [&](double px, double py) { ziel(pixel(px), pixel(py)); };

    uint8_t format = 0;
    QString text = kotenwert(x1, y1, x2, y2, m.keinenullen == 1, format);
    // The number gets the program's decimal separator.
    const QChar trenner = dezimaltrenner();
    if (trenner == QLatin1Char(','))
        text.replace(QLatin1Char('.'), trenner);
    else if (trenner == QLatin1Char('.'))
        text.replace(QLatin1Char(','), trenner);
    if (!m.vortext.isEmpty())
        text = m.vortext + QLatin1Char(' ') + text;

    const QSize groesse = textmessen(text, schrifthoehe(1.0), 0);
    const double w = groesse.width(), h = groesse.height();

    punkt(x3, y3);
    if (m.darstellungsart == 1)
        m.kotengroesse = m.kotengroesse / 3.0 * 2.0;
    const Kotensymbol k = kotensymbol(x3, y3, x4, y4, m.kotengroesse);
    if (m.darstellungsart == 1) {
        const double r = 1.5 * m.kotengroesse;
        punkt(k.fx - r, k.fy);
        punkt(k.fx + r, k.fy);
        punkt(k.fx, k.fy - r);
        punkt(k.fx, k.fy + r);
    } else {
        punkt(k.fx, k.fy);
        punkt(k.c1x, k.c1y);
        punkt(k.c2x, k.c2y);
    }
    double ax, ay;
    if (k.unten)
        ax = k.c2x, ay = k.c2y + 1.1 * h;
    else
        ax = k.c1x, ay = k.c1y - 1.1 * h;
    if (m.textx != 0.0 || m.texty != 0.0) {
        ax = speicher.ursprungx + m.textx;
        ay = speicher.ursprungy + m.texty;
    }
    punkt(ax, ay);
    punkt(ax + w, ay);
}

void kotengrenzenermitteln(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4)
{
    kotengrenzpunkte(grenzenerweitern, x1, y1, x2, y2, x3, y3, x4, y4);
}

void winkelmassgrenzpunkte(Grenzpunktziel ziel, uint8_t, double x1, double y1, double x2, double y2, double x3,
                           double y3, double x4, double)
{
    if (!zoomgueltig())
        return;
    const TMassstatus &m = massstatus;
    const double z = global.zoomfaktor;
    auto punkt = [&](double px, double py) { ziel(pixel(px) * z, pixel(py) * z); };

    // Centre: the stored text position; radius: the symbol size in x4.
    const double zx = pixel((speicher.ursprungx + m.textx) / z);
    const double zy = pixel((speicher.ursprungy + m.texty) / z);
    const double r = pixel(x4 / z);

    float winkel = 0.0f;
    richtungswinkelberechnen(x1, y1, x2, y2, winkel);
    double alpha = winkel;
    richtungswinkelberechnen(x1, y1, x3, y3, winkel);
    double beta = winkel;
    if (std::fabs(beta - alpha) > 180.0 && beta < alpha)
        beta += 360.0;

    double cx, cy;
    punkt(zx, zy);
    richtung(alpha, cx, cy);
    punkt(zx + r * cx, zy + r * cy);
    richtung(beta, cx, cy);
    punkt(zx + r * cx, zy + r * cy);

    // The arc, sampled at every whole degree (at most one turn).
    double bogenende = beta;
    while (bogenende < alpha)
        bogenende += 360.0;
    const int64_t von = runden(alpha), bis = std::min<int64_t>(runden(bogenende), von + 720);
    for (int64_t k = von; k <= bis; ++k) {
        richtung(static_cast<double>(k), cx, cy);
        punkt(zx + r * cx, zy + r * cy);
    }

    QString text = bemassung.masszahltext;
    if (text.isEmpty()) {
        const int64_t n = zehntausendstel(std::fabs(beta - alpha));
        text = QLatin1Char(' ') + zahlzutext(aufformatrunden(n, m.nachkommastellen)) + QLatin1Char(' ');
        if (m.gradzeichen == 1)
            text += QChar(0x00BA);
        if (m.zeichentilde != 0)
            text.prepend(QLatin1Char('~'));
    }

    // Kept horizontal when the second leg lies horizontal and the user asks for it.
    if ((beta == 0.0 || beta == 180.0 || beta == 360.0) && alpha != 0.0 && alpha != 180.0 &&
        massvorgaben.masszahlwaagerecht == 1)
        std::swap(alpha, beta);
    const bool gewendet = alpha >= 90.0 && alpha <= 270.0;
    const int32_t neigung = pixelrunden(10.0 * (gewendet ? alpha + 180.0 : alpha));

    const QSize groesse = textmessen(text, schrifthoehe(z), neigung);
    const double w = groesse.width(), h = groesse.height();

    richtung(alpha, cx, cy);
    const double abstand = static_cast<double>(runden(0.6 * r));
    double ax = zx + abstand * cx, ay = zy + abstand * cy;
    if (gewendet) {
        if (alpha > beta) {
            double qx, qy;
            richtung(alpha - 90.0, qx, qy);
            ax += h * qx, ay += h * qy;
        }
        ax += w * cx, ay += w * cy;
    } else if (beta > alpha) {
        double qx, qy;
        richtung(alpha + 90.0, qx, qy);
        ax += h * qx, ay += h * qy;
    }

    const double e = neigung / 10.0 + 90.0;
    const double ux = sinusberechnen(static_cast<float>(e)), uy = kosinusberechnen(static_cast<float>(e));
    const double nx = sinusberechnen(static_cast<float>(e - 90.0)),
                 ny = kosinusberechnen(static_cast<float>(e - 90.0));
    punkt(ax, ay);
    punkt(ax + 1.1 * w * ux, ay + 1.1 * w * uy);
    punkt(ax + 1.1 * w * ux + 1.1 * h * nx, ay + 1.1 * w * uy + 1.1 * h * ny);
    punkt(ax + 1.1 * h * nx, ay + 1.1 * h * ny);
}

void winkelmassgrenzenermitteln(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4)
{
    winkelmassgrenzpunkte(grenzenerweitern, typ, x1, y1, x2, y2, x3, y3, x4, y4);
}

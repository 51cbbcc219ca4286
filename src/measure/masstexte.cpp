/*
 * Builds the label texts of measured lengths, angles and arcs from massvorgaben, and reads a
 * finished dimension back as a number. A measured value is scaled, turned into a whole count of
 * ten-thousandths and passed to massfigurtext; the callers then put signs in front and a unit or
 * degree sign behind. In masswertlesen, bemassungberechnen must run first, because decimals,
 * edited figure and tolerance are read afterwards from massstatus and bemassung.
 */
#include "measure/masstexte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometrie/schnitt.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "platform/leihgabe.h"
#include "platform/leinwand.h"
#include "platform/schriftmass.h"
#include "platform/zahlen.h"

namespace {

// Rounding to the nearest integer with halves to the even neighbour.
int64_t gerade(long double v) { return static_cast<int64_t>(std::nearbyint(v)); }

QString zeichenvor(const QString &zeichen, uint8_t an, const QString &text)
{
    return an ? zeichen + text : text;
}

} // namespace

QString massfigurtext(int64_t f, bool nurdezimal)
{
    const TMassvorgaben &v = massvorgaben;
    if (!nurdezimal && global.einheit >= 5 && v.massdezimalenglisch != 1) {
        // The imperial formatter reads its fineness from the loaded dimension.
        const Leihgabe fein(massstatus.nachkommastellen, v.massnachkommastellen);
        return laengeformatieren(f);
    }
    const int d = v.massnachkommastellen;
    // Rounds in whole steps of the last decimal: 12.3456 arrives as 123456, with d = 2 becomes
    // 1234.56, then 1235, then 123500, which prints as 12.35. A half goes to the even neighbour,
    // so 12.345 gives 12.34. The architectural setting 4 is not rounded here.
    if (d <= 3) {
        const long double p = std::pow(10.0L, d);
        f = gerade(static_cast<long double>(gerade(static_cast<long double>(f) * p / 10000.0L)) / p * 10000.0L);
    }
    return zahlzutext(static_cast<double>(f) / 10000.0);
}

void masslaengentextbilden(uint8_t typ, QString &text, double x1, double y1, double x2, double y2)
{
    const TMassvorgaben &v = massvorgaben;
    const long double l =
        std::hypot(static_cast<long double>(x2) - x1, static_cast<long double>(y2) - y1) * global.einheitenfaktor *
        global.massstab;
    text = massfigurtext(gerade(l * 10000.0L));
    const bool radius = typ == 6 || typ == 8, durchmesser = typ == 5 || typ == 9;
    // Signs go in front one by one, so a later call stands further left: a diameter of 12 with D,
    // M and ~ switched on grows from D12 to MD12 to ~MD12.
    text = zeichenvor(QStringLiteral("R"), radius && v.massradiuszeichen == 1, text);
    text = zeichenvor(QStringLiteral("D"), durchmesser && v.massdurchmesserzeichen == 1, text);
    text = zeichenvor(QStringLiteral("\u00D8"), durchmesser && v.massdurchmessersymbol == 1, text);
    text = zeichenvor(QStringLiteral("M"), v.massmzeichen == 1, text);
    text = zeichenvor(QStringLiteral("~"), v.masstildezeichen != 0, text);
    if (v.masseinheitanzeigen == 1)
        text += QLatin1Char(' ') + global.einheitenname;
}

void winkeltextbilden(uint8_t, QString &text, double cx, double cy, double ax, double ay, double bx, double by,
                      Masswinkel &winkel)
{
    const TMassvorgaben &v = massvorgaben;
    richtungswinkelberechnen(cx, cy, ax, ay, winkel.startwinkel);
    richtungswinkelberechnen(cx, cy, bx, by, winkel.endwinkel);
    // Keeps the sweep positive across 0°: from 350° to 10° the end becomes 370°, the sweep 20° and
    // the middle 360°, which is not brought back below 360.
    if (winkel.endwinkel < winkel.startwinkel)
        winkel.endwinkel += 360.0f;
    const int64_t f =
        gerade((static_cast<long double>(winkel.endwinkel) - static_cast<long double>(winkel.startwinkel)) * 10000.0L);
    winkel.drittwinkel = (winkel.startwinkel + winkel.endwinkel) / 2.0f;
    text = massfigurtext(f, true);
    if (v.massgradzeichen == 1)
        text += QStringLiteral("\u00BA");
    text = zeichenvor(QStringLiteral("~"), v.masstildezeichen != 0, text);
}

bool bogenlaengentextbilden(uint8_t, QString &text, double x1, double y1, double x2, double y2, double x3,
                            double y3, double x4, double y4, Massbogen &bogen)
{
    const TMassvorgaben &v = massvorgaben;
    text.clear();
    Punkt mitte;
    const bool gefunden = schnittpunktberechnen({x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, mitte);
    bogen.mittex = mitte.x;
    bogen.mittey = mitte.y;
    if (!gefunden)
        return false;
    float start = 0.0f, ende = 0.0f;
    richtungswinkelberechnen(bogen.mittex, bogen.mittey, x1, y1, start);
    richtungswinkelberechnen(bogen.mittex, bogen.mittey, x3, y3, ende);
    if (ende < start)
        ende += 360.0f;
    bogen.radius = std::hypot(x1 - bogen.mittex, y1 - bogen.mittey);
    // The full circumference is rounded before the share of the circle is taken: radius 10 gives
    // 628319, a sweep of 90° then 157079.75, and at factor and scale 1 the value 157080, or
    // 15.708.
    const long double k = static_cast<long double>(gerade(2.0L * std::numbers::pi_v<long double> * bogen.radius * 10000.0L));
    const int64_t f = gerade((static_cast<long double>(ende) - static_cast<long double>(start)) * k / 360.0L *
                             global.einheitenfaktor * global.massstab);
    text = massfigurtext(f);
    if (v.masseinheitanzeigen == 1)
        text += global.einheitenname;
    text = zeichenvor(QStringLiteral("~"), v.masstildezeichen != 0, text);
    return true;
}

bool masswertlesen(int32_t eintrag, double &wert)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    // Outside the range of dimension types, so an entry for which bemassungberechnen sets no type
    // is refused below.
    constexpr uint8_t keinmass = 255;
    uint8_t typ = keinmass;
    bemassungberechnen(eintrag, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, typ);
    if (typ == keinmass || typ == 10 || typ >= 12)
        return false;
    const uint8_t planteil = planteillesen(eintrag);
    // The range test comes first because it guards the array index. A number out of range or a
    // scale of 0 falls back to the drawing scale.
    const double s = planteil >= 1 && planteil <= planteilmaximum && global.planteilmassstab[planteil] != 0.0
                         ? global.planteilmassstab[planteil]
                         : global.massstab;
    double g = 0;
    if (typ <= 6) {
        g = std::hypot(x4 - x3, y4 - y3);
    } else if (typ <= 9) {
        g = std::hypot(x2 - x1, y2 - y1);
    } else {
        // Arc length about the crossing of the two lines; lines that do not
        // cross take the middle of P1 and P3.
        Punkt c;
        float start = 0, ende = 0;
        bogenlaengenbogen(x1, y1, x2, y2, x3, y3, x4, y4, c, start, ende);
        double bogen = double(ende) - double(start);
        if (ende < start)
            bogen += 360.0;
        g = 2.0 * std::numbers::pi * std::hypot(x1 - c.x, y1 - c.y) * bogen / 360.0;
    }
    const uint8_t d = massstatus.nachkommastellen;
    const QString text = bemassung.masszahltext;
    if (!text.isEmpty()) {
        double v = 0;
        if (!zahllesen(text, v))
            return false;
        if (d == 4) {
            // The architectural figure is metres, below one metre whole centimetres.
            const double meter = typ == 11 ? g * global.einheitenfaktor * s : g / 1000.0 * s;
            // Tells centimetres from metres: 0.88 m shown as 88 gives 50 × 0.88 = 44, less than
            // 88, so the value becomes 0.88, and a raised 5 makes it 0.885. A length of 2.13 m
            // shown as 2.13 compares with 106.5 and stays.
            if (50.0 * meter < v)
                v /= 100.0;
            if (massstatus.toleranzoben == QLatin1String("5"))
                v += 0.005;
        }
        wert = v;
        return true;
    }
    double v = g * global.einheitenfaktor * s;
    if (d <= 3) {
        const double p = std::pow(10.0, d);
        v = std::nearbyint(v * p) / p;
    }
    wert = v;
    return true;
}

QSize masstextausmessen(const QString &text)
{
    Leinwandschrift schrift;
    schrift.name = massvorgaben.massschriftart;
    // A zoom factor of zero or less cannot be divided by, so 1 stands in. A text height of 3.5 at
    // factor 0.1 gives 54.95, rounded to 55 pixels.
    const double z = global.zoomfaktor > 0.0 ? global.zoomfaktor : 1.0;
    // A positive height: the cell height of the font.
    schrift.hoehe = std::max<int32_t>(1, static_cast<int32_t>(gerade(1.57L * massvorgaben.bemassungtexthoehe / z)));
    schrift.gewicht = 0;
    return schriftmass().textgroesse(schrift, text);
}

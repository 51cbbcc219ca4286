// What the dimension emitters share: the step along a direction, the text
// measure, the dimension text record with the DXF anchor correction and the
// pieces of the value texts.
#include "exchange/mbamasse.h"

#include <cmath>

#include "exchange/mbaformat.h"
#include "geometrie/winkel.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/global.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "platform/schriftmass.h"

// Direction t is in degrees and gets 90 added before sine serves x and cosine serves y: t = 0
// steps by s along +x, t = 90 steps towards smaller y. The angle is narrowed to float, so a step
// along an axis can leave a tiny remainder in the other coordinate.
Punkt massschritt(Punkt p, double s, float t)
{
    const float u = static_cast<float>((static_cast<double>(t) + 90.0) * 3.14159265358979323846 / 180.0);
    return {p.x + s * std::sin(static_cast<double>(u)), p.y + s * std::cos(static_cast<double>(u))};
}

// Result in hundredths, held to 1 .. 1000000 so that a height of zero still gives a usable font:
// factor 1 and height 2.5 give 250.
int32_t masszeichenhoehe(double faktor, double h)
{
    const int64_t wert = runden(faktor * h * 100.0);
    return static_cast<int32_t>(std::clamp<int64_t>(wert, 1, 1000000));
}

// Rounds to whole units before scaling by 100, so 2.4 gives 200 where masszeichenhoehe gives 240.
// A height rounding to 0 gives 1.
int32_t masszeichenhoeheganz(double faktor, double h)
{
    // Bounded before the multiplication: a height from a foreign file may be
    // near the integer range.
    const int64_t ganz = std::clamp<int64_t>(runden(faktor * h), 0, 10000);
    return static_cast<int32_t>(std::max<int64_t>(1, ganz * 100));
}

// Measures with the font of the current massstatus, which must be set up beforehand. Bits 1, 2 and
// 4 of stil mean bold, italic and underlined, so 5 is bold and underlined. teiler converts the
// measured size to the caller's units and must not be zero.
QSizeF masstextmessen(const QString &text, int32_t zeichenhoehe, int32_t neigung, uint8_t stil, double teiler)
{
    Leinwandschrift schrift;
    schrift.name = massstatus.schriftart;
    schrift.hoehe = -zeichenhoehe;
    schrift.neigung = neigung;
    schrift.ausrichtung = neigung;
    schrift.gewicht = (stil & 1) != 0 ? 700 : 400;
    schrift.kursiv = (stil & 2) != 0;
    schrift.unterstrichen = (stil & 4) != 0;
    const QSize groesse = schriftmass().textgroesse(schrift, text);
    return {groesse.width() / teiler, groesse.height() / teiler};
}

// Changes winkel for the caller too: it comes back shifted by one full turn at most, so -90
// becomes 270.
void dxfankerkorrigieren(double &x, double &y, double hoehe, double &winkel)
{
    x += hoehe * sinusberechnen(static_cast<float>(winkel));
    if (winkel > 360)
        winkel -= 360;
    if (winkel < 0)
        winkel += 360;
    if (winkel == 0 || winkel == 360)
        return;
    if (winkel == 90 || winkel == 270) {
        y -= hoehe;
    } else if (winkel == 180) {
        y -= 2 * hoehe;
    } else {
        // At 60 degrees s is 0.5, so y drops by 1.5 * 0.5 = 0.75 heights.
        const double s = sinusberechnen(static_cast<float>(winkel / 2));
        y -= (s + 1) * hoehe * s;
    }
}

// Inverse of dxfankerkorrigieren for the angle that call left behind. The angle is not normalised
// here: -90 would miss the branch for 270.
void dxfankerzuruecknehmen(double &x, double &y, double hoehe, double winkel)
{
    x -= hoehe * sinusberechnen(static_cast<float>(winkel));
    if (winkel == 0 || winkel == 360)
        return;
    if (winkel == 90 || winkel == 270) {
        y += hoehe;
    } else if (winkel == 180) {
        y += 2 * hoehe;
    } else {
        const double s = sinusberechnen(static_cast<float>(winkel / 2));
        y += (s + 1) * hoehe * s;
    }
}

void masstextschreiben(const QString &text, const QString &schrift, double x, double y, double hoehe,
                       double winkel)
{
    QString zeile = text;
    // One format digit per character; the changes to the text below are mirrored here so that both
    // lines keep equal length.
    QString format(zeile.size(), QLatin1Char('0'));
    global.textausrichtung = 0;
    if (exportschalter.dwgexportziel == 0 && mbaschreiber.dxfanker)
        dxfankerkorrigieren(x, y, hoehe, winkel);
    if (zeile == QLatin1String("G")) {
        zeile += QLatin1Char(' ');
        format += QLatin1Char('0');
    }
    // Removes the first carriage return, which would otherwise split the text line of the record.
    const qsizetype cr = zeile.indexOf(QLatin1Char('\r'));
    if (cr >= 0) {
        zeile.remove(cr, 1);
        format.remove(std::min(cr, format.size() - 1), 1);
    }
    global.textzeilen[1] = zeile;
    global.textformate[1] = format;
    mbazeile(QStringLiteral("D"));
    mbakoordinate4(x);
    mbakoordinate4(y);
    mbakoordinate4(hoehe);
    mbakoordinate4(1000);
    mbakoordinate4(winkel);
    mbazeile(schrift);
    mbazeile(QStringLiteral("0"));
    mbazeile(QStringLiteral("1"));
    mbazeile(zeile);
    mbazeile(format);
}

// Decimal settings 5 .. 8 mean a fixed factor of 0.1 with 0 .. 3 places, whatever the unit: 7
// gives two places. Non-metric units leave early through laengeformatieren, where keinenullen has
// no effect.
QString masszahltext(double laenge, bool keinenullen)
{
    const uint8_t nk = massstatus.nachkommastellen;
    double faktor = global.einheitenfaktor;
    int d = nk;
    bool metrisch = (global.einheit >= 1 && global.einheit <= 4) || massstatus.dezimalenglisch != 0;
    if (nk >= 5 && nk <= 8) {
        faktor = 0.1;
        d = nk - 5;
        metrisch = true;
    }
    // Fixed point in ten-thousandths: length 1234 at factor 0.1 and scale 1 gives 1234000, that is
    // 123.4.
    int64_t n = runden(laenge * faktor * global.massstab * 10000.0);
    if (!metrisch)
        return laengeformatieren(n);
    if (keinenullen) {
        n = mbaabschneiden(n, d);
        return mbakurztext(n);
    }
    return mbafesttext(n, d);
}

// The blank before the trailing text is there even when that text is empty, so a suffix without
// content is a single blank, which masssuffixschreiben rejects.
QString masssuffix()
{
    QString suffix;
    if (massstatus.einheitanzeigen == 1 && massstatus.nachkommastellen != 4)
        suffix = QLatin1Char(' ') + global.einheitenname;
    return suffix + QLatin1Char(' ') + massstatus.nachtext;
}

bool masssuffixschreiben(const QString &suffix)
{
    return !suffix.isEmpty() && suffix != QLatin1String(" ");
}

/*
 * Turns zoom, scale and unit into tick spacings and paints a ruler from them.
 * linealteilungberechnen starts with a tiny real length and enlarges it until the ticks stand far
 * enough apart, the label step growing by the same factors so that labels keep matching positions.
 * linealtickszeichnen then makes one pass each for small, medium and labelled ticks: tickanfang
 * finds where a spacing starts and tickslaufen walks it along the ruler. The ground has to be
 * painted before the ticks, since it sets their pen.
 */
#include "shell/ansicht/linealteilung.h"

#include <cmath>

#include "kernel/bemassung/laengeformat.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "platform/zahlen.h"

namespace {

bool endlichpositiv(double wert)
{
    return std::isfinite(wert) && wert > 0.0;
}

// Multiplies every spacing and the step by f.
void vervielfachen(Linealteilung &t, double f)
{
    t.klein *= f;
    t.mittel *= f;
    t.gross *= f;
    t.schritt *= f;
}

// A value rounded to the given decimals, halves to even.
long double stellenrunden(long double wert, int stellen)
{
    const long double faktor = std::pow(10.0L, stellen);
    return std::nearbyint(wert * faktor) / faktor;
}

// The first tick of a spacing: from the position of drawing zero, moved to
// the user origin and stepped back below the lower bound, so that the user
// origin carries a tick (and the label 0). zurueck counts the steps back.
struct Tickanfang
{
    double position = 0.0;
    int64_t zurueck = 0;
};

// Example: nullposition 10, nullpunkt 100, lower bound 0 and spacing 40 put the user origin at
// 110; ceil(110 / 40) = 3 steps back give the start -10, and tick 3 falls on the origin again.
Tickanfang tickanfang(const Linealbild &bild, double abstand)
{
    Tickanfang a{bild.nullposition, 0};
    // Without a user origin the ticks begin at drawing zero, with none before it.
    if (bild.nullpunkt == 0.0)
        return a;
    a.position += bild.nullpunkt;
    const double ueberstand = a.position - bild.untergrenze;
    if (ueberstand > 0.0)
        a.zurueck = int64_t(std::ceil(ueberstand / abstand));
    if (bild.mindestenseinmal && a.zurueck < 1)
        a.zurueck = 1;
    a.position -= double(a.zurueck) * abstand;
    return a;
}

// Calls zeichnen(position, index) for every tick from the first one at or
// beyond the lower bound up to the ruler's length. A first tick far before
// the ruler is skipped over arithmetically, never step by step.
template <class F> void tickslaufen(const Linealbild &bild, double anfang, double abstand, F &&zeichnen)
{
    // Indices count from anfang, not from the first tick drawn, because the label values are
    // derived from them. With anfang -10, spacing 40 and length 200, the ticks 1 to 5 are drawn,
    // at 30 to 190.
    int64_t erster = 0;
    if (anfang < bild.untergrenze)
        erster = int64_t(std::ceil((bild.untergrenze - anfang) / abstand));
    const double letzter = std::floor((bild.laenge - anfang) / abstand);
    // The negated comparison also catches NaN; more than a million ticks are not drawn at all.
    if (!(letzter >= double(erster)) || letzter - double(erster) > 1.0e6)
        return;
    for (int64_t i = erster; i <= int64_t(letzter); ++i) {
        const double p = anfang + double(i) * abstand;
        // Rounding in the two divisions can put an end tick just outside the ruler, so each
        // position is tested again.
        if (p >= bild.untergrenze && p <= bild.laenge)
            zeichnen(p, i);
    }
}

void tickzeichnen(Leinwand &leinwand, const Linealbild &bild, double p, int32_t laenge)
{
    const int32_t pixel = pixelrunden(p);
    if (bild.links) {
        leinwand.bewegezu(bild.dicke - laenge, pixel);
        leinwand.liniezu(bild.dicke, pixel);
    } else {
        leinwand.bewegezu(pixel, bild.dicke - laenge);
        leinwand.liniezu(pixel, bild.dicke);
    }
}

} // namespace

double linealeinheitlaenge(uint8_t einheit, double einheitenfaktor)
{
    switch (einheit) {
    case 5: return 25.4;
    case 6: return 305.0;
    case 7: return 914.0;
    // An unusable factor falls back to the length of unit 9 instead of being divided by.
    case 8: return endlichpositiv(einheitenfaktor) ? 1.0 / einheitenfaktor : 1852000.0;
    case 9: return 1852000.0;
    default: return 0.0;
    }
}

Linealteilung linealteilungberechnen(double zoom, double massstab, uint8_t einheit, double einheitenfaktor,
                                     bool dezimal, double metrischegrenze)
{
    Linealteilung t;
    if (!endlichpositiv(zoom) || !endlichpositiv(massstab))
        return t;
    if (einheit >= 1 && einheit < 5) {
        t.klein = 0.0001 / zoom / massstab;
        t.schritt = 0.001L * einheitenfaktor;
        // A spacing that underflowed to 0 would never grow past the limit, and the loop below
        // would not end.
        if (!endlichpositiv(t.klein))
            return Linealteilung{};
        // Example: zoom 0.01, scale 1 and limit 4 start klein at 0.01 and stop at 10 after three
        // rounds; the step is then 1 times the unit factor and a labelled tick stands every 100
        // pixels.
        while (t.klein < metrischegrenze) {
            t.klein *= 10.0;
            t.schritt *= 10.0L;
        }
        t.mittel = 5.0 * t.klein;
        t.gross = 10.0 * t.klein;
        return t;
    }
    const double einheitlaenge = linealeinheitlaenge(einheit, einheitenfaktor);
    if (einheitlaenge <= 0.0)
        return t;
    if (dezimal) {
        t.gross = einheitlaenge / zoom / massstab / 10000.0;
        t.schritt = 0.0001L;
        t.klein = t.gross / 10.0;
        t.mittel = t.gross / 2.0;
        if (!endlichpositiv(t.klein))
            return Linealteilung{};
        // Example: unit 5 at zoom 0.1 and scale 1 starts klein at 0.00254; three rounds give 2.54,
        // labelled ticks 25.4 pixels apart and a step of 0.1.
        while (t.klein < 2.0)
            vervielfachen(t, 10.0);
    } else {
        t.gross = einheitlaenge / zoom / massstab / 2048.0;
        t.schritt = 1.0L / 2048.0L;
        t.klein = t.gross / 16.0;
        t.mittel = t.gross / 2.0;
        if (!endlichpositiv(t.klein))
            return Linealteilung{};
        const bool meilen = einheit == 8 || einheit == 9;
        // Doubling keeps the step a binary fraction: unit 5 at zoom 0.1 and scale 1 needs nine
        // rounds, to 63.5 pixels and a step of 1/4. For miles the step reaches exactly 1 after
        // eleven doublings and then grows by tens, giving 10 and 100 instead of 2 and 4.
        while (t.gross < 36.0)
            vervielfachen(t, meilen && t.schritt >= 1.0L ? 10.0 : 2.0);
    }
    return t;
}

QString linealbeschriftung(long double v, const Linealteilung &teilung, Linealbeschriftung art, uint8_t einheit,
                           bool dezimal)
{
    // The formatter is handed ten-thousandths of the unit as a rounded number, so 0.25 goes in as
    // 2500.
    if (einheit >= 5 && !dezimal)
        return laengeformatieren(runden(double(v * 10000.0L)));
    int stellen = -1; // unrounded
    if (einheit >= 5 || art == Linealbeschriftung::hauptlinks)
        stellen = 3;
    else if (art == Linealbeschriftung::hauptoben && teilung.schritt < 1.0L)
        stellen = 2;
    if (stellen >= 0)
        v = stellenrunden(v, stellen);
    // + 0 turns a negative zero into a plain 0.
    return zahlzutext(double(v + 0.0L));
}

void linealgrundzeichnen(Leinwand &leinwand, int32_t links, int32_t rechts, int32_t hoehe, uint32_t fuellung)
{
    leinwand.stiftsetzen(Stift{linealknopfflaeche, 1, Stiftstil::durchgezogen, Stiftmodus::kopieren});
    leinwand.pinselstilsetzen(Pinselstil::voll);
    leinwand.pinselfarbesetzen(fuellung);
    leinwand.rechteck(links, 0, rechts, hoehe);
    leinwand.stiftfarbesetzen(0x000000);
}

void linealtickszeichnen(Leinwand &leinwand, const Linealbild &bild, const Linealteilung &teilung,
                         uint8_t einheit, bool dezimal)
{
    if (!teilung.gueltig() || bild.laenge <= 0)
        return;
    // Imperial small ticks can be as close as 2 pixels and are left out up to a spacing of 3.
    if (teilung.klein > 3.0) {
        const Tickanfang a = tickanfang(bild, teilung.klein);
        tickslaufen(bild, a.position, teilung.klein, [&](double p, int64_t) { tickzeichnen(leinwand, bild, p, 4); });
    }
    // Each spacing gets its own start, so that all three kinds of tick meet at the user origin.
    const Tickanfang m = tickanfang(bild, teilung.mittel);
    tickslaufen(bild, m.position, teilung.mittel, [&](double p, int64_t) { tickzeichnen(leinwand, bild, p, 8); });

    const Leinwandschrift vorher = leinwand.schrift();
    Leinwandschrift schrift;
    schrift.name = QStringLiteral("Arial");
    schrift.hoehe = bild.links ? 12 : 14;
    schrift.neigung = bild.links ? 900 : 0;
    schrift.gewicht = 400;
    leinwand.schriftsetzen(schrift);
    if (!bild.links && !bild.einheitenname.isEmpty())
        leinwand.textausgeben(-22, bild.dicke - 20, bild.einheitenname);

    const Tickanfang g = tickanfang(bild, teilung.gross);
    // Value of the tick at index 0: three steps back with a step of 5 give -15, and index 3 brings
    // the label 0.
    const long double anfangswert = -(long double)g.zurueck * teilung.schritt;
    tickslaufen(bild, g.position, teilung.gross, [&](double p, int64_t i) {
        tickzeichnen(leinwand, bild, p, 12);
        long double v = anfangswert + (long double)i * teilung.schritt;
        // Clears the rounding residue at the origin; the limit is a thousandth of the smallest
        // decimal imperial step, 0.0001.
        if (std::fabs(v) < 0.0000001L)
            v = 0.0L;
        const int32_t pixel = pixelrunden(p);
        // Pixels count downwards, so the left ruler negates v to make its values grow upwards; at
        // the origin this yields the negative zero that linealbeschriftung removes.
        if (bild.links)
            leinwand.textausgeben(bild.dicke - 23, pixel,
                                  linealbeschriftung(-v, teilung, bild.beschriftung, einheit, dezimal));
        else
            leinwand.textausgeben(pixel, bild.dicke - 23,
                                  linealbeschriftung(v, teilung, bild.beschriftung, einheit, dezimal));
    });
    leinwand.schriftsetzen(vorher);
}

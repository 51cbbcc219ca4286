/*
 * Turns a length in ten-thousandths of a unit into imperial text. The magnitude is split into
 * whole units and a remainder, which is rounded to a binary fraction and reduced. When
 * global.einheit is 6, the remainder becomes inches first and the fraction applies to those. The
 * sign is set aside at the start and put in front last.
 */
#include "kernel/bemassung/laengeformat.h"

#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "platform/runden.h"

namespace {

// Numerator and denominator of a binary fraction in lowest terms.
void kuerzen(int64_t &zaehler, int64_t &nenner)
{
    // Dividing by two is enough because every denominator passed in is a power of two: 6/16
    // becomes 3/8.
    while (zaehler > 0 && zaehler % 2 == 0 && nenner % 2 == 0) {
        zaehler /= 2;
        nenner /= 2;
    }
}

} // namespace

QString laengeformatieren(int64_t wert)
{
    const bool negativ = wert < 0;
    // Magnitude without overflow at the lowest value.
    const uint64_t betrag = negativ ? uint64_t(0) - uint64_t(wert) : uint64_t(wert);
    int64_t ganz = int64_t(betrag / 10000);
    int64_t bruch = int64_t(betrag % 10000);

    // A fraction within a thousandth of a whole unit counts as none.
    if (10000 - bruch < 10) {
        bruch = 0;
        // The carry keeps 29995 from losing its fraction downwards: it gives 3, not 2.
        ++ganz;
    }
    if (bruch < 10)
        bruch = 0;

    QString text = ganz > 0 ? QString::number(ganz) : QString();

    // Quarters also serve format 0 and formats above 3.
    int64_t nenner = 4;
    switch (massstatus.nachkommastellen) {
    case 1: nenner = 16; break;
    case 2: nenner = 64; break;
    case 3: nenner = 256; break;
    default: break;
    }

    if (global.einheit != 6) {
        int64_t zaehler = runden(double(nenner) * double(bruch) / 10000.0);
        if (zaehler > 0) {
            kuerzen(zaehler, nenner);
            // A numerator rounded up to the denominator reduces to 1/1: 9000 in quarters is 3.6,
            // so 4/4. The text is replaced, since the whole part must grow by one.
            if (zaehler == 1 && nenner == 1)
                text = QString::number(ganz + 1); // rounded up to a whole unit
            else
                text += QLatin1Char(' ') + QString::number(zaehler) + QLatin1Char('/') + QString::number(nenner);
        }
    } else {
        // Feet and inches.
        if (ganz > 0)
            text += QStringLiteral("'-");
        if (bruch > 0) {
            // For 25300, bruch 5300 gives 63600: 6 inches and 3600 left, in quarters 1, so the
            // text is 2'-6 1/4".
            const int64_t zoll = bruch * 12; // ten-thousandths of an inch
            const int64_t zollganz = zoll / 10000;
            const int64_t zollbruch = zoll % 10000;
            QString zolltext = zollganz > 0 ? QString::number(zollganz) : QString();
            int64_t zaehler = runden(double(nenner) * double(zollbruch) / 10000.0);
            if (zaehler > 0) {
                kuerzen(zaehler, nenner);
                if (zaehler == 1 && nenner == 1)
                    zolltext = QString::number(zollganz + 1);
                else
                    zolltext += QLatin1Char(' ') + QString::number(zaehler) + QLatin1Char('/')
                                + QString::number(nenner);
            }
            text += zolltext;
            text += QLatin1Char('"');
        }
    }

    // Outside the feet form, a value such as 1000 in quarters rounds to no fraction and has no
    // whole part, leaving nothing to show.
    if (text.isEmpty())
        text = QStringLiteral("0");
    if (negativ)
        text.prepend(QLatin1Char('-'));
    return text;
}

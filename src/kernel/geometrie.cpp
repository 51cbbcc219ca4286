/*
 * Reads decimal text by first swapping a foreign separator for the one the platform's own number
 * formatting produces, then parsing the result.
 */
#include "kernel/geometrie.h"

#include "platform/zahlen.h"

double dezimaltextlesen(const QString &text)
{
    // The separator is learnt from how the platform writes 9.9.
    const QString probe = zahlzutext(9.9);
    QString angepasst = text;
    if (probe.contains(QLatin1Char('.'))) {
        // With a point as separator "3,5" becomes "3.5"; without a comma the text stays unchanged.
        const qsizetype stelle = angepasst.indexOf(QLatin1Char(','));
        if (stelle >= 0)
            angepasst[stelle] = QLatin1Char('.');
    } else if (probe.contains(QLatin1Char(','))) {
        const qsizetype stelle = angepasst.indexOf(QLatin1Char('.'));
        if (stelle >= 0)
            angepasst[stelle] = QLatin1Char(',');
    }
    if (angepasst.isEmpty())
        angepasst = zahlzutext(0.0);
    return textzuzahl(angepasst);
}

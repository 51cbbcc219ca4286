/*
 * Swaps the first foreign decimal mark in place: with a comma set, "1.5" becomes "1,5"; any
 * separator besides point and comma changes nothing.
 */
#include "shell/steuerelemente/zahlfeldauswertung.h"

#include "platform/zahlen.h"

void dezimaltrennerangleichen(QString &text)
{
    const QChar trenner = dezimaltrenner();
    const QChar fremd = trenner == QLatin1Char('.') ? QLatin1Char(',')
                      : trenner == QLatin1Char(',') ? QLatin1Char('.')
                                                    : trenner;
    const qsizetype stelle = text.indexOf(fremd);
    if (fremd != trenner && stelle >= 0)
        text[stelle] = trenner;
}

#include "macro/makrowerte.h"

#include <cmath>

#include "platform/runden.h"
#include "platform/zahlen.h"

double makrozahl(const QString &text)
{
    if (text.isEmpty())
        return 0.0;
    double wert = 0.0;
    if (!zahllesen(text, wert))
        throw Konvertierungsfehler(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
    return wert;
}

int32_t makroganzzahl(const QString &text)
{
    if (text.isEmpty())
        throw Konvertierungsfehler(QStringLiteral("Leerer Text ist keine ganze Zahl"));
    return textzuganzzahl(text);
}

int32_t makroganzgerundet(double wert)
{
    if (!std::isfinite(wert) || std::fabs(wert) > 2.0e9)
        throw Konvertierungsfehler(QStringLiteral("Wert außerhalb des Bereichs"));
    return int32_t(runden(wert));
}

bool makroganzzahlversuchen(const QString &text, int32_t &wert)
{
    return !text.isEmpty() && textzuganzzahlversuchen(text, wert);
}

QString makrozahltext(double wert)
{
    return zahlzutext(wert);
}

QString makroganztext(int64_t wert)
{
    return QString::number(wert);
}

bool IsValidInteger(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}

QString makroklein(const QString &text)
{
    QString ergebnis = text;
    for (QChar &c : ergebnis)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(char16_t(c.unicode() + ('a' - 'A')));
    return ergebnis;
}

QString makrogross(const QString &text)
{
    QString ergebnis = text;
    for (QChar &c : ergebnis)
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(char16_t(c.unicode() - ('a' - 'A')));
    return ergebnis;
}

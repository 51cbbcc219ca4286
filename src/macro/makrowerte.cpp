#include "macro/makrowerte.h"

#include <charconv>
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

namespace {

// The significant digits of the shortest decimal that reads back as the
// value (finite, not zero).
int kuerzesteziffern(double wert)
{
    char puffer[40];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific);
    int ziffern = 0;
    for (const char *p = puffer; p < ergebnis.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            ++ziffern;
    return ziffern;
}

} // namespace

void Makrowert::zahlsetzenallgemein(double wert)
{
    if (!std::isfinite(wert)) {
        m_text = makrozahltext(wert);
        m_art = textda;
        return;
    }
    // A value whose shortest decimal has at most 15 digits is written with
    // exactly those digits, and that text reads back as the value: the text
    // can wait. Any other loses digits in its text; the number goes on from
    // what the text shows.
    if (kuerzesteziffern(wert) <= 15) {
        m_text = QString();
        m_zahl = wert;
        m_art = zahlda;
        return;
    }
    m_text = makrozahltext(wert);
    m_zahl = makrozahl(m_text);
    m_art = textda | zahlda;
}

Makrowert Makrowert::ganz(int64_t wert)
{
    if (wert > -1000000000000000 && wert < 1000000000000000) {
        Makrowert w;
        w.m_zahl = double(wert);
        w.m_art = zahlda;
        return w;
    }
    return Makrowert(makroganztext(wert));
}

Makrowert Makrowert::literal(const QString &text)
{
    Makrowert w(text);
    double zahl = 0.0;
    if (!text.isEmpty() && !::zahllesen(text, zahl))
        return w;
    w.m_zahl = zahl;
    w.m_art = textda | zahlda;
    // Written without separator and exactly as the number form writes it:
    // the text is the number's own and can be made again.
    const QChar trenner = dezimaltrenner();
    if (!text.isEmpty() && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char(',')) &&
        !text.contains(trenner) && makrozahltext(zahl) == text) {
        w.m_text = QString();
        w.m_art = zahlda;
    }
    return w;
}

void Makrowert::textbilden() const
{
    m_text = ganzundkurz(m_zahl) ? QString::number(qint64(m_zahl)) : makrozahltext(m_zahl);
    m_art |= textda;
}

double Makrowert::zahllesen() const
{
    const double wert = makrozahl(m_text);
    m_zahl = wert;
    m_art |= zahlda;
    return wert;
}

bool Makrowert::ganzzahlversuchen(int32_t &wert) const
{
    if (m_art & textda)
        return makroganzzahlversuchen(m_text, wert);
    // The text of a number is an integer's only for a whole number in
    // plain digits.
    if (!ganzundkurz(m_zahl) || m_zahl < -2147483648.0 || m_zahl > 2147483647.0)
        return false;
    wert = int32_t(m_zahl);
    return true;
}

bool Makrowert::textistnull() const
{
    if (m_art & textda)
        return m_text == QLatin1String("0");
    return m_zahl == 0.0;
}

bool Makrowert::zahltextkannenthalten(const QString &teil)
{
    // The text of a number holds digits, sign, separator and exponent only.
    for (const QChar c : teil) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || u == '-' || u == 'E' || u == '.' || u == ',')
            continue;
        if (c != dezimaltrenner())
            return false;
    }
    return true;
}

bool Makrowert::grossgleichtext(QLatin1String gross) const
{
    const QString &t = text();
    if (t.size() != gross.size())
        return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        char16_t c = t[i].unicode();
        if (c >= 'a' && c <= 'z')
            c = char16_t(c - ('a' - 'A'));
        if (c != char16_t(uchar(gross[i].toLatin1())))
            return false;
    }
    return true;
}

bool operator==(const Makrowert &a, const Makrowert &b)
{
    // Numbers whose texts wait: each text is the one its number reads back
    // from, so equal texts are equal numbers.
    if (!(a.m_art & Makrowert::textda) && !(b.m_art & Makrowert::textda))
        return a.m_zahl == b.m_zahl;
    return a.text() == b.text();
}

bool operator==(const std::vector<Makrowert> &werte, const std::vector<QString> &texte)
{
    if (werte.size() != texte.size())
        return false;
    for (size_t i = 0; i < werte.size(); ++i)
        if (werte[i].text() != texte[i])
            return false;
    return true;
}

double makrozahl(const Makrowert &wert)
{
    return wert.zahlwert();
}

int32_t makroganzzahl(const Makrowert &wert)
{
    int32_t zahl = 0;
    if (wert.ganzzahlversuchen(zahl))
        return zahl;
    // The reader of the text raises the failure.
    return makroganzzahl(wert.text());
}

bool makroganzzahlversuchen(const Makrowert &wert, int32_t &zahl)
{
    return wert.ganzzahlversuchen(zahl);
}

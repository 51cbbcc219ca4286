// Number <-> text conversions with one program-wide decimal separator, in
// place of the platform's locale-bound float and integer conversions.
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <string_view>

namespace {

// More digits before the separator than this, and the fixed-point form gives
// way to the exponent form: a double holds no more than 17 significant digits,
// and beyond 1E21 the fixed form would only pad them with up to 309 zeros.
constexpr int festformhoechstziffern = 21;

struct Zahlenzustand
{
    QChar dezimaltrenner = QLatin1Char(',');
};
Zahlenzustand zahlen;
static const Zustandsanmeldung zahlenanmeldung(zahlen);

// A value split into decimal digits: |wert| = 0.ziffern x 10^exponent, no
// trailing zeros in 'ziffern'; empty digits mean zero.
struct Dezimalziffern
{
    std::string ziffern;
    int exponent = 0;
    bool negativ = false;
};

// Digits and exponent of the largest double, 1.7976931348623157E308, in the
// split form 0.ziffern x 10^exponent.
constexpr std::string_view groesstezahlziffern = "17976931348623157";
constexpr int groesstezahlexponent = 309;

// Whether the split form ziffern/exponent lies beyond the largest double.
bool jenseitsdesbereichs(const std::string &ziffern, int exponent)
{
    if (exponent != groesstezahlexponent)
        return exponent > groesstezahlexponent;
    std::string aufgefuellt = ziffern;
    aufgefuellt.resize(std::max(aufgefuellt.size(), groesstezahlziffern.size()), '0');
    return std::string_view(aufgefuellt) > groesstezahlziffern;
}

// Rounds |wert| to at most 'stellen' significant digits and, when
// 'nachkommastellen' >= 0, to that many decimals, halves away from zero on the
// 17-digit decimal expansion (as the platform rounds its decimal digits).
// Where rounding up would pass the largest double the digits are cut instead,
// so that every text written reads back as a number.
Dezimalziffern zerlegen(double wert, int stellen, int nachkommastellen)
{
    Dezimalziffern z;
    z.negativ = std::signbit(wert);
    const double betrag = std::fabs(wert);
    if (betrag == 0.0)
        return z;

    char puffer[64];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, betrag,
                                        std::chars_format::scientific, 16);
    *ergebnis.ptr = '\0';
    std::string m;
    const char *p = puffer;
    while (*p != 'e') {
        if (*p != '.')
            m.push_back(*p);
        ++p;
    }
    z.exponent = std::atoi(p + 1) + 1;

    int behalten = stellen;
    if (nachkommastellen >= 0)
        behalten = std::min(behalten, z.exponent + nachkommastellen);
    if (behalten < 0) {
        z.exponent = 0;
        return z;
    }
    if (behalten < static_cast<int>(m.size())) {
        const bool aufrunden = m[behalten] >= '5';
        m.resize(behalten);
        if (aufrunden) {
            std::string gerundet = m;
            int exponent = z.exponent;
            int i = behalten - 1;
            while (i >= 0 && gerundet[i] == '9')
                gerundet[i--] = '0';
            if (i >= 0) {
                ++gerundet[i];
            } else {
                gerundet.insert(gerundet.begin(), '1');
                ++exponent;
            }
            if (!jenseitsdesbereichs(gerundet, exponent)) {
                m = std::move(gerundet);
                z.exponent = exponent;
            }
        }
    }
    while (!m.empty() && m.back() == '0')
        m.pop_back();
    if (m.empty())
        z.exponent = 0;
    z.ziffern = std::move(m);
    return z;
}

bool sondertext(double wert, QString &text)
{
    if (std::isnan(wert)) {
        text = QStringLiteral("NAN");
        return true;
    }
    if (std::isinf(wert)) {
        text = wert < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
        return true;
    }
    return false;
}

// The exponent form "1,5E20", "-1E-5" of a value that is not zero.
void exponentformanhaengen(QString &text, const Dezimalziffern &z)
{
    if (z.negativ)
        text += QLatin1Char('-');
    const int anzahl = static_cast<int>(z.ziffern.size());
    text += QLatin1Char(z.ziffern[0]);
    if (anzahl > 1) {
        text += zahlen.dezimaltrenner;
        text += QLatin1String(z.ziffern.data() + 1, anzahl - 1);
    }
    text += QLatin1Char('E');
    text += QString::number(z.exponent - 1);
}

// Digits before the decimal separator of a fixed-point form.
void ganzteilanhaengen(QString &text, const Dezimalziffern &z)
{
    if (z.exponent <= 0) {
        text += QLatin1Char('0');
        return;
    }
    for (int i = 0; i < z.exponent; ++i)
        text += QLatin1Char(i < static_cast<int>(z.ziffern.size()) ? z.ziffern[i] : '0');
}

bool ziffer(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool leer(QChar c)
{
    return c.unicode() == ' ' || c.unicode() == '\t';
}

int hexziffer(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Strict float syntax: [blanks] [sign] digits [separator digits] [E [sign] digits] [blanks],
// at least one mantissa digit. The result must be a finite double.
bool zahlparsen(const QString &text, QChar trenner, double &wert)
{
    qsizetype i = 0;
    qsizetype ende = text.size();
    while (i < ende && leer(text[i]))
        ++i;
    while (ende > i && leer(text[ende - 1]))
        --ende;

    std::string puffer;
    puffer.reserve(static_cast<size_t>(ende - i) + 1);
    if (i < ende && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            puffer.push_back('-');
        ++i;
    }
    int mantissenziffern = 0;
    while (i < ende && ziffer(text[i])) {
        puffer.push_back(static_cast<char>(text[i].unicode()));
        ++i;
        ++mantissenziffern;
    }
    if (i < ende && text[i] == trenner) {
        puffer.push_back('.');
        ++i;
        while (i < ende && ziffer(text[i])) {
            puffer.push_back(static_cast<char>(text[i].unicode()));
            ++i;
            ++mantissenziffern;
        }
    }
    if (mantissenziffern == 0)
        return false;
    if (i < ende && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        puffer.push_back('e');
        ++i;
        if (i < ende && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            puffer.push_back(static_cast<char>(text[i].unicode()));
            ++i;
        }
        int exponentenziffern = 0;
        while (i < ende && ziffer(text[i])) {
            puffer.push_back(static_cast<char>(text[i].unicode()));
            ++i;
            ++exponentenziffern;
        }
        if (exponentenziffern == 0)
            return false;
    }
    if (i != ende)
        return false;

    // The process locale may use a decimal comma; parse in the C locale.
    static const locale_t clocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const double ergebnis = strtod_l(puffer.c_str(), nullptr, clocale);
    if (!std::isfinite(ergebnis))
        return false; // overflow; an underflow gives 0 or a denormal, which is fine
    wert = ergebnis;
    return true;
}

// Strict integer syntax: [blanks] [sign] (decimal digits | "$" or "0x" hex digits).
// Hex takes 32 bits as they stand ("$FFFFFFFF" is -1); decimal must fit 32 bits.
bool ganzzahlparsen(const QString &text, int32_t &wert)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && leer(text[i]))
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negativ = text[i] == QLatin1Char('-');
        ++i;
    }
    bool hex = false;
    if (i < n && text[i] == QLatin1Char('$')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0')
               && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    if (i >= n)
        return false;

    uint64_t betrag = 0;
    if (hex) {
        for (; i < n; ++i) {
            const int h = hexziffer(text[i]);
            if (h < 0)
                return false;
            betrag = betrag * 16 + static_cast<uint64_t>(h);
            if (betrag > 0xFFFFFFFFull)
                return false;
        }
        uint32_t bits = static_cast<uint32_t>(betrag);
        if (negativ)
            bits = 0u - bits;
        wert = static_cast<int32_t>(bits);
        return true;
    }
    for (; i < n; ++i) {
        if (!ziffer(text[i]))
            return false;
        betrag = betrag * 10 + static_cast<uint64_t>(text[i].unicode() - '0');
        if (betrag > 2147483648ull)
            return false;
    }
    if (!negativ && betrag > 2147483647ull)
        return false;
    wert = static_cast<int32_t>(negativ ? -static_cast<int64_t>(betrag) : static_cast<int64_t>(betrag));
    return true;
}

} // namespace

Konvertierungsfehler::Konvertierungsfehler(const QString &meldung)
    : std::runtime_error(meldung.toStdString())
{
}

QString Konvertierungsfehler::meldung() const
{
    return QString::fromStdString(what());
}

QChar dezimaltrenner()
{
    return zahlen.dezimaltrenner;
}

void dezimaltrennersetzen(QChar trenner)
{
    zahlen.dezimaltrenner = trenner;
}

QString zahlzutext(double wert)
{
    QString text;
    if (sondertext(wert, text))
        return text;
    const Dezimalziffern z = zerlegen(wert, 15, -1);
    if (z.ziffern.empty())
        return QStringLiteral("0");
    if (z.exponent > 15 || z.exponent < -3) {
        exponentformanhaengen(text, z);
        return text;
    }
    if (z.negativ)
        text += QLatin1Char('-');
    const int anzahl = static_cast<int>(z.ziffern.size());
    ganzteilanhaengen(text, z);
    const int ab = std::max(z.exponent, 0);
    if (anzahl > z.exponent) {
        text += zahlen.dezimaltrenner;
        for (int i = z.exponent; i < 0; ++i)
            text += QLatin1Char('0');
        text += QLatin1String(z.ziffern.data() + ab, anzahl - ab);
    }
    return text;
}

QString zahlzutextfest(double wert, int nachkommastellen, int stellen)
{
    QString text;
    if (sondertext(wert, text))
        return text;
    nachkommastellen = std::clamp(nachkommastellen, 0, 18);
    stellen = std::clamp(stellen, 1, 17);
    const Dezimalziffern z = zerlegen(wert, stellen, nachkommastellen);
    if (z.exponent > festformhoechstziffern) {
        exponentformanhaengen(text, z);
        return text;
    }
    if (z.negativ && !z.ziffern.empty())
        text += QLatin1Char('-');
    ganzteilanhaengen(text, z);
    if (nachkommastellen > 0) {
        text += zahlen.dezimaltrenner;
        const int anzahl = static_cast<int>(z.ziffern.size());
        for (int k = 0; k < nachkommastellen; ++k) {
            const int i = z.exponent + k;
            text += QLatin1Char(i >= 0 && i < anzahl ? z.ziffern[i] : '0');
        }
    }
    return text;
}

bool textzuzahlversuchen(const QString &text, double &wert)
{
    return zahlparsen(text, zahlen.dezimaltrenner, wert);
}

double textzuzahl(const QString &text)
{
    double wert = 0.0;
    if (!zahlparsen(text, zahlen.dezimaltrenner, wert))
        throw Konvertierungsfehler(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
    return wert;
}

bool textzuganzzahlversuchen(const QString &text, int32_t &wert)
{
    return ganzzahlparsen(text, wert);
}

int32_t textzuganzzahl(const QString &text)
{
    int32_t wert = 0;
    if (!ganzzahlparsen(text, wert))
        throw Konvertierungsfehler(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    return wert;
}

bool zahllesen(const QString &text, double &wert)
{
    // The first separator of the other kind becomes the current one; a second
    // one leaves the text unreadable, as with the platform's own readers.
    const QChar eigener = zahlen.dezimaltrenner;
    const QChar fremder = eigener == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    QString angepasst = text;
    const qsizetype stelle = angepasst.indexOf(fremder);
    if (stelle >= 0)
        angepasst[stelle] = eigener;
    return zahlparsen(angepasst, eigener, wert);
}

QString booltextbilden(bool wert)
{
    return wert ? QStringLiteral("-1") : QStringLiteral("0");
}

// Number <-> text conversions in place of the platform's locale-bound ones.
// One program-wide decimal separator setting (German "," by default) plays the
// role of the locale's separator; the strict conversions below use only it,
// the tolerant readers of the program accept "." and "," on top of them.
#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

// The conversion error of the platform's text-to-number functions.
class Konvertierungsfehler : public std::runtime_error
{
public:
    explicit Konvertierungsfehler(const QString &meldung);
    QString meldung() const;
};

// The decimal separator the program writes and the strict reader expects.
QChar dezimaltrenner();
void dezimaltrennersetzen(QChar trenner);

// Float to text as the platform writes it: up to 15 significant digits, no
// trailing zeros, the current decimal separator, exponent form "1,5E20" for
// very large or small values. Every finite value gives a text textzuzahl reads
// back (the largest ones are cut, not rounded, to their 15 digits).
QString zahlzutext(double wert);
// Fixed-point form with the given decimals and the current separator ("0,18").
// The value is first cut to 'stellen' significant digits (the platform's
// precision argument; fixed-point fields of the program use 7), the missing
// decimals are filled with zeros: 123456.789 with 2 decimals and 7 digits gives
// "123456,80". Halves round away from zero on the decimal digits. From 1E21
// on (more than 21 digits before the separator) the value is written in the
// exponent form of zahlzutext with at most 'stellen' digits: "1,5E30".
QString zahlzutextfest(double wert, int nachkommastellen, int stellen = 15);

// Strict text to float: leading and trailing blanks allowed, only the current
// separator accepted, optional exponent. Throws Konvertierungsfehler.
double textzuzahl(const QString &text);
// The same without exception: returns false and leaves 'wert' alone on failure.
bool textzuzahlversuchen(const QString &text, double &wert);

// A truth value as the platform writes it: "-1" for true, "0" for false.
QString booltextbilden(bool wert);

// Strict text to 32-bit integer (decimal, optional sign, "$" hex prefix as the
// platform allows). Throws Konvertierungsfehler.
int32_t textzuganzzahl(const QString &text);
bool textzuganzzahlversuchen(const QString &text, int32_t &wert);

// Tolerant reader used by settings and dialogs: accepts "." and "," as decimal
// separator; false when the text is no number.
bool zahllesen(const QString &text, double &wert);

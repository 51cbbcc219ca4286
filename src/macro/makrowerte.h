// The values of the macro language: every operand is a text, read as a
// number or an integer where a command needs one and written back in one
// number form. Truth values are "-1" and "0".
#pragma once

#include "platform/zahlen.h"

#include <QLatin1String>
#include <QString>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

// A text as a number: "." and "," are both read as the decimal separator (the
// first one of the kind the program does not use is taken as its own), an
// empty text reads as 0. Throws Konvertierungsfehler for any other text that
// is no number.
double makrozahl(const QString &text);
// A text as a 32-bit integer in decimal digits with an optional sign; throws
// Konvertierungsfehler for any other text, the empty one included (unlike a
// number, which an empty text gives as 0).
int32_t makroganzzahl(const QString &text);
// The same without exception: false for a text that is no integer.
bool makroganzzahlversuchen(const QString &text, int32_t &wert);
// A computed number rounded to a 32-bit integer; throws Konvertierungsfehler
// for a value that is not finite or beyond +-2E9.
int32_t makroganzgerundet(double wert);

// A number result: at most 15 significant digits, no trailing zeros, the
// program's decimal separator, the exponent form from 1E15 on and below
// 0.0001 ("1E20", "1,5E-10").
QString makrozahltext(double wert);
// A whole-number result in plain decimal digits.
QString makroganztext(int64_t wert);

// Whether every character is a digit 0-9 (true for the empty text): such a
// text names no variable.
bool IsValidInteger(const QString &text);

// The letters A-Z of the text in lower / upper case, every other character
// as it is: names and keywords compare so.
QString makroklein(const QString &text);
QString makrogross(const QString &text);

// One value of the stack or of a variable. It is a text, as the language
// sees it; a value that was computed as a number keeps that number and makes
// its text (makrozahltext) only when something reads it as text, and a text
// keeps the number it was read as once. The number kept is always the one
// its text reads back as: a result whose text would cut digits is written at
// once and the number read back from it, so that a computation goes on from
// exactly what the text shows.
class Makrowert
{
public:
    // The empty text.
    Makrowert() = default;
    explicit Makrowert(const QString &text) : m_text(text) {}
    explicit Makrowert(QString &&text) : m_text(std::move(text)) {}

    // A computed number; a value that is not finite is its text ("INF",
    // "NAN"), which reads as no number.
    static Makrowert zahl(double wert)
    {
        Makrowert w;
        w.zahlsetzen(wert);
        return w;
    }
    // The value becomes the computed number.
    void zahlsetzen(double wert)
    {
        if (ganzundkurz(wert)) {
            m_text = QString();
            // -0 is written "0", which reads as +0.
            m_zahl = wert + 0.0;
            m_art = zahlda;
            return;
        }
        zahlsetzenallgemein(wert);
    }
    // Whole numbers below 1E15 are written in plain digits, and their text
    // reads back exactly.
    static bool ganzundkurz(double wert)
    {
        return std::fabs(wert) < 1e15 && double(int64_t(wert)) == wert;
    }
    // A whole-number result: its plain decimal digits.
    static Makrowert ganz(int64_t wert);
    // A truth value: "-1" or "0".
    static Makrowert wahrheit(bool wert) { return ganz(wert ? -1 : 0); }
    // A text that may be written in the number form already (a token of
    // the source): one that the number form writes exactly so ("3", "-12",
    // "1E20") is kept as that number; any other keeps its number if it reads
    // as one.
    static Makrowert literal(const QString &text);

    const QString &text() const
    {
        if (!(m_art & textda))
            textbilden();
        return m_text;
    }
    operator const QString &() const { return text(); }

    Makrowert &operator=(const QString &text)
    {
        m_text = text;
        m_art = textda;
        return *this;
    }
    Makrowert &operator=(QString &&text)
    {
        m_text = std::move(text);
        m_art = textda;
        return *this;
    }

    // The value read as a number (makrozahl); throws Konvertierungsfehler
    // for a text that is no number.
    double zahlwert() const
    {
        if (m_art & zahlda)
            return m_zahl;
        return zahllesen();
    }
    // Whether its number is known without reading the text.
    bool zahlbekannt() const { return (m_art & zahlda) != 0; }
    // Whether it is a number whose text is not made yet.
    bool textwartet() const { return !(m_art & textda); }
    // The value read as a 32-bit integer (makroganzzahlversuchen).
    bool ganzzahlversuchen(int32_t &wert) const;
    // Whether the text is exactly "0" (the divisor the division commands
    // refuse by its text).
    bool textistnull() const;
    // Whether the text contains the part (without making the text of a
    // number for a part that no number's text holds).
    bool textenthaelt(const QString &teil) const
    {
        if (!(m_art & textda) && !zahltextkannenthalten(teil))
            return false;
        return text().contains(teil);
    }
    // Whether the text of any number can contain the part.
    static bool zahltextkannenthalten(const QString &teil);
    // The text with the letters a-z in upper case equals the given one (in
    // upper case).
    bool grossgleich(QLatin1String gross) const
    {
        if (m_art & textda) {
            if (m_text.size() != gross.size())
                return false;
        } else if (!gross.isEmpty() && gross[0] != QLatin1Char('-') &&
                   (gross[0] < QLatin1Char('0') || gross[0] > QLatin1Char('9'))) {
            // The text of a number starts with a digit or a minus sign.
            return false;
        }
        return grossgleichtext(gross);
    }

    friend void swap(Makrowert &a, Makrowert &b) noexcept
    {
        a.m_text.swap(b.m_text);
        std::swap(a.m_zahl, b.m_zahl);
        std::swap(a.m_art, b.m_art);
    }

    // Texts compared as texts, case-sensitive.
    friend bool operator==(const Makrowert &a, const Makrowert &b);
    friend bool operator==(const Makrowert &a, QLatin1String b) { return a.text() == b; }
    friend bool operator==(const Makrowert &a, const QString &b) { return a.text() == b; }

private:
    // Not a character type: a store to it cannot change other objects, so the
    // compiler keeps what it has read around it.
    enum : uint16_t { textda = 1, zahlda = 2 };
    void textbilden() const;
    double zahllesen() const;
    void zahlsetzenallgemein(double wert);
    bool grossgleichtext(QLatin1String gross) const;

    mutable QString m_text;
    mutable double m_zahl = 0.0;
    mutable uint16_t m_art = textda;
};

// Stack and variable values as their texts.
bool operator==(const std::vector<Makrowert> &werte, const std::vector<QString> &texte);

// The readers above for a value: its number when it is known.
double makrozahl(const Makrowert &wert);
int32_t makroganzzahl(const Makrowert &wert);
bool makroganzzahlversuchen(const Makrowert &wert, int32_t &zahl);

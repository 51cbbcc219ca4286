// The values of the macro language: every operand is a text, read as a
// number or an integer where a command needs one and written back in one
// number form. Truth values are "-1" and "0".
#pragma once

#include "platform/zahlen.h"

#include <QString>
#include <cstdint>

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

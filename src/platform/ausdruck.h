// Arithmetic expressions typed into number fields, in place of the math parser
// component the dialogs shared. muparser evaluates them; this layer fixes what
// it accepts and turns every failure into a plain "no value".
#pragma once

#include <QString>

// Evaluates an arithmetic expression: numbers with "." as decimal point and an
// optional exponent ("1.5e3", "1E3"), the operators + - * / ^ and "mod",
// parentheses, and the functions abs, atan, cos, exp, ln, round, sin, sqrt,
// sqr and trunc (angles in radians; round takes halves to the even neighbour).
// Names are read in either case. False, and 'wert' untouched, when the text is
// no such expression or its value is not a finite number (division by zero,
// the root of a negative number, overflow).
bool ausdruckberechnen(const QString &text, double &wert);

// The number fields' evaluation: the text becomes the expression's value in the
// general number format with up to 15 significant digits and the program's
// decimal separator, or "0" when it cannot be evaluated.
void eingabeberechnen(QString &text);

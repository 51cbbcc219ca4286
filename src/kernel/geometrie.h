// Small numeric routines of the kernel that the whole program calls.
#pragma once

#include <QString>

// Reads a decimal number whatever decimal separator it uses: the first "." or
// "," that is not the current separator is taken as one (only the first), an
// empty text reads as 0. Throws Konvertierungsfehler when the result is no number.
double dezimaltextlesen(const QString &text);

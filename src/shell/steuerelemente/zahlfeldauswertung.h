// The evaluation of number fields when they are left: a decimal point or comma
// is taken whatever the separator setting, a field may hold an arithmetic
// expression that is replaced by its value, an empty field counts as 0, and
// the value is clamped into the field's range.
#pragma once

#include <QString>

// Fits a number text to the program's decimal separator: with the point the
// first "," becomes ".", with the comma the first "." becomes ",".
void dezimaltrennerangleichen(QString &text);

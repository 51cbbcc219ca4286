// The evaluation of number fields when they are left: a decimal point or comma
// is taken whatever the separator setting, a field may hold an arithmetic
// expression that is replaced by its value, an empty field counts as 0, and
// the value is clamped into the field's range.
#pragma once

#include <QString>
#include <initializer_list>

class QWidget;
class TFSpinEdit;

// Fits a number text to the program's decimal separator: with the point the
// first "," becomes ".", with the comma the first "." becomes ",".
void dezimaltrennerangleichen(QString &text);

// A plain text field (QLineEdit, editable QComboBox: the widget's user
// property): evaluates an expression, fits the separator, and writes the text
// back as it is when its value lies in minimum..maximum, else the nearer limit.
// A text that still is no number becomes "0" and the field keeps the focus.
void eingabefeldauswerten(QWidget *feld, double minimum, double maximum);

// A spin edit: as above, but the clamped value is written through
// TFSpinEdit::setValue (the field's decimals and its own limits). The range
// 0, 0 means no range: the text is written back only when evaluating changed
// it, so an untouched field raises no change event. A text that is no number
// sets the value 0 and the field keeps the focus.
void spinfeldauswerten(TFSpinEdit *feld, double minimum, double maximum);

// A field where no expression is wanted: the text is only read (separator
// fitted, empty = 0), clamped and always written back in the general number
// format; a text that is no number counts as 0 and the field keeps the focus.
void zahlfeldbegrenzen(QWidget *feld, double minimum, double maximum);

// Whether the field's text is a number or an expression with a value (either
// decimal separator; an empty field counts as 0). The dialogs test it before
// they take a typed value, so that a text that is no number is refused with
// a message instead of being read as 0.
bool feldzahlpruefen(const QWidget *feld);
// The same for the fields of a form in order: the first one that holds no
// number is named in a German message and gets the focus; false then.
bool zahlfelderpruefen(std::initializer_list<QWidget *> felder);

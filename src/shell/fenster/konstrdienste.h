// The value box the tools ask through the registry (Rueckfragen::werteabfragen):
// the fixed distances of the construction tools, the opening height of the
// measuring tools.
#pragma once

#include <QDialog>
#include <QString>

#include "kernel/speicher/meldewege.h"

class TFSpinEdit;

// The value box "Eingabefenster": the caption, the label, a number field
// (which may hold an expression) with the unit beside it, "OK" and
// "Abbrechen".
class Abstandsbox : public QDialog
{
public:
    Abstandsbox(QWidget *besitzer, const QString &titel, const QString &beschriftung, const QString &einheit,
                double minimum, double maximum, double vorschlag);
    TFSpinEdit *feld() const { return feld_; }
    // The answer for the way the box was left: true with the field's value
    // (an expression evaluated, held within the bounds) for OK.
    bool antwort(int ergebnis, double &wert) const;

private:
    TFSpinEdit *feld_;
    double minimum_, maximum_;
};

// Shows the box modally (through formausfuehren); true with the value for OK.
bool abstandabfragen(QWidget *besitzer, const Werteabfrage &frage, double &wert);

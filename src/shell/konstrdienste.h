// What the main window offers the construction tools: the value box of the
// fixed-distance tools and the blinking of picked references.
#pragma once

#include <QString>

class QWidget;
class TFenster;

// Installs both into the construction tools.
void konstrdiensteanschliessen(TFenster &fenster);

// The value box: a modal form with the caption, the label, a number field
// (which may hold an expression, evaluated within the bounds) with the unit
// beside it, "OK" and "Abbrechen". True with the value for OK.
bool abstandabfragen(QWidget *besitzer, const QString &titel, const QString &beschriftung, const QString &einheit,
                     double minimum, double maximum, double vorschlag, double &wert);

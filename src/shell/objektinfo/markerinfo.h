// The marker point dialog TMarkerpunkte: the information dialog of one marker
// point (a line whose end codes carry a marker or bearing symbol) and the
// change dialog "Markerpunkte" for every selected marker point.
#pragma once

#include <QDialog>
#include <cstdint>

class TFenster;

// The opener of a marker point (gewaehltesobjekt).
void markerinfozeigen(TFenster &fenster);

// The values of the drawing information as the text painter shows them: the
// stored rows of the table, and rows 28, 29, 30, 34 and 49..57 worked out
// from the drawing's state when a text is drawn.
#pragma once

#include <QString>
#include <cstdint>

#include "kernel/speicher/projektdatentabelle.h"

// The text of a row as the text painter shows it: the computed rows from the
// drawing's state and the text's own layer, sub-layer and anchor (drawing
// units); every other row its stored value.
QString projektdatenwert(int zeile, uint8_t textplanteil, uint8_t textfolie, double textpositionx,
                         double textpositiony);
// Makes the text painter show these values (the registry's text variables).
void projektdatenwerteeinrichten();
// Today's date as "05.03.2024".
QString heutigesdatum();

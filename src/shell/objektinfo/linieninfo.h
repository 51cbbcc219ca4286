// The line information dialog "Linieninformation" (kinds 1 and 12): end
// points, heights, length, angle, pen, line style, end marks, colour and
// sub-layer of one line, written back in one undo step; a changed length or
// angle may also scale, move and turn the active layer, the drawing or the
// line's group. Auxiliary lines (styles 50..69) and the members of the
// structural systems "AK-System" and "DQ-System" are variants of it.
#pragma once

#include <QDialog>
#include <cstdint>

class TFenster;

// The openers of ordinary and auxiliary lines (gewaehltesobjekt).
void linieninfozeigen(TFenster &fenster);
void hilfslinieninfozeigen(TFenster &fenster);

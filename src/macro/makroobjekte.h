// What the drawing commands of a macro share: macro coordinates (the current
// unit at the active layer's scale, relative to the user origin, y upwards,
// turned with the user axes) turned into drawing units and window pixels,
// and the protocol every created object goes through (one undo step for the
// run, the stamps, drawing it at once, selecting it while a group is open).
#pragma once

#include <QString>
#include <cstdint>

#include "geometrie/punkt.h"
#include "macro/makrowerte.h"

// k = unit factor x the active layer's scale: a macro length L is L / k
// drawing units.
double makrofaktor();

// A macro point as drawing units (koordinatentextlesen; an empty text reads
// as 0). Throws Konvertierungsfehler for a text that is no number.
Punkt makropunktlesen(const QString &x, const QString &y);
Punkt makropunktlesen(const Makrowert &x, const Makrowert &y);
// A macro offset as drawing units: scaled, flipped and turned like a point,
// not moved.
Punkt makroversatzlesen(const QString &dx, const QString &dy);
Punkt makroversatzlesen(const Makrowert &dx, const Makrowert &dy);
// A macro length as drawing units (divided by makrofaktor()).
double makrolaengelesen(const QString &laenge);
double makrolaengelesen(const Makrowert &laenge);

// A drawing point as window pixels, as the creators take them.
Punkt fensterpixel(Punkt zeichnung);
// A drawing point as macro coordinates without the axis rotation:
// ((x - origin) * k, -(y - origin) * k).
Punkt makrokoordinaten(Punkt zeichnung);

// The predefined variables that follow the sheet and the origin (paperleft,
// paperright, papertop, paperbottom; with the size workb and workh too),
// at the scale s.
void blattvariablensetzen(double s, bool mitgroesse);

// The corners of a box from the current point C to the opposite corner T
// along the turned user axes, in drawing order: C, K2, T, K4.
void makroboxecken(Punkt c, Punkt t, Punkt ecken[4]);

// The count of a point list (an integer): error 5 with the word beyond the
// point buffer (32768) or below 0.
bool makropunktanzahllesen(const QString &wort, const QString &text, int32_t &n);
// The count on top of the stack, read as makropunktanzahllesen does, taken
// off and set as the point buffer's count. False (error 1 or 5 reported)
// when there is none or it is out of range.
bool makropunktanzahlnehmen(const QString &wort, int32_t &n);
// Reads n pairs from the top of the stack into the point buffer (points
// 1..n, the pair on top first), as window pixels or drawing units; relative
// pairs are offsets that move the current point. False (error 1 with the
// word) when the stack runs out first; the pairs read so far are gone.
bool makropunktlistelesen(const QString &wort, int32_t n, bool relativ, bool pixel);

// The start of every wait for a cursor input: the current tool is kept,
// tool 39 becomes current (with the common tool start when asked), the
// answer of the last click is forgotten and the macro waits.
void makrowartebeginnen(bool werkzeugstart);

// The run's undo step, opened by its first created object.
void makroundoanlegen();
// The steps after creating an entry: created step := current step, saved
// step := 0, drawn at once, selected while a group is open. Position 0 (the
// creator made nothing) is left alone; false then.
bool makroobjektfertig(int32_t position);
// The same for an entry whose attributes the caller still sets between the
// stamp and the drawing: stamps only.
bool makroobjektstempeln(int32_t position);
void makroobjektzeigen(int32_t position);

// A line of the macro from a to b (drawing units): the current colour, the
// macro's second colour and two-colour flag, the current style, pen, layer
// and sub-layer. Gives the entry, 0 when the store could not take it.
int32_t makrolinieerzeugen(Punkt a, Punkt b);

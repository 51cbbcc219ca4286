// The creation sequence of the line tools, shared by the first click, the
// later clicks and the finish: each figure is one undo step whose objects are
// created with the current attributes, stamped with the step and drawn at
// once. A creator that makes nothing (an arc of radius 0) leaves nothing to
// stamp or draw.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tools/zeichengeometrie.h"

// Stamps a created entry with the current undo step and draws it; false (and
// nothing done) for position 0, when the creator made nothing.
bool eintragfertig(int32_t position);
// Stamps a created entry (position not 0) and draws it. One created behind
// all others (hinten: the end of the drawing order was 0 while it was made,
// ende before) moves the end past the old entries and itself, and the whole
// figure is drawn again.
void eintragzeigen(int32_t position, bool hinten, int32_t ende);
// Points the polyline and the spline collect at most (32,766): the finish of
// the spline appends the cursor point, the step-2 band writes the pending
// point behind the last one.
constexpr int32_t punktlistenmaximum = 32766;

// Pen 0, colour and style of guide lines for as long as it lives: style
// hilfslinienstil + 50 (segments) or + 60 (infinite lines); the current pen
// and style come back at its end.
class Hilfslinienattribute
{
public:
    explicit Hilfslinienattribute(bool unendlich);
    ~Hilfslinienattribute();
    Hilfslinienattribute(const Hilfslinienattribute &) = delete;
    Hilfslinienattribute &operator=(const Hilfslinienattribute &) = delete;

private:
    int8_t stift_;
    int16_t linienstil_;
};
// The colours of a line or arc: guide lines take hilfslinienfarbe, second
// colour 0 and one colour; everything else the current colours.
struct Zeichenfarben
{
    uint32_t farbe;
    uint32_t zweitfarbe;
    uint8_t zweifarbig;
};
Zeichenfarben aktuellefarben();
Zeichenfarben hilfslinienfarben();
// A line from a to b in the colours given, with the start and end marks
// given; stamped and drawn. Returns its position or 0.
int32_t linieanlegen(const Zeichenfarben &f, const Punkt &a, const Punkt &b, uint8_t anfang, uint8_t ende);

// A closed figure with the corners K0..Kn, Kn the closing corner (equal to
// K0 or computed again), by "Erzeugen als": the n lines K(i−1) → Ki as a
// nameless unselected group or single, or one polygon K0..K(n−1), K0.
void geschlossenefigurerzeugen(const std::vector<Punkt> &ecken);
// Wraps the selected new lines in a nameless group and deselects them.
void liniengruppebilden();

// The check of the points for the families whose entries are still free
// routines (tools/routinenablauf.h): when they are bad, vorschauloeschen
// erases the bands, step 1 comes back and the arrow tool is taken.
bool eingabegueltig(std::initializer_list<Punkt> punkte, void (*vorschauloeschen)());

// Scale of the active layer: its own, or the drawing's when it has none.
double aktivermassstab();

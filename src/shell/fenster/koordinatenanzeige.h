// The status line's readouts of the running construction: the current point
// in user coordinates (cartesian or polar about the coordinate origin) and the
// measures of the tool's step, written into global.anzeigetext1 .. 5; and the
// values the coordinate entry fields show for the current step.
#pragma once

#include <QString>

// Fixed-point text of a value with massstatus.nachkommastellen decimals,
// "." as separator, no grouping; a value that rounds to zero has no sign.
QString anzeigezahl(double wert);
// A length in the user's unit: fixed-point, or the imperial notation of
// laengeformatieren for in/ft/yd/mls unless decimal imperial display is on.
QString anzeigelaenge(double laenge);

// Scale of the active layer (its own, else the drawing's).
double anzeigemassstab();

// The current point of the step (window pixels) by the first step flag set;
// (0, 0) when none is set or at step 5 of tools other than dimensions.
void anzeigepunkt(double &x, double &y);
// The dimension tools' point of step 1..5 in window pixels ((0, 0) for
// another step).
void messschrittpunkt(int schritt, double &x, double &y);

// Texts 1 and 2: cartesian user coordinates of the current point.
void absolutanzeigebilden();
// Texts 1 and 2: distance and angle of the current point about the origin.
void relativanzeigebilden();
// Texts 3 to 5: the measures of the running tool at step 1 .. 4.
void schritt1anzeigebilden();
void schritt2anzeigebilden();
void schritt3anzeigebilden();
void schritt4anzeigebilden();

// The texts for the entry fields of the current step in the given mode
// (relative/absolute, polar/cartesian) or as the tool's radius, radii, angles,
// sides or distance. Lengths are always written as decimal numbers, so that
// the field's evaluation reads them back unchanged. 'xsetzen'/'ysetzen' say
// which field gets a text; schritt is 1 .. 5, 0 none.
struct Eingabetexte
{
    QString x, y;
    bool xsetzen = false, ysetzen = false;
};
Eingabetexte eingabetextebilden(int schritt, bool relativ, bool polar);

// Conversions between drawing units and the user's terms: lengths and
// coordinates in the current unit of measure at the scale of a layer, relative
// to the user coordinate origin along the possibly turned user axes, and the
// area and perimeter of the polygon held in the shared point buffer.
#pragma once

#include <QString>
#include <cstdint>

struct TMasse
{
    // 1 while the area scale factor is computed: flaecheberechnen then answers
    // signed and unrounded.
    uint8_t rohflaeche = 0;
};

extern TMasse masse;

// The scale of a layer: its own, or the drawing's when that is 0. Layer
// numbers outside the table (0 before a layer was chosen) use the drawing's.
double massstabvonplanteil(int planteil);

// Length text in the current unit at the active layer's scale, three decimals,
// in the form every number field of the program shows (clamped to +-2e9).
void laengentextbilden(double laenge, QString &text);

// Coordinate texts for the information dialogs: five decimals at most while an
// object-information dialog runs, three otherwise; clamped to +-2e7.
void koordinatentextbilden(double x, double y, QString &textx, QString &texty);

// User coordinates of a drawing point: turned back by achsenwinkel about the
// origin, relative to it, in the current unit at the active layer's scale,
// the y axis pointing up.
void koordinatenumrechnen(double x, double y, double &ux, double &uy);

// Drawing coordinates of typed user coordinates (the inverse of
// koordinatenumrechnen). Either decimal separator is read. Throws
// Konvertierungsfehler when a text is empty or no number, or when the point
// cannot be represented (a scale or unit factor of 0).
void koordinatentextlesen(const QString &textx, const QString &texty, double &x, double &y);
// The same for user coordinates already read as numbers; false (x and y
// unchanged) when the point cannot be represented.
bool koordinatenzahlenlesen(double ux, double uy, double &x, double &y);

// Area of the first n points of the point buffer in square user units, at the
// scale of the entry's layer (entry 0: the active layer). The polygon is closed
// when its last point differs from the first. Signed and unrounded while
// masse.rohflaeche is set (positive when the points run clockwise on the
// screen), else the magnitude rounded to three decimals.
double flaecheberechnen(int32_t objekt, int32_t n);

// Trapezoid strip under the edge (x1, y1)-(x2, y2) in square user units:
// |x2 - x1| times the mean height, without sign.
double streifenflaecheberechnen(int32_t objekt, double x1, double y1, double x2, double y2);

// Length of the polyline of the first n points of the point buffer in user
// units, closed when schliessen is 1; magnitude rounded to three decimals.
double umfangberechnen(int32_t objekt, int32_t n, uint8_t schliessen);

// Linear factor that scales the polygon of the point buffer (at the layer of
// the picked entry) to the wanted area; 1 when no such factor exists.
void flaechenfaktorberechnen(double gewuenscht, double &faktor);

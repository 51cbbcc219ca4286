// Label texts of the measuring and dimensioning tools while a dimension is
// being placed: the figure of a length, an angle or an arc length written
// with the current dimension settings (decimals or architectural figure,
// imperial notation, the signs R, D, Ø, M, ~, º and the unit name), and the
// size of such a label in the dimension font. The text a finished dimension
// shows is built by the kernel from its record; these are for the tools.
#pragma once

#include <QSize>
#include <QString>
#include <cstdint>

// Figure text of F (the value in ten-thousandths of the unit): rounded to
// massnachkommastellen 0..3 decimals (halves to even), written without
// trailing zeros with the program's decimal separator. With an imperial unit
// (einheit >= 5) and no decimal imperial display, the imperial notation of
// laengeformatieren unless 'nurdezimal' is set.
QString massfigurtext(int64_t f, bool nurdezimal = false);

// The label of the length from (x1, y1) to (x2, y2) (drawing units) for a
// dimension of type typ: 5, 9 diameters, 6, 8 radii, others linear.
void masslaengentextbilden(uint8_t typ, QString &text, double x1, double y1, double x2, double y2);

// The angle directions a label builder worked out, degrees.
struct Masswinkel
{
    float startwinkel = 0.0f; // direction centre -> A
    float endwinkel = 0.0f;   // direction centre -> B, 360 added when below the start
    float drittwinkel = 0.0f; // middle direction
};

// The label of the angle at the centre C from direction A to direction B,
// counter-clockwise (across 0° when B lies below A).
void winkeltextbilden(uint8_t typ, QString &text, double cx, double cy, double ax, double ay, double bx,
                      double by, Masswinkel &winkel);

// The arc the arc-length label was measured on.
struct Massbogen
{
    double mittex = 0.0, mittey = 0.0; // intersection of the two lines
    double radius = 0.0;               // distance centre -> P1
};

// The label of the arc length between the lines P1P2 and P3P4, measured on
// the circle through P1 about their intersection from P1's direction to P3's.
// False (text empty) when the lines do not cross.
bool bogenlaengentextbilden(uint8_t typ, QString &text, double x1, double y1, double x2, double y2, double x3,
                            double y3, double x4, double y4, Massbogen &bogen);

// The value of the dimension at the entry in the current unit, as the adding
// tool sums it: the edited figure text when the dimension shows one (in the
// architectural format a figure in centimetres is turned into metres and the
// raised "5" adds half a centimetre), else its length (types 0-9) or arc
// length (type 11) at the scale of its layer, rounded to the dimension's
// decimals 0..3. False for angles, height marks, entries that are no
// dimension, and an edited text that is no number.
bool masswertlesen(int32_t eintrag, double &wert);

// Size in window pixels of the text in the dimension font (massschriftart,
// cell height 1.57 × bemassungtexthoehe at the current zoom).
QSize masstextausmessen(const QString &text);

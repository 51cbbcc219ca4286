// The dimension painters and what they share. The picture build-up loads a
// dimension with bemassungberechnen (the style into massstatus, the value
// text into bemassung) and calls the painter for its type right after, with
// the four points in pixels of the canvas. The painters read the style from
// massstatus, never from the record, and keep nothing between calls.
//
// Conventions of all dimension painters: dir(φ) = (cos φ, -sin φ) on the
// screen (y grows downward), n(φ) = dir(φ + 90) the upper side of a text
// running in direction φ; texts stand with their top-left corner at the
// reference point; value numbers are 64-bit ten-thousandths; positions are
// rounded with halves to even.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <cstdint>

#include "platform/leinwand.h"

// Values the renderer hands to the dimension painters beside massstatus.
struct TMassmaler
{
    // Colour of the opaque text background of the dimension being painted
    // (the record's own; the default of new dimensions stays untouched).
    uint32_t hintergrundfarbe = 0xFFFFFF;
    // Height levels: 1 = the reference value is not added.
    uint8_t kotenbezug = 0;
};

extern TMassmaler massmaler;

// --- Shared helpers --------------------------------------------------------

// dir(winkel) and q + d·dir(winkel).
QPointF massrichtung(double winkel);
QPointF massversatz(QPointF q, double d, double winkel);
// A point rounded to whole pixels.
QPoint masspixel(QPointF p);

// Font height in pixels of a text height in millimetres of the sheet:
// Round(1.38 × hoehe / zoom), at least 1.
int32_t massschrifthoehe(double hoehe, double zoom);

// Width in pixels of a pen for the dimension painters: its render width, 1
// when pen widths are not shown.
int32_t massstiftpixel(int16_t stift);

// Selects the font of the loaded style (face, bold, italic and underlined
// from massstatus.textstil) at the pixel height and turned by winkel degrees;
// returns the font that was selected before.
Leinwandschrift massschriftwaehlen(Leinwand &leinwand, int32_t hoehe, double winkel);

// Background of the next text: opaque in massmaler.hintergrundfarbe when the
// style asks for a background, transparent otherwise.
void masstexthintergrund(Leinwand &leinwand);

// The font of massschriftwaehlen, the background of masstexthintergrund and
// the text colour for the next dimension text; returns the font that was
// selected before.
Leinwandschrift masstextschrift(Leinwand &leinwand, int32_t hoehe, double winkel, uint32_t textfarbe);

// The upper tolerance as it is shown: with a leading ± when the style asks
// for the sign and there is no lower tolerance.
QString massobertoleranz();

// Colour of a value text: the edited-value colour when the shown value is a
// stored one and that colour applies on this canvas (not for highlighted
// objects; on the printer and in the exports only when it is to be printed;
// never white), else the colour passed in.
uint32_t masswertfarbe(uint32_t farbe);

// A value in ten-thousandths as text with f decimals (0..3): without
// trailing zeros when keinenullen is set (the value first rounded to f
// decimals), else fixed-point; either way with the program's decimal
// separator.
QString masszahlformatieren(int64_t wert, int f, bool keinenullen);

// A segment drawn "with the dimension style": line style 1 as a move and a
// line with the canvas pen, the other styles through the line painter with
// the pen number, the colour and massstatus.linienstil.
void massstillinie(Leinwand &leinwand, QPoint a, QPoint b, int16_t stift, uint32_t farbe);

// The pen of the terminators: width of the terminator pen when pen widths are
// shown, else its pen colour (not in the off phase of blinking); the brush
// takes the colour.
void massbegrenzungsstift(Leinwand &leinwand, uint32_t farbe);

// --- Painters ----------------------------------------------------------------

// Linear dimensions (types 0..4), diameter (5) and radius (6). P1, P2 ends of
// the dimension line, P3, P4 the measured points (pixels, unrounded); stift
// the dimension line's pen, farbe the display colour, ebenenmassstab the
// layer's scale denominator, zoom millimetres per pixel.
void streckenbemassungzeichnen(Leinwand &leinwand, uint8_t typ, double x1, double y1, double x2, double y2,
                               double x3, double y3, double x4, double y4, int16_t stift, uint32_t farbe,
                               double ebenenmassstab, double zoom);

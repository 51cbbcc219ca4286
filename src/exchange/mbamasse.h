// The dimension emitters of the MBA writer: a dimension is not one record of
// the file but the lines, arcs and texts that draw it. The writer loads the
// dimension (bemassungberechnen: the current dimension settings in
// massstatus, the value text in bemassung) and calls the emitter of its
// type with its four points in sheet coordinates; the emitter writes "L"
// lines (WriteMbaLine), arcs and circles (bogenfigurschreiben) and one "D"
// record per text (masstextschreiben).
//
// Texts are measured with the program's text measure (platform/schriftmass.h)
// in the dimension font at the character height the emitter names, the
// extents divided by 100 to give drawing units; tests install a measure of
// their own.
#pragma once

#include <QSizeF>
#include <QString>
#include <cstdint>

#include "geometrie/punkt.h"

// --- What the emitters share ---------------------------------------------------

// A step of length s from P in the direction t (degrees, counter-clockwise
// on the sheet, y downward): P + s·(sin u, cos u) with u = t + 90 degrees
// turned to radians in single precision.
Punkt massschritt(Punkt p, double s, float t);

// The width and height of a text in the dimension font (massstatus.
// schriftart) at the character height H pixels, the escapement in tenths of
// a degree and the style bits 1 bold, 2 italic, 4 underlined, divided by
// teiler (100: drawing units).
QSizeF masstextmessen(const QString &text, int32_t zeichenhoehe, int32_t neigung, uint8_t stil,
                      double teiler = 100.0);
// max(1, Round(faktor × h × 100)), at most 1,000,000.
int32_t masszeichenhoehe(double faktor, double h);
// max(1, Round(faktor × h) × 100): the height rounded to whole units first,
// as elevation marks and tolerances measure; likewise at most 1,000,000.
int32_t masszeichenhoeheganz(double faktor, double h);

// The anchor correction that the DXF converter expects of a text at the
// angle: the angle normalised once into 0 .. 360, x moved by h·sin(angle),
// y up by h (90, 270), 2h (180) or sin(a/2)·(sin(a/2) + 1)·h (any other
// angle but 0 and 360). dxfankerzuruecknehmen undoes it.
void dxfankerkorrigieren(double &x, double &y, double hoehe, double &winkel);
void dxfankerzuruecknehmen(double &x, double &y, double hoehe, double winkel);

// One single-line dimension text as a "D" record: width 1000, alignment 0,
// one line, a format string of "0"; for the DXF converter with its anchor
// correction; a text that is exactly "G" gets a blank, the first CR is
// removed. Coordinates rounded to 1/10000.
void masstextschreiben(const QString &text, const QString &schrift, double x, double y, double hoehe,
                       double winkel);

// The measured length L (drawing units) as the number of a value text: in
// ten-thousandths of the unit at the current scale, in centimetres for the
// decimals settings 5 .. 8; fixed with the decimals for metric units (or
// englischdezimal), the imperial notation otherwise. keinenullen: the
// number cut to its decimals and written in the shortest form instead.
QString masszahltext(double laenge, bool keinenullen);
// The suffix record of a value: " " + unit name when the unit is shown (not
// with decimals 4), then " " + the text after the value.
QString masssuffix();
// A suffix that is empty or a single blank writes no record.
bool masssuffixschreiben(const QString &suffix);

// --- The emitters -------------------------------------------------------------

// Types 0 .. 6: linear, diameter (5) and radius (6) dimensions.
void vermassungslinienschreiben(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4, uint32_t farbe);
// Types 7 .. 9: dimension arrows.
void masspfeilschreiben(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                        double y4, uint32_t farbe);
// Type 10: the angle dimension with symbol.
void winkelbemassungschreiben(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, uint32_t farbe);
// Type 11: the arc-length dimension.
void bogenbemassungschreiben(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, uint8_t stift, uint32_t farbe);
// Type 14: the angle dimension with arc.
void winkelbogenbemassungschreiben(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                                   double x4, double y4, uint8_t stift, uint32_t farbe);
// One terminator of the type-14 arc at (x, y), its body along the angle.
void massbegrenzungschreiben(uint8_t art, double x, double y, float winkel, float groesse);
// Types 12 and 13: height levels. kotenbezug: the reference value is not
// added to an edited height.
void hoehenkotenschreiben(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, uint8_t stift, uint32_t farbe, uint8_t kotenbezug);

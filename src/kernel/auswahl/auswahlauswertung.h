// The selection evaluation and the extents: the selection box around the
// selected objects, the marking box around the marked ones, the counts and
// kind flags of the selection, the current object, the group boxes and the
// box of the current object.
#pragma once

#include <cstdint>

#include "kernel/speicher/global.h"
#include "platform/leihgabe.h"

// Widen the selection box (only by points strictly inside +-1e10; never
// raises) and the marking box by one point.
void grenzenerweitern(double x, double y);
void markierunggrenzenerweitern(double x, double y);

// Recomputes bounds, counts, current object and flags from the selected and
// marker bytes, enables the main window's selection commands and decides the
// frame-only transform previews.
void auswahlauswerten();
// Box of one live group from its live members, stored in its group record;
// the selection box is left as it was.
void gruppengrenzenermitteln(int32_t gruppenanfang);
// Selection and marking boxes without counts, menus or preview timing.
void markergrenzenermitteln();
// Selection box of the current object (global.gewaehltesobjekt) from its point marks.
void objektgrenzenermitteln();
// Recomputes and stores the box of the group closed by the group end at the
// position, through the selection evaluation; the selection is kept.
void gruppenrahmenberechnen(int32_t gruppenende);

// Kept while a routine measures entries into a box of its own: the
// selection box and the two switches of the measuring, given back when the
// routine ends.
struct Auswahlboxleihe
{
    Leihgabe<double> xmin{global.auswahlxmin}, ymin{global.auswahlymin};
    Leihgabe<double> xmax{global.auswahlxmax}, ymax{global.auswahlymax};
    Leihgabe<uint8_t> nurberechnen{global.kurvennurberechnen};
    Leihgabe<uint8_t> gekappt{global.konstruktionsliniegekappt};
};

// --- Extent points, shared by every scan ------------------------------------

// Clock of the evaluation's trial preview in milliseconds (a steady clock by
// default); tests install a fake that the fake preview advances.
struct TAuswahlauswertung
{
    int64_t (*vorschauuhr)() = nullptr;
};

extern TAuswahlauswertung auswahlauswertung;

// Step of an arc sampling that puts points about 5 drawing units apart:
// 360 / (L / 5) degrees with L = pi * (|rx| + |ry|), 18 when L < 1, kept
// within 1 .. 18.
double bogenschrittfein(double radiusx, double radiusy);
// Widens by the point at the start angle, the points start + k * schritt
// while they stay below end - schritt (only when the arc spans more than
// 1 degree if mindestspanne is set), and the point at the end angle. A
// point of parameter angle a is (cx + u cos r + v sin r, cy + v cos r - u sin r)
// with u = rx cos a, v = -ry sin a. At most 1000 inner points, so that
// damaged angles cannot stall a scan.
void bogenabtasten(double mittex, double mittey, double radiusx, double radiusy, float startwinkel,
                   float endwinkel, float drehwinkel, double schritt, bool mindestspanne,
                   void (*erweitern)(double x, double y));

// Which extent points an entry contributes; each scan has its own rule.
enum class Linienregel : uint8_t {
    geklappt,         // construction lines clipped to the view, then both ends
    nurliniegeklappt, // only kind 1 clipped; both ends always
    ohnehilfslinien,  // clipped; auxiliary and construction lines add nothing
};
enum class Massregel : uint8_t {
    auswertung, // height marks: P1 and their symbol and text; type 14 its 1-degree arc
    gruppe,     // height marks: P1, P3, (x4, y3); type 14 like linear dimensions
    objekt,     // types 12, 13, 14 like linear dimensions
};
struct Ausdehnungsregel
{
    bool markierung = false;        // widen the marking box, and only for outlines
    Linienregel linien = Linienregel::geklappt;
    bool splinekurve = false;       // splines by their curve, not their defining points
    bool bogenfein = false;         // arcs by bogenschrittfein, else 36 equal steps
    bool bogenmindestspanne = false; // arcs of 1 degree or less: only their ends
    Massregel mass = Massregel::auswertung;
};

// The rules: selected and marked entries of the selection evaluation, the
// group box, and the selected entries of the combined extents (whose marked
// entries follow the evaluation's rule).
inline constexpr Ausdehnungsregel regelausgewaehlt{false, Linienregel::geklappt, false, false, false,
                                                   Massregel::auswertung};
inline constexpr Ausdehnungsregel regelmarkiert{true, Linienregel::geklappt, true, true, false,
                                                Massregel::auswertung};
inline constexpr Ausdehnungsregel regelgruppe{false, Linienregel::nurliniegeklappt, true, true, true,
                                              Massregel::gruppe};
inline constexpr Ausdehnungsregel regelkombiniert{false, Linienregel::ohnehilfslinien, true, true, true,
                                                  Massregel::gruppe};

// Widens the selection box (or, by the marking rule, the marking box) by the
// extent points of the entry of that kind. Returns the line style of arcs,
// polygons, gradient polygons, Bézier curves and splines (their fill test),
// 0 for other kinds.
int16_t ausdehnungspunkte(int32_t position, uint8_t typ, const Ausdehnungsregel &regel);
// The extent points of a dimension by its type and four points (drawing units).
void bemassungsausdehnung(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, Massregel regel);

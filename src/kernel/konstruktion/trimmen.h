// Trimming: a line cut back or extended to where it meets another line, a
// circle, an arc, an ellipse or a curve, and circles, ellipses and arcs cut at
// another circle or at a line. The part of the object the user clicked is kept.
// The routines work on the entries the tool picked (global.gewaehltesobjekt,
// global.zweitesobjekt) and its pick points (global.klickpunkt1x/-y,
// global.klickpunkt2x/-y), change the records in place and make one undo step
// of each trim. The tool unit redraws the changed entries afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "kernel/konstruktion/schnittfinder.h"

struct TTrimmen
{
    uint8_t beidetrimmen = 0;       // 1: the second line is trimmed too ("Linien trimmen (beide)")
    uint8_t mehrfachtrimmen = 0;    // 1: several lines in one go; the caller took the undo snapshot
    uint8_t kreisebeidetrimmen = 0; // 1: the second circle is cut too ("Kreise trimmen (beide)")
    // The pick list of "Mehrere Linien trimmen": entry numbers of the picked
    // lines, 1..werkzeugauswahlanzahl (slot 0 unused); they blink while picked.
    std::vector<double> trimmlinien;
    uint16_t werkzeugauswahlanzahl = 0;
};

extern TTrimmen trimmen;

// The snap engine's intersection finders that the trims call. Each leaves up
// to two intersections in global.schnittanzahl and global.schnittpunkt1x ...
// global.schnittpunkt2y (drawing units); the arc finders may change
// global.startwinkel and global.endwinkel, which the trims put back. A fresh
// instance holds the snap engine's finders; tests install stand-ins.
struct TTrimmschnitte
{
    std::function<void(int32_t linie, int32_t bogen)> liniebogenschneiden = ::liniebogenschneiden;
    std::function<void(int32_t linie, int32_t kurve)> liniekurveschneiden = ::liniekurveschneiden;
    std::function<void(int32_t bogen1, int32_t bogen2)> boegenschneiden = ::boegenschneiden;
};

extern TTrimmschnitte trimmschnitte;

// The keep rule of the line trims, shared with the fillet and chamfer: true
// when the pick point K lies strictly between the intersection S and the end
// E1 of the line E1-E2, comparing positions along the line (a pick slightly
// off the line is judged by where it lies along it). When true the line keeps
// E1-S, otherwise S-E2.
bool klickzwischenpruefen(double e1x, double e1y, double e2x, double e2y, double sx, double sy, double kx,
                          double ky);

// Line at line: trims or extends the first line, and with beidetrimmen = 1 the
// second line too, at the crossing of the two. Without beidetrimmen the second
// entry may be a polygon, whose edge global.segmentnummer is the cutting line. Parallel lines, and lines
// crossing outside the accepted window, show "Die gewählte Funktion kann bei
// parallel verlaufenden Linien nicht angewendet werden." and change nothing.
// Unless mehrfachtrimmen = 1 the trim is one undo step.
void linientrimmen();

// Line at a circle, arc or ellipse (the second entry): with one intersection
// the keep rule; with two, a pick between them keeps the chord, any other pick
// the keep rule at the nearer intersection. No intersection changes nothing.
void linieankreistrimmen();

// Line at a Bézier curve, spline or polygon (the second entry), by the same rules.
void linieankurvetrimmen();

// Circle at circle: with exactly two intersections of two true circles, the
// first circle (and with kreisebeidetrimmen = 1 the second) becomes the arc
// between the intersections on the side of its pick point. Centre, radii and
// rotation stay.
void kreisetrimmen();

// Circle, ellipse or arc (the first entry) at a line (the second): with
// exactly two intersections of the line and the whole outline, a full circle
// or ellipse becomes the arc on the side of the pick point; an arc picked
// within its span is cut, or extended, at the intersection nearer to the pick:
// the arc's end on that intersection's side of the pick moves to it.
void kreisanlinietrimmen();

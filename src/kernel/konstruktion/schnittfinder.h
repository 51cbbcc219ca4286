// The intersection finders of the snap engine that the trim tools call. Arcs,
// circles and ellipses are replaced by chord polygons, polygons by their edges
// and Bézier curves and splines by the polyline of their flattening; every
// straight piece is intersected with the other as an infinite line and the
// crossing is then tested against the piece.
//
// Each finder leaves up to two intersections, anywhere on the objects, in
// global.schnittanzahl and global.schnittpunkt1x ... global.schnittpunkt2y
// (drawing units), and the last arc it read in global.radiusx, global.radiusy,
// global.startwinkel and global.endwinkel. One crossing seen from two
// neighbouring pieces counts once.
#pragma once

#include <cstdint>

#include "platform/feld.h"

// Room of the chord buffers: a whole ellipse sampled at a tenth of a degree.
constexpr int32_t bogenpunktemaximum = 3601;

// The sample buffers of the finders, 1-based: the chord polygon of the first
// object of a pair and of the second.
struct TSchnittfinder
{
    Grossfeld<double, bogenpunktemaximum> bogenpunktex;
    Grossfeld<double, bogenpunktemaximum> bogenpunktey;
    Grossfeld<double, bogenpunktemaximum> bogenpunktex2;
    Grossfeld<double, bogenpunktemaximum> bogenpunktey2;

    // To the fresh state, keeping the buffers' memory.
    void zuruecksetzen() { *this = TSchnittfinder{}; }
    bool operator==(const TSchnittfinder &) const = default;
};

extern TSchnittfinder schnittfinder;

// The carrying line of a line (kinds 1, 11, 12) at an arc, circle or ellipse
// (kind 2): the line is extended to meet the arc, the arc is taken over its
// own span, or as the whole outline while global.funktion is 106 or 203. The
// arc is walked in chords of 1 degree, of 0.1 degree when it spans less than
// 10 degrees; a crossing counts when it lies on a chord or less than a chord
// length beyond its ends. A line without length, or entries of other kinds,
// give no intersection.
void liniebogenschneiden(int32_t linie, int32_t bogen);

// The carrying line of a line at the edges of a polygon (kind 3) or at the
// flattened Bézier curve (kind 4) or spline (kind 5). A crossing counts when
// it lies on an edge; the first two distinct ones are kept.
void liniekurveschneiden(int32_t linie, int32_t kurve);

// Two arcs, circles or ellipses, both walked in chords of 1 degree: every
// chord of the first against every chord of the second. global.schnittanzahl
// counts the distinct crossings (two ellipses may give four); the first two
// are kept. When the boxes of the two outlines do not meet, the routine waits
// 10 ms with messages running and finds nothing.
void boegenschneiden(int32_t bogen1, int32_t bogen2);

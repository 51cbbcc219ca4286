// Small services of the construction tools and of polygon picking: the chain
// of connected lines around a picked line, switching a closed figure between
// filled and unfilled, exploding a polygon into lines, and the even-odd test
// whether a point lies inside the polygon held in the shared point buffer.
#pragma once

#include <cstdint>

// Chains hold two buffer points per line, so this many lines fit the buffer.
constexpr int32_t linienzugmaximum = 32768 / 2;

// Collects the chain of lines around the picked line global.gewaehltesobjekt:
// the lines (kind 1) that stand one after another in the drawing order, each
// starting exactly where the one before it ends. From the picked line the walk
// goes back while the entry before ends exactly where the chain starts, then
// forward from the chain's first line while the next entry starts exactly
// where the chain ends; the first entry that fails ends each walk, a line that
// connects but stands elsewhere in the order is not collected. Entries that
// are not alive (deleted or undone) are passed over. Every line of the chain
// is selected; the point buffer holds two points per line (start, end) in
// window coordinates, speicher.punktanzahl their count; global.punkt1x/-y and
// punkt2x/-y (window coordinates) are the chain's start and end. A chain of
// more than linienzugmaximum lines is cut there with a message. A picked
// entry that is no line leaves the buffer empty and selects nothing.
void linienzugsammeln();

// Makes a Bézier curve (kind 4), an arc (2) or a spline (5) filled: its line
// style becomes -|style|. Other kinds are unchanged. Takes no undo snapshot:
// the caller takes it first, as for every edit.
void figurfuellen(int32_t eintrag);

// Makes an arc or a spline unfilled (|style|, at least 1, so that a figure of
// style 0 does not stay filled) and gives a Bézier curve line style 1. Other
// kinds are unchanged. No undo snapshot, as figurfuellen.
void fuellungaufheben(int32_t eintrag);

// Adds one line per edge of the polygon (kind 3) at the end of the drawing
// order, from point i to point i + 1 of its stored points, with the current
// colour global.farbe, no second colour and no two-colour flag, the current
// pen, line style, layer and sub-layer; each line is stamped in the current
// undo step (the caller opens it). The closing edge exists only when the
// stored points repeat the first point at the end. The polygon itself is left
// to the caller. The points stay in the point buffer (drawing units), with
// speicher.punktanzahl their count. Other kinds add nothing.
void polygonzerlegen(int32_t eintrag);

// 1 when (x, y) lies inside the polygon outlined by points 1..anzahl of the
// shared point buffer (closed back to point 1), else 0: at once 1 within 0.1
// of a point in both x and y, otherwise the even-odd rule; a point on the level
// of a horizontal edge is decided by the other edges. anzahl < 1 gives 0. The
// tolerance is in the buffer's units (window pixels for the polygon pick).
uint8_t punktinpolygon(int32_t anzahl, double x, double y);

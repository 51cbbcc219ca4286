// The wall intersection engine and the recalculation of every layer.
//
// A wall is stored as a group "Mauerlinien" whose first three members are
// its side A, side B and axis (kind 11 lines, never painted), then its area
// polygon and its outline lines (kind 12). The engine throws away every
// outline line of a layer and derives it again from the side lines: each
// wall end is joined to the walls it meets (corners, chains, T-joints,
// acute corners cut off), each area polygon takes the joined shape, then
// the outline is cut where a wall crosses another one and collinear pieces
// lying on longer ones are taken out of them. Working lines (line style 127
// and more) keep a joint open while the run lasts and are gone at its end.
//
// The joint search asks a grid of the layer's side lines instead of walking
// the drawing for every wall end, the crossing and overlap passes ask grids
// of the wall sides and of the outline pieces; the answers are those of the
// walks (the first line in drawing order wins among equals). The crossing
// and overlap passes stop 2000 ms after the first of them began (the clock
// is laufzeitms(), which tests script); what is left then stays as it is.
#pragma once

#include <cstdint>
#include <functional>

#include "geometrie/punkt.h"

// Time limit of the crossing and overlap passes, milliseconds.
constexpr int64_t wandzeitgrenze = 2000;
// Line style of the working lines removed at the end of a run.
constexpr int16_t wandarbeitsstil = 127;

struct TWandverschneidung
{
    // Test hook: called at the stages of a run ("phase1", "phase2a",
    // "phase2b", "schreiben"); it may throw to stand in for a failure there.
    std::function<void(const char *stufe)> fehlertest;
    // Entries examined by the crossing and overlap passes of the last run,
    // and whether the time limit ended them (tests, benchmarks).
    int64_t geprueft = 0;
    bool zeitueberschritten = false;
};

extern TWandverschneidung wandverschneidung;

// Rebuilds the outline of the walls of the layer (1..250): the whole run,
// without an undo step; the new outline lines take the undo stamps of their
// wall's side A, so they come and go with it. A failure is reported once
// ("Die Wände auf Ebene n konnten nicht komplett verschnitten werden.");
// the selection, the current attributes and the active layer come back on
// every path. No redraw.
void waendeverschneiden(uint8_t planteil);

// Runs the engine for every layer whose walls-changed flag
// (global.wandaenderung) is set and that holds a live wall side line, in
// ascending order, and clears every flag.
void waendeberechnen();

// The connection search of one wall end over the whole drawing: the live
// wall side lines of the layer other than the wall's own three lines (a, b,
// c; 0 for none) that the end's points on side A, side B and the axis meet
// (drawing units); a first line found that runs parallel to the wall makes
// the search look past it. False when none is met.
bool wandanschlusssuchen(uint8_t planteil, int32_t a, int32_t b, int32_t c, Punkt pa, Punkt pb, Punkt pc,
                         int32_t &ha, int32_t &hb, int32_t &hc);

// The bounding-box test of the engine: all six coordinates within ±200000
// and p within the box of a, b widened by 0.001.
bool punktauflinie(Punkt p, Punkt a, Punkt b);

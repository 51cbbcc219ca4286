// Removal of duplicate objects: four searches find lines, circles and
// ellipses, polygons, or entries sharing one line record that lie on top of
// an entry later in the drawing order, select them, report how many were
// found and, after a Yes, delete them undoably. The entry kept of a set of
// duplicates is always the one latest in the drawing order.
//
// Each search finds its duplicates through hashing (exact keys, and a grid of
// cells for the tolerances of the circle search), so its work grows with the
// drawing, not with its square; the result is the one of comparing every
// candidate with every earlier one.
#pragma once

#include <cstdint>

// The settings of the dialog "Doppelte Linien löschen" the line, circle and
// polygon searches read.
struct TDoppelteentfernen
{
    // "Doppelte Linien suchen": 0 "in der gesamten Zeichnung", 1 "in der
    // aktuellen Ebene", 2 "in der aktuellen Unterebene".
    uint8_t suchbereich = 0;
    // "Nur bei identischen Parametern löschen".
    uint8_t nuridentisch = 1;
};

extern TDoppelteentfernen doppelteentfernen;

// Duplicate lines (kind 1): same line style and the same end points in the
// same or the reverse order; with the parameter switch also the same colour,
// pen, sub-layer and layer, and in the reverse order the same start and end
// marks. The line's remembered-selection byte is its candidate mark.
void doppellinienloeschen();
// Duplicate unlocked arcs (kind 2): centre and x radius within 0.0001, y
// radius within 0.001, the three angles and the line style equal; with the
// parameter switch also colour, pen, sub-layer and layer.
void doppelkreiseloeschen();
// Duplicate unlocked polygons (kind 3): the same points in the same order;
// with the parameter switch also their attributes.
void doppelpolygoneloeschen();
// Unlocked lines (kind 1) of the whole drawing that refer to the same line
// record.
void doppelobjekteloeschen();

// Picking objects under the cursor: the pick radius and the two hit tests in
// window pixels, the pick of the nearest object with its hit list and
// selection effects, and the picks by kind the tools use.
#pragma once

#include <cstdint>

#include "platform/feld.h"

constexpr int trefferlistenlaenge = 5000;

struct TObjektsuche
{
    // Hit list of the last pick: entries 1..trefferanzahl-1 (at most 4999),
    // trefferposition the one "Nächstes Objekt suchen" takes next.
    Feld<int32_t, trefferlistenlaenge> trefferliste;
    uint16_t trefferanzahl = 1;
    uint16_t trefferposition = 1;
    int32_t treffertiefe = 0;          // live groups enclosing the object found
    int32_t suchpunktx = 0, suchpunkty = 0; // point of the last pick
    double trefferabstand = 0.0;       // pixel distance of the last segment test
    // A picked dimension value text and its box (fifth corner = first).
    uint8_t masstextgewaehlt = 0;
    Feld<double, 5> masstextrahmenx;
    Feld<double, 5> masstextrahmeny;
    // Reference length of the trimming tools' second click (drawing units).
    double linienbezugslaenge = 0.0;
    uint8_t bezugsabstand = 0;
};

extern TObjektsuche objektsuche;

// Is the pixel within the pick radius of the segment (pixels)? Sets trefferabstand.
bool streckentrefferpruefen(int32_t px, int32_t py, double x1, double y1, double x2, double y2);
// Does the pixel lie inside the polygon of points 1..n of the shared point
// buffer (drawing units), even-odd rule?
bool punktimpolygonpruefen(int32_t n, int32_t px, int32_t py);

// The nearest selectable object under the window pixel, with its effects on
// the selection; position receives it (0: none).
void objektsuchen(int32_t x, int32_t y, int32_t &position);
// Does the one entry lie under the point (pixels of the unscrolled drawing)?
bool objekttrefferpruefen(int32_t x, int32_t y, int32_t position);

// "Nächstes Objekt suchen": selects the next entry of the hit list (at least
// two entries), shows its edit handles or evaluates the selection, redraws.
void naechstesobjektsuchen();

// --- Picks by kind: window pixels (polygonsuchen: Double pixels); out
// entries 0 when nothing qualifies; no selection, layer or hit list changes.
// flag is kept in global.auswahlunbeschraenkt while the pick runs.

// Topmost bitmap (kind 16) / metafile (kind 38) whose picture holds the point.
void bitmapsuchen(int32_t x, int32_t y, int32_t &position);
void metafilesuchen(int32_t x, int32_t y, int32_t &position);
// Nearest line (kinds 1 and 12; with the flag also polygon segments, which
// set global.segmentnummer, and construction lines).
void liniesuchen(int32_t x, int32_t y, uint8_t flag, int32_t &position);
// liniesuchen with the distances measured as they were at the zoom
// zoomfaktor (drawing units per pixel) instead of the current one: a line
// within the pick radius at that zoom is found whatever the view is now.
// A zoom of 0 or less picks as liniesuchen does.
void liniesuchenbeizoom(int32_t x, int32_t y, uint8_t flag, double zoomfaktor, int32_t &position);
// Nearest line of kind 1 other than the excluded entry.
void zweitliniesuchen(int32_t x, int32_t y, int32_t ausgeschlossen, int32_t &position);
// Topmost wall outline line (kind 12) under the point, and the edge of the
// same wall parallel to it.
void wandkantesuchen(int32_t x, int32_t y, int32_t &kante, int32_t &partner);
// Nearest arc, circle or ellipse (kind 2); a filled one holding the point wins.
void bogensuchen(int32_t x, int32_t y, uint8_t flag, int32_t &position);
// Text (kind 17) / dimension value text (kind 7) whose box holds the point;
// the lowest in the drawing order wins.
void textsuchen(int32_t x, int32_t y, uint8_t flag, int32_t &position);
void masstextsuchen(int32_t x, int32_t y, uint8_t flag, int32_t &position);
// Topmost Bézier curve (kind 4) or spline (kind 5) passing near the point.
void kurvesuchen(int32_t x, int32_t y, uint8_t flag, int32_t &position);
// Topmost polygon (kind 3) holding the point.
void polygonsuchen(uint8_t flag, int32_t &position, double x, double y);

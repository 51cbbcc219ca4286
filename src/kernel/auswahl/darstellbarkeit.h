// The draw test: whether an entry of the drawing order is drawn on the
// canvas at hand, from its undo state, the layer and sub-layer display modes,
// the element switches of the View menu, the print and export restrictions,
// the hiding of symbol groups and the selection. The renderer asks it for
// every entry of every redraw; the parts list, the command state, the MBA
// export and the transparency queries walk the drawing with it too. Beside it
// stand the cheap bounding tests that let the renderer skip a figure that
// cannot touch the output rectangle before it builds the figure's pixels.
#pragma once

#include <cstdint>

// The canvases the renderer tells apart. The renderer names the class of its
// target; the draw test recognises the back buffer, the printer, the bitmap
// of PMultiImage1 and the symbol preview, and treats the rest alike.
enum class Zeichenziel : uint8_t {
    rueckpuffer,    // the main window's back buffer (normal screen output)
    zeichenflaeche, // the main window's drawing surface Zeichenflaeche
    drucker,        // the current printer's canvas
    metafile,       // the canvas of the metafile export
    multibild,      // the bitmap of PMultiImage1: raster export, PDF pages, print bands
    symbolbild,     // the bitmap of the hidden symbol preview Symbolimage
    bildpuffer,     // other off-screen pictures: plan preview, TImage pictures, overview buffer
    sonstiges,      // any other canvas (the pixel fill's boundary image, ...)
};

struct TDarstellbarkeit
{
    // --- Walk state, carried from entry to entry in drawing order ---
    int32_t gruppentiefe = 0;    // nesting depth of groups
    uint8_t gruppesichtbar = 0;  // whether the current outermost group is drawn

    // --- Output geometry of the running render (set by the renderer) ---
    int32_t bildbreite = 0;        // target size in pixels
    int32_t bildhoehe = 0;
    // The target's top row in canvas pixels: 0, or for a raster band that
    // holds the rows of a taller target from row n on, -n.
    int32_t bildoben = 0;
    double ausgabemassstab = 0.0;  // drawing units per pixel; 0 when no render runs

    // --- Restrictions set by other operations (1 = on) ---
    uint8_t auswahlunterdruecken = 0; // macro commands: selected objects are left out
    // The clipboard copy writes its data: only the selection is copied or
    // saved, without grouping, and the save leaves caption, recent files
    // and the modified flag alone.
    uint8_t zwischenablagekopie = 0;
    uint8_t druckauswahl = 0;         // the print range is the selection
    uint8_t metafileexportlaeuft = 0; // a metafile export renders
    uint8_t exportnurebene = 0;       // write (and show) only the active layer
    uint8_t exportnurfolie = 0;       // write (and show) only the active sub-layer of the active layer
    uint8_t keinehilfslinien = 0;     // "Hilfslinien beim Drucken immer ausblenden"
    uint8_t keinemarker = 0;          // "Marker beim Drucken immer ausblenden"

    // --- Display switches not kept in global ---
    uint8_t kurvensichtbar = 1;       // "Kurven": splines and Bézier curves
    uint8_t hilfslinienaufebenen = 0; // check box "Hilfslinien auf Ebenen" (CheckBox10)
};

extern TDarstellbarkeit darstellbarkeit;

// Starts a new walk: group depth and group state 0. The renderer calls it at
// the start of every render; other walks from the first entry call it first.
void darstellbarkeitzuruecksetzen();

// Whether the entry is drawn on the canvas. planteil receives the entry's
// layer whenever the layer tests run. Group starts and ends move the walk
// state, so a walk asks for its entries in drawing order.
bool darstellbarkeitpruefen(int32_t position, Zeichenziel ziel, uint8_t &planteil);

// --- Culling tests on pixel coordinates; a point on an edge is inside ---

// False when both points lie left of links, or both right of rechts, or both
// above oben, or both below unten. Inline: asked for every line of a redraw.
inline bool streckesichtbarpruefen(int32_t links, int32_t oben, double x1, double y1, double x2, double y2,
                                   int32_t rechts, int32_t unten)
{
    return !((x1 < links && x2 < links) || (x1 > rechts && x2 > rechts) || (y1 < oben && y2 < oben) ||
             (y1 > unten && y2 > unten));
}
// The same rule for boxes (corners x1, y1 and x2, y2).
inline bool rechtecksichtbarpruefen(int32_t links, int32_t oben, double x1, double y1, double x2, double y2,
                                    int32_t rechts, int32_t unten)
{
    return streckesichtbarpruefen(links, oben, x1, y1, x2, y2, rechts, unten);
}
// False when the square centre +- the larger absolute radius lies wholly
// beyond one edge; false also for a value that is not a finite number.
bool bogensichtbarpruefen(int32_t links, int32_t oben, double mittex, double mittey, double radiusx,
                          double radiusy, int32_t rechts, int32_t unten);
// Points 1..anzahl of speicher.punktex/-y: true as soon as one lies inside;
// otherwise true when some lie above and some below the rectangle, or some
// left and some right of it; else false (also for no points).
bool punktlistesichtbarpruefen(int32_t anzahl, int32_t links, int32_t oben, int32_t rechts, int32_t unten);
// False when all four points lie above, or all below, or all left, or all
// right of the rectangle.
bool beziersichtbarpruefen(int32_t links, int32_t oben, double x1, double y1, double x2, double y2, double x3,
                           double y3, double x4, double y4, int32_t rechts, int32_t unten);

// --- The transparency queries for a canvas -----------------------------------

// transparenzpruefen / drucktransparenzpruefen of the colour unit with the
// draw test of the canvas deciding which entries count. The walk runs from
// the first entry with fresh group state; the walk state of a render in
// progress is kept.
void transparenzpruefen(Zeichenziel ziel);
void drucktransparenzpruefen(Zeichenziel ziel);

// Spatial index over the drawing order: a uniform grid over the boxes of the
// plain lines (kinds 1 and 12 of a style below 50 in magnitude), which are
// the bulk of every large drawing. The walks of the build-up, the pick, the
// snap search and the area selections ask it for the positions that may
// concern a rectangle and then walk those in drawing order: the index only
// rejects lines whose box lies wholly outside, and for a pick also lines that
// cannot come within its reach of the point; every other entry (group
// brackets, construction lines, figures, texts, dimensions, entries without a
// record or with coordinates that are no finite numbers) is always a
// candidate, so that each walk's own tests decide exactly as before.
//
// The store keeps it current: new entries appended behind the indexed ones
// are taken in at the next query, an entry whose geometry, style or kind
// changes is reported with raumindexeintraggeaendert(), and everything that
// moves positions (insertion in the middle, undo copies, removal, reordering,
// a fresh store) drops it with raumindexverwerfen(). Liveness (undo stamps),
// selection and layers are left to the walkers' tests per entry, so undo and
// redo need nothing here.
//
// It is built at the first query that uses it, not before: a dropped index
// first keeps only the extent of the lines (one light pass over the store),
// and a query whose rectangle covers most of that extent (the fitted redraw
// after a load, the save's preview) is answered "walk everything" without a
// build. Each cell holds its lines with their end points (to a step of the
// grid) and kinds, so that a query reads the cells it visits and, of their
// lines, only the state of those whose box (read from the end points) meets
// its rectangle, each line once; a pick there also rejects the lines too far
// from its point, without reading their records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometrie/punkt.h"

// The box of an indexed line in float, rounded outwards.
struct Indexbox
{
    float xmin, ymin, xmax, ymax;
};

// A line in a cell: its position, whether it is a wall outline (kind 12),
// and its end points relative to the cell, in whole 1/2048 of a cell from the
// cell's lower left corner, the one of the smaller x first. A line whose end
// points do not fit is kept apart.
struct Zelleneintrag
{
    uint32_t eintrag; // position in bits 0..30, bit 31 set for kind 12
    int16_t x1, y1, x2, y2;
};
// The end points take the place of a box: an entry stays at 12 bytes.
static_assert(sizeof(Zelleneintrag) == 12);

struct TRaumindex
{
    // Switch for tests and comparisons: with aus the index answers no query.
    bool aus = false;
    // Drawings with fewer entries are walked whole: there the walk costs
    // less than keeping the index.
    int32_t mindestanzahl = 20000;

    // --- Inner state (raumindex.cpp) ---
    bool gebaut = false;
    int32_t gebautbis = 0; // positions 1..gebautbis are held
    // Per position: 0 in the grid, 1 always a candidate, 2 box kept apart
    // (taken in or changed since the build, or covering many cells),
    // 3 changed and not yet looked at again. A cell's entry counts only
    // while its position is in state 0.
    std::vector<uint8_t> zustand;
    // Positions that left state 0 since the build: while none has, every
    // position a cell holds counts without a look at its state.
    std::size_t verlassen = 0;
    // Per position of a line kept apart, its box; the build keeps the grid
    // steps of the other lines there between its passes.
    std::vector<Indexbox> boxen;
    std::vector<int32_t> immer;     // positions of state 1
    std::vector<int32_t> einzeln;   // positions of state 2
    std::size_t einzelnbeimaufbau = 0; // of them put there by the build (long lines)
    // Positions changed since the last query: of state 3 while built, else
    // those whose new geometry the extent has to take in.
    std::vector<int32_t> offen;
    // Grid: cell (cx, cy) holds zellen[zellanfang[k] .. zellanfang[k + 1]),
    // k = cy * spalten + cx, in ascending positions.
    double gitterx = 0, gittery = 0;   // lower left corner
    double kehrbreite = 0, kehrhoehe = 0; // cells per drawing unit
    int32_t spalten = 0, zeilen = 0;
    std::vector<uint32_t> zellanfang;
    std::unique_ptr<Zelleneintrag[]> zellen; // zellenplatz entries, zellanfang.back() of them used
    std::size_t zellenplatz = 0;
    // While not built: the extent of the lines at positions 1..umrissbis,
    // their number and the sum of their box lengths, from which the grid
    // would be made; valid when umrissgueltig.
    bool umrissgueltig = false;
    int32_t umrissbis = 0;
    double umrissxmin = 0, umrissymin = 0, umrissxmax = 0, umrissymax = 0;
    int64_t umrisslinien = 0;
    double umrisslaengen = 0;
    std::vector<uint64_t> bits; // scratch of a query: one bit per position
    int64_t aufbauten = 0; // full builds so far (tests, benchmarks)
    int64_t antworten = 0; // queries answered so far
    int64_t umrissdurchlaeufe = 0; // passes over the whole store for the extent

    void zuruecksetzen() { *this = TRaumindex{}; }
};

extern TRaumindex raumindex;

// Drops the index; the next query that uses it builds it again from the store.
void raumindexverwerfen();
// After a load: the index is built from the whole store at the first query
// that uses it.
void raumindexneuaufbauen();
// The geometry, line style or kind of the entry at the position changed (or
// is about to change): the next query looks at it again.
void raumindexeintraggeaendert(int32_t position);

// The candidates for the rectangle (drawing units, edges included) among
// positions von..bis, ascending and each once: every position there except
// the lines the index holds whose box lies wholly outside the rectangle.
// False when the index does not answer (switched off, a small drawing, a
// rectangle that is no number or covers most of the drawing): the caller
// walks every position as before.
bool raumindexkandidaten(const Rechteck &rechteck, int32_t von, int32_t bis, std::vector<int32_t> &kandidaten);

// The segment test of the picks (streckentrefferpruefen), in the pixels of
// their view: a pixel of a coordinate v is (v - ursprung) / pixel. A hit lies
// at most radius from the line through the segment's end points, with the
// foot of the perpendicular at most a pixel beyond the segment's box on
// either axis; with gerundet the end points are rounded to whole pixels
// first (pixelrunden: half a pixel at most, held within 1e9 pixels).
struct Pickreichweite
{
    double x = 0, y = 0; // the point, drawing units
    double pixel = 1;    // drawing units per pixel
    double ursprungx = 0, ursprungy = 0;
    double radius = 0;   // pixels
    bool gerundet = false;
    bool linien = true;     // lines of kind 1 are asked for
    bool wandlinien = true; // lines of kind 12 are asked for
};

// The candidates of a pick at a point: every position except the lines the
// index holds that are of a kind not asked for or that the segment test
// cannot hit, ascending and each once. False when the index does not answer
// (as raumindexkandidaten, and for rounded end points in a drawing reaching
// beyond the rounding's bound): the caller walks every position.
bool raumindexpickkandidaten(const Pickreichweite &reichweite, int32_t von, int32_t bis,
                             std::vector<int32_t> &kandidaten);

// Bytes the index holds (benchmarks).
std::size_t raumindexbytes();

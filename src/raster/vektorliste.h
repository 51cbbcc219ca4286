// The vector list of the tracing: the pixel runs a tracing method records
// (start and end pixel, direction class, run length, colour) in the order it
// found them, the eight passes that join runs continuing one another into
// longer vectors, and the transfer that turns every vector left into a line
// object laid over the traced picture, all lines one undo step.
//
// A pass compares every vector of its class with all later ones. The passes
// here find the partners through an index by colour and start (or end)
// point instead, which gives the very same vectors in time that grows with
// the list rather than with its square.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class Bitmapvorgang;

// Direction classes: 1 to the right, 2 downward, 3 right and down, 4 left
// and down (picture coordinates, rows growing downward).
struct tvektordaten
{
    uint16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint8_t richtung = 0;
    uint16_t laenge = 0;     // the run's length as the method measured it; 0 when it does not
    uint32_t pixelfarbe = 0; // colour value of the run's first pixel
    uint8_t verbunden = 0;   // 1: merged into a later vector, not transferred
    bool operator==(const tvektordaten &) const = default;
};

constexpr int32_t vektorschritt = 1000; // slots added when the list is full

struct TVektorliste
{
    std::vector<tvektordaten> vektoren; // vector k is vektoren[k - 1]
    int32_t vektorkapazitaet = 0;
    int32_t verbundeneanzahl = 0;
    int32_t vektoranzahl() const { return int32_t(vektoren.size()); }
    void zuruecksetzen() { *this = TVektorliste{}; }
};
extern TVektorliste vektorliste;

// Test hook: called before the list grows; it may throw std::bad_alloc to
// stand in for memory that cannot be had.
extern std::function<void()> vektorlistefehlertest;

// Empties the list, its memory given back, capacity vektorschritt.
void vektorlisteleeren();
// Adds vektorschritt slots; std::bad_alloc when the memory cannot be had.
void vektorlistevergroessern();
void vektorhinzufuegen(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint16_t laenge, uint8_t richtung,
                       uint32_t pixelfarbe);

// The parameters of pass 1..8: the class, the partner's point that must lie
// next to the earlier vector's end (or, in pass 2, start), the offsets
// allowed in x and y, and the progress offset.
struct Vektorlauf
{
    uint8_t richtung;
    bool ende;        // pass 2: the partner's end point against the earlier one's start point
    int32_t dx[2];    // allowed x offsets (the second equal to the first when only one)
    int32_t dy[2];
    int32_t versatz;  // progress offset of the pass
};
const Vektorlauf &vektorlauf(int32_t nummer);

// Pass nummer (1..8) over the list; fortschritt(prozent) is asked before
// each earlier vector and ends the pass when it answers false (after that
// vector). Returns the merges made.
template <class F> int32_t vektorlaufverbinden(int32_t nummer, std::vector<tvektordaten> &liste, F fortschritt);

// The driver: the eight passes with the progress form ("Vektoren
// optimieren"), then one line per vector left (placed through the corners of
// the picture entry), one undo step for all, and the list emptied.
void vektorlisteuebertragen(Bitmapvorgang &vorgang, int32_t bildeintrag);

// The passes alone, without a form (for tests and benchmarks).
int32_t vektorlisteoptimieren(std::vector<tvektordaten> &liste);

#include "raster/vektorlisteverbinden.h"

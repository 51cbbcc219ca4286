// The intersection searches of the snap engine: crossings of lines and arcs
// (schnittpunktsuchen) and of pairs with polygon edges (polygonschnittsuchen)
// near the pointer. Arcs are walked as chord polygons of 0.1 degree, polygons
// by their edges; every pair of straight pieces is crossed as two infinite
// lines and the crossing tested against both pieces. A search gives up with
// what it found so far once the pointer has moved on.
#pragma once

#include <cstdint>

// Both take the pointer (cx, cy) in drawing units and run inside
// fangpunktsuchen after its candidate pass, with fang.fangabstand in drawing
// units: an intersection nearer than fangabstand and than fangweite replaces
// snapx, snapy (window pixels) and fangabstand.
void schnittpunktsuchen(double &snapx, double &snapy, double cx, double cy);
void polygonschnittsuchen(double &snapx, double &snapy, double cx, double cy);

// A chord (drawing units) against the capture box: false when both ends lie
// beyond the same side; true for an axis-parallel chord; otherwise whether
// its carrying line crosses the top side, or the left side (slope >= 0) or
// right side (slope < 0), strictly inside.
bool fangbereichsehnepruefen(double x1, double y1, double x2, double y2);

// The abort test of one search: after more than grenzms milliseconds it reads
// the screen pointer; when that has moved more than fangradius pixels from
// where the search started, the search ends, else the interval starts again.
// The time is read on every 16th call only, so that a pass over a million
// entries does not spend its time on the clock.
class Fangabbruch
{
public:
    explicit Fangabbruch(int64_t grenzms);
    bool abbrechen();

private:
    int64_t start_;
    int64_t grenze_;
    uint32_t zaehler_ = 0;
    bool beendet_ = false;
};
